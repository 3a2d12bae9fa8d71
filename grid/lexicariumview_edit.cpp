// The in-place editor: placing it, storing its text, and the entry commands that add,
// insert and delete entries. The entries themselves change only through the document's
// library editor; what follows from a change is in lexicariumview_notify.cpp.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <algorithm>
#include <optional>

#include "grid/celledit.h"
#include "grid/cellmoves.h"
#include "grid/entryrows.h"
#include "grid/lexicariumview.h"
#include "model/feedback.h"
#include "model/phoneticsymbols.h"
#include "model/worditem.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "platform/modeltexts.h"
#include "platform/textcodec.h"
#include "platform/visibletext.h"

namespace {

QString fieldCaption(int column)
{
    static const char *const names[] = {"", "单词", "音标", "词义", "课号"};
    return ModelTexts::translate(std::string(names[column]));
}

EntryStream::Field fieldOf(int column)
{
    static const EntryStream::Field fields[] = {EntryStream::Field::Word, EntryStream::Field::Word,
                                                EntryStream::Field::Phonetic,
                                                EntryStream::Field::Meaning, EntryStream::Field::Lesson};
    return fields[column];
}

std::string_view fieldBytes(const CWordItem &item, int column)
{
    return column == 1 ? item.word() : column == 2 ? item.phonetic() : item.meaning();
}

QString fieldText(const CWordItem &item, int column)
{
    switch (column) {
    case 1: return TextCodec::fromGbk(item.word());
    case 2: return QString::fromUtf8(PhoneticSymbols::toSymbols(item.phonetic()));
    case 3: return TextCodec::fromGbk(item.meaning());
    default: return QString::number(item.GetLesson());
    }
}

} // namespace

const CWordItem *CLexicariumView::entryAt(int row) const
{
    return m_pDocument->library().entries().find(EntryRows::positionOf(row));
}

void CLexicariumView::PlaceEditor()
{
    if (m_bEditing) {
        const CWordItem *item = entryAt(m_nCurRow);
        if (!item || m_nCurCol < 1 || m_nCurCol > 4)
            return;
        const QRect cell = m_grid.cellRect(m_nCurRow, m_nCurCol);
        m_edit->setFont(m_painter.columnFont(m_nCurCol));
        m_edit->setPhoneticInput(m_nCurCol == 2);
        ensureCellVisible(cell);
        placeEditorText(*item, cell.width() - 4);
        fitEditorToCell();
        m_edit->show();
        m_bEditing = true;
        emit editorPlaced(true);
    }
    sendPosition();
}

void CLexicariumView::fitEditorToCell()
{
    const QRect cell = m_grid.cellRect(m_nCurRow, m_nCurCol);
    const QPoint scroll = scrollPosition();
    m_edit->setGeometry(cell.left() - scroll.x() + 2, cell.top() - scroll.y() + 2, cell.width() - 4,
                        m_grid.m_nRowHeight - 4);
}

// A long field shows its start, as the cell does, until the user edits it; the whole text
// is made only then.
void CLexicariumView::placeEditorText(const CWordItem &item, int width)
{
    const int column = m_nCurCol;
    if (column == 4 || fieldBytes(item, column).size() <= CCellEdit::kWholeTextBytes) {
        m_placedText = fieldText(item, column);
        m_edit->showText(m_placedText);
        return;
    }
    const qsizetype most = VisibleText::charactersFor(width);
    const VisibleText::Start start = column == 2 ? VisibleText::phoneticSymbols(item.phonetic(), most)
                                                 : VisibleText::fromGbk(fieldBytes(item, column), most);
    m_placedText = VisibleText::elided(start, QFontMetrics(m_edit->font()), width);
    const int row = m_nCurRow;
    m_edit->showStart(m_placedText, [this, row, column] {
        const CWordItem *placed = entryAt(row);
        m_placedText = placed ? fieldText(*placed, column) : QString();
        return m_placedText;
    });
}

