// The page-setup sheet: what it shows, how it checks the fields, what OK and Cancel give
// back to the grid's print settings, and its two small previews.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <cstring>

#include "platform/commandids.h"
#include "platform/fontdialog.h"
#include "platform/fonts.h"
#include "platform/printersettings.h"
#include "platform/textcodec.h"
#include "platform/validationtexts.h"
#include "print/fontpreview.h"
#include "print/pagesetupfontpage.h"
#include "print/pagesetuppagepage.h"
#include "print/pagesetuppaperpage.h"
#include "print/pagesetupsheet.h"
#include "print/papermargins.h"
#include "print/paperpreview.h"
#include "print/printjob.h"
#include "print/printoutput.h"
#include "support/boxrecorder.h"
#include "support/gridharness.h"
#include "support/modalhandler.h"

namespace {

using namespace gridtest;

// The built-in print settings, made with the family that draws transcriptions passed as UTF-8
// bytes; the sheet, the expectations and the reset check all compare against these.
PrintSettings defaults()
{
    return PrintSettings::defaults(Fonts::phoneticFamily().toUtf8().constData());
}

// A sheet on the default settings, shown and active, as the user sees it.
struct ShownSheet
{
    // The sheet is loaded before it is shown, so the fields hold the defaults from the start. It
    // is then made active and waited for, because the checks below read QApplication::focusWidget
    // and send key clicks, and both depend on the sheet being the active window.
    ShownSheet()
    {
        sheet.load(defaults());
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&sheet));
    }
    // Looks the name up among all of the sheet's children, whichever tab they sit on, and returns
    // null when no line edit carries that object name.
    QLineEdit *edit(const char *name) const { return sheet.findChild<QLineEdit *>(QLatin1String(name)); }

    // Declared before the sheet, so it is constructed first and destroyed last and is in place for
    // any message box the sheet raises. The tests expect the texts of those boxes in its texts
    // list.
    BoxRecorder boxes;
    CPageSetupSheet sheet;
};

// Each case types into fields, presses OK while the third tab (index 2) is showing, and expects
// four things: exactly one message, the sheet still open, the tab of the first bad field selected,
// and that field focused.
TEST(PageSetup, OkReportsTheFirstBadFieldOnItsTabAndStaysOpen)
{
    // The expected messages: one for text that is not a whole number, and range messages with the
    // bounds 0 to 200 for the margins and 0 to 50 for line spacing.
    const QString number = ValidationTexts::notAnInteger();
    const QString margin = ValidationTexts::outOfRange(0, 200);
    const QString spacing = ValidationTexts::outOfRange(0, 50);
    const struct Case {
        std::vector<std::pair<const char *, QString>> typed;
        QString message;
        int tab;
        const char *focus;
    } cases[] = {
        // Both bad: the bottom margin comes first in the exchange order.
        {{{"leftMargin", QStringLiteral("999")}, {"bottomMargin", QStringLiteral("abc")}}, number, 0, "bottomMargin"},
        {{{"leftMargin", QStringLiteral("201")}, {"topMargin", QStringLiteral("x")}}, margin, 0, "leftMargin"},
        {{{"lineSpacing", QStringLiteral("51")}}, spacing, 0, "lineSpacing"},
        {{{"rightMargin", QStringLiteral("-1")}}, margin, 0, "rightMargin"},
        {{{"topMargin", QString()}}, number, 0, "topMargin"},
        {{{"topMargin", QStringLiteral("12.5")}}, number, 0, "topMargin"},
        {{{"footerTemplate", QStringLiteral("第 #Page# 页 😀")}}, QStringLiteral("页脚中有 GBK 编码无法表示的字符，请改用其他字符。"), 1,
         "footerTemplate"},
    };
    // A fresh sheet for each case, so text typed in one case never carries into the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.focus);
        ShownSheet s;
        // Starting on tab 2, which holds none of the typed fields, means a pass proves that OK
        // switched to the field's own tab: 0 for the paper fields, 1 for the footer template.
        s.sheet.tabs()->setCurrentIndex(2);
        for (const auto &[name, text] : c.typed)
            s.edit(name)->setText(text);
        s.sheet.accept();
        // One message only: checking stops at the first bad field. In the second case both 201 and
        // "x" are bad, yet only the margin message for leftMargin appears.
        EXPECT_EQ(s.boxes.texts, QStringList{c.message});
        EXPECT_TRUE(s.sheet.isVisible());
        EXPECT_EQ(s.sheet.tabs()->currentIndex(), c.tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.focus);
    }
}

