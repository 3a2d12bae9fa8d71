#include "app/importreporttexts.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <optional>

#include "app/apptranslations.h"

namespace ImportReportTexts {

namespace {

// One of the reader's phrases with its numbers, names and quoted text as %1, %2. Arguments
// whose bit is set in nested are the reader's own phrases and must be worded in turn; those
// in lists are lists of them joined by ", ". The other arguments are kept as they are.
struct Phrase
{
    const char *english;
    const char *chinese;
    unsigned nested = 0;
    unsigned lists = 0;
};

// These must stay word for word what the reader writes (wordlist/importreport.cpp,
// rowentryreader.cpp, entrytext.cpp, csvreader.cpp, linereader.cpp, wordlistimport.cpp,
// wordlistformat.cpp, wordlistcolumns.cpp).
const Phrase kPhrases[] = {
    // How the file was read and what came in.
    {"read as %1, %2: %3", QT_TRANSLATE_NOOP("ImportReportTexts", "读作 %1，%2；%3"), 0b110},
    {"read as %1, %2", QT_TRANSLATE_NOOP("ImportReportTexts", "读作 %1，%2"), 0b10},
    {"word list", QT_TRANSLATE_NOOP("ImportReportTexts", "单词表")},
    {"CSV", "CSV"},
    {"TSV", "TSV"},
    {"columns %1", QT_TRANSLATE_NOOP("ImportReportTexts", "各列：%1"), 0, 0b1},
    {"no header, columns %1", QT_TRANSLATE_NOOP("ImportReportTexts", "没有列名行，各列：%1"), 0, 0b1},
    {"word", QT_TRANSLATE_NOOP("ImportReportTexts", "单词")},
    {"phonetic", QT_TRANSLATE_NOOP("ImportReportTexts", "音标")},
    {"meaning", QT_TRANSLATE_NOOP("ImportReportTexts", "词义")},
    {"lesson", QT_TRANSLATE_NOOP("ImportReportTexts", "课号")},
    {"(left out)", QT_TRANSLATE_NOOP("ImportReportTexts", "（略去）")},
    {"column %1 \"%2\" is not a part of an entry and was left out",
     QT_TRANSLATE_NOOP("ImportReportTexts", "第 %1 列 \"%2\" 不属于单词的任何部分，已略去")},
    {"1 entry imported", QT_TRANSLATE_NOOP("ImportReportTexts", "已导入 1 个单词")},
    {"%1 entries imported", QT_TRANSLATE_NOOP("ImportReportTexts", "已导入 %1 个单词")},
    {"%1 entry imported, %2 row left out", QT_TRANSLATE_NOOP("ImportReportTexts", "已导入 %1 个单词，略过 %2 行")},
    {"%1 entries imported, %2 row left out", QT_TRANSLATE_NOOP("ImportReportTexts", "已导入 %1 个单词，略过 %2 行")},
    {"%1 entry imported, %2 rows left out", QT_TRANSLATE_NOOP("ImportReportTexts", "已导入 %1 个单词，略过 %2 行")},
    {"%1 entries imported, %2 rows left out", QT_TRANSLATE_NOOP("ImportReportTexts", "已导入 %1 个单词，略过 %2 行")},
    {"... and %1 more row left out", QT_TRANSLATE_NOOP("ImportReportTexts", "……另外还略过 %1 行")},
    {"... and %1 more rows left out", QT_TRANSLATE_NOOP("ImportReportTexts", "……另外还略过 %1 行")},
    {"%1 character without a GBK form written as \"?\"",
     QT_TRANSLATE_NOOP("ImportReportTexts", "%1 个 GBK 中没有的字符写成了“?”")},
    {"%1 characters without a GBK form written as \"?\"",
     QT_TRANSLATE_NOOP("ImportReportTexts", "%1 个 GBK 中没有的字符写成了“?”")},
    {"transcriptions normalised: %1", QT_TRANSLATE_NOOP("ImportReportTexts", "音标已改为规范写法：%1"), 0, 0b1},
    {"%1 in %2 entry", QT_TRANSLATE_NOOP("ImportReportTexts", "%1（%2 个单词）")},
    {"%1 in %2 entries", QT_TRANSLATE_NOOP("ImportReportTexts", "%1（%2 个单词）")},
    // What is wrong in a row, after the column's name.
    {"word: %1", QT_TRANSLATE_NOOP("ImportReportTexts", "单词：%1"), 0b1},
    {"phonetic: %1", QT_TRANSLATE_NOOP("ImportReportTexts", "音标：%1"), 0b1},
    {"meaning: %1", QT_TRANSLATE_NOOP("ImportReportTexts", "词义：%1"), 0b1},
    {"lesson: %1", QT_TRANSLATE_NOOP("ImportReportTexts", "课号：%1"), 0b1},
    {"empty", QT_TRANSLATE_NOOP("ImportReportTexts", "是空的")},
    {"not valid UTF-8", QT_TRANSLATE_NOOP("ImportReportTexts", "不是有效的 UTF-8 文本")},
    {"the text cannot be stored in GBK", QT_TRANSLATE_NOOP("ImportReportTexts", "这段文字无法用 GBK 保存")},
    // A character without a GBK form, named by its number and, when it shows as nothing, its name.
    {"%1 (byte order mark) cannot be stored in GBK",
     QT_TRANSLATE_NOOP("ImportReportTexts", "%1（字节顺序标记）无法用 GBK 保存")},
    {"%1 (zero width space) cannot be stored in GBK",
     QT_TRANSLATE_NOOP("ImportReportTexts", "%1（零宽空格）无法用 GBK 保存")},
    {"%1 (no-break space) cannot be stored in GBK",
     QT_TRANSLATE_NOOP("ImportReportTexts", "%1（不换行空格）无法用 GBK 保存")},
    {"%1 cannot be stored in GBK", QT_TRANSLATE_NOOP("ImportReportTexts", "%1 无法用 GBK 保存")},
    {"%1 cannot be stored in a library file", QT_TRANSLATE_NOOP("ImportReportTexts", "%1 无法保存到词库文件中")},
    {"capital \"%1\" is the phonetic font's code for %2, not a phonetic symbol",
     QT_TRANSLATE_NOOP("ImportReportTexts", "大写的 \"%1\" 是音标字体中 %2 的代码，不是音标符号")},
    {"%1 is not a number from 0 to 65535", QT_TRANSLATE_NOOP("ImportReportTexts", "%1 不是 0 到 65535 之间的数")},
    {"%1 fields, expected at most %2", QT_TRANSLATE_NOOP("ImportReportTexts", "有 %1 个字段，最多应有 %2 个")},
    // What is wrong in the file as a whole or in its quoting.
    {"the file looks like UTF-16; save it as UTF-8",
     QT_TRANSLATE_NOOP("ImportReportTexts", "文件看来是 UTF-16 编码的；请把它另存为 UTF-8")},
    {"quote in a field that does not start with a quote",
     QT_TRANSLATE_NOOP("ImportReportTexts", "不以引号开头的字段中有引号")},
    {"carriage return outside quotes and not before a line feed",
     QT_TRANSLATE_NOOP("ImportReportTexts", "引号外有一个不在换行符之前的回车符")},
    {"quoted field has no closing quote", QT_TRANSLATE_NOOP("ImportReportTexts", "带引号的字段没有结束的引号")},
    {"text after the closing quote of a field", QT_TRANSLATE_NOOP("ImportReportTexts", "字段结束的引号之后还有文字")},
    // What to do about it.
    {"save the file as UTF-8, or choose the encoding it was saved in",
     QT_TRANSLATE_NOOP("ImportReportTexts", "请把文件另存为 UTF-8，或选择文件保存时所用的编码")},
    {"these bytes are not %1 text; choose the encoding the file was saved in",
     QT_TRANSLATE_NOOP("ImportReportTexts", "这些字节不是 %1 文本；请选择文件保存时所用的编码")},
    {"for transcriptions in phonetic symbols import them as IPA",
     QT_TRANSLATE_NOOP("ImportReportTexts", "音标列写的是音标符号时，请在“音标列”中选“音标符号”")},
    {"use the symbols the program shows, or import the transcriptions as codes",
     QT_TRANSLATE_NOOP("ImportReportTexts", "请使用本程序显示的音标符号，或在“音标列”中选“音标字体代码”")},
    {"this character has no GBK form; change it, or let such characters become \"?\"",
     QT_TRANSLATE_NOOP("ImportReportTexts", "这个字符在 GBK 中没有；请改掉它，或选择把这样的字符写成“?”")},
    {"write it otherwise, e.g. \"US dollar\"", QT_TRANSLATE_NOOP("ImportReportTexts", "请换一种写法，例如“美元”")},
    {"write the symbol meant, or import the transcriptions as codes",
     QT_TRANSLATE_NOOP("ImportReportTexts", "请写出要用的音标符号，或在“音标列”中选“音标字体代码”")},
    {"choose another number", QT_TRANSLATE_NOOP("ImportReportTexts", "请换一个课号")},
    {"quote fields that hold the separator", QT_TRANSLATE_NOOP("ImportReportTexts", "含有分隔符的字段请用引号括起来")},
    {"every entry needs a word", QT_TRANSLATE_NOOP("ImportReportTexts", "每个单词都要有单词本身")},
};


struct CompiledPhrase
{
    const Phrase *phrase;
    QRegularExpression match;
    QList<int> argNumbers;   // the number of each capture, in the order they appear
};

CompiledPhrase compile(const Phrase &phrase)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
    const QString english = QString::fromUtf8(phrase.english);
    QString expression = QStringLiteral("^");
    QList<int> numbers;
    qsizetype done = 0;
    for (auto it = placeholder.globalMatch(english); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        expression += QRegularExpression::escape(english.mid(done, m.capturedStart() - done));
        expression += QStringLiteral("(.*?)");
        numbers << m.captured(1).toInt();
        done = m.capturedEnd();
    }
    expression += QRegularExpression::escape(english.mid(done)) + QStringLiteral("$");
    return {&phrase, QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption), numbers};
}

