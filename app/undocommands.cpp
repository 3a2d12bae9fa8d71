#include "app/undocommands.h"

#include <QCoreApplication>

#include "model/lexicariumdoc.h"
#include "grid/celledit.h"
#include "grid/lexicariumview.h"
#include "platform/modeltexts.h"

namespace {

const char kTypingStep[] = QT_TRANSLATE_NOOP("UndoCommands", "键入");

// verb holds %1 for the step's name; the step is the model's name or the typing in the cell.
QString menuText(const char *verb, const std::string &step, const char *keys)
{
    const QString name = step == kTypingStep ? QCoreApplication::translate("UndoCommands", kTypingStep) : ModelTexts::translate(step);
    return QCoreApplication::translate("UndoCommands", verb).arg(name).trimmed() + QLatin1Char('\t') + QLatin1String(keys);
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
    return menuText(QT_TRANSLATE_NOOP("UndoCommands", "撤销%1(&U)"), step, "Ctrl+Z");
}

QString UndoCommands::redoText() const
{
    const std::string step = m_grid.cellEditor()->offersRedo() ? kTypingStep : m_doc.history().redoName();
    return menuText(QT_TRANSLATE_NOOP("UndoCommands", "重做%1(&R)"), step, "Ctrl+Y");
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
