// Finding from the grid: the Find Word and Find Text dialogs' requests, and go-to from the
// quick-find box. Every change goes through the library editor, as in-place editing does.
#include <QApplication>

#include "find/finditem.h"
#include "find/findtextdlg.h"
#include "find/findtextinfo.h"
#include "find/findworddlg.h"
#include "find/searchtext.h"
#include "model/phoneticsymbols.h"
#include "model/worditem.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/textcodec.h"
#include "platform/waitcursorscope.h"
#include "views/celledit.h"
#include "views/entryrows.h"
#include "views/lexicariumview.h"

namespace {

// Keeps one modeless dialog per slot. While open holds a widget, that dialog is raised and
// activated instead of a second one being made; otherwise a new Dialog owned by owner is shown and
// stored in open.
template <class Dialog>
void openModeless(QObject *&open, QWidget *owner)
{
    if (auto *dialog = qobject_cast<QWidget *>(open)) {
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
    // Field 2 is stored as phonetic codes, so the bytes before the offset are turned back into
    // symbols and those are counted in editor characters.
    if (field == 2)
        return int(QString::fromStdString(PhoneticSymbols::toSymbols(item.phonetic().substr(0, offset))).size());
    // Field 1 is the word and any other field the meaning, both GBK bytes. A Chinese character
    // there takes two bytes but one editor character, so offset 4 into "中文ab" gives 2.
    const std::string_view text = field == 1 ? item.word() : item.meaning();
    return int(TextCodec::fromGbk(text.substr(0, offset)).size());
}

} // namespace

void CLexicariumView::OnFindWord()
{
    openModeless<CFindWordDlg>(m_pFindWordDlg, window());
}

void CLexicariumView::OnFindText()
{
    openModeless<CFindTextDlg>(m_pFindTextDlg, window());
}

int CLexicariumView::findEntry(const CWordItem &pattern, int mask) const
{
    // The wait cursor lasts only as long as the search.
    const WaitCursorScope wait;
    return FindItem(m_pDocument->library().entries(), pattern, mask);
}

void CLexicariumView::onFindWordFind(const CWordItem &pattern)
{
    // Text still in the editor is stored first, so the search sees the entry as the user left it.
    CommitEdit();
    const int index = findEntry(pattern, FindMaskOf(pattern));
    // A hit selects the entry's word column; a miss leaves no current cell.
    if (index >= 0)
        selectCell(EntryRows::rowOf(index), 1);
    else
        dropCurrentCell();
}

// Overwrites the current entry; the tree hears of a word that moves to another group, as
// after editing in place.
void CLexicariumView::onFindWordReplace(const CWordItem &values)
{
    const CWordItem *item = entryAt(m_nCurRow);
    if (!item)
        return;
    LibraryEditor::Result result;
    {
        // The step covers only the replacement and is closed when this block ends, before any
        // refusal message opens.
        const LibraryEditor::Operation step(m_pDocument->editor(), StepNames::kReplace);
        result = m_pDocument->editor().setEntry(EntryRows::positionOf(m_nCurRow), values);
    }
    if (result == LibraryEditor::Result::TextNotStorable) {
        refuse(QStringLiteral("替换的内容中不能含有字符“$”，词库文件无法保存这个字符。原来的单词没有改变。"));
        return;
    }
    if (result == LibraryEditor::Result::LessonNotStorable) {
        refuse(QStringLiteral("课号 %1 无法按原样保存到词库文件中，请换一个课号。原来的单词没有改变。")
                   .arg(values.GetLesson()));
        return;
    }
    PlaceEditor();
}

void CLexicariumView::showFindNotice(SearchNotice notice)
{
    // The notice's value is the index, so notices must map to 0 to 3 in this order.
    static const char *const texts[] = {"已搜索到词库末尾处！", "已搜索到词库起始处！", "已搜索到词库结尾！",
                                        "已搜索到词库开头！"};
    MessageBox::show(this, QString::fromUtf8(texts[int(notice)]), QMessageBox::Ok, QMessageBox::Information);
}

void CLexicariumView::onFindTextFind(FindTextInfo &request)
{
    CommitEdit();
    std::string gbk;
    const bool storable = TextCodec::toGbk(request.strText, &gbk);
    // The query carries the GBK form only when the text converts to GBK, always alongside its
    // UTF-8 form.
    const TextQuery query(storable ? std::optional<std::string>(gbk) : std::nullopt, request.strText.toStdString());
    const auto &list = m_pDocument->library().entries();
    const SearchNotify notify = [this](SearchNotice notice) { showFindNotice(notice); };
    TextMatch match;
    bool found;
    {
        const WaitCursorScope wait;
        // A negative start offset from the dialog is read as 0.
        found = SearchText(list, query, request.bDown, {request.nItem, request.nField, size_t(std::max(0, request.nOffset))},
                           &match, notify);
    }
    if (!found) {
        dropCurrentCell();
        MessageBox::show(this, QStringLiteral("找不到文字“%1”！").arg(request.strText), QMessageBox::Ok,
                         QMessageBox::Information);
        return;
    }
    selectCell(EntryRows::rowOf(match.item), match.field);
    const CWordItem &item = *list[size_t(match.item)];
    // Match positions are byte offsets into the stored field and become editor characters here: a
    // two-byte hit at byte 4 of "中文ab" gives start 2 and end 4, selecting "ab".
    const int start = editorPosition(item, match.field, match.position);
    const int end = editorPosition(item, match.field, match.position + match.length);
    // The selection is made in the whole text of the field, so that text is loaded first.
    m_edit->loadWholeText();
    m_edit->selectInWhole(start, end - start);
    // The point just past the hit, in the search's direction, goes back to the dialog as the start
    // of its next search.
    const TextPosition next = PositionAfter(match, match.length, request.bDown, int(list.size()), notify);
    request.nNextItem = next.item;
    request.nNextField = next.field;
    request.nNextOffset = int(next.offset);
    SendMessage(m_pFindTextDlg, WM_FINDTEXT_NEXTPOS, nullptr, &request);
}

// Replaces the editor's selection, stores the field, and finds the next occurrence from
// right after the text put in.
void CLexicariumView::onFindTextReplace(const QString &replacement)
{
    const CWordItem *item = entryAt(m_nCurRow);
    m_edit->loadWholeText();
    m_edit->insert(replacement);
    // With no entry, or a column outside the three text fields, nothing is stored: the document is
    // only marked modified and the search moves on.
    if (!item || m_nCurCol < 1 || m_nCurCol > 3) {
        m_pDocument->SetModifiedFlag(true);
        SendMessage(m_pFindTextDlg, WM_FINDTEXT_FINDNEXT);
        return;
    }
    // Text and caret are read before CommitEdit, which may change what the editor holds.
    const QString text = m_edit->wholeText();
    const int caret = m_edit->wholeCursorPosition();
    {
        const LibraryEditor::Operation step(m_pDocument->editor(), StepNames::kReplace);
        CommitEdit();
    }
    // A mismatch means the commit did not store the text, so the editor gets back the text that
    // was placed and the search stops.
    if (m_placedText != text) {
        m_edit->editText(m_placedText);   // refused, with its message: nothing changes
        return;
    }
    m_pDocument->SetModifiedFlag(true);
    std::string stored;
    // The next search starts at the caret, measured in the field's stored bytes: phonetic codes
    // for column 2 and GBK otherwise. A caret after "中文" in the word gives offset 4.
    if (m_nCurCol == 2)
        PhoneticSymbols::toCodes(text.left(caret).toStdString(), &stored);
    else
        TextCodec::toGbk(text.left(caret), &stored);
    FindTextInfo after;
    after.nNextItem = EntryRows::positionOf(m_nCurRow);
    after.nNextField = m_nCurCol;
    after.nNextOffset = int(stored.size());
    SendMessage(m_pFindTextDlg, WM_FINDTEXT_NEXTPOS, nullptr, &after);
    SendMessage(m_pFindTextDlg, WM_FINDTEXT_FINDNEXT);
}

void CLexicariumView::OnGoTo()
{
    CommitEdit();
    CWordItem pattern;
    // Go-to matches on the word alone, taken from the quick-find box.
    pattern.SetWord(m_strQuickFind);
    const int index = findEntry(pattern, FindByWord);
    if (index < 0) {
        dropCurrentCell();
        return;
    }
    selectCell(EntryRows::rowOf(index), 1);
    // The main window is asked to remember the quick-find text only when a word was found.
    SendMessage(mainMessageWindow(), WM_QUICKFIND_REMEMBER);
}
