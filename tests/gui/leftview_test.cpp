// The library tree in the left pane: following the word list's messages, telling the word
// list what the user selects, its context menu, and the whole round trip through the main
// window with the word grid.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/commandids.h"
#include "model/librarybuilder.h"
#include "model/lexicariumdoc.h"
#include "model/worditem.h"
#include "platform/messages.h"
#include "support/appfixture.h"
#include "support/boxrecorder.h"
#include "support/messagerecorder.h"
#include "views/celledit.h"
#include "views/leftview.h"
#include "views/librarytreemodel.h"
#include "views/lexicariumview.h"

namespace {

const char kApple[] = "\xC6\xBB\xB9\xFB";   // 苹果

QString label(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).toString();
}

// The root in quotes (unless left out), then one line per group that has nodes: its label
// and its word nodes' labels in quotes.
std::string dump(const CLeftView &tree, bool withRoot = true)
{
    const LibraryTreeModel &model = *tree.treeModel();
    const QModelIndex root = model.index(0, 0);
    QStringList lines;
    if (withRoot)
        lines << QLatin1Char('"') + label(root) + QLatin1Char('"');
    for (int g = 0; g < model.rowCount(root); ++g) {
        const QModelIndex group = model.index(g, 0, root);
        QString line = label(group);
        for (int w = 0; w < model.rowCount(group); ++w)
            line += QStringLiteral(" \"%1\"").arg(label(model.index(w, 0, group)));
        if (model.rowCount(group) > 0)
            lines << line;
    }
    return lines.join(QLatin1Char('\n')).toStdString();
}

// Every node of the tree, parents first.
QList<QModelIndex> allNodes(const CLeftView &tree)
{
    QList<QModelIndex> nodes;
    const LibraryTreeModel &model = *tree.treeModel();
    std::function<void(const QModelIndex &)> visit = [&](const QModelIndex &parent) {
        for (int r = 0; r < model.rowCount(parent); ++r) {
            const QModelIndex node = model.index(r, 0, parent);
            nodes << node;
            visit(node);
        }
    };
    visit(QModelIndex());
    return nodes;
}

// The first word node with this label; the root or a group for their labels' beginning.
QModelIndex nodeLabelled(const CLeftView &tree, const QString &text)
{
    for (const QModelIndex &node : allNodes(tree)) {
        const bool wordNode = tree.treeModel()->nodeData(node).isWordNode();
        if (wordNode ? label(node) == text : label(node).startsWith(text))
            return node;
    }
    return QModelIndex();
}

// The root and every group that has nodes, each with "+" when expanded.
std::string expansionDump(const CLeftView &tree)
{
    QStringList out;
    for (const QModelIndex &node : allNodes(tree)) {
        if (tree.treeModel()->rowCount(node) > 0)
            out << label(node).left(1) + (tree.isExpanded(node) ? QStringLiteral("+") : QString());
    }
    return out.join(QLatin1Char(' ')).toStdString();
}