// The edit passes through two states on its way: empty after Backspace, and 1500 after one more
// digit. Neither raises a message, and settings() keeps the last value that was valid.
TEST(PageSetup, TypingIsNotInterruptedAndThePreviewFollowsValidValues)
{
    ShownSheet s;
    QLineEdit *left = s.edit("leftMargin");
    left->setFocus();
    left->selectAll();
    QTest::keyClick(left, Qt::Key_Backspace);   // an empty field on the way to a new value
    QTest::keyClicks(left, QStringLiteral("150"));
    EXPECT_TRUE(s.boxes.texts.isEmpty());
    // settings() already holds the typed value before OK is pressed, which is what lets the paper
    // preview follow the typing.
    EXPECT_EQ(s.sheet.settings().m_nLeftMargin, 150);
    QTest::keyClicks(left, QStringLiteral("0"));   // 1500: out of range, the last valid value stays
    EXPECT_EQ(s.sheet.settings().m_nLeftMargin, 150);
    EXPECT_TRUE(s.boxes.texts.isEmpty());
}

// Unchecking printHeader disables only the header template edit and leaves the footer edit
// enabled; a second click enables it again.
TEST(PageSetup, TemplateEditsFollowTheirBoxes)
{
    ShownSheet s;
    // m_pagePage is the sheet's tab that holds the print boxes and both template edits.
    CPageSetupPagePage &page = *s.sheet.m_pagePage;
    s.sheet.tabs()->setCurrentIndex(1);
    EXPECT_TRUE(page.headerEdit()->isEnabled());
    QTest::mouseClick(page.box("printHeader"), Qt::LeftButton);
    EXPECT_FALSE(page.headerEdit()->isEnabled());
    EXPECT_TRUE(page.footerEdit()->isEnabled());
    QTest::mouseClick(page.box("printHeader"), Qt::LeftButton);
    EXPECT_TRUE(page.headerEdit()->isEnabled());

    PrintSettings off = defaults();
    off.m_bPrintFooter = false;
    s.sheet.load(off);
    EXPECT_FALSE(page.footerEdit()->isEnabled());   // also when the page opens
}

// "版式": 列表 by default; 表格 chosen with a click is what OK gives back, and 表格线 can be
// chosen only for the table.
TEST(PageSetup, TheLayoutPageChoosesListOrTable)
{
    ShownSheet s;
    s.sheet.tabs()->setCurrentIndex(1);
    auto *list = s.sheet.findChild<QRadioButton *>(QStringLiteral("layoutList"));
    auto *table = s.sheet.findChild<QRadioButton *>(QStringLiteral("layoutTable"));
    auto *rules = s.sheet.findChild<QCheckBox *>(QStringLiteral("tableRules"));
    ASSERT_TRUE(list && table && rules);
    EXPECT_EQ(list->text(), QStringLiteral("列表"));
    EXPECT_EQ(table->text(), QStringLiteral("表格"));
    EXPECT_EQ(rules->text(), QStringLiteral("表格线"));
    EXPECT_TRUE(list->isChecked());
    // The rules box is disabled while the list layout is chosen.
    EXPECT_FALSE(rules->isEnabled());
    QTest::mouseClick(table, Qt::LeftButton);
    EXPECT_TRUE(rules->isEnabled());
    // Choosing the table enables the rules box, and it comes checked by default; the next click
    // unchecks it.
    EXPECT_TRUE(rules->isChecked());
    QTest::mouseClick(rules, Qt::LeftButton);
    s.sheet.accept();
    PrintSettings read = defaults();
    // store copies the sheet's choices into read; read starts from the defaults, so any field the
    // sheet does not write keeps its default.
    s.sheet.store(read);
    EXPECT_EQ(read.m_layout, PrintSettings::Layout::Table);
    EXPECT_FALSE(read.m_bTableRules);
}

