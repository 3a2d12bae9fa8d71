// The Print and Print Preview commands of the grid, print setup, and the start after another
// program handed a library over: what the dialogs are offered and what comes out.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "app/commandactions.h"
#include "platform/commandids.h"
#include "platform/printdialogs.h"
#include "platform/printersettings.h"
#include "print/libraryprinting.h"
#include "print/previewpage.h"
#include "print/printjob.h"
#include "print/printoutput.h"
#include "print/printpreviewdialog.h"
#include "support/appfixture.h"
#include "support/gridharness.h"
#include "support/recordingprinter.h"

namespace {

using namespace gridtest;
using Range = PrintDialogs::PrintChoice::Range;

QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

int pdfPages(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(process.waitForFinished(60000));
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
    return at < 0 ? -1 : info.mid(at + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

// Lets the Print dialog choose a PDF file and a range, and remembers what it was offered.
class PrintToPdf
{
public:
    PrintToPdf(const QString &path, Range range, int from = 0, int to = 0)
        : m_scope(PrintDialogs::printSeam(), [=, this](QPrinter &printer, PrintDialogs::PrintChoice &choice) {
              offered = choice;
              ++shown;
              printer.setOutputFormat(QPrinter::PdfFormat);
              printer.setOutputFileName(path);
              choice.range = range;
              choice.fromPage = from;
              choice.toPage = to;
              return true;
          })
    {
    }
    // The application's printer goes back to its own output.
    ~PrintToPdf() { PrinterSettings::printer().setOutputFileName(QString()); }

    PrintDialogs::PrintChoice offered;
    int shown = 0;

private:
    PrintDialogs::PrintSeam::Scope m_scope;
};

// Words "w1".. with transcriptions and meanings, and a footer without the time, so that
// two jobs draw the same.
struct PrintGrid : GridHarness
{
    explicit PrintGrid(int count)
    {
        open(numbered(count));
        view->printSettings().m_strFooter = "#LibName#";
    }
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("out.pdf"));
};

TEST(PrintCommands, TheSelectionChoicePrintsExactlyTheSelectedEntriesInLibraryOrder)
{
    PrintGrid g(12);
    g.run("click 9 1; ctrl 3 1; ctrl 5 1");
    ASSERT_EQ(selectionDump(*g.view), "[5 3 9]");
    PrintToPdf dialog(g.pdf, Range::Selection);
    g.view->onCommand(ID_FILE_PRINT);
    ASSERT_EQ(dialog.shown, 1);
    EXPECT_TRUE(dialog.offered.selectionOffered);
    EXPECT_EQ(dialog.offered.range, Range::All);   // the choice the dialog starts with
    const QString text = pdfText(g.pdf);
    const qsizetype w3 = text.indexOf(QStringLiteral("3. w3")), w5 = text.indexOf(QStringLiteral("5. w5")),
                    w9 = text.indexOf(QStringLiteral("9. w9"));
    EXPECT_TRUE(w3 >= 0 && w3 < w5 && w5 < w9) << text.toStdString();
    for (const char *absent : {"w1 ", "w2 ", "w4 ", "w12 "})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
    EXPECT_TRUE(g.boxes.texts.isEmpty());
}

TEST(PrintCommands, AllAndPageRangesPrintWholePagesOfTheLibrary)
{
    PrintGrid g(150);   // three pages on A4 at the default margins and fonts
    {
        PrintToPdf dialog(g.pdf, Range::All);
        g.view->onCommand(ID_FILE_PRINT);
        EXPECT_FALSE(dialog.offered.selectionOffered);   // nothing selected, nothing to offer
        EXPECT_GE(dialog.offered.lastPage, 3);
        EXPECT_EQ(pdfPages(g.pdf), dialog.offered.lastPage);
    }
    {
        PrintToPdf dialog(g.pdf, Range::Pages, 2, 2);
        g.view->onCommand(ID_FILE_PRINT);
        EXPECT_EQ(pdfPages(g.pdf), 1);
        const QString text = pdfText(g.pdf);
        EXPECT_FALSE(text.contains(QStringLiteral(" w1 ")));
        EXPECT_FALSE(text.contains(QStringLiteral("150.")));
    }
}

TEST(PrintCommands, ACancelledDialogPrintsNothing)
{
    PrintGrid g(3);
    PrintDialogs::PrintSeam::Scope cancel(PrintDialogs::printSeam(),
                                          [](QPrinter &printer, PrintDialogs::PrintChoice &) {
                                              printer.setOutputFormat(QPrinter::PdfFormat);
                                              printer.setOutputFileName(QStringLiteral("/nonexistent/x.pdf"));
                                              return false;
                                          });
    g.view->onCommand(ID_FILE_PRINT);
    PrinterSettings::printer().setOutputFileName(QString());
    EXPECT_TRUE(g.boxes.texts.isEmpty());   // not even a failure to report
}

TEST(PrintCommands, APrinterThatCannotBeWrittenIsReported)
{
    PrintGrid g(3);
    PrintToPdf dialog(QStringLiteral("/nonexistent/folder/out.pdf"), Range::All);
    g.view->onCommand(ID_FILE_PRINT);
    ASSERT_EQ(g.boxes.texts.size(), 1);
    EXPECT_TRUE(g.boxes.texts[0].contains(QStringLiteral("/nonexistent/folder/out.pdf")));
}

// The preview draws every text, rule and logo of a page where the printer gets it.
TEST(PrintPreview, DrawsThePagesAsThePrinterGetsThem)
{
    PrintGrid g(150);
    RecordingPrinter printer(PrinterSettings::printer());
    PrintJob job(g.view->printSettings(), g.doc.library(), PrintOutput::programTexts());
    ASSERT_TRUE(PrintOutput::print(printer, job, 2, 3));
    const QStringList printed = printer.calls();
    const qsizetype pageBreak = printed.indexOf(QStringLiteral("page"));
    ASSERT_GT(pageBreak, 0);
    const QStringList printedPages[] = {printed.mid(0, pageBreak), printed.mid(pageBreak + 1)};

    int previewed = 0;
    PrintPreviewDialog::RunSeam::Scope run(PrintPreviewDialog::runSeam(), [&](PrintPreviewDialog &dialog) {
        for (int page : {2, 3}) {
            dialog.pageView()->setPage(page);
            RecordingDevice screen(PrinterSettings::printer());
            QPainter painter(&screen);
            dialog.pageView()->paintPage(painter);
            painter.end();
            EXPECT_EQ(screen.calls(), printedPages[page - 2]) << "page " << page;
            ++previewed;
        }
        return 0;
    });
    LibraryPrinting(g.view->printSettings(), g.doc.library(), {}).preview(g.view.get());
    EXPECT_EQ(previewed, 2);
    EXPECT_TRUE(printedPages[1].filter(QStringLiteral("'101.'")).size() == 1 ||
                printedPages[0].filter(QStringLiteral("'101.'")).size() == 1);
}

TEST(PrintPreview, PagesStepWithinTheJobAndPrintLeadsToThePrintDialog)
{
    PrintGrid g(150);
    PrintToPdf print(g.pdf, Range::All);
    QStringList seen;
    PrintPreviewDialog::RunSeam::Scope run(PrintPreviewDialog::runSeam(), [&](PrintPreviewDialog &dialog) {
        const auto label = [&] { return dialog.findChild<QLabel *>(QStringLiteral("pageLabel"))->text(); };
        const auto state = [&] {
            QString s = label();
            for (const char *name : {"first", "previous", "next", "last"})
                s += dialog.action(name)->isEnabled() ? QStringLiteral(" +") : QStringLiteral(" -");
            return s;
        };
        seen << state();
        dialog.action("next")->trigger();
        seen << state();
        dialog.action("last")->trigger();
        dialog.action("next")->trigger();   // disabled: stays on the last page
        seen << state();
        // Zoom: the whole page first, then steps in and back out to it.
        EXPECT_FALSE(dialog.action("zoomOut")->isEnabled());
        dialog.action("zoomIn")->trigger();
        EXPECT_DOUBLE_EQ(dialog.pageView()->scale(), 0.125);
        dialog.action("zoomIn")->trigger();
        EXPECT_DOUBLE_EQ(dialog.pageView()->scale(), 0.25);
        dialog.action("zoomOut")->trigger();
        dialog.action("zoomOut")->trigger();
        EXPECT_EQ(dialog.pageView()->zoom(), 0);
        EXPECT_FALSE(dialog.action("zoomOut")->isEnabled());
        dialog.action("print")->trigger();
        return dialog.result();
    });
    const bool printed = LibraryPrinting(g.view->printSettings(), g.doc.library(), {}).preview(g.view.get());
    const int pages = print.offered.lastPage;
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0], QStringLiteral("第 1 页，共 %1 页 - - + +").arg(pages));
    EXPECT_EQ(seen[1], QStringLiteral("第 2 页，共 %1 页 + + + +").arg(pages));
    EXPECT_EQ(seen[2], QStringLiteral("第 %1 页，共 %1 页 + + - -").arg(pages));
    EXPECT_TRUE(printed);
    EXPECT_EQ(print.shown, 1);
    EXPECT_EQ(pdfPages(g.pdf), pages);
}

