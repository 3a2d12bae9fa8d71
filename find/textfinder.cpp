/*
 * Carries out Find Text's find, replace, replace all and repeat on the document through the word
 * grid. find runs SearchText, selects the match in the cell editor, remembers it in
 * FoundOccurrence and sends the dialog where its next search starts. replace acts only while the
 * grid still selects that occurrence and the dialog's text and options equal the last search;
 * otherwise it only moves on to the next match. Search notices become message boxes.
 */
#include "find/textfinder.h"

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>

#include "find/findtextdlg.h"
#include "find/findtextinfo.h"
#include "find/replaceallrequest.h"
#include "model/lexicariumdoc.h"
#include "model/phoneticsymbols.h"
#include "model/undostep.h"
#include "model/worditem.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/textcodec.h"
#include "platform/waitcursorscope.h"
#include "ui/clearofrow.h"
#include "grid/celledit.h"
#include "grid/entryrows.h"
#include "grid/wordgridaccess.h"

namespace {

// The editor's character position of a byte offset into a stored field.
int editorPosition(const CWordItem &item, int field, size_t offset)
{
    // Converting the prefix up to the offset and counting its QString characters gives the editor
    // position. A double-byte GBK character counts once, and each phonetic code counts as the
    // UTF-16 length of its symbol.
    if (field == 2)
        return int(QString::fromStdString(PhoneticSymbols::toSymbols(item.phonetic().substr(0, offset))).size());
    const std::string_view text = field == 1 ? item.word() : item.meaning();
    return int(TextCodec::fromGbk(text.substr(0, offset)).size());
}

FindOptions optionsOf(const FindTextInfo &request)
{
    return {request.bMatchCase, request.bWholeWord};
}

} // namespace

TextFinder::TextFinder(CLexicariumDoc *doc, WordGridAccess *grid, const QPointer<QObject> &dialog)
    : m_pDocument(doc), m_grid(grid), m_dialog(dialog), m_found(doc->editor())
{
}

void TextFinder::notice(SearchNotice notice) const
{
    // Indexed by the SearchNotice value, so this order must follow the enum's.
    static const char *const texts[] = {QT_TRANSLATE_NOOP("TextFinder", "已搜索到词库末尾处！"), QT_TRANSLATE_NOOP("TextFinder", "已搜索到词库起始处！"),
                                        QT_TRANSLATE_NOOP("TextFinder", "已搜索到词库结尾！"), QT_TRANSLATE_NOOP("TextFinder", "已搜索到词库开头！")};
    MessageBox::show(m_grid->gridWidget(), QCoreApplication::translate("TextFinder", texts[int(notice)]), QMessageBox::Ok,
                     QMessageBox::Information);
}

void TextFinder::find(FindTextInfo &request)
{
    // Commits pending typing first, so the search reads the stored fields.
    m_grid->CommitEdit();
    // Remembered even when nothing is found, so repeat and replace work from the latest search.
    m_last = Search{request.strText, optionsOf(request)};
    const TextQuery query = ReplaceAllRequest::queryFor(request.strText, optionsOf(request));
    const auto &list = m_pDocument->library().entries();
    const SearchNotify notify = [this](SearchNotice n) { notice(n); };
    TextMatch match;
    bool found;
    {
        const WaitCursorScope wait;
        // A negative offset from the request is clamped to 0.
        found = SearchText(list, query, request.bDown,
                           {request.nItem, request.nField, size_t(std::max(0, request.nOffset))}, &match, notify);
    }
    if (!found) {
        // Not found: forgets the occurrence and drops the current cell before telling the user.
        m_found.forget();
        m_grid->dropCurrentCell();
        MessageBox::show(m_grid->gridWidget(), QCoreApplication::translate("TextFinder", "找不到文字“%1”！").arg(request.strText), QMessageBox::Ok,
                         QMessageBox::Information);
        return;
    }
    show(match);
    // The next start is computed from this match and sent to the dialog, so its next Find goes on
    // after the occurrence.
    const TextPosition next = PositionAfter(match, match.length, request.bDown, int(list.size()), notify);
    request.nNextItem = next.item;
    request.nNextField = next.field;
    request.nNextOffset = int(next.offset);
    SendMessage<WM_FINDTEXT_NEXTPOS>(m_dialog, std::as_const(request));
}

// Selects the occurrence in the editor on its cell, and moves the find dialogs off its row.
void TextFinder::show(const TextMatch &match)
{
    m_grid->selectCell(EntryRows::rowOf(match.item), match.field);
    const CWordItem &item = *m_pDocument->library().entries()[size_t(match.item)];
    const int start = editorPosition(item, match.field, match.position);
    const int end = editorPosition(item, match.field, match.position + match.length);
    CCellEdit *edit = m_grid->cellEditor();
    // The whole text is loaded before selecting, since the positions computed above count
    // characters from the field's start.
    edit->loadWholeText();
    edit->selectInWhole(start, end - start);
    m_found.remember(match, start, end - start);
    // Each registered window is moved off the match's row.
    for (const QPointer<QObject> *window : m_windowsToClear)
        ClearOfRow::moveOffRowOf(qobject_cast<QWidget *>(window->data()), edit, m_grid->gridWidget());
}

