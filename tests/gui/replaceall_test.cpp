// Matching with and without case and as whole words, and Replace All over a library: what
// it stores, what it refuses before changing anything, and how it tells the library's
// observers.
#include <gtest/gtest.h>

#include "find/gbkpattern.h"
#include "find/replaceallrequest.h"
#include "find/searchtext.h"
#include "find/textreplacer.h"
#include "model/lexicariumdoc.h"
#include "model/librarybuilder.h"
#include "model/libraryobserver.h"
#include "model/worditem.h"
#include "platform/textcodec.h"

namespace {

// "\xB0\x41" is a GBK character whose trail byte is the letter A; 啊 is B0 A1.
const std::string kTrailA = "\xB0\x41";

// Every position where the pattern occurs, searching on after each match, as "p p p".
std::string positions(const std::string &text, const std::string &needle, FindOptions options)
{
    const GbkPattern pattern(needle, options);
    std::string out;
    GbkPattern::Walk walk;
    size_t from = 0, at = 0;
    while (from <= text.size() && pattern.find(text, from, &at, &walk)) {
        out += (out.empty() ? "" : " ") + std::to_string(at);
        from = at + std::max<size_t>(1, needle.size());
    }
    return out.empty() ? "-" : out;
}

TEST(GbkPattern, MatchCaseFoldsOnlyBytesThatStandForThemselves)
{
    const FindOptions exact{true, false}, anyCase{false, false};
    const struct { std::string text, needle; FindOptions options; const char *expected; } cases[] = {
        {"Cat cat CAT", "cat", exact, "4"},
        {"Cat cat CAT", "cat", anyCase, "0 4 8"},
        {"Cat cat CAT", "CaT", anyCase, "0 4 8"},
        {"x" + kTrailA + "a", "a", anyCase, "3"},            // never the trail byte A
        {"x" + kTrailA + "a", "A", anyCase, "3"},
        {"x" + kTrailA, "x\xB0\x61", anyCase, "-"},           // the trail byte is not folded to a
        {"x" + kTrailA, "X" + kTrailA, anyCase, "0"},
        {"\xB0\xA1" "A\xB0\xA1", "a", anyCase, "2"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(positions(c.text, c.needle, c.options), c.expected)
            << c.text << " / " << c.needle << (c.options.matchCase ? " case" : " any case");
}

TEST(GbkPattern, WholeWordTouchesNoAsciiLetterOrDigit)
{
    const FindOptions whole{true, true};
    const struct { std::string text, needle; const char *expected; } cases[] = {
        {"cat catalogue bobcat cat", "cat", "0 21"},
        {"cat,cat;(cat)", "cat", "0 4 9"},
        {"cat1 cat_ 2cat", "cat", "5"},                       // digits touch, "_" does not
        {"\xB0\xA1" "cat" "\xB0\xA1", "cat", "2"},             // Chinese characters around it are no letters
        {"x" + kTrailA + "cat", "cat", "3"},                  // the A before it is a trail byte
        {"Acat", "cat", "-"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(positions(c.text, c.needle, whole), c.expected) << c.text;
    EXPECT_EQ(positions("Cat cats CAT", "cat", {false, true}), "0 9");
}

// Transcriptions are compared in their symbols: codes 5 and 7 show ˈ and ˌ, letters
// stand for themselves.
TEST(SearchText, TranscriptionsFollowTheOptionsInTheirSymbols)
{
    const auto match = [](const std::string &codes, const std::string &symbols, FindOptions options) {
        const TextQuery query(std::nullopt, symbols, options);
        size_t at = 0, length = 0;
        return query.findIn(codes, 2, 0, &at, &length) ? std::to_string(at) + "+" + std::to_string(length) : "-";
    };
    EXPECT_EQ(match("5welkEm", "WEL", {true, false}), "-");
    EXPECT_EQ(match("5welkEm", "WEL", {false, false}), "1+3");
    EXPECT_EQ(match("5welkEm", "ˈwel", {true, true}), "-");    // k follows
    EXPECT_EQ(match("5wel kEm", "ˈwel", {true, true}), "0+4");
    EXPECT_EQ(match("5welkEm", "kəm", {true, true}), "-");     // the l before it is a letter
    EXPECT_EQ(match("5wel kEm", "kəm", {true, true}), "5+3");
}

class ObserverCount : public LibraryObserver
{
public:
    void operationAboutToBegin() override { ++brackets; }
    void entryChanged(int) override { ++changes; }
    int brackets = 0;
    int changes = 0;
};

class ReplaceAllTest : public ::testing::Test
{
protected:
    void add(const char *word, const std::string &phonetic, const char *meaning)
    {
        LibraryBuilder(doc).add(TextCodec::programText(word), phonetic, TextCodec::programText(meaning), 1);
    }
    QString replaceAll(const QString &find, const QString &replacement, FindOptions options = {})
    {
        doc.SetModifiedFlag(false);
        observer.brackets = observer.changes = 0;
        ReplaceAllRequest request(find, replacement, options);
        const QString message = request.run(doc.editor(), doc.library().entries());
        count = request.outcome().count;
        return message;
    }
    std::string entries() const
    {
        std::string out;
        for (const auto &item : doc.library().entries())
            out += (out.empty() ? "" : " / ") + TextCodec::fromGbk(item->word()).toStdString() + "|" +
                   item->GetPhonetic() + "|" + TextCodec::fromGbk(item->meaning()).toStdString();
        return out;
    }
    void SetUp() override { doc.editor().addObserver(&observer); }
    void TearDown() override { doc.editor().removeObserver(&observer); }

    CLexicariumDoc doc;
    ObserverCount observer;
    int count = 0;
};

TEST_F(ReplaceAllTest, ReplacesEveryOccurrenceInEveryFieldAsOneOperation)
{
    add("cat", "k{t", "a cat, a catalogue");
    add("dog", "dCg", "no Cat here");
    add("bird", "bE:d", "鸟");
    EXPECT_EQ(replaceAll(QStringLiteral("cat"), QStringLiteral("cow")), QStringLiteral("已替换 3 处。"));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(entries(), "cow|k{t|a cow, a cowalogue / dog|dCg|no Cat here / bird|bE:d|鸟");
    EXPECT_EQ(observer.brackets, 1);
    EXPECT_EQ(observer.changes, 2);   // one report per field changed
    EXPECT_TRUE(doc.IsModified());

    // Without case and as whole words; a replacement holding the text is not searched again.
    EXPECT_EQ(replaceAll(QStringLiteral("COW"), QStringLiteral("cow cow"), {false, true}),
              QStringLiteral("已替换 2 处。"));
    EXPECT_EQ(entries(), "cow cow|k{t|a cow cow, a cowalogue / dog|dCg|no Cat here / bird|bE:d|鸟");
    EXPECT_EQ(replaceAll(QStringLiteral("鸟"), QStringLiteral("bird")), QStringLiteral("已替换 1 处。"));
    EXPECT_EQ(entries(), "cow cow|k{t|a cow cow, a cowalogue / dog|dCg|no Cat here / bird|bE:d|bird");
}

// Transcriptions are searched in their symbols and take the replacement's codes.
TEST_F(ReplaceAllTest, TranscriptionsTakeTheCodesOfTheReplacement)
{
    add("welcome", "5welkEm", "");
    add("come", "kEm", "");
    EXPECT_EQ(replaceAll(QStringLiteral("ə"), QStringLiteral("ʌ")), QStringLiteral("已替换 2 处。"));
    EXPECT_EQ(entries(), "welcome|5welkQm| / come|kQm|");
    EXPECT_EQ(replaceAll(QStringLiteral("ˈWEL"), QStringLiteral("ˌwel"), {false, false}), QStringLiteral("已替换 1 处。"));
    EXPECT_EQ(entries(), "welcome|7welkQm| / come|kQm|");
}

TEST_F(ReplaceAllTest, NothingFoundOrNothingChangedLeavesTheLibraryUnmodified)
{
    add("cat", "", "cat");
    EXPECT_EQ(replaceAll(QStringLiteral("zebra"), QStringLiteral("x")), QStringLiteral("已替换 0 处。"));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(observer.brackets, 0);
    EXPECT_EQ(replaceAll(QStringLiteral("cat"), QStringLiteral("cat")), QStringLiteral("已替换 2 处。"));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(observer.changes, 0);
    EXPECT_EQ(replaceAll(QString(), QStringLiteral("x")), QStringLiteral("已替换 0 处。"));
    EXPECT_EQ(entries(), "cat||cat");
}

// A result the file cannot hold stops everything before the first change, naming the first
// entry and field that would hold it.
TEST_F(ReplaceAllTest, RefusesUnstorableResultsBeforeChangingAnything)
{
    add("cat", "kAt", "cat");
    add("dog", "", "a");
    add("bird", "bAd", "");
    const std::string before = entries();
    const struct { QString find, replacement, message; } cases[] = {
        {QStringLiteral("cat"), QStringLiteral("c$t"),
         QStringLiteral("替换后第 1 个单词的单词中会含有字符“$”，词库文件无法保存这个字符。没有替换任何内容。")},
        {QStringLiteral("a"), QStringLiteral("😀"),
         QStringLiteral("替换内容“😀”中有词库文件无法保存的字符，不能放入第 1 个单词的单词中。没有替换任何内容。")},
        {QStringLiteral("æ"), QStringLiteral("ʘ"),
         QStringLiteral("替换内容“ʘ”中有字符没有对应的音标代码，不能放入第 1 个单词的音标中。没有替换任何内容。")},
        {QStringLiteral("g"), QStringLiteral("$"),
         QStringLiteral("替换后第 2 个单词的单词中会含有字符“$”，词库文件无法保存这个字符。没有替换任何内容。")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(replaceAll(c.find, c.replacement), c.message) << c.find.toStdString();
        EXPECT_EQ(count, 0);
        EXPECT_EQ(entries(), before);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(observer.brackets, 0);
    }
}

} // namespace
