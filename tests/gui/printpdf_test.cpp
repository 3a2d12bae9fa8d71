// The real program prints the sample library into a PDF without a window: the words, the
// Chinese meanings and the phonetic symbols are there as text, on the right number of pages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "model/wordlib.h"
#include "platform/fonts.h"
#include "platform/printersettings.h"
#include "print/pdftarget.h"
#include "print/printjob.h"
#include "print/printoutput.h"
#include "support/filebytes.h"

namespace {

// Runs a helper tool and returns what it wrote to standard output, decoded as UTF-8. The exit code
// is stored only when status points somewhere. A tool that does not finish within 60 seconds fails
// the expectation, but whatever output it gave is still returned.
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
    // Lays the library out the way the program's own PDF printing does: the same resolution, the
    // same page layout, and the default print settings with the phonetic font family. That way the
    // count can be compared with what pdfinfo reads from the file the program wrote.
    CWordLib lib;
    lib.SetPathName(library.toStdString());
    // Load must report more than zero, or the page count below says nothing about the sample.
    EXPECT_GT(lib.Load(), 0);
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setResolution(PrinterSettings::kResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(PrinterSettings::printer().pageLayout());
    const PrintSettings settings = PrintSettings::defaults(Fonts::phoneticFamily().toUtf8().constData());
    PrintJob job(settings, lib, PrintOutput::programTexts());
    // pageCount is read only after begin has been given the PDF printer and page 0.
    job.begin(pdf, 0);
    return job.pageCount();
}

// What one run of the program leaves: its exit code, -1 until one is read, and its standard error
// as text.
struct Outcome
{
    int status = -1;
    QString errors;
};

// The program without a screen, as a terminal or a script starts it.
Outcome runHeadless(const QTemporaryDir &dir, const QStringList &arguments, qint64 fileSizeLimit = -1)
{
    // A fileSizeLimit of zero or more becomes both the soft and the hard RLIMIT_FSIZE of the
    // child. It is set after the fork and before the program starts, so only the program is
    // limited, not the test. -1 leaves the limit as inherited.
    QProcess program;
    if (fileSizeLimit >= 0) {
        program.setChildProcessModifier([fileSizeLimit] {
            const struct rlimit limit = {rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    // With DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM gone, the program gets no hint of a
    // screen, as when a script or a terminal without one starts it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));   // no screen: printing needs none
    // Points the program's settings at the temporary directory, so the user's own remembered
    // values cannot change the output and nothing lands in the user's configuration. Settings
    // written under it go into a subdirectory, which the QDir::Files counts below leave out.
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

    // Given "-" as the output name, pdftotext writes the text to standard output.
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // A word, a meaning, a phonetic transcription, the header, the count line and the first and
    // last entry numbers must all be extractable as text.
    for (const char *expected : {"hello", "welcome", "你好", "ˈwelkəm", "英语词汇", "[单词总数：100]", "1.", "100."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // The count is worked out apart from the file and must be above one, so the comparison also
    // covers the page breaks.
    const int pages = expectedPages(QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY));
    EXPECT_GT(pages, 1);
    // pdfinfo pads the field name with spaces. The closing newline keeps, say, a count of 3 from
    // matching a file whose line reads 30.
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           %1\n").arg(pages))) << info.toStdString();

    // Every font travels with the file, the Chinese one and the printed word's serif included.
    const QStringList fonts = run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    // pdffonts prints two heading lines before one line per font, and mid(2) drops them. An empty
    // list would let the loop below pass without checking anything.
    ASSERT_FALSE(fonts.isEmpty());
    // Each font row must hold a " yes " field; pdffonts writes yes in its emb column for a font
    // carried inside the file.
    for (const QString &font : fonts)
        EXPECT_TRUE(font.contains(QStringLiteral(" yes "))) << font.toStdString();
    // A font whose name holds CJK or UMing must be among them, for the Chinese text.
    EXPECT_FALSE(fonts.filter(QRegularExpression(QStringLiteral("CJK|UMing"))).isEmpty()) << fonts.join('\n').toStdString();
    // The bold Liberation Serif face is looked for only where that family is installed on the
    // machine.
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
        // Only a PDF header and a few words, enough to tell later whether a failed run touched the
        // file.
        f.write("%PDF- the earlier PDF");
    }
    const QString damaged = dir.filePath(QStringLiteral("damaged.bwl"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A file with a library's extension but not a library's content, for the first case below.
        f.write("not a library at all");
    }
    const QString sample = QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY);
    // Each case must end with status 1 and with its says text somewhere in standard error. The
    // cases are a damaged library, a missing one, a PDF in a folder that does not exist, and /pt
    // with a printer name that is not there. Only the first two name earlier.pdf as output, yet
    // every case must leave it unchanged.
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
        EXPECT_EQ(f.readAll(), QByteArray("%PDF- the earlier PDF")) << what;
    }
    // Only earlier.pdf and damaged.bwl may stay at the top level; a partial or temporary output
    // would raise the count above 2.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);   // no partial file left behind
}

// A file counts as whole when it starts with the PDF header and, ignoring trailing white space,
// ends with %%EOF. So "%PDF-1.4\n...\n%%EOF\n" passes, and a file cut off before its end does not.
bool isWholePdf(const QByteArray &data)
{
    return data.startsWith("%PDF-") && data.trimmed().endsWith("%%EOF");
}

// No order of the arguments makes the program write over a library, print an empty one
// or wait for ever: a wrong command line ends with 2 and the usage, a refused file with 1.
TEST(PrintPdf, NoArgumentOrderWritesOverALibraryOrHangs)
{
    QTemporaryDir dir;
    const auto at = [&](const char *name) { return dir.filePath(QLatin1String(name)); };
    const QString lib = at("lib.bwl");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY), lib));
    // The library's bytes before any run; every case is compared with them, as is the forced run
    // at the end.
    const QByteArray library = contents(lib);
    // A hard link is the library itself under a name ending in .pdf, so the program has to
    // recognise the file itself, whatever its path.
    ASSERT_EQ(::link(QFile::encodeName(lib).constData(), QFile::encodeName(at("hard.pdf")).constData()), 0);
    // A symbolic link to the library, refused even with --force.
    ASSERT_TRUE(QFile::link(lib, at("symbolic.pdf")));
    put(at("notes.txt"), "my notes, not a PDF");
    // A directory with a PDF's name, refused even with --force.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    const QString pdf = QStringLiteral("--print-pdf"), force = QStringLiteral("--force");
    const QString usage = QStringLiteral("usage: lexicarium");
    // Status 2 and the usage mean a command line of the wrong shape: --print-pdf without a name,
    // --force where the name should be, the library right after --print-pdf, or no library at all.
    // Status 1 means a well-formed line whose output file is refused.
    const struct { QStringList args; int status; QStringList says; } cases[] = {
        {{pdf}, 2, {QStringLiteral("\"--print-pdf\" needs the name of the PDF file"), usage}},
        {{lib, pdf}, 2, {QStringLiteral("needs the name of the PDF file"), usage}},
        {{pdf, force, at("out.pdf"), lib}, 2, {QStringLiteral("needs the name of the PDF file"), usage}},
        {{pdf, lib}, 2, {lib + QStringLiteral("\" (the argument after --print-pdf)"), usage}},
        {{pdf, lib, lib}, 2, {QStringLiteral("(the argument after --print-pdf)"), usage}},
        {{pdf, at("out.pdf")}, 2, {QStringLiteral("--print-pdf needs a library to print"), usage}},
        {{pdf, at("out.pdf"), force}, 2, {QStringLiteral("needs a library to print"), usage}},
        {{pdf, at("hard.pdf"), lib}, 1, {QStringLiteral("hard.pdf: is the library being printed")}},
        {{pdf, at("hard.pdf"), force, lib}, 1, {QStringLiteral("is the library being printed")}},
        {{pdf, at("symbolic.pdf"), force, lib}, 1, {QStringLiteral("symbolic.pdf: is the library being printed")}},
        {{pdf, at("notes.txt"), lib}, 1, {QStringLiteral("notes.txt: exists and is not a PDF; use --force")}},
        {{pdf, at("folder.pdf"), force, lib}, 1, {QStringLiteral("folder.pdf: is a directory")}},
    };
    // Every case, whatever its status, must leave the library and notes.txt as they were and must
    // not create out.pdf.
    for (const auto &c : cases) {
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        const Outcome outcome = runHeadless(dir, c.args);
        EXPECT_EQ(outcome.status, c.status) << what << ": " << outcome.errors.toStdString();
        for (const QString &part : c.says)
            EXPECT_TRUE(outcome.errors.contains(part)) << what << ": " << outcome.errors.toStdString();
        EXPECT_EQ(contents(lib), library) << what;
        EXPECT_EQ(contents(at("notes.txt")), QByteArray("my notes, not a PDF")) << what;
        EXPECT_FALSE(QFileInfo::exists(at("out.pdf"))) << what;
    }
    // The four are lib.bwl, hard.pdf, symbolic.pdf and notes.txt; folder.pdf is a directory and is
    // not counted. Hidden entries are counted, so a leftover temporary with a dot name would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden).size(), 4);

    // With --force an existing file that is not a PDF is replaced by the PDF.
    const Outcome forced = runHeadless(dir, {pdf, at("notes.txt"), force, lib});
    EXPECT_EQ(forced.status, 0) << forced.errors.toStdString();
    EXPECT_TRUE(isWholePdf(contents(at("notes.txt"))));
    // The forced run still reads the library and must not change it.
    EXPECT_EQ(contents(lib), library);
}

// A PDF that cannot be written whole is not reported as written and leaves the earlier one
// as it was: past the file-size limit, and on a device that is full.
TEST(PrintPdf, AFailedWriteKeepsTheEarlierPdf)
{
    QTemporaryDir dir;
    const QString earlier = dir.filePath(QStringLiteral("earlier.pdf"));
    // Small but whole, so afterwards any partial output would differ from it.
    const QByteArray good = "%PDF-1.4\n% the earlier, good PDF\n%%EOF\n";
    put(earlier, good);
    const QString sample = QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY);
    // The sample's PDF has to outgrow the 16384-byte limit for this run to fail. Status 1 and the
    // EFBIG text require the program to meet the failure as a write error. By default, SIGXFSZ
    // would end a process that writes past RLIMIT_FSIZE.
    const Outcome limited = runHeadless(dir, {QStringLiteral("--print-pdf"), earlier, sample}, 16384);
    EXPECT_EQ(limited.status, 1);
    EXPECT_TRUE(limited.errors.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << limited.errors.toStdString();
    EXPECT_TRUE(limited.errors.contains(QStringLiteral("the earlier file is kept"))) << limited.errors.toStdString();
    EXPECT_EQ(contents(earlier), good);
    // Hidden entries are counted too, so a dot-named temporary left at the limit would make two.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);   // no partial file

    struct stat st;
    // Without /dev/full as a character device the second half cannot run; the checks already made
    // still count.
    if (stat("/dev/full", &st) != 0 || !S_ISCHR(st.st_mode))
        GTEST_SKIP() << "no /dev/full here";
    // Every write to /dev/full fails with ENOSPC; no size limit is set for this run.
    const Outcome full = runHeadless(dir, {QStringLiteral("--print-pdf"), QStringLiteral("/dev/full"), sample});
    EXPECT_EQ(full.status, 1);
    EXPECT_TRUE(full.errors.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << full.errors.toStdString();
    // Writing a temporary and renaming it over the path would turn /dev/full into a regular file,
    // so it must still be the character device.
    ASSERT_EQ(stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));   // the device is still the device
}

// Onto a file system that is full: a small one of its own, mounted where this machine lets
// an unprivileged namespace mount one.
TEST(PrintPdf, OntoAFullFileSystemTheEarlierPdfStays)
{
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("full"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("full")));
    // The script mounts a 64 KiB tmpfs on its first argument, exiting with 97 when it cannot, and
    // writes a tiny PDF there. It then prints into that PDF with the program given as the second
    // argument and the library as the third. Finally it reports the status, the file's content and
    // the directory listing, dot files included. In printf, %% gives % and %%%% gives %%.
    const QString script = QStringLiteral(
        "mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 97\n"
        "printf '%%PDF-1.4\\n%% earlier\\n%%%%EOF\\n' > \"$1/earlier.pdf\"\n"
        "\"$2\" --print-pdf \"$1/earlier.pdf\" \"$3\"\n"
        "echo \"status=$?\"\n"
        "cat \"$1/earlier.pdf\"\n"
        "ls -A \"$1\"\n");
    QProcess shell;
    // The same screenless environment as runHeadless, passed through unshare and sh to the
    // program.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    shell.setProcessEnvironment(env);
    // unshare -rm runs the shell as root of a new user namespace with its own mount namespace, so
    // an unprivileged user may mount the tmpfs and the mount goes away with the shell. The word
    // after the script becomes $0, so full, the executable and the library are $1, $2 and $3.
    shell.start(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                                            QStringLiteral("sh"), full, QStringLiteral(LEXICARIUM_EXECUTABLE),
                                            QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY)});
    // A failed mount ends the script with 97, and unshare itself fails where user namespaces are
    // not allowed; either way the test is skipped. Otherwise the exit code is that of ls, the
    // script's last command.
    if (!shell.waitForFinished(60000) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        GTEST_SKIP() << "no file system of our own can be mounted here: "
                     << shell.readAllStandardError().toStdString();
    const QString out = QString::fromLocal8Bit(shell.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(shell.readAllStandardError());
    // Status 1, the earlier PDF byte for byte, and nothing but earlier.pdf on the full file
    // system.
    EXPECT_EQ(out.toStdString(), "status=1\n%PDF-1.4\n% earlier\n%%EOF\nearlier.pdf\n") << errors.toStdString();
    EXPECT_TRUE(errors.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << errors.toStdString();
}

// A symbolic link is written through to its file; a FIFO gets the PDF and stays a FIFO.
TEST(PrintPdf, LinksAndFifosAreWrittenThroughNotReplaced)
{
    QTemporaryDir dir;
    const QString sample = QStringLiteral(LEXICARIUM_SAMPLE_LIBRARY);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
    const QString target = dir.filePath(QStringLiteral("real/target.pdf"));
    put(target, "%PDF-1.4\n% old\n%%EOF\n");
    const QString link = dir.filePath(QStringLiteral("link.pdf"));
    // link.pdf points at target.pdf in another directory; afterwards it must still be a link, and
    // the new PDF must be in the target.
    ASSERT_TRUE(QFile::link(target, link));
    Outcome outcome = runHeadless(dir, {QStringLiteral("--print-pdf"), link, sample});
    EXPECT_EQ(outcome.status, 0) << outcome.errors.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(isWholePdf(contents(target)));
    // More than 1000 bytes tells the sample's PDF apart from the small old one at the same path.
    EXPECT_GT(contents(target).size(), 1000);

    const QString fifo = dir.filePath(QStringLiteral("pipe.pdf"));
    // The FIFO has mode 0600; opening it to read blocks until a writer opens it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    // The reader runs on a thread of its own, since a blocking open for writing waits for a
    // reader. Once opened, it collects everything up to end-of-file.
    std::thread reader([&] {
        std::ifstream in(QFile::encodeName(fifo).constData(), std::ios::binary);
        const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        received = QByteArray::fromStdString(data);
    });
    outcome = runHeadless(dir, {QStringLiteral("--print-pdf"), fifo, sample});
    // Should the program never have opened the FIFO, the reader gets its end here.
    const int unblock = open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    // While the reader is waiting, a non-blocking open for writing succeeds, and closing it gives
    // the reader end-of-file. Once the reader is done and no one reads, the open fails and nothing
    // is closed.
    if (unblock >= 0)
        close(unblock);
    // Joined before the checks, so received is complete and the thread no longer writes to it.
    reader.join();
    EXPECT_EQ(outcome.status, 0) << outcome.errors.toStdString();
    EXPECT_TRUE(isWholePdf(received));
    struct stat st;
    // lstat looks at the path itself, so a regular file put in place of the FIFO would be caught.
    ASSERT_EQ(lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// What a renderer hands over is renamed over the earlier file only when it is a whole PDF:
// its header, its end-of-file mark, and no failure reported by the renderer.
TEST(PdfTarget, OnlyAWholeDocumentReplacesTheEarlierOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    const QByteArray earlier = "%PDF-1.4\n% earlier\n%%EOF\n";
    put(path, earlier);
    // Each case gives what the callback writes and whether it reports success. The first four must
    // give EIO and leave the earlier bytes; only the last, whole and reported as made, gives 0.
    // The successful case comes last, so every case before it compares with the original file.
    const struct { const char *written; bool made; int result; } cases[] = {
        {"%PDF-1.4\n% cut short", true, EIO},
        {"not a PDF\n%%EOF\n", true, EIO},
        {"%PDF-1.4\n% whole, but the renderer failed\n%%EOF\n", false, EIO},
        {"", true, EIO},
        {"%PDF-1.4\n% the new one\n%%EOF\n", true, 0},
    };
    for (const auto &c : cases) {
        // write hands the callback a device to fill and takes its return value as the renderer's
        // verdict.
        const int result = PdfTarget(path).write([&](QIODevice &device) {
            device.write(c.written);
            return c.made;
        });
        EXPECT_EQ(result, c.result) << c.written;
        EXPECT_EQ(contents(path), c.result == 0 ? QByteArray(c.written) : earlier) << c.written;
        // After each case only out.pdf is there, hidden entries included, so no temporary survives
        // either outcome.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << c.written;
    }
}

} // namespace
