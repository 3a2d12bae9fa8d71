// The clipboard's block of entries: its bytes, and a reader that takes nothing on trust.
#include <gtest/gtest.h>

#include <memory>

#include "model/clipboardblock.h"
#include "model/worditem.h"

namespace {

using Kind = ClipboardBlock::Problem::Kind;
using Field = EntryStream::Field;

// Bytes written as hex pairs; spaces are for reading only.
std::string hex(const char *text)
{
    std::string out;
    int high = -1;
    for (const char *p = text; *p; ++p) {
        if (*p == ' ')
            continue;
        // Digits above '9' are taken as letters, and OR-ing with 0x20 folds 'A'..'F' into
        // 'a'..'f'. For "ff", high becomes 15 and then 15*16+15 gives the byte 255.
        const int digit = *p <= '9' ? *p - '0' : (*p | 0x20) - 'a' + 10;
        // Every second digit completes a byte, so a lone final digit is dropped.
        if (high < 0) {
            high = digit;
        } else {
            out += char(high * 16 + digit);
            high = -1;
        }
    }
    return out;
}

std::unique_ptr<CWordItem> entry(const std::string &word, const std::string &phonetic,
                                 const std::string &meaning, uint16_t lesson)
{
    auto item = std::make_unique<CWordItem>();
    item->SetItem(word, phonetic, meaning, lesson);
    return item;
}

std::vector<const CWordItem *> pointers(const EntryStream::WordList &list)
{
    std::vector<const CWordItem *> out;
    for (const auto &item : list)
        out.push_back(item.get());
    return out;
}

std::string dump(const EntryStream::WordList &list)
{
    std::string out;
    for (const auto &item : list)
        out += "[" + item->GetWord() + "|" + item->GetPhonetic() + "|" + item->GetMeaning() + "|"
            + std::to_string(item->GetLesson()) + "]";
    return out;
}

// Turns a problem into the wording of the expectations below. Only the two count kinds add the
// count, and only cut-short and not-storable add the 1-based entry number and the field.
std::string describe(const ClipboardBlock::Problem &p)
{
    static const char *const kinds[] = {"none", "no count", "negative count", "count too large",
                                        "cut short", "not storable"};
    static const char *const fields[] = {"word", "phonetic", "meaning", "lesson"};
    std::string out = kinds[int(p.kind)];
    if (p.kind == Kind::NegativeCount || p.kind == Kind::CountTooLarge)
        out += " " + std::to_string(p.count);
    if (p.kind == Kind::CutShort || p.kind == Kind::NotStorable)
        out += " in entry " + std::to_string(p.entry) + " " + fields[int(p.field)];
    return out;
}

TEST(ClipboardBlock, OneEntryGivesTheTwelveBytesOfTheExample)
{
    // The expected bytes are a 4-byte little-endian count of 1, "ab" and its zero, the empty
    // transcription as a single zero, "c" and its zero, and lesson 3 as the two little-endian
    // bytes 03 00.
    const auto item = entry("ab", "", "c", 3);
    EXPECT_EQ(ClipboardBlock::build({item.get()}), hex("01000000 616200 00 6300 0300"));

    EntryStream::WordList read;
    ClipboardBlock::Problem problem;
    ASSERT_TRUE(ClipboardBlock::read(hex("01000000 616200 00 6300 0300"), &read, &problem));
    EXPECT_EQ(dump(read), "[ab||c|3]");
}

// Texts travel byte for byte, GBK and codes above ASCII included; entries keep their order.
TEST(ClipboardBlock, EntriesReadBackAsWrittenInTheirOrder)
{
    EntryStream::WordList written;
    written.push_back(entry("\xC6\xBB\xB9\xFB", "5Apl", "\xC6\xBB\xB9\xFB\xA3\xAC n.", 65535));
    written.push_back(entry("", "", "", 0));
    written.push_back(entry("zebra", "\xE6\x80", "", 258));
    const std::string block = ClipboardBlock::build(pointers(written));
    // Each text takes its length plus a terminating zero, and each entry has a 2-byte lesson. The
    // first entry takes 4+4+9 text bytes plus 5 for three zeros and its lesson, the empty entry 5,
    // and the third 5+2 text bytes plus 5, giving 43.
    EXPECT_EQ(block.size(), 4 + (4 + 4 + 9 + 5) + 5 + (5 + 2 + 5));

    EntryStream::WordList read;
    ClipboardBlock::Problem problem;
    ASSERT_TRUE(ClipboardBlock::read(block, &read, &problem));
    EXPECT_EQ(dump(read), dump(written));
    // The list already holds three entries here, so this also shows that a successful read
    // replaces its contents instead of appending.
    EXPECT_TRUE(ClipboardBlock::read(hex("00000000"), &read, &problem));
    EXPECT_TRUE(read.empty());
}

// A clipboard may hand over more bytes than were put there.
TEST(ClipboardBlock, BytesAfterTheLastEntryAreIgnored)
{
    EntryStream::WordList read;
    ClipboardBlock::Problem problem;
    // The one entry is "a" with empty transcription and meaning and lesson 0100, which is 1. The
    // bytes 0000 2424 ffff after it are never looked at.
    ASSERT_TRUE(ClipboardBlock::read(hex("01000000 6100 00 00 0100 0000 2424 ffff"), &read, &problem));
    EXPECT_EQ(dump(read), "[a|||1]");
}

TEST(ClipboardBlock, MalformedBlocksAreRefusedWholeAndChangeNothing)
{
    const struct { const char *name; const char *bytes; const char *problem; } cases[] = {
        {"empty", "", "no count"},
        {"three bytes", "010000", "no count"},
        {"count -1", "ffffffff", "negative count -1"},
        {"lowest count", "00000080", "negative count -2147483648"},
        {"highest count", "ffffff7f 6100 00 00 0100", "count too large 2147483647"},
        {"two entries in the bytes of one", "02000000 6100 00 00 0100", "count too large 2"},
        {"count without entries", "01000000", "count too large 1"},
        {"word without its zero", "01000000 6162636465", "cut short in entry 1 word"},
        {"transcription without its zero", "01000000 6100 626364", "cut short in entry 1 phonetic"},
        {"meaning without its zero", "01000000 6100 00 636465", "cut short in entry 1 meaning"},
        {"half a lesson", "01000000 6100 6200 6300 01", "cut short in entry 1 lesson"},
        {"second entry cut short", "02000000 6100 00 00 0100 62 6364 65", "cut short in entry 2 word"},
        {"a $ in the word", "01000000 612400 00 00 0100", "not storable in entry 1 word"},
        {"a $ in the transcription", "01000000 6100 24 00 00 0100", "not storable in entry 1 phonetic"},
        {"a $ in the meaning", "02000000 6100 00 00 0100 6200 00 6d2400 0100", "not storable in entry 2 meaning"},
        // 9216 is 00 24: its "$" would end the lesson early when the library is read.
        {"a lesson whose bytes break reading", "01000000 6100 00 00 0024", "not storable in entry 1 lesson"},
    };
    for (const auto &c : cases) {
        EntryStream::WordList read;
        // Each read starts from a list holding one kept entry, so a refused block can be seen to
        // leave the caller's list untouched.
        read.push_back(entry("kept", "", "", 1));
        ClipboardBlock::Problem problem;
        EXPECT_FALSE(ClipboardBlock::read(hex(c.bytes), &read, &problem)) << c.name;
        EXPECT_EQ(describe(problem), c.problem) << c.name;
        EXPECT_EQ(dump(read), "[kept|||1]") << c.name;
    }
}

// A zero byte would end its text early and shift every byte after it.
TEST(ClipboardBlock, TextsWithAZeroByteDoNotFit)
{
    const struct { std::unique_ptr<CWordItem> item; bool fits; Field field; } cases[] = {
        {entry("ab", "5Apl", "c", 3), true, Field::Word},
        {entry(std::string("a\0b", 3), "", "", 1), false, Field::Word},
        {entry("a", std::string("x\0", 2), "", 1), false, Field::Phonetic},
        {entry("a", "", std::string("\0", 1), 1), false, Field::Meaning},
    };
    for (const auto &c : cases) {
        // The field starts at Lesson, which no failing case expects, so a passing check proves
        // that fits() set it; for an entry that fits, the field is not checked.
        Field field = Field::Lesson;
        EXPECT_EQ(ClipboardBlock::fits(*c.item, &field), c.fits) << c.item->word();
        if (!c.fits) {
            EXPECT_EQ(field, c.field) << c.item->word();
        }
    }
}

} // namespace
