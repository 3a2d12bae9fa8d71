// Lesson sheets from a terminal: "--print-pdf" with --lessons, --blank and --shuffle, checked
// with pdftotext on the PDFs the program writes.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/commandlineinfo.h"
#include "model/librarybuilder.h"
#include "model/wordlib.h"
#include "support/sampleprinting.h"

namespace {

// The exit code and standard error of one run of the program.
struct Outcome
{
    int status = -1;
    QString errors;
};

// Runs the program with no screen and with its settings in the temporary directory, waiting at
// most 60 seconds.
Outcome runProgram(const QTemporaryDir &dir, const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LEXICARIUM_EXECUTABLE), arguments);
    EXPECT_TRUE(program.waitForFinished(60000));
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardError())};
}

// The entry lines of a PDF's text, white space simplified: "3. welcome [ˈwelkəm] 欢迎".
QStringList entryLines(const QString &text)
{
    QStringList out;
    // simplified collapses the runs of spaces in the text into single spaces, so entries compare
    // as plain strings. Only lines that then start with digits, a dot and a space count, which
    // leaves out headings such as the count line.
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\. "));
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (numbered.match(line.simplified()).hasMatch())
            out << line.simplified();
    return out;
}

// w1..w8 in lessons 3 0 5 4 65535 3 6 2.
QString lessonLibrary(const QTemporaryDir &dir)
{
    CWordLib lib;
    lib.Reset();
    // The lessons include 0 and 65535, both ends of the uint16_t range.
    const uint16_t lessons[] = {3, 0, 5, 4, 65535, 3, 6, 2};
    for (int n = 1; n <= 8; ++n)
        LibraryBuilder(lib).add("w" + std::to_string(n), "", "m" + std::to_string(n), lessons[n - 1]);
    const QString path = dir.filePath(QStringLiteral("lessons.bwl"));
    lib.SetPathName(path.toStdString());
    // Save must report all eight entries, or the tables below would not match the file.
    EXPECT_EQ(lib.Save(), 8);
    return path;
}

TEST(PrintPdfLessons, ALessonRangePrintsThoseLessonsWithTheirNumbers)
{
    QTemporaryDir dir;
    const QString library = lessonLibrary(dir);
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // "3" selects w1 and w6, and "3-5" adds w3 and w4. Each entry keeps its place in the library
    // as its number, so w6 prints as 6 though it is second on the page.
    const struct { const char *lessons; QStringList printed; } table[] = {
        {"3", {"1. w1 m1", "6. w6 m6"}},
        {"3-5", {"1. w1 m1", "3. w3 m3", "4. w4 m4", "6. w6 m6"}},
        {"0", {"2. w2 m2"}},
        {"65535", {"5. w5 m5"}},
        {"0-65535", {"1. w1 m1", "2. w2 m2", "3. w3 m3", "4. w4 m4", "5. w5 m5", "6. w6 m6", "7. w7 m7", "8. w8 m8"}},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.lessons);
        const Outcome outcome = runProgram(
            dir, {QStringLiteral("--print-pdf"), pdf, QStringLiteral("--lessons"), QLatin1String(row.lessons), library});
        // ASSERT ends the test at the first failed run, since the rows after it would read a PDF
        // that run did not write.
        ASSERT_EQ(outcome.status, 0) << outcome.errors.toStdString();
        EXPECT_EQ(entryLines(pdfLayoutText(pdf)), row.printed);
    }
}

// A range without entries says so, ends with a failure and keeps an earlier PDF as it was.
TEST(PrintPdfLessons, AnEmptyRangeSaysSoAndWritesNothing)
{
    QTemporaryDir dir;
    const QString library = lessonLibrary(dir);
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // Neither 7 to 9 nor 1 is the lesson of any entry in lessonLibrary.
    for (const char *lessons : {"7-9", "1"}) {
        const Outcome outcome =
            runProgram(dir, {QStringLiteral("--print-pdf"), pdf, QStringLiteral("--lessons"), QLatin1String(lessons), library});
        EXPECT_EQ(outcome.status, 1) << lessons;
        EXPECT_TRUE(outcome.errors.contains(QStringLiteral("lessons %1 hold no entries; nothing was printed").arg(lessons)))
            << outcome.errors.toStdString();
        // Both runs use the same out.pdf path, and neither may create it.
        EXPECT_FALSE(QFile::exists(pdf)) << lessons;
    }
}

