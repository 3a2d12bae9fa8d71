// The Print and Print Preview commands of the grid, print setup, and the start after another
// program handed a library over: what the dialogs are offered and what comes out.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

#include "app/commandactions.h"
#include "platform/commandids.h"
#include "platform/printdialogs.h"
#include "platform/printersettings.h"
#include "print/libraryprinting.h"
#include "print/previewpage.h"
#include "print/printjob.h"
#include "print/printoutput.h"
#include "print/printpreviewdialog.h"
#include "support/filebytes.h"
#include "support/appfixture.h"
#include "support/gridharness.h"
#include "support/modalhandler.h"
#include "support/recordingprinter.h"
#include "support/sampleprinting.h"

namespace {

using namespace gridtest;
using Range = PrintDialogs::PrintChoice::Range;

QString pdfText(const QString &pdf)
{
    return pdfLayoutText(pdf).simplified();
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
        print->printSettings().m_strFooter = "#LibName#";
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
    g.print->onCommand(ID_FILE_PRINT);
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
        g.print->onCommand(ID_FILE_PRINT);
        EXPECT_FALSE(dialog.offered.selectionOffered);   // nothing selected, nothing to offer
        EXPECT_GE(dialog.offered.lastPage, 3);
        EXPECT_EQ(pdfPages(g.pdf), dialog.offered.lastPage);
    }
    {
        PrintToPdf dialog(g.pdf, Range::Pages, 2, 2);
        g.print->onCommand(ID_FILE_PRINT);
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
    g.print->onCommand(ID_FILE_PRINT);
    PrinterSettings::printer().setOutputFileName(QString());
    EXPECT_TRUE(g.boxes.texts.isEmpty());   // not even a failure to report
}

TEST(PrintCommands, APrinterThatCannotBeWrittenIsReported)
{
    PrintGrid g(3);
    PrintToPdf dialog(QStringLiteral("/nonexistent/folder/out.pdf"), Range::All);
    g.print->onCommand(ID_FILE_PRINT);
    ASSERT_EQ(g.boxes.texts.size(), 1);
    EXPECT_TRUE(g.boxes.texts[0].contains(QStringLiteral("/nonexistent/folder/out.pdf")));
}

// Files larger than the limit cannot be written while it lasts; a write past it fails with
// EFBIG instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        const struct rlimit lower = {bytes, m_old.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lower), 0);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    struct rlimit m_old;
    void (*m_oldHandler)(int);
};