// Through the grid's command: OK gives every value back, Cancel none, and a New starts over.
TEST(PageSetup, OkCopiesEverythingBackAndCancelNothing)
{
    GridHarness h;
    h.open(numbered(3));
    // A copy, because after is a reference to the controller's settings and shows whatever each
    // command leaves there.
    const PrintSettings before = h.print->printSettings();
    // Sets every kind of field, several at the edges of their ranges: margins of 0 and 200,
    // spacing 50, and " 150 " with spaces around it, which is expected to read back as 150.
    const auto edit = [](CPageSetupSheet &sheet) {
        CPageSetupPaperPage &paper = *sheet.m_paperPage;
        paper.leftEdit()->setText(QStringLiteral("0"));
        paper.rightEdit()->setText(QStringLiteral("200"));
        paper.topEdit()->setText(QStringLiteral(" 150 "));
        paper.bottomEdit()->setText(QStringLiteral("7"));
        paper.spacingEdit()->setText(QStringLiteral("50"));
        CPageSetupPagePage &page = *sheet.m_pagePage;
        // Each click toggles its box. Starting from the defaults, header and number end off and
        // lesson and mirror end on, as the checks after OK expect.
        for (const char *name : {"printHeader", "printNumber", "printLesson", "mirrorHeader"})
            page.box(name)->click();
        page.headerEdit()->setText(QStringLiteral("第 #Page# 页"));
        // While choose lives, the font dialog is replaced by this function, which returns the
        // chosen font. The Scope ends with the lambda, after the Word button has been clicked.
        FontDialog::ChooseSeam::Scope choose(FontDialog::seam(), [](const QFont &initial) {
            QFont chosen = initial;
            chosen.setFamily(QStringLiteral("DejaVu Serif"));
            chosen.setPointSizeF(12);
            chosen.setItalic(true);
            chosen.setUnderline(true);
            return std::optional<QFont>(chosen);
        });
        sheet.m_fontPage->button(CPageSetupFontPage::Word)->click();
    };
    {
        // While cancel lives, the command's modal run of the sheet is replaced by this function,
        // and the value it returns counts as the dialog's result. The braces end the Scope before
        // the OK run below installs its own.
        CPageSetupSheet::RunSeam::Scope cancel(CPageSetupSheet::runSeam(), [&](CPageSetupSheet &sheet) {
            edit(sheet);
            sheet.reject();
            return sheet.result();
        });
        h.print->onCommand(ID_FILE_PAGE_SETUP);
    }
    const PrintSettings &after = h.print->printSettings();
    // After Cancel, a sample of margin, template, font and box values is unchanged.
    EXPECT_EQ(after.m_nLeftMargin, before.m_nLeftMargin);
    EXPECT_EQ(after.m_strHeader, before.m_strHeader);
    EXPECT_EQ(after.m_lfWord.lfHeight, before.m_lfWord.lfHeight);
    EXPECT_EQ(after.m_bPrintLesson, before.m_bPrintLesson);
    {
        CPageSetupSheet::RunSeam::Scope ok(CPageSetupSheet::runSeam(), [&](CPageSetupSheet &sheet) {
            edit(sheet);
            sheet.accept();
            return sheet.result();
        });
        h.print->onCommand(ID_FILE_PAGE_SETUP);
    }
    // No message box at all, so every edge value above was accepted.
    EXPECT_TRUE(h.boxes.texts.isEmpty()) << h.boxes.texts.join('|').toStdString();
    EXPECT_EQ(after.m_nLeftMargin, 0);
    EXPECT_EQ(after.m_nRightMargin, 200);
    EXPECT_EQ(after.m_nTopMargin, 150);
    EXPECT_EQ(after.m_nBottomMargin, 7);
    EXPECT_EQ(after.m_nLineSpacing, 50);
    EXPECT_FALSE(after.m_bPrintHeader);
    EXPECT_FALSE(after.m_bPrintNumber);
    EXPECT_TRUE(after.m_bPrintLesson);
    EXPECT_TRUE(after.m_bMirrorHeader);
    EXPECT_TRUE(after.m_bPrintFooter);
    // The header is kept in the program's text encoding, so it is compared after the same
    // conversion.
    EXPECT_EQ(after.m_strHeader, TextCodec::programText("第 #Page# 页"));
    // lfHeight holds tenths of a point: the 12 points chosen are stored as 120.
    EXPECT_EQ(after.m_lfWord.lfHeight, 120);
    EXPECT_STREQ(after.m_lfWord.lfFaceName, "DejaVu Serif");
    EXPECT_TRUE(after.m_lfWord.lfItalic && after.m_lfWord.lfUnderline);
    // The text font is untouched, because only the Word button was used.
    EXPECT_EQ(after.m_lfText.lfHeight, before.m_lfText.lfHeight);

    h.doc.UpdateAllViewsInitial();   // New or Open: back to the defaults
    EXPECT_EQ(h.print->printSettings().m_nLeftMargin, defaults().m_nLeftMargin);
    EXPECT_EQ(h.print->printSettings().m_lfWord.lfHeight, defaults().m_lfWord.lfHeight);
}

