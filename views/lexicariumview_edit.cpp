// The in-place editor: placing it, storing its text, and the entry commands that add,
// insert and delete entries.
#include <QScrollBar>
#include <algorithm>

#include "model/entrystream.h"
#include "model/worditem.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/textcodec.h"
#include "views/celledit.h"
#include "views/lexicariumview.h"

namespace {

// The key the tree files an entry under: its first byte, or "1" for an empty word.
char groupKey(const std::string &word)
{
    return word.empty() ? '1' : word[0];
}

bool sameIgnoringCase(char a, char b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return lower(a) == lower(b);
}

QString fieldCaption(int column)
{
    static const char *const names[] = {"", "单词", "音标", "词义", "课号"};
    return QString::fromUtf8(names[column]);
}

} // namespace

CWordItem *CLexicariumView::entryAt(int row) const
{
    const auto &list = m_pDocument->m_wordLib.m_wordList;
    return row >= 1 && row <= int(list.size()) ? list[size_t(row - 1)].get() : nullptr;
}

void CLexicariumView::PlaceEditor()
{
    if (m_bEditing) {
        CWordItem *item = entryAt(m_nCurRow);
        if (!item || m_nCurCol < 1 || m_nCurCol > 4)
            return;
        static const QFont CLexicariumView::*const fonts[] = {
            nullptr, &CLexicariumView::m_fontWord, &CLexicariumView::m_fontPhonetic,
            &CLexicariumView::m_fontText, &CLexicariumView::m_fontText};
        QString text;
        switch (m_nCurCol) {
        case 1: text = TextCodec::fromGbk(item->word()); break;
        case 2: text = TextCodec::fromGbk(item->phonetic()); break;
        case 3: text = TextCodec::fromGbk(item->meaning()); break;
        default: text = QString::number(item->GetLesson()); break;
        }
        const QRect cell = m_grid.cellRect(m_nCurRow, m_nCurCol);
        m_edit->setFont(this->*fonts[m_nCurCol]);
        ensureCellVisible(cell);
        m_edit->setText(text);
        m_placedText = text;
        const QPoint scroll = scrollPosition();
        m_edit->setGeometry(cell.left() - scroll.x() + 2, cell.top() - scroll.y() + 2,
                            cell.width() - 4, m_grid.m_nRowHeight - 4);
        m_edit->show();
        m_bEditing = true;
        if (m_pFindWordDlg)
            SendMessage(m_pFindWordDlg, WM_FINDWORD_ENABLE_REPLACE);
    }
    sendPosition();
}

void CLexicariumView::CommitEdit()
{
    CWordItem *item = entryAt(m_nCurRow);
    if (!item || m_nCurCol < 1 || m_nCurCol > 4)
        return;
    // Unchanged text leaves the field alone, even bytes that do not decode cleanly.
    const QString text = m_edit->text();
    if (text == m_placedText)
        return;
    if (commitText(item, m_nCurCol, text))
        m_placedText = text;
}

// Stores text into one field; refuses, with a message and the old value kept, what the
// library cannot hold.
bool CLexicariumView::commitText(CWordItem *item, int column, const QString &text)
{
    if (column == 4)
        return commitLesson(item, text);
    std::string bytes;
    if (!TextCodec::toGbk(text, &bytes)) {
        refuse(QStringLiteral("%1中有 GBK 编码无法表示的字符，不能保存到词库中。原来的%1没有改变。")
                   .arg(fieldCaption(column)));
        return false;
    }
    if (!EntryStream::textIsStorable(bytes)) {
        refuse(QStringLiteral("%1中不能含有字符“$”，词库文件无法保存这个字符。原来的%1没有改变。")
                   .arg(fieldCaption(column)));
        return false;
    }
    if (column == 1) {
        commitWord(item, bytes);
        return true;
    }
    const std::string &old = column == 2 ? item->phonetic() : item->meaning();
    if (bytes != old) {
        if (column == 2)
            item->SetPhonetic(bytes);
        else
            item->SetMeaning(bytes);
        setModified();
    }
    return true;
}

// A word whose first letter moves it to another group of the tree is taken out of the
// tree before the change and put back after it.
void CLexicariumView::commitWord(CWordItem *item, const std::string &word)
{
    if (word == item->word())
        return;
    if (sameIgnoringCase(groupKey(item->word()), groupKey(word))) {
        item->SetWord(word);
    } else {
        sendTree(WM_TREE_REMOVE_WORD, item);
        item->SetWord(word);
        sendTree(WM_TREE_ADD_WORD, item);
    }
    setModified();
}

bool CLexicariumView::commitLesson(CWordItem *item, const QString &text)
{
    uint16_t value = 0;
    if (!ParseLesson(text.toStdString(), &value)) {
        refuse(QStringLiteral("数据无效！"));
        return false;
    }
    if (!EntryStream::lessonIsStorable(value)) {
        refuse(QStringLiteral("课号 %1 无法按原样保存到词库文件中，请换一个课号。原来的课号没有改变。")
                   .arg(value));
        return false;
    }
    if (value != item->GetLesson()) {
        item->SetLesson(value);
        setModified();
    }
    return true;
}

