/*
 * Drives the document through new, open and save, checking its title and modified mark, the
 * entries dropped on save, and how it handles bad, missing, non-regular and damaged files. The
 * fixture attaches recording feedback, a view that counts initial updates and a handler that logs
 * each new title. It then starts a new document and clears both counters, so each test counts only
 * what it does itself. Feedback messages and questions, the recorded titles and the view count are
 * what the tests read to see what the document did.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "model/librarybuilder.h"
#include "model/libraryobserver.h"
#include "model/lexicariumdoc.h"
#include "support/libraryfixture.h"
#include "support/recordingfeedback.h"
#include "support/tempdir.h"

namespace {

// Counts OnInitialUpdate calls, which the tests use to tell whether the views were started afresh.
class CountingView : public CDocumentView
{
public:
    void OnInitialUpdate() override { ++updates; }
    int updates = 0;
};

class Document : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Feedback, view and title handler are attached before newDocument() so that it already
        // reaches them; the counters are reset after it.
        doc.SetFeedback(&feedback);
        doc.AddView(&view);
        doc.setTitleChangedHandler([this] { titles.push_back(doc.GetTitle()); });
        doc.newDocument();
        view.updates = 0;
        titles.clear();
    }

    TempDir dir;
    RecordingFeedback feedback;
    CLexicariumDoc doc;
    CountingView view;
    std::vector<std::string> titles;
};

TEST_F(Document, ModifiedMarkAppearsOnceAndGoesOnSave)
{
    EXPECT_EQ(doc.GetTitle(), CLexicariumDoc::untitledName());
    addEntry(doc, "a", "", "", 1);
    // The mark is set twice, yet the title gains a single "*".
    doc.SetModifiedFlag(true);
    doc.SetModifiedFlag(true);
    EXPECT_EQ(doc.GetTitle(), std::string(CLexicariumDoc::untitledName()) + "*");
    EXPECT_TRUE(doc.IsModified());

    const std::string path = dir.file("first.bwl");
    ASSERT_TRUE(doc.saveDocument(path));
    EXPECT_EQ(doc.GetTitle(), "first.bwl");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), path);
    // The title handler is called with the new title, so its last entry matches GetTitle().
    EXPECT_EQ(titles.back(), "first.bwl");
    // Clearing an already clear mark leaves the title without a "*".
    doc.SetModifiedFlag(false);
    EXPECT_EQ(doc.GetTitle(), "first.bwl");
}

// The views hear the entries without a word go like any other removal, and keep their
// state: saving never starts them afresh.
TEST_F(Document, SaveRemovesEmptyWordsAsChangesTheViewsHear)
{
    // Records each batch of removed positions that the editor announces.
    struct RemovalRecorder : LibraryObserver
    {
        void entriesRemoved(const std::vector<int> &positions) override { removed.push_back(positions); }
        std::vector<std::vector<int>> removed;
    } removals;
    doc.editor().addObserver(&removals);
    const std::string path = dir.file("words.bwl");
    addEntry(doc, "keep", "", "", 1);
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.saveDocument(path));
    // A save with no empty words announces no removal at all.
    EXPECT_TRUE(removals.removed.empty());

    // With "keep" at position 0, the entries without a word land at positions 1 and 3. The one at
    // 1 still has a transcription and meaning, and it goes all the same.
    addEntry(doc, "", "x", "y", 2);
    addEntry(doc, "also", "", "", 3);
    addEntry(doc, "", "", "", 4);
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.saveDocument(path));
    EXPECT_EQ(view.updates, 0);
    ASSERT_EQ(removals.removed.size(), 1u);
    // Both removals arrive as one batch listing positions 1 and 3.
    EXPECT_EQ(removals.removed[0], (std::vector<int>{1, 3}));
    EXPECT_EQ(dump(doc.library()), "keep|||1\nalso|||3\n");
    doc.editor().removeObserver(&removals);

    CLexicariumDoc other;
    // Reopening the saved file shows that the file was written without the empty entries too.
    ASSERT_TRUE(other.openDocument(path));
    EXPECT_EQ(dump(other.library()), "keep|||1\nalso|||3\n");
}

TEST_F(Document, RejectedFileLeavesAnUntitledEmptyLibrary)
{
    const std::string good = dir.file("good.bwl");
    addEntry(doc, "a", "", "", 1);
    ASSERT_TRUE(doc.saveDocument(good));
    ASSERT_TRUE(doc.openDocument(good));
    EXPECT_EQ(view.updates, 1);

    const std::string bad = dir.file("bad.bwl");
    // Three hundred 'x' bytes are refused as the wrong file type. Unlike a missing file, this
    // leaves an untitled, empty, unmarked library, and the views get one more initial update,
    // which brings the count from 1 to 2.
    writeBytes(bad, std::string(300, 'x'));
    EXPECT_FALSE(doc.openDocument(bad));
    EXPECT_EQ(feedback.messages.back(), "文件类型不匹配！");
    EXPECT_TRUE(doc.library().entries().empty());
    EXPECT_EQ(doc.GetTitle(), CLexicariumDoc::untitledName());
    EXPECT_FALSE(doc.hasPath());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(view.updates, 2);
}

TEST_F(Document, UnreadableFileChangesNothing)
{
    const std::string good = dir.file("good.bwl");
    addEntry(doc, "a", "", "", 1);
    ASSERT_TRUE(doc.saveDocument(good));
    ASSERT_TRUE(doc.openDocument(good));
    doc.SetModifiedFlag(true);
    view.updates = 0;

    // A file that cannot be read keeps the library, the path and the modified mark, and the views
    // are not updated.
    EXPECT_FALSE(doc.openDocument(dir.file("missing.bwl")));
    EXPECT_EQ(dump(doc.library()), "a|||1\n");
    EXPECT_EQ(doc.GetPathName(), good);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.updates, 0);
}

// A folder, a FIFO or a device is no library: opening one says so, never waits for a
// writer, and leaves the open library as it was.
TEST_F(Document, OnlyRegularFilesOpen)
{
    const std::string good = dir.file("good.bwl");
    addEntry(doc, "a", "", "", 1);
    ASSERT_TRUE(doc.saveDocument(good));
    const std::string fifo = dir.file("pipe.bwl");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("folder.bwl"));
    // Reading a FIFO would wait for a writer and /dev/zero would never end, so each must be
    // refused before any read. Each must give exactly one message containing the phrase checked
    // below.
    for (const std::string &path : {fifo, dir.file("folder.bwl"), std::string("/dev/zero")}) {
        feedback.messages.clear();
        view.updates = 0;
        EXPECT_FALSE(doc.openDocument(path)) << path;
        ASSERT_EQ(feedback.messages.size(), 1u) << path;
        EXPECT_NE(feedback.messages[0].find("不是一个普通文件"), std::string::npos) << feedback.messages[0];
        EXPECT_EQ(dump(doc.library()), "a|||1\n") << path;
        EXPECT_EQ(doc.GetPathName(), good);
        EXPECT_EQ(view.updates, 0);
    }
}

// A library that loaded with a warning may hold more than was read: saving over its file
// asks first and keeps the file beside the new one; saving elsewhere asks nothing.
TEST_F(Document, ADamagedFileIsReplacedOnlyWithConsentAndKept)
{
    const std::string path = dir.file("words.bwl");
    for (const char *w : {"one", "two", "three"})
        addEntry(doc, w, "", "", 1);
    ASSERT_TRUE(doc.saveDocument(path));
    std::string damaged = readBytes(path);
    damaged.resize(damaged.size() - 9);   // inside the last entry
    writeBytes(path, damaged);
    ASSERT_TRUE(doc.openDocument(path));
    EXPECT_EQ(dump(doc.library()), "one|||1\ntwo|||1\n");
    doc.SetModifiedFlag(true);

    // Declining the question fails the save and leaves the damaged file and the modified mark, and
    // exactly one question is asked.
    feedback.answer = false;
    EXPECT_FALSE(doc.saveDocument(path));
    EXPECT_EQ(feedback.questions.size(), 1u);
    EXPECT_EQ(readBytes(path), damaged);
    EXPECT_TRUE(doc.IsModified());

    feedback.answer = true;
    // Each round reopens the damaged file to bring the warning back. In the second round an
    // existing "words.bwl.bak" is left alone, and the damaged bytes go to "words.bwl.bak.1"
    // instead.
    for (const char *backup : {"words.bwl.bak", "words.bwl.bak.1"}) {
        writeBytes(path, damaged);
        ASSERT_TRUE(doc.openDocument(path));
        if (std::string(backup) == "words.bwl.bak.1")
            writeBytes(dir.file("words.bwl.bak"), "in the way");
        feedback.questions.clear();
        ASSERT_TRUE(doc.saveDocument(path)) << backup;
        EXPECT_EQ(feedback.questions.size(), 1u);
        EXPECT_EQ(readBytes(dir.file(backup)), damaged) << backup;
        EXPECT_FALSE(doc.IsModified());
    }
    CLexicariumDoc again;
    ASSERT_TRUE(again.openDocument(path));
    EXPECT_EQ(dump(again.library()), "one|||1\ntwo|||1\n");
    // The replacement file reads back whole, without the warning the damaged one gave.
    EXPECT_FALSE(again.library().loadedWithWarning());

    // Saved once, the file is sound: the next save asks nothing. Elsewhere asks nothing.
    feedback.questions.clear();
    // After a successful save the document no longer warns, so this save asks nothing; the file is
    // then damaged again and reopened to test a save elsewhere.
    ASSERT_TRUE(doc.saveDocument(path));
    writeBytes(path, damaged);
    ASSERT_TRUE(doc.openDocument(path));
    ASSERT_TRUE(doc.saveDocument(dir.file("other.bwl")));
    EXPECT_TRUE(feedback.questions.empty());
}

TEST_F(Document, FailedSaveKeepsThePathAndTheMark)
{
    const std::string good = dir.file("good.bwl");
    addEntry(doc, "a", "", "", 1);
    ASSERT_TRUE(doc.saveDocument(good));
    // The "$" in this word makes the save below fail.
    addEntry(doc, "b$", "", "", 1);
    doc.SetModifiedFlag(true);

    EXPECT_FALSE(doc.saveDocument(dir.file("elsewhere.bwl")));
    EXPECT_EQ(doc.GetPathName(), good);
    EXPECT_EQ(doc.GetTitle(), "good.bwl*");
    EXPECT_TRUE(doc.IsModified());
    // A failed save creates no file at the new path.
    EXPECT_FALSE(std::filesystem::exists(dir.file("elsewhere.bwl")));
}

TEST_F(Document, NewDocumentStartsClean)
{
    addEntry(doc, "a", "", "", 1);
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.newDocument());
    EXPECT_TRUE(doc.library().entries().empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetTitle(), CLexicariumDoc::untitledName());
    // newDocument() fills the header's name with this default value.
    EXPECT_STREQ(doc.library().header().m_szName, "\xD0\xC2\xBD\xA8\xD3\xC3\xBB\xA7\xB4\xCA\xBF\xE2");
    // newDocument() gives the views exactly one initial update.
    EXPECT_EQ(view.updates, 1);
}

} // namespace
