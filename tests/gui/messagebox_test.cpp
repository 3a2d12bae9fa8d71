// Message boxes: the real ones, answered by clicking their buttons once they are up, and
// the cursor that every box shows.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

#include "platform/messagebox.h"
#include "support/appfixture.h"

namespace {

std::optional<Qt::CursorShape> overrideShape()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

// Sets a number of wait cursors, as nested waits of the model do.
void setWaitCursors(int count)
{
    for (int i = 0; i < count; ++i)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

// Takes every override cursor off and says how many there were.
int unwindOverrideCursors()
{
    int count = 0;
    for (; QGuiApplication::overrideCursor() && count < 100; ++count)
        QGuiApplication::restoreOverrideCursor();
    return count;
}

struct SeenBox
{
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    std::optional<Qt::CursorShape> cursor;
    Qt::TextInteractionFlags interaction;
};

QMessageBox *visibleBox()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Once the next box is up, notes what it shows and clicks the given button.
void answerNextBox(QMessageBox::StandardButton answer, SeenBox *seen)
{
    QTimer::singleShot(0, [answer, seen] {
        QMessageBox *box = visibleBox();
        ASSERT_TRUE(box);
        seen->shown = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->defaultButton = box->standardButton(box->defaultButton());
        seen->cursor = overrideShape();
        seen->interaction = box->textInteractionFlags();
        box->button(answer)->click();
    });
}

TEST(RealMessageBox, ShowsTheTextUnderTheDisplayNameAndReturnsTheAnswer)
{
    struct Case { QMessageBox::StandardButtons buttons; QMessageBox::StandardButton answer, defaultButton; };
    const Case cases[] = {
        {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No, QMessageBox::Yes},
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::Yes},
    };
    for (const Case &c : cases) {
        SeenBox seen;
        answerNextBox(c.answer, &seen);
        EXPECT_EQ(MessageBox::show(nullptr, QStringLiteral("文件长度有错！"), c.buttons), c.answer);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.text, QStringLiteral("文件长度有错！"));
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
        // A path or an address in the text can be selected for copying.
        EXPECT_TRUE(seen.interaction.testFlag(Qt::TextSelectableByMouse));
        // The window manager adds the display name to any other title.
        EXPECT_EQ(seen.title, QGuiApplication::applicationDisplayName());
    }
}

TEST(RealMessageBox, ShowsTheArrowWhileTheWaitCursorIsSet)
{
    setWaitCursors(1);
    SeenBox seen;
    answerNextBox(QMessageBox::Ok, &seen);
    MessageBox::show(nullptr, QStringLiteral("文件长度有错！"));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.cursor, Qt::ArrowCursor);
    EXPECT_EQ(overrideShape(), Qt::WaitCursor);
    EXPECT_EQ(unwindOverrideCursors(), 1);
}

// A replacement stands where the box would be, so it sees the cursor that a user would.
TEST(MessageBoxCursor, IsTheArrowDuringTheBoxAndAsBeforeAfterIt)
{
    struct Case { int waits; std::optional<Qt::CursorShape> during; };
    const Case cases[] = {
        {0, std::nullopt},
        {1, Qt::ArrowCursor},
        {2, Qt::ArrowCursor},
    };
    for (const Case &c : cases) {
        std::optional<Qt::CursorShape> during;
        const MessageBox::BoxSeam::Scope boxes(MessageBox::seam(), [&](auto...) {
            during = overrideShape();
            return QMessageBox::Ok;
        });
        setWaitCursors(c.waits);
        MessageBox::show(nullptr, QStringLiteral("文件长度有错！"));
        EXPECT_EQ(during, c.during) << c.waits;
        EXPECT_EQ(overrideShape(), c.waits ? std::optional(Qt::WaitCursor) : std::nullopt) << c.waits;
        EXPECT_EQ(unwindOverrideCursors(), c.waits);
    }
}

class WaitCursorTest : public AppFixture
{
};

// The model's warnings about a damaged file come after its wait for loading: no box shows
// the wait cursor.
TEST_F(WaitCursorTest, LoadingMessageShowsTheArrowAndTheWaitEndsAfterwards)
{
    start();
    const QString path = makeLibrary(QStringLiteral("damaged.bwl"), {"apple", "banana"});
    QFile file(path);
    ASSERT_TRUE(file.resize(file.size() - 3));
    QStringList texts;
    QList<std::optional<Qt::CursorShape>> cursors;
    const MessageBox::BoxSeam::Scope noting(MessageBox::seam(), [&](QWidget *, const QString &text, auto) {
        texts << text;
        cursors << overrideShape();
        return QMessageBox::Ok;
    });
    frame()->openLibrary(path);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.front(), QStringLiteral("文件长度有错！"));
    EXPECT_TRUE(texts.back().startsWith(QStringLiteral("词库文件已损坏"))) << texts.back().toStdString();
    for (const std::optional<Qt::CursorShape> &shape : cursors)
        EXPECT_NE(shape, std::optional(Qt::WaitCursor));
    EXPECT_EQ(unwindOverrideCursors(), 0);
}

} // namespace
