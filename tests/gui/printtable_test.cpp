// The table layout: aligned columns under captions repeated on every page, texts wrapped in
// their cells, widths fitted to what is printed, on small page images at 600 pixels per inch.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <set>

#include "model/librarybuilder.h"
#include "model/wordlib.h"
#include "model/worditem.h"
#include "platform/fonts.h"
#include "platform/textcodec.h"
#include "print/papermargins.h"
#include "print/printjob.h"
#include "print/printjoboptions.h"
#include "print/tablecolumns.h"
#include "print/tablelayout.h"
#include "support/sampleprinting.h"
#include "support/printpage.h"

namespace {

void add(CWordLib &lib, const std::string &word, const std::string &phonetic, const std::string &meaning,
         uint16_t lesson = 1)
{
    auto item = std::make_unique<CWordItem>();
    item->SetItem(word, phonetic, meaning, lesson);
    LibraryBuilder(lib).add(std::move(item));
}

const int kMargin = PaperMargins::toDevice(100, 0, 600);
const HeaderTemplate::FixedTexts kFixed{"desc", "name", "(c)", "home", "mail"};
const int kGap = TableLayout::kColumnGap;

QString caption(TableColumns::Column column)
{
    return TableLayout::caption(column);
}

// The body's texts on a page (not the bands, not the captions), by where their lines begin.
std::vector<PrintJob::Text> bodyTexts(const PrintJob::Page &p, int captionsBottom, int bodyBottom)
{
    std::vector<PrintJob::Text> out;
    for (const PrintJob::Text &t : p.texts)
        if (t.rect.top() >= captionsBottom && t.rect.top() < bodyBottom && t.font != PrintJob::HeaderFont)
            out.push_back(t);
    return out;
}

std::vector<PrintJob::Text> captionsOf(const PrintJob::Page &p)
{
    std::vector<PrintJob::Text> out;
    for (const PrintJob::Text &t : p.texts)
        if (t.font == PrintJob::HeaderFont && t.rect.top() == kMargin)
            out.push_back(t);
    return out;
}

TEST(TableColumns, EachColumnIsAsWideAsItsCaptionAndTextAndTheMeaningTakesTheRest)
{
    using C = TableColumns;
    const auto wants = [](int number, int word, int phonetic, int meaning, int lesson) {
        C::Wants w;
        const int contents[] = {number, word, phonetic, meaning, lesson};
        for (int c = 0; c < C::ColumnCount; ++c)
            w[c] = {contents[c] >= 0, 100, std::max(0, contents[c])};
        return w;
    };
    const struct
    {
        const char *what;
        C::Wants wants;
        int widths[C::ColumnCount];
    } cases[] = {
        // Room 3000 - 4 gaps of 10 = 2960; the number and the lesson take 150 and 100.
        {"short texts", wants(150, 400, 300, 0, 50), {150, 400, 300, 2010, 100}},
        {"captions wider than the texts", wants(20, 30, 40, 0, 10), {100, 100, 100, 2560, 100}},
        // Word and transcription may take 2710 - 2710 / 3 = 1807: the narrower keeps its
        // width, the wider gets the rest.
        {"a long word", wants(150, 5000, 300, 0, 50), {150, 1507, 300, 903, 100}},
        {"both long", wants(150, 5000, 4000, 0, 50), {150, 904, 903, 903, 100}},
        // No meaning: the columns keep their widths and the table ends where they do.
        {"no meaning", wants(150, 400, 300, -1, 50), {150, 400, 300, 0, 100}},
        {"no meaning, a long word", wants(150, 5000, 300, -1, 50), {150, 2420, 300, 0, 100}},
        {"only the meaning", wants(-1, -1, -1, 0, -1), {0, 0, 0, 3000, 0}},
    };
    for (const auto &c : cases) {
        const C columns(c.wants, 1000, 4000, 10);
        int x = 1000, right = 1000;
        for (int col = 0; col < C::ColumnCount; ++col) {
            EXPECT_EQ(columns.width(C::Column(col)), c.widths[col]) << c.what << " column " << col;
            if (!columns.shown(C::Column(col)))
                continue;
            EXPECT_EQ(columns.left(C::Column(col)), x) << c.what << " column " << col;
            right = x + c.widths[col];
            x = right + 10;
        }
        EXPECT_EQ(columns.tableLeft(), 1000) << c.what;
        EXPECT_EQ(columns.tableRight(), right) << c.what;
        EXPECT_LE(columns.tableRight(), 4000) << c.what;
    }
}

class PrintTableTest : public ::testing::Test
{
protected:
    PrintTableTest()
    {
        settings.m_layout = PrintSettings::Layout::Table;
        settings.m_bPrintLesson = true;
        lib.Reset();
    }