const QList<CompiledPhrase> &compiledPhrases()
{
    static const QList<CompiledPhrase> phrases = [] {
        QList<CompiledPhrase> list;
        for (const Phrase &phrase : kPhrases)
            list << compile(phrase);
        return list;
    }();
    return phrases;
}

std::optional<QString> phrase(const QString &text);

QString list(const QString &text)
{
    QStringList items = text.split(QStringLiteral(", "));
    for (QString &item : items)
        item = phrase(item).value_or(item);
    return items.join(QStringLiteral("、"));
}

// The phrase worded in Chinese; nothing when it, or a phrase nested in it, is not the reader's.
std::optional<QString> fill(const CompiledPhrase &compiled, const QRegularExpressionMatch &m)
{
    QList<QString> args(compiled.argNumbers.size() + 1);
    for (int i = 0; i < compiled.argNumbers.size(); ++i) {
        const int number = compiled.argNumbers[i];
        const unsigned bit = 1u << (number - 1);
        const QString arg = m.captured(i + 1);
        if (compiled.phrase->nested & bit) {
            const std::optional<QString> worded = phrase(arg);
            if (!worded)
                return std::nullopt;
            args[number] = *worded;
        } else {
            args[number] = compiled.phrase->lists & bit ? list(arg) : arg;
        }
    }
    const QString text = QCoreApplication::translate("ImportReportTexts", compiled.phrase->chinese);
    // In one pass, so that a quoted "%2" stays as it is.
    switch (args.size() - 1) {
    case 0: return text;
    case 1: return text.arg(args[1]);
    case 2: return text.arg(args[1], args[2]);
    default: return text.arg(args[1], args[2], args[3]);
    }
}

