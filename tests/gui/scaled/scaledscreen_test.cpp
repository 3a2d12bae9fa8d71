// At scale factor 2 a 1280 x 900 screen has room for 640 x 450 device-independent pixels:
// the main window and the dialogs still show whole.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>

#include "find/findtextdlg.h"
#include "find/findworddlg.h"
#include "print/pagesetupsheet.h"
#include "support/appfixture.h"
#include "ui/screenfit.h"

namespace {

std::string text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// Shows window and expects it and its frame on the screen, no larger than its room.
void expectShownWhole(QWidget *window)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect room = window->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(window->frameGeometry()))
        << window->metaObject()->className() << " " << text(window->frameGeometry()) << " on " << text(room);
}

// A child shows when it lies inside its window's client area and has room.
void expectVisibleInside(const QWidget *child, const QWidget *window)
{
    ASSERT_TRUE(child->isVisible());
    const QRect inWindow(child->mapTo(window, QPoint(0, 0)), child->size());
    EXPECT_TRUE(window->rect().contains(inWindow)) << child->metaObject()->className() << " " << text(inWindow);
    EXPECT_GT(child->width(), 20);
    EXPECT_GT(child->height(), 10);
}

class ScaledScreenTest : public AppFixture
{
protected:
    void SetUp() override
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        ASSERT_DOUBLE_EQ(screen->devicePixelRatio(), 2.0);
        ASSERT_EQ(screen->geometry().size(), QSize(640, 450));
    }

    void expectMainWindowWhole()
    {
        expectShownWhole(frame());
        expectVisibleInside(frame()->statusBar(), frame());
        // The tree and the word list.
        expectVisibleInside(frame()->splitter()->widget(0), frame());
        expectVisibleInside(frame()->splitter()->widget(1), frame());
        EXPECT_TRUE(ScreenFit(frame()->screen()->availableGeometry()).fits(QRect(frame()->pos(), frame()->size())));
    }
};

} // namespace

TEST_F(ScaledScreenTest, TheFirstStartShowsTheWholeWindow)
{
    start({QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY)});
    ASSERT_TRUE(started);
    EXPECT_EQ(frame()->size(), QSize(576, 402));
    expectMainWindowWhole();
}

// The place the window had at scale factor 1 on the same screen.
TEST_F(ScaledScreenTest, APlaceSavedAtScaleFactorOneIsFitted)
{
    {
        QSettings settings(settingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Main Window/position"), QPoint(190, 140));
        settings.setValue(QStringLiteral("Main Window/size"), QSize(900, 600));
        settings.setValue(QStringLiteral("Main Window/treeWidth"), 180);
    }
    start({QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY)});
    ASSERT_TRUE(started);
    expectMainWindowWhole();
}

TEST_F(ScaledScreenTest, TheDialogsFitTheScreen)
{
    start();
    ASSERT_TRUE(started);
    CPageSetupSheet pageSetup(frame());
    expectShownWhole(&pageSetup);
    CFindWordDlg findWord(frame());
    expectShownWhole(&findWord);
    CFindTextDlg findText(frame());
    expectShownWhole(&findText);
}
