// The library tree's model on its own: how a library is filed into groups, the pre-order
// walk, and the model's consistency while nodes come and go.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QTreeView>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/worditem.h"
#include "tree/librarytreemodel.h"

namespace {

using WordList = std::vector<std::unique_ptr<CWordItem>>;

WordList makeList(const std::vector<std::string> &words)
{
    WordList list;
    for (const std::string &w : words) {
        auto item = std::make_unique<CWordItem>();
        item->SetItem(w, "", "", 1);
        list.push_back(std::move(item));
    }
    return list;
}

QString label(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).toString();
}

// The root in quotes, then one line per group: its label and its word nodes' labels in
// quotes. Groups without nodes are left out unless every group is asked for.
std::string dump(const LibraryTreeModel &model, bool everyGroup = false)
{
    const QModelIndex root = model.index(0, 0);
    QStringList lines{QLatin1Char('"') + label(root) + QLatin1Char('"')};
    for (int g = 0; g < model.rowCount(root); ++g) {
        const QModelIndex group = model.index(g, 0, root);
        QString line = label(group);
        for (int w = 0; w < model.rowCount(group); ++w)
            line += QStringLiteral(" \"%1\"").arg(label(model.index(w, 0, group)));
        if (everyGroup || model.rowCount(group) > 0)
            lines << line;
    }
    return lines.join(QLatin1Char('\n')).toStdString();
}

const char kApple[] = "\xC6\xBB\xB9\xFB";   // 苹果
const char kZero[] = "\xC1\xE3";             // 零: its first byte is 'A' with the top bit set

TEST(LibraryTreeModel, FilesEachEntryUnderTheGroupOfItsFirstByte)
{
    struct Case
    {
        std::string name;
        std::vector<std::string> words;
        std::string expected;
    };
    const Case cases[] = {
        {"Lib",
         {"apple", "1st", "Zebra", "!", kApple, "", "Apple", "zoo", kZero},
         "\"Lib\"\n"
         "A    [2] \"apple\" \"Apple\"\n"
         "Z    [2] \"Zebra\" \"zoo\"\n"
         "其余 [5] \"1st\" \"!\" \"苹果\" \"\" \"零\""},
        // The bytes just outside the letters.
        {"Lib",
         {"@home", "[x", "`q", "{y", "Mm", "mM"},
         "\"Lib\"\n"
         "M    [2] \"Mm\" \"mM\"\n"
         "其余 [4] \"@home\" \"[x\" \"`q\" \"{y\""},
        // The name is trimmed on the right only.
        {"  Words  ", {"w"}, "\"  Words\"\nW    [1] \"w\""},
        {"\xB4\xCA\xBF\xE2   ", {}, "\"词库\""},
    };
    for (const Case &c : cases) {
        LibraryTreeModel model;
        const WordList list = makeList(c.words);
        model.build(c.name, list);
        EXPECT_EQ(dump(model), c.expected);
    }
}

TEST(LibraryTreeModel, AnEmptyLibraryHasEveryGroupAtZero)
{
    LibraryTreeModel model;
    model.build("Empty", {});
    EXPECT_EQ(dump(model, true),
              "\"Empty\"\n"
              "A    [0]\nB    [0]\nC    [0]\nD    [0]\nE    [0]\nF    [0]\nG    [0]\n"
              "H    [0]\nI    [0]\nJ    [0]\nK    [0]\nL    [0]\nM    [0]\nN    [0]\n"
              "O    [0]\nP    [0]\nQ    [0]\nR    [0]\nS    [0]\nT    [0]\nU    [0]\n"
              "V    [0]\nW    [0]\nX    [0]\nY    [0]\nZ    [0]\n"
              "其余 [0]");
}

TEST(LibraryTreeModel, NothingIsShownOrChangedBeforeTheFirstBuild)
{
    LibraryTreeModel model;
    const WordList list = makeList({"apple"});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.AddWordNode(list[0].get()));
    EXPECT_FALSE(model.RemoveWordNode(list[0].get()));
    model.setRootLabel("name");
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.rootIndex().isValid());
}

