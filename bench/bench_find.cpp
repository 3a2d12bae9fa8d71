// Finding in a library of 1,000,000 entries: Find Text for a text that is in no entry, the
// whole request through the find controller on the grid with its messages answered at once,
// against memmem over the same bytes in one buffer; Find Word for the last entry; and Replace
// All of a text in every entry's word in the main window, against loading the same file.

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/lexicariumapp.h"
#include "app/mainframe.h"
#include "find/findcontroller.h"
#include "find/finditem.h"
#include "find/findtextinfo.h"
#include "grid/lexicariumview.h"
#include "model/lexicariumdoc.h"
#include "model/worditem.h"
#include "support/paintwidget.h"
#include "model/wordlib.h"
#include "tree/leftview.h"
#include "platform/messagebox.h"
#include "platform/messages.h"
#include "support/vocabulary.h"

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

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Time: Replace All of "cabular", which every entry's word holds, by "CABULAR" in the main
// window with the library open, both panes painted afterwards. vs_load: over loading the
// same file into a library, in the same iterations; vs_open: over opening it in the window.
void BM_ReplaceAllEveryEntry(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vocabulary.bwl"));
    {
        CWordLib library;
        library.Reset();
        addVocabulary(LibraryBuilder(library), kEntries);
        library.SetPathName(path.toStdString());
        if (library.Save() != kEntries)
            state.SkipWithError("the library could not be saved");
    }
    CLexicariumApp app(std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat));
    bool ok = app.InitInstance({QStringLiteral("lexicarium"), path});
    CLexicariumDoc *doc = app.document();
    CLexicariumView *grid = app.mainFrame()->rightPane();
    const auto paintPanes = [&] {
        paintWidget(app.mainFrame()->leftPane()->viewport());
        paintWidget(grid->viewport());
    };
    MessageBox::BoxSeam::Scope answer(MessageBox::seam(), [](QWidget *, const QString &, QMessageBox::StandardButtons) {
        return QMessageBox::Ok;
    });
    double loading = 0, opening = 0, replacing = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        {
            CWordLib library;
            library.SetPathName(path.toStdString());
            ok = ok && library.Load() == kEntries;
        }
        loading += secondsSince(start);
        doc->SetModifiedFlag(false);
        start = Clock::now();
        ok = ok && doc->openDocument(path.toStdString());
        paintPanes();
        opening += secondsSince(start);
        FindTextInfo request;
        request.strText = QStringLiteral("cabular");
        request.strReplaceText = QStringLiteral("CABULAR");
        start = Clock::now();
        SendMessage<WM_FINDTEXT_REPLACEALL>(grid, std::as_const(request));
        paintPanes();
        const double seconds = secondsSince(start);
        replacing += seconds;
        state.SetIterationTime(seconds);
        ok = ok && doc->library().entries().back()->word().find("CABULAR") != std::string::npos;
    }
    if (!ok)
        state.SkipWithError("the library did not load, or the words were not replaced");
    state.counters["load_ms"] = 1000 * loading / double(state.iterations());
    state.counters["open_ms"] = 1000 * opening / double(state.iterations());
    state.counters["vs_load"] = replacing / loading;
    state.counters["vs_open"] = replacing / opening;
}
BENCHMARK(BM_ReplaceAllEveryEntry)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
