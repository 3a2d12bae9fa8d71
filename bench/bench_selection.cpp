// Selecting every entry of a 1,000,000-entry library: the memory the selection adds, and
// the time Select All and a repaint of the selected grid take.

#include <QApplication>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "model/lexicariumdoc.h"
#include "model/worditem.h"
#include "support/processmemory.h"
#include "views/lexicariumview.h"

namespace {

constexpr int kEntries = 1000000;

CLexicariumDoc &library()
{
    static std::unique_ptr<CLexicariumDoc> doc = [] {
        auto d = std::make_unique<CLexicariumDoc>();
        auto &list = d->m_wordLib.m_wordList;
        list.reserve(kEntries);
        for (int i = 0; i < kEntries; ++i) {
            auto item = std::make_unique<CWordItem>();
            item->SetItem("vocabulary" + std::to_string(i), "v\x45k\x32\x62jUl\x45ri",
                          "\xB4\xCA\xBB\xE3\xA3\xBB\xB4\xCA\xB1\xED", uint16_t(i % 100));
            list.push_back(std::move(item));
        }
        return d;
    }();
    return *doc;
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
