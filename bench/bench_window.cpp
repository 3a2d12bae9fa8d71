// The main window with a large library: Select All and delete, and the insertion of a large
// paste, with the library tree collapsed as after opening and with every group expanded,
// and the first click on a word
// in the tree after opening. The yardsticks are measured in the same iterations: opening
// the same library in the window; for the expanded tree the same deletion with the tree
// collapsed; for the first click a later one. Each timing ends with both panes painted, so
// that work a view leaves for its next paint is counted too.

#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <memory>

#include <benchmark/benchmark.h>

#include "support/paintwidget.h"
#include "support/processmemory.h"
#include "support/spreadlibrary.h"

#include "app/lexicariumapp.h"
#include "app/mainframe.h"
#include "grid/lexicariumview.h"
#include "model/lexicariumdoc.h"
#include "model/worditem.h"
#include "platform/commandids.h"
#include "tree/leftview.h"
#include "tree/librarytreemodel.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A library file per size, written once.
QString libraryFile(int entries)
{
    static QTemporaryDir dir;
    static std::map<int, QString> files;
    QString &path = files[entries];
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("spread-%1.bwl").arg(entries));
        CWordLib library;
        library.Reset();
        fillSpread(LibraryBuilder(library), entries);
        library.SetPathName(path.toStdString());
        if (library.Save() < 0)
            path.clear();
    }
    return path;
}

// The program's main window with a library open in it.
class Window
{
public:
    explicit Window(const QString &path)
        : m_settings(m_dir.filePath(QStringLiteral("settings.ini"))),
          m_app(std::make_unique<QSettings>(m_settings, QSettings::IniFormat))
    {
        m_ok = m_app.InitInstance({QStringLiteral("lexicarium"), path});
    }
    bool ok() const { return m_ok; }
    CLexicariumDoc *doc() const { return m_app.document(); }
    CLeftView *tree() const { return m_app.mainFrame()->leftPane(); }
    CLexicariumView *grid() const { return m_app.mainFrame()->rightPane(); }

    // Opens the library again and paints both panes; the seconds it took.
    double reopen(const QString &path)
    {
        doc()->SetModifiedFlag(false);
        const Clock::time_point start = Clock::now();
        m_ok = doc()->openDocument(path.toStdString());
        paintPanes();
        return secondsSince(start);
    }
    // The first entry made current, as a click on it does, which the tree follows; the tree
    // as asked, Select All, and both panes painted. Then the deletion and a paint of both
    // panes, whose seconds are returned.
    double selectAllAndDelete(bool expanded)
    {
        grid()->SelectItem(1);
        if (expanded)
            tree()->onCommand(ID_TREE_EXPAND_ALL);
        grid()->onCommand(ID_EDIT_SELECT_ALL);
        paintPanes();
        const Clock::time_point start = Clock::now();
        grid()->onCommand(ID_WORD_DELETE);
        paintPanes();
        const double seconds = secondsSince(start);
        if (!doc()->library().entries().empty())
            m_ok = false;
        return seconds;
    }
    // The first entry made current and the tree as asked, both panes painted; then the
    // insertion of the entries after the first one, as a paste there makes it, and a paint
    // of both panes, whose seconds are returned.
    double insertAfterFirst(bool expanded, LibraryEditor::Entries entries)
    {
        const size_t before = doc()->library().entries().size(), added = entries.size();
        grid()->SelectItem(1);
        if (expanded)
            tree()->onCommand(ID_TREE_EXPAND_ALL);
        paintPanes();
        const Clock::time_point start = Clock::now();
        doc()->editor().insertEntries(1, std::move(entries));
        paintPanes();
        const double seconds = secondsSince(start);
        if (doc()->library().entries().size() != before + added)
            m_ok = false;
        return seconds;
    }
    // Selects the word node, as a click on it does, and paints both panes; the seconds
    // it took.
    double click(const QModelIndex &node)
    {
        const Clock::time_point start = Clock::now();
        tree()->setCurrentIndex(node);
        paintPanes();
        return secondsSince(start);
    }
    // The node of the entry this many places from the end, its group open.
    QModelIndex nodeFromTheEnd(size_t places)
    {
        const auto &list = doc()->library().entries();
        const QModelIndex node = tree()->treeModel()->FindWordNode(list[list.size() - places]);
        tree()->expand(node.parent().parent());
        tree()->expand(node.parent());
        return node;
    }
    void paintPanes()
    {
        paintWidget(tree()->viewport());
        paintWidget(grid()->viewport());
    }

private:
    QTemporaryDir m_dir;
    QString m_settings;
    CLexicariumApp m_app;
    bool m_ok = false;
};