// A PDF chosen in the Print dialog is written whole or not at all: past the file-size
// limit, on a full device, or onto the library itself, the user is told why and the file
// that was there stays as it was.
TEST(PrintCommands, AFailedPdfKeepsTheEarlierFileAndSaysWhy)
{
    PrintGrid g(150);
    const QByteArray good = "%PDF-1.4\n% the earlier, good PDF\n%%EOF\n";
    put(g.pdf, good);
    {
        FileSizeLimit limit(16384);
        PrintToPdf dialog(g.pdf, Range::All);
        g.print->onCommand(ID_FILE_PRINT);
    }
    ASSERT_EQ(g.boxes.texts.size(), 1);
    EXPECT_TRUE(g.boxes.texts[0].contains(g.pdf)) << g.boxes.texts[0].toStdString();
    EXPECT_TRUE(g.boxes.texts[0].contains(QStringLiteral("文件太大。原有的文件保持不变。"))) << g.boxes.texts[0].toStdString();
    EXPECT_EQ(contents(g.pdf), good);
    EXPECT_EQ(QDir(g.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);   // no partial file

    const QString library = g.dir.filePath(QStringLiteral("words.bwl"));
    ASSERT_TRUE(g.doc.saveDocument(QFile::encodeName(library).toStdString()));
    put(library, "the library's bytes");
    ASSERT_TRUE(QFile::link(library, g.dir.filePath(QStringLiteral("words.pdf"))));
    const struct { QString path; QString says; } cases[] = {
        {g.dir.filePath(QStringLiteral("words.pdf")), QStringLiteral("这正是要打印的词库文件")},
        {QStringLiteral("/dev/full"), QStringLiteral("磁盘空间不足。")},
    };
    for (const auto &c : cases) {
        g.mark();
        PrintToPdf dialog(c.path, Range::All);
        g.print->onCommand(ID_FILE_PRINT);
        ASSERT_EQ(g.boxes.texts.size(), 1) << c.path.toStdString();
        EXPECT_TRUE(g.boxes.texts[0].contains(c.says)) << g.boxes.texts[0].toStdString();
    }
    EXPECT_EQ(contents(library), QByteArray("the library's bytes"));

    // And when the file can be written, it is the whole PDF.
    g.mark();
    PrintToPdf dialog(g.pdf, Range::All);
    g.print->onCommand(ID_FILE_PRINT);
    EXPECT_TRUE(g.boxes.texts.isEmpty()) << g.boxes.texts.join('|').toStdString();
    EXPECT_EQ(pdfPages(g.pdf), dialog.offered.lastPage);
}

// The preview draws every text, rule and logo of a page where the printer gets it.
TEST(PrintPreview, DrawsThePagesAsThePrinterGetsThem)
{
    PrintGrid g(150);
    RecordingPrinter printer(PrinterSettings::printer());
    PrintJob job(g.print->printSettings(), g.doc.library(), PrintOutput::programTexts());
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
    LibraryPrinting(g.print->printSettings(), g.doc.library(), {}).preview(g.view.get());
    EXPECT_EQ(previewed, 2);
    EXPECT_TRUE(printedPages[1].filter(QStringLiteral("'101.'")).size() == 1 ||
                printedPages[0].filter(QStringLiteral("'101.'")).size() == 1);
}

TEST(PrintPreview, PagesStepWithinTheJobAndPrintLeadsToThePrintDialog)
{
    PrintGrid g(150);
    PrintPreviewDialog::sessionZoom() = PreviewZoom::fitPage();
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
        // The whole page first, the smallest of the zooms.
        EXPECT_EQ(dialog.zoom(), PreviewZoom::fitPage());
        EXPECT_EQ(dialog.pageView()->zoom(), 0);
        EXPECT_FALSE(dialog.action("zoomOut")->isEnabled());
        dialog.action("print")->trigger();
        return dialog.result();
    });
    const bool printed = LibraryPrinting(g.print->printSettings(), g.doc.library(), {}).preview(g.view.get());
    const int pages = print.offered.lastPage;
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0], QStringLiteral("第 1 页，共 %1 页 - - + +").arg(pages));
    EXPECT_EQ(seen[1], QStringLiteral("第 2 页，共 %1 页 + + + +").arg(pages));
    EXPECT_EQ(seen[2], QStringLiteral("第 %1 页，共 %1 页 + + - -").arg(pages));
    EXPECT_TRUE(printed);
    EXPECT_EQ(print.shown, 1);
    EXPECT_EQ(pdfPages(g.pdf), pages);
}