bool CLexicariumView::ParseLesson(const std::string &text, uint16_t *value)
{
    return EntryStream::parseLesson(text, value);
}

void CLexicariumView::refuse(const QString &text)
{
    MessageBox::show(this, text);
}

void CLexicariumView::setModified()
{
    m_pDocument->SetModifiedFlag(true);
}

void CLexicariumView::sendTree(int message, CWordItem *item)
{
    SendMessage(mainMessageWindow(), message, nullptr, item);
}

void CLexicariumView::afterRowCountChanged()
{
    updateScrollSize();
    viewport()->update();
}

void CLexicariumView::InsertItem(Where where)
{
    CommitEdit();
    auto &list = m_pDocument->m_wordLib.m_wordList;
    size_t index = list.size();
    if (where == Where::AfterCurrent && m_nCurRow >= 1 && m_nCurRow <= int(list.size()))
        index = size_t(m_nCurRow);
    auto item = std::make_unique<CWordItem>();
    item->SetLesson(index > 0 ? list[index - 1]->GetLesson() : 1);
    CWordItem *added = item.get();
    list.insert(list.begin() + std::ptrdiff_t(index), std::move(item));

    ++m_nRows;
    afterRowCountChanged();
    m_nCurCol = 1;
    sendTree(WM_TREE_ADD_WORD, added);
    m_nCurRow = int(index) + 1;
    ClearSelection(true);
    setSingleSelection(m_nCurRow);
    sendSelectionCount();
    m_bEditing = true;
    PlaceEditor();
}

void CLexicariumView::DeleteSelection()
{
    if (m_selection.isEmpty())
        return;
    m_selection.sortAscending();
    auto &list = m_pDocument->m_wordLib.m_wordList;
    // Tell the tree about every entry first, while all of them still exist, then remove
    // them in one pass: deleting one by one would move the list's tail once per entry.
    std::vector<bool> doomed(list.size(), false);
    int lastRow = 0;
    for (int row : m_selection.rows()) {
        if (row < 1 || row > int(list.size()) || doomed[size_t(row - 1)])
            continue;
        sendTree(WM_TREE_REMOVE_WORD, list[size_t(row - 1)].get());
        doomed[size_t(row - 1)] = true;
        lastRow = row;
    }
    size_t next = 0;
    const int deleted = int(std::count(doomed.begin(), doomed.end(), true));
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto &) { return doomed[next++]; }),
               list.end());
    // The entry just before the place of the last one deleted becomes current.
    finishDeletion(deleted, lastRow - deleted);
}

void CLexicariumView::DeleteItemAt(int index)
{
    auto &list = m_pDocument->m_wordLib.m_wordList;
    if (index < 0 || index >= int(list.size()))
        return;
    sendTree(WM_TREE_REMOVE_WORD, list[size_t(index)].get());
    list.erase(list.begin() + index);
    // The entry that was current stays current, one row up; the editor's text is dropped.
    finishDeletion(1, index + 1);
}

// After entries were taken out: row becomes the current and only selected entry with the
// editor on its word, or, when the library is now empty, there is no current cell.
void CLexicariumView::finishDeletion(int deleted, int row)
{
    m_nRows -= deleted;
    updateScrollSize();
    m_selection.clear();
    if (m_nRows < 2) {
        hideEditor();
        m_bEditing = false;
        m_nCurRow = m_nCurCol = 0;
        sendPosition();
    } else {
        m_nCurRow = std::max(1, std::min(m_nRows - 1, row));
        setSingleSelection(m_nCurRow);
        m_nCurCol = 1;
        PlaceEditor();
    }
    viewport()->update();
    setModified();
    sendSelectionCount();
}

// The editor's keys: each move stores the text first and places the editor after; where
// nothing moves, neither happens.
void CLexicariumView::onCellMessage(int message)
{
    int row = m_nCurRow, column = m_nCurCol;
    switch (message) {
    case WM_EDIT_CTRL_ENTER:
        if (m_nCurCol == 4) {
            InsertItem(Where::AfterCurrent);
            return;
        }
        [[fallthrough]];
    case WM_EDIT_NEXT_CELL:
        if (column < 4)
            ++column;
        else if (row < m_nRows - 1)
            column = 1, ++row;
        break;
    case WM_EDIT_CTRL_BACK:
        if (m_nCurRow > 1 && m_nCurCol == 1) {
            DeleteItemAt(m_nCurRow - 2);
            return;
        }
        [[fallthrough]];
    case WM_EDIT_PREV_CELL:
        if (column > 1)
            --column;
        else if (row > 1)
            column = 4, --row;
        break;
    case WM_EDIT_CELL_UP:
        if (row > 1)
            --row;
        break;
    case WM_EDIT_CELL_DOWN:
        if (row < m_nRows - 1)
            ++row;
        break;
    default:
        return;
    }
    if (row == m_nCurRow && column == m_nCurCol)
        return;
    CommitEdit();
    m_nCurRow = row;
    m_nCurCol = column;
    PlaceEditor();
}
