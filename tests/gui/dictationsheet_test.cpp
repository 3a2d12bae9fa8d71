// Lesson sheets laid out by the print job: which entries a lesson range and a shuffle print,
// with which running numbers; fields left blank as lines to write on; the seed in the footer;
// and an answer key that pairs line by line with its sheet.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <tuple>

#include "model/librarybuilder.h"
#include "model/wordlib.h"
#include "model/worditem.h"
#include "platform/fonts.h"
#include "print/printedentries.h"
#include "print/printjob.h"
#include "print/printjoboptions.h"
#include "support/printpage.h"

namespace {

const HeaderTemplate::FixedTexts kFixed{"desc", "name", "(c)", "home", "mail"};

// Entry n (from 1): word "wn", transcription "5welkEm", meaning "mn", in lesson lessons[n-1].
void fill(CWordLib &lib, const std::vector<uint16_t> &lessons)
{
    lib.Reset();
    for (size_t n = 1; n <= lessons.size(); ++n)
        LibraryBuilder(lib).add("w" + std::to_string(n), "5welkEm", "m" + std::to_string(n), lessons[n - 1]);
}

// One line per entry: "number word [ transcription ] meaning", a blank shown as "___".
std::vector<QString> lines(const PrintJob &job, int pitch)
{
    std::vector<QString> out;
    for (int number = 1; number <= job.pageCount(); ++number) {
        const PrintJob::Page p = job.layout(number);
        std::vector<std::tuple<int, int, QString>> parts;   // line on the page, x, text
        int firstTop = INT_MAX;
        for (const PrintJob::Text &t : p.texts)
            if (t.font != PrintJob::HeaderFont && t.font != PrintJob::FooterFont)
                firstTop = std::min(firstTop, t.rect.top());
        for (const PrintJob::Text &t : p.texts)
            if (t.font != PrintJob::HeaderFont && t.font != PrintJob::FooterFont)
                parts.emplace_back((t.rect.top() - firstTop + pitch / 2) / pitch, t.rect.left(), t.text);
        for (const QLine &blank : p.blanks)
            parts.emplace_back((blank.y1() - firstTop) / pitch, blank.x1(), QStringLiteral("___"));
        std::sort(parts.begin(), parts.end());
        int line = -1;
        for (const auto &[at, x, text] : parts) {
            if (at != line)
                out.push_back(text);
            else
                out.back() += QLatin1Char(' ') + text;
            line = at;
        }
    }
    return out;
}

class DictationSheetTest : public ::testing::Test
{
protected:
    std::vector<QString> print(const PrintJobOptions &options, std::vector<size_t> selection = {})
    {
        PrintJob job(settings, lib, kFixed);
        if (!selection.empty())
            job.setEntries(std::move(selection));
        job.setOptions(options);
        job.begin(sheet, 0);
        footer = job.footerText();
        return lines(job, job.lineHeight() + settings.m_nLineSpacing);
    }

