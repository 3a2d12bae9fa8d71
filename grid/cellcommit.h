#pragma once

#include <QString>

#include "model/libraryeditor.h"

class CWordItem;
class QWidget;

// Turns the cell editor's text into a change of one field of one entry, made through the
// library editor. What the library cannot hold is refused with a message box, owned by
// owner, and the field keeps its value.
class CellCommit
{
public:
    CellCommit(LibraryEditor &editor, QWidget *owner) : m_editor(editor), m_owner(owner) {}

    // Stores text into the field of column (1 word, 2 transcription, 3 meaning, 4 lesson)
    // of entry, which stands at position; false when it was refused.
    bool store(int position, const CWordItem &entry, int column, const QString &text);

private:
    bool storePhonetic(int position, const CWordItem &entry, const QString &text);
    bool storeLesson(int position, const QString &text);
    bool accepted(LibraryEditor::Result result, int column);
    void refuse(const QString &text);

    LibraryEditor &m_editor;
    QWidget *m_owner;
};
