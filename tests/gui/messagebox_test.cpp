// The real message boxes, answered by clicking their buttons once they are up.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/messagebox.h"

namespace {

struct SeenBox
{
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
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
        // The window manager adds the display name to any other title.
        EXPECT_EQ(seen.title, QGuiApplication::applicationDisplayName());
    }
}

} // namespace
