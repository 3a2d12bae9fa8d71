/*
 * Routes the Find Word, Find Text, Find Next/Previous and quick-find go-to commands. It filters
 * the grid widget's events to catch the private messages that the dialogs and the quick-find box
 * send there. The two dialogs are tracked through QPointer slots, which the dialogs' CLOSED
 * messages also clear. Text search goes to TextFinder. Whole-entry search runs FindItem or
 * FindItemFrom, and its results go through selectFoundEntry.
 */
#include "find/findcontroller.h"

#include <QCoreApplication>
#include <QWidget>

#include "find/finditem.h"
#include "find/findtextdlg.h"
#include "find/findtextinfo.h"
#include "find/findworddlg.h"
#include "find/searchtext.h"
#include "find/textfinder.h"
#include "grid/celledit.h"
#include "grid/entryrows.h"
#include "grid/wordgridaccess.h"
#include "model/lexicariumdoc.h"
#include "model/undostep.h"
#include "model/worditem.h"
#include "platform/commandids.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/waitcursorscope.h"
#include "ui/clearofrow.h"

namespace {

// At most one dialog per slot: an open one is raised and activated instead of creating a second.
// Because the dialogs delete themselves on close, the QPointer then reads null and a new one is
// made.
template <class Dialog>
void openModeless(QPointer<QObject> &open, QWidget *owner)
{
    if (auto *dialog = qobject_cast<QWidget *>(open.data())) {
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    auto *dialog = new Dialog(owner);
    dialog->show();
    open = dialog;
}

} // namespace

// m_textFinder is declared after both dialog pointers, so they already exist when m_pFindTextDlg
// is passed here.
FindController::FindController(CLexicariumDoc *doc, WordGridAccess *grid, QWidget *dialogOwner, QObject *parent)
    : QObject(parent), m_pDocument(doc), m_grid(grid), m_dialogOwner(dialogOwner),
      m_textFinder(std::make_unique<TextFinder>(doc, grid, m_pFindTextDlg))
{
    // The members' addresses are passed, not their values, which are still null at this point.
    m_textFinder->setWindowsToClear({&m_pFindTextDlg, &m_pFindWordDlg});
    // The dialogs and the quick-find box address their messages to the grid widget, so the
    // controller can only see them through this filter.
    m_grid->gridWidget()->installEventFilter(this);
}

FindController::~FindController() = default;

bool FindController::handlesCommand(int id) const
{
    return id == ID_FIND_WORD || id == ID_FIND_TEXT || id == ID_GOTO_WORD || id == ID_FIND_NEXT ||
           id == ID_FIND_PREVIOUS;
}

// Every command this class handles is always enabled.
bool FindController::isCommandEnabled(int id) const
{
    return handlesCommand(id);
}

void FindController::onCommand(int id)
{
    switch (id) {
    case ID_FIND_WORD: OnFindWord(); break;
    case ID_FIND_TEXT: OnFindText(); break;
    case ID_GOTO_WORD: OnGoTo(); break;
    case ID_FIND_NEXT: OnFindAgain(true); break;
    case ID_FIND_PREVIOUS: OnFindAgain(false); break;
    default: break;
    }
}

void FindController::setReplaceTarget(bool editing)
{
    if (!m_pFindWordDlg)
        return;
    if (editing)
        SendMessage<WM_FINDWORD_ENABLE_REPLACE>(m_pFindWordDlg);
    else
        SendMessage<WM_FINDWORD_DISABLE_REPLACE>(m_pFindWordDlg);
}

bool FindController::eventFilter(QObject *watched, QEvent *event)
{
    // Only private messages sent to the grid widget are taken; everything else passes on
    // unfiltered.
    if (watched == m_grid->gridWidget() && PrivateMessage::isPrivate(event))
        return onPrivateMessage(*static_cast<PrivateMessage *>(event));
    return false;
}

bool FindController::onPrivateMessage(const PrivateMessage &message)
{
    switch (message.message()) {
    case WM_QUICKFIND_TEXT:
        // Typing only records the text; the jump happens on WM_QUICKFIND_SELECT.
        m_strQuickFind = payloadOf<WM_QUICKFIND_TEXT>(message);
        return true;
    case WM_QUICKFIND_SELECT:
        m_strQuickFind = payloadOf<WM_QUICKFIND_SELECT>(message);
        OnGoTo();
        return true;
    case WM_FINDWORD_FIND:
        onFindWordFind(payloadOf<WM_FINDWORD_FIND>(message));
        return true;
    case WM_FINDWORD_FINDNEXT:
        onFindWordFindNext(payloadOf<WM_FINDWORD_FINDNEXT>(message));
        return true;
    case WM_FINDWORD_REPLACE:
        onFindWordReplace(payloadOf<WM_FINDWORD_REPLACE>(message));
        return true;
    case WM_FINDTEXT_FIND:
        m_textFinder->find(payloadOf<WM_FINDTEXT_FIND>(message));
        return true;
    case WM_FINDTEXT_REPLACE:
        m_textFinder->replace(payloadOf<WM_FINDTEXT_REPLACE>(message));
        return true;
    case WM_FINDTEXT_REPLACEALL:
        m_textFinder->replaceAll(payloadOf<WM_FINDTEXT_REPLACEALL>(message));
        return true;
    case WM_FINDWORD_CLOSED:
        // The dialog's destructor sends this as it is deleted.
        m_pFindWordDlg = nullptr;
        return true;
    case WM_FINDTEXT_CLOSED:
        m_pFindTextDlg = nullptr;
        return true;
    default:
        return false;
    }
}

void FindController::OnFindWord()
{
    openModeless<CFindWordDlg>(m_pFindWordDlg, m_dialogOwner);
}

void FindController::OnFindText()
{
    openModeless<CFindTextDlg>(m_pFindTextDlg, m_dialogOwner);
}

// F3 and Shift+F3: the last Find Text search again, without the dialog; before any search
// they open the dialog.
void FindController::OnFindAgain(bool down)
{
    if (!m_textFinder->repeat(down))
        OnFindText();
}

const CWordItem *FindController::currentEntry() const
{
    // May be null when the current row has no entry; onFindWordReplace relies on this.
    return m_pDocument->library().entries().find(EntryRows::positionOf(m_grid->currentRow()));
}

int FindController::findEntry(const CWordItem &pattern, int mask) const
{
    // The wait cursor stays up for the length of the scan.
    const WaitCursorScope wait;
    return FindItem(m_pDocument->library().entries(), pattern, mask);
}

void FindController::onFindWordFind(const CWordItem &pattern)
{
    // Committing first means the search sees an edit that is still in progress.
    m_grid->CommitEdit();
    selectFoundEntry(findEntry(pattern, FindMaskOf(pattern)));
}

// The same criteria again: the next entry that meets them after the current one, round the
// end once; from the first entry when there is no current one.
void FindController::onFindWordFindNext(const CWordItem &pattern)
{
    m_grid->CommitEdit();
    const int row = m_grid->currentRow();
    // A row at or below 0 has no position to continue from, so the search starts from the first
    // entry.
    if (row <= 0) {
        onFindWordFind(pattern);
        return;
    }
    int index;
    {
        const WaitCursorScope wait;
        // The scan starts just after the current entry. The callback may run twice in one search,
        // and both times it shows WrappedAtEnd. The inner scope closes the wait cursor before the
        // selection changes.
        index = FindItemFrom(m_pDocument->library().entries(), pattern, FindMaskOf(pattern),
                             EntryRows::positionOf(row) + 1, [this] { showFindNotice(SearchNotice::WrappedAtEnd); });
    }
    selectFoundEntry(index);
}

void FindController::selectFoundEntry(int index)
{
    // No match: the grid drops its current cell.
    if (index < 0) {
        m_grid->dropCurrentCell();
        return;
    }
    // Selects column 1 of the found row, then moves each open dialog off that row so it does not
    // hide the editor.
    m_grid->selectCell(EntryRows::rowOf(index), 1);
    for (QObject *dialog : {m_pFindWordDlg.data(), m_pFindTextDlg.data()})
        ClearOfRow::moveOffRowOf(qobject_cast<QWidget *>(dialog), m_grid->cellEditor(), m_grid->gridWidget());
}

// Overwrites the current entry; the tree hears of a word that moves to another group, as
// after editing in place.
void FindController::onFindWordReplace(const CWordItem &values)
{
    // Without a current entry there is nothing to overwrite.
    if (!currentEntry())
        return;
    LibraryEditor::Result result;
    {
        // The Operation scope ends before any message box, so the step is closed whether or not
        // the setEntry call succeeds.
        const LibraryEditor::Operation step(m_pDocument->editor(), StepNames::kReplace);
        result = m_pDocument->editor().setEntry(EntryRows::positionOf(m_grid->currentRow()), values);
    }
    // In both refused cases the entry is left unchanged, as the messages tell the user.
    if (result == LibraryEditor::Result::TextNotStorable) {
        MessageBox::show(m_grid->gridWidget(),
                         tr("替换的内容中不能含有字符“$”，词库文件无法保存这个字符。原来的单词没有改变。"));
        return;
    }
    if (result == LibraryEditor::Result::LessonNotStorable) {
        MessageBox::show(m_grid->gridWidget(),
                         tr("课号 %1 无法按原样保存到词库文件中，请换一个课号。原来的单词没有改变。")
                             .arg(values.GetLesson()));
        return;
    }
    m_grid->PlaceEditor();
}

void FindController::showFindNotice(SearchNotice notice)
{
    // Indexed by int(notice), so the order must follow SearchNotice. QT_TRANSLATE_NOOP only marks
    // the strings; the translation happens when they are shown.
    static const char *const texts[] = {QT_TRANSLATE_NOOP("FindController", "已搜索到词库末尾处！"), QT_TRANSLATE_NOOP("FindController", "已搜索到词库起始处！"),
                                        QT_TRANSLATE_NOOP("FindController", "已搜索到词库结尾！"), QT_TRANSLATE_NOOP("FindController", "已搜索到词库开头！")};
    MessageBox::show(m_grid->gridWidget(), QCoreApplication::translate("FindController", texts[int(notice)]), QMessageBox::Ok,
                     QMessageBox::Information);
}

void FindController::OnGoTo()
{
    m_grid->CommitEdit();
    // The pattern holds only the word, and the search is by word alone: the first entry from the
    // top whose word equals it, ignoring ASCII case.
    CWordItem pattern;
    pattern.SetWord(m_strQuickFind);
    const int index = findEntry(pattern, FindByWord);
    if (index < 0) {
        m_grid->dropCurrentCell();
        return;
    }
    m_grid->selectCell(EntryRows::rowOf(index), 1);
    // The main window is told to remember the text only after a successful jump.
    SendMessage<WM_QUICKFIND_REMEMBER>(mainMessageWindow());
}
