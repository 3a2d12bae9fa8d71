// The two search routines behind Find Word, Find Text and go-to, on small libraries.
#include <gtest/gtest.h>

#include "find/finditem.h"
#include "find/searchtext.h"
#include "model/worditem.h"

namespace {

struct E
{
    E(std::string w = {}, std::string p = {}, std::string m = {}, uint16_t l = 0)
        : word(std::move(w)), phonetic(std::move(p)), meaning(std::move(m)), lesson(l)
    {
    }
    std::string word, phonetic, meaning;
    uint16_t lesson;
};

EntryStream::WordList library(const std::vector<E> &entries)
{
    EntryStream::WordList list;
    for (const E &e : entries) {
        auto item = std::make_unique<CWordItem>();
        item->SetItem(e.word, e.phonetic, e.meaning, e.lesson);
        list.push_back(std::move(item));
    }
    return list;
}

CWordItem pattern(const E &e)
{
    CWordItem item;
    item.SetItem(e.word, e.phonetic, e.meaning, e.lesson);
    return item;
}

// "\xB0\x41" is a GBK character whose trail byte is the letter A.
const char kTrailA[] = "\xB0\x41";

TEST(FindItem, MatchesWholeFieldsByTheMasksRules)
{
    const auto lib = library({
        {"Apple", "5Apl", "\xC6\xBB\xB9\xFB", 3},   // 苹果
        {"apple", "9Apl", "fruit", 7},
        {"app", "", "Fruit", 3},
        {std::string("x") + kTrailA, "", "", 0},
        {std::string("x") + "\xB0\x61", "", "", 0},
        {"", "", "", 0},
    });
    const struct { E find; int expected; } cases[] = {
        {{}, 0},                                          // no criteria: the first entry
        {{"APPLE"}, 0},                                   // word ignores case
        {{"appl"}, -1},                                   // whole fields only
        {{"app"}, 2},
        {{"apple", "", "", 7}, 1},                        // every criterion must hold
        {{"apple", "", "", 9}, -1},
        {{"", "", "fruit"}, 1},                           // meaning keeps case
        {{"", "", "FRUIT"}, -1},
        {{"", "7Apl"}, 1},                                // 7 and 9 both show ˌ; 5 shows ˈ
        {{"", "5Apl", "fruit"}, -1},
        {{std::string("X") + kTrailA}, 3},                // a trail byte is never case-folded
        {{std::string("x") + "\xB0\x61"}, 4},
        {{"", "", "", 3}, 0},
    };
    for (const auto &c : cases) {
        const CWordItem p = pattern(c.find);
        EXPECT_EQ(FindItem(lib, p, FindMaskOf(p)), c.expected)
            << "'" << c.find.word << "' '" << c.find.phonetic << "' '" << c.find.meaning << "' " << c.find.lesson;
    }
    EXPECT_EQ(FindItem(library({}), pattern({}), 0), -1);
    // Only the word criterion, as go-to uses it: an empty text finds an empty word.
    EXPECT_EQ(FindItem(lib, pattern({""}), FindByWord), 5);
}

// Find next for Find Word: on from an entry, round the end once.
TEST(FindItem, FromAnEntryWrapsOnceWithItsNotices)
{
    const auto lib = library({{"apple"}, {"pear"}, {"APPLE"}, {"kiwi"}});
    const struct { const char *word; int start; const char *expected; } cases[] = {
        {"apple", 1, "2"},
        {"apple", 3, "[wrap]0"},
        {"apple", 4, "[wrap]0"},         // past the last entry: round at once
        {"pear", 2, "[wrap]1"},
        {"pear", 1, "1"},                // the start itself counts
        {"fig", 2, "[wrap][wrap]-1"},
    };
    for (const auto &c : cases) {
        std::string notices;
        const CWordItem p = pattern({c.word});
        const int found = FindItemFrom(lib, p, FindByWord, c.start, [&] { notices += "[wrap]"; });
        EXPECT_EQ(notices + std::to_string(found), c.expected) << c.word << " from " << c.start;
    }
    EXPECT_EQ(FindItemFrom(library({}), pattern({"x"}), FindByWord, 0, [] { ADD_FAILURE(); }), -1);
}

// One search as a line: "entry.field@position+length" and the notices on the way, or "-".
// A text given as symbols alone cannot match in words and meanings, as one GBK cannot hold.
std::string search(const EntryStream::WordList &lib, const std::string &gbk, bool down, TextPosition from,
                   const std::string &symbols = {})
{
    std::string notices;
    const SearchNotify notify = [&](SearchNotice n) {
        notices += n == SearchNotice::WrappedAtEnd ? "[end]" : n == SearchNotice::WrappedAtStart ? "[start]" : "[?]";
    };
    TextMatch m;
    const TextQuery query = symbols.empty() ? TextQuery(gbk, gbk) : TextQuery(std::nullopt, symbols);
    if (!SearchText(lib, query, down, from, &m, notify))
        return notices + "-";
    return notices + std::to_string(m.item) + "." + std::to_string(m.field) + "@" + std::to_string(m.position) + "+" +
           std::to_string(m.length);
}

TEST(SearchText, FindsOccurrencesInFieldOrderBothWaysWithOneWrap)
{
    const auto lib = library({
        {"cat", "k{t", "a cat, a catalogue"},
        {"dog", "dCg", "not a cat"},
        {"bird", "bE:d", "Cat"},
    });
    const struct { const char *text; bool down; TextPosition from; const char *expected; } cases[] = {
        {"cat", true, {0, 1, 0}, "0.1@0+3"},
        {"cat", true, {0, 1, 1}, "0.3@2+3"},                  // word passed: the meaning
        {"cat", true, {0, 3, 5}, "0.3@9+3"},                  // the second one in the same field
        {"cat", true, {0, 3, 12}, "1.3@6+3"},
        {"cat", true, {1, 3, 9}, "[end]0.1@0+3"},             // wraps from the last entry
        {"Cat", true, {0, 1, 0}, "2.3@0+3"},                  // case-sensitive
        {"cat", false, {2, 3, 0}, "1.3@6+3"},
        {"cat", false, {0, 1, 1}, "[start]1.3@6+3"},          // upward from the top wraps to the end
        {"cat", false, {1, 3, 0}, "1.3@6+3"},                 // within a field still left to right
        {"zebra", true, {1, 2, 0}, "[end][end]-"},            // a miss passes the boundary twice
        {"zebra", false, {1, 2, 0}, "[start][start]-"},
        {"", true, {1, 3, 4}, "1.3@4+0"},                     // an empty text matches where it starts
        {"cat", true, {7, 2, 3}, "0.1@0+3"},                  // a start past the end starts again
        {"cat", false, {7, 2, 3}, "1.3@6+3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(search(lib, c.text, c.down, c.from), c.expected)
            << c.text << (c.down ? " down from " : " up from ") << c.from.item << "." << c.from.field << "@"
            << c.from.offset;
    EXPECT_EQ(search(library({}), "cat", true, {}), "-");   // an empty library: no notices
    EXPECT_EQ(search(library({{"x", "", ""}}), "cat", true, {}), "[end][end]-");
}

TEST(SearchText, KeepsToCharactersAndSearchesTranscriptionsAsSymbols)
{
    // 啊 is B0 A1; "\xB0\x41" ends in the byte of 'A'.
    const auto lib = library({
        {std::string("x") + kTrailA + "A", "5welkEm", "\xB0\xA1"},
        {"", "7Apl", ""},
    });
    EXPECT_EQ(search(lib, "A", true, {}), "0.1@3+1");             // never the trail byte at 2
    EXPECT_EQ(search(lib, "\xA1", true, {}, "\xA1"), "[end][end]-");
    // Transcriptions match whole symbols: ˈwel is 5 w e l, four codes.
    EXPECT_EQ(search(lib, "", true, {0, 2, 0}, "ˈwel"), "0.2@0+4");
    EXPECT_EQ(search(lib, "", true, {0, 2, 1}, "kəm"), "0.2@4+3");
    EXPECT_EQ(search(lib, "", true, {0, 2, 0}, "ˌæ"), "1.2@0+2");   // 7 shows ˌ
    // Text GBK cannot hold matches only in transcriptions.
    std::string notices;
    TextMatch m;
    const TextQuery ipa(std::nullopt, "ə");
    ASSERT_TRUE(SearchText(lib, ipa, true, {}, &m, [&](SearchNotice) { notices += "!"; }));
    EXPECT_EQ(m.field, 2);
    EXPECT_EQ(m.position, 5u);
}

TEST(SearchText, PositionAfterAMatchStepsFieldsAndEntries)
{
    const auto notices = std::make_shared<std::string>();
    const SearchNotify notify = [notices](SearchNotice n) {
        *notices += n == SearchNotice::NextAtStart ? "[to start]" : n == SearchNotice::NextAtEnd ? "[to end]" : "[?]";
    };
    const struct { TextMatch match; size_t length; bool down; const char *expected; } cases[] = {
        {{1, 3, 2, 3, 18}, 3, true, "1.3@5"},        // inside the field: right after it
        {{1, 3, 15, 3, 18}, 3, true, "2.1@0"},       // at the end of the meaning: the next entry
        {{1, 1, 0, 3, 3}, 3, true, "1.2@0"},
        {{2, 3, 0, 3, 3}, 3, true, "[to start]0.1@0"},
        {{1, 1, 0, 3, 3}, 3, false, "0.3@0"},
        {{0, 1, 0, 3, 3}, 3, false, "[to end]2.3@0"},
        {{1, 3, 2, 3, 18}, 5, true, "1.3@7"},        // after a longer replacement: past it
    };
    for (const auto &c : cases) {
        notices->clear();
        const TextPosition p = PositionAfter(c.match, c.length, c.down, 3, notify);
        EXPECT_EQ(*notices + std::to_string(p.item) + "." + std::to_string(p.field) + "@" + std::to_string(p.offset),
                  c.expected);
    }
}

} // namespace
