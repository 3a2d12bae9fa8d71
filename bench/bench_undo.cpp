// Undo at 1,000,000 entries with the library tree listening, as in the window: Select All
// and delete, then undo, timed in the same run so that the undo is read against the
// deletion it takes back; the same for a deletion of every other entry, which comes back
// in one pass too. Memory: what the history holds after the deletion, against what the
// entries held (they are moved into the step, not copied), and what one cell edit's step
// costs.

#include <QApplication>
#include <chrono>
#include <memory>
#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/processmemory.h"
#include "support/spreadlibrary.h"

#include "model/lexicariumdoc.h"
#include "model/librarybuilder.h"
#include "tree/leftview.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Shown
{
    CLexicariumDoc doc;
    std::unique_ptr<CLeftView> tree;
};

std::unique_ptr<Shown> showLibrary(int entries)
{
    auto shown = std::make_unique<Shown>();
    fillSpread(LibraryBuilder(shown->doc), entries);
    shown->tree = std::make_unique<CLeftView>(&shown->doc);
    shown->tree->OnInitialUpdate();
    return shown;
}

std::vector<int> positions(int entries, int every)
{
    std::vector<int> out;
    for (int p = 0; p < entries; p += every)
        out.push_back(p);
    return out;
}

// Arg 0: every entry goes (Select All); 1: every other entry.
void BM_DeleteThenUndo(benchmark::State &state)
{
    constexpr int kEntries = 1000000;
    const int every = state.range(0) == 0 ? 1 : 2;
    const long heapBefore = heapBytes();
    auto shown = showLibrary(kEntries);
    const long withTree = heapBytes();
    // The entries' own memory: the library without the tree.
    auto bare = std::make_unique<CLexicariumDoc>();
    const long bareBefore = heapBytes();
    fillSpread(LibraryBuilder(*bare), kEntries);
    const long entryBytes = heapBytes() - bareBefore;
    bare.reset();
    (void)heapBefore, (void)withTree;

    double deletion = 0, undo = 0;
    long historyHeap = 0;
    size_t historyOwn = 0;
    for (auto _ : state) {
        const std::vector<int> doomed = positions(kEntries, every);
        const long beforeDelete = heapBytes();
        auto start = Clock::now();
        shown->doc.editor().removeEntries(doomed);
        deletion += secondsSince(start);
        historyHeap = heapBytes() - beforeDelete;
        historyOwn = shown->doc.history().memoryUse();
        start = Clock::now();
        shown->doc.undo();
        undo += secondsSince(start);
        if (shown->doc.library().entries().size() != size_t(kEntries))
            state.SkipWithError("the entries did not all come back");
    }
    const double n = double(state.iterations());
    state.counters["delete_ms"] = deletion / n * 1000;
    state.counters["undo_ms"] = undo / n * 1000;
    state.counters["undo_per_delete"] = undo / deletion;
    state.counters["entries_MB"] = double(entryBytes) / 1e6;
    state.counters["history_held_MB"] = double(historyOwn) / 1e6;
    state.counters["heap_growth_MB"] = double(historyHeap) / 1e6;
    state.counters["history_per_entries"] = double(historyOwn) / double(entryBytes);
}
BENCHMARK(BM_DeleteThenUndo)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1,000 cell edits, each its own step, of a meaning of 24 bytes on different entries.
void BM_CellEditStepMemory(benchmark::State &state)
{
    constexpr int kSteps = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = showLibrary(2000);
        const std::string text(24, 'm');
        const long before = heapBytes();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i)
            shown->doc.editor().setText(i, EntryStream::Field::Meaning, text + std::to_string(i % 10));
        state.PauseTiming();
        // What the edited entries themselves grew by is not the history's.
        const long grown = heapBytes() - before;
        const size_t held = shown->doc.history().memoryUse() - sizeof(UndoHistory);
        // The steps keep the 24-byte texts the entries held before ("p..."-less meanings
        // of 4 bytes here, within the string itself), so the whole per step is the cost.
        state.counters["step_bytes"] = double(held) / double(UndoHistory::kStepLimit);
        state.counters["heap_per_edit"] = double(grown) / kSteps;
        state.counters["steps"] = double(shown->doc.history().size());
        shown.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CellEditStepMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
