// The two find dialogs on their own, with a recorder standing in for the main window: which
// controls they offer, what they send, and how the keyboard moves through them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "find/findtextdlg.h"
#include "find/findtextinfo.h"
#include "find/findworddlg.h"
#include "model/worditem.h"
#include "platform/messages.h"
#include "support/messagerecorder.h"
#include "ui/hoverbutton.h"

namespace {

// Each dialog runs without a main window; a MessageRecorder catches the private messages it sends
// and turns each into one line of text in sent, so a test can compare the whole sequence at once.
class FindDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Find and Replace All lines show the message name, the find and replace texts and both
        // option flags, which print as 1 or 0. Find-word lines show only the word, and Replace
        // shows only its name. Any other message is left out of sent.
        recorder.onMessage = [this](const PrivateMessage &m) {
            if (m.message() == WM_FINDTEXT_FIND || m.message() == WM_FINDTEXT_REPLACEALL) {
                // Find and Replace All share one payload layout, read through the message's
                // payload address as a FindTextInfo.
                const FindTextInfo &info = *reinterpret_cast<const FindTextInfo *>(m.payloadAddress());
                sent << QStringLiteral("%1 '%2'->'%3' case %4 whole %5")
                            .arg(QString::fromLatin1(privateMessageName(m.message())), info.strText,
                                 info.strReplaceText)
                            .arg(info.bMatchCase)
                            .arg(info.bWholeWord);
            } else if (m.message() == WM_FINDWORD_FIND) {
                sent << QStringLiteral("WM_FINDWORD_FIND ") +
                            QString::fromStdString(payloadOf<WM_FINDWORD_FIND>(m).GetWord());
            } else if (m.message() == WM_FINDWORD_FINDNEXT) {
                sent << QStringLiteral("WM_FINDWORD_FINDNEXT ") +
                            QString::fromStdString(payloadOf<WM_FINDWORD_FINDNEXT>(m).GetWord());
            } else if (m.message() == WM_FINDTEXT_REPLACE) {
                sent << QStringLiteral("WM_FINDTEXT_REPLACE");
            }
        };
    }
    // The dialog is shown and made the active window before the wait, so that key clicks and focus
    // checks reach it. The ASSERT returns only from this helper, so a failure here does not stop
    // the calling test.
    void activate(QDialog *dialog)
    {
        dialog->show();
        QApplication::setActiveWindow(dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    }

    MessageRecorder recorder;
    // One line per recorded message, in the order the messages were sent.
    QStringList sent;
};

// With no text to find, Find, Replace and Replace All can do nothing and are disabled;
// Enter does not search either.
TEST_F(FindDialogsTest, FindTextActsOnlyWithATextToFind)
{
    auto *dlg = new CFindTextDlg;
    activate(dlg);
    // States of Find, Replace and Replace All, in that order.
    const auto enabled = [&] {
        return std::vector<bool>{dlg->findButton()->isEnabled(), dlg->replaceButton()->isEnabled(),
                                 dlg->replaceAllButton()->isEnabled()};
    };
    EXPECT_EQ(enabled(), std::vector<bool>({false, false, false}));
    dlg->findEdit()->setFocus();
    // Neither Return nor a direct WM_FINDTEXT_FINDNEXT to the empty dialog may send anything; sent
    // is checked only after both.
    QTest::keyClick(dlg->findEdit(), Qt::Key_Return);
    SendMessage<WM_FINDTEXT_FINDNEXT>(dlg);
    EXPECT_TRUE(sent.isEmpty()) << sent.join('|').toStdString();
    QTest::keyClicks(dlg->findEdit(), QStringLiteral("cat"));
    EXPECT_EQ(enabled(), std::vector<bool>({true, true, true}));
    QTest::keyClick(dlg->findEdit(), Qt::Key_Return);
    // The default options show as "case 1 whole 0", and the replacement is empty because none was
    // typed.
    EXPECT_EQ(sent, QStringList{QStringLiteral("WM_FINDTEXT_FIND 'cat'->'' case 1 whole 0")});
    dlg->findEdit()->clear();
    EXPECT_EQ(enabled(), std::vector<bool>({false, false, false}));
    delete dlg;
}