// Opens the tree's context menu at a point of its viewport, as a right click there does,
// and picks the item with the given text if it is enabled (none: the menu is closed).
// Returns the menu's items, "(off)" after disabled ones.
std::string useContextMenu(CLeftView *tree, QPoint at, const QString &pick = QString())
{
    QStringList items;
    bool shown = false;
    QTimer::singleShot(0, tree, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = true;
        QAction *chosen = nullptr;
        for (QAction *a : menu->actions()) {
            items << (a->isSeparator() ? QStringLiteral("-")
                                       : a->text() + (a->isEnabled() ? QString() : QStringLiteral("(off)")));
            if (!a->isSeparator() && a->text() == pick && a->isEnabled())
                chosen = a;
        }
        if (chosen) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
    EXPECT_TRUE(shown) << "no context menu";
    return items.join(QLatin1Char('|')).toStdString();
}

QPoint centreOf(CLeftView *tree, const QModelIndex &node)
{
    tree->scrollTo(node);
    return tree->visualRect(node).center();
}

// A library and a tree over it, without a main window: messages from the tree go to the
// test's recorder, and the library changes through its editor, which tells the tree.
struct Library
{
    Library(const std::string &name, const std::vector<std::string> &words)
    {
        LibraryBuilder builder(doc);
        CWordLibFileHeader::SetText(builder.header().m_szName, name);
        for (const std::string &w : words)
            builder.add(w);
        tree = std::make_unique<CLeftView>(&doc);
        tree->resize(240, 800);
        tree->OnInitialUpdate();
    }

    EntryList list() const { return doc.library().entries(); }
    int indexOf(const CWordItem *item) const
    {
        const auto at = std::find(list().begin(), list().end(), item);
        return at == list().end() ? -1 : int(at - list().begin());
    }
    const CWordItem *entry(const std::string &word) const
    {
        for (const CWordItem *item : list())
            if (item->word() == word)
                return item;
        ADD_FAILURE() << "no entry " << word;
        return nullptr;
    }
    void insert(size_t index, const std::string &word)
    {
        LibraryEditor::Entries entries;
        entries.push_back(std::make_unique<CWordItem>());
        entries.back()->SetWord(word);
        doc.editor().insertEntries(int(index), std::move(entries));
    }
    void erase(const CWordItem *item) { doc.editor().removeEntries({indexOf(item)}); }
    void edit(const std::string &word, const std::string &newWord)
    {
        doc.editor().setText(indexOf(entry(word)), EntryStream::Field::Word, newWord);
    }
    void rename(const std::string &name)
    {
        CWordLibFileHeader header = doc.library().header();
        CWordLibFileHeader::SetText(header.m_szName, name);
        doc.editor().setHeader(header);
    }
    QModelIndex node(const QString &text) const { return nodeLabelled(*tree, text); }

    CLexicariumDoc doc;
    std::unique_ptr<CLeftView> tree;
};

class LeftViewTest : public ::testing::Test
{
protected:
    MessageRecorder recorder;
    BoxRecorder boxes;
};

TEST_F(LeftViewTest, FollowsTheLibrarysChanges)
{
    struct Case
    {
        const char *what;
        std::string name;
        std::vector<std::string> words;
        std::function<void(Library &)> change;
        std::string expected;
    };
    const Case cases[] = {
        {"build", "Lib", {"apple", "1st", "!", kApple, "", "bee"}, [](Library &) {},
         "\"Lib\"\nA    [1] \"apple\"\nB    [1] \"bee\"\n其余 [4] \"1st\" \"!\" \"苹果\" \"\""},
        {"three adds to an empty library", "Lib", {},
         [](Library &l) { l.insert(0, "b"); l.insert(1, "B"); l.insert(2, "b"); },
         "\"Lib\"\nB    [3] \"b\" \"B\" \"b\""},
        {"three adds, then the middle one removed", "Lib", {},
         [](Library &l) {
             l.insert(0, "b"); l.insert(1, "B"); l.insert(2, "b");
             l.erase(l.list()[1]);
         },
         "\"Lib\"\nB    [2] \"b\" \"b\""},
        {"twelve c-words", "Lib",
         {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10", "c11"},
         [](Library &l) { l.insert(11, "c12"); },
         "\"Lib\"\nC    [12] \"c1\" \"c2\" \"c3\" \"c4\" \"c5\" \"c6\" \"c7\" \"c8\" \"c9\" \"c10\" \"c11\" \"c12\""},
        {"a word edited within its group keeps its old label", "Lib", {"apple", "bee"},
         [](Library &l) { l.edit("apple", "Apricot"); },
         "\"Lib\"\nA    [1] \"apple\"\nB    [1] \"bee\""},
        {"and keeps it through a second edit", "Lib", {"apple", "bee"},
         [](Library &l) { l.edit("apple", "Apricot"); l.edit("Apricot", "avocado"); },
         "\"Lib\"\nA    [1] \"apple\"\nB    [1] \"bee\""},

        {"an entry edited within its group, then removed", "Lib", {"apple", "avocado"},
         [](Library &l) {
             l.edit("apple", "Apricot");
             l.erase(l.entry("Apricot"));
         },
         "\"Lib\"\nA    [1] \"avocado\""},
        {"a word moved to another group goes to the end of it with its new word", "Lib", {"apple", "bee"},
         [](Library &l) { l.edit("apple", "zebra"); l.edit("bee", "Zoo"); },
         "\"Lib\"\nZ    [2] \"zebra\" \"Zoo\""},
        {"an entry inserted in the middle goes to the end of its group", "Lib",
         {"alpha", "beta", "avocado"}, [](Library &l) { l.insert(1, "axe"); },
         "\"Lib\"\nA    [3] \"alpha\" \"avocado\" \"axe\"\nB    [1] \"beta\""},
        {"others added and removed", "Lib", {"7up"},
         [](Library &l) {
             l.insert(0, ""); l.insert(0, kApple);
             l.erase(l.entry("7up"));
         },
         "\"Lib\"\n其余 [2] \"\" \"苹果\""},
        {"the name is trimmed on the right when built", "  Lib  ", {"apple"}, [](Library &) {},
         "\"  Lib\"\nA    [1] \"apple\""},
        {"a Chinese name is trimmed too", "\xB4\xCA\xBF\xE2  ", {}, [](Library &) {}, "\"词库\""},
        {"renaming changes only the root, and keeps the spaces", "Lib", {"apple", "bee"},
         [](Library &l) { l.rename("New name  "); },
         "\"New name  \"\nA    [1] \"apple\"\nB    [1] \"bee\""},
    };
    for (const Case &c : cases) {
        Library lib(c.name, c.words);
        c.change(lib);
        EXPECT_EQ(dump(*lib.tree), c.expected) << c.what;
    }
    EXPECT_EQ(boxes.texts.join('|').toStdString(), "");
}

// The tree's messages stay open to other senders: a node goes and comes at once, and a
// removal finds the node even when the entry's word changed without the tree being told.
TEST_F(LeftViewTest, AddAndRemoveMessagesChangeTheNodesAtOnce)
{
    Library lib("Lib", {"apple", "avocado", "bee"});
    lib.tree->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lib.tree.get()));
    lib.tree->expandAll();
    const CWordItem *apple = lib.entry("apple");
    SendMessage<WM_TREE_REMOVE_WORD>(lib.tree.get(), *lib.entry("bee"));
    EXPECT_EQ(dump(*lib.tree), "\"Lib\"\nA    [2] \"apple\" \"avocado\"");
    SendMessage<WM_TREE_ADD_WORD>(lib.tree.get(), *lib.entry("bee"));
    EXPECT_EQ(dump(*lib.tree), "\"Lib\"\nA    [2] \"apple\" \"avocado\"\nB    [1] \"bee\"");

    LibraryBuilder(lib.doc).entry(0).SetWord("banana");
    SendMessage<WM_TREE_REMOVE_WORD>(lib.tree.get(), *apple);
    EXPECT_EQ(dump(*lib.tree), "\"Lib\"\nA    [1] \"avocado\"\nB    [1] \"bee\"");
    for (const QModelIndex &node : allNodes(*lib.tree)) {
        EXPECT_NE(lib.tree->treeModel()->nodeData(node).m_pItem, apple) << label(node).toStdString();
        EXPECT_NE(node.data(LibraryTreeModel::NodeDataRole).value<quintptr>(), quintptr(apple));
    }
    // Walking the whole tree with the keyboard selects only the entries that still have nodes.
    lib.tree->setFocus();
    lib.tree->setCurrentIndex(lib.tree->treeModel()->rootIndex());
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(lib.tree.get(), Qt::Key_Down);
    EXPECT_EQ(recorder.take().join('|').toStdString(), "WM_VIEW_SELECT_WORD 2|WM_VIEW_SELECT_WORD 3");
    EXPECT_EQ(boxes.texts.join('|').toStdString(), "");
}

