#include "find/findcontroller.h"

#include <QWidget>

#include "find/finditem.h"
#include "find/findtextdlg.h"
#include "find/findtextinfo.h"
#include "find/findworddlg.h"
#include "find/searchtext.h"
#include "model/lexicariumdoc.h"
#include "model/phoneticsymbols.h"
#include "model/worditem.h"
#include "platform/commandids.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/textcodec.h"
#include "platform/waitcursorscope.h"
#include "views/celledit.h"
#include "views/entryrows.h"
#include "views/wordgridaccess.h"

namespace {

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

// The editor's character position of a byte offset into a stored field.
int editorPosition(const CWordItem &item, int field, size_t offset)
{
    if (field == 2)
        return int(QString::fromStdString(PhoneticSymbols::toSymbols(item.phonetic().substr(0, offset))).size());
    const std::string_view text = field == 1 ? item.word() : item.meaning();
    return int(TextCodec::fromGbk(text.substr(0, offset)).size());
}

} // namespace

FindController::FindController(CLexicariumDoc *doc, WordGridAccess *grid, QWidget *dialogOwner, QObject *parent)
    : QObject(parent), m_pDocument(doc), m_grid(grid), m_dialogOwner(dialogOwner)
{
    m_grid->gridWidget()->installEventFilter(this);
}

FindController::~FindController() = default;

bool FindController::handlesCommand(int id) const
{
    return id == ID_FIND_WORD || id == ID_FIND_TEXT || id == ID_GOTO_WORD;
}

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
    if (watched == m_grid->gridWidget() && PrivateMessage::isPrivate(event))
        return onPrivateMessage(*static_cast<PrivateMessage *>(event));
    return false;
}

