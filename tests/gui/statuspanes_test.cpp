// The status bar's counts stay readable at a million entries.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

#include "app/statuspanes.h"

namespace {

TEST(StatusPanes, PanesWidenToTheirTextsAndKeepThatWidth)
{
    QMainWindow window;
    StatusPanes panes(window.statusBar());
    window.resize(900, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Counts near a million give each pane the widest text of the test.
    panes.setPosition(999987, 1);
    panes.setSelected(1000000);
    panes.setTotal(1000000);
    // Processing events lets the status bar lay out the new texts before the widths are measured.
    QCoreApplication::processEvents();
    for (const char *name : {"statusPosition", "statusSelected", "statusTotal"}) {
        const QLabel *label = window.statusBar()->findChild<QLabel *>(QLatin1String(name));
        ASSERT_NE(label, nullptr);
        const int text = label->fontMetrics().horizontalAdvance(label->text());
        // The room inside the label's frame must hold the whole text's advance, or digits would be
        // cut off.
        EXPECT_GE(label->contentsRect().width(), text) << name << ": " << label->text().toStdString();
    }
    const QLabel *total = window.statusBar()->findChild<QLabel *>(QStringLiteral("statusTotal"));
    // The width the million needed is the reference the shorter count must keep.
    const int wide = total->width();
    panes.setTotal(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(total->width(), wide);   // no jumping back while counts change
    EXPECT_EQ(panes.text(StatusPanes::Total), QStringLiteral("总数 3"));
}

} // namespace
