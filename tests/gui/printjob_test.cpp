// Pages laid out in device pixels: the rules, the header and footer bands, and one line per
// entry, on a small page image at 600 pixels per inch.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "model/librarybuilder.h"
#include "model/wordlib.h"
#include "model/worditem.h"
#include "platform/fonts.h"
#include "print/papermargins.h"
#include "print/printjob.h"
#include "support/printpage.h"

namespace {

void fill(CWordLib &lib, int count, const std::string &phonetic = "5welkEm")
{
    lib.Reset();
    for (int i = 1; i <= count; ++i) {
        auto item = std::make_unique<CWordItem>();
        item->SetItem("w" + std::to_string(i), phonetic, "m", 1);
        LibraryBuilder(lib).add(std::move(item));
    }
}

// The default margin of 10 mm in the pixels of a 600-per-inch page drawn from its corner.
const int kMargin = PaperMargins::toDevice(100, 0, 600);

const HeaderTemplate::FixedTexts kFixed{"desc", "name", "(c)", "home", "mail"};

// The texts of a page in one font, as pointers into the page: it must outlive them.
std::vector<const PrintJob::Text *> textsIn(PrintJob::Page &&, PrintJob::FontRole) = delete;
std::vector<const PrintJob::Text *> textsIn(const PrintJob::Page &p, PrintJob::FontRole font)
{
    std::vector<const PrintJob::Text *> out;
    for (const PrintJob::Text &t : p.texts)
        if (t.font == font)
            out.push_back(&t);
    return out;
}

class PrintJobTest : public ::testing::Test
{
protected:
    PrintSettings settings = PrintSettings::defaults(Fonts::phoneticFamily().toUtf8().constData());
    CWordLib lib;
};

TEST_F(PrintJobTest, SixtyLinesAPageGiveFivePagesFor250Entries)
{
    fill(lib, 250);
    QImage probe = printPage(2000, 2000);
    PrintJob job(settings, lib, kFixed);
    job.begin(probe, 0);
    // A page exactly as tall as sixty lines between the margins.
    const QImage sheet = printPage(2000, 2 * kMargin + 60 * (job.lineHeight() + 20));
    job.begin(sheet, 0);
    EXPECT_EQ(job.linesPerPage(), 60);
    EXPECT_EQ(job.pageCount(), 5);
    const PrintJob::Page fifth = job.layout(5);
    const auto numbers = textsIn(fifth, PrintJob::TextFont);
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.front()->text, QStringLiteral("241."));
    EXPECT_EQ(numbers.front()->rect.top(), kMargin);
    std::vector<QString> words;
    for (const auto *t : textsIn(fifth, PrintJob::WordFont))
        words.push_back(t->text);
    EXPECT_EQ(words.size(), 10u);
    EXPECT_EQ(words.back(), QStringLiteral("w250"));
}

TEST_F(PrintJobTest, BandsAndRulesWhereverTheHeaderGoes)
{
    fill(lib, 0);
    settings.m_bMirrorHeader = true;
    const QImage sheet = printPage(1200, 1600);
    PrintJob job(settings, lib, kFixed);
    job.begin(sheet, 0);
    EXPECT_EQ(job.pageCount(), 1);
    for (int number : {1, 2, 3}) {
        SCOPED_TRACE(number);
        const PrintJob::Page p = job.layout(number);
        ASSERT_EQ(p.rules.size(), 2u);
        EXPECT_EQ(p.rules[0], QLine(kMargin, kMargin - 5, 1200 - kMargin, kMargin - 5));
        EXPECT_EQ(p.rules[1], QLine(kMargin, 1600 - kMargin + 5, 1200 - kMargin, 1600 - kMargin + 5));
        ASSERT_EQ(p.pictures.size(), 2u);
        EXPECT_EQ(p.pictures[0].image->size(), QSize(31, 30));
        EXPECT_EQ(p.pictures[1].image->size(), QSize(25, 27));
        const auto header = textsIn(p, PrintJob::HeaderFont);
        ASSERT_EQ(header.size(), 2u);
        const QRect pageNumber = header[1]->rect;
        EXPECT_EQ(header[1]->text, QString::number(number));
        if (number == 2) {
            EXPECT_EQ(pageNumber.left(), kMargin);
            EXPECT_EQ(p.pictures[0].at.x(), kMargin + 100);
        } else {
            EXPECT_EQ(pageNumber.right() + 1, 1200 - kMargin);
            EXPECT_EQ(p.pictures[0].at.x(), kMargin);
        }
        EXPECT_EQ(header[0]->rect.bottom() + 1, kMargin - 10);
        EXPECT_TRUE(textsIn(p, PrintJob::TextFont).empty());   // an empty library: bands alone
    }
    settings.m_bPrintHeader = settings.m_bPrintFooter = false;
    job.begin(sheet, 0);
    const PrintJob::Page bare = job.layout(1);
    EXPECT_EQ(bare.rules.size(), 2u);
    EXPECT_TRUE(bare.pictures.empty());
    EXPECT_TRUE(bare.texts.empty());
}