TEST_F(LeftViewTest, SelectingAWordNodeTellsTheMainWindowItsPosition)
{
    Library lib("Lib", {"bee", "apple", "avocado", "7up"});
    CLeftView *tree = lib.tree.get();
    tree->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tree));
    tree->expandAll();

    struct Case
    {
        const char *what;
        std::function<void()> select;
        std::string expected;
    };
    const Case cases[] = {
        {"the root", [&] { tree->setCurrentIndex(lib.node("Lib")); }, ""},
        {"a group", [&] { tree->setCurrentIndex(lib.node("A")); }, ""},
        {"a word node", [&] { tree->setCurrentIndex(lib.node("avocado")); }, "WM_VIEW_SELECT_WORD 3"},
        {"keys down from the root",
         [&] {
             tree->setCurrentIndex(lib.node("Lib"));
             recorder.take();
             for (int i = 0; i < 5; ++i)
                 QTest::keyClick(tree, Qt::Key_Down);
         },
         "WM_VIEW_SELECT_WORD 2|WM_VIEW_SELECT_WORD 3|WM_VIEW_SELECT_WORD 1"},
        {"a click",
         [&] { QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centreOf(tree, lib.node("7up"))); },
         "WM_VIEW_SELECT_WORD 4"},
        {"a right click selects nothing",
         [&] { QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, centreOf(tree, lib.node("bee"))); },
         ""},
        // The tree's own changes move its current node without the user.
        {"the current node removed",
         [&] {
             tree->setCurrentIndex(lib.node("apple"));
             recorder.take();
             lib.erase(lib.entry("apple"));
         },
         ""},
        {"a node added", [&] { lib.insert(0, "ant"); }, ""},
        {"rebuilt", [&] { tree->OnInitialUpdate(); }, ""},
    };
    tree->setFocus();
    for (const Case &c : cases) {
        recorder.take();
        c.select();
        EXPECT_EQ(recorder.take().join('|').toStdString(), c.expected) << c.what;
    }
}

// Positions are remembered between selections; whatever happens to the list, the position
// sent is the entry's position at the time.
TEST_F(LeftViewTest, PositionsFollowTheList)
{
    Library lib("Lib", {"bee", "apple", "avocado"});
    CLeftView *tree = lib.tree.get();
    const auto positionSent = [&](const char *word) {
        tree->setCurrentIndex(lib.node("Lib"));
        recorder.take();
        tree->setCurrentIndex(lib.node(QString::fromLatin1(word)));
        return recorder.take().join('|').toStdString();
    };
    struct Case
    {
        const char *what;
        std::function<void()> change;
        const char *word;
        std::string expected;
    };
    const Case cases[] = {
        {"as built", [] {}, "avocado", "WM_VIEW_SELECT_WORD 3"},
        {"an entry inserted in front", [&] { lib.insert(0, "cat"); }, "avocado", "WM_VIEW_SELECT_WORD 4"},
        {"an entry deleted in front", [&] { lib.erase(lib.entry("bee")); }, "avocado", "WM_VIEW_SELECT_WORD 3"},
        {"the entries in front of it moved behind it",
         [&] {
             LibraryEditor::Entries moved;
             for (const char *word : {"cat", "apple"})
                 moved.push_back(std::make_unique<CWordItem>(*lib.entry(word)));
             lib.doc.editor().removeEntries({0, 1});
             lib.doc.editor().insertEntries(1, std::move(moved));
         },
         "avocado", "WM_VIEW_SELECT_WORD 1"},
        {"and another entry after that", [] {}, "cat", "WM_VIEW_SELECT_WORD 2"},
    };
    for (const Case &c : cases) {
        c.change();
        EXPECT_EQ(positionSent(c.word), c.expected) << c.what;
    }
}

