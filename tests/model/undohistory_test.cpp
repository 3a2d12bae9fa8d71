// The undo history of a document: what makes a step and what it is called, how the steps
// go back and forth through the editor, the clean point, and what a step keeps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/lexicariumdoc.h"
#include "model/libraryobserver.h"
#include "model/wordlibfileheader.h"
#include "model/worditem.h"
#include "support/libraryfixture.h"
#include "support/tempdir.h"

namespace {

using Field = EntryStream::Field;

// Logs a contiguous insertion as first+count and a scattered one as its list of positions, so a
// test can tell which way an undo put entries back.
class InsertionLog : public LibraryObserver
{
public:
    void entriesInserted(int first, int count) override
    {
        calls += "inserted " + std::to_string(first) + "+" + std::to_string(count) + ";";
    }
    void entriesInsertedAt(const std::vector<int> &positions) override
    {
        calls += "inserted at";
        for (int p : positions)
            calls += " " + std::to_string(p);
        calls += ";";
    }
    std::string calls;
};

class UndoHistoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Filled through the builder, not the editor, so the history starts with no steps.
        for (const char *w : {"apple", "pear", "plum", "fig", "kiwi"})
            addEntry(doc, w, "p", "m", 2);
    }

    static LibraryEditor::Entries entries(std::initializer_list<const char *> words)
    {
        LibraryEditor::Entries out;
        for (const char *w : words) {
            out.push_back(std::make_unique<CWordItem>());
            out.back()->SetItem(w, "", "", 1);
        }
        return out;
    }

    LibraryEditor &editor() { return doc.editor(); }
    std::string words() const
    {
        std::string out;
        for (const auto &item : doc.library().entries())
            out += (out.empty() ? "" : " ") + item->GetWord();
        return out;
    }

    CLexicariumDoc doc;
};

// The cases run on one document, each adding exactly one step; names are the menu text as stored.
TEST_F(UndoHistoryTest, EachCommandIsOneStepNamedForTheMenu)
{
    const struct
    {
        const char *what;
        std::function<void(LibraryEditor &)> command;
        const char *name;
    } cases[] = {
        {"delete", [](LibraryEditor &e) { e.removeEntries({0, 2, 4}); }, "删除 3 个单词"},
        {"blank entry", [](LibraryEditor &e) { e.insertBlankEntry(1); }, "添加新单词"},
        {"field", [](LibraryEditor &e) { e.setText(0, Field::Meaning, "x"); }, "编辑"},
        {"lesson", [](LibraryEditor &e) { e.setLesson(0, 9); }, "编辑"},
        {"header", [](LibraryEditor &e) {
             CWordLibFileHeader h;
             CWordLibFileHeader::SetText(h.m_szName, "Fruit");
             e.setHeader(h);
         }, "词库信息"},
        {"named paste of many", [](LibraryEditor &e) {
             // Both insertions fall inside one named operation, so together they make a single
             // step called paste.
             const LibraryEditor::Operation paste(e, StepNames::kPaste);
             e.insertEntries(1, entries({"a", "b"}));
             e.insertEntries(0, entries({"c"}));
         }, "粘贴"},
        {"outer name wins", [](LibraryEditor &e) {
             // With operations nested, the step takes the outermost name, replace, not edit.
             const LibraryEditor::Operation replace(e, StepNames::kReplace);
             const LibraryEditor::Operation edit(e, StepNames::kEdit);
             e.setText(1, Field::Word, "peach");
         }, "替换"},
    };
    size_t steps = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.command(editor());
        EXPECT_EQ(doc.history().size(), ++steps);
        EXPECT_EQ(doc.history().undoName(), c.name);
    }
}

