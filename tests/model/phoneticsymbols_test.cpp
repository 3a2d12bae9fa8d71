// The phonetic font's codes and the symbols people see, both ways.
#include <gtest/gtest.h>

#include "model/phoneticsymbols.h"

namespace {

using namespace PhoneticSymbols;

TEST(PhoneticSymbols, EveryCodeShowsAsItsSymbolAndOtherBytesVisibly)
{
    const struct { std::string codes; const char *shown; } cases[] = {
        {"5", "ˈ"}, {"7", "ˌ"}, {"9", "ˌ"}, {":", "ː"}, {"A", "æ"}, {"B", "ɑ"}, {"C", "ɔ"},
        {"E", "ə"}, {"F", "ʃ"}, {"I", "ɪ"}, {"J", "ʊ"}, {"N", "ŋ"}, {"Q", "ʌ"}, {"R", "ɔ"},
        {"T", "ð"}, {"U", "u"}, {"V", "ʒ"}, {"W", "θ"}, {"\\", "ɜ"},
        {"5welkEm", "ˈwelkəm"}, {"abz018 .,-", "abz018 .,-"},
        {"\xE6", "⟨E6⟩"},       // not æ, which is A
        {std::string("\x00\x1F\x7F\x80\xFF", 5), "⟨00⟩⟨1F⟩⟨7F⟩⟨80⟩⟨FF⟩"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toSymbols(c.codes), c.shown) << c.codes;
}

// Typing gives each symbol its one code; a few dictionary symbols for the same sounds
// are taken too; a character without a code is refused, naming it, and nothing is kept.
TEST(PhoneticSymbols, SymbolsGiveCanonicalCodesOrAreRefused)
{
    const struct { const char *symbols; const char *codes; char32_t refused; size_t at; } cases[] = {
        {"ˈwelkəm", "5welkEm", 0, 0},
        {"ˌː æɑɔəʃɪʊŋʌðʒθɜ", "7: ABCEFIJNQTVW\\", 0, 0},
        {"ɡ ɒ ɛ ʤ ʧ", "g C e dV tF", 0, 0},
        {"u U", "u U", 0, 0},
        {"⟨E6⟩x⟨00⟩", "\xE6x", 0, 0},   // the second carries a zero byte, checked below
        {"ˈ⟨G0⟩", nullptr, U'\u27E8', 1},
        {"abʘ", nullptr, U'\u0298', 2},
        {"苹", nullptr, U'\u82F9', 0},
    };
    for (const auto &c : cases) {
        std::string codes = "untouched";
        Refusal refusal;
        const bool ok = toCodes(c.symbols, &codes, &refusal);
        EXPECT_EQ(ok, c.codes != nullptr) << c.symbols;
        if (c.codes) {
            EXPECT_EQ(codes.substr(0, std::string(c.codes).size()), c.codes) << c.symbols;
        } else {
            EXPECT_EQ(codes, "untouched");
            EXPECT_EQ(refusal.character, c.refused) << c.symbols;
            EXPECT_EQ(refusal.offset, c.at) << c.symbols;
        }
    }
    std::string codes;
    ASSERT_TRUE(toCodes("⟨E6⟩x⟨00⟩", &codes));
    EXPECT_EQ(codes, std::string("\xE6x\0", 3));
    EXPECT_EQ(describe(U'\u0298'), "ʘ (U+0298)");
}

// 7 and 9 show alike, as do C and R, U and u: an edit keeps the bytes of what still
// shows as it did, and only the edited middle takes canonical codes.
TEST(PhoneticSymbols, AnEditKeepsTheBytesOfTheUnchangedEnds)
{
    const struct { const char *old; const char *typed; const char *codes; } cases[] = {
        {"9aRbU", "ˌaɔbu", "9aRbU"},        // unchanged
        {"9aRbU", "ˌaxbu", "9axbU"},        // the middle
        {"9aRbU", "ˌaɔbuˌ", "9aRbU7"},      // appended
        {"9aRbU", "ɔbu", "RbU"},            // the start cut
        {"9aRbU", "", ""},
        {"", "ˈæ", "5A"},
        {"R", "ɔɔ", "RC"},                  // a repeat is new, the kept one stays
        {"a\xE6" "b", "a⟨E6⟩bx", "a\xE6" "bx"},
    };
    for (const auto &c : cases) {
        std::string codes;
        ASSERT_TRUE(edit(c.old, c.typed, &codes)) << c.typed;
        EXPECT_EQ(codes, c.codes) << c.old << " -> " << c.typed;
    }
    std::string codes = "kept";
    Refusal refusal;
    EXPECT_FALSE(edit("9aRbU", "ˌaʘbu", &codes, &refusal));
    EXPECT_EQ(codes, "kept");
    EXPECT_EQ(refusal.character, U'\u0298');
}

TEST(PhoneticSymbols, TypedCodesShowAsSymbolsButShownBytesStay)
{
    EXPECT_EQ(showTypedCodes("5welkEm"), "ˈwelkəm");
    EXPECT_EQ(showTypedCodes("a⟨E6⟩bE"), "a⟨E6⟩bə");
    EXPECT_EQ(showTypedCodes("⟨E6x"), "⟨ə6x");
    EXPECT_EQ(showTypedCodes("ˈɔ苹"), "ˈɔ苹");
}

} // namespace
