/*
 * These tests check how CommandLineInfo turns an argument list, starting with the program name,
 * into a library path, a hand-over flag and notes about ignored switches. They also check its PDF
 * printing path with force flag and usage problem, its direct print flag with printer name, and
 * its print layout. Each case builds a fresh CommandLineInfo and compares every getter, streaming
 * the joined arguments into any failure. The first test runs inside a temporary folder made
 * current, so that relative names such as "-x" refer to real files there.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/commandlineinfo.h"

namespace {

// Runs a test with the current folder set to another one.
class CurrentDirScope
{
public:
    // The current folder is recorded before switching, and the destructor restores it whenever the
    // scope ends, including an early return after a failed ASSERT.
    explicit CurrentDirScope(const QString &path) : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~CurrentDirScope() { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

// Opening for writing creates an empty file. The result says whether that worked, and the file
// closes when f goes out of scope.
bool touch(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

// This is the exact note expected for each unknown switch, with the argument quoted.
QString ignored(const QString &argument)
{
    return QStringLiteral("lexicarium: unknown switch \"%1\" ignored").arg(argument);
}

TEST(CommandLineInfo, ChoosesTheLibraryAndTheSwitches)
{
    // The QTemporaryDir is removed when dir is destroyed. It is declared before inDir, so the
    // previous folder is made current again before the folder is removed.
    QTemporaryDir dir;
    const QString lib = dir.filePath(QStringLiteral("lib.bwl"));
    const QString other = dir.filePath(QStringLiteral("other.bwl"));
    const QString missing = dir.filePath(QStringLiteral("missing.bwl"));
    ASSERT_TRUE(touch(lib) && touch(other));
    // A file whose name looks like a switch is still a file.
    ASSERT_TRUE(touch(dir.filePath(QStringLiteral("-x"))));
    CurrentDirScope inDir(dir.path());

    const auto S = [](const char *s) { return QString::fromUtf8(s); };
    struct Case { QStringList args; QString library; bool handOver; QStringList notes; };
    // A case-insensitive "/dp" prefix, as in "/DPx", sets hand-over, while "/d" alone, "-", "-v"
    // and "/Q" are only noted. Only the first library counts, so {lib, other} gives lib. "/d2",
    // "/d.bwl" and "-x" are taken as the library, ahead of a later lib.
    const Case cases[] = {
        {{}, {}, false, {}},
        {{lib}, lib, false, {}},
        {{S("/d"), lib}, lib, false, {ignored(S("/d"))}},
        {{lib, S("/d")}, lib, false, {ignored(S("/d"))}},
        {{S("/dp"), lib}, lib, true, {}},
        {{lib, S("/DPx")}, lib, true, {}},
        {{S("/dP")}, {}, true, {}},
        {{S("-v"), S("--verbose"), S("/Q"), lib}, lib, false,
         {ignored(S("-v")), ignored(S("--verbose")), ignored(S("/Q"))}},
        {{S("-"), lib}, lib, false, {ignored(S("-"))}},
        {{S("/d"), S("/dp"), S("-p")}, {}, true, {ignored(S("/d")), ignored(S("-p"))}},
        {{lib, other}, lib, false, {}},
        // Not a switch, so the library: opening it tells the user what is wrong.
        {{missing}, missing, false, {}},
        {{S("/d2"), lib}, S("/d2"), false, {}},
        {{S("/d.bwl"), lib}, S("/d.bwl"), false, {}},
        {{S("-x")}, S("-x"), false, {}},
    };
    for (const Case &c : cases) {
        // The program name is put first as argv[0], so only c.args are parsed as options.
        const CommandLineInfo info(QStringList{S("lexicarium")} + c.args);
        // None of these arguments asks for a PDF.
        EXPECT_TRUE(info.printPdfPath().isEmpty());
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(info.libraryPath().toStdString(), c.library.toStdString()) << what;
        EXPECT_EQ(info.handOver(), c.handOver) << what;
        EXPECT_EQ(info.notes().join('\n').toStdString(), c.notes.join('\n').toStdString()) << what;
    }
}

// The PDF's name follows its switch and is never taken for the library; arguments that
// would print into the wrong file make no command.
TEST(CommandLineInfo, PrintPdfTakesTheNextArgument)
{
    const QString lib = QStringLiteral("words.bwl");
    const QString pdf = QStringLiteral("--print-pdf");
    // The argument after --print-pdf is always its name. "--force" in that place is refused as a
    // name, and the "out.pdf" after it becomes the library. A name ending in ".bwl", matched
    // case-insensitively as "W.BWL" shows, is kept as the PDF but reported as a usage problem.
    const struct { QStringList args; const char *pdf; const char *library; bool force; const char *problem; } cases[] = {
        {{pdf, QStringLiteral("out.pdf"), lib}, "out.pdf", "words.bwl", false, ""},
        {{lib, pdf, QStringLiteral("/tmp/x.pdf"), QStringLiteral("--force")}, "/tmp/x.pdf", "words.bwl", true, ""},
        {{lib, pdf}, "", "words.bwl", false, "\"--print-pdf\" needs the name of the PDF file"},
        {{pdf, QStringLiteral("--force"), QStringLiteral("out.pdf"), lib}, "", "out.pdf", true,
         "\"--print-pdf\" needs the name of the PDF file"},
        {{pdf, lib}, "words.bwl", "", false,
         "the PDF file \"words.bwl\" (the argument after --print-pdf) is named as a library; the PDF's name comes first"},
        {{pdf, QStringLiteral("W.BWL"), lib}, "W.BWL", "words.bwl", false,
         "the PDF file \"W.BWL\" (the argument after --print-pdf) is named as a library; the PDF's name comes first"},
        {{pdf, QStringLiteral("out.pdf")}, "out.pdf", "", false, "--print-pdf needs a library to print"},
        {{lib}, "", "words.bwl", false, ""},
    };
    for (const auto &c : cases) {
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        const CommandLineInfo info(QStringList{QStringLiteral("lexicarium")} + c.args);
        EXPECT_EQ(info.printPdfPath().toStdString(), c.pdf) << what;
        EXPECT_EQ(info.libraryPath().toStdString(), c.library) << what;
        EXPECT_EQ(info.force(), c.force) << what;
        EXPECT_EQ(info.usageProblem().toStdString(), c.problem) << what;
        // None of these arguments yields a note, including the refused ones, which are reported
        // through usageProblem() instead.
        EXPECT_TRUE(info.notes().isEmpty()) << what;
    }
}

} // namespace

namespace {

// "/p" prints the library on the default printer; "/pt" names the printer after it.
TEST(CommandLineInfo, DirectPrintSwitchesNameTheLibraryAndThePrinter)
{
    // "/p" works in either position and case. "/pt" takes the name after the library as the
    // printer, and a missing printer name leaves it empty. A second name without "/pt" is dropped
    // without a note.
    const struct { QStringList args; bool direct; const char *library; const char *printer; } cases[] = {
        {{QStringLiteral("/p"), QStringLiteral("words.bwl")}, true, "words.bwl", ""},
        {{QStringLiteral("words.bwl"), QStringLiteral("/P")}, true, "words.bwl", ""},
        {{QStringLiteral("/pt"), QStringLiteral("words.bwl"), QStringLiteral("Office Laser")}, true, "words.bwl",
         "Office Laser"},
        {{QStringLiteral("/pt"), QStringLiteral("words.bwl")}, true, "words.bwl", ""},
        // Without "/pt" a second name is neither printer nor library.
        {{QStringLiteral("/p"), QStringLiteral("words.bwl"), QStringLiteral("Office Laser")}, true, "words.bwl", ""},
        {{QStringLiteral("words.bwl"), QStringLiteral("Office Laser")}, false, "words.bwl", ""},
    };
    for (const auto &c : cases) {
        const CommandLineInfo info(QStringList{QStringLiteral("lexicarium")} + c.args);
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(info.directPrint(), c.direct) << what;
        EXPECT_EQ(info.libraryPath().toStdString(), c.library) << what;
        EXPECT_EQ(info.printerName().toStdString(), c.printer) << what;
        EXPECT_TRUE(info.notes().isEmpty()) << what;
    }
}

} // namespace

namespace {

// "--layout list|table" chooses the layout of a print without a window, for that print only.
TEST(CommandLineInfo, LayoutChoosesListOrTableForPrintingWithoutAWindow)
{
    using Layout = PrintSettings::Layout;
    const QString lib = QStringLiteral("words.bwl");
    const QString layout = QStringLiteral("--layout");
    const QString pdf = QStringLiteral("--print-pdf"), out = QStringLiteral("out.pdf");
    // The layout is read from the word after "--layout". A missing word or a switch in that place
    // gives the "needs" problem. A layout without --print-pdf, /p or /pt is still recorded but
    // reported as a usage problem.
    const struct { QStringList args; std::optional<Layout> chosen; const char *problem; const char *note; } cases[] = {
        {{pdf, out, layout, QStringLiteral("table"), lib}, Layout::Table, "", ""},
        {{layout, QStringLiteral("list"), pdf, out, lib}, Layout::List, "", ""},
        {{QStringLiteral("/p"), layout, QStringLiteral("table"), lib}, Layout::Table, "", ""},
        {{QStringLiteral("/pt"), lib, QStringLiteral("Office"), layout, QStringLiteral("table")}, Layout::Table, "", ""},
        {{pdf, out, lib}, std::nullopt, "", ""},
        {{pdf, out, layout, QStringLiteral("grid"), lib}, std::nullopt,
         "--layout takes \"list\" or \"table\", not \"grid\"", ""},
        {{pdf, out, lib, layout}, std::nullopt, "\"--layout\" needs \"list\" or \"table\"", ""},
        {{pdf, out, layout, QStringLiteral("--force"), lib}, std::nullopt, "\"--layout\" needs \"list\" or \"table\"", ""},
        // The window prints as page setup says.
        {{layout, QStringLiteral("table"), lib}, Layout::Table, "--layout goes with --print-pdf, /p or /pt", ""},
    };
    for (const auto &c : cases) {
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        const CommandLineInfo info(QStringList{QStringLiteral("lexicarium")} + c.args);
        EXPECT_EQ(info.printLayout(), c.chosen) << what;
        EXPECT_EQ(info.usageProblem().toStdString(), c.problem) << what;
        EXPECT_EQ(info.notes().join('\n').toStdString(), c.note) << what;
        // The library is checked only in cases without a usage problem.
        if (!*c.problem)
            EXPECT_EQ(info.libraryPath(), lib) << what;
    }
}

} // namespace