    PrintSettings settings = PrintSettings::defaults(Fonts::phoneticFamily().toUtf8().constData());
    CWordLib lib;
};

// Thirty entries, the third with a meaning that needs many lines, over pages that hold
// twelve lines: every page begins with the captions, every column's texts begin at one x on
// every line, the long meaning stays in its cell and the next row begins below it.
TEST_F(PrintTableTest, ColumnsLineUpUnderCaptionsOnEveryPageAndLongTextsWrapInTheirCells)
{
    std::string longMeaning;
    for (int i = 0; i < 8; ++i)
        longMeaning += TextCodec::programText("欢迎光临") + " ";
    for (int i = 1; i <= 30; ++i)
        add(lib, std::string(size_t(i % 7 + 1), 'w'), i % 3 ? "5welkEm" : "", i == 3 ? longMeaning : "m" + std::to_string(i),
            uint16_t(i));
    QImage probe = printPage(3000, 3000);
    PrintJob job(settings, lib, kFixed);
    job.begin(probe, 0);
    const int pitch = job.lineHeight() + settings.m_nLineSpacing;
    const QImage sheet = printPage(3000, 2 * kMargin + 12 * pitch);
    job.begin(sheet, 0);
    ASSERT_EQ(job.linesPerPage(), 12);
    ASSERT_GE(job.pageCount(), 3);

    // Which column a text is in: by its font, and the numbers left of the words are the
    // running numbers, those right of them the lessons.
    const auto isNumber = [](const QString &text) {
        return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    };
    std::set<int> lefts[TableColumns::ColumnCount];
    for (int number = 1; number <= job.pageCount(); ++number) {
        const PrintJob::Page p = job.layout(number);
        const std::vector<PrintJob::Text> captions = captionsOf(p);
        ASSERT_EQ(captions.size(), 5u) << "page " << number;
        for (int c = 0; c < TableColumns::ColumnCount; ++c)
            EXPECT_EQ(captions[size_t(c)].text, caption(TableColumns::Column(c))) << "page " << number;
        const std::vector<PrintJob::Text> body = bodyTexts(p, kMargin + pitch, sheet.height() - kMargin);
        int wordLeft = sheet.width();
        for (const PrintJob::Text &t : body)
            if (t.font == PrintJob::WordFont)
                wordLeft = std::min(wordLeft, t.rect.left());
        int previousBottom = kMargin + pitch - 1;
        for (const PrintJob::Text &t : body) {
            EXPECT_LE(t.rect.left() + t.rect.width(), sheet.width() - kMargin) << t.text.toStdString();
            TableColumns::Column column = TableColumns::Meaning;
            if (t.font == PrintJob::WordFont)
                column = TableColumns::Word;
            else if (t.font == PrintJob::PhoneticFont)
                column = TableColumns::Phonetic;
            else if (isNumber(t.text))
                column = t.rect.left() < wordLeft ? TableColumns::Number : TableColumns::Lesson;
            lefts[column].insert(t.rect.left());
            if (column == TableColumns::Number) {   // a row begins below every line of the one before
                EXPECT_GT(t.rect.top(), previousBottom) << t.text.toStdString();
            }
            previousBottom = std::max(previousBottom, t.rect.top());
        }
    }
    const std::vector<PrintJob::Text> firstCaptions = captionsOf(job.layout(1));
    for (int c = 0; c < TableColumns::ColumnCount; ++c) {
        EXPECT_EQ(lefts[c].size(), 1u) << "column " << c << " begins at more than one x";
        EXPECT_EQ(firstCaptions[size_t(c)].rect.left(), *lefts[c].begin()) << "column " << c;
    }
    for (int c = 1; c < TableColumns::ColumnCount; ++c)
        EXPECT_LT(*lefts[c - 1].begin(), *lefts[c].begin()) << "column " << c;

    // The long meaning: its lines inside the meaning column, and row 4 below the last of them.
    const PrintJob::Page first = job.layout(1);
    const int meaningLeft = *lefts[TableColumns::Meaning].begin();
    const int lessonLeft = *lefts[TableColumns::Lesson].begin();
    int meaningLines = 0, lastMeaningTop = 0, row4Top = -1;
    for (const PrintJob::Text &t : first.texts) {
        if (t.text.contains(QStringLiteral("欢")) || t.text.contains(QStringLiteral("临"))) {
            ++meaningLines;
            lastMeaningTop = std::max(lastMeaningTop, t.rect.top());
            EXPECT_EQ(t.rect.left(), meaningLeft);
            EXPECT_LE(t.rect.left() + t.rect.width(), lessonLeft - kGap);
        }
        if (t.text == QStringLiteral("4") && t.rect.left() < meaningLeft)
            row4Top = t.rect.top();
    }
    EXPECT_GE(meaningLines, 3);
    EXPECT_EQ(row4Top, lastMeaningTop + pitch);
}

// The word column is as wide as the widest word printed, wherever it is in the library; a
// word too wide for its share wraps inside its column and leaves the meaning its room.
TEST_F(PrintTableTest, WidthsFitTheWidestTextPrintedAndAnOverlongWordWraps)
{
    for (int i = 1; i <= 3000; ++i)
        add(lib, "w" + std::to_string(i), "5welkEm", "m");
    LibraryBuilder(lib).entry(2500).SetWord("WWWWWWWWWWWW");
    const QImage sheet = printPage(4000, 3000);
    PrintJob job(settings, lib, kFixed);
    job.begin(sheet, 0);
    const QFontMetrics wordMetrics(settings.m_lfWord.toFont(600), const_cast<QImage *>(&sheet));
    const PrintJob::Page first = job.layout(1);
    const std::vector<PrintJob::Text> captions = captionsOf(first);
    ASSERT_EQ(captions.size(), 5u);
    std::map<QString, QRect> byText;
    for (const PrintJob::Text &t : first.texts)
        byText.emplace(t.text, t.rect);
    const int wordLeft = byText.at(QStringLiteral("w1")).left();
    const int phoneticLeft = byText.at(QStringLiteral("ˈwelkəm")).left();
    EXPECT_EQ(phoneticLeft - kGap - wordLeft, wordMetrics.horizontalAdvance(QStringLiteral("WWWWWWWWWWWW")));

    std::string huge(400, 'W');
    LibraryBuilder(lib).entry(0).SetWord(huge);
    job.begin(sheet, 0);
    const PrintJob::Page wrapped = job.layout(1);
    int wordLines = 0, meaningLeft = 0;
    for (const PrintJob::Text &t : wrapped.texts) {
        if (t.font == PrintJob::WordFont && t.text.startsWith(QLatin1Char('W'))) {
            ++wordLines;
            EXPECT_EQ(t.rect.left(), wordLeft);
        }
        if (t.text == QStringLiteral("m") && meaningLeft == 0)
            meaningLeft = t.rect.left();
    }
    EXPECT_GT(wordLines, 1);
    const int typeWidth = sheet.width() - 2 * kMargin;
    EXPECT_GT(meaningLeft, wordLeft);
    EXPECT_GE(sheet.width() - kMargin - meaningLeft, typeWidth / 4);   // the meaning keeps its room
}

// Thin rules under the captions always, and under every row when 表格线 is chosen.
TEST_F(PrintTableTest, RulesUnderTheCaptionsAndBetweenRowsWhenChosen)
{
    for (int i = 1; i <= 5; ++i)
        add(lib, "w" + std::to_string(i), "", "m");
    const QImage sheet = printPage(3000, 3000);
    for (const bool rules : {true, false}) {
        settings.m_bTableRules = rules;
        PrintJob job(settings, lib, kFixed);
        job.begin(sheet, 0);
        const PrintJob::Page p = job.layout(1);
        EXPECT_EQ(p.rules.size(), size_t(2 + 1 + (rules ? 5 : 0))) << rules;
        const int pitch = job.lineHeight() + settings.m_nLineSpacing;
        for (size_t r = 2; r < p.rules.size(); ++r) {
            const int y = p.rules[r].y1();
            EXPECT_EQ((y + 1 - kMargin + settings.m_nLineSpacing / 2) % pitch, 0) << y;   // in the gap between lines
        }
    }
}

// Drawn on the page, the texts stay inside the type area whatever their length.
TEST_F(PrintTableTest, NoInkPastTheRightMargin)
{
    add(lib, std::string(300, 'M'), std::string(200, 'E'), std::string(3000, 'x'));
    add(lib, "short", "5welkEm", TextCodec::programText("欢迎"));
    QImage sheet = printPage(3000, 3000);
    PrintJob job(settings, lib, kFixed);
    job.begin(sheet, 0);
    {
        QPainter painter(&sheet);
        job.drawPage(painter, 1);
    }
    const int right = sheet.width() - kMargin;
    int inkInside = 0, inkPast = 0;
    for (int y = kMargin; y < sheet.height() - kMargin; ++y)
        for (int x = kMargin; x < sheet.width(); ++x)
            (x <= right ? inkInside : inkPast) += qGray(sheet.pixel(x, y)) < 128;
    EXPECT_GT(inkInside, 1000);
    EXPECT_EQ(inkPast, 0);
}

// A huge job is measured from a sample: the first page of a table of ten million rows looks
// at no more rows than the sample holds, and the first row's cells sit in their columns.
TEST_F(PrintTableTest, AHugeJobIsMeasuredFromASample)
{
    for (int i = 1; i <= 10; ++i)
        add(lib, "w" + std::to_string(i), "5welkEm", "m");
    QImage sheet = printPage(3000, 3000);
    const QFont fonts[] = {settings.m_lfHeader.toFont(600), settings.m_lfWord.toFont(600),
                           settings.m_lfPhonetic.toFont(600), settings.m_lfText.toFont(600)};
    const QFontMetrics metrics[] = {{fonts[0], &sheet}, {fonts[1], &sheet}, {fonts[2], &sheet}, {fonts[3], &sheet}};
    const TableLayout::Faces faces{{&fonts[0], &metrics[0], 0}, {&fonts[1], &metrics[1], 1},
                                   {&fonts[2], &metrics[2], 2}, {&fonts[3], &metrics[3], 3}};
    const PrintJobOptions options;
    TableLayout table(settings, options, lib, faces, &sheet, 100, 2900);
    size_t looked = 0;
    const auto positionOf = [&](size_t row) {
        ++looked;
        return row % 10;
    };
    table.setRows({10'000'000, positionOf, [](size_t row) { return row + 1; }, 10'000'000});
    const PrintedRow first = table.row(0);
    EXPECT_LE(looked, TableLayout::kMostRowsScanned + 10);
    EXPECT_GE(looked, TableLayout::kMostRowsScanned / 2);
    ASSERT_EQ(first.pieces.size(), 5u);
    EXPECT_EQ(first.pieces[0].text, QStringLiteral("1"));
    EXPECT_EQ(first.pieces[1].x, table.columns().left(TableColumns::Word));
    // Measured once: another row looks only at itself.
    looked = 0;
    table.row(5);
    EXPECT_EQ(looked, 1u);
}

// A dictation sheet as a table: the lessons chosen, shuffled and numbered 1 … N in the order
// of the list layout's sheet, so that either answer key pairs with either sheet; a blank
// meaning is a ruled line across its cell.
TEST_F(PrintTableTest, LessonsBlanksAndShuffleWorkInTheTable)
{
    for (int i = 1; i <= 12; ++i)
        add(lib, "w" + std::to_string(i), "5welkEm", "m" + std::to_string(i), uint16_t((i + 1) / 2));
    PrintJobOptions options;
    options.lessons = LessonRange{2, 4};
    options.blankMeaning = true;
    options.shuffleSeed = 7;
    const QImage sheet = printPage(3000, 3000);
    const auto printed = [&](PrintSettings::Layout layout, std::vector<QString> *numbers) {
        settings.m_layout = layout;
        PrintJob job(settings, lib, kFixed);
        job.setOptions(options);
        job.begin(sheet, 0);
        std::vector<std::pair<int, QString>> words;
        const PrintJob::Page p = job.layout(1);
        for (const PrintJob::Text &t : p.texts) {
            EXPECT_FALSE(t.text.startsWith(QLatin1Char('m'))) << t.text.toStdString();
            if (t.font == PrintJob::WordFont)
                words.emplace_back(t.rect.top(), t.text);
            if (numbers && t.font == PrintJob::TextFont && t.rect.left() == kMargin)
                numbers->push_back(t.text);
        }
        std::sort(words.begin(), words.end());
        std::vector<QString> order;
        for (const auto &w : words)
            order.push_back(w.second);
        return std::make_pair(order, p);
    };
    std::vector<QString> numbers;
    const auto [tableOrder, tablePage] = printed(PrintSettings::Layout::Table, &numbers);
    const auto [listOrder, listPage] = printed(PrintSettings::Layout::List, nullptr);
    EXPECT_EQ(tableOrder, listOrder);
    ASSERT_EQ(tableOrder.size(), 6u);   // entries 3 to 8, lessons 2 to 4
    EXPECT_NE(tableOrder, (std::vector<QString>{"w3", "w4", "w5", "w6", "w7", "w8"}));
    EXPECT_EQ(numbers, (std::vector<QString>{"1", "2", "3", "4", "5", "6"}));

    ASSERT_EQ(tablePage.blanks.size(), 6u);
    int meaningLeft = -1, lessonLeft = -1;
    for (const PrintJob::Text &t : tablePage.texts) {
        if (t.text == TableLayout::caption(TableColumns::Meaning))
            meaningLeft = t.rect.left();
        if (t.text == TableLayout::caption(TableColumns::Lesson))
            lessonLeft = t.rect.left();
    }
    for (const QLine &blank : tablePage.blanks) {
        EXPECT_EQ(blank.x1(), meaningLeft);
        EXPECT_EQ(blank.x2(), lessonLeft - kGap - 1);   // across the whole cell
    }
}

// What pdftotext finds on the pages of a PDF: each word with its left edge and its top.
struct PdfWord
{
    QString text;
    double left;
    double top;
};

std::vector<std::vector<PdfWord>> pdfWords(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                               QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000));
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(QString::fromLatin1(
        "<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    std::vector<std::vector<PdfWord>> pages;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == QStringLiteral("<page "))
            pages.emplace_back();
        else if (!pages.empty())
            pages.back().push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return pages;
}

// The sample printed by the program with "--layout table": on its first page the meanings of
// the first 20 entries begin at one x, right of their words; every page begins with the
// captions.
TEST(PrintTablePdf, TheMeaningsOfTwentyEntriesBeginAtOneX)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("table.pdf"));
    ASSERT_TRUE(printSampleToPdf(dir.path(), pdf, {QStringLiteral("--layout"), QStringLiteral("table")}));
    const std::vector<std::vector<PdfWord>> pages = pdfWords(pdf);
    ASSERT_GE(pages.size(), 2u);
    for (size_t p = 0; p < pages.size(); ++p) {
        const auto captions = std::count_if(pages[p].begin(), pages[p].end(), [](const PdfWord &w) {
            return w.text == QStringLiteral("序号") || w.text == QStringLiteral("词义");
        });
        EXPECT_EQ(captions, 2) << "page " << p + 1;
    }

    CWordLib lib;
    lib.SetPathName(LEXICARIUM_SAMPLE_LIBRARY);
    ASSERT_GT(lib.Load(), 20);
    const std::vector<PdfWord> &first = pages.front();
    const auto caption =
        std::find_if(first.begin(), first.end(), [](const PdfWord &w) { return w.text == QStringLiteral("序号"); });
    ASSERT_NE(caption, first.end());
    const double captionTop = caption->top;
    std::vector<double> meaningLefts;
    for (int n = 1; n <= 20; ++n) {
        // The running number: the leftmost word that is the number, below the captions (the
        // header's page number is above them).
        const PdfWord *number = nullptr;
        for (const PdfWord &w : first)
            if (w.text == QString::number(n) && w.top > captionTop && (!number || w.left < number->left))
                number = &w;
        ASSERT_NE(number, nullptr) << n;
        const QString meaning = TextCodec::fromGbk(lib.entries()[size_t(n - 1)]->meaning());
        const QString token = meaning.split(QRegularExpression(QStringLiteral("\\s+"))).front();
        double left = -1;
        for (const PdfWord &w : first)   // the rightmost word of the entry's line that begins its meaning
            if (std::abs(w.top - number->top) < 1.0 && w.text == token)
                left = std::max(left, w.left);
        ASSERT_GE(left, 0) << n << " " << meaning.toStdString();
        meaningLefts.push_back(left);
    }
    const auto [low, high] = std::minmax_element(meaningLefts.begin(), meaningLefts.end());
    EXPECT_LT(*high - *low, 0.5) << *low << " to " << *high;
    EXPECT_GT(*low, 100.0);   // right of the number, word and transcription columns
}

} // namespace