TEST_F(PrintJobTest, LinesLeaveNoGapForAnEmptyTranscriptionAndKeepLongNumbersWhole)
{
    fill(lib, 10001, "");
    LibraryBuilder(lib).entry(10000).SetPhonetic("5welkEm");
    LibraryBuilder(lib).entry(10000).SetLesson(65535);
    settings.m_bPrintLesson = true;
    const QImage sheet = printPage(2000, 1000);
    const QFontMetrics body(settings.m_lfText.toFont(600), const_cast<QImage *>(&sheet));
    PrintJob job(settings, lib, kFixed);
    job.begin(sheet, 0);
    const PrintJob::Page first = job.layout(1);
    const auto word = textsIn(first, PrintJob::WordFont).front();
    const auto firstBody = textsIn(first, PrintJob::TextFont);
    ASSERT_GE(firstBody.size(), 3u);
    EXPECT_EQ(firstBody[1]->text, QStringLiteral("m"));          // the meaning, no brackets
    EXPECT_EQ(firstBody[1]->rect.left(), word->rect.right() + 1 + 20);

    const PrintJob::Page last = job.layout(job.pageCount());
    const auto lastBody = textsIn(last, PrintJob::TextFont);
    const PrintJob::Text *number = lastBody.front();
    EXPECT_EQ(number->text, QStringLiteral("10001."));
    EXPECT_GE(number->rect.width(), body.horizontalAdvance(number->text));
    EXPECT_EQ(number->rect.width(), firstBody[0]->rect.width());   // one column for the whole job
    const PrintJob::Text *lesson = lastBody.back();
    EXPECT_EQ(lesson->text, QStringLiteral("65535"));
    EXPECT_GE(lesson->rect.width(), body.horizontalAdvance(lesson->text));
    const auto symbols = textsIn(last, PrintJob::PhoneticFont);
    ASSERT_EQ(symbols.size(), 1u);
    EXPECT_EQ(symbols.front()->text, QStringLiteral("ˈwelkəm"));
    EXPECT_EQ(lastBody[1]->text, QStringLiteral("["));
    EXPECT_EQ(lastBody[2]->text, QStringLiteral("]"));

    // Under ten thousand entries the number column is exactly as wide as "9999.".
    fill(lib, 9999);
    job.begin(sheet, 0);
    const PrintJob::Page shorter = job.layout(1);
    EXPECT_EQ(textsIn(shorter, PrintJob::TextFont).front()->rect.width(),
              body.horizontalAdvance(QStringLiteral("9999.")));
}

TEST_F(PrintJobTest, ASelectionPrintsOnlyItsEntriesWithTheirOwnNumbers)
{
    fill(lib, 10);
    const QImage sheet = printPage(2000, 2000);
    PrintJob job(settings, lib, kFixed);
    job.setEntries({7, 1, 4, 1, 99});   // any order, repeats and positions past the end
    job.begin(sheet, 0);
    EXPECT_EQ(job.pageCount(), 1);
    std::vector<QString> lines;
    const PrintJob::Page p = job.layout(1);
    for (const PrintJob::Text *t : textsIn(p, PrintJob::TextFont))
        if (t->text.endsWith(QLatin1Char('.')))
            lines.push_back(t->text);
    for (const PrintJob::Text *t : textsIn(p, PrintJob::WordFont))
        lines.push_back(t->text);
    EXPECT_EQ(lines, (std::vector<QString>{QStringLiteral("2."), QStringLiteral("5."), QStringLiteral("8."),
                                           QStringLiteral("w2"), QStringLiteral("w5"), QStringLiteral("w8")}));
}

TEST_F(PrintJobTest, DrawingPutsTheRulesAndTextOnThePage)
{
    fill(lib, 3);
    QImage sheet = printPage(1200, 1600);
    PrintJob job(settings, lib, kFixed);
    job.begin(sheet, 0);
    {
        QPainter painter(&sheet);
        job.drawPage(painter, 1);
    }
    EXPECT_EQ(sheet.pixelColor(600, kMargin - 5), QColor(Qt::black));
    EXPECT_EQ(sheet.pixelColor(600, 1600 - kMargin + 5), QColor(Qt::black));
    EXPECT_EQ(sheet.pixelColor(600, kMargin - 3), QColor(Qt::white));
    const PrintJob::Page first = job.layout(1);
    const PrintJob::Text *word = textsIn(first, PrintJob::WordFont).front();
    int ink = 0;
    for (int y = word->rect.top(); y <= word->rect.bottom(); ++y)
        for (int x = word->rect.left(); x <= word->rect.right(); ++x)
            ink += sheet.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(ink, 50);
}

