#pragma once

#include <QString>

#include "model/entrystream.h"

class CLexicariumView;

// Cut, copy and paste of whole entries for the word grid. The clipboard carries the
// entries' block, which another library or another running copy of the program pastes, and
// lines of text for other programs; text from other programs is pasted as entries too.
// Pasted entries go into the library through its editor, like every other change.
class EntryClipboard
{
public:
    explicit EntryClipboard(CLexicariumView &grid) : m_grid(grid) {}

    // Puts the selected entries on the clipboard in library order; false when nothing was
    // put there.
    bool copy();
    void cut();
    // Inserts the clipboard's entries after the current entry, or at the end without one.
    void paste();

private:
    bool readPastedEntries(EntryStream::WordList *entries);
    void insertPasted(EntryStream::WordList entries);
    void refuse(const QString &text);

    CLexicariumView &m_grid;
};