class HandOverTest : public AppFixture
{
};

// With the switch: the message first, then the Print dialog, once; a later New or Open
// asks for nothing.
TEST_F(HandOverTest, TellsTheUserThenOpensThePrintDialogOnce)
{
    const QString path = makeLibrary(QStringLiteral("two.bwl"), {"alpha", "beta"});
    const QString message =
        QStringLiteral("《翰墨星舟》已把选定单词载入了《vador》中，请使用《vador》浏览、编辑、打印词库。");
    for (const bool handOver : {true, false}) {
        SCOPED_TRACE(handOver);
        QStringList events;
        MessageBox::BoxSeam::Scope box(MessageBox::seam(),
                                       [&](QWidget *, const QString &text, QMessageBox::StandardButtons) {
                                           events << text;
                                           return QMessageBox::Ok;
                                       });
        PrintDialogs::PrintSeam::Scope print(PrintDialogs::printSeam(),
                                             [&](QPrinter &, PrintDialogs::PrintChoice &choice) {
                                                 events << QStringLiteral("print %1").arg(choice.lastPage);
                                                 return false;
                                             });
        start(handOver ? QStringList{QStringLiteral("/dp"), path} : QStringList{path});
        ASSERT_TRUE(started);
        EXPECT_TRUE(events.isEmpty());   // nothing before the window is up
        QTest::qWait(20);
        const QStringList expected = handOver ? QStringList{message, QStringLiteral("print 1")} : QStringList{};
        EXPECT_EQ(events, expected);
        EXPECT_FALSE(frame()->handOver());
        ASSERT_TRUE(frame()->openLibrary(path));
        QTest::qWait(20);
        EXPECT_EQ(events, expected);
        app.reset();
    }
}

TEST_F(HandOverTest, PrintSetupWorksOnTheApplicationsPrinter)
{
    start();
    QPrinter *given = nullptr;
    PrintDialogs::SetupSeam::Scope setup(PrintDialogs::setupSeam(), [&](QPrinter &printer) {
        given = &printer;
        return true;
    });
    QAction *action = frame()->commands()->action(ID_FILE_PRINT_SETUP);
    frame()->rightPane()->setFocus();
    frame()->updateCommands();
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(given, &PrinterSettings::printer());
}

} // namespace