// Every node once, parents before children, whether or not anything is expanded; the
// walk ends after the last node.
TEST(LibraryTreeModel, NextNodeWalksTheTreeInPreOrder)
{
    LibraryTreeModel model;
    const WordList list = makeList({"bee", "apple", "7up", "axe"});
    model.build("Lib", list);

    QStringList walk;
    int emptyGroups = 0;
    QModelIndex node = model.rootIndex();
    for (int steps = 0; node.isValid() && steps < 100; ++steps, node = model.GetNextNode(node)) {
        const bool emptyGroup = node.parent() == model.rootIndex() && model.rowCount(node) == 0;
        if (emptyGroup) {
            ++emptyGroups;
            continue;
        }
        if (emptyGroups > 0)
            walk << QStringLiteral("(%1 empty)").arg(emptyGroups);
        emptyGroups = 0;
        walk << label(node);
    }
    EXPECT_FALSE(node.isValid());
    EXPECT_EQ(walk.join(QLatin1Char('|')).toStdString(),
              "Lib|A    [2]|apple|axe|B    [1]|bee|(24 empty)|其余 [1]|7up");
}

// A word node points at its entry; the root and the groups at none, and carry counts.
TEST(LibraryTreeModel, NodeDataPointsAtTheEntries)
{
    LibraryTreeModel model;
    const WordList list = makeList({"bee", "apple", "axe"});
    model.build("Lib", list);
    QStringList seen;
    for (QModelIndex n = model.rootIndex(); n.isValid(); n = model.GetNextNode(n)) {
        const TreeNodeData data = model.nodeData(n);
        if (data.isWordNode()) {
            const auto at = std::find_if(list.begin(), list.end(),
                                         [&](const auto &p) { return p.get() == data.m_pItem; });
            seen << QStringLiteral("%1=#%2").arg(label(n)).arg(at - list.begin() + 1);
            EXPECT_EQ(n.data(LibraryTreeModel::NodeDataRole).value<quintptr>(), quintptr(data.m_pItem));
        } else if (data.m_nCount > 0) {
            seen << QStringLiteral("%1:%2").arg(label(n).left(1)).arg(data.m_nCount);
        }
    }
    EXPECT_EQ(seen.join(QLatin1Char(' ')).toStdString(), "L:27 A:2 apple=#2 axe=#3 B:1 bee=#1");
}

// Reports the model tester's complaints as test failures instead of warnings.
class ModelTesterFailures
{
public:
    ModelTesterFailures() { s_messages.clear(); m_previous = qInstallMessageHandler(&handler); }
    ~ModelTesterFailures() { qInstallMessageHandler(m_previous); }
    QStringList take() { QStringList out = s_messages; s_messages.clear(); return out; }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_messages << QStringLiteral("%1: %2").arg(QLatin1String(context.category), text);
    }
    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

TEST(LibraryTreeModel, StaysConsistentWhileNodesComeAndGo)
{
    ModelTesterFailures failures;
    LibraryTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    // A view on the model too, expanded, so that its bookkeeping follows every change.
    QTreeView view;
    view.setModel(&model);

    WordList list = makeList({"bee", "apple", "7up", "axe", "Bob"});
    model.build("Lib", list);
    view.expandAll();
    // A node held across the changes before it must stay on its entry.
    const QPersistentModelIndex axe = model.FindWordNode(list[3].get());

    for (const std::string w : {"avocado", "", "berry", "zulu", "ant"}) {
        list.push_back(std::make_unique<CWordItem>());
        list.back()->SetWord(w);
        EXPECT_TRUE(model.AddWordNode(list.back().get())) << w;
    }
    // apple (before axe), then 7up, Bob and zulu, the last of its group.
    for (const std::string w : {"apple", "7up", "Bob", "zulu"}) {
        const auto at = std::find_if(list.begin(), list.end(), [&](const auto &p) { return p->word() == w; });
        ASSERT_NE(at, list.end());
        EXPECT_TRUE(model.RemoveWordNode(at->get())) << w;
        list.erase(at);
    }
    // A word changed to another group without the tree being told.
    list[0]->SetWord("xylophone");   // was bee
    EXPECT_TRUE(model.RemoveWordNode(list[0].get()));
    list.erase(list.begin());
    model.setRootLabel("Renamed ");
    EXPECT_EQ(dump(model),
              "\"Renamed \"\n"
              "A    [3] \"axe\" \"avocado\" \"ant\"\n"
              "B    [1] \"berry\"\n"
              "其余 [1] \"\"");
    ASSERT_TRUE(axe.isValid());
    EXPECT_EQ(axe.data().toString(), QStringLiteral("axe"));
    EXPECT_EQ(axe.row(), 0);

    const WordList other = makeList({"one", "two"});
    model.build("Other", other);
    view.expandAll();
    model.build("Empty", {});
    EXPECT_FALSE(axe.isValid());
    EXPECT_EQ(failures.take().join(QLatin1Char('\n')).toStdString(), "");
}