std::optional<QString> phrase(const QString &text)
{
    for (const CompiledPhrase &compiled : compiledPhrases()) {
        const QRegularExpressionMatch m = compiled.match.match(text);
        if (!m.hasMatch())
            continue;
        if (std::optional<QString> worded = fill(compiled, m))
            return worded;
    }
    return std::nullopt;
}

// A problem is a message, or a message and advice joined by "; " (which either may hold too).
// A split into two of the reader's phrases is tried first, since a number or quoted text at
// the end of a message would otherwise take the advice along.
QString problem(const QString &text)
{
    const QString separator = QStringLiteral("; ");
    for (qsizetype at = text.indexOf(separator); at >= 0; at = text.indexOf(separator, at + 1)) {
        const std::optional<QString> message = phrase(text.left(at));
        const std::optional<QString> advice = phrase(text.mid(at + separator.size()));
        if (message && advice)
            return *message + QStringLiteral("；") + *advice;
    }
    return phrase(text).value_or(text);
}

QString line(const QString &text, const QString &source)
{
    const QRegularExpression place(QStringLiteral("^(%1:\\d+:\\d+: )(.*)$").arg(QRegularExpression::escape(source)),
                                   QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch m = place.match(text); m.hasMatch())
        return m.captured(1) + problem(m.captured(2));
    const QString where = source + QStringLiteral(": ");
    if (text.startsWith(where))
        return where + problem(text.mid(where.size()));
    return problem(text);
}

} // namespace

QString toChinese(const QString &text, const QString &source)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &each : lines)
        if (!each.isEmpty())
            each = line(each, source);
    return lines.join(QLatin1Char('\n'));
}

QString translate(const QString &text, const QString &source)
{
    if (AppTranslations::languageFor(AppTranslations::messagesLocale()) != AppTranslations::Language::Chinese)
        return text;
    return toChinese(text, source);
}

} // namespace ImportReportTexts
