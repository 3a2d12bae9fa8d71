// "插入字段 ▾" beside the header and footer templates: the ten fields with what each gives,
// each written into the template at the caret.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <cstring>

#include "platform/fonts.h"
#include "print/headertemplate.h"
#include "print/pagesetuppagepage.h"
#include "print/printsettings.h"
#include "print/templatefieldbutton.h"

namespace {

TEST(TemplateFields, EachFieldGoesInAtTheCaret)
{
    // The page reads the settings into its controls before any button or edit is queried; the
    // phonetic family is passed in as a UTF-8 C string.
    PrintSettings settings = PrintSettings::defaults(Fonts::phoneticFamily().toUtf8().constData());
    CPageSetupPagePage page(settings);
    page.putIntoControls();
    const char *const names[] = {"#LibType#", "#LibName#", "#WordsTotal#", "#SoftDesc#", "#SoftName#",
                                 "#Copyright#", "#Date#", "#Time#", "#Home#", "#E-mail#"};
    const char *const gives[] = {"类别", "名称", "总数", "大型单词学习及记忆软件", "《翰墨星舟》",
                                 "版权", "日期", "时间", "网址", "电子邮件"};
    // The header and then the footer are checked the same way, each as its field button paired
    // with the line edit that button writes into.
    for (auto [button, edit] : {std::pair{page.headerFields(), page.headerEdit()},
                                std::pair{page.footerFields(), page.footerEdit()}}) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->text().startsWith(QStringLiteral("插入字段")));
        const QList<QAction *> fields = button->menu()->actions();
        // The menu must hold exactly ten fields in the order of names and gives, since entry n is
        // checked against both arrays.
        ASSERT_EQ(fields.size(), 10);
        for (int n = 0; n < 10; ++n) {
            SCOPED_TRACE(names[n]);
            EXPECT_TRUE(fields[n]->text().contains(QString::fromUtf8(gives[n]))) << fields[n]->text().toStdString();
            EXPECT_TRUE(fields[n]->text().contains(QLatin1String(names[n]))) << fields[n]->text().toStdString();
            edit->setText(QStringLiteral("页眉：|完"));
            // Caret 3 sits after the three leading characters and before the bar, so inserting
            // #Date# (six characters) keeps the bar after it and leaves the caret at 3 + 6 = 9.
            edit->setCursorPosition(3);
            fields[n]->trigger();
            EXPECT_EQ(edit->text(), QStringLiteral("页眉：%1|完").arg(QLatin1String(names[n])));
            EXPECT_EQ(edit->cursorPosition(), 3 + int(std::strlen(names[n])));   // after it, to type on
        }
        // A selected text is replaced, as typing would replace it.
        edit->setText(QStringLiteral("a OLD b"));
        // Characters 2 to 4 are OLD, and the Date constant indexes the menu directly, so its value
        // must match the Date entry's place in the list.
        edit->setSelection(2, 3);
        fields[HeaderTemplate::Date]->trigger();
        EXPECT_EQ(edit->text(), QStringLiteral("a #Date# b"));
    }
}

TEST(TemplateFields, TheButtonFollowsItsTemplatesBox)
{
    PrintSettings settings = PrintSettings::defaults(Fonts::phoneticFamily().toUtf8().constData());
    // With the footer switched off, only the footer's button starts disabled; clicking each box
    // then flips only its own button.
    settings.m_bPrintFooter = false;
    CPageSetupPagePage page(settings);
    page.putIntoControls();
    EXPECT_TRUE(page.headerFields()->isEnabled());
    EXPECT_FALSE(page.footerFields()->isEnabled());
    page.box("printFooter")->click();
    EXPECT_TRUE(page.footerFields()->isEnabled());
    page.box("printHeader")->click();
    EXPECT_FALSE(page.headerFields()->isEnabled());
}

} // namespace