    PrintSettings settings = PrintSettings::defaults(Fonts::phoneticFamily().toUtf8().constData());
    CWordLib lib;
    QImage sheet = printPage(4000, 6000);
    QString footer;
};

// A lesson range keeps the running numbers from the whole library, as a selection does.
TEST_F(DictationSheetTest, ALessonRangePrintsItsEntriesWithTheirLibraryNumbers)
{
    fill(lib, {3, 0, 5, 4, 65535, 3, 6, 2});
    settings.m_bPrintPhonetic = false;
    const struct { LessonRange range; std::vector<QString> printed; } table[] = {
        {{3, 3}, {"1. w1 m1", "6. w6 m6"}},
        {{3, 5}, {"1. w1 m1", "3. w3 m3", "4. w4 m4", "6. w6 m6"}},
        {{7, 9}, {}},
        {{0, 0}, {"2. w2 m2"}},
        {{65535, 65535}, {"5. w5 m5"}},
    };
    for (const auto &row : table) {
        PrintJobOptions options;
        options.lessons = row.range;
        EXPECT_EQ(print(options), row.printed) << row.range.text();
    }
    // Within a selection, only its entries of those lessons.
    PrintJobOptions options;
    options.lessons = LessonRange{3, 6};
    EXPECT_EQ(print(options, {6, 2, 4}), (std::vector<QString>{"3. w3 m3", "7. w7 m7"}));
}

TEST_F(DictationSheetTest, BlankFieldsAreLinesWithoutTheirText)
{
    fill(lib, {1, 1, 1});
    PrintJobOptions options;
    options.blankMeaning = true;
    EXPECT_EQ(print(options), (std::vector<QString>{"1. w1 [ ˈwelkəm ] ___", "2. w2 [ ˈwelkəm ] ___",
                                                     "3. w3 [ ˈwelkəm ] ___"}));
    options = {};
    options.blankWord = options.blankPhonetic = true;
    EXPECT_EQ(print(options), (std::vector<QString>{"1. ___ [ ___ ] m1", "2. ___ [ ___ ] m2", "3. ___ [ ___ ] m3"}));
    // A blank too long for the rest of its line goes on the next, as its text would.
    LibraryBuilder(lib).entry(1).SetMeaning(std::string(400, 'x'));
    options = {};
    options.blankMeaning = true;
    EXPECT_EQ(print(options), (std::vector<QString>{"1. w1 [ ˈwelkəm ] ___", "2. w2 [ ˈwelkəm ]", "___",
                                                     "3. w3 [ ˈwelkəm ] ___"}));
    LibraryBuilder(lib).entry(1).SetMeaning("m2");
    LibraryBuilder(lib).entry(2).SetMeaning("a meaning wider than a fifth of the line");

    // A line at least a fifth of the type width, as wide as a longer text would be.
    PrintJob job(settings, lib, kFixed);
    options = {};
    options.blankMeaning = true;
    job.setOptions(options);
    job.begin(sheet, 0);
    const PrintJob::Page p = job.layout(1);
    ASSERT_EQ(p.blanks.size(), 3u);
    const int typeWidth = p.rules[0].dx();
    EXPECT_NEAR(p.blanks[0].dx() + 1, typeWidth / 5, 2);
    EXPECT_GT(p.blanks[2].dx(), typeWidth / 5 + 100);
    EXPECT_LE(p.blanks[2].x2(), p.rules[0].x2());   // never past the right margin
    for (const PrintJob::Text &t : p.texts)
        EXPECT_FALSE(t.text.startsWith(QLatin1Char('m')) || t.text.startsWith(QStringLiteral("a meaning")))
            << t.text.toStdString();

    // Drawn as ink on the page.
    QImage drawn = printPage(4000, 6000);
    {
        QPainter painter(&drawn);
        job.drawPage(painter, 1);
    }
    const QLine &blank = p.blanks[0];
    EXPECT_LT(drawn.pixelColor(blank.center()).lightness(), 128);
}

// Shuffled: numbered 1 … N in the order printed, the seed after the footer's text; the same
// seed without blanks is the answer key, line for line.
TEST_F(DictationSheetTest, TheAnswerKeyPairsLineByLineWithTheSheet)
{
    fill(lib, {1, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 4});
    settings.m_strFooter = "#LibName#end";
    PrintJobOptions sheetOptions;
    sheetOptions.lessons = LessonRange{2, 2};
    sheetOptions.blankMeaning = true;
    sheetOptions.shuffleSeed = 2026;
    const std::vector<QString> dictation = print(sheetOptions);
    EXPECT_TRUE(footer.endsWith(QStringLiteral("end  打乱顺序：2026"))) << footer.toStdString();
    EXPECT_EQ(print(sheetOptions), dictation);   // the same seed, the same order

    PrintJobOptions keyOptions = sheetOptions;
    keyOptions.blankMeaning = false;
    const std::vector<QString> key = print(keyOptions);
    ASSERT_EQ(dictation.size(), 9u);
    ASSERT_EQ(key.size(), dictation.size());
    std::vector<QString> words;
    for (size_t n = 0; n < key.size(); ++n) {
        const QStringList keyParts = key[n].split(QLatin1Char(' '));
        const QStringList sheetParts = dictation[n].split(QLatin1Char(' '));
        EXPECT_EQ(keyParts[0], QStringLiteral("%1.").arg(n + 1));
        EXPECT_EQ(sheetParts.mid(0, 5), keyParts.mid(0, 5));   // number, word and transcription
        EXPECT_EQ(sheetParts.last(), QStringLiteral("___"));
        EXPECT_EQ(keyParts.last(), QStringLiteral("m") + keyParts[1].mid(1));   // the word's own meaning
        words.push_back(keyParts[1]);
    }
    // Every entry of the lesson once, in an order not the library's.
    std::vector<QString> inOrder = words;
    std::sort(inOrder.begin(), inOrder.end(), [](const QString &a, const QString &b) {
        return a.mid(1).toInt() < b.mid(1).toInt();
    });
    EXPECT_NE(words, inOrder);
    EXPECT_EQ(inOrder, (std::vector<QString>{"w2", "w3", "w4", "w5", "w7", "w8", "w9", "w10", "w11"}));
    sheetOptions.shuffleSeed = 2027;
    EXPECT_NE(print(sheetOptions), dictation);
}

// The README's table, as a printed sheet: the words of a 10-entry library in the order of the
// seed, numbered 1 to 10.
TEST_F(DictationSheetTest, AFixedSeedPrintsTheWrittenDownOrder)
{
    fill(lib, std::vector<uint16_t>(10, 1));
    settings.m_bPrintPhonetic = settings.m_bPrintMeaning = false;
    const struct { uint64_t seed; std::vector<int> order; } table[] = {
        {0, {7, 4, 3, 10, 9, 2, 5, 8, 1, 6}},
        {42, {1, 10, 6, 9, 7, 5, 8, 3, 2, 4}},
        {2026, {6, 1, 10, 3, 5, 8, 4, 7, 9, 2}},
    };
    for (const auto &row : table) {
        PrintJobOptions options;
        options.shuffleSeed = row.seed;
        std::vector<QString> expected;
        for (size_t n = 0; n < row.order.size(); ++n)
            expected.push_back(QStringLiteral("%1. w%2").arg(n + 1).arg(row.order[n]));
        EXPECT_EQ(print(options), expected) << "seed " << row.seed;
    }
}

// With the footer switched off a shuffled sheet still shows its seed, alone in the band.
TEST_F(DictationSheetTest, TheSeedShowsEvenWithoutTheFooter)
{
    fill(lib, {1, 1});
    settings.m_bPrintFooter = false;
    PrintJobOptions options;
    options.shuffleSeed = 7;
    PrintJob job(settings, lib, kFixed);
    job.setOptions(options);
    job.begin(sheet, 0);
    const PrintJob::Page p = job.layout(1);
    const auto footerText = std::find_if(p.texts.begin(), p.texts.end(),
                                         [](const PrintJob::Text &t) { return t.font == PrintJob::FooterFont; });
    ASSERT_NE(footerText, p.texts.end());
    EXPECT_EQ(footerText->text, QStringLiteral("打乱顺序：7"));
}

TEST(PrintedEntries, NumbersFollowTheLibraryOrTheShuffledSheet)
{
    CWordLib lib;
    for (uint16_t lesson : {1, 2, 2, 1, 2})
        LibraryBuilder(lib).add("w", "", "m", lesson);
    PrintJobOptions options;
    const PrintedEntries all = PrintedEntries::choose(lib, nullptr, options);
    EXPECT_EQ(all.count(), 5u);
    EXPECT_EQ(all.runningNumber(4), 5u);
    options.lessons = LessonRange{2, 2};
    const PrintedEntries lessonTwo = PrintedEntries::choose(lib, nullptr, options);
    ASSERT_EQ(lessonTwo.count(), 3u);
    EXPECT_EQ(lessonTwo.position(2), 4u);
    EXPECT_EQ(lessonTwo.runningNumber(2), 5u);
    EXPECT_EQ(lessonTwo.largestRunningNumber(), 5u);
    options.shuffleSeed = 0;
    const PrintedEntries shuffled = PrintedEntries::choose(lib, nullptr, options);
    std::vector<size_t> positions;
    for (size_t line = 0; line < shuffled.count(); ++line) {
        EXPECT_EQ(shuffled.runningNumber(line), line + 1);
        positions.push_back(shuffled.position(line));
    }
    EXPECT_EQ(shuffled.largestRunningNumber(), 3u);
    std::sort(positions.begin(), positions.end());
    EXPECT_EQ(positions, (std::vector<size_t>{1, 2, 4}));
    options.lessons = LessonRange{9, 9};
    EXPECT_TRUE(PrintedEntries::choose(lib, nullptr, options).empty());
}

TEST(PrintJobOptions, BlankNamesAndSeedsFromTheCommandLine)
{
    const struct { const char *names; bool ok, word, phonetic, meaning; } table[] = {
        {"word,meaning", true, true, false, true}, {"phonetic", true, false, true, false},
        {"transcription,word", true, true, true, false}, {"meaning,", false, false, false, false}, {"", false, false, false, false},
        {"Word", false, false, false, false}, {"word,colour", false, false, false, false},
    };
    for (const auto &row : table) {
        PrintJobOptions options;
        EXPECT_EQ(options.setBlanks(row.names), row.ok) << row.names;
        if (!row.ok)
            continue;
        EXPECT_EQ(options.isBlank(PrintJobOptions::Field::Word), row.word) << row.names;
        EXPECT_EQ(options.isBlank(PrintJobOptions::Field::Phonetic), row.phonetic) << row.names;
        EXPECT_EQ(options.isBlank(PrintJobOptions::Field::Meaning), row.meaning) << row.names;
    }
    EXPECT_EQ(PrintJobOptions::parseSeed("18446744073709551615"), 18446744073709551615ull);
    EXPECT_EQ(PrintJobOptions::parseSeed("0"), 0u);
    for (const char *bad : {"18446744073709551616", "-1", "12a", "", " 5", "0x10"})
        EXPECT_EQ(PrintJobOptions::parseSeed(bad), std::nullopt) << bad;
}

} // namespace