TEST_F(LeftViewTest, CommandsActOnTheSelectedWordNode)
{
    Library lib("Lib", {"bee", "apple", "avocado"});
    CLeftView *tree = lib.tree.get();
    const int ids[] = {32789, 32790, 32791, 32792, 32793, ID_FILE_PRINT_SETUP, ID_FILE_PRINT,
                       ID_FILE_PRINT_PREVIEW};
    struct Case
    {
        const char *selected;   // nullptr: nothing
        std::string enabled;
        std::string sent;       // by add, delete and edit
    };
    const Case cases[] = {
        {nullptr, "32789 32792 32793", "WM_VIEW_ADD_WORD"},
        {"Lib", "32789 32792 32793", "WM_VIEW_ADD_WORD"},
        {"A", "32789 32792 32793", "WM_VIEW_ADD_WORD"},
        {"avocado", "32789 32790 32791 32792 32793",
         "WM_VIEW_ADD_WORD|WM_VIEW_DELETE_WORD 3|WM_VIEW_EDIT_WORD 3"},
    };
    for (const Case &c : cases) {
        if (c.selected)
            tree->setCurrentIndex(lib.node(QString::fromUtf8(c.selected)));
        QStringList enabled;
        for (int id : ids) {
            EXPECT_TRUE(tree->handlesCommand(id)) << id;
            if (tree->isCommandEnabled(id))
                enabled << QString::number(id);
        }
        EXPECT_EQ(enabled.join(' ').toStdString(), c.enabled) << (c.selected ? c.selected : "nothing");
        recorder.take();
        for (int id : {32789, 32790, 32791})
            tree->onCommand(id);
        EXPECT_EQ(recorder.take().join('|').toStdString(), c.sent) << (c.selected ? c.selected : "nothing");
    }
    EXPECT_FALSE(tree->handlesCommand(ID_WORD_DELETE));
}

TEST_F(LeftViewTest, ARightClickOpensTheMenuForTheSelectedNode)
{
    Library lib("Lib", {"bee", "apple", "avocado"});
    CLeftView *tree = lib.tree.get();
    tree->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tree));
    tree->expandAll();

    tree->setCurrentIndex(lib.node("A"));
    const QPoint bee = centreOf(tree, lib.node("bee"));
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, bee);
    EXPECT_EQ(useContextMenu(tree, bee, QStringLiteral("删除单词")),
              "添加单词|删除单词(off)|编辑单词(off)|-|全部关闭|全部展开");
    EXPECT_EQ(label(tree->currentIndex()).toStdString(), "A    [2]");

    tree->setCurrentIndex(lib.node("avocado"));
    recorder.take();
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, bee);
    EXPECT_EQ(useContextMenu(tree, bee, QStringLiteral("删除单词")),
              "添加单词|删除单词|编辑单词|-|全部关闭|全部展开");
    EXPECT_EQ(recorder.take().join('|').toStdString(), "WM_VIEW_DELETE_WORD 3");
    EXPECT_EQ(label(tree->currentIndex()).toStdString(), "avocado");
}

TEST_F(LeftViewTest, CollapseAllTogglesAndExpandAllOpens)
{
    Library lib("Lib", {"bee", "apple", "avocado"});
    CLeftView *tree = lib.tree.get();
    struct Step
    {
        const char *what;
        std::function<void()> act;
        std::string expected;
    };
    const Step steps[] = {
        {"built", [] {}, "L A B"},
        {"全部关闭 on a closed tree", [&] { tree->onCommand(32792); }, "L+ A+ B+"},
        {"全部关闭 again", [&] { tree->onCommand(32792); }, "L A B"},
        {"全部展开", [&] { tree->onCommand(32793); }, "L+ A+ B+"},
        {"全部展开 again", [&] { tree->onCommand(32793); }, "L+ A+ B+"},
        {"全部关闭 with one group closed", [&] { tree->collapse(lib.node("A")); tree->onCommand(32792); },
         "L A+ B"},
        {"rebuilt", [&] { tree->onCommand(32793); tree->OnInitialUpdate(); }, "L A B"},
        {"全部展开 through the menu's action", [&] { tree->contextActions().last()->trigger(); }, "L+ A+ B+"},
    };
    for (const Step &s : steps) {
        s.act();
        EXPECT_EQ(expansionDump(*tree), s.expected) << s.what;
    }
    // Groups without nodes stay closed.
    EXPECT_FALSE(tree->isExpanded(lib.node("C")));
}

