/*
 * Turns the text of an edited cell into a change of one field through LibraryEditor: the lesson
 * column is parsed as a number, the phonetic column becomes codes, and the word and meaning
 * columns are encoded as GBK. Each refusal shows a message box over m_owner and returns false, and
 * the field keeps its value.
 */
#include "grid/cellcommit.h"

#include <QCoreApplication>

#include "model/phoneticsymbols.h"
#include "model/worditem.h"
#include "platform/messagebox.h"
#include "platform/modeltexts.h"
#include "platform/textcodec.h"

namespace {

// Indexed by the column number, 1 to 4, so the first name only holds the place of column 0.
QString fieldCaption(int column)
{
    static const char *const names[] = {"", "单词", "音标", "词义", "课号"};
    return ModelTexts::translate(std::string(names[column]));
}

} // namespace

bool CellCommit::store(int position, const CWordItem &entry, int column, const QString &text)
{
    if (column == 4)
        return storeLesson(position, text);
    if (column == 2)
        return storePhonetic(position, entry, text);
    std::string bytes;
    if (!TextCodec::toGbk(text, &bytes)) {
        refuse(QCoreApplication::translate("CLexicariumView", "%1中有 GBK 编码无法表示的字符，不能保存到词库中。原来的%1没有改变。")
                   .arg(fieldCaption(column)));
        return false;
    }
    // Any column other than 1 that reaches this line is stored as the meaning.
    const EntryStream::Field field = column == 1 ? EntryStream::Field::Word : EntryStream::Field::Meaning;
    return accepted(m_editor.setText(position, field, bytes), column);
}

// The symbols become codes; what still shows as it did keeps its bytes.
bool CellCommit::storePhonetic(int position, const CWordItem &entry, const QString &text)
{
    std::string codes;
    PhoneticSymbols::Refusal refusal;
    // The entry's current codes go in together with the new text; on refusal the message names the
    // character that has no code.
    if (!PhoneticSymbols::edit(entry.phonetic(), text.toStdString(), &codes, &refusal)) {
        refuse(QCoreApplication::translate("CLexicariumView", "音标中的字符“%1”没有对应的音标代码，不能保存到词库中。原来的音标没有改变。")
                   .arg(QString::fromStdString(PhoneticSymbols::describe(refusal.character))));
        return false;
    }
    return accepted(m_editor.setText(position, EntryStream::Field::Phonetic, codes), 2);
}

bool CellCommit::storeLesson(int position, const QString &text)
{
    uint16_t value = 0;
    if (!EntryStream::parseLesson(text.toStdString(), &value)) {
        refuse(QCoreApplication::translate("CLexicariumView", "数据无效！"));
        return false;
    }
    // Parsing can succeed while storing fails: only LessonNotStorable is refused, and any other
    // result counts as stored.
    if (m_editor.setLesson(position, value) == LibraryEditor::Result::LessonNotStorable) {
        refuse(QCoreApplication::translate("CLexicariumView", "课号 %1 无法按原样保存到词库文件中，请换一个课号。原来的课号没有改变。")
                   .arg(value));
        return false;
    }
    return true;
}

bool CellCommit::accepted(LibraryEditor::Result result, int column)
{
    // Only TextNotStorable is refused, with the message about "$"; every other result is reported
    // as stored.
    if (result != LibraryEditor::Result::TextNotStorable)
        return true;
    refuse(QCoreApplication::translate("CLexicariumView", "%1中不能含有字符“$”，词库文件无法保存这个字符。原来的%1没有改变。")
               .arg(fieldCaption(column)));
    return false;
}

void CellCommit::refuse(const QString &text)
{
    MessageBox::show(m_owner, text);
}
