// Page setup is remembered: what the user chose on OK is where New, Open, the next start and
// printing from the command line begin; "恢复默认" brings the built-in values back. Every
// test keeps its settings in a temporary folder, never in the user's own.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <cstring>

#include "app/commandactions.h"
#include "platform/commandids.h"
#include "platform/fonts.h"
#include "platform/textcodec.h"
#include "print/pagesetupsheet.h"
#include "print/printsettingsstore.h"
#include "support/appfixture.h"
#include "app/mainframe.h"
#include "print/printcontroller.h"

namespace {

// The same built-in values the sheet offers, made with the family that draws transcriptions.
PrintSettings builtIn()
{
    return PrintSettings::defaults(Fonts::phoneticFamily().toUtf8().constData());
}

// Settings unlike the built-in ones in every part the sheet shows.
PrintSettings chosen()
{
    // Includes values at the edges of the ranges: margins of 0 and 200 and a spacing of 50. A
    // store that clamped or dropped edge values would fail the round trip.
    PrintSettings s = builtIn();
    s.m_nLeftMargin = 200;
    s.m_nRightMargin = 0;
    s.m_nTopMargin = 150;
    s.m_nBottomMargin = 7;
    s.m_nLineSpacing = 50;
    s.m_bPrintHeader = false;
    s.m_bPrintFooter = false;
    s.m_bPrintNumber = false;
    s.m_bPrintWord = false;
    s.m_bPrintPhonetic = false;
    s.m_bPrintMeaning = false;
    s.m_bPrintLesson = true;
    s.m_bMirrorHeader = true;
    s.m_layout = PrintSettings::Layout::Table;
    s.m_bTableRules = false;
    s.m_strHeader = TextCodec::programText("第 #Page# 页");
    s.m_strFooter = TextCodec::programText("页脚");
    // All five fonts get the same face, size, weight and style; a height of 125 is 12.5 points in
    // tenths.
    for (LogFont *font : {&s.m_lfWord, &s.m_lfPhonetic, &s.m_lfText, &s.m_lfHeader, &s.m_lfFooter}) {
        font->setFace("DejaVu Serif");
        font->lfHeight = 125;
        font->lfWeight = 600;
        font->lfItalic = 1;
        font->lfUnderline = 1;
    }
    return s;
}

// Compares every field the sheet shows, the fonts as raw bytes, so padding and the bytes after the
// face name count too.
bool same(const PrintSettings &a, const PrintSettings &b)
{
    const auto fontsEqual = [](const LogFont &x, const LogFont &y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    return a.m_nLeftMargin == b.m_nLeftMargin && a.m_nRightMargin == b.m_nRightMargin &&
           a.m_nTopMargin == b.m_nTopMargin && a.m_nBottomMargin == b.m_nBottomMargin &&
           a.m_nLineSpacing == b.m_nLineSpacing && a.m_bPrintHeader == b.m_bPrintHeader &&
           a.m_bPrintFooter == b.m_bPrintFooter && a.m_bPrintNumber == b.m_bPrintNumber &&
           a.m_bPrintWord == b.m_bPrintWord && a.m_bPrintPhonetic == b.m_bPrintPhonetic &&
           a.m_bPrintMeaning == b.m_bPrintMeaning && a.m_bPrintLesson == b.m_bPrintLesson &&
           a.m_bMirrorHeader == b.m_bMirrorHeader && a.m_layout == b.m_layout &&
           a.m_bTableRules == b.m_bTableRules && a.m_strHeader == b.m_strHeader &&
           a.m_strFooter == b.m_strFooter && fontsEqual(a.m_lfWord, b.m_lfWord) &&
           fontsEqual(a.m_lfPhonetic, b.m_lfPhonetic) && fontsEqual(a.m_lfText, b.m_lfText) &&
           fontsEqual(a.m_lfHeader, b.m_lfHeader) && fontsEqual(a.m_lfFooter, b.m_lfFooter);
}

class PageSetupMemoryTest : public AppFixture
{
protected:
    // The settings the window's print controller holds right now.
    const PrintSettings &shown() const { return frame()->printController()->printSettings(); }

    // Page setup through the window's command: the sheet gets settings and OK.
    void chooseInSheet(const PrintSettings &settings)
    {
        // load replaces whatever the sheet opened on, so OK gives back exactly settings.
        CPageSetupSheet::RunSeam::Scope ok(CPageSetupSheet::runSeam(), [&](CPageSetupSheet &sheet) {
            sheet.load(settings);
            sheet.accept();
            return sheet.result();
        });
        frame()->printController()->onCommand(ID_FILE_PAGE_SETUP);
    }
};

TEST_F(PageSetupMemoryTest, ChoicesOnOkSurviveNewOpenAndARestart)
{
    // A library file with two entries; the first start opens it.
    const QString library = makeLibrary(QStringLiteral("a.bwl"), {"apple", "pear"});
    start({library});
    ASSERT_TRUE(started);
    // The fixture keeps its settings in a temporary folder, so the first start finds no remembered
    // page setup.
    EXPECT_TRUE(same(shown(), builtIn()));   // the first start: the built-in values

    // Cancel remembers nothing.
    {
        // The chosen values are loaded into the sheet and then dropped by Cancel, so New
        // afterwards still shows the built-in values.
        CPageSetupSheet::RunSeam::Scope cancel(CPageSetupSheet::runSeam(), [](CPageSetupSheet &sheet) {
            sheet.load(chosen());
            sheet.reject();
            return sheet.result();
        });
        frame()->printController()->onCommand(ID_FILE_PAGE_SETUP);
    }
    frame()->commands()->action(ID_FILE_NEW)->trigger();
    EXPECT_TRUE(same(shown(), builtIn()));

    chooseInSheet(chosen());
    EXPECT_TRUE(same(shown(), chosen()));
    frame()->commands()->action(ID_FILE_NEW)->trigger();
    EXPECT_TRUE(same(shown(), chosen())) << "New";
    ASSERT_TRUE(frame()->openLibrary(library));
    EXPECT_TRUE(same(shown(), chosen())) << "Open";

    // Ends the application; the second start has only the settings saved on OK to go by.
    app.reset();
    start({library});
    ASSERT_TRUE(started);
    EXPECT_TRUE(same(shown(), chosen())) << "the next start";
}

TEST_F(PageSetupMemoryTest, RestoreDefaultsBringsTheBuiltInValuesBack)
{
    start();
    ASSERT_TRUE(started);
    chooseInSheet(chosen());
    CPageSetupSheet::RunSeam::Scope ok(CPageSetupSheet::runSeam(), [&](CPageSetupSheet &sheet) {
        EXPECT_TRUE(same(sheet.settings(), chosen()));   // the sheet opens on what was chosen
        auto *restore = sheet.findChild<QPushButton *>(QStringLiteral("restoreDefaults"));
        // EXPECT rather than ASSERT, so the if keeps a missing button from being clicked while the
        // rest still runs.
        EXPECT_NE(restore, nullptr);
        if (restore) {
            EXPECT_EQ(restore->text(), QStringLiteral("恢复默认"));
            restore->click();
        }
        // After restoring, the left margin field shows 100, the built-in value, where chosen had
        // 200.
        EXPECT_EQ(sheet.findChild<QLineEdit *>(QStringLiteral("leftMargin"))->text(), QStringLiteral("100"));
        sheet.accept();
        return sheet.result();
    });
    frame()->printController()->onCommand(ID_FILE_PAGE_SETUP);
    // OK after restoring remembers the built-in values, so New starts from them as well.
    EXPECT_TRUE(same(shown(), builtIn()));
    frame()->commands()->action(ID_FILE_NEW)->trigger();
    EXPECT_TRUE(same(shown(), builtIn()));
}

// What the store keeps reads back whole; what it cannot use reads as the built-in value.
TEST_F(PageSetupMemoryTest, TheStoreKeepsEveryFieldAndRefusesWhatIsOutOfRange)
{
    // An INI file at the fixture's temporary path; the store reads and writes through this
    // QSettings.
    QSettings settings(settingsPath(), QSettings::IniFormat);
    PrintSettingsStore store(settings);
    // A file with nothing in it loads as the built-in values.
    EXPECT_TRUE(same(store.load(), builtIn()));
    store.save(chosen());
    // A second store on the same QSettings reads back everything the first one saved.
    EXPECT_TRUE(same(PrintSettingsStore(settings).load(), chosen()));

    // Each value is unusable: 201 is over the margin bound of 200, "ten" is not a number, -1 is
    // below the spacing bound of 0, the emoji cannot be encoded, a font height is 0, a face is
    // empty, and the layout name is unknown.
    const struct { const char *key; QVariant value; } damaged[] = {
        {"PageSetup/leftMargin", 201},         {"PageSetup/topMargin", QStringLiteral("ten")},
        {"PageSetup/lineSpacing", -1},         {"PageSetup/header", QStringLiteral("😀")},
        {"PageSetup/wordFont/height", 0},      {"PageSetup/textFont/face", QString()},
        {"PageSetup/layout", QStringLiteral("grid")},
    };
    for (const auto &d : damaged)
        settings.setValue(QLatin1String(d.key), d.value);
    // Every damaged field falls back to its built-in value. A damaged font key brings back the
    // whole built-in font record, not just that one part.
    const PrintSettings read = store.load();
    const PrintSettings base = builtIn();
    EXPECT_EQ(read.m_nLeftMargin, base.m_nLeftMargin);
    EXPECT_EQ(read.m_nTopMargin, base.m_nTopMargin);
    EXPECT_EQ(read.m_nLineSpacing, base.m_nLineSpacing);
    EXPECT_EQ(read.m_strHeader, base.m_strHeader);
    EXPECT_EQ(read.m_layout, PrintSettings::Layout::List);
    EXPECT_EQ(std::memcmp(&read.m_lfWord, &base.m_lfWord, sizeof read.m_lfWord), 0);
    EXPECT_EQ(std::memcmp(&read.m_lfText, &base.m_lfText, sizeof read.m_lfText), 0);
    // The rest as remembered.
    EXPECT_EQ(read.m_nRightMargin, 0);
    EXPECT_EQ(read.m_strFooter, chosen().m_strFooter);
    const PrintSettings remembered = chosen();
    EXPECT_EQ(std::memcmp(&read.m_lfHeader, &remembered.m_lfHeader, sizeof read.m_lfHeader), 0);
}

} // namespace