// The tree in the main window, with the word grid on the right.
class TreeInFrameTest : public AppFixture
{
protected:
    void open(const std::vector<std::string> &words)
    {
        start({makeLibrary(QStringLiteral("tree.bwl"), words)});
        ASSERT_TRUE(started);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame()));
        tree()->onCommand(ID_TREE_EXPAND_ALL);
    }
    CLeftView *tree() const { return frame()->leftPane(); }
    CLexicariumView *grid() const { return frame()->rightPane(); }
    QModelIndex node(const QString &text) const { return nodeLabelled(*tree(), text); }
    std::string words() const
    {
        std::string out;
        for (const auto &item : doc()->library().entries())
            out += (out.empty() ? "" : " ") + item->GetWord();
        return out;
    }
    std::string gridState() const
    {
        return "row " + std::to_string(grid()->currentRow()) + " col " + std::to_string(grid()->currentColumn())
            + (grid()->isEditing() ? " editing " + grid()->cellEditor()->text().toStdString() : "");
    }
};

TEST_F(TreeInFrameTest, SelectingAWordNodeMakesItsEntryCurrentInTheGrid)
{
    open({"bee", "apple", "avocado", "7up"});
    struct Case
    {
        const char *word;
        bool click;
        std::string expected;
    };
    const Case cases[] = {
        {"avocado", false, "row 3 col 1 editing avocado"},
        {"bee", true, "row 1 col 1 editing bee"},
        {"7up", true, "row 4 col 1 editing 7up"},
        {"apple", false, "row 2 col 1 editing apple"},
    };
    for (const Case &c : cases) {
        const QModelIndex n = node(QString::fromLatin1(c.word));
        if (c.click)
            QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, centreOf(tree(), n));
        else
            tree()->setCurrentIndex(n);
        EXPECT_EQ(gridState(), c.expected) << c.word;
    }
    // Selecting a group leaves the grid as it was.
    tree()->setCurrentIndex(node(QStringLiteral("B")));
    EXPECT_EQ(gridState(), "row 2 col 1 editing apple");
}

TEST_F(TreeInFrameTest, EditingFromTheTreePutsTheFocusInTheGridsEditor)
{
    open({"bee", "apple", "avocado"});
    frame()->show();
    QApplication::setActiveWindow(frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, centreOf(tree(), node(QStringLiteral("avocado"))));
    EXPECT_EQ(QApplication::focusWidget(), tree());
    tree()->onCommand(ID_TREE_EDIT_WORD);
    EXPECT_EQ(gridState(), "row 3 col 1 editing avocado");
    EXPECT_EQ(QApplication::focusWidget(), grid()->cellEditor());
}

// A right click on another node leaves the selection alone: 删除单词 deletes the entry of
// the node selected before, or nothing when no word node is selected.
TEST_F(TreeInFrameTest, DeletingFromTheMenuDeletesTheSelectedNodesEntry)
{
    open({"bee", "apple", "avocado"});
    const QPoint avocado = centreOf(tree(), node(QStringLiteral("avocado")));

    tree()->setCurrentIndex(node(QStringLiteral("A")));
    QTest::mouseClick(tree()->viewport(), Qt::RightButton, {}, avocado);
    EXPECT_EQ(useContextMenu(tree(), avocado, QStringLiteral("删除单词")),
              "添加单词|删除单词(off)|编辑单词(off)|-|全部关闭|全部展开");
    tree()->onCommand(ID_TREE_DELETE_WORD);
    EXPECT_EQ(words(), "bee apple avocado");

    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, centreOf(tree(), node(QStringLiteral("apple"))));
    QTest::mouseClick(tree()->viewport(), Qt::RightButton, {}, avocado);
    EXPECT_EQ(label(tree()->currentIndex()).toStdString(), "apple");
    EXPECT_EQ(useContextMenu(tree(), avocado, QStringLiteral("删除单词")),
              "添加单词|删除单词|编辑单词|-|全部关闭|全部展开");
    EXPECT_EQ(words(), "bee avocado");
    EXPECT_EQ(dump(*tree(), false), "A    [1] \"avocado\"\nB    [1] \"bee\"");
    EXPECT_EQ(grid()->rowCount(), 3);
}

