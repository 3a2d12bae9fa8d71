// Word lists through the window against bwl doing the same work in the same iterations: the
// import of a 1,000,000-row CSV into an empty library (the window's through its command with
// the dialogs answered, up to both panes painted; bwl's up to the library file written), and
// the export of the 1,000,000-entry library as CSV.

#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>

#include <benchmark/benchmark.h>

#include "support/paintwidget.h"

#include "app/dialogrunner.h"
#include "app/lexicariumapp.h"
#include "app/mainframe.h"
#include "app/wordlistcommands.h"
#include "cli/bwlcommands.h"
#include "model/lexicariumdoc.h"
#include "platform/filedialogs.h"
#include "platform/messagebox.h"
#include "tree/leftview.h"
#include "grid/lexicariumview.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kEntries = 1'000'000;

double secondsSince(Clock::time_point start)
{
    // The count as a double in seconds, so a span of 1.5 s reads 1.5 and is not cut to whole
    // units.
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// This is a function-local static, so every benchmark in the program shares one directory, made at
// the first call. QTemporaryDir removes it when the program ends.
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

std::string file(const char *name)
{
    return folder().filePath(QString::fromLatin1(name)).toStdString();
}

// The CSV, written once: words in every letter group, a transcription, a Chinese meaning.
const std::string &csvFile()
{
    // The lambda runs on the first call only, so the million rows are written once however many
    // benchmarks ask for the file.
    static const std::string path = [] {
        std::ofstream out(file("words.csv"), std::ios::binary);
        out << "word,phonetic,meaning,lesson\n";
        // Row i starts with letter i % 26. Its lesson is (i / 50 + 1) % 9000, so rows 0 to 49 get
        // 1 and row 449,999 gets 0. The comma inside the meaning is full-width, so each row keeps
        // four fields.
        for (int i = 0; i < kEntries; ++i)
            out << char('a' + i % 26) << "word" << i << ",5welkEm,苹果，水果," << (i / 50 + 1) % 9000 << '\n';
        return file("words.csv");
    }();
    return path;
}

// Runs bwl's command inside this process with its output captured, and times only the run. A
// nonzero exit status comes back as -1, which the benchmarks take as failure.
double bwl(const std::vector<std::string> &args)
{
    std::ostringstream out, err;
    const Clock::time_point start = Clock::now();
    if (Bwl::run(args, out, err) != 0)
        return -1;
    return secondsSince(start);
}

class Window
{
public:
    // The application keeps its settings in an INI file inside the temporary folder.
    explicit Window(const QStringList &args)
        : m_app(std::make_unique<QSettings>(folder().filePath(QStringLiteral("settings.ini")), QSettings::IniFormat))
    {
        // The program name is put before args, as on a real command line.
        m_ok = m_app.InitInstance(QStringList{QStringLiteral("lexicarium")} + args);
    }
    bool ok() const { return m_ok; }
    CMainFrame *frame() const { return m_app.mainFrame(); }
    WordListCommands commands() const
    {
        return WordListCommands(frame(), m_app.document(), frame()->rightPane());
    }
    void paintPanes()
    {
        paintWidget(frame()->leftPane());
        paintWidget(frame()->rightPane()->viewport());
    }
    size_t entries() const { return m_app.document()->library().entries().size(); }

private:
    CLexicariumApp m_app;
    bool m_ok = false;
};

// Installs both seams on the first call and keeps them for the rest of the program: every dialog
// run returns Accepted and every message box returns Ok. The returned reference only forces that
// first call.
const DialogRunner::RunSeam::Scope &acceptEveryDialog()
{
    static DialogRunner::RunSeam::Scope scope(DialogRunner::seam(), [](QDialog *) { return int(QDialog::Accepted); });
    static MessageBox::BoxSeam::Scope boxes(MessageBox::seam(), [](QWidget *, const QString &, QMessageBox::StandardButtons) {
        return QMessageBox::Ok;
    });
    return scope;
}

void BM_ImportWindowVsBwl(benchmark::State &state)
{
    acceptEveryDialog();
    const std::string csv = csvFile();
    double window = 0, tool = 0;
    for (auto _ : state) {
        // Each iteration gets a fresh window, so every import starts from an empty library. The
        // window is built before the clock starts.
        Window w({});
        const Clock::time_point start = Clock::now();
        const bool imported = w.commands().importFile(QString::fromStdString(csv));
        w.paintPanes();
        const double seconds = secondsSince(start);
        // bwl runs after the window's span has been measured, so its time stays out of the
        // iteration time and goes only to the counters.
        const double bwlSeconds = bwl({"import", csv, "-o", file("bwl.bwl"), "--force"});
        if (!imported || w.entries() != size_t(kEntries) || bwlSeconds < 0) {
            state.SkipWithError("the import failed");
            return;
        }
        window += seconds;
        tool += bwlSeconds;
        // With manual time, the benchmark reports the window's seconds alone.
        state.SetIterationTime(seconds);
    }
    state.counters["window_s"] = window / double(state.iterations());
    state.counters["bwl_s"] = tool / double(state.iterations());
    // The ratio uses totals: a window taking 6 s in all against bwl's 2 s gives 3.
    state.counters["ratio"] = window / tool;
}
BENCHMARK(BM_ImportWindowVsBwl)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ExportWindowVsBwl(benchmark::State &state)
{
    acceptEveryDialog();
    // bwl makes the library to export once, outside the loop.
    if (bwl({"import", csvFile(), "-o", file("library.bwl"), "--force"}) < 0) {
        state.SkipWithError("no library to export");
        return;
    }
    const QString out = QString::fromStdString(file("window.csv"));
    // While this scope lasts, every file dialog the export opens answers with window.csv.
    const FileDialogs::DialogSeam::Scope dialog(FileDialogs::seam(), [out](FileDialogs::Kind, const QString &) { return out; });
    // One window, opened on the library, serves every iteration, so only the export itself is
    // timed.
    Window w({QString::fromStdString(file("library.bwl"))});
    double window = 0, tool = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        w.commands().exportWords();
        const double seconds = secondsSince(start);
        const double bwlSeconds = bwl({"export", file("library.bwl"), "-o", file("bwl.csv"), "--force"});
        if (!w.ok() || bwlSeconds < 0) {
            state.SkipWithError("the export failed");
            return;
        }
        window += seconds;
        tool += bwlSeconds;
        state.SetIterationTime(seconds);
    }
    state.counters["window_s"] = window / double(state.iterations());
    state.counters["bwl_s"] = tool / double(state.iterations());
    state.counters["ratio"] = window / tool;
}
BENCHMARK(BM_ExportWindowVsBwl)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
