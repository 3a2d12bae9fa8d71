// Where the ink of a printed page lies on the paper, read from the PDF the program writes,
// rendered at 600 dpi: at the default settings every mark keeps 6 mm from each edge, as an
// office printer needs, and the body text starts 10 mm in; a remembered margin of 20 mm is
// where printing from the command line puts the text.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include "app/lexicariumapp.h"
#include "support/sampleprinting.h"

namespace {

constexpr double kPixelsPerMm = 600 / 25.4;

struct Ink
{
    int top = -1, bottom = -1, left = -1, right = -1;   // distances from the paper's edges, in pixels
    int bodyLeft = -1;   // the leftmost ink between the header and footer bands
};

Ink inkOf(const QImage &page, int bodyFrom, int bodyTo)
{
    Ink ink;
    int first = -1, last = -1, left = page.width(), right = -1, bodyLeft = page.width();
    for (int y = 0; y < page.height(); ++y) {
        const uchar *row = page.constScanLine(y);
        int rowLeft = -1, rowRight = -1;
        for (int x = 0; x < page.width(); ++x) {
            if (row[x] < 160) {
                if (rowLeft < 0)
                    rowLeft = x;
                rowRight = x;
            }
        }
        if (rowLeft < 0)
            continue;
        if (first < 0)
            first = y;
        last = y;
        left = std::min(left, rowLeft);
        right = std::max(right, rowRight);
        if (y >= bodyFrom && y < bodyTo)
            bodyLeft = std::min(bodyLeft, rowLeft);
    }
    if (first >= 0)
        ink = {first, page.height() - 1 - last, left, page.width() - 1 - right, bodyLeft};
    return ink;
}

// The first page of the sample printed by the program, with remembered page setup values.
QImage printedFirstPage(const QTemporaryDir &dir, const std::vector<std::pair<QString, int>> &remembered)
{
    {
        QSettings settings(dir.filePath(QString::fromUtf8(CLexicariumApp::kSettingsOrganization) + QLatin1Char('/') +
                                        QLatin1String(CLexicariumApp::kSettingsApplication) + QStringLiteral(".conf")),
                           QSettings::IniFormat);
        for (const auto &[key, value] : remembered)
            settings.setValue(QStringLiteral("PageSetup/") + key, value);
    }
    const QString pdf = dir.filePath(QStringLiteral("sample.pdf"));
    EXPECT_TRUE(printSampleToPdf(dir.path(), pdf, {QStringLiteral("--force")}));
    QProcess render;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-gray"),
                                               QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                               QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, prefix});
    EXPECT_TRUE(render.waitForFinished(60000));
    QImageReader::setAllocationLimit(512);   // an A4 page at 600 dpi
    QImage page(prefix + QStringLiteral(".pgm"));
    return page.convertToFormat(QImage::Format_Grayscale8);
}

TEST(PrintMargins, AtTheDefaultsInkKeepsSixMillimetresFromEveryEdge)
{
    QTemporaryDir dir;
    const QImage page = printedFirstPage(dir, {});
    ASSERT_FALSE(page.isNull());
    const int band = int(10 * kPixelsPerMm) + 5;   // the body lies between the 10 mm margins
    const Ink ink = inkOf(page, band, page.height() - band);
    ASSERT_GE(ink.top, 0);
    for (const auto &[side, distance] : {std::pair{"top", ink.top}, std::pair{"bottom", ink.bottom},
                                         std::pair{"left", ink.left}, std::pair{"right", ink.right}})
        EXPECT_GE(distance / kPixelsPerMm, 6.0) << side;
    EXPECT_GE(ink.bodyLeft / kPixelsPerMm, 10.0);
    EXPECT_LT(ink.bodyLeft / kPixelsPerMm, 11.0);
}

TEST(PrintMargins, ARememberedMarginOfTwentyMillimetresPrintsFromTheCommandLine)
{
    QTemporaryDir dir;
    const QImage page = printedFirstPage(dir, {{QStringLiteral("leftMargin"), 200}, {QStringLiteral("topMargin"), 200}});
    ASSERT_FALSE(page.isNull());
    const int band = int(20 * kPixelsPerMm) + 5;
    const Ink ink = inkOf(page, band, page.height() - int(10 * kPixelsPerMm) - 5);
    EXPECT_GE(ink.bodyLeft / kPixelsPerMm, 20.0);
    EXPECT_LT(ink.bodyLeft / kPixelsPerMm, 21.0);
    EXPECT_GE(ink.left / kPixelsPerMm, 19.9);   // header and footer line up with the text
    EXPECT_GE(ink.top / kPixelsPerMm, 16.0);    // the header band just above the 20 mm margin
    EXPECT_LT(ink.top / kPixelsPerMm, 20.0);
}

} // namespace
