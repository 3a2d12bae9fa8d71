#include "app/undocommands.h"

#include "model/lexicariumdoc.h"
#include "grid/celledit.h"
#include "grid/lexicariumview.h"

namespace {

const char kTypingStep[] = "键入";

QString menuText(const char *verb, const std::string &step, const char *mnemonic, const char *keys)
{
    return QString::fromUtf8(verb) + QString::fromStdString(step) + QLatin1String(mnemonic)
        + QLatin1Char('\t') + QLatin1String(keys);
}

} // namespace

bool UndoCommands::canUndo() const
{
    return m_grid.cellEditor()->offersUndo() || m_doc.history().canUndo();
}

bool UndoCommands::canRedo() const
{
    return m_grid.cellEditor()->offersRedo() || m_doc.history().canRedo();
}

QString UndoCommands::undoText() const
{
    const std::string step = m_grid.cellEditor()->offersUndo() ? kTypingStep : m_doc.history().undoName();
    return menuText("撤销", step, "(&U)", "Ctrl+Z");
}

QString UndoCommands::redoText() const
{
    const std::string step = m_grid.cellEditor()->offersRedo() ? kTypingStep : m_doc.history().redoName();
    return menuText("重做", step, "(&R)", "Ctrl+Y");
}

// Typing that is not stored yet is stored first, as a step of its own, so that undo takes
// back that typing and redo can bring it back.
void UndoCommands::undo()
{
    CCellEdit *cell = m_grid.cellEditor();
    if (cell->offersUndo()) {
        cell->undo();
        return;
    }
    m_grid.CommitEdit();
    if (m_doc.history().canUndo())
        m_grid.showStepEntries(m_doc.undo());
}

// Redo leaves typing that is not stored yet behind: storing it would be a new step, and a
// new step puts an end to what could be redone.
void UndoCommands::redo()
{
    CCellEdit *cell = m_grid.cellEditor();
    if (cell->offersRedo()) {
        cell->redo();
        return;
    }
    if (m_doc.history().canRedo())
        m_grid.showStepEntries(m_doc.redo());
}