// One click and typing works: the editor takes the focus with the caret after the text.
void CLexicariumView::giveEditorFocus()
{
    if (m_edit->isHidden())
        return;
    m_edit->setFocus(Qt::MouseFocusReason);
    m_edit->end(false);
}

void CLexicariumView::CommitEdit()
{
    if (!entryAt(m_nCurRow) || m_nCurCol < 1 || m_nCurCol > 4)
        return;
    // Unchanged text leaves the field alone, even bytes that do not decode cleanly; so does
    // a long field's start that nobody edited.
    if (m_edit->isShowingStart())
        return;
    const QString text = m_edit->wholeText();
    if (text == m_placedText)
        return;
    const LibraryEditor::Operation step(m_pDocument->editor(), StepNames::kEdit);
    if (commitText(m_nCurRow, m_nCurCol, text)) {
        m_placedText = text;
        m_edit->forgetTyping();
    }
}

// Stores text into one field; refuses, with a message and the old value kept, what the
// library cannot hold.
bool CLexicariumView::commitText(int row, int column, const QString &text)
{
    if (column == 4)
        return commitLesson(row, text);
    if (column == 2)
        return commitPhonetic(row, text);
    std::string bytes;
    if (!TextCodec::toGbk(text, &bytes)) {
        refuse(QCoreApplication::translate("CLexicariumView", "%1中有 GBK 编码无法表示的字符，不能保存到词库中。原来的%1没有改变。")
                   .arg(fieldCaption(column)));
        return false;
    }
    return accepted(m_pDocument->editor().setText(EntryRows::positionOf(row), fieldOf(column), bytes), column);
}

// The symbols become codes; what still shows as it did keeps its bytes.
bool CLexicariumView::commitPhonetic(int row, const QString &text)
{
    std::string codes;
    PhoneticSymbols::Refusal refusal;
    if (!PhoneticSymbols::edit(entryAt(row)->phonetic(), text.toStdString(), &codes, &refusal)) {
        refuse(QCoreApplication::translate("CLexicariumView", "音标中的字符“%1”没有对应的音标代码，不能保存到词库中。原来的音标没有改变。")
                   .arg(QString::fromStdString(PhoneticSymbols::describe(refusal.character))));
        return false;
    }
    return accepted(m_pDocument->editor().setText(EntryRows::positionOf(row), EntryStream::Field::Phonetic, codes), 2);
}

bool CLexicariumView::commitLesson(int row, const QString &text)
{
    uint16_t value = 0;
    if (!ParseLesson(text.toStdString(), &value)) {
        refuse(QCoreApplication::translate("CLexicariumView", "数据无效！"));
        return false;
    }
    if (m_pDocument->editor().setLesson(EntryRows::positionOf(row), value) == LibraryEditor::Result::LessonNotStorable) {
        refuse(QCoreApplication::translate("CLexicariumView", "课号 %1 无法按原样保存到词库文件中，请换一个课号。原来的课号没有改变。")
                   .arg(value));
        return false;
    }
    return true;
}

bool CLexicariumView::accepted(LibraryEditor::Result result, int column)
{
    if (result != LibraryEditor::Result::TextNotStorable)
        return true;
    refuse(QCoreApplication::translate("CLexicariumView", "%1中不能含有字符“$”，词库文件无法保存这个字符。原来的%1没有改变。")
               .arg(fieldCaption(column)));
    return false;
}

bool CLexicariumView::ParseLesson(const std::string &text, uint16_t *value)
{
    return EntryStream::parseLesson(text, value);
}

void CLexicariumView::refuse(const QString &text)
{
    MessageBox::show(this, text);
}

