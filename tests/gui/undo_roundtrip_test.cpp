// Random editing of a library shown in a real tree, then every step undone and redone: the
// library, its header and the tree come back exactly, and the modified flag with them.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/lexicariumdoc.h"
#include "model/librarybuilder.h"
#include "model/wordlibfileheader.h"
#include "model/worditem.h"
#include "support/filebytes.h"
#include "tree/leftview.h"
#include "tree/librarytreemodel.h"

namespace {

using Field = EntryStream::Field;

// Every field's bytes of every entry, then the header's fields.
std::string libraryBytes(const CLexicariumDoc &doc)
{
    std::string out;
    for (const auto &item : doc.library().entries()) {
        out += std::string(item->word()) + '|' + std::string(item->phonetic()) + '|'
            + std::string(item->meaning()) + '|' + std::to_string(item->GetLesson()) + '\n';
    }
    const CWordLibFileHeader &h = doc.library().header();
    for (const char *field : {h.m_szFormat, h.m_szEncrypt, h.m_szCategory, h.m_szName, h.m_szAuthor,
                              h.m_szEmail, h.m_szWebsite, h.m_szPassword})
        out += std::string("#") + field;
    return out + "#" + std::to_string(h.m_nVersion);
}

// Each group's label (with its count) and the words of the entries its nodes stand for,
// sorted: the order within a group follows when nodes were added, which undo does not
// restore, and a node's label keeps the word it was made with while the word changes
// within its letter. A node whose entry is not in the library shows as "<gone>".
std::string treeSummary(const LibraryTreeModel &model, const CLexicariumDoc &doc)
{
    std::set<const CWordItem *> present;
    for (const auto &item : doc.library().entries())
        present.insert(item);
    std::string out;
    for (int g = 0; g < LibraryTreeModel::kGroupCount; ++g) {
        const QModelIndex group = model.groupIndex(g);
        std::vector<std::string> words;
        for (int row = 0; row < model.rowCount(group); ++row) {
            const CWordItem *item = model.nodeData(model.index(row, 0, group)).m_pItem;
            words.push_back(present.count(item) ? std::string(item->word()) : "<gone>");
        }
        std::sort(words.begin(), words.end());
        out += group.data().toString().toStdString() + ":";
        for (const std::string &w : words)
            out += " '" + w + "'";
        out += "\n";
    }
    return out;
}

class RandomEditor
{
public:
    RandomEditor(CLexicariumDoc &doc, unsigned seed, QString savePath)
        : m_doc(doc), m_random(seed), m_savePath(std::move(savePath)) {}

    bool saved() const { return m_saved; }

    // One user command of one to three editor calls, or a save.
    void command()
    {
        if (pick(10) == 0) {
            m_saved = m_doc.saveDocument(m_savePath.toStdString()) || m_saved;
            return;
        }
        const LibraryEditor::Operation step(m_doc.editor(), pick(4) == 0 ? StepNames::kPaste : nullptr);
        const int calls = 1 + pick(3);
        for (int i = 0; i < calls; ++i)
            call();
    }

