/*
 * Drives WordListImport over byte strings handed out in pieces of at most seven bytes, then checks
 * the outcome, the imported entries, the line of each reported problem, the detected encoding and
 * format, and the report text. importBytes runs one import and gathers all of that into an
 * Imported. The parameterised WordListImportCase checks a table of Case rows against it, and every
 * row must finish Done. Separate tests cover strict refusal, the cap on listed problems, the
 * wording for a character that cannot be stored, and a fixture file.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "model/worditem.h"
#include "wordlist/wordlistimport.h"

namespace {

using Entry = std::tuple<std::string, std::string, std::string, uint16_t>;
using Options = WordListImport::Options;
using Outcome = WordListImport::Outcome;
using Form = EntryText::PhoneticForm;

const std::string kApple = "\xC6\xBB\xB9\xFB";   // 苹果 in GBK
const std::string kFruit = "\xCB\xAE\xB9\xFB";   // 水果

// Everything one importBytes run leaves behind, gathered so that a test can compare it field by
// field.
struct Imported
{
    Outcome outcome;
    std::vector<Entry> entries;
    std::vector<int> skippedLines;   // the line of each problem reported
    std::string encoding, format;
    // Printed beside a failed outcome check, so that the reason for a refusal shows in the test
    // log.
    std::string refusal;
    // The whole report, printed when the problem lines differ; text(name) puts the file name in
    // front of its lines, as the tests below look for "a.csv: ...".
    std::string report;
};

// Reads the bytes in small pieces, so that records and characters are cut across reads.
Imported importBytes(const std::string &bytes, const std::string &name, Options options = {})
{
    // at counts the bytes handed out so far. The reader lambda captures it and bytes by reference,
    // so both must outlive import.run.
    size_t at = 0;
    WordListImport import([&](char *data, size_t size) {
        // Gives fewer bytes than asked for, so a multi-byte character or a record is split between
        // reads. A 10-byte input comes in reads of 7 and 3, then 0 once bytes.size() - at reaches
        // 0.
        const size_t n = std::min({size, bytes.size() - at, size_t(7)});
        std::memcpy(data, bytes.data() + at, n);
        at += n;
        return long(n);
    }, name, options);
    Imported result;
    // Each batch of entries is flattened into tuples, so the expected values can be written as
    // plain literals; every batch is accepted.
    result.outcome = import.run([&](EntryStream::WordList &entries) {
        for (const auto &item : entries)
            result.entries.emplace_back(item->word(), item->phonetic(), item->meaning(), item->GetLesson());
        return true;
    });
    // Only the line of each problem is kept, so a table row states which lines were left out
    // without spelling out the messages.
    for (const ImportReport::Problem &problem : import.report().problems())
        result.skippedLines.push_back(problem.line);
    result.encoding = import.report().encoding();
    result.format = import.report().format();
    result.refusal = import.refusal();
    result.report = import.report().text(name);
    return result;
}

// Widens ASCII text to UTF-16 after a byte order mark: each byte gets a zero byte after it
// (little-endian) or before it (big-endian), so 'a' becomes 61 00 or 00 61. Only input below 0x80
// gives valid UTF-16 this way.
std::string utf16(const std::string &ascii, bool bigEndian)
{
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii)
        out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
}

// "单词,音标,释义,课号\n苹果,,水果,1\n" in GBK.
const std::string kGbkCsv = "\xB5\xA5\xB4\xCA,\xD2\xF4\xB1\xEA,\xCA\xCD\xD2\xE5,\xBF\xCE\xBA\xC5\n" + kApple + ",," + kFruit
    + ",1\n";

// One table row: the bytes, file name and options given to importBytes, and what the run must
// yield. name also names the generated test and is what PrintTo shows.
struct Case
{
    const char *name;
    std::string bytes;
    std::string fileName;
    Options options;
    std::vector<Entry> entries;
    std::vector<int> skippedLines;
    const char *encoding;
    const char *format;
};

// Lets gtest print a failing parameter by its name instead of dumping the bytes of every field.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// Sets the phonetic form; strict refusal and replacement of characters that cannot be stored stay
// off unless asked for, and every other field keeps its default.
Options with(Form form, bool strict = false, bool replace = false)
{
    Options options;
    options.phonetic = form;
    options.strict = strict;
    options.replaceUnstorable = replace;
    return options;
}

// Fixes the format and, optionally, the encoding. Auto for either leaves that one to detection, as
// EncodingForced still finds CSV.
Options forced(WordListFormat::Format format, TextEncoding::Encoding encoding = TextEncoding::Encoding::Auto)
{
    Options options;
    options.format = format;
    options.encoding = encoding;
    return options;
}

class WordListImportCase : public testing::TestWithParam<Case>
{
};

// Rows with bad lines must still finish Done: the bad lines are left out and reported, and the
// good ones come in.
TEST_P(WordListImportCase, ImportsTheGoodRowsAndReportsTheRest)
{
    const Case &c = GetParam();
    const Imported got = importBytes(c.bytes, c.fileName, c.options);
    EXPECT_EQ(got.outcome, Outcome::Done) << got.refusal;
    EXPECT_EQ(got.entries, c.entries);
    EXPECT_EQ(got.skippedLines, c.skippedLines) << got.report;
    EXPECT_EQ(got.encoding, c.encoding);
    EXPECT_EQ(got.format, c.format);
}

const std::string kHeader = "word,phonetic,meaning,lesson\n";
// The meaning is expected as the GBK bytes of kApple although the input is UTF-8, so an entry
// keeps its text in GBK.
const Entry kAppleEntry{"apple", "", kApple, 1};

INSTANTIATE_TEST_SUITE_P(
    Cases, WordListImportCase,
    testing::Values(
        Case{"CsvWithHeader", kHeader + "apple,,苹果,1\n", "a.csv", {}, {kAppleEntry}, {}, "UTF-8", "CSV"},
        Case{"Utf8ByteOrderMarkAndCrlf", "\xEF\xBB\xBF" "word,phonetic,meaning,lesson\r\napple,,苹果,1\r\n", "a.csv", {},
             {kAppleEntry}, {}, "UTF-8", "CSV"},
        Case{"Utf16LittleEndian", utf16("word,phonetic,meaning,lesson\r\napple,,,1\r\n", false), "a.csv", {},
             {{"apple", "", "", 1}}, {}, "UTF-16LE", "CSV"},
        Case{"Utf16BigEndian", utf16("apple\tx\t\t2\n", true), "a.tsv", {}, {{"apple", "x", "", 2}}, {}, "UTF-16BE", "TSV"},
        Case{"GbkWithChineseHeader", kGbkCsv, "a.csv", {}, {{kApple, "", kFruit, 1}}, {}, "GBK", "CSV"},
        Case{"EncodingForced", kGbkCsv, "a.csv", forced(WordListFormat::Format::Auto, TextEncoding::Encoding::Utf8),
             {}, {1, 1, 1, 1, 2, 2}, "UTF-8", "CSV"},
        Case{"CapitalisedHeader", "Word,Phonetic,Meaning,Lesson\napple,,苹果,1\n", "a.csv", {}, {kAppleEntry}, {}, "UTF-8",
             "CSV"},
        Case{"HeaderInAnotherOrder", "Lesson,MEANING,Word,note\n1,苹果,apple,ignored\n", "a.csv", {}, {kAppleEntry}, {},
             "UTF-8", "CSV"},
        Case{"ChineseHeaderWithoutPhonetic", "课,单词,词义\n1,apple,苹果\n", "a.csv", {}, {kAppleEntry}, {}, "UTF-8", "CSV"},
        Case{"NoHeader", "apple,,苹果,1\nbanana,,,\n", "a.csv", {}, {kAppleEntry, {"banana", "", "", 0}}, {}, "UTF-8",
             "CSV"},
        Case{"TsvByContent", "word\tphonetic\tmeaning\tlesson\napple\t\t苹果\t1\n", "list.txt", {}, {kAppleEntry}, {},
             "UTF-8", "TSV"},
        Case{"TsvKeepsQuotedLineBreaks", "a\t\t\"x\ny\"\t1\nb\t\tz\t2\n", "a.tsv", {},
             {{"a", "", "x\ny", 1}, {"b", "", "z", 2}}, {}, "UTF-8", "TSV"},
        Case{"PlainList", "apple\t苹果\nbanana\n\npear,梨\n\"q\"\n", "words.txt", {},
             {{"apple", "", kApple, 0}, {"banana", "", "", 0}, {"pear", "", "\xC0\xE6", 0}, {"\"q\"", "", "", 0}}, {},
             "UTF-8", "word list"},
        Case{"FormatForced", "a,b,c,d\n", "a.csv", forced(WordListFormat::Format::Lines), {{"a", "", "b,c,d", 0}}, {},
             "UTF-8", "word list"},
        Case{"BlankLinesAndEmptyRows", kHeader + "\napple,,苹果,1\n,,,\n\r\n", "a.csv", {}, {kAppleEntry}, {}, "UTF-8",
             "CSV"},
        Case{"BadRowsAmongGoodOnes",
             kHeader + "a,,,1\nb,,,x\nc,,😀,3\n,,empty,4\nd,,,5,extra\ne,,\"open\nf,,,6\ng,,$,7\n", "a.csv", {},
             {{"a", "", "", 1}, {"f", "", "", 6}}, {3, 4, 5, 6, 7, 9}, "UTF-8", "CSV"},
        Case{"ReplaceUnstorable", kHeader + "a,,ok 😀 𡥧,1\n", "a.csv", with(Form::Codes, false, true),
             {{"a", "", "ok ? ?", 1}}, {}, "UTF-8", "CSV"},
        Case{"IpaCapitalsThatAreFontCodes", kHeader + "aah,Aah,,1\nwelly,Weli,,1\nok,ˈDog,,1\nbed,bɛd,,1\n", "a.csv",
             with(Form::Symbols), {{"ok", "5Dog", "", 1}, {"bed", "bed", "", 1}}, {2, 3}, "UTF-8", "CSV"},
        Case{"CodesAreNotSymbols", kHeader + "a,ə,,1\nb,5Ak,,1\n", "a.csv", {}, {{"b", "5Ak", "", 1}}, {2}, "UTF-8",
             "CSV"}),
    [](const testing::TestParamInfo<Case> &info) { return info.param.name; });

TEST(WordListImport, StrictRefusesAtTheFirstProblem)
{
    const Imported got = importBytes(kHeader + "a,,,1\nb,,,x\nc,,😀,3\n", "a.csv", with(Form::Codes, true));
    EXPECT_EQ(got.outcome, Outcome::Refused);
    EXPECT_EQ(got.refusal, "a.csv:3:5: lesson: \"x\" is not a number from 0 to 65535");
}

// 25 bad rows and one good one: the summary counts all 25, the first 20 are listed singly and the
// other 5 are counted in one line.
TEST(WordListImport, ReportsEveryRowLeftOutAndCountsTheRestAfterTwenty)
{
    std::string csv = kHeader;
    for (int i = 0; i < 25; ++i)
        csv += "w,,,bad\n";
    csv += "ok,,,1\n";
    const Imported got = importBytes(csv, "a.csv");
    EXPECT_EQ(got.entries.size(), 1u);
    EXPECT_EQ(got.skippedLines.size(), 20u);
    EXPECT_NE(got.report.find("a.csv: 1 entry imported, 25 rows left out\n"), std::string::npos) << got.report;
    EXPECT_NE(got.report.find("a.csv: ... and 5 more rows left out\n"), std::string::npos) << got.report;
}

// The message gives the field, the character, its code point and the reason it is left out.
TEST(WordListImport, UnstorableCharacterIsNamedWithAdvice)
{
    const Imported got = importBytes(kHeader + "zi,,𡥧,1\n", "top.csv");
    EXPECT_NE(got.report.find("top.csv:2:5: meaning: \"𡥧\" (U+21967) cannot be stored in GBK; this character has no "
                              "GBK form"),
              std::string::npos)
        << got.report;
}

// A list of some fifty words as a teacher put it together: frequency list, transcriptions from
// a pronouncing dictionary, meanings from a Chinese–English dictionary.
TEST(WordListImport, TheTeachersListComesInInOneRun)
{
    // WORDLIST_FIXTURES is the fixture directory given by the build. Binary mode keeps the file's
    // bytes as stored.
    std::ifstream file(WORDLIST_FIXTURES "/top50.csv", std::ios::binary);
    const std::string csv((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Stops the test when the file could not be read, instead of failing every count below.
    ASSERT_FALSE(csv.empty());
    const Imported got = importBytes(csv, "top50.csv", with(Form::Symbols));
    EXPECT_EQ(got.outcome, Outcome::Done);
    EXPECT_EQ(got.entries.size(), 43u);
    // Seven rows are left out and 43 come in; entries[18] below is the 19th imported entry.
    EXPECT_EQ(got.skippedLines, (std::vector<int>{28, 29, 32, 33, 34, 35, 36}));
    // Each symbol replaced in the transcriptions is reported once, with the number of entries it
    // touched.
    EXPECT_NE(got.report.find("top50.csv: transcriptions normalised: ɛ→e in 11 entries, ʤ→dʒ in 4 entries, "
                              "ʧ→tʃ in 4 entries, ɒ→ɔ in 3 entries, ɡ→g in 2 entries\n"),
              std::string::npos)
        << got.report;
    EXPECT_EQ(got.entries[18], Entry("judge", "dVQdV", "\xB7\xA8\xB9\xD9", 3));
}

} // namespace
