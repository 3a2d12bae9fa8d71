// The word-list reader's report and refusals as the window shows them: in Chinese on a
// Chinese desktop with every place, number and quoted text kept, and exactly as the reader
// wrote them (and as bwl prints them) on any other desktop.
#include <QCoreApplication>
#include <QRegularExpression>
#include <cstring>
#include <gtest/gtest.h>

#include "app/importreporttexts.h"
#include "languagecheck.h"
#include "wordlist/wordlistimport.h"

namespace {

bool english()
{
    return QCoreApplication::arguments().contains(QStringLiteral("--expect-english"));
}

const char kSource[] = "单词 words.csv";

// Rows with every kind of problem the reader reports, a transcription it writes otherwise,
// a column it leaves out and more rows left out than the report lists one by one.
std::string badList()
{
    std::string text = "word,phonetic,meaning,lesson,note\n"
                       "good,\xC9\xA1\xCA\x8A" "d,\xE5\xA5\xBD,1,\n"                 // ɡʊd: ɡ is normalised
                       "rare,r,\xF0\xA1\xA5\xA7,2,\n"                                // 𡥧 has no GBK form
                       ",x,empty word,3,\n"
                       "lesson,l,bad lesson,twelve,\n"
                       "big,b,too big,9216,\n"
                       "dollar,d,costs $5,4,\n"
                       "cap,Ab,font capital,5,\n"
                       "bom,b,\xEF\xBB\xBFmark,6,\n"
                       "bytes,b,\xFF\xFE,7,\n"
                       "quote,q,say \"hi\",8,\n";
    for (int i = 0; i < 25; ++i)
        text += ",,no word " + std::to_string(i) + ",1,\n";
    return text;
}

struct Imported
{
    QString report;
    QString refusal;
};

Imported import(const std::string &text, bool strict)
{
    size_t at = 0;
    WordListImport::Options options;
    options.phonetic = EntryText::PhoneticForm::Symbols;
    options.strict = strict;
    options.encoding = TextEncoding::Encoding::Utf8;
    WordListImport import(
        [&](char *data, size_t n) {
            const size_t count = std::min(n, text.size() - at);
            std::memcpy(data, text.data() + at, count);
            at += count;
            return long(count);
        },
        kSource, options);
    import.run([](EntryStream::WordList &) { return true; });
    return {QString::fromStdString(import.report().text(kSource)), QString::fromStdString(import.refusal())};
}

QStringList numbersIn(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QStringList out;
    for (auto it = number.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    return out;
}

QStringList placesIn(const QString &text)
{
    static const QRegularExpression place(QStringLiteral("^单词 words\\.csv:\\d+:\\d+: "),
                                          QRegularExpression::MultilineOption);
    QStringList out;
    for (auto it = place.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    return out;
}

// Under Chinese: no English word, and the same places, numbers and quoted texts in the same
// order. Under English: the reader's text itself.
void expectShown(const QString &written)
{
    const QString shown = ImportReportTexts::translate(written, QString::fromUtf8(kSource));
    if (english()) {
        EXPECT_EQ(shown, written);
        return;
    }
    const LanguageCheck check({QString::fromUtf8(kSource), QStringLiteral("twelve"), QStringLiteral("hi"),
                               QStringLiteral("note"), QStringLiteral("$5")});
    const QStringList lines = shown.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        EXPECT_FALSE(check.hasEnglish(line)) << line.toStdString();
    EXPECT_EQ(lines.size(), written.split(QLatin1Char('\n')).size());
    EXPECT_EQ(placesIn(shown), placesIn(written));
    EXPECT_EQ(numbersIn(shown), numbersIn(written)) << shown.toStdString();
    for (const char *kept : {"\"twelve\"", "\"note\"", "\xF0\xA1\xA5\xA7", "U+21967", "U+FEFF", "ɡ→"})
        EXPECT_EQ(shown.contains(QString::fromUtf8(kept)), written.contains(QString::fromUtf8(kept))) << kept;
}

TEST(ImportReportLanguage, ReportOfRowsLeftOut)
{
    const QString report = import(badList(), false).report;
    // The fixture reaches every kind of line the report has.
    for (const char *part : {"read as", "is not a part of an entry", "rows left out", "more rows left out",
                             "transcriptions normalised", "cannot be stored in GBK", "cannot be stored in a library file",
                             "is not a number", "phonetic font's code", "byte order mark", "not valid UTF-8",
                             "every entry needs a word"})
        EXPECT_TRUE(report.contains(QString::fromUtf8(part))) << part << "\n" << report.toStdString();
    expectShown(report);
}

TEST(ImportReportLanguage, RefusalOfEachBadRow)
{
    const std::string header = "word,phonetic,meaning,lesson\n";
    for (const char *row : {"rare,r,\xF0\xA1\xA5\xA7,2\n", ",x,empty word,3\n", "lesson,l,bad lesson,twelve\n",
                            "big,b,too big,9216\n", "dollar,d,costs $5,4\n", "cap,Ab,font capital,5\n",
                            "bytes,b,\xFF\xFE,7\n", "quote,q,say \"hi\",8\n", "a,b,c,1,extra\n",
                            "\"open,q,never closed,9\n"}) {
        const QString refusal = import(header + row, true).refusal;
        ASSERT_FALSE(refusal.isEmpty()) << row;
        expectShown(refusal);
    }
}

TEST(ImportReportLanguage, TextNotTheReadersStaysAsItIs)
{
    const QString other = QStringLiteral("单词 words.csv: something else entirely");
    EXPECT_EQ(ImportReportTexts::translate(other, QString::fromUtf8(kSource)), other);
    EXPECT_EQ(ImportReportTexts::toChinese(QStringLiteral("word: whatever; choose another number"), QString()),
              QStringLiteral("word: whatever; choose another number"));
}

} // namespace
