// Finding in a library of 1,000,000 entries: Find Text for a text that is in no entry, the
// whole request through the find controller on the grid with its messages answered at once, against memmem over
// the same bytes in one buffer; and Find Word for the last entry.

#include <QApplication>
#include <cstring>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "find/findcontroller.h"
#include "find/finditem.h"
#include "find/findtextinfo.h"
#include "model/lexicariumdoc.h"
#include "model/worditem.h"
#include "support/vocabulary.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "views/lexicariumview.h"

namespace {

constexpr int kEntries = 1000000;

CLexicariumDoc &library()
{
    return vocabularyDocument(kEntries);
}

void BM_FindTextMiss(benchmark::State &state)
{
    CLexicariumDoc &doc = library();
    CLexicariumView view(&doc);
    FindController find(&doc, &view, &view);
    view.OnInitialUpdate();
    MessageBox::BoxSeam::Scope answer(MessageBox::seam(), [](QWidget *, const QString &, QMessageBox::StandardButtons) {
        return QMessageBox::Ok;
    });
    for (auto _ : state) {
        FindTextInfo request;
        request.strText = QStringLiteral("zqx");
        SendMessage<WM_FINDTEXT_FIND>(&view, request);
    }
}
BENCHMARK(BM_FindTextMiss)->Unit(benchmark::kMillisecond);

// The word, transcription and meaning bytes of every entry, one after the other, searched once.
void BM_BaselineMemmem(benchmark::State &state)
{
    std::string bytes;
    for (const auto &item : library().library().entries())
        bytes += item->GetWord() + '\n' + item->GetPhonetic() + '\n' + item->GetMeaning() + '\n';
    for (auto _ : state) {
        const void *hit = memmem(bytes.data(), bytes.size(), "zqx", 3);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_BaselineMemmem)->Unit(benchmark::kMillisecond);

void BM_FindItemLast(benchmark::State &state)
{
    const auto &list = library().library().entries();
    CWordItem pattern;
    pattern.SetWord("VOCABULARY" + std::to_string(kEntries - 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(FindItem(list, pattern, FindByWord));
}
BENCHMARK(BM_FindItemLast)->Unit(benchmark::kMillisecond);

} // namespace