// Paints into an image of the preview's minimum size, filled red beforehand. Any pixel the paint
// leaves alone therefore stays red and cannot match a drawn colour by chance.
QImage render(const QWidget &preview, const std::function<void(QPainter &)> &paint)
{
    QImage image(preview.minimumSize(), QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    paint(painter);
    return image;
}

// Each case sets a size through the stubbed dialog. The stored height is in tenths (10.5 is stored
// as 105), the caption is face, comma and the size with no trailing ".0", and the button itself is
// drawn at that size.
TEST(PageSetup, FontSizesAreKeptAsChosenAndCancelChangesNothing)
{
    ShownSheet s;
    CPageSetupFontPage &page = *s.sheet.m_fontPage;
    QPushButton *button = page.button(CPageSetupFontPage::Text);
    const auto sample = [&] {
        return render(*page.preview(), [&](QPainter &p) { page.preview()->paintPreview(p); });
    };
    const struct { qreal points; int stored; const char *size; } cases[] = {
        {10, 100, "10"}, {12, 120, "12"}, {10.5, 105, "10.5"}, {9, 90, "9"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.points);
        // One Scope per loop pass, so each case installs its own size and removes it again.
        FontDialog::ChooseSeam::Scope choose(FontDialog::seam(), [&](const QFont &initial) {
            QFont chosen = initial;
            chosen.setPointSizeF(c.points);
            return std::optional<QFont>(chosen);
        });
        button->click();
        EXPECT_EQ(s.sheet.settings().m_lfText.lfHeight, c.stored);
        EXPECT_EQ(button->text(), QString::fromUtf8(s.sheet.settings().m_lfText.lfFaceName) + QLatin1Char(',') + QLatin1String(c.size));
        EXPECT_DOUBLE_EQ(button->font().pointSizeF(), c.points);
    }
    // The dialog opens at the record's size; Cancel keeps record, caption and sample.
    const LogFont kept = s.sheet.settings().m_lfText;
    const QString caption = button->text();
    const QImage before = sample();
    // Records the font the dialog was opened with. After the last case that must be 9 points, read
    // back from the stored 90.
    qreal offered = 0;
    FontDialog::ChooseSeam::Scope cancel(FontDialog::seam(), [&](const QFont &initial) {
        offered = initial.pointSizeF();
        // An empty optional stands for Cancel in the dialog seam.
        return std::optional<QFont>();
    });
    button->click();
    EXPECT_DOUBLE_EQ(offered, 9);
    EXPECT_EQ(s.sheet.settings().m_lfText.lfHeight, kept.lfHeight);
    EXPECT_EQ(button->text(), caption);
    EXPECT_EQ(sample(), before);
}

// The size line of Qt's font dialog: the one edit that takes numbers.
QLineEdit *sizeEdit(QFontDialog &dialog)
{
    // Returns the first child edit that has a validator, or null when none has one.
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
        if (edit->validator())
            return edit;
    }
    return nullptr;
}