void CLexicariumView::InsertItem(Where where)
{
    // The text stored first and the new entry are one step.
    int index = 0;
    {
        const LibraryEditor::Operation step(m_pDocument->editor(), where == Where::AtEnd ? StepNames::kAdd : StepNames::kInsert);
        CommitEdit();
        const int count = entryCount();
        index = where == Where::AfterCurrent && m_nCurRow >= 1 && m_nCurRow <= count ? m_nCurRow : count;
        m_pDocument->editor().insertBlankEntry(index);
    }

    m_nCurCol = 1;
    m_nCurRow = EntryRows::rowOf(index);
    ClearSelection(true);
    setSingleSelection(m_nCurRow);
    sendSelectionCount();
    m_bEditing = true;
    PlaceEditor();
}

// A large deletion shows the wait and how far it has come: the tree and the grid follow
// once the entries are gone.
void CLexicariumView::DeleteSelection()
{
    if (m_selection.isEmpty())
        return;
    constexpr int kLargeDeletion = 20000;
    std::optional<WaitScope> wait;
    if (m_selection.size() >= kLargeDeletion)
        wait.emplace(m_pDocument->feedback());
    std::vector<int> positions;
    positions.reserve(size_t(m_selection.size()));
    int lastRow = 0;
    for (int row : m_selection.ascending()) {
        if (entryAt(row)) {
            positions.push_back(EntryRows::positionOf(row));
            lastRow = std::max(lastRow, row);
        }
    }
    if (wait)
        m_pDocument->feedback().progress(10);
    m_bRemovingOwn = true;
    const int deleted = m_pDocument->editor().removeEntries(std::move(positions));
    m_bRemovingOwn = false;
    if (wait)
        m_pDocument->feedback().progress(100);
    finishDeletion(CellMoves::rowAfterDeletion(lastRow, deleted, entryCount()));
}

void CLexicariumView::DeleteItemAt(int index)
{
    if (!entryAt(EntryRows::rowOf(index)))
        return;
    m_bRemovingOwn = true;
    m_pDocument->editor().removeEntries({index});
    m_bRemovingOwn = false;
    // The entry that was current stays current, one row up; the editor's text is dropped.
    finishDeletion(std::min(EntryRows::rowOf(index), entryCount()));
}

// After entries were taken out: row becomes the current and only selected entry with the
// editor on its word, or, when the library is now empty, there is no current cell.
void CLexicariumView::finishDeletion(int row)
{
    m_selection.clear();
    if (entryCount() == 0) {
        hideEditor();
        m_bEditing = false;
        m_nCurRow = m_nCurCol = 0;
        sendPosition();
    } else {
        m_nCurRow = row;
        setSingleSelection(m_nCurRow);
        m_nCurCol = 1;
        PlaceEditor();
    }
    viewport()->update();
    sendSelectionCount();
}

// The editor's keys: each move stores the text first and places the editor after; where
// nothing moves, neither happens.
void CLexicariumView::onCellMessage(int message)
{
    using CellMoves::Move;
    Move move = Move::Next;
    switch (message) {
    case WM_EDIT_CTRL_ENTER:
        if (m_nCurCol == 4) {
            InsertItem(Where::AfterCurrent);
            return;
        }
        move = Move::Next;
        break;
    case WM_EDIT_NEXT_CELL: move = Move::Next; break;
    case WM_EDIT_CTRL_BACK:
        if (m_nCurRow > 1 && m_nCurCol == 1) {
            DeleteItemAt(m_nCurRow - 2);
            return;
        }
        move = Move::Previous;
        break;
    case WM_EDIT_PREV_CELL: move = Move::Previous; break;
    case WM_EDIT_CELL_UP: move = Move::Up; break;
    case WM_EDIT_CELL_DOWN: move = Move::Down; break;
    default: return;
    }
    const CellMoves::Cell from{m_nCurRow, m_nCurCol};
    const CellMoves::Cell to = CellMoves::moved(from, move, entryCount());
    if (to == from)
        return;
    CommitEdit();
    m_nCurRow = to.row;
    m_nCurCol = to.column;
    m_nAnchorRow = to.row;
    PlaceEditor();
}