// Match case starts checked, whole word unchecked; both travel with Find and Replace All.
TEST_F(FindDialogsTest, FindTextSendsItsOptionsWithFindAndReplaceAll)
{
    auto *dlg = new CFindTextDlg;
    activate(dlg);
    EXPECT_EQ(dlg->matchCaseBox()->text(), QStringLiteral("区分大小写"));
    EXPECT_EQ(dlg->wholeWordBox()->text(), QStringLiteral("全字匹配"));
    EXPECT_EQ(dlg->replaceAllButton()->text(), QStringLiteral("全部替换"));
    EXPECT_TRUE(dlg->matchCaseBox()->isChecked());
    EXPECT_FALSE(dlg->wholeWordBox()->isChecked());
    dlg->findEdit()->setText(QStringLiteral("Cat"));
    dlg->replaceEdit()->setText(QStringLiteral("dog"));
    // This first Replace All carries the default options; the two clicks that follow flip both
    // boxes, so the next two messages show "case 0 whole 1".
    QTest::mouseClick(dlg->replaceAllButton(), Qt::LeftButton);
    dlg->matchCaseBox()->click();
    dlg->wholeWordBox()->click();
    QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
    QTest::mouseClick(dlg->replaceAllButton(), Qt::LeftButton);
    EXPECT_EQ(sent, QStringList({QStringLiteral("WM_FINDTEXT_REPLACEALL 'Cat'->'dog' case 1 whole 0"),
                                 QStringLiteral("WM_FINDTEXT_FIND 'Cat'->'dog' case 0 whole 1"),
                                 QStringLiteral("WM_FINDTEXT_REPLACEALL 'Cat'->'dog' case 0 whole 1")}));
    delete dlg;
}

// Tab enters the direction group on the checked button, from either side; the arrow keys
// still move between the two.
TEST_F(FindDialogsTest, TabEntersTheDirectionGroupOnTheCheckedButton)
{
    auto *dlg = new CFindTextDlg;
    activate(dlg);
    dlg->findEdit()->setText(QStringLiteral("cat"));
    dlg->wholeWordBox()->setFocus();
    // Starting from the whole-word box, Tab enters the direction group on Down, the button checked
    // when the dialog opens.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dlg->downButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dlg->findButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), dlg->downButton());
    // The Left arrow moves both focus and the check to Up and clears m_bDown, which makes Up the
    // group's tab stop for the checks below.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), dlg->upButton());
    EXPECT_TRUE(dlg->upButton()->isChecked());
    EXPECT_FALSE(dlg->m_bDown);
    // Now the up button is the group's stop.
    dlg->wholeWordBox()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dlg->upButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dlg->findButton());
    delete dlg;
}

// The same find fields again find the next match; any change of them starts from the top.
TEST_F(FindDialogsTest, FindWordFindsNextWithTheSameCriteria)
{
    auto *dlg = new CFindWordDlg;
    activate(dlg);
    dlg->edit("findWord")->setText(QStringLiteral("apple"));
    // The first click sends WM_FINDWORD_FIND and relabels the button; the second click, with the
    // same fields, sends WM_FINDWORD_FINDNEXT.
    QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
    EXPECT_EQ(dlg->findButton()->text(), QStringLiteral("查找下一个"));
    QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
    // Any edit of a find field puts the label back. Clearing the field again still counts as a
    // change, so the next click sends FIND rather than FINDNEXT.
    dlg->edit("findMeaning")->setText(QStringLiteral("x"));
    EXPECT_EQ(dlg->findButton()->text(), QStringLiteral("查找"));
    dlg->edit("findMeaning")->clear();
    QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
    QTest::mouseClick(dlg->findButton(), Qt::LeftButton);
    EXPECT_EQ(sent, QStringList({QStringLiteral("WM_FINDWORD_FIND apple"), QStringLiteral("WM_FINDWORD_FINDNEXT apple"),
                                 QStringLiteral("WM_FINDWORD_FIND apple"),
                                 QStringLiteral("WM_FINDWORD_FINDNEXT apple")}));
    // The dialog was created without a parent, so the test deletes it itself.
    delete dlg;
}

} // namespace