// Through the real font dialog: each default record opens on the family that prints it,
// at its size and weight; OK without a change leaves the record byte for byte, and a new
// size alone keeps face and weight.
TEST(PageSetup, TheRealFontDialogKeepsEachDefaultFontAsChosen)
{
    ShownSheet s;
    CPageSetupFontPage &page = *s.sheet.m_fontPage;
    const PrintSettings &shown = s.sheet.settings();
    const struct { CPageSetupFontPage::Role role; const LogFont *record; } fonts[] = {
        {CPageSetupFontPage::Header, &shown.m_lfHeader}, {CPageSetupFontPage::Footer, &shown.m_lfFooter},
        {CPageSetupFontPage::Word, &shown.m_lfWord},     {CPageSetupFontPage::Phonetic, &shown.m_lfPhonetic},
        {CPageSetupFontPage::Text, &shown.m_lfText},
    };
    for (const auto &f : fonts) {
        const LogFont before = *f.record;
        SCOPED_TRACE(before.lfFaceName);
        // The record converted at the printer resolution. QFontInfo gives the family that is
        // really matched, which may differ from the face name, and the dialog is expected to open
        // on that matched family.
        const QFont printed = before.toFont(PrinterSettings::kResolution);
        const QString printedFamily = QFontInfo(printed).family();
        QFont opened;
        {
            // The handler receives the modal dialog that the next click opens; handledClass then
            // reports the class of the dialog it received.
            ModalHandler ok([&](QDialog *dialog) {
                auto *fontDialog = qobject_cast<QFontDialog *>(dialog);
                ASSERT_NE(fontDialog, nullptr);
                opened = fontDialog->currentFont();
                dialog->accept();
            });
            page.button(f.role)->click();
            EXPECT_EQ(ok.handledClass(), QStringLiteral("QFontDialog"));
        }
        EXPECT_EQ(opened.family(), printedFamily);
        EXPECT_EQ(opened.pointSize(), before.lfHeight / 10);
        // At the printed weight, or at the family's style nearest to it when it has no other.
        const int printedWeight = QFontInfo(printed).weight();
        // For every style of the family with the same slant, the opened weight must be at least as
        // close to the printed weight as that style's weight, so the dialog picked the nearest
        // style.
        for (const QString &style : QFontDatabase::styles(printedFamily)) {
            if (QFontDatabase::italic(printedFamily, style) == opened.italic()) {
                EXPECT_LE(std::abs(opened.weight() - printedWeight),
                          std::abs(QFontDatabase::weight(printedFamily, style) - printedWeight)) << style.toStdString();
            }
        }
        EXPECT_EQ(opened.italic(), bool(before.lfItalic));
        // memcmp over the whole record, so OK without a change must leave every byte as it was,
        // padding and the bytes after the face name included.
        EXPECT_EQ(std::memcmp(f.record, &before, sizeof before), 0) << f.record->lfFaceName << " " << f.record->lfWeight;

        {
            ModalHandler bigger([&](QDialog *dialog) {
                auto *fontDialog = qobject_cast<QFontDialog *>(dialog);
                ASSERT_NE(fontDialog, nullptr);
                QLineEdit *size = sizeEdit(*fontDialog);
                ASSERT_NE(size, nullptr);
                // Typing 14 in the size line and pressing OK must change the height alone: it
                // becomes 140, while face and weight stay and the caption reads face followed by
                // ",14".
                size->setText(QStringLiteral("14"));
                dialog->accept();
            });
            page.button(f.role)->click();
        }
        EXPECT_STREQ(f.record->lfFaceName, before.lfFaceName);
        EXPECT_EQ(f.record->lfWeight, before.lfWeight);
        EXPECT_EQ(f.record->lfHeight, 140);
        EXPECT_EQ(page.button(f.role)->text(), QString::fromUtf8(before.lfFaceName) + QStringLiteral(",14"));
    }
}

// How many black pixels a row of the picture holds between two columns.
int inkInRow(const QImage &image, int y, int x0, int x1)
{
    // Counts pixels that are exactly black in columns x0 up to, but not including, x1.
    int ink = 0;
    for (int x = x0; x < x1; ++x)
        ink += image.pixelColor(x, y) == QColor(Qt::black);
    return ink;
}

TEST(PageSetup, PaperPreviewDrawsTheTypeAreaAndItsLines)
{
    PaperPreview preview;
    const auto draw = [&](int margin, int spacing) {
        // All four margins get the same value, so the type area is inset equally on each side.
        preview.setMargins(margin, margin, margin, margin, spacing);
        return render(preview, [&](QPainter &p) { preview.paintPreview(p); });
    };
    // Margins of 200 put the dotted type area 20 pixels in; lines every 13 pixels for 50.
    QImage image = draw(200, 50);
    EXPECT_GT(inkInRow(image, 20, 22, 118), 20);        // the area's top edge
    EXPECT_EQ(inkInRow(image, 19, 22, 118), 0);
    EXPECT_GT(inkInRow(image, 33, 22, 118), 20);        // the first line: top + 13
    EXPECT_EQ(inkInRow(image, 34, 22, 118), 0);
    EXPECT_GT(inkInRow(image, 46, 22, 118), 20);
    // Right of the 140-pixel sheet, the grey shadow is drawn.
    EXPECT_EQ(image.pixelColor(145, 100), QColor(128, 128, 128));   // the shadow
    // Below the sheet, the widget's window colour is painted rather than the red fill, so the
    // preview paints its own background.
    EXPECT_EQ(image.pixelColor(5, 155), preview.palette().color(QPalette::Window));
    // Margins of 0 put it on the sheet's edge; a spacing of 0 draws a line on every row.
    image = draw(0, 0);
    // With no margins and no spacing, rows 1, 2 and 3 are all inked as well as a row far down.
    for (int y : {1, 2, 3, 100})
        EXPECT_GT(inkInRow(image, y, 2, 138), 20) << y;
    // The dotted area lies over the sheet's solid edge.
    EXPECT_GT(inkInRow(image, 0, 0, 140), 20);
    // Fewer than all 140 pixels of row 0 are black, so the gaps of the dotted line are painted
    // over the solid edge.
    EXPECT_LT(inkInRow(image, 0, 0, 140), 140);
}

