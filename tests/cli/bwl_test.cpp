/*
 * Runs the bwl program's export, import, info and new commands on libraries and CSV files made in
 * a temporary folder, then checks the exit status, standard output, standard error and the files
 * left behind. Libraries are built with saveLibrary, or directly through CWordLib and
 * LibraryBuilder, and read back with loadEntries. bwl() returns status, out and err. Status 0 is
 * success, 1 a failed command and 2 a usage error. The parameterised suites share makeFolder and
 * inFolder, so each case names fixture files by short names. Comparing folderSnapshot before and
 * after the run shows that a failed command changed nothing in the folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "wordlist/librarycsv.h"
#include "cli/support/bwlfixture.h"
#include "model/worditem.h"

namespace {

using namespace bwltest;

// The three entries cover the quoting export must apply. A word holding quotes and a comma is
// wrapped in quotes with each quote doubled, and a meaning with a line break is quoted. An empty
// field stays empty, and lessons 0 and 65535 are written as numbers. Byte 0xE6 in the phonetic
// field comes out as æ in the default codes form.
TEST(BwlExport, WritesTheEntriesAsCsvInLibraryOrder)
{
    TempDir dir;
    const std::string library = dir.file("known.bwl");
    saveLibrary(library, {{"apple", "'\xE6pl", kApple, 1},
                          {"say \"hi\", then", "", kGreet, 0},
                          {"line", "", "first\nsecond", 65535}});
    const std::string expected = "word,phonetic,meaning,lesson\n"
                                 "apple,'æpl,苹果,1\n"
                                 "\"say \"\"hi\"\", then\",,打招呼,0\n"
                                 "line,,\"first\nsecond\",65535\n";

    // With no -o the CSV goes to standard output and nothing goes to standard error; with -o the
    // same bytes go to the file and standard output stays empty.
    const Result toStdout = bwl({"export", library});
    EXPECT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out, expected);
    EXPECT_EQ(toStdout.err, "");

    const Result toFile = bwl({"export", library, "-o", dir.file("out.csv")});
    EXPECT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(readBytes(dir.file("out.csv")), expected);
}

// A lead byte at the end of a text is as undecodable as any other stray byte: it is written
// as U+FFFD, not dropped, so that no text comes out shorter or empty without a trace.
TEST(BwlExport, WritesEveryByteThatIsNotGbkAsTheReplacementCharacter)
{
    TempDir dir;
    const std::string library = dir.file("stray.bwl");
    // 0x9B and 0xC6 stand at the end of a field with nothing after them. Export still exits 0,
    // writes U+FFFD in their place and warns once per field, numbering entries from 1.
    saveLibrary(library, {{"x\x9B", "", "", 1}, {"\x9B", "", kApple + "\xC6", 2}});

    const Result result = bwl({"export", library});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "word,phonetic,meaning,lesson\n"
                          "x\uFFFD,,,1\n"
                          "\uFFFD,,苹果\uFFFD,2\n");
    EXPECT_EQ(result.err, "bwl: " + library + ": warning: entry 1: word has bytes that are not GBK; written as U+FFFD\n"
                          "bwl: " + library + ": warning: entry 2: word has bytes that are not GBK; written as U+FFFD\n"
                          "bwl: " + library + ": warning: entry 2: meaning has bytes that are not GBK; written as U+FFFD\n");
}

TEST(BwlImport, KeepsQuotesCommasLineBreaksAndChineseByteForByte)
{
    TempDir dir;
    // One file exercises several reading rules: a UTF-8 byte order mark before the header, CRLF
    // line ends, and a quoted comma with doubled quotes. A CRLF and an LF inside a quoted field
    // are kept as they are. An empty lesson is read as 0, and "00042" is read as 42.
    const std::string csv = "\xEF\xBB\xBFword,phonetic,meaning,lesson\r\n"
                            "\"a, b\",,\"苹果, \"\"red\"\"\",7\r\n"
                            "水果,\"'æ\",\"one\r\ntwo\nthree\",\r\n"
                            "\"\"\"q\"\"\",x,,00042";   // no line end after the last record
    writeBytes(dir.file("in.csv"), csv);
    const Result result = bwl({"import", dir.file("in.csv"), "-o", dir.file("new.bwl"),
                               "--name", "你好", "--category=一"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "bwl: " + dir.file("in.csv") + ": read as UTF-8, CSV: columns word, phonetic, meaning, lesson\n"
                          "bwl: " + dir.file("in.csv") + ": 3 entries imported\n");

    // loadEntries fills header, so the --name and --category values can be checked; the name is
    // stored as four bytes, not as the six UTF-8 bytes of the argument.
    CWordLibFileHeader header;
    // The phonetic "'æ" becomes the bytes ' and 0xE6, the reverse of what export writes in the
    // codes form.
    const std::vector<Entry> expected = {{"a, b", "", kApple + ", \"red\"", 7},
                                         {kFruit, "'\xE6", "one\r\ntwo\nthree", 0},
                                         {"\"q\"", "x", "", 42}};
    EXPECT_EQ(loadEntries(dir.file("new.bwl"), &header), expected);
    EXPECT_STREQ(header.m_szName, "\xC4\xE3\xBA\xC3");
    EXPECT_STREQ(header.m_szCategory, "\xD2\xBB");
}

TEST(BwlImport, GivesBackWhatExportWrote)
{
    TempDir dir;
    // Bytes 1 to 255 except '$', which import refuses in any field, 254 codes in all.
    std::string allCodes;   // every byte the phonetic field can hold
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '$')
            allCodes += char(byte);
    }
    // The other entries put CR, LF, quotes and commas in words and meanings, with lessons up to
    // 65535, so the round trip exercises CSV quoting as well as phonetic codes.
    const std::vector<Entry> entries = {{"x", allCodes, "", 0},
                                        {"cr\r", "", kApple + "\r\n" + kGreet, 36},
                                        {" lf\n ", "", "\"", 65535},
                                        {",", "", ",,", 35}};
    saveLibrary(dir.file("a.bwl"), entries);

    const Result exported = bwl({"export", dir.file("a.bwl"), "-o", dir.file("a.csv")});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const Result imported = bwl({"import", dir.file("a.csv"), "-o", dir.file("b.bwl")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(loadEntries(dir.file("b.bwl")), entries);
}

// Spreadsheets often end their CSV with an empty line or two; there is no entry in them.
TEST(BwlImport, IgnoresBlankLinesAtTheEndOfTheFile)
{
    // Each ending follows a last record whose quoted meaning itself ends with a line break, so the
    // blank lines at the end must be told apart from line breaks inside quotes.
    for (const std::string ending : {"\n", "\n\n", "\r\n\r\n", "\n\r\n\n"}) {
        SCOPED_TRACE(testing::PrintToString(ending));
        TempDir dir;
        writeBytes(dir.file("in.csv"), "word,phonetic,meaning,lesson\na,,,1\nb,,\"x\n\",2" + ending);
        const Result result = bwl({"import", dir.file("in.csv"), "-o", dir.file("new.bwl")});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.err.find(": 2 entries imported\n"), std::string::npos) << result.err;
        const std::vector<Entry> expected = {{"a", "", "", 1}, {"b", "", "x\n", 2}};
        EXPECT_EQ(loadEntries(dir.file("new.bwl")), expected);
    }
}

// Without --strict the rows that can be entries come in, and the report on standard error names
// each row left out; the exit status says a library was written.
TEST(BwlImport, ImportsTheGoodRowsAndReportsTheOthers)
{
    TempDir dir;
    const std::string source = dir.file("list.csv");
    // Header names are accepted in any case. Row x fails because its meaning holds a character
    // with no GBK form. Row aah fails because A is a font code under --phonetic ipa. bed and ok
    // come in, and ɛ in bed is stored as e.
    writeBytes(source, "Word,Phonetic,Meaning,Lesson\nbed,bɛd,床,1\nx,,𡥧,2\naah,Aah,,3\nok,,,4\n");
    const Result result = bwl({"import", source, "-o", dir.file("new.bwl"), "--phonetic", "ipa"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The report keeps a fixed order: the reading line, the summary, then one line per row left
    // out, with its line and column, then the normalisation summary.
    EXPECT_EQ(result.err,
              "bwl: " + source + ": read as UTF-8, CSV: columns word, phonetic, meaning, lesson\n"
              "bwl: " + source + ": 2 entries imported, 2 rows left out\n"
              "bwl: " + source + ":3:4: meaning: \"𡥧\" (U+21967) cannot be stored in GBK; this character has no GBK "
              "form; change it, or let such characters become \"?\"\n"
              "bwl: " + source + ":4:5: phonetic: capital \"A\" is the phonetic font's code for æ (U+00E6), not a "
              "phonetic symbol; write the symbol meant, or import the transcriptions as codes\n"
              "bwl: " + source + ": transcriptions normalised: ɛ→e in 1 entry\n");
    // The one Chinese character of bed's meaning is stored as two bytes.
    const std::vector<Entry> expected = {{"bed", "bed", "\xB4\xB2", 1}, {"ok", "", "", 4}};
    EXPECT_EQ(loadEntries(dir.file("new.bwl")), expected);
}

// Status 1 and no file when no entry could come in; 2 for options that name nothing.
TEST(BwlImport, WritesNothingWhenNothingCanBeImported)
{
    TempDir dir;
    // An empty file, a file of blank lines only, and a file whose rows are all bad each give
    // status 1 and no output file. The bad rows are a lesson that is not a number and an empty
    // word. new.bwl is never created, so reusing the folder needs no --force.
    for (const std::string text : {"", "\n\r\n", "x,,,abc\n,,y,1\n"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        writeBytes(dir.file("in.csv"), text);
        const Result result = bwl({"import", dir.file("in.csv"), "-o", dir.file("new.bwl")});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("bwl: " + dir.file("in.csv") + ": no entry could be imported; nothing was written\n"),
                  std::string::npos)
            << result.err;
        EXPECT_FALSE(std::filesystem::exists(dir.file("new.bwl")));
    }
    // An unknown --format or --encoding value is a usage error, status 2, even though in.csv
    // exists.
    for (const std::vector<std::string> &options : {std::vector<std::string>{"--format", "xls"},
                                                   std::vector<std::string>{"--encoding", "latin1"}}) {
        std::vector<std::string> args = {"import", dir.file("in.csv"), "-o", dir.file("new.bwl")};
        args.insert(args.end(), options.begin(), options.end());
        EXPECT_EQ(bwl(args).status, 2);
    }
}

// A header alone, as the export of an empty library writes it, makes an empty library.
TEST(BwlImport, AHeaderAloneMakesAnEmptyLibrary)
{
    TempDir dir;
    writeBytes(dir.file("in.csv"), "word,phonetic,meaning,lesson\n");
    const Result result = bwl({"import", dir.file("in.csv"), "-o", dir.file("new.bwl")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(loadEntries(dir.file("new.bwl")).empty());
}

struct CsvErrorCase
{
    const char *name;
    std::string csv;
    std::string place;     // "LINE:COLUMN"
    std::string message;   // a part of the message
};

void PrintTo(const CsvErrorCase &c, std::ostream *os)
{
    *os << c.name;
}

class BwlImportError : public testing::TestWithParam<CsvErrorCase>
{
};

// --strict makes the first bad row fail the whole import, so exactly one line is written and no
// library. --encoding utf-8 sets how the file is read, yet the UTF-16 case shows that UTF-16 is
// still detected.
TEST_P(BwlImportError, NamesThePlaceAndWritesNothing)
{
    TempDir dir;
    const CsvErrorCase &c = GetParam();
    const std::string source = dir.file("words.csv");
    const std::string target = dir.file("words.bwl");
    writeBytes(source, c.csv);

    const Result result = bwl({"import", source, "-o", target, "--strict", "--encoding", "utf-8"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(lineCount(result.err), 1u) << result.err;
    // The line must start with the path and the place; the message only has to appear somewhere in
    // it.
    EXPECT_EQ(result.err.rfind("bwl: " + source + ":" + c.place + ": ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(target));
}

const std::string kHeader = "word,phonetic,meaning,lesson\n";

// ASCII text as a text editor saves it in UTF-16, with or without its byte order mark.
std::string utf16(const std::string &ascii, bool bigEndian, bool withMark)
{
    // Each ASCII byte becomes two, with the zero byte first when bigEndian. The byte order mark,
    // when asked for, is FE FF or FF FE to match.
    std::string out = withMark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char c : ascii)
        out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BwlImportError,
    testing::Values(
        CsvErrorCase{"LessonNotANumber", kHeader + "ok,,,1\n苹果,,水果,12a\n", "3:8", "lesson: \"12a\""},
        CsvErrorCase{"LessonTooLarge", kHeader + "a,,\"x\ny\",1\nb,,c,70000\n", "4:6", "lesson: \"70000\""},
        CsvErrorCase{"LessonFileCannotStore", kHeader + "a,,b,9300\n", "2:6", "lesson: 9300"},
        CsvErrorCase{"UnterminatedQuote", kHeader + "a,,b,1\nc,,\"open\nd,,e,2\n", "3:4", "no closing quote"},
        CsvErrorCase{"QuoteInPlainField", kHeader + "a,b\"c,d,1\n", "2:4", "quote"},
        CsvErrorCase{"TextAfterClosingQuote", kHeader + "a,\"b\"c,d,1\n", "2:6", "closing quote"},
        CsvErrorCase{"TooManyFields", kHeader + "a,b,c,1,e\n", "2:9", "5 fields, expected at most 4"},
        CsvErrorCase{"DollarInMeaning", kHeader + "a,,price $5,1\n", "2:10", "meaning: \"$\""},
        CsvErrorCase{"DollarInWord", kHeader + "$a,,,1\n", "2:1", "word: \"$\""},
        CsvErrorCase{"EmojiInMeaning", kHeader + "a,,\"ok 😀\",1\n", "2:8",
                     "meaning: \"😀\" (U+1F600) cannot be stored in GBK"},
        CsvErrorCase{"EmojiAfterALineBreakInQuotes", kHeader + "a,,\"one\ntwo 😀\",1\n", "3:5",
                     "meaning: \"😀\" (U+1F600)"},
        CsvErrorCase{"EmojiAfterADoubledQuote", kHeader + "a,,\"say \"\"😀\",1\n", "2:11",
                     "meaning: \"😀\" (U+1F600)"},
        CsvErrorCase{"ByteOrderMarkInsideAField", kHeader + "a,,\"x\xEF\xBB\xBFy\",1\n", "2:6",
                     "meaning: U+FEFF (byte order mark) cannot be stored in GBK"},
        CsvErrorCase{"ByteOrderMarkStartingAWord", kHeader + "\xEF\xBB\xBF" "apple,,,1\n", "2:1",
                     "word: U+FEFF (byte order mark) cannot be stored in GBK"},
        CsvErrorCase{"ReplacementCharacter", kHeader + "x\xEF\xBF\xBD,,,1\n", "2:2",
                     "word: \"\xEF\xBF\xBD\" (U+FFFD) cannot be stored in GBK"},
        CsvErrorCase{"PhoneticBeyondFontCodes", kHeader + "a,ə,b,1\n", "2:3", "phonetic: \"ə\" (U+0259)"},
        CsvErrorCase{"PhoneticBeyondFontCodesLater", kHeader + "a,'æə,b,1\n", "2:5", "phonetic: \"ə\" (U+0259)"},
        CsvErrorCase{"InvalidUtf8", kHeader + "a,,b\xFF,1\n", "2:5", "meaning: not valid UTF-8"},
        CsvErrorCase{"Utf8CutShortAtTheEndOfAField", kHeader + "a,,b\xE4\xB8,1\n", "2:5",
                     "meaning: not valid UTF-8"},
        CsvErrorCase{"Utf16WithoutByteOrderMark", utf16(kHeader + "a,,,1\n", false, false), "1:1",
                     "the file looks like UTF-16; save it as UTF-8"},
        CsvErrorCase{"EmptyWord", kHeader + "a,,,1\n,,b,2\n", "3:1", "word: empty"}),
    [](const testing::TestParamInfo<CsvErrorCase> &info) { return info.param.name; });

struct FileErrorCase
{
    const char *name;
    std::vector<std::string> args;   // names of files are made paths in the test's folder
    int status;
    // A fixture name here goes through inFolder like the arguments; a command name such as
    // "export" stays as it is.
    std::string where;               // the file or command the line names after "bwl: "
    std::string message;
};

// The files every case below starts with:
//   IN      a library whose format tag is not "BINARY"
//   V3      a library of format version 3
//   OUT     a file holding "old"
//   RO      a file holding "old", read-only (mode 0444)
//   ok.bwl  a library of one entry, ok.csv a CSV of one entry
//   LINK    a symbolic link to ok.bwl
//   LOOP    a symbolic link to itself
//   DIR     an empty directory
void makeFolder(const TempDir &dir)
{
    saveLibrary(dir.file("ok.bwl"), {{"a", "", "", 1}});
    // IN differs from a saved library only in its format tag, and V3 only in its version byte.
    for (const auto &[name, format, version] : {std::tuple{"IN", "BINARX", 1}, {"V3", "BINARY", 3}}) {
        CWordLib odd;
        odd.Reset();
        CWordLibFileHeader::SetText(LibraryBuilder(odd).header().m_szFormat, format);
        LibraryBuilder(odd).header().m_nVersion = uint8_t(version);
        odd.SetPathName(dir.file(name));
        ASSERT_EQ(odd.Save(), 0);
    }
    writeBytes(dir.file("OUT"), "old");
    writeBytes(dir.file("RO"), "old");
    ASSERT_EQ(chmod(dir.file("RO").c_str(), 0444), 0);
    writeBytes(dir.file("ok.csv"), "word,phonetic,meaning,lesson\nb,,,2\n");
    // The link targets are relative, so they resolve inside the test folder.
    ASSERT_EQ(symlink("ok.bwl", dir.file("LINK").c_str()), 0);
    ASSERT_EQ(symlink("LOOP", dir.file("LOOP").c_str()), 0);
    ASSERT_TRUE(std::filesystem::create_directory(dir.file("DIR")));
}

// Only these fixture names become paths; anything else, such as an option, a value or a command
// name, passes unchanged. The test uses the same mapping to turn a case's where into the path the
// error line must start with.
std::string inFolder(const TempDir &dir, const std::string &arg)
{
    static const std::vector<std::string> files = {"IN",  "V3",     "OUT",  "RO",   "ok.bwl",      "ok.csv",
                                                   "LINK", "LOOP",  "DIR",  "missing.csv", "new.bwl"};
    return std::find(files.begin(), files.end(), arg) != files.end() ? dir.file(arg) : arg;
}

std::vector<std::string> argsInFolder(const TempDir &dir, const std::vector<std::string> &args)
{
    std::vector<std::string> paths;
    for (const std::string &arg : args)
        paths.push_back(inFolder(dir, arg));
    return paths;
}

void PrintTo(const FileErrorCase &c, std::ostream *os)
{
    *os << c.name;
}

class BwlFileError : public testing::TestWithParam<FileErrorCase>
{
};

// Besides the status and the single error line, the test checks that standard output is empty,
// that OUT still holds "old" and that the folder snapshot is unchanged.
TEST_P(BwlFileError, ReportsOneLineAndLeavesTheOutputAlone)
{
    TempDir dir;
    const FileErrorCase &c = GetParam();
    makeFolder(dir);
    const auto before = folderSnapshot(dir.path());

    const Result result = bwl(argsInFolder(dir, c.args));
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(lineCount(result.err), 1u) << result.err;
    EXPECT_EQ(result.err.rfind("bwl: " + inFolder(dir, c.where) + ": ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(readBytes(dir.file("OUT")), "old");
    EXPECT_EQ(folderSnapshot(dir.path()), before);
}

// The output counts as the file being read when it has the same name, when it is reached through
// LINK, or when the input is LINK itself; --force does not change that. ImportOverExisting and
// ExportThroughALinkOverExisting show the output is checked before the input is opened or its
// format read. A 41-byte name or an unknown option gives status 2 and names the command, not a
// file.
INSTANTIATE_TEST_SUITE_P(
    Cases, BwlFileError,
    testing::Values(
        FileErrorCase{"InfoOfWrongFormat", {"info", "IN"}, 1, "IN", "文件类型不匹配"},
        FileErrorCase{"ExportOfWrongFormat", {"export", "IN", "-o", "OUT", "--force"}, 1, "IN", "文件类型不匹配"},
        FileErrorCase{"ExportOfMissingFile", {"export", "missing.csv"}, 1, "missing.csv",
                      "No such file or directory"},
        FileErrorCase{"ImportOfMissingFile", {"import", "missing.csv", "-o", "new.bwl"}, 1,
                      "missing.csv", "No such file"},
        FileErrorCase{"ImportOverExisting", {"import", "missing.csv", "-o", "OUT"}, 1, "OUT", "--force"},
        FileErrorCase{"NewOverExisting", {"new", "OUT"}, 1, "OUT", "--force"},
        FileErrorCase{"ImportWithoutOutput", {"import", "missing.csv"}, 2, "import", "-o"},
        FileErrorCase{"UnknownOption", {"export", "ok.bwl", "--out", "OUT"}, 2, "export", "'--out'"},
        FileErrorCase{"NameTooLong", {"new", "OUT", "--force", "--name", std::string(41, 'n')}, 2,
                      "new", "--name: 41 bytes"},
        FileErrorCase{"NameNotInGbk", {"new", "OUT", "--force", "--category", "😀"}, 2, "new",
                      "--category"},
        // The output is the very file being read, under its own name or another.
        FileErrorCase{"ExportOverItsInput", {"export", "ok.bwl", "-o", "ok.bwl"}, 1, "ok.bwl",
                      "is the file being read; give another output file"},
        FileErrorCase{"ExportOverItsInputWithForce", {"export", "ok.bwl", "-o", "ok.bwl", "--force"}, 1,
                      "ok.bwl", "is the file being read"},
        FileErrorCase{"ExportOverItsInputThroughALink", {"export", "ok.bwl", "-o", "LINK", "--force"}, 1,
                      "LINK", "is the file being read"},
        FileErrorCase{"ExportOfALinkOverItsTarget", {"export", "LINK", "-o", "ok.bwl", "--force"}, 1,
                      "ok.bwl", "is the file being read"},
        FileErrorCase{"ImportOverItsInput", {"import", "ok.csv", "-o", "ok.csv", "--force"}, 1, "ok.csv",
                      "is the file being read"},
        // An existing regular file is replaced only with --force, and never when read-only.
        FileErrorCase{"ExportOverExisting", {"export", "ok.bwl", "-o", "OUT"}, 1, "OUT",
                      "already exists; use --force to replace it"},
        FileErrorCase{"ExportThroughALinkOverExisting", {"export", "IN", "-o", "LINK"}, 1, "LINK",
                      "already exists; use --force"},
        FileErrorCase{"ExportOverReadOnly", {"export", "ok.bwl", "-o", "RO", "--force"}, 1, "RO",
                      "is read-only and is not replaced, not even with --force"},
        FileErrorCase{"ImportOverReadOnly", {"import", "ok.csv", "-o", "RO", "--force"}, 1, "RO",
                      "is read-only"},
        FileErrorCase{"NewOverReadOnly", {"new", "RO", "--force"}, 1, "RO", "is read-only"},
        // What is not a file to replace stays as it is.
        FileErrorCase{"ExportToALinkLoop", {"export", "ok.bwl", "-o", "LOOP", "--force"}, 1, "LOOP",
                      "is a loop of symbolic links; nothing was written"},
        FileErrorCase{"ImportToALinkLoop", {"import", "ok.csv", "-o", "LOOP", "--force"}, 1, "LOOP",
                      "is a loop of symbolic links"},
        FileErrorCase{"NewToALinkLoop", {"new", "LOOP"}, 1, "LOOP", "is a loop of symbolic links"},
        FileErrorCase{"ExportToADirectory", {"export", "ok.bwl", "-o", "DIR", "--force"}, 1, "DIR",
                      "is a directory; nothing was written"},
        FileErrorCase{"NewAsADirectory", {"new", "DIR", "--force"}, 1, "DIR", "is a directory"}),
    [](const testing::TestParamInfo<FileErrorCase> &info) { return info.param.name; });

struct MessageCase
{
    const char *name;
    std::vector<std::string> args;   // as in FileErrorCase
    std::string line;                // the whole line on standard error, FILE for the file's path
};

void PrintTo(const MessageCase &c, std::ostream *os)
{
    *os << c.name;
}

class BwlMessage : public testing::TestWithParam<MessageCase>
{
};

// bwl speaks English. What the system says about a file is said the same way whichever
// command meets it; what the model says in Chinese is quoted after bwl's own words.
TEST_P(BwlMessage, IsOneLineInEnglishQuotingTheModel)
{
    TempDir dir;
    const MessageCase &c = GetParam();
    makeFolder(dir);
    const std::vector<std::string> args = argsInFolder(dir, c.args);
    std::string line = c.line;
    // FILE in the expected line is replaced by args[1], the path that follows the command in every
    // case here; each case's line contains FILE once.
    line.replace(line.find("FILE"), 4, args[1]);

    const Result result = bwl(args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "bwl: " + line + "\n");
}

// Library errors add the model's own Chinese text in quotes after bwl's English. System errors,
// such as a missing file or a directory, read the same for info, export and import.
INSTANTIATE_TEST_SUITE_P(
    Cases, BwlMessage,
    testing::Values(
        MessageCase{"WrongFormat", {"info", "IN"}, "FILE: not a word library (\"文件类型不匹配！\")"},
        MessageCase{"WrongVersion", {"export", "V3"},
                    "FILE: a version of the library format that bwl does not read (\"文件版本号不匹配！\")"},
        MessageCase{"MissingLibrary", {"info", "missing.csv"}, "FILE: No such file or directory"},
        MessageCase{"MissingCsv", {"import", "missing.csv", "-o", "new.bwl"}, "FILE: No such file or directory"},
        MessageCase{"LibraryIsADirectory", {"export", "DIR"}, "FILE: Is a directory"},
        MessageCase{"CsvIsADirectory", {"import", "DIR", "-o", "new.bwl"}, "FILE: Is a directory"}),
    [](const testing::TestParamInfo<MessageCase> &info) { return info.param.name; });

// A short file whose entry data lost its end mark: info still shows what it read, but a
// script learns from the exit status that entries may be missing.
TEST(BwlInfo, WarnsAboutAShortFileAndFailsUnlessDamageIsAccepted)
{
    TempDir dir;
    const std::string library = dir.file("short.bwl");
    saveLibrary(library, {{"a", "", kApple, 1}, {"b", "", "", 2}});
    std::string bytes = readBytes(library);
    // fullBody is taken before the last byte is removed, so for a body of N bytes info must report
    // "body length: N (the file holds N-1)".
    const size_t fullBody = bytes.size() - CWordLib::kStreamOffset;
    bytes.pop_back();   // half of the end mark
    writeBytes(library, bytes);

    // Without --accept-damaged the status is 1 and the error mentions the option; with it the
    // status is 0 and the option is not mentioned. Both runs print the same warnings, the header
    // name and the two entries read.
    for (bool accept : {false, true}) {
        std::vector<std::string> args{"info", library};
        if (accept)
            args.push_back("--accept-damaged");
        const Result result = bwl(args);
        EXPECT_EQ(result.status, accept ? 0 : 1);
        const std::string prefix = "bwl: " + library + ": ";
        // The expected text stops inside the second quoted model message, so the test does not pin
        // down the rest of that line.
        std::string expectedErr = prefix + "warning: the file's length does not match its header; "
            "the entries found were read (\"文件长度有错！\")\n" + prefix
            + "warning: the entry data is damaged; the entries before the damage were read (\"词库文件已损坏";
        EXPECT_EQ(result.err.rfind(expectedErr, 0), 0u) << result.err;
        EXPECT_EQ(result.err.find("--accept-damaged") != std::string::npos, !accept) << result.err;
        EXPECT_NE(result.out.find("name: 新建用户词库\n"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("body length: " + std::to_string(fullBody) + " (the file holds "
                                  + std::to_string(fullBody - 1) + ")\n"),
                  std::string::npos) << result.out;
        EXPECT_NE(result.out.find("entries read: 2\nentry data: damaged"), std::string::npos) << result.out;
    }
}

// How each kind of damage reaches a script: a header mistake that the data undoes is a
// warning; damage that may have lost entries stops export unless it is accepted.
TEST(BwlDamage, ExportStopsAtDamageUnlessAcceptedAndRecoversWhatIsPlain)
{
    TempDir dir;
    const std::string library = dir.file("words.bwl");
    const std::string csv = dir.file("words.csv");
    saveLibrary(library, {{"one", "", "", 1}, {"two", "", "", 2}, {"three", "", "", 3}});
    const std::string sound = readBytes(library);
    // Returns the library with another 32-bit length, written low byte first into its first header
    // block. The block goes through ScrambleHeader before and after the edit, and the rest of the
    // file is appended unchanged.
    const auto withBodyLength = [&](int32_t length) {
        std::string block = sound.substr(0, CWordLibFileHeader::kBlockSize);
        CWordLib::ScrambleHeader(reinterpret_cast<uint8_t *>(block.data()));
        for (int i = 0; i < 4; ++i)
            block[193 + size_t(i)] = char(uint32_t(length) >> (8 * i));
        CWordLib::ScrambleHeader(reinterpret_cast<uint8_t *>(block.data()));
        return block + sound.substr(CWordLibFileHeader::kBlockSize);
    };
    // Cutting 8 bytes ends the file inside the last entry. Export then fails with status 1 and
    // writes no CSV unless --accept-damaged is given, which keeps the first two entries. A header
    // length of 0 is undone by the data: all three entries are exported with status 0, and info
    // reports the data as recovered.
    const struct { const char *name; std::string file; bool accept; int status; const char *entries; const char *state; } cases[] = {
        {"cut inside the last entry", sound.substr(0, sound.size() - 8), false, 1, nullptr, "damaged"},
        {"cut, accepted", sound.substr(0, sound.size() - 8), true, 0, "one,,,1\ntwo,,,2\n", "damaged"},
        {"header length 0", withBodyLength(0), false, 0, "one,,,1\ntwo,,,2\nthree,,,3\n", "recovered"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(library, c.file);
        // The CSV of the previous case is removed, because export refuses to replace an existing
        // file without --force.
        std::filesystem::remove(csv);
        std::vector<std::string> args{"export", library, "-o", csv};
        if (c.accept)
            args.push_back("--accept-damaged");
        const Result result = bwl(args);
        EXPECT_EQ(result.status, c.status) << result.err;
        if (c.entries)
            EXPECT_EQ(readBytes(csv), std::string("word,phonetic,meaning,lesson\n") + c.entries);
        else
            EXPECT_FALSE(std::filesystem::exists(csv));
        // info is run with --accept-damaged so that it reports the entry data state for every
        // case.
        EXPECT_NE(bwl({"info", library, "--accept-damaged"}).out.find(std::string("entry data: ") + c.state),
                  std::string::npos);
    }
}

// A FIFO named like a library is no library: bwl says so at once instead of waiting for a
// writer that never comes.
TEST(BwlDamage, AFifoIsNoLibrary)
{
    TempDir dir;
    const std::string fifo = dir.file("pipe.bwl");
    // Opening a FIFO for reading blocks until a writer opens it, so both commands must refuse the
    // path with status 1 before reading it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const char *command : {"info", "export"}) {
        const Result result = bwl({command, fifo});
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_NE(result.err.find("not a regular file"), std::string::npos) << result.err;
    }
}

struct HeaderTextCase
{
    const char *name;
    // Points to one of the header's 41-character text arrays, so one test can write each case's
    // text into the name, category or website.
    char (CWordLibFileHeader::*field)[41];
    std::string text;       // as the header stores it (GBK)
    std::string expected;   // the whole line info prints for it
};

void PrintTo(const HeaderTextCase &c, std::ostream *os)
{
    *os << c.name;
}

class BwlInfoHeaderText : public testing::TestWithParam<HeaderTextCase>
{
};

// Control characters in a header text would split its line or hide what follows; info shows
// them as "\xNN" so that every field keeps one line.
TEST_P(BwlInfoHeaderText, KeepsEachFieldOnOneLine)
{
    const HeaderTextCase &c = GetParam();
    TempDir dir;
    const std::string library = dir.file("header.bwl");
    CWordLib lib;
    lib.Reset();
    CWordLibFileHeader::SetText(LibraryBuilder(lib).header().*c.field, c.text);
    lib.SetPathName(library);
    ASSERT_EQ(lib.Save(), 0);

    const Result result = bwl({"info", library});
    EXPECT_EQ(result.status, 0) << result.err;
    // info prints 13 lines for this library, and a control character printed raw would add a line
    // or hide text, so the test checks the count and the escaped form together. In the last case
    // the GBK bytes pass unchanged while the line feed after them is escaped.
    EXPECT_EQ(lineCount(result.out), 13u) << result.out;
    EXPECT_NE(result.out.find("\n" + c.expected + "\n"), std::string::npos) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BwlInfoHeaderText,
    testing::Values(
        HeaderTextCase{"LineFeed", &CWordLibFileHeader::m_szName, "two\nlines", "name: two\\x0Alines"},
        HeaderTextCase{"CarriageReturn", &CWordLibFileHeader::m_szCategory, "back\rover",
                       "category: back\\x0Dover"},
        HeaderTextCase{"TabAndEscape", &CWordLibFileHeader::m_szWebsite, "\tx\x1B[2J",
                       "web site: \\x09x\\x1B[2J"},
        HeaderTextCase{"Delete", &CWordLibFileHeader::m_szName, "a\x7F", "name: a\\x7F"},
        HeaderTextCase{"ChineseStaysAsItIs", &CWordLibFileHeader::m_szName, kApple + "\n",
                       "name: 苹果\\x0A"}),
    [](const testing::TestParamInfo<HeaderTextCase> &info) { return info.param.name; });

// The tag that scrambles the entry data is shown for what it is: beside "password: none"
// a bare "LOCKED" under an "encryption" label read as if the file were encrypted.
TEST(BwlInfo, SaysWhatTheScramblingTagMeans)
{
    // Each case sets the tag and the password text. The report must explain LOCKED as scrambled,
    // not encrypted, and show the password only as set or none. The word encryption must not
    // appear.
    struct Case { const char *tag; const char *password; std::string lines; };
    const Case cases[] = {
        {"LOCKED", "", "scrambling tag: LOCKED (entry data stored scrambled, not encrypted)\n"},
        {"PLAIN", "", "scrambling tag: PLAIN (entry data stored plain)\n"},
        {"LOCKED", "secret", "scrambling tag: LOCKED (entry data stored scrambled, not encrypted)\n"},
    };
    for (const Case &c : cases) {
        TempDir dir;
        const std::string library = dir.file("tag.bwl");
        CWordLib lib;
        lib.Reset();
        CWordLibFileHeader::SetText(LibraryBuilder(lib).header().m_szEncrypt, c.tag);
        CWordLibFileHeader::SetText(LibraryBuilder(lib).header().m_szPassword, c.password);
        lib.SetPathName(library);
        ASSERT_EQ(lib.Save(), 0);

        const Result result = bwl({"info", library});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.out.find("\n" + c.lines), std::string::npos) << result.out;
        EXPECT_NE(result.out.find(std::string("\npassword: ") + (*c.password ? "set" : "none") + "\n"),
                  std::string::npos) << result.out;
        EXPECT_EQ(result.out.find("encryption"), std::string::npos) << result.out;
    }
}

TEST(BwlNew, MakesAnEmptyLibraryAndReplacesOnlyWithForce)
{
    TempDir dir;
    const std::string library = dir.file("empty.bwl");
    saveLibrary(library, {{"a", "", "", 1}});
    // new without --force must fail with status 1 and leave the one-entry library as it was.
    EXPECT_EQ(bwl({"new", library}).status, 1);
    EXPECT_EQ(loadEntries(library).size(), 1u);

    // --force before the path and --name after it show that options may come in any order; the
    // result is an empty library with format tag BINARY.
    const Result result = bwl({"new", "--force", library, "--name", "Mine"});
    EXPECT_EQ(result.status, 0) << result.err;
    CWordLibFileHeader header;
    EXPECT_TRUE(loadEntries(library, &header).empty());
    EXPECT_STREQ(header.m_szName, "Mine");
    EXPECT_STREQ(header.m_szFormat, "BINARY");
}

int runProgram(const std::string &arguments, const std::string &outFile, const std::string &errFile)
{
    // Runs the built program through the shell with std::system, sending standard output and error
    // to files, with the program and the paths wrapped in single quotes.
    const std::string command = std::string("'") + BWL_EXECUTABLE + "' " + arguments + " >'" + outFile
        + "' 2>'" + errFile + "'";
    const int status = std::system(command.c_str());
    // -1 is returned when the shell did not exit normally, so it never matches a real exit status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Unlike bwl(), this goes through a real shell and real file descriptors. Help goes to standard
// output with status 0. A missing input gives one line on standard error with status 1, and an
// unknown command gives status 2.
TEST(BwlProgram, ShowsHelpAndFailsWithOneLine)
{
    TempDir dir;
    const std::string out = dir.file("out"), err = dir.file("err");
    EXPECT_EQ(runProgram("--help", out, err), 0);
    EXPECT_EQ(readBytes(out).rfind("Usage: bwl", 0), 0u);
    EXPECT_EQ(runProgram("import --help", out, err), 0);
    EXPECT_EQ(readBytes(out).rfind("Usage: bwl import", 0), 0u);

    const std::string missing = dir.file("missing.csv");
    EXPECT_EQ(runProgram("import '" + missing + "' -o '" + dir.file("x.bwl") + "'", out, err), 1);
    EXPECT_EQ(readBytes(err), "bwl: " + missing + ": No such file or directory\n");
    EXPECT_EQ(readBytes(out), "");

    EXPECT_EQ(runProgram("delete x.bwl", out, err), 2);
    EXPECT_EQ(readBytes(err), "bwl: unknown command 'delete' (see 'bwl --help')\n");
}

} // namespace

namespace {

// Import reads its input a piece at a time: whatever falls on a piece's edge, the entries and
// the place of a problem are those of the whole text.
struct PiecesCase
{
    const char *name;
    std::string tail;               // after more than a piece of good records
    std::vector<Entry> tailEntries;
    std::string problem;            // ":COLUMN: message" on the tail's first line, or empty
};

void PrintTo(const PiecesCase &c, std::ostream *os)
{
    *os << c.name;
}

class BwlImportPieces : public testing::TestWithParam<PiecesCase>
{
};

TEST_P(BwlImportPieces, ReadsAsTheWholeTextDoes)
{
    std::string csv = "word,phonetic,meaning,lesson\r\n";
    std::vector<Entry> expected;
    // The CSV grows past 3,000,000 bytes so the tail comes well after the first piece. Every
    // seventh record has a quoted two-line meaning and a CRLF ending, so records and lines differ
    // and a piece can end inside a quoted field.
    for (int i = 0; csv.size() < 3'000'000; ++i) {
        const std::string word = "w" + std::to_string(i);
        csv += word + (i % 7 == 0 ? ",,\"two\nlines\",2\r\n" : ",,,1\n");
        expected.emplace_back(word, "", i % 7 == 0 ? "two\nlines" : "", i % 7 == 0 ? 2 : 1);
    }
    const int tailLine = int(std::count(csv.begin(), csv.end(), '\n')) + 1;
    csv += GetParam().tail;
    expected.insert(expected.end(), GetParam().tailEntries.begin(), GetParam().tailEntries.end());
    TempDir dir;
    writeBytes(dir.file("in.csv"), csv);

    const Result result = bwl({"import", dir.file("in.csv"), "-o", dir.file("out.bwl")});
    ASSERT_EQ(result.status, 0) << result.err;
    // EXPECT_TRUE reports a mismatch without printing the two long vectors of entries, which
    // EXPECT_EQ would do.
    EXPECT_TRUE(loadEntries(dir.file("out.bwl")) == expected);
    // A problem must be reported at the tail's line, which shows that lines are counted over the
    // whole text; a clean tail must leave no row out.
    if (!GetParam().problem.empty()) {
        const std::string line = "bwl: " + dir.file("in.csv") + ":" + std::to_string(tailLine) + GetParam().problem;
        EXPECT_NE(result.err.find(line), std::string::npos) << result.err;
    } else {
        EXPECT_EQ(result.err.find("left out"), std::string::npos) << result.err;
    }
}

// In ABadLessonFarIn "abc" starts at column 5 of "x,,,abc"; in AQuoteLeftOpen the quote opens at
// column 4. In both cases the next record y still comes in, so the open quote does not swallow the
// rest of the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, BwlImportPieces,
    testing::Values(PiecesCase{"GoodToTheEnd", "last,,,3\n", {{"last", "", "", 3}}, ""},
                    PiecesCase{"BlankLinesAtTheEnd", "last,,,3\n\r\n\n", {{"last", "", "", 3}}, ""},
                    PiecesCase{"ABlankLineInTheMiddle", "\nlast,,,3\n", {{"last", "", "", 3}}, ""},
                    PiecesCase{"ABadLessonFarIn", "x,,,abc\ny,,,4\n", {{"y", "", "", 4}},
                               ":5: lesson: \"abc\" is not a number"},
                    PiecesCase{"AQuoteLeftOpen", "x,,\"open\ny,,,4\n", {{"y", "", "", 4}},
                               ":4: quoted field has no closing quote"}),
    [](const testing::TestParamInfo<PiecesCase> &info) { return info.param.name; });

} // namespace
