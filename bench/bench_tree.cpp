// The library tree at 1,000 and 1,000,000 entries: building it for a freshly opened
// library, and selecting a word node near the end of the library, which works out the
// entry's position and tells the main window. A build costs a node per entry; a selection
// should cost the same at both sizes once positions are known. Also the selection right
// after the list changed (the first one pays for finding positions afresh) and the memory
// the tree adds per entry.

#include <QApplication>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "support/processmemory.h"

#include "model/lexicariumdoc.h"
#include "model/worditem.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "views/leftview.h"
#include "views/librarytreemodel.h"

namespace {

// Stands in for the main window: takes every private message, keeps the last position.
class MessageSink : public QObject
{
public:
    MessageSink() { setMainMessageWindow(this); }
    ~MessageSink() override { setMainMessageWindow(nullptr); }
    int lastPosition = 0;
    long received = 0;

protected:
    bool event(QEvent *event) override
    {
        if (!PrivateMessage::isPrivate(event))
            return QObject::event(event);
        auto *m = static_cast<PrivateMessage *>(event);
        if (m->message() == WM_VIEW_SELECT_WORD)
            lastPosition = *m->lParamAs<int>();
        ++received;
        return true;
    }
};

// Words of 4 to 11 bytes spread over every group: mostly letters, some digits and
// Chinese words.
std::string wordFor(int i)
{
    switch (i % 29) {
    case 27: return std::to_string(i);
    case 28: return "\xB4\xCA" + std::to_string(i);   // 词
    default: return std::string(1, char('a' + (i * 7) % 26)) + "ord" + std::to_string(i);
    }
}

void fill(CLexicariumDoc &doc, int entries)
{
    auto &list = doc.m_wordLib.m_wordList;
    list.clear();
    list.reserve(size_t(entries));
    for (int i = 0; i < entries; ++i) {
        auto item = std::make_unique<CWordItem>();
        item->SetItem(wordFor(i), "v\x45k\x32\x62jUl\x45ri", "\xB4\xCA\xBB\xE3", uint16_t(i % 100));
        list.push_back(std::move(item));
    }
}

// Libraries are made once per size and shared by the benchmarks.
CLexicariumDoc &library(int entries)
{
    static std::map<int, std::unique_ptr<CLexicariumDoc>> docs;
    std::unique_ptr<CLexicariumDoc> &doc = docs[entries];
    if (!doc) {
        doc = std::make_unique<CLexicariumDoc>();
        fill(*doc, entries);
    }
    return *doc;
}

std::unique_ptr<CLeftView> openTree(CLexicariumDoc &doc)
{
    auto tree = std::make_unique<CLeftView>(&doc);
    tree->resize(240, 600);
    tree->show();
    QApplication::processEvents();
    return tree;
}

// The node of the entry ten from the end of the library.
QModelIndex nodeNearTheEnd(CLeftView &tree, CLexicariumDoc &doc)
{
    const auto &list = doc.m_wordLib.m_wordList;
    return tree.treeModel()->FindWordNode(list[list.size() - 10].get());
}

// The node before it in its group.
QModelIndex neighbour(const QModelIndex &node)
{
    return node.sibling(node.row() - 1, 0);
}

void setEntryCounters(benchmark::State &state)
{
    state.counters["per_entry"] = benchmark::Counter(double(state.range(0)),
                                                     benchmark::Counter::kIsIterationInvariantRate
                                                         | benchmark::Counter::kInvert);
}

void BM_TreeBuild(benchmark::State &state)
{
    CLexicariumDoc &doc = library(int(state.range(0)));
    auto tree = openTree(doc);
    for (auto _ : state) {
        tree->OnInitialUpdate();
        benchmark::DoNotOptimize(tree->treeModel()->rowCount());
    }
    setEntryCounters(state);
}
BENCHMARK(BM_TreeBuild)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->ArgName("entries")
    ->Unit(benchmark::kMicrosecond);

// A selection once the tree knows the positions, in a shown tree: the word node before
// in its group, then the word node (two selections per iteration, each sending its
// position).
void BM_TreeSelect(benchmark::State &state)
{
    CLexicariumDoc &doc = library(int(state.range(0)));
    MessageSink sink;
    auto tree = openTree(doc);
    tree->OnInitialUpdate();
    const QModelIndex node = nodeNearTheEnd(*tree, doc);
    tree->setCurrentIndex(node);
    for (auto _ : state) {
        tree->setCurrentIndex(neighbour(node));
        tree->setCurrentIndex(node);
    }
    if (sink.lastPosition != int(state.range(0)) - 9)
        state.SkipWithError("the position sent was wrong");
}
BENCHMARK(BM_TreeSelect)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->ArgName("entries")
    ->Unit(benchmark::kMicrosecond);

// A selection right after an entry was added at the end of the library and of its group,
// as the word grid's "添加新单词" does: the tree has to find positions afresh.
void BM_TreeSelectAfterAdd(benchmark::State &state)
{
    CLexicariumDoc &doc = library(int(state.range(0)));
    auto &list = doc.m_wordLib.m_wordList;
    MessageSink sink;
    auto tree = openTree(doc);
    tree->OnInitialUpdate();
    const QModelIndex node = nodeNearTheEnd(*tree, doc);
    for (auto _ : state) {
        state.PauseTiming();
        tree->setCurrentIndex(neighbour(node));
        list.push_back(std::make_unique<CWordItem>());
        SendMessage(tree.get(), WM_TREE_ADD_WORD, nullptr, list.back().get());
        state.ResumeTiming();
        tree->setCurrentIndex(node);
        state.PauseTiming();
        SendMessage(tree.get(), WM_TREE_REMOVE_WORD, nullptr, list.back().get());
        list.pop_back();
        state.ResumeTiming();
    }
    if (sink.lastPosition != int(state.range(0)) - 9)
        state.SkipWithError("the position sent was wrong");
}
BENCHMARK(BM_TreeSelectAfterAdd)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->ArgName("entries")
    ->Unit(benchmark::kMicrosecond);

// The tree following the word grid's current entry, as it does at every placement of the
// grid's editor: two neighbouring entries near the end of the library in turn. Compare
// with BM_TreeSelect, a user's selection in the tree.
void BM_TreeFollow(benchmark::State &state)
{
    CLexicariumDoc &doc = library(int(state.range(0)));
    MessageSink sink;
    auto tree = openTree(doc);
    tree->OnInitialUpdate();
    const int row = int(state.range(0)) - 9;
    for (auto _ : state) {
        tree->followEntry(row - 1);
        tree->followEntry(row);
    }
    const CWordItem *followed = tree->treeModel()->nodeData(tree->currentIndex()).m_pItem;
    if (followed != doc.m_wordLib.m_wordList[size_t(row - 1)].get() || sink.received != 0)
        state.SkipWithError("the tree did not follow, or it sent messages");
}
BENCHMARK(BM_TreeFollow)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->ArgName("entries")
    ->Unit(benchmark::kMicrosecond);

// The lookup alone, without the view: the entry's position once the tree knows positions.
void BM_TreePositionOf(benchmark::State &state)
{
    CLexicariumDoc &doc = library(int(state.range(0)));
    auto tree = openTree(doc);
    tree->OnInitialUpdate();
    const CWordItem *item = doc.m_wordLib.m_wordList[doc.m_wordLib.m_wordList.size() - 10].get();
    for (auto _ : state)
        benchmark::DoNotOptimize(tree->positionOf(item));
}
BENCHMARK(BM_TreePositionOf)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->ArgName("entries");

// What a built tree adds to the process, per entry: resident pages and malloc'd bytes.
// The first selection is included: it makes the table of positions.
void BM_TreeMemory(benchmark::State &state)
{
    const int entries = int(state.range(0));
    CLexicariumDoc &doc = library(entries);
    MessageSink sink;
    double rss = 0, heap = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const long rssBefore = residentBytes(), heapBefore = heapBytes();
        auto tree = openTree(doc);
        tree->OnInitialUpdate();
        tree->setCurrentIndex(nodeNearTheEnd(*tree, doc));
        rss = double(residentBytes() - rssBefore) / entries;
        heap = double(heapBytes() - heapBefore) / entries;
    }
    state.counters["rss_per_entry"] = rss;
    state.counters["heap_per_entry"] = heap;
}
BENCHMARK(BM_TreeMemory)
    ->Arg(1'000'000)
    ->ArgName("entries")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
