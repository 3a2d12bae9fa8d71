// The main window comes back where it was left, fitted to the screen; dialogs fit it too.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <optional>

#include "app/windowplacement.h"
#include "support/appfixture.h"
#include "ui/dialogfitter.h"
#include "ui/screenfit.h"

namespace {

// The primary screen's available geometry, the room the expected sizes are computed from.
QRect primaryRoom()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Formats a rectangle as x,y wxh so a mismatch prints readably and rectangles compare as text.
std::string text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

} // namespace

// The expected sizes leave 16 pixels of width and 48 of height for the window frame: 916x648 still
// takes 900x600, while 916x647 falls to nine tenths, rounded, 824x582. At 640x450, nine tenths of
// the height would be 405, but the frame allowance caps it at 450 - 48 = 402.
TEST(ScreenFit, FirstSizeIsTheUsualOneWhenItFitsElseNineTenthsOfTheRoom)
{
    struct Case { const char *name; QRect room; QSize expected; };
    const Case cases[] = {
        {"large screen", QRect(0, 0, 1920, 1040), QSize(900, 600)},
        {"1024x768 with a panel", QRect(0, 28, 1024, 740), QSize(900, 600)},
        {"just room for the frame", QRect(0, 0, 916, 648), QSize(900, 600)},
        {"one pixel short", QRect(0, 0, 916, 647), QSize(824, 582)},
        {"800x600", QRect(0, 0, 800, 600), QSize(720, 540)},
        {"1280x900 at scale factor 2", QRect(0, 0, 640, 450), QSize(576, 402)},
        {"1366x768 at scale factor 1.5, panel", QRect(0, 21, 911, 491), QSize(820, 442)},
    };
    for (const Case &c : cases) {
        const ScreenFit fit(c.room);
        const QSize size = fit.firstSize(WindowPlacement::kFirstSize);
        EXPECT_EQ(size, c.expected) << c.name;
        // Whatever size is chosen, the window placed at the room's corner must pass fits.
        EXPECT_TRUE(fit.fits(QRect(c.room.topLeft(), size))) << c.name;
    }
}

// Sizes are bounded to the room less the frame allowance, then the position is moved in: 900,700
// with 400x300 in 1024x768 goes to 1024 - 16 - 400 = 608 and 768 - 48 - 300 = 420.
TEST(ScreenFit, FittedBoundsTheSizeAndMovesTheFramedWindowIntoTheRoom)
{
    struct Case { const char *name; QRect room; QRect place; QRect expected; };
    const Case cases[] = {
        {"inside stays", QRect(0, 0, 1024, 768), QRect(50, 40, 600, 400), QRect(50, 40, 600, 400)},
        {"too large", QRect(0, 0, 1024, 768), QRect(100, 100, 2000, 1500), QRect(0, 0, 1008, 720)},
        {"off the left and top", QRect(0, 0, 1024, 768), QRect(-300, -20, 400, 300), QRect(0, 0, 400, 300)},
        {"off the right and bottom", QRect(0, 0, 1024, 768), QRect(900, 700, 400, 300), QRect(608, 420, 400, 300)},
        {"below a top panel", QRect(0, 30, 1024, 738), QRect(10, 0, 900, 600), QRect(10, 30, 900, 600)},
        {"second screen", QRect(1920, 0, 1280, 1024), QRect(1800, 10, 900, 600), QRect(1920, 10, 900, 600)},
        {"scale factor 2 on 1280x900", QRect(0, 0, 640, 450), QRect(100, 80, 900, 600), QRect(0, 0, 624, 402)},
    };
    for (const Case &c : cases) {
        const ScreenFit fit(c.room);
        const QRect fitted = fit.fitted(c.place);
        EXPECT_EQ(text(fitted), text(c.expected)) << c.name;
        EXPECT_TRUE(fit.fits(fitted)) << c.name;
    }
}

// The saved tree width is kept until the list would get too little: 800 in a 900 window becomes
// 660, leaving 240, while 300 in a 400 window becomes 200, half; zero or a negative width becomes
// 1.
TEST(WindowPlacement, TheTreeKeepsItsWidthWhileTheListKeepsRoom)
{
    struct Case { int saved; int window; int expected; };
    const Case cases[] = {
        {180, 900, 180}, {500, 900, 500}, {800, 900, 660}, {300, 400, 200}, {0, 900, 1}, {-40, 900, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindowPlacement::firstPaneWidth(c.saved, c.window), c.expected) << c.saved << " in " << c.window;
}

class WindowPlacementTest : public AppFixture
{
protected:
    // Writes each value under the Main Window group of the INI file the app will read, and syncs
    // so it is on disk before start.
    void writeSettings(const QVariantMap &values)
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(QStringLiteral("Main Window/") + it.key(), it.value());
        settings.sync();
    }

    // The shown window and its frame lie on the screen.
    void expectWholeWindowShown()
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame()));
        const QRect room = frame()->screen()->availableGeometry();
        EXPECT_TRUE(room.contains(frame()->frameGeometry())) << text(frame()->frameGeometry()) << " on " << text(room);
        // The frame geometry is checked against the room directly, and the window's position and
        // client size through ScreenFit's own fits.
        EXPECT_TRUE(ScreenFit(room).fits(QRect(frame()->pos(), frame()->size())));
    }
};