// Words edited in the grid: a new first letter moves the node to the end of its new group
// under the new word; a change within the group leaves the node as it was. The tree's
// changes do not move the grid.
TEST_F(TreeInFrameTest, EditingAWordInTheGridMovesItsNode)
{
    open({"bee", "apple", "avocado"});
    struct Case
    {
        const char *node;
        const char *typed;
        std::string grid;
        std::string tree;
    };
    const Case cases[] = {
        {"apple", "banana", "row 2 col 2 editing ",
         "A    [1] \"avocado\"\nB    [2] \"bee\" \"banana\""},
        {"avocado", "Apricot", "row 3 col 2 editing ",
         "A    [1] \"avocado\"\nB    [2] \"bee\" \"banana\""},
        {"bee", "7 seas", "row 1 col 2 editing ",
         "A    [1] \"avocado\"\nB    [1] \"banana\"\n其余 [1] \"7 seas\""},
    };
    for (const Case &c : cases) {
        tree()->setCurrentIndex(tree()->treeModel()->rootIndex());
        tree()->setCurrentIndex(node(QString::fromLatin1(c.node)));
        CCellEdit *editor = grid()->cellEditor();
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        QTest::keyClick(editor, Qt::Key_Tab);
        EXPECT_EQ(gridState(), c.grid) << c.typed;
        EXPECT_EQ(dump(*tree(), false), c.tree) << c.typed;
    }
    EXPECT_EQ(words(), "7 seas banana Apricot");
}

} // namespace

namespace {

// Counts the requests to select an entry that reach the grid.
class SelectRequestCounter : public QObject
{
public:
    explicit SelectRequestCounter(QObject *grid) { grid->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += PrivateMessage::isPrivate(event)
            && static_cast<PrivateMessage *>(event)->message() == WM_VIEW_SELECT_WORD;
        return false;
    }
};

} // namespace

// The tree's current node is the grid's current entry, also after the entry's node was
// refiled or a neighbour deleted; following the grid asks nothing of it and opens nothing.
TEST_F(TreeInFrameTest, TheTreeFollowsTheGridsCurrentEntry)
{
    open({"bee", "apple", "avocado", "cherry"});
    frame()->show();
    QApplication::setActiveWindow(frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame()));
    SelectRequestCounter requests(grid());
    const auto clickCell = [this](int row, int column) {
        const QPoint at = grid()->gridGeometry().cellRect(row, column).center() - grid()->scrollPosition();
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at);
    };
    const auto followed = [this] {
        const CWordItem *current = doc()->library().entries().at(size_t(grid()->currentRow() - 1));
        const QModelIndex index = tree()->currentIndex();
        return tree()->treeModel()->nodeData(index).m_pItem == current
            && tree()->selectionModel()->isSelected(index);
    };
    const struct { const char *what; std::function<void()> step; const char *grid; } cases[] = {
        {"a click", [&] { clickCell(3, 1); }, "row 3 col 1 editing avocado"},
        {"a deletion", [&] { grid()->onCommand(ID_WORD_DELETE); }, "row 2 col 1 editing apple"},
        {"a new first letter", [&] {
             QTest::keyClick(grid()->cellEditor(), Qt::Key_Home);
             QTest::keyClicks(grid()->cellEditor(), QStringLiteral("z"));
             QTest::keyClick(grid()->cellEditor(), Qt::Key_Tab);
         }, "row 2 col 2 editing "},
        {"Ctrl+Backspace", [&] {
             clickCell(3, 1);
             QTest::keyClick(grid()->cellEditor(), Qt::Key_Backspace, Qt::ControlModifier);
         }, "row 2 col 1 editing cherry"},
    };
    for (const auto &c : cases) {
        c.step();
        EXPECT_EQ(gridState(), c.grid) << c.what;
        EXPECT_TRUE(followed()) << c.what;
    }
    EXPECT_EQ(words(), "bee cherry");

    tree()->collapseAll();
    clickCell(1, 3);
    EXPECT_TRUE(followed());
    EXPECT_FALSE(tree()->isExpanded(tree()->treeModel()->rootIndex()));
    EXPECT_EQ(requests.count, 0);
}

namespace {

// Counts how the tree's model tells its views of changes to its nodes.
struct ModelSignals
{
    explicit ModelSignals(QAbstractItemModel *model)
    {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, [this] { ++rowsInserted; });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, [this] { ++rowsRemoved; });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, [this] { ++layoutChanged; });
        QObject::connect(model, &QAbstractItemModel::modelReset, [this] { ++reset; });
    }
    std::string take()
    {
        const std::string out = "inserted " + std::to_string(rowsInserted) + ", removed " + std::to_string(rowsRemoved)
            + ", layout " + std::to_string(layoutChanged) + ", reset " + std::to_string(reset);
        rowsInserted = rowsRemoved = layoutChanged = reset = 0;
        return out;
    }
    int rowsInserted = 0, rowsRemoved = 0, layoutChanged = 0, reset = 0;
};

} // namespace

