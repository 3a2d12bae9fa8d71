// The window's side of a long operation: the wait cursor and a progress bar in the status
// bar while it lasts, nothing afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>

#include "platform/appfeedback.h"
#include "platform/messages.h"

namespace {

TEST(AppFeedback, ShowsProgressWhileAWaitLasts)
{
    QMainWindow window;
    window.statusBar();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QObject *previous = mainMessageWindow();
    setMainMessageWindow(&window);
    AppFeedback feedback;
    {
        const WaitScope wait(feedback);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        feedback.progress(40);
        auto *bar = window.statusBar()->findChild<QProgressBar *>(QStringLiteral("waitProgress"));
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->value(), 40);
    }
    auto *bar = window.statusBar()->findChild<QProgressBar *>(QStringLiteral("waitProgress"));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    setMainMessageWindow(previous);
}

} // namespace
