// The grid's commands, its context menu and the messages other windows drive it with.
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <iterator>

#include "clipboard/entryclipboard.h"
#include "clipboard/wordclipboard.h"
#include "grid/celledit.h"
#include "grid/lexicariumview.h"
#include "platform/commandids.h"
#include "platform/messages.h"

bool CLexicariumView::handlesCommand(int id) const
{
    // The seven command IDs the grid claims from the main window; isCommandEnabled and onCommand
    // handle the same set.
    static constexpr int kCommands[] = {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_WORD_ADD,
                                        ID_WORD_INSERT, ID_WORD_DELETE, ID_EDIT_SELECT_ALL};
    return std::find(std::begin(kCommands), std::end(kCommands), id) != std::end(kCommands);
}

bool CLexicariumView::isCommandEnabled(int id) const
{
    switch (id) {
    case ID_WORD_ADD: return true;
    // Inserting needs a current entry row; row 0 means there is no current cell.
    case ID_WORD_INSERT: return m_nCurRow > 0;
    case ID_WORD_DELETE: return !selection().isEmpty();
    case ID_EDIT_SELECT_ALL: return entryCount() > 0;
    case ID_EDIT_COPY:
    case ID_EDIT_CUT: return !selection().isEmpty();
    // Paste is offered for copied entries or plain text alike.
    case ID_EDIT_PASTE: return WordClipboard::offersEntries() || WordClipboard::offersText();
    default: return false;
    }
}

void CLexicariumView::onCommand(int id)
{
    switch (id) {
    case ID_WORD_ADD: InsertItem(Where::AtEnd); break;
    case ID_WORD_INSERT: InsertItem(Where::AfterCurrent); break;
    case ID_WORD_DELETE: DeleteSelection(); break;
    case ID_EDIT_SELECT_ALL: SelectAll(); break;
    case ID_EDIT_COPY: m_clipboard->copy(); break;
    case ID_EDIT_CUT: m_clipboard->cut(); break;
    case ID_EDIT_PASTE: m_clipboard->paste(); break;
    default: break;
    }
}

void CLexicariumView::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu's commands go to the pane that has the focus: this one.
    setFocus(Qt::PopupFocusReason);
    // Enabled states are refreshed before the menu shows, since its actions are shared with the
    // Edit menu.
    emit commandStateChanged();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("wordListContextMenu"));
    menu.addActions(m_contextActions);
    // No menu opens when setContextMenuActions handed over no actions.
    if (!menu.actions().isEmpty())
        menu.exec(event->globalPos());
}

bool CLexicariumView::onPrivateMessage(PrivateMessage *message)
{
    switch (message->message()) {
    case WM_EDIT_PREV_CELL:
    case WM_EDIT_NEXT_CELL:
    case WM_EDIT_CELL_UP:
    case WM_EDIT_CELL_DOWN:
    case WM_EDIT_CTRL_ENTER:
    case WM_EDIT_CTRL_BACK:
        // All six editor keys, Ctrl+Enter and Ctrl+Backspace included, go through the same
        // cell-movement handler.
        onCellMessage(message->message());
        return true;
    case WM_VIEW_SELECT_WORD:
        // The payload is a grid row; SelectItem makes it the only selected entry and starts
        // editing its word.
        SelectItem(payloadOf<WM_VIEW_SELECT_WORD>(*message));
        return true;
    case WM_VIEW_ADD_WORD:
        InsertItem(Where::AtEnd);
        // The grid takes the focus after adding, as the message comes from outside it.
        setFocus(Qt::OtherFocusReason);
        return true;
    case WM_VIEW_DELETE_WORD: {
        // A row that is not in the library must not delete what the user has selected.
        const int row = payloadOf<WM_VIEW_DELETE_WORD>(*message);
        if (entryAt(row)) {
            SelectItem(row);
            DeleteSelection();
        }
        return true;
    }
    case WM_VIEW_EDIT_WORD: {
        const int row = payloadOf<WM_VIEW_EDIT_WORD>(*message);
        // A row that is not in the library is ignored, as for deletion.
        if (entryAt(row)) {
            SelectItem(row);
            setFocus(Qt::OtherFocusReason);
            // Focus goes first to the grid, then to its editor widget, which is the one that takes
            // the keys.
            m_editor->widget()->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    default:
        // Unhandled messages return false, so event() passes them on to QAbstractScrollArea.
        return false;
    }
}
