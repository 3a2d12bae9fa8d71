#include "clipboard/entryclipboard.h"

#include <QCoreApplication>

#include "clipboard/entrylines.h"
#include "clipboard/wordclipboard.h"
#include "grid/entryrows.h"
#include "grid/lexicariumview.h"
#include "model/clipboardblock.h"
#include "model/worditem.h"
#include "platform/modeltexts.h"
#include "platform/messagebox.h"

namespace {

QString caption(EntryStream::Field field)
{
    return ModelTexts::translate(std::string(EntryStream::fieldName(field)));
}

QString blockProblem(const ClipboardBlock::Problem &problem)
{
    using Kind = ClipboardBlock::Problem::Kind;
    switch (problem.kind) {
    case Kind::NoCount:
        return QCoreApplication::translate("EntryClipboard", "不完整，缺少单词的个数");
    case Kind::NegativeCount:
        return QCoreApplication::translate("EntryClipboard", "给出的单词个数 %1 是负数").arg(problem.count);
    case Kind::CountTooLarge:
        return QCoreApplication::translate("EntryClipboard", "给出的单词个数 %1 超过了数据中能容纳的个数").arg(problem.count);
    case Kind::CutShort:
        return QCoreApplication::translate("EntryClipboard", "在第 %1 个单词的%2处中断了").arg(problem.entry).arg(caption(problem.field));
    case Kind::NotStorable:
        if (problem.field == EntryStream::Field::Lesson)
            return QCoreApplication::translate("EntryClipboard", "中第 %1 个单词的课号无法按原样保存到词库文件中").arg(problem.entry);
        return QCoreApplication::translate("EntryClipboard", "中第 %1 个单词的%2中有字符“$”，词库文件无法保存这个字符")
            .arg(problem.entry)
            .arg(caption(problem.field));
    case Kind::None:
        break;
    }
    return QString();
}

} // namespace

// The editor's text is stored first, so that what is copied is what the grid shows. The
// entries go in library order, whatever order they were clicked in, as printing does.
bool EntryClipboard::copy()
{
    m_grid.CommitEdit();
    const EntryList library = m_grid.GetDocument()->library().entries();
    std::vector<const CWordItem *> entries;
    for (int row : m_grid.selection().ascending()) {
        const CWordItem *item = library.find(EntryRows::positionOf(row));
        EntryStream::Field field = EntryStream::Field::Word;
        if (!item)
            continue;
        if (!ClipboardBlock::fits(*item, &field)) {
            refuse(QCoreApplication::translate("EntryClipboard", "第 %1 行单词的%2中有零字节（⟨00⟩），无法放到剪贴板上。剪贴板和词库都没有改变。")
                       .arg(row)
                       .arg(caption(field)));
            return false;
        }
        entries.push_back(item);
    }
    if (entries.empty())
        return false;
    WordClipboard::put(ClipboardBlock::build(entries), EntryLines::write(entries));
    return true;
}

void EntryClipboard::cut()
{
    if (copy())
        m_grid.DeleteSelection();
}

void EntryClipboard::paste()
{
    EntryStream::WordList entries;
    if (readPastedEntries(&entries))
        insertPasted(std::move(entries));
}

// The entries' block when the clipboard holds one, its text otherwise. Either is read
// whole before anything is pasted.
bool EntryClipboard::readPastedEntries(EntryStream::WordList *entries)
{
    std::string block;
    if (WordClipboard::entries(&block)) {
        ClipboardBlock::Problem problem;
        if (ClipboardBlock::read(block, entries, &problem))
            return true;
        refuse(QCoreApplication::translate("EntryClipboard", "不能粘贴：剪贴板上的单词数据%1。词库没有改变。").arg(blockProblem(problem)));
        return false;
    }
    QString problem;
    if (EntryLines::read(WordClipboard::text(), entries, &problem))
        return true;
    refuse(QCoreApplication::translate("EntryClipboard", "不能粘贴：剪贴板上文字的%1。词库没有改变。").arg(problem));
    return false;
}

// The entries keep their order after the current entry, or go to the end without one. The
// current cell and the editor stay; the selected rows below move with their entries.
void EntryClipboard::insertPasted(EntryStream::WordList entries)
{
    if (entries.empty())
        return;
    const int count = m_grid.rowCount() - 1;
    const int current = m_grid.currentRow();
    const int position = current >= 1 && current <= count ? current : count;
    const int pasted = int(entries.size());
    const LibraryEditor::Operation step(m_grid.GetDocument()->editor(), StepNames::kPaste);
    if (m_grid.GetDocument()->editor().insertEntries(position, std::move(entries)) != LibraryEditor::Result::Changed) {
        refuse(QCoreApplication::translate("EntryClipboard", "不能粘贴：剪贴板上的单词无法保存到词库文件中。词库没有改变。"));
        return;
    }
    m_grid.shiftSelectionAfter(position, pasted);
}

void EntryClipboard::refuse(const QString &text)
{
    MessageBox::show(&m_grid, text);
}
