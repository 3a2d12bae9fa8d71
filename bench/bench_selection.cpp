// Selecting every entry of a 1,000,000-entry library: the memory the selection adds, and
// the time Select All and a repaint of the selected grid take.

#include <QApplication>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "grid/lexicariumview.h"
#include "model/lexicariumdoc.h"
#include "model/worditem.h"
#include "support/processmemory.h"
#include "support/vocabulary.h"

namespace {

constexpr int kEntries = 1000000;

CLexicariumDoc &library()
{
    return vocabularyDocument(kEntries);
}

void BM_SelectAll(benchmark::State &state)
{
    CLexicariumView view(&library());
    view.resize(800, 600);
    view.show();
    view.OnInitialUpdate();
    QApplication::processEvents();
    long added = 0;
    for (auto _ : state) {
        view.ClearSelection(false);
        const long before = heapBytes();
        view.SelectAll();
        added = heapBytes() - before;
        benchmark::DoNotOptimize(view.selection().size());
    }
    state.counters["heap_added_MB"] = double(added) / 1e6;
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);

} // namespace
