/*
 * Converts between word entries and tab-separated lines of text in both directions. write turns
 * each entry's GBK word and meaning back into Unicode and its phonetic codes into symbols,
 * flattens any line breaks with oneLine, and appends the lesson number. read splits the text with
 * linesOf and parses each line with readLine into a new item; every helper below writes only the
 * phrase that follows "第 N 行". The caller's list is replaced only after every line parses, and the
 * first line that fails ends the read.
 */
#include "clipboard/entrylines.h"

#include <QCoreApplication>
#include <QStringList>
#include <memory>

#include "model/phoneticsymbols.h"
#include "model/worditem.h"
#include "platform/modeltexts.h"
#include "platform/textcodec.h"

namespace EntryLines {

namespace {

// Word, transcription, meaning and lesson, in that order.
constexpr int kColumns = 4;

// Each break character is swapped for one space in place, so the field's length does not change.
QString oneLine(QString field)
{
    for (QChar &c : field) {
        const char16_t u = c.unicode();
        // Besides tab and the ASCII breaks, U+0085, U+2028 and U+2029 are the Unicode next-line,
        // line and paragraph separators, which some programs also split lines on.
        if (u == '\t' || u == '\n' || u == '\r' || u == '\v' || u == '\f' || u == 0x85 || u == 0x2028
            || u == 0x2029)
            c = QLatin1Char(' ');
    }
    return field;
}

// The field's name, translated, for use inside the messages below.
QString caption(EntryStream::Field field)
{
    return ModelTexts::translate(std::string(EntryStream::fieldName(field)));
}

QString describe(char32_t c)
{
    return QString::fromStdString(PhoneticSymbols::describe(c));
}

// The first character of text that GBK has no code for.
char32_t firstCharacterNotInGbk(const QString &text)
{
    // Each code point is encoded on its own, so the result is the first one that GBK refuses, and
    // a surrogate pair is tried as one character; 0xFFFD comes back when no single character
    // fails.
    for (const char32_t c : text.toUcs4()) {
        std::string ignored;
        if (!TextCodec::toGbk(QStringView(QChar::fromUcs4(c)).toString(), &ignored))
            return c;
    }
    return 0xFFFD;
}

// Text that GBK can encode may still be refused by EntryStream::textIsStorable; the message names
// “$” as the character the library file cannot keep.
bool storableText(const std::string &bytes, EntryStream::Field field, QString *problem)
{
    if (EntryStream::textIsStorable(bytes))
        return true;
    *problem = QCoreApplication::translate("EntryLines", "的%1中有字符“$”，词库文件无法保存这个字符").arg(caption(field));
    return false;
}

// Two stages: GBK encoding first, and only when that succeeds, the library file's own check on the
// encoded bytes.
bool readText(const QString &text, EntryStream::Field field, std::string *bytes, QString *problem)
{
    if (!TextCodec::toGbk(text, bytes)) {
        *problem = QCoreApplication::translate("EntryLines", "的%1中有 GBK 编码无法表示的字符 %2")
                       .arg(caption(field), describe(firstCharacterNotInGbk(text)));
        return false;
    }
    return storableText(*bytes, field, problem);
}

// The column is turned into the font's codes; on refusal, the character that has no code goes into
// the message.
bool readPhonetic(const QString &text, std::string *codes, QString *problem)
{
    PhoneticSymbols::Refusal refusal;
    if (!PhoneticSymbols::toCodes(text.toStdString(), codes, &refusal)) {
        *problem = QCoreApplication::translate("EntryLines", "的音标中的字符 %1 没有对应的音标代码").arg(describe(refusal.character));
        return false;
    }
    return storableText(*codes, EntryStream::Field::Phonetic, problem);
}

// Text that is not a number, such as "abc", fails the parse; a number that parses but that the
// file cannot keep fails the second check with its own message.
bool readLesson(const QString &text, uint16_t *lesson, QString *problem)
{
    if (!EntryStream::parseLesson(text.toStdString(), lesson)) {
        *problem = QCoreApplication::translate("EntryLines", "的课号“%1”不是 0 到 65535 之间的整数").arg(text);
        return false;
    }
    if (!EntryStream::lessonIsStorable(*lesson)) {
        *problem = QCoreApplication::translate("EntryLines", "的课号 %1 无法按原样保存到词库文件中").arg(*lesson);
        return false;
    }
    return true;
}

// One line; *problem is what follows the line's number in the message.
bool readLine(const QString &line, CWordItem *item, QString *problem)
{
    // "cat\t\tanimal" gives three columns: an empty transcription, the meaning, and no lesson
    // column.
    QStringList columns = line.split(QLatin1Char('\t'));
    if (columns.size() > kColumns) {
        *problem = QCoreApplication::translate("EntryLines", "有 %1 列，最多只能有 %2 列（单词、音标、词义、课号）")
                       .arg(columns.size())
                       .arg(kColumns);
        return false;
    }
    // Padding with empty strings lets the readers below handle a missing column the same way as an
    // empty one.
    while (columns.size() < kColumns)
        columns << QString();
    // A word made only of spaces counts as missing, but a word that is kept is stored untrimmed.
    if (columns[0].trimmed().isEmpty()) {
        *problem = QCoreApplication::translate("EntryLines", "没有单词");
        return false;
    }
    std::string word, phonetic, meaning;
    uint16_t lesson = 0;
    // The || chain stops at the first column that fails, so *problem describes only that column.
    if (!readText(columns[0], EntryStream::Field::Word, &word, problem)
        || !readPhonetic(columns[1], &phonetic, problem)
        || !readText(columns[2], EntryStream::Field::Meaning, &meaning, problem)
        || !readLesson(columns[3], &lesson, problem))
        return false;
    // The item is filled only once all four columns have been read.
    item->SetItem(std::move(word), std::move(phonetic), std::move(meaning), lesson);
    return true;
}

// A leading BOM is dropped. Lines split on LF, and a trailing CR is chopped, so CRLF also works.
// Blank lines are removed only at the end: "a\r\nb\r\n\r\n" splits into "a", "b", "", "" and gives
// "a", "b". A blank line in the middle stays and fails later with "没有单词". Empty text leaves no
// lines, so read succeeds with no entries.
QStringList linesOf(QString text)
{
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Every line ends in '\n', including the last one.
QString write(const std::vector<const CWordItem *> &entries)
{
    QString out;
    for (const CWordItem *item : entries) {
        out += oneLine(TextCodec::fromGbk(item->word())) + QLatin1Char('\t')
            + oneLine(QString::fromStdString(PhoneticSymbols::toSymbols(item->phonetic())))
            + QLatin1Char('\t') + oneLine(TextCodec::fromGbk(item->meaning())) + QLatin1Char('\t')
            + QString::number(item->GetLesson()) + QLatin1Char('\n');
    }
    return out;
}

bool read(const QString &text, EntryStream::WordList *entries, QString *problem)
{
    const QStringList lines = linesOf(text);
    // Entries are built in a separate list, so *entries stays as it was when any line fails.
    EntryStream::WordList parsed;
    parsed.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto item = std::make_unique<CWordItem>();
        QString why;
        if (!readLine(lines[i], item.get(), &why)) {
            *problem = QCoreApplication::translate("EntryLines", "第 %1 行%2").arg(i + 1).arg(why);
            return false;
        }
        parsed.push_back(std::move(item));
    }
    *entries = std::move(parsed);
    return true;
}

} // namespace EntryLines