// 放大 and 缩小 go through fit width, fit page, 100%, 150%, 200%... by their size on the
// screen, each step a clear change; the list offers them all; the next preview opens at the
// zoom last chosen; the window fits the screen's room for windows.
TEST(PrintPreview, ZoomGoesByTheUsualStepsAndIsKeptForTheSession)
{
    PrintGrid g(150);
    PrintPreviewDialog::sessionZoom() = PreviewZoom::fitPage();
    int previews = 0;
    PrintPreviewDialog::RunSeam::Scope run(PrintPreviewDialog::runSeam(), [&](PrintPreviewDialog &dialog) {
        ++previews;
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QSize room = dialog.screen()->availableGeometry().size();
        EXPECT_LE(dialog.frameGeometry().width(), room.width());
        EXPECT_LE(dialog.frameGeometry().height(), room.height());
        auto *list = dialog.findChild<QComboBox *>(QStringLiteral("zoomList"));
        if (previews == 2) {   // the zoom chosen in the first preview
            EXPECT_EQ(dialog.zoom(), PreviewZoom::percent(150));
            EXPECT_EQ(list->currentText(), QStringLiteral("150%"));
            return 0;
        }
        QStringList offered;
        for (int i = 0; i < list->count(); ++i)
            offered << list->itemText(i);
        EXPECT_EQ(offered.join(' '), QStringLiteral("适合宽度 适合页面 100% 150% 200% 300% 400%"));

        QStringList steps{list->currentText()};
        qreal last = dialog.pageView()->scale();
        while (dialog.action("zoomIn")->isEnabled() && steps.size() < 10) {
            dialog.action("zoomIn")->trigger();
            QApplication::processEvents();
            EXPECT_GE(dialog.pageView()->scale(), last * 1.1) << steps.join(' ').toStdString();
            last = dialog.pageView()->scale();
            steps << list->currentText();
        }
        EXPECT_EQ(steps.front(), QStringLiteral("适合页面"));
        EXPECT_TRUE(steps.join(' ').endsWith(QStringLiteral("150% 200% 300% 400%"))) << steps.join(' ').toStdString();
        while (dialog.action("zoomOut")->isEnabled())
            dialog.action("zoomOut")->trigger();
        EXPECT_EQ(list->currentText(), QStringLiteral("适合页面"));

        // 100% is the paper's real size on the screen; fit width fills the window's width.
        emit list->activated(offered.indexOf(QStringLiteral("100%")));
        EXPECT_DOUBLE_EQ(dialog.pageView()->scale(), dialog.logicalDpiX() / 600.0);
        emit list->activated(offered.indexOf(QStringLiteral("适合宽度")));
        QApplication::processEvents();
        auto *scroll = dialog.findChild<QScrollArea *>();
        const int sheet = dialog.pageView()->width();
        EXPECT_LE(sheet, scroll->viewport()->width());
        EXPECT_GE(sheet, scroll->viewport()->width() - 2);
        emit list->activated(offered.indexOf(QStringLiteral("150%")));
        return 0;
    });
    LibraryPrinting(g.print->printSettings(), g.doc.library(), {}).preview(g.view.get());
    LibraryPrinting(g.print->printSettings(), g.doc.library(), {}).preview(g.view.get());
    EXPECT_EQ(previews, 2);
    PrintPreviewDialog::sessionZoom() = PreviewZoom::fitPage();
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

// Print Setup chooses printer, paper and orientation for later jobs: the page-setup dialog
// on the application's printer, with no output file to name and no Print button.
TEST_F(HandOverTest, PrintSetupIsThePageSetupDialog)
{
    start();
    QStringList seen;
    ModalHandler handler([&](QDialog *dialog) {
        auto *setup = qobject_cast<QPageSetupDialog *>(dialog);
        ASSERT_NE(setup, nullptr) << dialog->metaObject()->className();
        EXPECT_EQ(setup->printer(), &PrinterSettings::printer());
        for (auto *edit : dialog->findChildren<QLineEdit *>())
            seen << QStringLiteral("edit ") + edit->objectName();
        for (auto *button : dialog->findChildren<QPushButton *>())
            seen << QStringLiteral("button ") + button->text().remove(QLatin1Char('&'));
        dialog->reject();
    });
    QAction *action = frame()->commands()->action(ID_FILE_PRINT_SETUP);
    frame()->rightPane()->setFocus();
    frame()->updateCommands();
    action->trigger();
    EXPECT_EQ(handler.handledClass(), QStringLiteral("QPageSetupDialog"));
    EXPECT_TRUE(seen.filter(QStringLiteral("edit filename")).isEmpty()) << seen.join('|').toStdString();
    for (const QString &print : {QStringLiteral("Print"), QStringLiteral("打印")})
        EXPECT_FALSE(seen.contains(QStringLiteral("button ") + print)) << seen.join('|').toStdString();
    EXPECT_FALSE(seen.filter(QStringLiteral("button ")).isEmpty());   // OK and Cancel at least
}

} // namespace
