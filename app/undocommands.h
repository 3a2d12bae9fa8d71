#pragma once

#include <QString>

class CLexicariumDoc;
class CLexicariumView;

// Undo and redo as the user meets them, wherever the focus is: while the cell editor holds
// typing of its own they act on that typing, otherwise on the library's history, after
// which the word list shows the entries the step changed.
class UndoCommands
{
public:
    UndoCommands(CLexicariumDoc &doc, CLexicariumView &grid) : m_doc(doc), m_grid(grid) {}

    bool canUndo() const;
    bool canRedo() const;
    // The menu texts, naming what would be undone or redone.
    QString undoText() const;
    QString redoText() const;
    void undo();
    void redo();

private:
    CLexicariumDoc &m_doc;
    CLexicariumView &m_grid;
};
