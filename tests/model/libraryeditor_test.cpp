// Every change of a library goes through its editor: what it stores, what it refuses, when
// it marks the document modified, and what it tells its observers, in which order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "model/librarybuilder.h"
#include "model/gbktext.h"
#include "model/lexicariumdoc.h"
#include "model/libraryobserver.h"
#include "model/worditem.h"
#include "support/libraryfixture.h"

namespace {

// Writes down each notification with the words it can see at that moment.
class ObserverLog : public LibraryObserver
{
public:
    // Holds a reference so that each notification names words as they stand when it arrives; the
    // library must outlive the log.
    explicit ObserverLog(const CWordLib &lib) : m_lib(lib) {}

    void entriesInserted(int first, int count) override
    {
        add("inserted " + std::to_string(first) + "+" + std::to_string(count));
    }
    // The words are read here, before the removal, so every position given must still be valid at
    // this point.
    void entriesAboutToBeRemoved(const std::vector<int> &positions) override
    {
        std::string words;
        for (int p : positions)
            words += " " + word(p);
        add("removing" + words);
    }
    void entriesRemoved(const std::vector<int> &positions) override
    {
        // The entries are gone by now, so the remaining size plus the removed count gives the size
        // before: removing 2 of 4 leaves 2 and logs "removed 2 of 4".
        add("removed " + std::to_string(positions.size()) + " of " + std::to_string(m_lib.entries().size() + positions.size()));
    }
    // Both name the word through the library, so "leaving" shows the old word and "joining" the
    // new one, while entryChanged logs only the position.
    void entryAboutToBeRefiled(int p) override { add("leaving " + word(p)); }
    void entryRefiled(int p) override { add("joining " + word(p)); }
    void entryAboutToChange(int p) override { add("changing " + word(p)); }
    void entryChanged(int p) override { add("changed " + std::to_string(p)); }
    void headerChanged(bool nameChanged) override { add(nameChanged ? "header, new name" : "header"); }

    // Hands back everything logged since the last take, or "-" when nothing was, and clears it, so
    // each check sees only its own step.
    std::string take()
    {
        std::string out = m_log.empty() ? "-" : m_log;
        m_log.clear();
        return out;
    }

private:
    std::string word(int p) const { return "'" + m_lib.entries()[size_t(p)]->GetWord() + "'"; }
    void add(const std::string &line) { m_log += (m_log.empty() ? "" : ", ") + line; }

    const CWordLib &m_lib;
    std::string m_log;
};

class LibraryEditorTest : public ::testing::Test
{
protected:
    // Four entries with lesson 3, phonetic "p" and meaning "m". The empty word and the digit-led
    // "12" exercise the tree's filing. The observer is added only after filling, so these
    // insertions are never logged.
    void SetUp() override
    {
        for (const char *w : {"apple", "pear", "", "12"})
            addEntry(doc, w, "p", "m", 3);
        doc.editor().addObserver(&log);
    }
    // log is declared after doc and so is destroyed before it; removing it here leaves the editor
    // no pointer to a destroyed observer.
    void TearDown() override { doc.editor().removeObserver(&log); }

    std::string words() const
    {
        std::string out;
        for (const auto &item : doc.library().entries())
            out += (out.empty() ? "" : " ") + ("'" + item->GetWord() + "'");
        return out;
    }

    // Builds owned items that have a word and lesson 1 and nothing else; the list is moved into
    // the editor.
    static LibraryEditor::Entries entries(std::initializer_list<const char *> ws)
    {
        LibraryEditor::Entries out;
        for (const char *w : ws) {
            out.push_back(std::make_unique<CWordItem>());
            out.back()->SetItem(w, "", "", 1);
        }
        return out;
    }

