// The names a screen reader speaks for the panes, the quick-find box, the hover buttons
// and the page-setup previews: each has one, and it is not the text typed into it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "app/aboutdlg.h"
#include "find/findtextdlg.h"
#include "find/findworddlg.h"
#include "grid/lexicariumview.h"
#include "print/fontpreview.h"
#include "print/pagesetupsheet.h"
#include "print/paperpreview.h"
#include "support/appfixture.h"
#include "tree/leftview.h"
#include "ui/hoverbutton.h"

namespace {

// Gives the Name text of the object's accessible interface, or a placeholder when there is none,
// so later comparisons fail visibly instead of dereferencing null.
QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

class AccessibleNamesTest : public AppFixture
{
};

} // namespace

TEST_F(AccessibleNamesTest, ThePanesAndTheQuickFindBoxHaveNamesOfTheirOwn)
{
    start();
    ASSERT_TRUE(started);
    auto *grid = frame()->findChild<CLexicariumView *>();
    auto *tree = frame()->findChild<CLeftView *>();
    auto *quickFind = frame()->findChild<QComboBox *>(QStringLiteral("quickFindCombo"));
    // All three must exist before they are used, so a missing widget stops the test here and is
    // never dereferenced.
    ASSERT_TRUE(grid && tree && quickFind);

    const QString gridName = nameOf(grid), treeName = nameOf(tree);
    // Both panes need names of their own that differ, so a screen reader can tell them apart.
    EXPECT_FALSE(gridName.isEmpty());
    EXPECT_FALSE(treeName.isEmpty());
    EXPECT_NE(gridName, treeName);

    // The edit that takes the focus is named as the box's tooltip says, whatever is typed.
    quickFind->setEditText(QStringLiteral("apple"));
    QLineEdit *typing = quickFind->lineEdit();
    // The name comes from the combo box and not from the line edit's text, which was just set to
    // "apple".
    EXPECT_EQ(nameOf(typing), QStringLiteral("查找单词"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(typing)->text(QAccessible::Description),
              QStringLiteral("输入单词快速查找"));
    // The typed text is reported as the Value, kept apart from the Name.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(typing)->text(QAccessible::Value), QStringLiteral("apple"));
    EXPECT_EQ(quickFind->accessibleName(), QStringLiteral("查找单词"));
}

TEST(AccessibleNames, EveryHoverButtonIsNamedByItsCaption)
{
    CAboutDlg about;
    CFindWordDlg findWord;
    CFindTextDlg findText;
    int buttons = 0;
    // Hover buttons from all three dialogs are counted together.
    for (QWidget *dialog : std::initializer_list<QWidget *>{&about, &findWord, &findText}) {
        for (CHoverButton *button : dialog->findChildren<CHoverButton *>()) {
            ++buttons;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
            ASSERT_TRUE(iface);
            EXPECT_EQ(iface->role(), QAccessible::Button);
            EXPECT_FALSE(button->text().isEmpty());
            // The name must equal the caption with every '&' removed, so "&OK" is named "OK".
            EXPECT_EQ(iface->text(QAccessible::Name), QString(button->text()).remove(QLatin1Char('&')));
        }
    }
    // Together with the count, this stops the loop from passing by finding no buttons at all.
    EXPECT_GE(buttons, 8);
}

TEST(AccessibleNames, ThePageSetupPreviewsSayWhatTheyShow)
{
    CPageSetupSheet sheet;
    auto *paper = sheet.findChild<PaperPreview *>();
    auto *fonts = sheet.findChild<FontPreview *>();
    ASSERT_TRUE(paper && fonts);
    // Both previews need a name, and the names must differ, so each says what it shows.
    EXPECT_FALSE(nameOf(paper).isEmpty());
    EXPECT_FALSE(nameOf(fonts).isEmpty());
    EXPECT_NE(nameOf(paper), nameOf(fonts));
}