TEST(PageSetup, FontPreviewShowsTheSamplePage)
{
    FontPreview preview;
    PrintSettings s = defaults();
    preview.setFonts(s.m_lfHeader, s.m_lfFooter, s.m_lfWord, s.m_lfPhonetic, s.m_lfText);
    const QImage image = render(preview, [&](QPainter &p) { preview.paintPreview(p); });
    // The metrics use the header's point font on the image itself, so the height is measured at
    // the image's resolution.
    const QFontMetrics header(s.m_lfHeader.toPointFont(), const_cast<QImage *>(&image));
    // The rule is expected 10 pixels below the height of one header line.
    const int rule = header.height() + 10;
    // All 130 pixels from column 5 to column 135 are black: a solid rule.
    EXPECT_EQ(inkInRow(image, rule, 5, 135), 130);   // the header's rule
    int text = 0;
    // Sums the ink in rows 5 to 40 below the rule, in the left part of the page.
    for (int y = rule + 5; y < rule + 40; ++y)
        text += inkInRow(image, y, 5, 80);
    EXPECT_GT(text, 30);   // "welcome" and the rows below it
}

// Paper and orientation belong to Print Setup: the sheet's OK leaves them as chosen.
TEST(PageSetup, PaperAndOrientationChosenInPrintSetupSurviveOk)
{
    // The shared printer's layout is saved here and restored at the end, so the Letter landscape
    // layout does not reach later tests.
    QPrinter &printer = PrinterSettings::printer();
    const QPageLayout original = printer.pageLayout();
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Landscape);
    GridHarness h;
    h.open(numbered(3));
    // OK changes only the top margin, yet page size and orientation must still be the ones set
    // above.
    CPageSetupSheet::RunSeam::Scope ok(CPageSetupSheet::runSeam(), [](CPageSetupSheet &sheet) {
        sheet.m_paperPage->topEdit()->setText(QStringLiteral("180"));
        sheet.accept();
        return sheet.result();
    });
    h.print->onCommand(ID_FILE_PAGE_SETUP);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    printer.setPageLayout(original);
}

// The printed rules move with a margin changed in the sheet.
TEST(PageSetup, AMarginChangedInTheSheetMovesThePrintedRules)
{
    GridHarness h;
    h.open(numbered(3));
    const auto rules = [&] {
        // 23622 dots per metre is about 600 dots per inch (23622 × 0.0254 ≈ 600), matching the 600
        // passed to toDevice below.
        QImage page(1200, 1600, QImage::Format_RGB32);
        page.setDotsPerMeterX(23622);
        page.setDotsPerMeterY(23622);
        PrintJob job(h.print->printSettings(), h.doc.library(), PrintOutput::programTexts());
        job.begin(page, 0);
        // The rules laid out on page 1 for the controller's current settings.
        return job.layout(1).rules;
    };
    const auto pixels = [](int tenths) { return PaperMargins::toDevice(tenths, 0, 600); };
    // The first rule lies 5 pixels above the default top margin of 100.
    EXPECT_EQ(rules().front().y1(), pixels(100) - 5);
    CPageSetupSheet::RunSeam::Scope ok(CPageSetupSheet::runSeam(), [](CPageSetupSheet &sheet) {
        sheet.m_paperPage->topEdit()->setText(QStringLiteral("180"));
        sheet.m_paperPage->bottomEdit()->setText(QStringLiteral("40"));
        sheet.accept();
        return sheet.result();
    });
    h.print->onCommand(ID_FILE_PAGE_SETUP);
    EXPECT_EQ(rules().front().y1(), pixels(180) - 5);
    // The last rule lies 5 pixels below the bottom margin, counted up from the page's bottom edge
    // at 1600.
    EXPECT_EQ(rules().back().y1(), 1600 - pixels(40) + 5);
}

} // namespace
