/*
 * Keeps the occurrence Find Text selected last, registered with the library editor for its whole
 * lifetime so that edits to the library can forget it. The finder asks isSelectedIn before it lets
 * Replace act on the occurrence.
 */
#include "find/foundoccurrence.h"

#include "model/libraryeditor.h"
#include "grid/celledit.h"
#include "grid/entryrows.h"

FoundOccurrence::FoundOccurrence(LibraryEditor &editor) : m_editor(editor)
{
    m_editor.addObserver(this);
}

FoundOccurrence::~FoundOccurrence()
{
    m_editor.removeObserver(this);
}

void FoundOccurrence::remember(const TextMatch &match, int editorStart, int editorLength)
{
    m_match = match;
    m_nEditorStart = editorStart;
    m_nEditorLength = editorLength;
    m_bKnown = true;
}

void FoundOccurrence::entryChanged(int position)
{
    if (position == m_match.item)
        forget();
}

bool FoundOccurrence::isSelectedIn(int currentRow, int currentColumn, const CCellEdit &editor,
                                   const QString &placedText) const
{
    // Every condition must hold: the row and column are the occurrence's, and the editor is
    // visible and not showing its start. It must also select exactly the remembered character
    // range and hold the text as it was placed.
    return m_bKnown && currentRow == EntryRows::rowOf(m_match.item) && currentColumn == m_match.field &&
           !editor.isHidden() && !editor.isShowingStart() && editor.wholeSelectionStart() == m_nEditorStart &&
           editor.selectedText().size() == m_nEditorLength && editor.wholeText() == placedText;
}
