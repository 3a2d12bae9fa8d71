// A teacher prints lessons and dictation sheets from the window: the lesson range, blanks and
// shuffle on a tab of the Print dialog and in the preview's tool bar, checked on real PDFs.
// The choices are the job's own: the next dialog starts from the defaults again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>

#include "platform/commandids.h"
#include "platform/printdialogs.h"
#include "platform/printersettings.h"
#include "print/libraryprinting.h"
#include "print/previewpage.h"
#include "print/printjoboptionswidget.h"
#include "print/printpreviewdialog.h"
#include "support/gridharness.h"
#include "support/recordingprinter.h"
#include "support/sampleprinting.h"

namespace {

using namespace gridtest;

// The words "w1".."w8" printed, in the order printed; each with the number before it.
QStringList printedWords(const QString &text)
{
    QStringList out;
    static const QRegularExpression entry(QStringLiteral("(\\d+)\\. +(w\\d+)\\b"));
    for (auto m = entry.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        out << match.captured(1) + QLatin1Char(' ') + match.captured(2);
    }
    return out;
}

// Entries w1..w8 in lessons 3 0 5 4 65535 3 6 2, meanings m1..m8.
struct LessonGrid : GridHarness
{
    LessonGrid()
    {
        const uint16_t lessons[] = {3, 0, 5, 4, 65535, 3, 6, 2};
        std::vector<Entry> entries;
        for (int n = 1; n <= 8; ++n)
            entries.push_back({"w" + std::to_string(n), "5welkEm", "m" + std::to_string(n), lessons[n - 1]});
        open(entries);
        print->printSettings().m_strFooter = "#LibName#";
    }
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("out.pdf"));
};

// Plays the Print dialog: what its options tab offered, then a PDF and the choices given.
class PrintDialogPlayer
{
public:
    PrintDialogPlayer(const QString &path, std::function<void(PrintJobOptionsWidget &)> choose)
        : m_scope(PrintDialogs::printSeam(), [=, this](QPrinter &printer, PrintDialogs::PrintChoice &choice) {
              ++shown;
              auto *tab = qobject_cast<PrintJobOptionsWidget *>(choice.optionsTab);
              EXPECT_NE(tab, nullptr);
              if (!tab)
                  return false;
              offered = tab->options();
              printer.setOutputFormat(QPrinter::PdfFormat);
              printer.setOutputFileName(path);
              choose(*tab);
              return true;
          })
    {
    }
    ~PrintDialogPlayer() { PrinterSettings::printer().setOutputFileName(QString()); }

    PrintJobOptions offered;
    int shown = 0;

private:
    PrintDialogs::PrintSeam::Scope m_scope;
};

void chooseLessons(PrintJobOptionsWidget &tab, int from, int to)
{
    tab.box("lessonsOnly")->click();
    tab.lessonTo()->setValue(to);
    tab.lessonFrom()->setValue(from);
}

TEST(LessonSheets, TheDialogsLessonRangePrintsThoseLessonsWithTheirNumbers)
{
    LessonGrid g;
    const struct { int from, to; QStringList printed; } table[] = {
        {3, 3, {"1 w1", "6 w6"}},
        {3, 5, {"1 w1", "3 w3", "4 w4", "6 w6"}},
        {0, 0, {"2 w2"}},
        {65535, 65535, {"5 w5"}},
        {2, 65535, {"1 w1", "3 w3", "4 w4", "5 w5", "6 w6", "7 w7", "8 w8"}},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.from);
        QFile::remove(g.pdf);
        PrintDialogPlayer dialog(g.pdf, [&](PrintJobOptionsWidget &tab) { chooseLessons(tab, row.from, row.to); });
        g.print->onCommand(ID_FILE_PRINT);
        ASSERT_EQ(dialog.shown, 1);
        EXPECT_EQ(dialog.offered, PrintJobOptions());   // every dialog starts from the defaults
        EXPECT_EQ(printedWords(pdfLayoutText(g.pdf)), row.printed);
        EXPECT_TRUE(g.boxes.texts.isEmpty()) << g.boxes.texts.join('|').toStdString();
    }
}

TEST(LessonSheets, AnEmptyRangeSaysSoAndPrintsNothing)
{
    LessonGrid g;
    PrintDialogPlayer dialog(g.pdf, [&](PrintJobOptionsWidget &tab) { chooseLessons(tab, 7, 9); });
    g.print->onCommand(ID_FILE_PRINT);
    EXPECT_EQ(g.boxes.texts, QStringList{QStringLiteral("第 7 至 9 课没有单词，没有打印。")});
    EXPECT_FALSE(QFile::exists(g.pdf));
}

