// The library tree at 1,000 and 1,000,000 entries: building it for a freshly opened
// library, and selecting a word node near the end of the library, which works out the
// entry's position and tells the main window. A build costs a node per entry; a selection
// costs the same at both sizes, the first one included, since every node knows where its
// entry stands. Also the selection right after an entry was added, the tree following the
// word grid, the position lookup alone, and the memory the tree adds per entry.

#include <QApplication>
#include <QImage>
#include <chrono>
#include <malloc.h>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/paintwidget.h"
#include "support/processmemory.h"
#include "support/spreadlibrary.h"

#include "model/librarybuilder.h"
#include "model/lexicariumdoc.h"
#include "model/libraryobserver.h"
#include "model/worditem.h"
#include "platform/commandids.h"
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
            lastPosition = payloadOf<WM_VIEW_SELECT_WORD>(*m);
        ++received;
        return true;
    }
};

// Libraries are made once per size and shared by the benchmarks.
CLexicariumDoc &library(int entries)
{
    static std::map<int, std::unique_ptr<CLexicariumDoc>> docs;
    std::unique_ptr<CLexicariumDoc> &doc = docs[entries];
    if (!doc) {
        doc = std::make_unique<CLexicariumDoc>();
        fillSpread(LibraryBuilder(*doc), entries);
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
    const auto &list = doc.library().entries();
    return tree.treeModel()->FindWordNode(list[list.size() - 10]);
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
// as the word grid's "添加新单词" does.
void BM_TreeSelectAfterAdd(benchmark::State &state)
{
    CLexicariumDoc &doc = library(int(state.range(0)));
    MessageSink sink;
    auto tree = openTree(doc);
    tree->OnInitialUpdate();
    const QModelIndex node = nodeNearTheEnd(*tree, doc);
    const int end = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        tree->setCurrentIndex(neighbour(node));
        doc.editor().insertBlankEntry(end);
        state.ResumeTiming();
        tree->setCurrentIndex(node);
        state.PauseTiming();
        doc.editor().removeEntries({end});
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
    if (followed != doc.library().entries()[size_t(row - 1)] || sink.received != 0)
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
    const QModelIndex node = nodeNearTheEnd(*tree, doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(tree->positionOf(node));
}
BENCHMARK(BM_TreePositionOf)
    ->Arg(1'000)
    ->Arg(1'000'000)
    ->ArgName("entries");

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Notes when a deletion's notifications reach it. Made before the tree, it is told just
// before the tree; made after, just after.
class DeletionClock : public LibraryObserver
{
public:
    explicit DeletionClock(CLexicariumDoc &doc) : m_doc(doc) { doc.editor().addObserver(this); }
    ~DeletionClock() override { m_doc.editor().removeObserver(this); }

    void entriesAboutToBeRemoved(const std::vector<int> &) override { aboutToRemove = Clock::now(); }
    void operationEnded() override { ended = Clock::now(); }

    Clock::time_point aboutToRemove, ended;

private:
    CLexicariumDoc &m_doc;
};

// The tree's share of deleting every entry through the library editor, with the tree
// collapsed or every group expanded: taking on the entries about to be removed (heard_ms);
// carrying the removals out when the deletion ends (end_ms); and the next paint. Time: that share. vs_build: over building and painting the tree for the
// same library.
void BM_TreeShareOfDeletion(benchmark::State &state)
{
    const int entries = int(state.range(0));
    CLexicariumDoc doc;
    std::vector<int> all(static_cast<size_t>(entries));
    std::iota(all.begin(), all.end(), 0);
    double share = 0, build = 0, heard = 0, end = 0;
    for (auto _ : state) {
        fillSpread(LibraryBuilder(doc), entries);
        DeletionClock before(doc);
        auto tree = openTree(doc);
        DeletionClock after(doc);
        const Clock::time_point buildStart = Clock::now();
        tree->OnInitialUpdate();
        paintWidget(tree->viewport());
        build += secondsBetween(buildStart, Clock::now());
        if (state.range(1))
            tree->onCommand(ID_TREE_EXPAND_ALL);
        paintWidget(tree->viewport());
        doc.editor().removeEntries(all);
        const Clock::time_point paintStart = Clock::now();
        paintWidget(tree->viewport());
        heard += secondsBetween(before.aboutToRemove, after.aboutToRemove);
        end += secondsBetween(before.ended, after.ended);
        const double seconds = secondsBetween(before.aboutToRemove, after.aboutToRemove)
            + secondsBetween(before.ended, after.ended) + secondsBetween(paintStart, Clock::now());
        share += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["vs_build"] = share / build;
    state.counters["heard_ms"] = 1000 * heard / double(state.iterations());
    state.counters["end_ms"] = 1000 * end / double(state.iterations());
}
BENCHMARK(BM_TreeShareOfDeletion)
    ->ArgsProduct({{1'000'000}, {0, 1}})
    ->ArgNames({"entries", "expanded"})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// What a built tree adds to the process, per entry: resident pages and malloc'd bytes,
// its first selection included; collapsed as after opening, or with every group expanded,
// where the view keeps a record of every row it shows.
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
        if (state.range(1))
            tree->onCommand(ID_TREE_EXPAND_ALL);
        tree->setCurrentIndex(nodeNearTheEnd(*tree, doc));
        paintWidget(tree->viewport());
        rss = double(residentBytes() - rssBefore) / entries;
        heap = double(heapBytes() - heapBefore) / entries;
    }
    state.counters["rss_per_entry"] = rss;
    state.counters["heap_per_entry"] = heap;
}
BENCHMARK(BM_TreeMemory)
    ->ArgsProduct({{1'000'000}, {0, 1}})
    ->ArgNames({"entries", "expanded"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