// Time: the deletion. vs_open: the deletion over opening the same library in the window.
void BM_SelectAllDelete(benchmark::State &state)
{
    const QString path = libraryFile(int(state.range(0)));
    Window window(path);
    double opening = 0, deleting = 0;
    for (auto _ : state) {
        opening += window.reopen(path);
        const double seconds = window.selectAllAndDelete(state.range(1) != 0);
        deleting += seconds;
        state.SetIterationTime(seconds);
    }
    if (!window.ok())
        state.SkipWithError("the library did not open, or entries were left");
    state.counters["open_ms"] = 1000 * opening / double(state.iterations());
    state.counters["vs_open"] = deleting / opening;
}
BENCHMARK(BM_SelectAllDelete)
    ->ArgsProduct({{1'000'000}, {0, 1}})
    ->ArgNames({"entries", "expanded"})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Time: the deletion with every group expanded. vs_collapsed: over the same deletion with
// the tree collapsed, in the same iterations.
void BM_SelectAllDeleteExpanded(benchmark::State &state)
{
    const QString path = libraryFile(int(state.range(0)));
    Window window(path);
    double collapsed = 0, expanded = 0;
    for (auto _ : state) {
        window.reopen(path);
        collapsed += window.selectAllAndDelete(false);
        window.reopen(path);
        const double seconds = window.selectAllAndDelete(true);
        expanded += seconds;
        state.SetIterationTime(seconds);
    }
    if (!window.ok())
        state.SkipWithError("the library did not open, or entries were left");
    state.counters["collapsed_ms"] = 1000 * collapsed / double(state.iterations());
    state.counters["vs_collapsed"] = expanded / collapsed;
}
BENCHMARK(BM_SelectAllDeleteExpanded)
    ->Arg(60'000)
    ->ArgName("entries")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Entries for a paste, spread over every group like the library's.
LibraryEditor::Entries pastedEntries(int count)
{
    LibraryEditor::Entries entries;
    entries.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        entries.push_back(std::make_unique<CWordItem>());
        entries.back()->SetItem(spreadWord(i) + "p", "", "\xB4\xCA", 1);
    }
    return entries;
}

// Time: inserting 100,000 entries after the first entry of a 1M library, as pasting them
// there does, with every group of the tree expanded. vs_collapsed: over the same insertion
// with the tree collapsed, in the same iterations.
void BM_PasteExpanded(benchmark::State &state)
{
    const QString path = libraryFile(int(state.range(0)));
    Window window(path);
    double collapsed = 0, expanded = 0;
    for (auto _ : state) {
        window.reopen(path);
        collapsed += window.insertAfterFirst(false, pastedEntries(int(state.range(1))));
        window.reopen(path);
        const double seconds = window.insertAfterFirst(true, pastedEntries(int(state.range(1))));
        expanded += seconds;
        state.SetIterationTime(seconds);
    }
    if (!window.ok())
        state.SkipWithError("the library did not open, or the entries were not inserted");
    state.counters["collapsed_ms"] = 1000 * collapsed / double(state.iterations());
    state.counters["vs_collapsed"] = expanded / collapsed;
}
BENCHMARK(BM_PasteExpanded)
    ->Args({1'000'000, 100'000})
    ->ArgNames({"entries", "pasted"})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Time: the first click on a word in the tree after opening. vs_later: over a click on
// another word right after it. first_heap_mb, first_rss_mb: what the first click added to
// the memory handed out by malloc and to the resident size.
void BM_TreeFirstClick(benchmark::State &state)
{
    const QString path = libraryFile(int(state.range(0)));
    Window window(path);
    double first = 0, later = 0, heap = 0, rss = 0;
    for (auto _ : state) {
        window.reopen(path);
        const QModelIndex node = window.nodeFromTheEnd(10), other = window.nodeFromTheEnd(500);
        window.paintPanes();
        malloc_trim(0);
        const long heapBefore = heapBytes(), rssBefore = residentBytes();
        const double seconds = window.click(node);
        heap += double(heapBytes() - heapBefore);
        rss += double(residentBytes() - rssBefore);
        first += seconds;
        later += window.click(other);
        state.SetIterationTime(seconds);
    }
    if (!window.ok() || window.grid()->currentRow() != int(state.range(0)) - 499)
        state.SkipWithError("the library did not open, or the grid did not follow the clicks");
    const double n = double(state.iterations());
    state.counters["later_ms"] = 1000 * later / n;
    state.counters["vs_later"] = first / later;
    state.counters["first_heap_mb"] = heap / n / 1e6;
    state.counters["first_rss_mb"] = rss / n / 1e6;
}
BENCHMARK(BM_TreeFirstClick)
    ->Arg(1'000'000)
    ->ArgName("entries")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