// The sheet of lessons 3 to 5 with the meanings blank and shuffled, then its answer key from
// the same seed: the same entries in the same order, numbered 1 to N, the seed in the footer.
TEST(LessonSheets, ADictationSheetAndItsAnswerKey)
{
    LessonGrid g;
    const auto dictation = [&](bool blank) {
        return [blank](PrintJobOptionsWidget &tab) {
            chooseLessons(tab, 3, 5);
            if (blank)
                tab.box("blankMeaning")->click();
            tab.box("shuffle")->click();
            tab.seedEdit()->setText(QStringLiteral("2026"));
        };
    };
    QString sheet, key;
    {
        PrintDialogPlayer dialog(g.pdf, dictation(true));
        g.print->onCommand(ID_FILE_PRINT);
        sheet = pdfLayoutText(g.pdf);
    }
    {
        PrintDialogPlayer dialog(g.pdf, dictation(false));
        g.print->onCommand(ID_FILE_PRINT);
        EXPECT_EQ(dialog.offered, PrintJobOptions());   // nothing of the sheet was remembered
        key = pdfLayoutText(g.pdf);
    }
    const QStringList sheetWords = printedWords(sheet);
    EXPECT_EQ(sheetWords.size(), 4);
    EXPECT_EQ(printedWords(key), sheetWords);
    for (int n = 0; n < sheetWords.size(); ++n)
        EXPECT_TRUE(sheetWords[n].startsWith(QString::number(n + 1) + QLatin1Char(' '))) << sheetWords[n].toStdString();
    for (const char *meaning : {"m1", "m3", "m4", "m6"}) {
        EXPECT_FALSE(sheet.contains(QLatin1String(meaning))) << meaning;
        EXPECT_TRUE(key.contains(QLatin1String(meaning))) << meaning;
    }
    EXPECT_TRUE(sheet.contains(QStringLiteral("打乱顺序：2026")));
    EXPECT_TRUE(key.contains(QStringLiteral("打乱顺序：2026")));
}

// The words a preview page draws, in the order drawn.
QStringList previewedWords(PrintPreviewDialog &dialog)
{
    RecordingDevice screen(PrinterSettings::printer());
    QPainter painter(&screen);
    dialog.pageView()->paintPage(painter);
    painter.end();
    QStringList words;
    static const QRegularExpression word(QStringLiteral("'(w\\d+)'$"));
    for (const QString &call : screen.calls())
        if (const auto m = word.match(call); m.hasMatch())
            words << m.captured(1);
    return words;
}

TEST(LessonSheets, ThePreviewsToolBarChoosesTheLessonsAndPrintGoesOnWithThem)
{
    LessonGrid g;
    PrintDialogPlayer print(g.pdf, [](PrintJobOptionsWidget &) {});
    QStringList seen;
    PrintPreviewDialog::RunSeam::Scope run(PrintPreviewDialog::runSeam(), [&](PrintPreviewDialog &dialog) {
        auto *bar = dialog.findChild<QToolBar *>(QStringLiteral("optionsBar"));
        auto *options = dialog.findChild<PrintJobOptionsWidget *>();
        EXPECT_TRUE(bar && options && bar->isAncestorOf(options));
        if (!options)
            return 0;
        seen << previewedWords(dialog).join(' ');
        const struct { int from, to; } ranges[] = {{3, 3}, {3, 5}, {0, 0}, {65535, 65535}, {7, 9}};
        options->box("lessonsOnly")->click();
        for (const auto &range : ranges) {
            options->lessonTo()->setValue(range.to);
            options->lessonFrom()->setValue(range.from);
            seen << previewedWords(dialog).join(' ');
        }
        // An empty range shows so and cannot be printed.
        EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("pageLabel"))->text(), QStringLiteral("所选课号没有单词"));
        EXPECT_FALSE(dialog.action("print")->isEnabled());
        options->lessonFrom()->setValue(3);
        options->lessonTo()->setValue(5);
        EXPECT_TRUE(dialog.action("print")->isEnabled());
        dialog.action("print")->trigger();
        return dialog.result();
    });
    EXPECT_TRUE(LibraryPrinting(g.print->printSettings(), g.doc.library(), {}).preview(g.view.get()));
    EXPECT_EQ(seen, (QStringList{"w1 w2 w3 w4 w5 w6 w7 w8", "w1 w6", "w1 w3 w4 w6", "w2", "w5", ""}));
    ASSERT_EQ(print.shown, 1);
    EXPECT_EQ(print.offered.lessons, (LessonRange{3, 5}));   // the Print dialog goes on with them
    EXPECT_EQ(printedWords(pdfLayoutText(g.pdf)), (QStringList{"1 w1", "3 w3", "4 w4", "6 w6"}));
}

} // namespace