TEST(PrintPdfLessons, WrongValuesEndWithTheUsage)
{
    QTemporaryDir dir;
    const QString library = lessonLibrary(dir);
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    // 5-3 runs backwards and 65536 is one past the largest lesson. --lessons has no value, colour
    // is no field, x is no number, and 18446744073709551616 is 2^64, one past the largest 64-bit
    // unsigned value.
    const struct { QStringList args; const char *says; } table[] = {
        {{"--lessons", "5-3"}, "--lessons takes a lesson"},
        {{"--lessons", "65536"}, "--lessons takes a lesson"},
        {{"--lessons"}, "\"--lessons\" needs a value"},
        {{"--blank", "word,colour"}, "--blank takes word, phonetic and meaning"},
        {{"--shuffle", "x"}, "--shuffle takes a whole number"},
        {{"--shuffle", "18446744073709551616"}, "--shuffle takes a whole number"},
    };
    for (const auto &row : table) {
        // The bad switch follows the library, so the command line is otherwise complete.
        const Outcome outcome = runProgram(dir, QStringList{QStringLiteral("--print-pdf"), pdf, library} + row.args);
        EXPECT_EQ(outcome.status, 2) << row.says;
        EXPECT_TRUE(outcome.errors.contains(QString::fromUtf8(row.says))) << outcome.errors.toStdString();
        EXPECT_TRUE(outcome.errors.contains(QStringLiteral("usage: lexicarium")));
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

// Lessons 3 to 5 of the sample as a dictation sheet with the meanings blank, shuffled with
// a seed; then the answer key from the same seed: line for line the same entries, numbered
// 1 … N, each with its meaning where the sheet has a line to write on.
TEST(PrintPdfLessons, TheSamplesDictationSheetPairsWithItsAnswerKey)
{
    QTemporaryDir dir;
    const QString sheetPdf = dir.filePath(QStringLiteral("sheet.pdf")), keyPdf = dir.filePath(QStringLiteral("key.pdf"));
    const QStringList shuffled{QStringLiteral("--lessons"), QStringLiteral("3-5"), QStringLiteral("--shuffle"),
                               QStringLiteral("2026")};
    // The sheet leaves the meanings blank; the key, printed next with the same seed, keeps them.
    ASSERT_TRUE(printSampleToPdf(dir.path(), sheetPdf, shuffled + QStringList{"--blank", "meaning"}));
    ASSERT_TRUE(printSampleToPdf(dir.path(), keyPdf, shuffled));
    ASSERT_TRUE(printSampleToPdf(dir.path(), dir.filePath(QStringLiteral("again.pdf")),
                                 shuffled + QStringList{"--blank", "meaning"}));
    const QString sheetText = pdfLayoutText(sheetPdf), keyText = pdfLayoutText(keyPdf);
    const QStringList sheet = entryLines(sheetText), key = entryLines(keyText);
    EXPECT_EQ(entryLines(pdfLayoutText(dir.filePath(QStringLiteral("again.pdf")))), sheet);   // same seed, same order
    ASSERT_GT(sheet.size(), 40);   // lessons 3, 4 and 5 of the sample
    ASSERT_EQ(key.size(), sheet.size());
    // Line n of each PDF must be entry n+1 of the shuffled order, so sheet and key pair up line by
    // line.
    for (int n = 0; n < sheet.size(); ++n) {
        SCOPED_TRACE(key[n].toStdString());
        EXPECT_TRUE(sheet[n].startsWith(QStringLiteral("%1. ").arg(n + 1)));
        EXPECT_TRUE(key[n].startsWith(sheet[n] + QLatin1Char(' ')));   // the key adds the meaning
        EXPECT_FALSE(sheet[n].contains(QRegularExpression(QStringLiteral("\\p{Han}"))));   // no meaning on the sheet
    }
    // Both PDFs carry the seed in their text.
    EXPECT_TRUE(sheetText.contains(QStringLiteral("打乱顺序：2026")));
    EXPECT_TRUE(keyText.contains(QStringLiteral("打乱顺序：2026")));
    for (const char *word : {"food", "school", "hungry"})   // lessons 3 and 4, in the order's own places
        EXPECT_TRUE(keyText.contains(QLatin1String(word))) << word;
    EXPECT_FALSE(keyText.contains(QStringLiteral("hello")));   // lesson 1
}

TEST(PrintPdfLessons, TheSwitchesMakeTheJobsOptionsAndNeedAPrint)
{
    // The program name goes first, as argv[0], before the switches under test.
    const auto parsed = [](QStringList arguments) {
        return CommandLineInfo(QStringList{QStringLiteral("lexicarium")} + arguments);
    };
    const CommandLineInfo all = parsed({"--print-pdf", "out.pdf", "--lessons", "3-5", "--blank", "word,meaning",
                                        "--shuffle", "9", "lib.bwl"});
    // Every switch at once must parse with no usage problem and give lessons 3 to 5, word and
    // meaning blank, and seed 9.
    EXPECT_TRUE(all.usageProblem().isEmpty()) << all.usageProblem().toStdString();
    PrintJobOptions expected;
    expected.lessons = LessonRange{3, 5};
    expected.blankWord = expected.blankMeaning = true;
    expected.shuffleSeed = 9;
    EXPECT_EQ(all.jobOptions(), expected);
    EXPECT_EQ(all.libraryPath(), QStringLiteral("lib.bwl"));
    // A single lesson becomes the range from it to itself, and /p accepts --lessons as well.
    EXPECT_EQ(parsed({"/p", "lib.bwl", "--lessons", "7"}).jobOptions().lessons, (LessonRange{7, 7}));
    // Without the switches the options equal a default PrintJobOptions.
    EXPECT_EQ(parsed({"--print-pdf", "out.pdf", "lib.bwl"}).jobOptions(), PrintJobOptions());
    // In the window the choices are the Print dialog's: the switches make no command there.
    EXPECT_TRUE(parsed({"--lessons", "3", "lib.bwl"}).usageProblem().contains(QStringLiteral("go with --print-pdf")));
}

} // namespace