// The tree hears of every entry a deletion removes and changes its nodes once, when the
// deletion ends, and is right as soon as it returns: labels, counts,
// the expansion of the groups that still have nodes, and the current node when it is left.
TEST_F(TreeInFrameTest, ADeletionChangesTheTreeOnceWhenItEnds)
{
    const std::vector<std::string> words = {"apple", "bee", "avocado", "7up", "berry", "cat", "axe", "bob"};
    // The root's label starts with "新", from the name of a new library.
    struct Case
    {
        const char *what;
        std::function<void(CLeftView *)> layout;
        const char *current;            // the tree's current node before, or nullptr
        std::vector<int> positions;     // 0-based, as the grid hands them to the editor
        std::string tree;
        std::string expansion;
        std::string currentAfter;       // its label, or "" for none
    };
    const auto collapsed = [](CLeftView *t) { t->collapseAll(); };
    const auto expanded = [](CLeftView *t) { t->onCommand(ID_TREE_EXPAND_ALL); };
    const auto onlyA = [this](CLeftView *t) { t->collapseAll(); t->expand(t->treeModel()->rootIndex()); t->expand(node(QStringLiteral("A"))); };
    const Case cases[] = {
        {"every entry, collapsed", collapsed, nullptr, {0, 1, 2, 3, 4, 5, 6, 7}, "", "新", ""},
        {"every entry, expanded", expanded, "cat", {0, 1, 2, 3, 4, 5, 6, 7}, "", "新+", ""},
        {"some of every group, expanded", expanded, "axe", {0, 3, 4, 5},
         "A    [2] \"avocado\" \"axe\"\nB    [2] \"bee\" \"bob\"", "新+ A+ B+", "axe"},
        {"the current node's entry", expanded, "avocado", {2, 4},
         "A    [2] \"apple\" \"axe\"\nB    [2] \"bee\" \"bob\"\nC    [1] \"cat\"\n其余 [1] \"7up\"", "新+ A+ B+ C+ 其+", ""},
        // Making bob current opens its group.
        {"a whole group, with only its group open", onlyA, "bob", {0, 2, 6},
         "B    [3] \"bee\" \"berry\" \"bob\"\nC    [1] \"cat\"\n其余 [1] \"7up\"", "新+ B+ C 其", "bob"},
        {"one entry", onlyA, nullptr, {7},
         "A    [3] \"apple\" \"avocado\" \"axe\"\nB    [2] \"bee\" \"berry\"\nC    [1] \"cat\"\n其余 [1] \"7up\"",
         "新+ A+ B C 其", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        open(words);
        c.layout(tree());
        if (c.current)
            tree()->setCurrentIndex(node(QString::fromLatin1(c.current)));
        ModelSignals changes(tree()->treeModel());
        doc()->editor().removeEntries(c.positions);
        EXPECT_EQ(changes.take(), "inserted 0, removed 0, layout 1, reset 0");
        EXPECT_EQ(dump(*tree(), false), c.tree);
        EXPECT_EQ(expansionDump(*tree()), c.expansion);
        EXPECT_EQ(label(tree()->currentIndex()).toStdString(), c.currentAfter);
    }
}

// Select All and delete in the grid, with the tree open: the tree is empty but for its
// groups, and what is added afterwards is filed and counted as usual.
TEST_F(TreeInFrameTest, SelectAllAndDeleteEmptiesTheTree)
{
    open({"bee", "apple", "avocado", "7up"});
    grid()->SelectItem(2);
    grid()->onCommand(ID_EDIT_SELECT_ALL);
    grid()->onCommand(ID_WORD_DELETE);
    EXPECT_EQ(dump(*tree(), false), "");
    EXPECT_EQ(label(tree()->currentIndex()).toStdString(), "");

    grid()->InsertItem(CLexicariumView::Where::AtEnd);
    QTest::keyClicks(grid()->cellEditor(), QStringLiteral("ant"));
    QTest::keyClick(grid()->cellEditor(), Qt::Key_Tab);
    EXPECT_EQ(dump(*tree(), false), "A    [1] \"ant\"");
    tree()->setCurrentIndex(tree()->treeModel()->rootIndex());
    tree()->setCurrentIndex(node(QStringLiteral("ant")));
    EXPECT_EQ(gridState(), "row 1 col 1 editing ant");
}

// Each node remembers where its entry stands, so that selecting it needs no search; the
// editor's insertions, deletions and refilings keep every node's place right.
TEST_F(TreeInFrameTest, NodesKnowWhereTheirEntriesStandAfterEveryChange)
{
    open({"apple", "bee", "avocado", "7up", "berry", "cat"});
    LibraryEditor &editor = doc()->editor();
    const auto entries = [](std::initializer_list<const char *> words) {
        LibraryEditor::Entries out;
        for (const char *w : words) {
            out.push_back(std::make_unique<CWordItem>());
            out.back()->SetWord(w);
        }
        return out;
    };
    // The word nodes whose remembered place is not their entry's index, and the positions
    // that selecting each word node sends.
    const auto misplaced = [this] {
        const auto &list = doc()->library().entries();
        std::string wrong, sent;
        for (const QModelIndex &n : allNodes(*tree())) {
            const CWordItem *item = tree()->treeModel()->nodeData(n).m_pItem;
            if (!item)
                continue;
            const auto at = std::find(list.begin(), list.end(), item);
            if (tree()->treeModel()->placeOf(n) != at - list.begin())
                wrong.append(" ").append(item->word());
            sent += " " + std::to_string(tree()->positionOf(n));
        }
        return "wrong:" + wrong + ", sent:" + sent;
    };
    struct Step
    {
        const char *what;
        std::function<void()> change;
        std::string expected;   // in tree order: A, B, C, then 其余
    };
    const Step steps[] = {
        {"as built", [] {}, "wrong:, sent: 1 3 2 5 6 4"},
        {"two inserted at the front", [&] { editor.insertEntries(0, entries({"ant", "zoo"})); },
         "wrong:, sent: 3 5 1 4 7 8 2 6"},
        {"one inserted in the middle", [&] { editor.insertEntries(4, entries({"cow"})); },
         "wrong:, sent: 3 6 1 4 8 9 5 2 7"},
        {"a blank entry at the end", [&] { editor.insertBlankEntry(10); },
         "wrong:, sent: 3 6 1 4 8 9 5 2 7 10"},
        {"entries deleted around others", [&] { editor.removeEntries({0, 3, 6}); },
         "wrong:, sent: 2 4 5 6 3 1 7"},
        {"a word moved to another group", [&] { editor.setText(2, EntryStream::Field::Word, "bat"); },
         "wrong:, sent: 2 4 5 3 6 1 7"},
        {"the last entry deleted", [&] { editor.removeEntries({6}); }, "wrong:, sent: 2 4 5 3 6 1"},
    };
    for (const Step &s : steps) {
        s.change();
        EXPECT_EQ(misplaced(), s.expected) << s.what;
    }
}

namespace {

// Words spread over every letter group and "其余".
std::string spreadWord(int i, const char *suffix = "")
{
    const int g = i % 27;
    return (g < 26 ? std::string(1, char('a' + g)) : std::string("7")) + std::to_string(i) + suffix;
}

} // namespace

// The grid and the tree hear the library's changes in the order they were made, each for
// itself: whichever pane comes first, a bulk deletion changes the tree in one change of
// layout and a bulk insertion in one insertion of rows per group, to the same nodes,
// collapsed or expanded.
TEST(PanesInEitherOrder, BulkChangesGiveTheSameTreeInOneLayoutChange)
{
    constexpr int kEntries = 60'000;
    std::string expectedAfterDelete, expectedAfterInsert;
    for (const bool treeFirst : {true, false}) {
        for (const bool expanded : {false, true}) {
            SCOPED_TRACE(std::string(treeFirst ? "tree first" : "grid first") + (expanded ? ", expanded" : ", collapsed"));
            CLexicariumDoc doc;
            LibraryBuilder builder(doc);
            for (int i = 0; i < kEntries; ++i)
                builder.add(spreadWord(i));
            std::unique_ptr<CLeftView> tree;
            std::unique_ptr<CLexicariumView> grid;
            if (treeFirst)
                tree = std::make_unique<CLeftView>(&doc);
            grid = std::make_unique<CLexicariumView>(&doc);
            if (!treeFirst)
                tree = std::make_unique<CLeftView>(&doc);
            doc.UpdateAllViewsInitial();
            tree->resize(240, 600);
            tree->show();
            if (expanded)
                tree->onCommand(ID_TREE_EXPAND_ALL);
            ModelSignals changes(tree->treeModel());

            std::vector<int> everyOther;
            for (int i = 0; i < kEntries; i += 2)
                everyOther.push_back(i);
            doc.editor().removeEntries(everyOther);
            EXPECT_EQ(changes.take(), "inserted 0, removed 0, layout 1, reset 0");
            const std::string afterDelete = dump(*tree);

            LibraryEditor::Entries added;
            for (int i = 0; i < kEntries; ++i) {
                added.push_back(std::make_unique<CWordItem>());
                added.back()->SetWord(spreadWord(i, "n"));
            }
            doc.editor().insertEntries(100, std::move(added));
            // Nodes that only arrive go in as one insertion of rows per group.
            EXPECT_EQ(changes.take(), "inserted 27, removed 0, layout 0, reset 0");
            const std::string afterInsert = dump(*tree);
            EXPECT_FALSE(tree->treeModel()->changesDeferred());
            EXPECT_EQ(grid->rowCount(), kEntries / 2 + kEntries + 1);

            if (expectedAfterDelete.empty()) {
                expectedAfterDelete = afterDelete;
                expectedAfterInsert = afterInsert;
                // Spot checks of the first outcome: counts, and new nodes at the ends of their groups.
                EXPECT_NE(afterDelete.find("A    [1111] \"a27\" \"a81\""), std::string::npos);
                EXPECT_NE(afterInsert.find("A    [3334] \"a27\""), std::string::npos);
                EXPECT_NE(afterInsert.find("\"a59967\" \"a0n\" \"a27n\""), std::string::npos);
            } else {
                EXPECT_TRUE(afterDelete == expectedAfterDelete);
                EXPECT_TRUE(afterInsert == expectedAfterInsert);
            }
        }
    }
}
