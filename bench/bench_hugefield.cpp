// A library with one field of 100 MB in the main window: opening it, the first paint of both
// panes, a click on the huge cell, and Enter on it, each against the time the program's model
// takes to read the same file the way `bwl info` does (open, read, unscramble, parse), in
// the same iterations. peak_vs_file: the process's peak resident size while the window
// holds the library, over the file's size. Then, for the record, typing a character into the
// huge field and Enter, and saving the library (edit_, save_, peak_editing_).

#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "support/paintwidget.h"

#include "app/lexicariumapp.h"
#include "app/mainframe.h"
#include "grid/celledit.h"
#include "grid/gridgeometry.h"
#include "grid/lexicariumview.h"
#include "model/lexicariumdoc.h"
#include "model/librarybuilder.h"
#include "model/worditem.h"
#include "model/wordlib.h"
#include "tree/leftview.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kFieldBytes = 100u << 20;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

long statusKb(const char *key)
{
    long kb = 0;
    if (FILE *f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, (std::string(key) + ": %ld").c_str(), &kb) == 1)
                break;
        std::fclose(f);
    }
    return kb;
}

// Forgets the peak resident size so far, so that the next peak is the window's own.
void resetPeak()
{
    if (FILE *f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// Three small entries around one whose meaning is 100 MB of Chinese text.
QString libraryFile()
{
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        CWordLib library;
        library.Reset();
        std::string meaning;
        meaning.reserve(kFieldBytes);
        while (meaning.size() < kFieldBytes)
            meaning += "\xB4\xCA\xD2\xE5";
        const char *words[] = {"apple", "huge", "zebra"};
        for (const char *word : words) {
            auto item = std::make_unique<CWordItem>();
            item->SetItem(word, "", word == std::string("huge") ? meaning : std::string("\xB4\xCA"), 1);
            LibraryBuilder(library).add(std::move(item));
        }
        path = dir.filePath(QStringLiteral("huge.bwl"));
        library.SetPathName(path.toStdString());
        if (library.Save() < 0)
            path.clear();
    }
    return path;
}

// What `bwl info` does with the file.
double readAsInfoDoes(const QString &path)
{
    const Clock::time_point start = Clock::now();
    CWordLib library;
    library.SetPathName(path.toStdString());
    const int entries = library.Load();
    benchmark::DoNotOptimize(entries);
    return secondsSince(start);
}

class Window
{
public:
    Window() : m_app(std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat))
    {
        m_app.InitInstance({QStringLiteral("lexicarium")});
        m_app.mainFrame()->resize(900, 600);
        m_app.mainFrame()->show();
    }
    CLexicariumDoc *doc() const { return m_app.document(); }
    CLexicariumView *grid() const { return m_app.mainFrame()->rightPane(); }
    void paintPanes()
    {
        paintWidget(m_app.mainFrame()->leftPane()->viewport());
        paintWidget(grid()->viewport());
    }
    bool open(const QString &path) { return doc()->openDocument(path.toStdString()); }
    void clickMeaning(int row)
    {
        const QRect cell = grid()->gridGeometry().cellRect(row, 3);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center() - grid()->scrollPosition());
    }
    void pressEnter() { QTest::keyClick(grid()->cellEditor(), Qt::Key_Return); }
    void type(char key) { QTest::keyClick(grid()->cellEditor(), key); }
    bool saveAs(const QString &path) { return doc()->OnSaveDocument(path.toStdString()); }

private:
    QTemporaryDir m_dir;
    CLexicariumApp m_app;
};

void BM_HugeField(benchmark::State &state)
{
    const QString path = libraryFile();
    const double fileBytes = double(QFileInfo(path).size());
    double info = 0, open = 0, firstPaint = 0, click = 0, enter = 0, peak = 0;
    double edit = 0, save = 0, peakEditing = 0;
    const QString copy = path + QStringLiteral(".saved.bwl");
    bool ok = !path.isEmpty();
    for (auto _ : state) {
        info += readAsInfoDoes(path);
        resetPeak();
        Window window;
        Clock::time_point start = Clock::now();
        ok = window.open(path) && ok;
        open += secondsSince(start);
        start = Clock::now();
        window.paintPanes();
        firstPaint += secondsSince(start);
        start = Clock::now();
        window.clickMeaning(2);
        window.paintPanes();
        const double clicked = secondsSince(start);
        click += clicked;
        start = Clock::now();
        window.pressEnter();
        window.paintPanes();
        enter += secondsSince(start);
        ok = ok && window.grid()->currentRow() == 2 && window.grid()->currentColumn() == 4;
        peak = std::max(peak, 1024.0 * double(statusKb("VmHWM")));
        state.SetIterationTime(clicked);

        // Editing the huge field itself, and saving: outside the goals, measured to be known.
        window.clickMeaning(2);
        start = Clock::now();
        window.type('x');
        window.pressEnter();
        window.paintPanes();
        edit += secondsSince(start);
        start = Clock::now();
        ok = window.saveAs(copy) && ok;
        save += secondsSince(start);
        peakEditing = std::max(peakEditing, 1024.0 * double(statusKb("VmHWM")));
    }
    if (!ok)
        state.SkipWithError("the library did not open, or the click and Enter did not land");
    const double n = double(state.iterations());
    state.counters["info_ms"] = 1000 * info / n;
    state.counters["open_vs_info"] = open / info;
    state.counters["paint_vs_info"] = firstPaint / info;
    state.counters["click_vs_info"] = click / info;
    state.counters["enter_vs_info"] = enter / info;
    state.counters["peak_vs_file"] = peak / fileBytes;
    state.counters["edit_vs_info"] = edit / info;
    state.counters["save_vs_info"] = save / info;
    state.counters["peak_editing_vs_file"] = peakEditing / fileBytes;
}
BENCHMARK(BM_HugeField)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
