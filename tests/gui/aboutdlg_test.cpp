#include <gtest/gtest.h>

#include <QAction>
#include <QLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "app/aboutdlg.h"
#include "app/commandactions.h"
#include "platform/commandids.h"
#include "platform/shell.h"
#include "support/appfixture.h"
#include "support/boxrecorder.h"
#include "support/modalhandler.h"

namespace {

// The cursor that the mouse shows at point p of the window: that of the innermost widget
// there that sets one.
Qt::CursorShape cursorAt(QWidget *window, QPoint p)
{
    for (QWidget *w = window->childAt(p); w && w != window; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_SetCursor))
            return w->cursor().shape();
    }
    return window->testAttribute(Qt::WA_SetCursor) ? window->cursor().shape() : Qt::ArrowCursor;
}

class AboutDlgTest : public testing::Test
{
protected:
    void SetUp() override
    {
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }

    QLabel *link(const char *name) { return dlg.findChild<QLabel *>(QLatin1String(name)); }
    QStringList labelTexts()
    {
        QStringList texts;
        for (QLabel *label : dlg.findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                texts << label->text();
        }
        return texts;
    }

    CAboutDlg dlg;
};

TEST_F(AboutDlgTest, ShowsTheProgramTheMakerAndBothAddresses)
{
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("关于 Lexicarium"));
    EXPECT_EQ(labelTexts(), (QStringList{QStringLiteral("Lexicarium 1.0 版"),
                                         QStringLiteral("(C) 2026 Lexicarium 开发组"),
                                         QStringLiteral("邮箱："), QStringLiteral("lexicarium@example.org"),
                                         QStringLiteral("网站："),
                                         QStringLiteral("https://lexicarium.example.org/")}));
    bool icon = false;
    for (QLabel *label : dlg.findChildren<QLabel *>())
        icon = icon || !label->pixmap().isNull();
    EXPECT_TRUE(icon);
}

// Blended into the ground by the font's smoothing, a pure blue text leaves red and green
// equal and blue at least as strong; where a stroke covers a whole pixel, it is pure blue.
TEST_F(AboutDlgTest, LinksArePureBlue)
{
    for (const char *name : {"emailLink", "websiteLink"}) {
        const QImage image = link(name)->grab().toImage();
        bool blue = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                ASSERT_EQ(qRed(c), qGreen(c)) << name << " at " << x << "," << y;
                ASSERT_GE(qBlue(c), qRed(c)) << name << " at " << x << "," << y;
                blue = blue || c == qRgb(0, 0, 255);
            }
        }
        EXPECT_TRUE(blue) << name;
    }
}

// The hand covers each link's whole control, the blank right of its text included, and
// nothing around it.
TEST_F(AboutDlgTest, HandCursorOverTheWholeLinkAndNowhereElse)
{
    for (const char *name : {"emailLink", "websiteLink"}) {
        QLabel *l = link(name);
        const QRect r = l->geometry();
        ASSERT_GT(r.width(), l->fontMetrics().horizontalAdvance(l->text()) + 20) << name;
        for (QPoint inside : {r.topLeft(), r.bottomRight(), r.center(), QPoint(r.right() - 2, r.center().y())})
            EXPECT_EQ(cursorAt(&dlg, inside), Qt::PointingHandCursor) << name;
        for (QPoint outside : {r.topLeft() - QPoint(1, 0), r.topLeft() - QPoint(0, 1),
                               r.bottomRight() + QPoint(0, 1), QPoint(r.left() - 20, r.center().y())})
            EXPECT_EQ(cursorAt(&dlg, outside), Qt::ArrowCursor) << name;
    }
    EXPECT_EQ(cursorAt(&dlg, QPoint(2, 2)), Qt::ArrowCursor);
}

struct LinkCase
{
    const char *link;
    QUrl opened;
};

// A click anywhere on a link hands its address to the desktop and leaves the box open.
TEST_F(AboutDlgTest, ClickOpensTheAddressAndKeepsTheBoxOpen)
{
    const LinkCase cases[] = {
        {"emailLink", QUrl(QStringLiteral("mailto:lexicarium@example.org"))},
        {"websiteLink", QUrl(QStringLiteral("https://lexicarium.example.org/"))},
    };
    for (const LinkCase &c : cases) {
        QList<QUrl> opened;
        const Shell::OpenerSeam::Scope opener(Shell::seam(), [&](const QUrl &url) {
            opened << url;
            return true;
        });
        QLabel *l = link(c.link);
        QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, QPoint(3, l->height() / 2));
        QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, QPoint(l->width() - 3, l->height() / 2));
        EXPECT_EQ(opened, (QList<QUrl>{c.opened, c.opened})) << c.link;
        EXPECT_TRUE(dlg.isVisible());
        QTest::mouseClick(l->parentWidget(), Qt::LeftButton, Qt::NoModifier, l->geometry().topLeft() - QPoint(5, 0));
        EXPECT_EQ(opened.size(), 2) << c.link;
    }
}

// Without a mail program or a browser the click is not lost: a message says so and shows
// the address to copy, and the box stays open.
TEST_F(AboutDlgTest, ALinkThatCannotBeOpenedShowsItsAddress)
{
    const struct { const char *link; QString shown; } cases[] = {
        {"emailLink", QStringLiteral("lexicarium@example.org")},
        {"websiteLink", QStringLiteral("https://lexicarium.example.org/")},
    };
    for (const auto &c : cases) {
        BoxRecorder boxes;
        const Shell::OpenerSeam::Scope opener(Shell::seam(), [](const QUrl &) { return false; });
        QLabel *l = link(c.link);
        QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, QPoint(3, l->height() / 2));
        ASSERT_EQ(boxes.texts.size(), 1) << c.link;
        EXPECT_TRUE(boxes.texts[0].endsWith(QStringLiteral("\n\n") + c.shown)) << boxes.texts[0].toStdString();
        EXPECT_TRUE(dlg.isVisible());
    }
}

// The box ends below its last line by its margin, with no empty band.
TEST_F(AboutDlgTest, IsAsTallAsItsContent)
{
    int bottom = 0;
    for (QWidget *child : dlg.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        bottom = std::max(bottom, child->geometry().bottom() + 1);
    EXPECT_EQ(dlg.height() - bottom, dlg.layout()->contentsMargins().bottom());
    EXPECT_EQ(bottom, link("websiteLink")->geometry().bottom() + 1);
}

TEST_F(AboutDlgTest, OkAndEscapeClose)
{
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
}

class AboutCommandTest : public AppFixture
{
};

TEST_F(AboutCommandTest, MenuAndToolBarCommandOpensTheBox)
{
    start();
    ASSERT_TRUE(started);
    QAction *about = frame()->commands()->action(ID_APP_ABOUT);
    EXPECT_TRUE(about->isEnabled());
    ModalHandler handler([](QDialog *dialog) { dialog->accept(); });
    about->trigger();
    EXPECT_EQ(handler.handledClass(), QStringLiteral("CAboutDlg"));
}

} // namespace