// A meaning far wider than the page goes on over continuation lines under the word, the
// whole of it inside the margins and its last character printed; the page then holds fewer
// entries, and the entry that no longer fits begins the next page.
TEST_F(PrintJobTest, ALongMeaningWrapsUnderTheWordAndPaginationCountsItsLines)
{
    fill(lib, 30);
    std::string meaning;
    for (int i = 0; i < 20; ++i)
        meaning += "\xB2\xE2\xCA\xD4";   // 测试
    meaning += "END";
    LibraryBuilder(lib).entry(1).SetMeaning(meaning);
    QImage sheet = printPage(2000, 3000);
    PrintJob job(settings, lib, kFixed);
    job.begin(sheet, 0);
    const PrintJob::Page first = job.layout(1);
    const auto words = textsIn(first, PrintJob::WordFont);
    ASSERT_GE(words.size(), 2u);
    const int wordLeft = words[1]->rect.left();
    std::vector<const PrintJob::Text *> pieces;
    for (const PrintJob::Text *t : textsIn(first, PrintJob::TextFont))
        if (t->text.contains(QStringLiteral("测试")) || t->text.contains(QStringLiteral("END")))
            pieces.push_back(t);
    ASSERT_GE(pieces.size(), 3u);
    QString whole;
    for (size_t n = 0; n < pieces.size(); ++n) {
        whole += pieces[n]->text;
        EXPECT_LE(pieces[n]->rect.right(), 2000 - 100) << n;
        if (n > 0) {
            EXPECT_EQ(pieces[n]->rect.left(), wordLeft) << n;
            EXPECT_EQ(pieces[n]->rect.top(), pieces[n - 1]->rect.top() + job.lineHeight() + 20) << n;
        }
    }
    EXPECT_EQ(whole.size(), 43);
    EXPECT_TRUE(whole.endsWith(QStringLiteral("测试END")));
    // The next entry begins on the line after the meaning's last.
    const PrintJob::Text *third = words[2];
    EXPECT_EQ(third->text, QStringLiteral("w3"));
    EXPECT_EQ(third->rect.top(), pieces.back()->rect.top() + job.lineHeight() + 20);
    // The page holds fewer entries, and the next page goes on from the first left out.
    const int entriesOnFirst = int(words.size());
    EXPECT_EQ(entriesOnFirst, job.linesPerPage() - int(pieces.size()) + 1);
    const PrintJob::Page second = job.layout(2);
    EXPECT_EQ(textsIn(second, PrintJob::WordFont).front()->text,
              QStringLiteral("w%1").arg(entriesOnFirst + 1));
    EXPECT_EQ(job.pageCount(), 1 + (30 - entriesOnFirst + job.linesPerPage() - 1) / job.linesPerPage());

    // Drawn, the last characters are on the page, right of the word's column.
    {
        QPainter painter(&sheet);
        job.drawPage(painter, 1);
    }
    const QRect end = pieces.back()->rect;
    int ink = 0;
    for (int y = end.top(); y <= end.bottom(); ++y)
        for (int x = end.left(); x <= end.right(); ++x)
            ink += sheet.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(ink, 50);
}

// A header text far wider than the band is cut short with "…" before the page number; with
// two-sided printing, an even page's long number pushes the logo on rather than covering it.
TEST_F(PrintJobTest, TheHeaderTextLogoAndPageNumberNeverOverlap)
{
    fill(lib, 2000);
    settings.m_strHeader = std::string(400, 'H');
    for (const bool mirrored : {false, true}) {
        settings.m_bMirrorHeader = mirrored;
        QImage sheet = printPage(1200, 1600);
        PrintJob job(settings, lib, kFixed);
        job.begin(sheet, 0);
        ASSERT_GE(job.pageCount(), 100);
        for (int number : {1, 100}) {
            SCOPED_TRACE(testing::Message() << "mirrored " << mirrored << " page " << number);
            const PrintJob::Page p = job.layout(number);
            const auto header = textsIn(p, PrintJob::HeaderFont);
            ASSERT_EQ(header.size(), 2u);
            const QRect text = header[0]->rect, pageNumber = header[1]->rect;
            const QRect logo(p.pictures[0].at, p.pictures[0].image->size());
            EXPECT_TRUE(header[0]->text.endsWith(QChar(0x2026)));
            EXPECT_FALSE(text.intersects(pageNumber));
            EXPECT_FALSE(logo.intersects(pageNumber));
            EXPECT_FALSE(logo.intersects(text));
            const QFontMetrics metrics(settings.m_lfHeader.toFont(600), &sheet);
            EXPECT_GE(pageNumber.width(), metrics.horizontalAdvance(QString::number(number)));
            EXPECT_LE(metrics.horizontalAdvance(header[0]->text), text.width());
            EXPECT_GE(text.left(), 100);
            EXPECT_LE(std::max(text.right(), pageNumber.right()), 1100);

            // On the drawn page, the number's ink stays in its own box, apart from the text's.
            sheet.fill(Qt::white);
            {
                QPainter painter(&sheet);
                job.drawPage(painter, number);
            }
            const auto inkColumns = [&](int from, int to) {
                int ink = 0;
                for (int x = from; x <= to; ++x)
                    for (int y = std::max(0, text.top()); y <= text.bottom(); ++y)
                        ink += sheet.pixelColor(x, y).lightness() < 128;
                return ink;
            };
            EXPECT_GT(inkColumns(pageNumber.left(), pageNumber.right()), 20);
            const int gapFrom = mirrored && number % 2 == 0 ? pageNumber.right() + 1 : text.right() + 1;
            const int gapTo = mirrored && number % 2 == 0 ? logo.left() - 1 : pageNumber.left() - 1;
            EXPECT_EQ(inkColumns(gapFrom, gapTo), 0);
        }
    }
}

