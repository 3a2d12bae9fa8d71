#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/undostep.h"

class LibraryEditor;

// The steps that can be undone and redone, oldest first, and where the library stands
// among them. The library editor records one step per outermost operation; undo and redo
// replay a step through the editor without recording. The clean point is where the
// library was last opened or saved, as QUndoStack keeps it.
class UndoHistory
{
public:
    // The oldest steps go beyond this many.
    static constexpr size_t kStepLimit = 100;

    // Recording, driven by the editor: a command begins, may be named, and ends; the
    // changes in between make one step unless they changed nothing.
    void beginCommand();
    void nameCommand(const char *name);
    // The step being recorded; null outside a command and while a step is replayed.
    UndoStep *recording();
    void endCommand();

    bool canUndo() const { return m_nIndex > 0; }
    bool canRedo() const { return m_nIndex < m_steps.size(); }
    // What the next undo or redo would take back or do again, empty when there is none.
    std::string undoName() const;
    std::string redoName() const;
    // Both return the ascending positions of the entries the step changed, as they stand
    // afterwards.
    std::vector<int> undo(LibraryEditor &editor);
    std::vector<int> redo(LibraryEditor &editor);

    // Forgets every step; the library as it is now is the clean point.
    void clear();
    void setClean();
    bool isClean() const { return m_clean && *m_clean == m_nIndex; }
    // True unless the library stands at the clean point or differs from it only by steps
    // that did not mark the document modified (entries added without a word).
    bool differsFromClean() const;

    size_t size() const { return m_steps.size(); }
    // Bytes the history holds besides the entries that its steps keep out of the library.
    size_t memoryUse() const;

private:
    std::deque<UndoStep> m_steps;
    size_t m_nIndex = 0;                 // the steps before it are done
    std::optional<size_t> m_clean = 0;   // none once the clean point was dropped
    std::optional<UndoStep> m_recording;
    bool m_bReplaying = false;
};
