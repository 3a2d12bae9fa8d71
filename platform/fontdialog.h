#pragma once

#include <QFont>
#include <optional>

#include "platform/seam.h"

class QWidget;

// Qt's own font dialog, not the desktop's: a native chooser may lack underline and
// strike-out. Tests put an answer in its place.
namespace FontDialog {

// What the dialog showed when it opened, which may differ from what it was asked to
// show (a size between its steps, a style the family lacks), and what the user took.
// Comparing the two tells what the user changed.
struct Choice
{
    QFont shown;
    QFont chosen;
};

// A replacement is given the font the dialog would open on and answers as the dialog.
using ChooseSeam = Seam<std::optional<QFont>(const QFont &initial)>;

// The choice, or nothing when cancelled.
std::optional<Choice> choose(QWidget *parent, const QFont &initial);
// While it holds a replacement, no real dialog is shown.
ChooseSeam &seam();

} // namespace FontDialog
