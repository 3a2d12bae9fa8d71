// The real program prints the sample library into a PDF without a window: the words, the
// Chinese meanings and the phonetic symbols are there as text, on the right number of pages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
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

struct Outcome
{
    int status = -1;
    QString errors;
};

// The program without a screen, as a terminal or a script starts it.
Outcome runHeadless(const QTemporaryDir &dir, const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));   // no screen: printing needs none
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LEXICARIUM_EXECUTABLE), arguments);
    EXPECT_TRUE(program.waitForFinished(60000));
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(PrintPdf, TheSampleLibraryPrintsAsTextOnItsPages)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sample.pdf"));
    const Outcome outcome =
        runHeadless(dir, {QStringLiteral("--print-pdf"), pdf, QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY)});
    EXPECT_EQ(outcome.status, 0) << outcome.errors.toStdString();

    // pdftotext reads some CJK glyphs back as radicals (入 as ⼊): only characters it reads
    // back as they are stand below.
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    for (const char *expected : {"hello", "welcome", "你好", "ˈwelkəm", "英语词汇", "[单词总数：100]", "1.", "100."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const int pages = expectedPages(QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY));
    EXPECT_GT(pages, 1);
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           %1\n").arg(pages))) << info.toStdString();

    // Every font travels with the file, the Chinese one and the printed word's serif included.
    const QStringList fonts = run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString &font : fonts)
        EXPECT_TRUE(font.contains(QStringLiteral(" yes "))) << font.toStdString();
    EXPECT_FALSE(fonts.filter(QStringLiteral("CJK")).isEmpty()) << fonts.join('\n').toStdString();
    if (QFontDatabase::hasFamily(QStringLiteral("Liberation Serif"))) {
        EXPECT_FALSE(fonts.filter(QStringLiteral("LiberationSerif-Bold")).isEmpty()) << fonts.join('\n').toStdString();
    }
}

// A job that cannot be done says why, ends with a failure and leaves an earlier PDF alone.
TEST(PrintPdf, FailuresSayWhyAndKeepTheEarlierFile)
{
    QTemporaryDir dir;
    const QString earlier = dir.filePath(QStringLiteral("earlier.pdf"));
    {
        QFile f(earlier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the earlier PDF");
    }
    const QString damaged = dir.filePath(QStringLiteral("damaged.bwl"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a library at all");
    }
    const QString sample = QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY);
    const struct { QStringList args; const char *says; } cases[] = {
        {{QStringLiteral("--print-pdf"), earlier, damaged}, "文件类型不匹配"},
        {{QStringLiteral("--print-pdf"), earlier, dir.filePath(QStringLiteral("missing.bwl"))}, "missing.bwl"},
        {{QStringLiteral("--print-pdf"), dir.filePath(QStringLiteral("no/such/folder/out.pdf")), sample},
         "no/such/folder/out.pdf"},
        {{QStringLiteral("/pt"), sample, QStringLiteral("No Such Printer 7f3a")}, "no printer named No Such Printer 7f3a"},
    };
    for (const auto &c : cases) {
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        const Outcome outcome = runHeadless(dir, c.args);
        EXPECT_EQ(outcome.status, 1) << what;
        EXPECT_TRUE(outcome.errors.contains(QString::fromUtf8(c.says))) << what << ": " << outcome.errors.toStdString();
        QFile f(earlier);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("the earlier PDF")) << what;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);   // no partial file left behind
}

} // namespace
