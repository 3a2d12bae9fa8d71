// The phonetic column of bwl's CSV in its two forms: the font's codes byte for byte, and
// the phonetic symbols the program shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/support/bwlfixture.h"
#include "model/phoneticsymbols.h"

namespace {

using namespace bwltest;

// The header every CSV in this file starts with, in the column order export writes and import
// reads; each test appends its records after it.
const std::string kHeader = "word,phonetic,meaning,lesson\n";

// One library value taken through export and import in the ipa form. stored and imported differ
// only where several codes share one symbol: export shows them alike, so import can give back only
// one code for that symbol.
struct RoundTripCase
{
    const char *name;
    std::string stored;      // the codes in the library
    std::string exported;    // the phonetic field that export --phonetic ipa writes
    std::string imported;    // the codes that import --phonetic ipa makes of it
};

// gtest finds this overload by argument-dependent lookup and prints a case by its name instead of
// its bytes, which keeps failure output readable when the strings hold raw codes.
void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.name;
}

class BwlIpaRoundTrip : public testing::TestWithParam<RoundTripCase>
{
};

// The library holds one entry with word "w", meaning kApple and lesson 3, so the exported line
// differs between cases only in its phonetic field; the second half imports that CSV into a new
// library, b.bwl.
TEST_P(BwlIpaRoundTrip, WritesSymbolsAndReadsBackCanonicalCodes)
{
    const RoundTripCase &c = GetParam();
    TempDir dir;
    saveLibrary(dir.file("a.bwl"), {{"w", c.stored, kApple, 3}});

    const Result exported = bwl({"export", dir.file("a.bwl"), "-o", dir.file("a.csv"), "--phonetic", "ipa"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.err, "");
    // The whole file is compared, so a changed header, an extra column or different quoting fails
    // here as well.
    EXPECT_EQ(readBytes(dir.file("a.csv")), kHeader + "w," + c.exported + ",苹果,3\n");

    // The option is written as --phonetic=ipa here and as two arguments for export, so both
    // spellings are exercised.
    const Result imported = bwl({"import", dir.file("a.csv"), "-o", dir.file("b.bwl"), "--phonetic=ipa"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    const std::vector<Entry> expected = {{"w", c.imported, kApple, 3}};
    EXPECT_EQ(loadEntries(dir.file("b.bwl")), expected);
}

// Worked example of canonical codes: stored "9aRbU" shows as "ˌaɔbu". On import ˌ becomes 7, ɔ
// becomes C and u stays u, giving "7aCbu"; a and b pass through. Bytes with no symbol, such as
// 0x01 or 0xE6, leave as ⟨HH⟩ in capital hex and come back as the same byte. A line break becomes
// ⟨0A⟩ while the quote is still doubled inside CSV quotes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BwlIpaRoundTrip,
    testing::Values(
        RoundTripCase{"Welcome", "5welkEm", "ˈwelkəm", "5welkEm"},
        RoundTripCase{"EveryCodeOfTheFont", "579:ABCEFIJNQRTUVW\\", "ˈˌˌːæɑɔəʃɪʊŋʌɔðuʒθɜ", "577:ABCEFIJNQCTuVW\\"},
        RoundTripCase{"CodesSharingASymbolComeBackCanonical", "9aRbU", "ˌaɔbu", "7aCbu"},
        RoundTripCase{"PlainLettersAndDigits", "abc 0123468", "abc 0123468", "abc 0123468"},
        RoundTripCase{"BytesWithoutASymbol", std::string("a\x01\x7F\xE6\xFF", 5), "a⟨01⟩⟨7F⟩⟨E6⟩⟨FF⟩",
                      std::string("a\x01\x7F\xE6\xFF", 5)},
        RoundTripCase{"LineBreakAndQuote", "x\n\"", "\"x⟨0A⟩\"\"\"", "x\n\""},
        RoundTripCase{"Empty", "", "", ""}),
    [](const testing::TestParamInfo<RoundTripCase> &info) { return info.param.name; });

// A phonetic field as typed by hand, paired with the codes that import --phonetic ipa must store
// for it.
struct SymbolsCase
{
    const char *name;
    std::string field;   // the phonetic field as a person or a dictionary writes it
    std::string codes;
};

void PrintTo(const SymbolsCase &c, std::ostream *os)
{
    *os << c.name;
}

class BwlIpaImport : public testing::TestWithParam<SymbolsCase>
{
};

// The record has an empty meaning and lesson 1, so only the phonetic field varies, and the report
// must name exactly one entry.
TEST_P(BwlIpaImport, StoresTheCodesOfTheSymbols)
{
    const SymbolsCase &c = GetParam();
    TempDir dir;
    writeBytes(dir.file("in.csv"), kHeader + "w," + c.field + ",,1\n");
    const Result result = bwl({"import", dir.file("in.csv"), "-o", dir.file("new.bwl"), "--phonetic", "ipa"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find(": 1 entry imported\n"), std::string::npos) << result.err;
    const std::vector<Entry> expected = {{"w", c.codes, "", 1}};
    EXPECT_EQ(loadEntries(dir.file("new.bwl")), expected);
}

// Import accepts more than export writes. Dictionary symbols map as ɡ→g, ɒ→C, ɛ→e, ʤ→dV and ʧ→tF.
// Codes typed directly, such as 5 and :, pass as they are. Capitals that are not font codes, D and
// G, stay themselves. ⟨0D⟩⟨80⟩ becomes the raw bytes 0x0D and 0x80.
INSTANTIATE_TEST_SUITE_P(
    Cases, BwlIpaImport,
    testing::Values(SymbolsCase{"Teacher", "ˈtiːtʃə", "5ti:tFE"},
                    SymbolsCase{"DictionarySymbols", "ɡɒɛʤʧ", "gCedVtF"},
                    SymbolsCase{"CodesTypedAsTheyAre", "5welk:m", "5welk:m"},
                    SymbolsCase{"CapitalsThatAreNoCodeStayThemselves", "ˈDoG", "5DoG"},
                    SymbolsCase{"ShownBytes", "⟨0D⟩⟨80⟩", "\r\x80"}),
    [](const testing::TestParamInfo<SymbolsCase> &info) { return info.param.name; });

// A record that import --strict must refuse, with the start of the single line it writes on
// standard error.
struct RefusalCase
{
    const char *name;
    std::string record;   // the second record of the CSV, after its header
    std::string line;     // what follows "bwl: IN.csv:" on standard error
};

void PrintTo(const RefusalCase &c, std::ostream *os)
{
    *os << c.name;
}

class BwlIpaRefusal : public testing::TestWithParam<RefusalCase>
{
};

TEST_P(BwlIpaRefusal, NamesTheCharacterAtItsLineAndColumnAndWritesNothing)
{
    const RefusalCase &c = GetParam();
    TempDir dir;
    const std::string source = dir.file("in.csv");
    writeBytes(source, kHeader + "ok,ˈəʊ,,1\n" + c.record);
    const Result result = bwl({"import", source, "-o", dir.file("new.bwl"), "--phonetic", "ipa", "--strict",
                               "--encoding", "utf-8"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(lineCount(result.err), 1u) << result.err;
    // rfind from position 0 checks only that the line starts with the path, the place and the
    // message; the line may go on after that.
    EXPECT_EQ(result.err.rfind("bwl: " + source + ":" + c.line, 0), 0u) << result.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.bwl")));
}

// Columns count characters, not bytes, and include the quotes of the raw text. In "welly,ˈWeli" W
// is at column 8 although ˈ takes two bytes. In "\"\"\"ɐ\"" the opening quote and the doubled
// quote take columns 3 to 5, so ɐ is at 6. An unclosed or lower-case ⟨…⟩ is refused at the ⟨
// itself. A line break is reported at the column where it stands. Invisible characters are named
// only by their code point, and ⟨24⟩ is refused like a typed "$".
INSTANTIATE_TEST_SUITE_P(
    Cases, BwlIpaRefusal,
    testing::Values(
        RefusalCase{"SymbolWithoutCode", "a,ʘk,,1\n", "3:3: phonetic: ʘ (U+0298) has no code in the phonetic font"},
        RefusalCase{"ACapitalThatIsAFontCode", "welly,ˈWeli,,1\n",
                    "3:8: phonetic: capital \"W\" is the phonetic font's code for θ (U+03B8), not a phonetic symbol"},
        RefusalCase{"AfterSymbols", "a,ˈwelkəmʘ,,1\n", "3:10: phonetic: ʘ (U+0298) has no code in the phonetic font"},
        RefusalCase{"AfterAShownByte", "a,⟨E6⟩ʉ,,1\n", "3:7: phonetic: ʉ (U+0289) has no code in the phonetic font"},
        RefusalCase{"AfterADoubledQuote", "a,\"\"\"ɐ\",,1\n", "3:6: phonetic: ɐ (U+0250) has no code in the phonetic font"},
        RefusalCase{"AnOpenShownByte", "a,ə⟨2,,1\n", "3:4: phonetic: ⟨ (U+27E8) has no code in the phonetic font"},
        RefusalCase{"ALowerCaseShownByte", "a,⟨e6⟩,,1\n", "3:3: phonetic: ⟨ (U+27E8) has no code in the phonetic font"},
        RefusalCase{"ALineBreakIsNamedNotPrinted", "a,\"ə\nx\",,1\n", "3:5: phonetic: U+000A has no code in the phonetic font"},
        RefusalCase{"AByteOrderMarkIsNamed", "a,ə\xEF\xBB\xBF,,1\n",
                    "3:4: phonetic: U+FEFF (byte order mark) has no code in the phonetic font"},
        RefusalCase{"Emoji", "a,😀,,1\n", "3:3: phonetic: 😀 (U+1F600) has no code in the phonetic font"},
        RefusalCase{"InvalidUtf8", "a,ə\xFF,,1\n", "3:4: phonetic: not valid UTF-8"},
        RefusalCase{"Dollar", "a,ə$,,1\n", "3:4: phonetic: \"$\" cannot be stored in a library file"},
        RefusalCase{"DollarAsAShownByte", "a,ə⟨24⟩,,1\n", "3:4: phonetic: \"$\" cannot be stored in a library file"}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return info.param.name; });

// Without --phonetic, and with --phonetic codes, the column holds each byte as the character
// of the same number, as it always did.
TEST(BwlPhoneticCodes, AreTheDefaultAndKeepEveryByte)
{
    TempDir dir;
    // This mixes raw bytes 0x01, 0xE6 and 0xFF with the codes 9, R and U, which share symbols in
    // the ipa form. In the codes form every one of them must come back unchanged, not made
    // canonical.
    const std::vector<Entry> entries = {{"w", std::string("5welkEm\x01\xE6\xFF", 10), "", 1}, {"x", "9RU", "", 2}};
    saveLibrary(dir.file("a.bwl"), entries);
    const std::string expectedCsv = kHeader + "w,5welkEm\x01æÿ,,1\nx,9RU,,2\n";
    // The empty option list checks the default; the other two spell codes as two arguments and
    // with =.
    for (const std::vector<std::string> &option :
         std::vector<std::vector<std::string>>{{}, {"--phonetic", "codes"}, {"--phonetic=codes"}}) {
        SCOPED_TRACE(testing::PrintToString(option));
        // The outputs of the previous pass are removed first, because without --force export and
        // import refuse to replace an existing file.
        std::filesystem::remove(dir.file("a.csv"));
        std::filesystem::remove(dir.file("b.bwl"));
        std::vector<std::string> exportArgs = {"export", dir.file("a.bwl"), "-o", dir.file("a.csv")};
        std::vector<std::string> importArgs = {"import", dir.file("a.csv"), "-o", dir.file("b.bwl")};
        exportArgs.insert(exportArgs.end(), option.begin(), option.end());
        importArgs.insert(importArgs.end(), option.begin(), option.end());

        const Result exported = bwl(exportArgs);
        ASSERT_EQ(exported.status, 0) << exported.err;
        EXPECT_EQ(readBytes(dir.file("a.csv")), expectedCsv);
        const Result imported = bwl(importArgs);
        ASSERT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(loadEntries(dir.file("b.bwl")), entries);
    }
}

TEST(BwlPhoneticCodes, RefuseSymbolsBeyondTheFontCodes)
{
    TempDir dir;
    const std::string source = dir.file("in.csv");
    writeBytes(source, kHeader + "a,ˈwelkəm,,1\n");
    const Result result = bwl({"import", source, "-o", dir.file("new.bwl"), "--phonetic", "codes"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("bwl: " + source + ":2:3: phonetic: \"ˈ\" (U+02C8) is not a code"), std::string::npos)
        << result.err;
}

struct BadFormCase
{
    const char *name;
    std::vector<std::string> args;   // IN and OUT stand for files in the test's folder
    std::string line;                // the whole line on standard error
};

void PrintTo(const BadFormCase &c, std::ostream *os)
{
    *os << c.name;
}

class BwlPhoneticUsage : public testing::TestWithParam<BadFormCase>
{
};

TEST_P(BwlPhoneticUsage, IsAUsageErrorThatTouchesNothing)
{
    const BadFormCase &c = GetParam();
    TempDir dir;
    // IN is a real library and OUT an old file, so a command that went ahead despite the usage
    // error would change the folder, and the snapshot comparison would catch it.
    saveLibrary(dir.file("IN"), {{"a", "5A", "", 1}});
    writeBytes(dir.file("OUT"), "old");
    const auto before = folderSnapshot(dir.path());
    std::vector<std::string> args;
    for (const std::string &arg : c.args)
        args.push_back(arg == "IN" || arg == "OUT" ? dir.file(arg) : arg);

    const Result result = bwl(args);
    // Status 2 marks a usage error, as opposed to the status 1 of a command that failed; nothing
    // may go to standard output.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, c.line + "\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(folderSnapshot(dir.path()), before);
}

// Form names are matched case-sensitively, so IPA is refused. An empty value after = is refused as
// not a form, while --phonetic as the last argument lacks a value. info does not know the option
// at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, BwlPhoneticUsage,
    testing::Values(
        BadFormCase{"ExportUnknownForm", {"export", "IN", "--phonetic", "unicode"},
                    "bwl: export: --phonetic: 'unicode' is not a form; give codes or ipa (see 'bwl help export')"},
        BadFormCase{"ExportFormInCapitals", {"export", "IN", "-o", "OUT", "--force", "--phonetic=IPA"},
                    "bwl: export: --phonetic: 'IPA' is not a form; give codes or ipa (see 'bwl help export')"},
        BadFormCase{"ImportEmptyForm", {"import", "IN", "-o", "OUT", "--force", "--phonetic="},
                    "bwl: import: --phonetic: '' is not a form; give codes or ipa (see 'bwl help import')"},
        BadFormCase{"ImportNoForm", {"import", "IN", "-o", "OUT", "--phonetic"},
                    "bwl: import: option '--phonetic' needs a value (see 'bwl help import')"},
        BadFormCase{"InfoTakesNoForm", {"info", "IN", "--phonetic", "ipa"},
                    "bwl: info: unknown option '--phonetic' (see 'bwl help info')"}),
    [](const testing::TestParamInfo<BadFormCase> &info) { return info.param.name; });

// Both commands' help explains the two forms, lists every accepted symbol with its code
// and says which codes share a symbol.
TEST(BwlPhoneticHelp, ExplainsBothFormsAndListsTheSymbols)
{
    for (const char *command : {"export", "import"}) {
        SCOPED_TRACE(command);
        const Result result = bwl({command, "--help"});
        ASSERT_EQ(result.status, 0);
        const std::string &help = result.out;
        // Each help text must explain both forms with the welkəm example, the ⟨HH⟩ notation for
        // bytes and the three groups of codes that share a symbol.
        for (const char *part : {"--phonetic FORM", "codes", "ipa", "ˈwelkəm", "5welkEm", "⟨HH⟩",
                                 "7 and 9 both show ˌ", "C and R show ɔ", "U and u show u", "canonical codes",
                                 "\"7aCbu\""})
            EXPECT_NE(help.find(part), std::string::npos) << part;
        // acceptedSymbols returns an array of C strings ended by a null pointer; every symbol in
        // it must appear in each command's help.
        for (const char *const *entry = PhoneticSymbols::acceptedSymbols(); *entry; ++entry)
            EXPECT_NE(help.find(*entry), std::string::npos) << *entry;
    }
}

} // namespace
