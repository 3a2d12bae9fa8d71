// Painting the word grid: one viewport of a small and of a huge library, at the top and
// scrolled to the middle. A paint touches only the visible rows, so the two should cost
// about the same. Also the first paint of a freshly opened library.

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <QSettings>
#include <QTemporaryDir>

#include "app/lexicariumapp.h"
#include "app/mainframe.h"
#include "grid/lexicariumview.h"
#include "model/lexicariumdoc.h"
#include "model/worditem.h"
#include "platform/fonts.h"
#include "support/vocabulary.h"

namespace {

const QSize kViewSize(800, 600);

// Libraries are built once per size and shared by the benchmarks.
CLexicariumDoc &library(int entries)
{
    static std::map<int, std::unique_ptr<CLexicariumDoc>> docs;
    std::unique_ptr<CLexicariumDoc> &doc = docs[entries];
    if (!doc) {
        doc = std::make_unique<CLexicariumDoc>();
        addVocabulary(LibraryBuilder(*doc), entries);
    }
    return *doc;
}

std::unique_ptr<CLexicariumView> openView(CLexicariumDoc &doc)
{
    auto view = std::make_unique<CLexicariumView>(&doc);
    view->resize(kViewSize);
    view->show();
    QApplication::processEvents();
    return view;
}

void BM_PaintViewport(benchmark::State &state)
{
    CLexicariumDoc &doc = library(int(state.range(0)));
    auto view = openView(doc);
    view->OnInitialUpdate();
    if (state.range(1))
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view->viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintViewport)
    ->ArgsProduct({{1'000, 1'000'000}, {0, 1}})
    ->ArgNames({"entries", "middle"})
    ->Unit(benchmark::kMicrosecond);

void BM_InitialUpdateAndFirstPaint(benchmark::State &state)
{
    CLexicariumDoc &doc = library(int(state.range(0)));
    auto view = openView(doc);
    QImage image(view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view->OnInitialUpdate();
        view->viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_InitialUpdateAndFirstPaint)
    ->Arg(100'000)
    ->ArgName("entries")
    ->Unit(benchmark::kMicrosecond);

// From an application object to the first painted grid of a 100,000-entry library: reading
// the file, building the main window, the tree and the grid, and painting the grid.
void BM_StartupToFirstPaint(benchmark::State &state)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.bwl"));
    CWordLib file;
    file.Reset();
    addVocabulary(LibraryBuilder(file), int(state.range(0)));
    file.SetPathName(path.toStdString());
    if (file.Save() < 0)
        state.SkipWithError("could not write the library");
    const QString settings = dir.filePath(QStringLiteral("settings.ini"));
    for (auto _ : state) {
        CLexicariumApp app(std::make_unique<QSettings>(settings, QSettings::IniFormat));
        if (!app.InitInstance({QStringLiteral("lexicarium"), path}))
            state.SkipWithError("the library did not open");
        QWidget *grid = app.mainFrame()->rightPane()->viewport();
        QImage image(grid->size(), QImage::Format_ARGB32_Premultiplied);
        grid->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        app.mainFrame()->document()->SetModifiedFlag(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToFirstPaint)
    ->Arg(100'000)
    ->ArgName("entries")
    ->Unit(benchmark::kMillisecond);

} // namespace
