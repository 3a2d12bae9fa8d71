// The real program prints the sample library into a PDF without a window: the words, the
// Chinese meanings and the phonetic symbols are there as text, on the right number of pages.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "model/wordlib.h"
#include "platform/fonts.h"
#include "platform/printersettings.h"
#include "print/printjob.h"
#include "print/printoutput.h"

namespace {

QString run(const QString &program, const QStringList &arguments, int *status = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    if (status)
        *status = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Pages the library takes on the PDF printer the program uses.
int expectedPages(const QString &library)
{
    CWordLib lib;
    lib.SetPathName(library.toStdString());
    EXPECT_GT(lib.Load(), 0);
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setResolution(PrinterSettings::kResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(PrinterSettings::printer().pageLayout());
    const PrintSettings settings = PrintSettings::defaults(Fonts::phoneticFamily().toUtf8().constData());
    PrintJob job(settings, lib, PrintOutput::programTexts());
    job.begin(pdf, 0);
    return job.pageCount();
}

TEST(PrintPdf, TheSampleLibraryPrintsAsTextOnItsPages)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sample.pdf"));
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));   // no screen: the PDF needs none
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LEXICARIUM_EXECUTABLE),
                  {QStringLiteral("--print-pdf"), pdf, QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY)});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    // pdftotext reads some CJK glyphs back as radicals (入 as ⼊): only characters it reads
    // back as they are stand below.
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char *expected : {"hello", "welcome", "你好", "ˈwelkəm", "英语词汇", "[单词总数：100]", "1.", "100."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const int pages = expectedPages(QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY));
    EXPECT_GT(pages, 1);
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           %1\n").arg(pages))) << info.toStdString();
}

} // namespace