    void call()
    {
        LibraryEditor &e = m_doc.editor();
        switch (pick(10)) {
        case 0: e.insertEntries(position(1), entries(1 + pick(4))); break;
        case 1: e.insertBlankEntry(position(1)); break;
        case 2: e.removeEntries(somePositions()); break;
        case 3: e.setText(position(0), Field(pick(3)), word()); break;
        case 4: e.setLesson(position(0), uint16_t(pick(40))); break;
        case 5: {
            CWordItem values;
            values.SetItem(word(), word(), word(), uint16_t(pick(9)));
            e.setEntry(position(0), values);
            break;
        }
        case 6: {
            CWordLibFileHeader h = m_doc.library().header();
            CWordLibFileHeader::SetText(h.m_szName, word());
            CWordLibFileHeader::SetText(h.m_szAuthor, word());
            e.setHeader(h);
            break;
        }
        default: {
            const int count = 1 + pick(5);
            std::vector<int> at;
            for (int p = 0; p < int(size()) + count && int(at.size()) < count; ++p) {
                if (pick(3) == 0 || int(size()) + count - p == count - int(at.size()))
                    at.push_back(p);
            }
            e.insertEntriesAt(at, entries(int(at.size())));
            break;
        }
        }
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

private:
    size_t size() const { return m_doc.library().entries().size(); }
    int position(int past) { return pick(int(size()) + past); }

    std::vector<int> somePositions()
    {
        std::vector<int> out;
        const int every = 1 + pick(6);
        for (int p = 0; p < int(size()); ++p) {
            if (pick(every * 3) == 0)
                out.push_back(p);
        }
        return out;
    }

    std::string word()
    {
        static const char *const pieces[] = {"a", "B", "c", "Q", "z", "7", " ", "\xC6\xBB", "\xB9\xFB", "5", "E"};
        std::string out;
        const int length = pick(7);
        for (int i = 0; i < length; ++i)
            out += pieces[pick(int(std::size(pieces)))];
        return out;
    }

    LibraryEditor::Entries entries(int count)
    {
        LibraryEditor::Entries out;
        for (int i = 0; i < count; ++i) {
            out.push_back(std::make_unique<CWordItem>());
            out.back()->SetItem(word(), word(), word(), uint16_t(1 + pick(5)));
        }
        return out;
    }

    CLexicariumDoc &m_doc;
    std::mt19937 m_random;
    QString m_savePath;
    bool m_saved = false;
};

class UndoRoundTrip : public ::testing::TestWithParam<unsigned>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        LibraryBuilder builder(doc);
        std::mt19937 random(GetParam());
        for (int i = 0; i < 60; ++i) {
            const std::string w = std::string(1, char('a' + random() % 26)) + std::to_string(i);
            builder.add(w, "p" + w, "m" + w, uint16_t(1 + i % 7));
        }
        CWordLibFileHeader::SetText(builder.header().m_szName, "Start");
        tree.OnInitialUpdate();
        ASSERT_TRUE(doc.saveDocument(path("start.bwl").toStdString()));
    }

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // The tree shown must hold what a tree built afresh from the library holds.
    void expectTreeMatchesLibrary()
    {
        CLeftView fresh(&doc);
        fresh.OnInitialUpdate();
        EXPECT_EQ(treeSummary(*tree.treeModel(), doc), treeSummary(*fresh.treeModel(), doc));
    }

    QTemporaryDir dir;
    CLexicariumDoc doc;
    CLeftView tree{&doc};
};

TEST_P(UndoRoundTrip, UndoingEveryStepRestoresTheStartAndRedoingRestoresTheEnd)
{
    SCOPED_TRACE("seed " + std::to_string(GetParam()));
    const std::string startBytes = libraryBytes(doc);
    const std::string startTree = treeSummary(*tree.treeModel(), doc);
    RandomEditor random(doc, GetParam(), path("during.bwl"));
    for (int i = 0; i < 95; ++i) {
        random.command();
        // Now and then back and forth in the middle, which later steps cut short.
        if (random.pick(8) == 0)
            doc.undo();
        if (random.pick(16) == 0)
            doc.redo();
    }
    ASSERT_LE(doc.history().size(), UndoHistory::kStepLimit);
    expectTreeMatchesLibrary();   // the tree kept up on the way
    const std::string endBytes = libraryBytes(doc);
    const std::string endTree = treeSummary(*tree.treeModel(), doc);
    const bool endModified = doc.IsModified();

    while (doc.history().canUndo())
        doc.undo();
    EXPECT_EQ(libraryBytes(doc), startBytes);
    EXPECT_EQ(treeSummary(*tree.treeModel(), doc), startTree);
    expectTreeMatchesLibrary();
    if (!random.saved()) {
        EXPECT_FALSE(doc.IsModified());
    }
    // Saved again, the file is the one the library came from, byte for byte.
    ASSERT_TRUE(doc.saveDocument(path("again.bwl").toStdString()));
    EXPECT_EQ(contents(path("again.bwl")), contents(path("start.bwl")));

    while (doc.history().canRedo())
        doc.redo();
    EXPECT_EQ(libraryBytes(doc), endBytes);
    EXPECT_EQ(treeSummary(*tree.treeModel(), doc), endTree);
    expectTreeMatchesLibrary();
    if (!random.saved()) {
        EXPECT_EQ(doc.IsModified(), endModified);
    }
    // The start is the saved state now: all the way back is clean again.
    while (doc.history().canUndo())
        doc.undo();
    EXPECT_FALSE(doc.IsModified());
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoRoundTrip, ::testing::Values(1u, 2u, 3u, 17u, 2026u, 90210u));

} // namespace