    CLexicariumDoc doc;
    // Members are built in declaration order, so doc already exists when this reads doc.library().
    ObserverLog log{doc.library()};
};

using Result = LibraryEditor::Result;

// The tree files entries by the first letter of the word, ignoring case, and an empty word
// as "1": a word that moves to another letter is reported around the change.
TEST_F(LibraryEditorTest, WordsReportLeavingAndJoiningTheirLetterOnlyWhenItChanges)
{
    // The cases run on one library in sequence, so position 0 goes apple, Apricot, banana. A to A
    // ignoring case is no refile, setting banana again is Unchanged and silent, "" to "1st" stays
    // under "1", "12" to "2nd" moves, a "$" is refused before any notice, and position 9, past the
    // end, is Unchanged with no notice either.
    const struct { int position; const char *word; Result result; const char *log; } cases[] = {
        {0, "Apricot", Result::Changed, "changing 'apple', changed 0"},
        {0, "banana", Result::Changed, "changing 'Apricot', leaving 'Apricot', joining 'banana', changed 0"},
        {0, "banana", Result::Unchanged, "-"},
        {1, "", Result::Changed, "changing 'pear', leaving 'pear', joining '', changed 1"},
        {2, "1st", Result::Changed, "changing '', changed 2"},
        {3, "2nd", Result::Changed, "changing '12', leaving '12', joining '2nd', changed 3"},
        {0, "bad$word", Result::TextNotStorable, "-"},
        {9, "nowhere", Result::Unchanged, "-"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        // On a change the order is changing, then leaving and joining only when the filing letter
        // differs, then changed.
        EXPECT_EQ(doc.editor().setText(c.position, EntryStream::Field::Word, c.word), c.result);
        EXPECT_EQ(log.take(), c.log);
    }
    EXPECT_EQ(words(), "'banana' '' '1st' '2nd'");
}

TEST_F(LibraryEditorTest, RefusedValuesChangeNothingAndMarkNothing)
{
    // Each of these is refused before anything is stored, notified or marked.
    EXPECT_EQ(doc.editor().setText(1, EntryStream::Field::Meaning, "a$b"), Result::TextNotStorable);
    EXPECT_EQ(doc.editor().setLesson(1, 9216), Result::LessonNotStorable);   // its high byte is "$"
    CWordItem values;
    values.SetItem("plum", "$", "", 1);
    EXPECT_EQ(doc.editor().setEntry(1, values), Result::TextNotStorable);
    // Although "ok" alone could be stored, the dump below shows that it did not go in: the batch
    // is checked whole before any entry is inserted.
    EXPECT_EQ(doc.editor().insertEntries(0, entries({"ok", "no$"})), Result::TextNotStorable);
    EXPECT_EQ(dump(doc.library()), "apple|p|m|3\npear|p|m|3\n|p|m|3\n12|p|m|3\n");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(log.take(), "-");
}

TEST_F(LibraryEditorTest, FieldsAndWholeEntriesMarkTheDocumentOnlyWhenTheyChange)
{
    // Writing values equal to the stored ones returns Unchanged, sends no notice and leaves the
    // document unmarked; setEntry compares all four fields.
    EXPECT_EQ(doc.editor().setText(1, EntryStream::Field::Phonetic, "p"), Result::Unchanged);
    EXPECT_EQ(doc.editor().setLesson(1, 3), Result::Unchanged);
    CWordItem same;
    same.SetItem("pear", "p", "m", 3);
    EXPECT_EQ(doc.editor().setEntry(1, same), Result::Unchanged);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(log.take(), "-");

    // The lesson changes but the word does not, so the log gets only changing and changed, with no
    // refile.
    EXPECT_EQ(doc.editor().setLesson(1, 65535), Result::Changed);
    EXPECT_TRUE(doc.IsModified());
    CWordItem other;
    other.SetItem("Quince", "kw", "\xC4\xBE", 7);
    EXPECT_EQ(doc.editor().setEntry(1, other), Result::Changed);
    // One setEntry that also renames the word sends a single changing and changed pair around the
    // refile.
    EXPECT_EQ(log.take(), "changing 'pear', changed 1, changing 'pear', leaving 'pear', joining 'Quince', changed 1");
    EXPECT_EQ(dump(doc.library()), "apple|p|m|3\nQuince|kw|\xC4\xBE|7\n|p|m|3\n12|p|m|3\n");
    EXPECT_EQ(doc.editor().setText(1, EntryStream::Field::Meaning, "new"), Result::Changed);
    EXPECT_EQ(log.take(), "changing 'Quince', changed 1");
}

// Entries without a word are dropped when saving, so adding them alone is no change yet.
TEST_F(LibraryEditorTest, InsertsInOrderAndMarksOnlyWhenAWordArrives)
{
    // A lone blank entry is Changed and notified, yet the document stays unmarked, since the entry
    // would not reach the file.
    EXPECT_EQ(doc.editor().insertEntries(1, entries({""})), Result::Changed);
    EXPECT_FALSE(doc.IsModified());
    // A position past the end appends: 100 becomes 5, the size after the first insertion, and x, y
    // and z keep their given order.
    EXPECT_EQ(doc.editor().insertEntries(100, entries({"x", "y", "z"})), Result::Changed);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(log.take(), "inserted 1+1, inserted 5+3");
    EXPECT_EQ(words(), "'apple' '' 'pear' '' '12' 'x' 'y' 'z'");
}

TEST_F(LibraryEditorTest, ABlankEntryTakesTheLessonOfTheEntryBeforeIt)
{
    // A throwaway builder sets pear's lesson to 42 directly, with no notice and no mark, so only
    // the blank insertions show in the log.
    LibraryBuilder(doc).entry(1).SetLesson(42);
    // At 2 the blank copies pear's 42. At 0 there is no entry before it, and it gets lesson 1. 99
    // becomes 6, the end after two insertions, and copies the 3 of "12". No blank has a word, so
    // nothing is marked.
    doc.editor().insertBlankEntry(2);
    doc.editor().insertBlankEntry(0);
    doc.editor().insertBlankEntry(99);
    EXPECT_EQ(dump(doc.library()), "|||1\napple|p|m|3\npear|p|m|42\n|||42\n|p|m|3\n12|p|m|3\n|||3\n");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(log.take(), "inserted 2+1, inserted 0+1, inserted 6+1");
}

// The observers see every doomed entry once, in library order, while it still exists.
TEST_F(LibraryEditorTest, RemovesEachPositionOnceInLibraryOrder)
{
    // -1 and 7 are skipped and the repeated 3 counts once; the rest are sorted, so observers hear
    // apple before 12 though 3 came first, and the return is the number really removed, 2.
    EXPECT_EQ(doc.editor().removeEntries({3, -1, 0, 3, 7}), 2);
    EXPECT_EQ(log.take(), "removing 'apple' '12', removed 2 of 4");
    EXPECT_EQ(words(), "'pear' ''");
    EXPECT_TRUE(doc.IsModified());
    // No valid position: 0 is returned and no removal notice goes out.
    EXPECT_EQ(doc.editor().removeEntries({5}), 0);
    EXPECT_EQ(log.take(), "-");
}

TEST_F(LibraryEditorTest, HeaderKeepsItsCountsAndReportsANewNameIgnoringCase)
{
    LibraryBuilder(doc).header().m_nWordCount = 4;
    LibraryBuilder(doc).header().m_nBodyLength = 99;
    CWordLibFileHeader::SetText(LibraryBuilder(doc).header().m_szName, "Words \xB0" "A");
    CWordLibFileHeader::SetText(LibraryBuilder(doc).header().m_szExtra, "ab");
    const struct { const char *name; const char *log; } cases[] = {
        {"WORDS \xB0" "A", "header"},
        {"words \xB0" "a", "header, new name"},   // the "a" is half of a Chinese character
        {"Verbs", "header, new name"},
    };
    for (const auto &c : cases) {
        CWordLibFileHeader edited = doc.library().header();
        CWordLibFileHeader::SetText(edited.m_szName, c.name);
        CWordLibFileHeader::SetText(edited.m_szAuthor, "me");
        edited.m_nWordCount = 0;
        edited.m_nBodyLength = 0;
        CWordLibFileHeader::SetText(edited.m_szExtra, "");
        doc.editor().setHeader(edited);
        EXPECT_EQ(log.take(), c.log) << c.name;
        EXPECT_STREQ(doc.library().header().m_szName, c.name);
    }
    EXPECT_STREQ(doc.library().header().m_szAuthor, "me");
    EXPECT_EQ(doc.library().header().m_nWordCount, 4);
    EXPECT_EQ(doc.library().header().m_nBodyLength, 99);
    EXPECT_STREQ(doc.library().header().m_szExtra, "ab");
    EXPECT_TRUE(doc.IsModified());
}

TEST(GbkText, FoldsTheCaseOfSingleBytesOnly)
{
    // A lead byte makes the next byte part of the same character, compared exactly, while
    // single-byte letters fold. A lead byte at the very end is compared alone, with nothing read
    // past it.
    const struct { const char *a, *b; bool equal; } cases[] = {
        {"Apple", "aPPLE", true},
        {"apple", "apples", false},
        {"\xB0" "A", "\xB0" "a", false},          // a trail byte is not a letter
        {"x\xB0" "Ay", "X\xB0" "AY", true},
        {"\xB0", "\xB0", true},                    // a lead byte at the end
        {"", "", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GbkText::equalsIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

} // namespace

namespace {

// Writes every call of several observers into one shared list, by observer.
class CallLog : public LibraryObserver
{
public:
    // Every CallLog appends to one vector shared with the others, prefixed by its name, so the
    // interleaving across observers shows; the vector must outlive the logs.
    CallLog(const char *name, std::vector<std::string> &calls) : m_name(name), m_calls(calls) {}

    void operationAboutToBegin() override { add("begin"); }
    void operationEnded() override { add("end"); }
    void entriesInserted(int, int) override { add("inserted"); }
    void entriesAboutToBeRemoved(const std::vector<int> &) override { add("removing"); }
    void entriesRemoved(const std::vector<int> &) override { add("removed"); }
    void entryAboutToChange(int) override { add("changing"); }
    void entryChanged(int) override { add("changed"); }
    void headerChanged(bool) override { add("header"); }

private:
    void add(const char *call) { m_calls.push_back(m_name + std::string(" ") + call); }

    const char *m_name;
    std::vector<std::string> &m_calls;
};

std::string joined(const std::vector<std::string> &calls)
{
    std::string out;
    for (const std::string &c : calls)
        out += (out.empty() ? "" : ", ") + c;
    return out;
}

} // namespace

// Every observer hears that an operation begins before any observer hears of its changes,
// and that it ended after all of them, once for an operation made of others, and also
// when the operation was refused.
TEST(LibraryEditorBracket, EveryObserverHearsItAroundTheWholeOperation)
{
    struct Case
    {
        const char *what;
        std::function<void(LibraryEditor &)> act;
        const char *calls;
    };
    // Builds a one-entry list holding only the word; the cases capture it by reference.
    const auto entry = [](const char *word) {
        LibraryEditor::Entries out;
        out.push_back(std::make_unique<CWordItem>());
        out.back()->SetWord(word);
        return out;
    };
    // Observers hear in the order they were added, a before b. Refused and empty actions are still
    // bracketed. In the nested case the inner Operation and the refused setText add nothing, and
    // removeEntries({1}) removes apple, which the blank at 0 pushed to position 1.
    const Case cases[] = {
        {"an insertion", [&](LibraryEditor &e) { e.insertEntries(0, entry("kiwi")); },
         "a begin, b begin, a inserted, b inserted, a end, b end"},
        {"a refused insertion", [&](LibraryEditor &e) { e.insertEntries(0, entry("ki$wi")); },
         "a begin, b begin, a end, b end"},
        {"a removal of nothing", [](LibraryEditor &e) { e.removeEntries({99}); }, "a begin, b begin, a end, b end"},
        {"operations inside one",
         [](LibraryEditor &e) {
             // While command lives, every call in this body belongs to one operation; end reaches
             // the observers only when it goes out of scope.
             const LibraryEditor::Operation command(e);
             e.insertBlankEntry(0);
             {
                 const LibraryEditor::Operation inner(e);
                 e.setText(0, EntryStream::Field::Meaning, "m");
             }
             e.setText(0, EntryStream::Field::Word, "a$");   // refused
             e.removeEntries({1});
             EXPECT_TRUE(e.inOperation());
         },
         "a begin, b begin, a inserted, b inserted, a changing, b changing, a changed, b changed, "
         "a removing, b removing, a removed, b removed, a end, b end"},
        {"the header", [](LibraryEditor &e) { e.setHeader(CWordLibFileHeader()); },
         "a begin, b begin, a header, b header, a end, b end"},
    };
    for (const Case &c : cases) {
        // A fresh document and log for each case, so no notice or state carries over.
        CLexicariumDoc doc;
        addEntry(doc, "apple", "", "", 1);
        std::vector<std::string> calls;
        CallLog a("a", calls), b("b", calls);
        doc.editor().addObserver(&a);
        doc.editor().addObserver(&b);
        c.act(doc.editor());
        // Holds for the nested case too: once its guards are gone, no operation stays open.
        EXPECT_FALSE(doc.editor().inOperation()) << c.what;
        EXPECT_EQ(joined(calls), c.calls) << c.what;
        doc.editor().removeObserver(&a);
        doc.editor().removeObserver(&b);
    }
}