// Word, transcription and meaning, each in its own family, stand on one baseline: the lowest
// ink of letters without descenders is on the same row in all three.
// How far below the baseline the text's lowest ink reaches, drawn alone on a 600-per-inch page.
int inkBelowBaseline(const QFont &font, const QString &text)
{
    QImage alone = printPage(2000, 400);
    {
        QPainter painter(&alone);
        painter.setFont(font);
        painter.drawText(QPoint(10, 200), text);
    }
    int bottom = -1;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (alone.pixelColor(x, y).lightness() < 128)
                bottom = y;
    return bottom - 200;
}

TEST_F(PrintJobTest, TheWordTranscriptionAndMeaningShareOneBaseline)
{
    lib.Reset();
    auto item = std::make_unique<CWordItem>();
    item->SetItem("HxH", "hxh", "HxH", 1);
    LibraryBuilder(lib).add(std::move(item));
    settings.m_bPrintNumber = false;
    settings.m_bPrintHeader = settings.m_bPrintFooter = false;
    QImage sheet = printPage(2000, 1000);
    PrintJob job(settings, lib, kFixed);
    job.begin(sheet, 0);
    {
        QPainter painter(&sheet);
        job.drawPage(painter, 1);
    }
    const PrintJob::Page p = job.layout(1);
    std::vector<int> lowest;   // the baselines of the word, the transcription and the meaning
    for (const PrintJob::Text &t : p.texts) {
        if (t.text.contains(QLatin1Char('[')) || t.text.contains(QLatin1Char(']')))
            continue;
        int bottom = -1;
        for (int y = t.rect.top(); y < t.rect.top() + 3 * t.rect.height(); ++y)
            for (int x = t.rect.left(); x <= t.rect.right(); ++x)
                if (sheet.pixelColor(x, y).lightness() < 128)
                    bottom = y;
        // The baseline the ink shows: its lowest row less how far the font's own glyphs reach
        // below a baseline (a Ming face's Latin letters stand above it).
        const LogFont *record[] = {&settings.m_lfHeader, &settings.m_lfFooter, &settings.m_lfWord,
                                   &settings.m_lfPhonetic, &settings.m_lfText};
        lowest.push_back(bottom - inkBelowBaseline(record[t.font]->toFont(600), t.text));
    }
    ASSERT_EQ(lowest.size(), 3u);
    EXPECT_GT(lowest[0], 0);
    EXPECT_NEAR(lowest[1], lowest[0], 1);
    EXPECT_NEAR(lowest[2], lowest[0], 1);
}

} // namespace

namespace {

// The Print dialog's page total: exact for a job of few pages; for a long one an estimate
// from the first pages alone, exact when the entries are alike.
TEST_F(PrintJobTest, ThePageEstimateMeasuresOnlyTheFirstPages)
{
    fill(lib, 100000);
    QImage probe = printPage(2000, 2000);
    PrintJob job(settings, lib, kFixed);
    job.begin(probe, 0);
    const QImage sheet = printPage(2000, 2 * kMargin + 10 * (job.lineHeight() + 20));   // ten lines a page
    job.begin(sheet, 0);
    EXPECT_EQ(job.pageCountEstimate(5), 10000);
    EXPECT_LE(job.knownPageCount(), 7);
    EXPECT_FALSE(job.pageCountKnown());
    EXPECT_EQ(job.pageCount(), 10000);

    fill(lib, 31);
    job.begin(sheet, 0);
    EXPECT_EQ(job.pageCountEstimate(5), 4);
    EXPECT_TRUE(job.pageCountKnown());
}

} // namespace
