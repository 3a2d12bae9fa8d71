// Tabs and line breaks pasted into a one-line field become one space each run; the line
// breaks at the end of a pasted text go. Text the field already held keeps its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "app/libinfodlg.h"
#include "find/findtextdlg.h"
#include "find/findworddlg.h"
#include "model/wordlibfileheader.h"
#include "platform/fonts.h"
#include "platform/linepasteguard.h"
#include "support/shownchars.h"
#include "print/pagesetupsheet.h"
#include "print/printsettings.h"

namespace {

void pasteInto(QLineEdit *edit, const QString &clip)
{
    QApplication::clipboard()->setText(clip);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

// The field holds "a<TAB>b" from a library; the caret is at its end.
TEST(LinePasteGuard, OnlyWhatIsPastedBecomesOneLine)
{
    const struct { const char *clip; bool selectAll; const char *expected; } cases[] = {
        {"x\ty", false, "a<TAB>bx y"},
        {"x\r\n\r\ny\n", false, "a<TAB>bx y"},
        {"x\n", false, "a<TAB>bx"},
        {"\t\t", false, "a<TAB>b "},
        {"plain", false, "a<TAB>bplain"},
        {"p\tq", true, "p q"},
    };
    for (const auto &c : cases) {
        QLineEdit edit;
        LinePasteGuard::guard(&edit);
        LinePasteGuard::guard(&edit);   // once is enough; twice changes nothing
        edit.setText(QStringLiteral("a\tb"));
        edit.show();
        if (c.selectAll)
            edit.selectAll();
        pasteInto(&edit, QString::fromUtf8(c.clip));
        EXPECT_EQ(shown(edit.text()), c.expected) << c.clip;
    }
}

TEST(LinePasteGuard, ATabTheFieldHeldStaysEditable)
{
    QLineEdit edit;
    LinePasteGuard::guard(&edit);
    edit.setText(QStringLiteral("a\tb"));
    edit.show();
    edit.setFocus();
    edit.setCursorPosition(1);
    QTest::keyClicks(&edit, QStringLiteral("c"));
    EXPECT_EQ(shown(edit.text()), "ac<TAB>b");
    edit.setCursorPosition(2);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(shown(edit.text()), "acb");
}

// Every line edit of the program's dialogs, guarded by the application as it is shown.
TEST(LinePasteGuard, EveryFieldOfTheDialogsIsGuarded)
{
    LinePasteGuard::guardEveryLineEdit();
    CWordLibFileHeader header;
    header.SetDefaults();
    CLibInfoDlg info(header, 0);
    CPageSetupSheet sheet;
    sheet.load(PrintSettings::defaults(Fonts::phoneticFamily().toUtf8().constData()));
    CFindTextDlg findText;
    CFindWordDlg findWord;
    int fields = 0;
    for (QWidget *dialog : std::initializer_list<QWidget *>{&info, &sheet, &findText, &findWord}) {
        dialog->show();
        QApplication::setActiveWindow(dialog);
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
            if (edit->isReadOnly())
                continue;
            edit->clear();
            pasteInto(edit, QStringLiteral("1\t2\r\n3\n"));
            EXPECT_FALSE(edit->text().contains(u'\t') || edit->text().contains(u'\n') || edit->text().contains(u'\r'))
                << edit->objectName().toStdString() << ": " << shown(edit->text());
            ++fields;
        }
        dialog->hide();
    }
    EXPECT_GT(fields, 10);
    for (const char *name : {"headerTemplate", "footerTemplate"})
        EXPECT_EQ(sheet.findChild<QLineEdit *>(QLatin1String(name))->text().toStdString(), "1 2 3") << name;
    EXPECT_EQ(findText.findChild<QLineEdit *>(QStringLiteral("findText"))->text().toStdString(), "1 2 3");
    EXPECT_EQ(findText.findChild<QLineEdit *>(QStringLiteral("replaceText"))->text().toStdString(), "1 2 3");
}