// A deletion's removals are taken on while it runs and carried out together at its end:
// nodes found in order, nodes added after the build, a node whose entry's word changed
// without the tree being told, a request made twice and one for an entry without a node.
TEST(LibraryTreeModel, DeferredRemovalsGoTogetherAtTheEnd)
{
    ModelTesterFailures failures;
    LibraryTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QTreeView view;
    view.setModel(&model);

    WordList list = makeList({"apple", "bee", "avocado", "7up", "axe", "Bob", "berry"});
    model.build("Lib", list);
    list.push_back(std::make_unique<CWordItem>());
    list.back()->SetWord("ant");
    model.AddWordNode(list.back().get());
    view.expandAll();
    const auto entry = [&](const std::string &w) {
        return std::find_if(list.begin(), list.end(), [&](const auto &p) { return p->word() == w; })->get();
    };
    const QPersistentModelIndex axe = model.FindWordNode(entry("axe"));
    const QPersistentModelIndex berry = model.FindWordNode(entry("berry"));
    const QPersistentModelIndex avocado = model.FindWordNode(entry("avocado"));
    const QPersistentModelIndex groupB = model.groupIndex(1);
    entry("bee")->SetWord("zebra");   // its node stays under B
    CWordItem stranger;

    model.deferChanges();
    for (const char *w : {"ant", "avocado", "zebra", "Bob", "avocado"})
        EXPECT_TRUE(model.RemoveWordNode(entry(w))) << w;
    EXPECT_TRUE(model.RemoveWordNode(&stranger));
    // Nothing has moved yet, and no word node's entry is read.
    EXPECT_EQ(dump(model), "\"Lib\"\nA    [4] \"\" \"\" \"\" \"\"\nB    [3] \"\" \"\" \"\"\n其余 [1] \"\"");
    EXPECT_TRUE(model.changesDeferred());
    model.carryOutChanges();

    EXPECT_FALSE(model.changesDeferred());
    EXPECT_EQ(dump(model), "\"Lib\"\nA    [2] \"apple\" \"axe\"\nB    [1] \"berry\"\n其余 [1] \"7up\"");
    EXPECT_EQ(axe.row(), 1);
    EXPECT_EQ(axe.data().toString(), QStringLiteral("axe"));
    EXPECT_EQ(berry.row(), 0);
    EXPECT_FALSE(avocado.isValid());
    EXPECT_EQ(groupB.data().toString(), QStringLiteral("B    [1]"));
    EXPECT_TRUE(view.isExpanded(model.groupIndex(0)));
    EXPECT_TRUE(view.isExpanded(groupB));
    // Without a deletion running, a removal is carried out at once.
    EXPECT_TRUE(model.RemoveWordNode(entry("apple")));
    EXPECT_EQ(dump(model), "\"Lib\"\nA    [1] \"axe\"\nB    [1] \"berry\"\n其余 [1] \"7up\"");
    EXPECT_EQ(failures.take().join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace

// An entry added and then given a word of another letter within one change of the library
// (as an undone step can do): its node shows the word it has, not one it had in between.
TEST(LibraryTreeModel, ANodeAddedAndRefiledInOneChangeShowsItsWord)
{
    LibraryTreeModel model;
    WordList list = makeList({"apple"});
    model.build("Lib", list);
    auto entry = std::make_unique<CWordItem>();
    entry->SetWord("cat");
    model.deferChanges();
    model.AddWordNode(entry.get(), 1);
    model.keepLabel(entry.get());   // the word is about to change...
    model.RemoveWordNode(entry.get());   // ...to another letter
    entry->SetWord("hat");
    model.AddWordNode(entry.get(), 1);
    model.releaseLabel(entry.get());
    model.carryOutChanges();
    EXPECT_EQ(dump(model), "\"Lib\"\nA    [1] \"apple\"\nH    [1] \"hat\"");
}
