#pragma once

#include <vector>

#include "platform/seam.h"

class CLexicariumView;
class QAccessibleEvent;

// What the word grid tells assistive technology about its changes: which cell is current
// now, which cells got new text, where rows came and went. Nothing is made while no such
// tool listens. Positions are 0-based entry positions.
namespace GridAccessibleEvents {

// Qt hands the events on only while a tool listens; a test receives them here instead.
using ReceiverSeam = Seam<void(QAccessibleEvent *event)>;
ReceiverSeam &seam();

// The current cell moved: the editor's name follows its column, and while the grid or its
// editor has the keyboard focus the new cell becomes the focused object.
void currentCellMoved(CLexicariumView *view);
void rowsInserted(CLexicariumView *view, int first, int count);
// Ascending, in more than one run: heard as the rows being laid out anew.
void rowsInsertedAt(CLexicariumView *view, const std::vector<int> &positions);
// Ascending; the rows are already gone.
void rowsRemoved(CLexicariumView *view, const std::vector<int> &positions);
// Every field of the entry may have changed: each of its data cells tells its new text.
void entryChanged(CLexicariumView *view, int position);

} // namespace GridAccessibleEvents