TEST_F(WindowPlacementTest, FirstStartUsesTheUsualSizeWhenItFits)
{
    start();
    ASSERT_TRUE(started);
    EXPECT_EQ(frame()->size(), ScreenFit(primaryRoom()).firstSize(QSize(900, 600)));
    expectWholeWindowShown();
    // On a first start the tree pane gets 180 pixels.
    EXPECT_EQ(frame()->splitter()->sizes().value(0), 180);
}

TEST_F(WindowPlacementTest, PlaceSizeAndTreeWidthComeBackAtTheNextStart)
{
    start();
    frame()->move(30, 20);
    frame()->resize(520, 380);
    // Lets queued events run so the move and resize take effect before the splitter is sized.
    QTest::qWait(0);
    frame()->splitter()->setSizes({230, 290});
    const QList<int> sizes = frame()->splitter()->sizes();
    // ExitInstance is expected to save the placement; destroying the app lets the next start build
    // a fresh window from the saved settings.
    app->ExitInstance();
    app.reset();

    start();
    ASSERT_TRUE(started);
    expectWholeWindowShown();
    EXPECT_EQ(frame()->pos(), QPoint(30, 20));
    EXPECT_EQ(frame()->size(), QSize(520, 380));
    EXPECT_EQ(frame()->splitter()->sizes(), sizes);
    EXPECT_EQ(sizes.value(0), 230);
}

TEST_F(WindowPlacementTest, AMaximizedWindowComesBackMaximizedAndKeepsItsNormalPlace)
{
    // A maximized window with its normal place saved beside it; after exit the normal place must
    // still be 40,30 500x350, not the maximized geometry.
    writeSettings({{"position", QPoint(40, 30)}, {"size", QSize(500, 350)}, {"maximized", true}});
    start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame()));
    EXPECT_TRUE(frame()->isMaximized());
    app->ExitInstance();

    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Main Window"));
    EXPECT_TRUE(settings.value(QStringLiteral("maximized")).toBool());
    EXPECT_EQ(settings.value(QStringLiteral("position")).toPoint(), QPoint(40, 30));
    EXPECT_EQ(settings.value(QStringLiteral("size")).toSize(), QSize(500, 350));
}

// Saved on a larger screen, by hand or by an older version: the window still shows whole.
TEST_F(WindowPlacementTest, ASavedPlaceOffOrLargerThanTheScreenIsFitted)
{
    struct Case { const char *name; QVariantMap saved; };
    const Case cases[] = {
        {"larger than the screen", {{"position", QPoint(200, 100)}, {"size", QSize(3000, 2000)}, {"treeWidth", 2500}}},
        {"off the screen", {{"position", QPoint(-5000, 9000)}, {"size", QSize(500, 400)}}},
        {"unreadable", {{"position", QStringLiteral("left")}, {"size", QStringLiteral("huge")}, {"treeWidth", QStringLiteral("x")}}},
        {"empty size", {{"position", QPoint(0, 0)}, {"size", QSize(0, 0)}}},
    };
    for (const Case &c : cases) {
        // The settings file is removed so keys from the previous case, such as treeWidth, cannot
        // carry over.
        QFile::remove(settingsPath());
        writeSettings(c.saved);
        start();
        ASSERT_TRUE(started) << c.name;
        expectWholeWindowShown();
        // The word list keeps room beside a tree saved wider than the window now is.
        EXPECT_GE(frame()->splitter()->sizes().value(1), 200) << c.name;
        // The app is destroyed before the next case starts one again.
        app.reset();
    }
}

TEST_F(WindowPlacementTest, DialogsLargerThanTheScreenAreMadeToFit)
{
    start();
    const QRect room = primaryRoom();
    struct Case { const char *name; QSize size; std::optional<QPoint> place; };
    const Case cases[] = {
        {"too tall and wide", room.size() * 2, std::nullopt},
        {"placed off the screen", QSize(300, 200), QPoint(room.right() + 100, room.bottom() + 100)},
        {"fits", QSize(300, 200), std::nullopt},
    };
    for (const Case &c : cases) {
        // Each dialog is a child of the main window and is checked once shown; only a too-large
        // size is expected to change, bounded to ScreenFit's largest size, while one placed off
        // the screen keeps its size but is moved into the room.
        QDialog dialog(frame());
        dialog.resize(c.size);
        if (c.place)
            dialog.move(*c.place);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << c.name;
        EXPECT_TRUE(room.contains(dialog.frameGeometry())) << c.name << ": " << text(dialog.frameGeometry());
        EXPECT_EQ(dialog.size(), c.size.boundedTo(ScreenFit(room).largestSize())) << c.name;
    }
}