bool FindController::onPrivateMessage(const PrivateMessage &message)
{
    switch (message.message()) {
    case WM_QUICKFIND_TEXT:
        m_strQuickFind = payloadOf<WM_QUICKFIND_TEXT>(message);
        return true;
    case WM_QUICKFIND_SELECT:
        m_strQuickFind = payloadOf<WM_QUICKFIND_SELECT>(message);
        OnGoTo();
        return true;
    case WM_FINDWORD_FIND:
        onFindWordFind(payloadOf<WM_FINDWORD_FIND>(message));
        return true;
    case WM_FINDWORD_REPLACE:
        onFindWordReplace(payloadOf<WM_FINDWORD_REPLACE>(message));
        return true;
    case WM_FINDTEXT_FIND:
        onFindTextFind(payloadOf<WM_FINDTEXT_FIND>(message));
        return true;
    case WM_FINDTEXT_REPLACE:
        onFindTextReplace(payloadOf<WM_FINDTEXT_REPLACE>(message));
        return true;
    case WM_FINDWORD_CLOSED:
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

const CWordItem *FindController::currentEntry() const
{
    return m_pDocument->library().entries().find(EntryRows::positionOf(m_grid->currentRow()));
}

int FindController::findEntry(const CWordItem &pattern, int mask) const
{
    const WaitCursorScope wait;
    return FindItem(m_pDocument->library().entries(), pattern, mask);
}

void FindController::onFindWordFind(const CWordItem &pattern)
{
    m_grid->CommitEdit();
    const int index = findEntry(pattern, FindMaskOf(pattern));
    if (index >= 0)
        m_grid->selectCell(EntryRows::rowOf(index), 1);
    else
        m_grid->dropCurrentCell();
}

// Overwrites the current entry; the tree hears of a word that moves to another group, as
// after editing in place.
void FindController::onFindWordReplace(const CWordItem &values)
{
    if (!currentEntry())
        return;
    const LibraryEditor::Result result =
        m_pDocument->editor().setEntry(EntryRows::positionOf(m_grid->currentRow()), values);
    if (result == LibraryEditor::Result::TextNotStorable) {
        MessageBox::show(m_grid->gridWidget(),
                         QStringLiteral("替换的内容中不能含有字符“$”，词库文件无法保存这个字符。原来的单词没有改变。"));
        return;
    }
    if (result == LibraryEditor::Result::LessonNotStorable) {
        MessageBox::show(m_grid->gridWidget(),
                         QStringLiteral("课号 %1 无法按原样保存到词库文件中，请换一个课号。原来的单词没有改变。")
                             .arg(values.GetLesson()));
        return;
    }
    m_grid->PlaceEditor();
}

void FindController::showFindNotice(SearchNotice notice)
{
    static const char *const texts[] = {"已搜索到词库末尾处！", "已搜索到词库起始处！", "已搜索到词库结尾！",
                                        "已搜索到词库开头！"};
    MessageBox::show(m_grid->gridWidget(), QString::fromUtf8(texts[int(notice)]), QMessageBox::Ok,
                     QMessageBox::Information);
}

void FindController::onFindTextFind(FindTextInfo &request)
{
    m_grid->CommitEdit();
    std::string gbk;
    const bool storable = TextCodec::toGbk(request.strText, &gbk);
    const TextQuery query(storable ? std::optional<std::string>(gbk) : std::nullopt, request.strText.toStdString());
    const auto &list = m_pDocument->library().entries();
    const SearchNotify notify = [this](SearchNotice notice) { showFindNotice(notice); };
    TextMatch match;
    bool found;
    {
        const WaitCursorScope wait;
        found = SearchText(list, query, request.bDown, {request.nItem, request.nField, size_t(std::max(0, request.nOffset))},
                           &match, notify);
    }
    if (!found) {
        m_grid->dropCurrentCell();
        MessageBox::show(m_grid->gridWidget(), QStringLiteral("找不到文字“%1”！").arg(request.strText), QMessageBox::Ok,
                         QMessageBox::Information);
        return;
    }
    m_grid->selectCell(EntryRows::rowOf(match.item), match.field);
    const CWordItem &item = *list[size_t(match.item)];
    const int start = editorPosition(item, match.field, match.position);
    const int end = editorPosition(item, match.field, match.position + match.length);
    CCellEdit *edit = m_grid->cellEditor();
    edit->loadWholeText();
    edit->selectInWhole(start, end - start);
    const TextPosition next = PositionAfter(match, match.length, request.bDown, int(list.size()), notify);
    request.nNextItem = next.item;
    request.nNextField = next.field;
    request.nNextOffset = int(next.offset);
    SendMessage<WM_FINDTEXT_NEXTPOS>(m_pFindTextDlg, std::as_const(request));
}

// Replaces the editor's selection, stores the field, and finds the next occurrence from
// right after the text put in.
void FindController::onFindTextReplace(const QString &replacement)
{
    const CWordItem *item = currentEntry();
    const int column = m_grid->currentColumn();
    CCellEdit *edit = m_grid->cellEditor();
    edit->loadWholeText();
    edit->insert(replacement);
    if (!item || column < 1 || column > 3) {
        m_pDocument->SetModifiedFlag(true);
        SendMessage<WM_FINDTEXT_FINDNEXT>(m_pFindTextDlg);
        return;
    }
    const QString text = edit->wholeText();
    const int caret = edit->wholeCursorPosition();
    m_grid->CommitEdit();
    if (m_grid->placedText() != text) {
        edit->editText(m_grid->placedText());   // refused, with its message: nothing changes
        return;
    }
    m_pDocument->SetModifiedFlag(true);
    std::string stored;
    if (column == 2)
        PhoneticSymbols::toCodes(text.left(caret).toStdString(), &stored);
    else
        TextCodec::toGbk(text.left(caret), &stored);
    FindTextInfo after;
    after.nNextItem = EntryRows::positionOf(m_grid->currentRow());
    after.nNextField = column;
    after.nNextOffset = int(stored.size());
    SendMessage<WM_FINDTEXT_NEXTPOS>(m_pFindTextDlg, std::as_const(after));
    SendMessage<WM_FINDTEXT_FINDNEXT>(m_pFindTextDlg);
}

void FindController::OnGoTo()
{
    m_grid->CommitEdit();
    CWordItem pattern;
    pattern.SetWord(m_strQuickFind);
    const int index = findEntry(pattern, FindByWord);
    if (index < 0) {
        m_grid->dropCurrentCell();
        return;
    }
    m_grid->selectCell(EntryRows::rowOf(index), 1);
    SendMessage<WM_QUICKFIND_REMEMBER>(mainMessageWindow());
}
