#pragma once

#include <QString>

#include "find/searchtext.h"
#include "model/libraryobserver.h"

class CCellEdit;
class LibraryEditor;

// The occurrence that Find Text found and selected last, for as long as it stands: any
// change of its entry, and any entry inserted or removed, forgets it. Replace acts on it
// only while the grid's editor still shows exactly it.
class FoundOccurrence : public LibraryObserver
{
public:
    explicit FoundOccurrence(LibraryEditor &editor);
    ~FoundOccurrence() override;
    FoundOccurrence(const FoundOccurrence &) = delete;
    FoundOccurrence &operator=(const FoundOccurrence &) = delete;

    // The match, and the characters of the editor's whole text that show it.
    void remember(const TextMatch &match, int editorStart, int editorLength);
    void forget() { m_bKnown = false; }
    bool isKnown() const { return m_bKnown; }
    const TextMatch &match() const { return m_match; }

    // True while the current cell is the occurrence's, the editor holds the field as it was
    // placed there (nothing typed since) and selects exactly the occurrence.
    bool isSelectedIn(int currentRow, int currentColumn, const CCellEdit &editor, const QString &placedText) const;

    void entriesInserted(int, int) override { forget(); }
    void entriesRemoved(const std::vector<int> &) override { forget(); }
    void entryChanged(int position) override;

private:
    LibraryEditor &m_editor;
    bool m_bKnown = false;
    TextMatch m_match;
    int m_nEditorStart = 0;
    int m_nEditorLength = 0;
};
