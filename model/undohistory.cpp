/*
 * Records one command at a time into m_recording between beginCommand and endCommand. endCommand
 * appends the result as a sealed step after dropping any undone steps. undo and redo set
 * m_bReplaying, which blocks recording while the editor replays a step. m_nIndex counts the steps
 * done, and m_clean keeps the index of the saved state.
 */
#include "model/undohistory.h"

#include <algorithm>

#include "model/libraryeditor.h"

void UndoHistory::beginCommand()
{
    if (!m_bReplaying)
        m_recording.emplace();
}

void UndoHistory::nameCommand(const char *name)
{
    if (m_recording)
        m_recording->setName(name);
}

UndoStep *UndoHistory::recording()
{
    return m_recording && !m_bReplaying ? &*m_recording : nullptr;
}

void UndoHistory::endCommand()
{
    if (!m_recording || m_bReplaying)
        return;
    UndoStep step = std::move(*m_recording);
    m_recording.reset();
    // A command that changed nothing leaves no step to undo.
    if (step.empty())
        return;
    step.seal();
    // A new step replaces whatever was undone; a clean point among those is gone.
    m_steps.erase(m_steps.begin() + std::ptrdiff_t(m_nIndex), m_steps.end());
    if (m_clean && *m_clean > m_nIndex)
        m_clean.reset();
    m_steps.push_back(std::move(step));
    ++m_nIndex;
    // For example, the 101st step drops the oldest; the index and the clean point shift down by
    // one, and a clean point at 0 is lost.
    if (m_steps.size() > kStepLimit) {
        m_steps.pop_front();
        --m_nIndex;
        if (m_clean)
            m_clean = *m_clean == 0 ? std::nullopt : std::optional<size_t>(*m_clean - 1);
    }
}

std::string UndoHistory::undoName() const
{
    return canUndo() ? m_steps[m_nIndex - 1].name() : std::string();
}

std::string UndoHistory::redoName() const
{
    return canRedo() ? m_steps[m_nIndex].name() : std::string();
}

namespace {

struct ReplayScope
{
    explicit ReplayScope(bool &flag) : m_flag(flag) { m_flag = true; }
    ~ReplayScope() { m_flag = false; }
    bool &m_flag;
};

} // namespace

std::vector<int> UndoHistory::undo(LibraryEditor &editor)
{
    if (!canUndo())
        return {};
    // replaying is declared before operation, so it outlives it: the endCommand run when the
    // operation closes still sees replaying and records nothing.
    const ReplayScope replaying(m_bReplaying);
    UndoStep &step = m_steps[--m_nIndex];
    const LibraryEditor::Operation operation(editor);
    return step.undo(editor);
}

std::vector<int> UndoHistory::redo(LibraryEditor &editor)
{
    if (!canRedo())
        return {};
    const ReplayScope replaying(m_bReplaying);
    UndoStep &step = m_steps[m_nIndex++];
    const LibraryEditor::Operation operation(editor);
    return step.redo(editor);
}

void UndoHistory::clear()
{
    m_steps.clear();
    m_nIndex = 0;
    m_clean = 0;
}

void UndoHistory::setClean()
{
    m_clean = m_nIndex;
}

// Walks the steps between the clean point and the index, in either direction; only steps that
// marked the document modified count.
bool UndoHistory::differsFromClean() const
{
    if (!m_clean)
        return true;
    const size_t from = std::min(*m_clean, m_nIndex), to = std::max(*m_clean, m_nIndex);
    for (size_t i = from; i < to; ++i) {
        if (m_steps[i].marksModified())
            return true;
    }
    return false;
}

size_t UndoHistory::memoryUse() const
{
    size_t bytes = sizeof(*this);
    for (const UndoStep &step : m_steps)
        bytes += step.memoryUse();
    return bytes;
}