bool TextFinder::holdsFound() const
{
    return m_found.isSelectedIn(m_grid->currentRow(), m_grid->currentColumn(), *m_grid->cellEditor(),
                                m_grid->placedText());
}

// The current cell's field from its start, else the first entry (downward) or the last.
TextPosition TextFinder::startAtCurrentCell(bool down) const
{
    const int count = int(m_pDocument->library().entries().size());
    const int row = m_grid->currentRow();
    if (row > 0 && EntryRows::positionOf(row) < count)
        return {EntryRows::positionOf(row), std::clamp(m_grid->currentColumn(), 1, 3), 0};
    return down ? TextPosition{0, 1, 0} : TextPosition{std::max(0, count - 1), 3, 0};
}

// Replaces the occurrence found last, stores the field, and finds the next occurrence from
// right after the text put in. When the editor no longer selects that occurrence, nothing
// is replaced: the next occurrence from the current cell is found and selected instead.
void TextFinder::replace(const QString &replacement)
{
    auto *dialog = qobject_cast<CFindTextDlg *>(m_dialog.data());
    // Replace acts on the remembered occurrence only while the dialog still searches the same text
    // with the same match-case and whole-word options.
    const bool sameSearch = dialog && m_last && dialog->m_strFindText == m_last->text &&
                            dialog->m_bMatchCase == m_last->options.matchCase &&
                            dialog->m_bWholeWord == m_last->options.wholeWord;
    if (!sameSearch || !holdsFound()) {
        // Without a dialog the search goes downward.
        const TextPosition start = startAtCurrentCell(!dialog || dialog->m_bDown);
        FindTextInfo from;
        from.nNextItem = start.item;
        from.nNextField = start.field;
        from.nNextOffset = int(start.offset);
        SendMessage<WM_FINDTEXT_NEXTPOS>(m_dialog, std::as_const(from));
        SendMessage<WM_FINDTEXT_FINDNEXT>(m_dialog);
        return;
    }
    CCellEdit *edit = m_grid->cellEditor();
    // The insert replaces the selection; the caret after it marks where the next search will
    // start.
    edit->insert(replacement);
    const QString text = edit->wholeText();
    const int caret = edit->wholeCursorPosition();
    const int column = m_grid->currentColumn();
    {
        // The Operation scope groups the commit under the replace step name and closes before the
        // result is checked.
        const LibraryEditor::Operation step(m_pDocument->editor(), StepNames::kReplace);
        m_grid->CommitEdit();
    }
    // A refused commit leaves the placed text as it was; the editor is reset to it and no search
    // follows.
    if (m_grid->placedText() != text) {
        edit->editText(m_grid->placedText());   // refused, with its message: nothing changes
        return;
    }
    m_found.forget();
    std::string stored;
    // The text before the caret, converted to stored form, gives the byte offset right after the
    // insert. For example, two Chinese characters before the caret in a word give offset 4.
    if (column == 2)
        PhoneticSymbols::toCodes(text.left(caret).toStdString(), &stored);
    else
        TextCodec::toGbk(text.left(caret), &stored);
    FindTextInfo after;
    after.nNextItem = EntryRows::positionOf(m_grid->currentRow());
    after.nNextField = column;
    after.nNextOffset = int(stored.size());
    SendMessage<WM_FINDTEXT_NEXTPOS>(m_dialog, std::as_const(after));
    SendMessage<WM_FINDTEXT_FINDNEXT>(m_dialog);
}

void TextFinder::replaceAll(const FindTextInfo &request)
{
    m_grid->CommitEdit();
    ReplaceAllRequest replaceAll(request.strText, request.strReplaceText, optionsOf(request));
    QString message;
    {
        const WaitCursorScope wait;
        message = replaceAll.run(m_pDocument->editor(), m_pDocument->library().entries());
    }
    // Only rows above 0 with a visible editor get it placed again.
    if (m_grid->currentRow() > 0 && !m_grid->cellEditor()->isHidden())
        m_grid->PlaceEditor();   // the cell shows its field as it is now
    const bool refused = replaceAll.outcome().refusal != TextReplacer::Refusal::None;
    MessageBox::show(m_grid->gridWidget(), message, QMessageBox::Ok,
                     refused ? QMessageBox::Warning : QMessageBox::Information);
}

// Goes on from just after the occurrence found last while the editor still selects it,
// else from the current cell, as the dialog's Find does in that direction; the dialog, when
// open, goes on from where this search ends.
bool TextFinder::repeat(bool down)
{
    if (!m_last)
        return false;
    const int count = int(m_pDocument->library().entries().size());
    const TextPosition start = holdsFound()
                                   ? PositionAfter(m_found.match(), m_found.match().length, down, count, [](SearchNotice) {})
                                   : startAtCurrentCell(down);
    FindTextInfo request;
    request.nItem = start.item;
    request.nField = start.field;
    request.nOffset = int(start.offset);
    request.bDown = down;
    request.bMatchCase = m_last->options.matchCase;
    request.bWholeWord = m_last->options.wholeWord;
    request.strText = m_last->text;
    // find also sends the dialog the next start, keeping the dialog's Find in step with this
    // repeat.
    find(request);
    return true;
}