TEST_F(UndoHistoryTest, CommandsThatChangeNothingMakeNoStep)
{
    // Rewriting the same word, refused text, a refused insertion, an out-of-range removal and an
    // empty named operation each change nothing, so none makes a step.
    editor().setText(0, Field::Word, "apple");
    editor().setText(0, Field::Meaning, "bad$text");
    editor().insertEntries(0, entries({"a$b"}));
    editor().removeEntries({99});
    {
        const LibraryEditor::Operation nothing(editor(), StepNames::kPaste);
    }
    // The dialog's OK without a change still marks the library, as it always has.
    editor().setHeader(doc.library().header());
    EXPECT_EQ(doc.history().size(), 0u);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(UndoHistoryTest, UndoAndRedoGoBackAndForthThroughEveryKindOfChange)
{
    // The commands cover removal, a word, a lesson, a whole entry and a scattered insertion;
    // undoing all must restore start and redoing all must reach end.
    const std::string start = dump(doc.library());
    editor().removeEntries({1, 3});
    editor().setText(0, Field::Word, "banana");
    editor().setLesson(1, 7);
    CWordItem values;
    values.SetItem("kumquat", "k", "n", 4);
    editor().setEntry(2, values);
    editor().insertEntriesAt({0, 2, 5}, entries({"x", "y", "z"}));
    const std::string end = dump(doc.library());
    while (doc.history().canUndo())
        doc.undo();
    EXPECT_EQ(dump(doc.library()), start);
    while (doc.history().canRedo())
        doc.redo();
    EXPECT_EQ(dump(doc.library()), end);
}

// The removed entries wait in the step, the very same objects, and come back in one pass.
TEST_F(UndoHistoryTest, ScatteredDeletionComesBackInOnePassAsTheSameEntries)
{
    // Pointers are kept to check identity: the step holds the removed items themselves, so after
    // undo the library holds them again.
    const CWordItem *pear = doc.library().entries()[1];
    const CWordItem *kiwi = doc.library().entries()[4];
    editor().removeEntries({1, 2, 4});
    InsertionLog log;
    editor().addObserver(&log);
    // Undo returns the positions it restored, and a single entriesInsertedAt call reports all
    // three.
    EXPECT_EQ(doc.undo(), (std::vector<int>{1, 2, 4}));
    editor().removeObserver(&log);
    EXPECT_EQ(log.calls, "inserted at 1 2 4;");
    EXPECT_EQ(words(), "apple pear plum fig kiwi");
    EXPECT_EQ(doc.library().entries()[1], pear);
    EXPECT_EQ(doc.library().entries()[4], kiwi);
}

TEST_F(UndoHistoryTest, InsertingAtScatteredPositionsIsOneStep)
{
    // Positions refer to the library after the insertion: a, b and c land at 0, 3 and 6.
    EXPECT_EQ(editor().insertEntriesAt({0, 3, 6}, entries({"a", "b", "c"})), LibraryEditor::Result::Changed);
    EXPECT_EQ(words(), "a apple pear b plum fig c kiwi");
    // 10 lies past the end the list could reach and 1 is given twice, so each batch is refused
    // whole and makes no step.
    EXPECT_EQ(editor().insertEntriesAt({0, 10}, entries({"d", "e"})), LibraryEditor::Result::Unchanged);
    EXPECT_EQ(editor().insertEntriesAt({1, 1}, entries({"d", "e"})), LibraryEditor::Result::Unchanged);
    EXPECT_EQ(doc.history().size(), 1u);
    // The undo here restores no entries, so the list of restored positions it returns is empty.
    EXPECT_EQ(doc.undo(), std::vector<int>());
    EXPECT_EQ(words(), "apple pear plum fig kiwi");
}

TEST_F(UndoHistoryTest, SavingDropsEmptyEntriesAsAStepOfItsOwnAndIsTheCleanPoint)
{
    TempDir dir;
    editor().insertBlankEntry(1);
    editor().setText(3, Field::Word, "grape");
    // Saving removes the blank entry as a separate step and sets the clean point after it.
    ASSERT_TRUE(doc.saveDocument(dir.file("a.bwl")));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.history().undoName(), "保存时移除空单词");
    doc.undo();
    // The double space is the blank entry's empty word, back in place.
    EXPECT_EQ(words(), "apple  pear grape fig kiwi");
    EXPECT_TRUE(doc.IsModified());
    // The word edited before saving is found where it was edited.
    doc.undo();
    EXPECT_EQ(words(), "apple  pear plum fig kiwi");
    doc.redo();
    // Both redos bring back the saved state, so the document is clean again and titled after the
    // saved file.
    doc.redo();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), "a.bwl");
}

TEST_F(UndoHistoryTest, AnEntryWithoutAWordKeepsTheLibraryUnmarkedBothWays)
{
    TempDir dir;
    ASSERT_TRUE(doc.saveDocument(dir.file("a.bwl")));
    // An entry without a word never marks, whether inserted, undone or redone; the meaning edit
    // does, and undoing it lands on the clean point again.
    editor().insertBlankEntry(0);
    EXPECT_FALSE(doc.IsModified());
    doc.undo();
    EXPECT_FALSE(doc.IsModified());
    doc.redo();
    EXPECT_FALSE(doc.IsModified());
    editor().setText(0, Field::Meaning, "m");
    EXPECT_TRUE(doc.IsModified());
    doc.undo();
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(UndoHistoryTest, ANewStepAfterUndoDropsTheRedoAndAnyCleanPointInIt)
{
    TempDir dir;
    editor().setText(0, Field::Meaning, "one");
    ASSERT_TRUE(doc.saveDocument(dir.file("a.bwl")));
    doc.undo();
    editor().setText(0, Field::Meaning, "two");
    // The new step discards the redo steps, and the saved state goes with them.
    EXPECT_FALSE(doc.history().canRedo());
    doc.undo();
    EXPECT_TRUE(doc.IsModified());   // the saved state can no longer be reached
}

TEST_F(UndoHistoryTest, TheHistoryKeepsTheLastHundredSteps)
{
    // 150 lesson changes but only the last 100 are kept: undoing all of them lands after the
    // fiftieth change, at 100 + 49 = 149.
    for (int i = 0; i < 150; ++i)
        editor().setLesson(0, uint16_t(100 + i));
    EXPECT_EQ(doc.history().size(), UndoHistory::kStepLimit);
    int undone = 0;
    while (doc.history().canUndo()) {
        doc.undo();
        ++undone;
    }
    EXPECT_EQ(undone, 100);
    EXPECT_EQ(doc.library().entries()[0]->GetLesson(), 149);
    EXPECT_TRUE(doc.IsModified());   // the opened state went with the oldest steps
}

TEST_F(UndoHistoryTest, NewAndOpenStartAFreshHistory)
{
    TempDir dir;
    ASSERT_TRUE(doc.saveDocument(dir.file("a.bwl")));
    editor().setText(0, Field::Meaning, "x");
    // Opening throws away both the unsaved edit and its step; newDocument below empties undo and
    // redo alike.
    ASSERT_TRUE(doc.openDocument(dir.file("a.bwl")));
    EXPECT_FALSE(doc.history().canUndo());
    editor().setText(0, Field::Meaning, "y");
    doc.newDocument();
    EXPECT_FALSE(doc.history().canUndo());
    EXPECT_FALSE(doc.history().canRedo());
}

} // namespace
