// Loading and saving a library of a million entries, next to minimal programs that do
// the same file work without the model: reading and splitting the stream, and writing
// the bytes of the file.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "support/processmemory.h"

#include "model/librarybuilder.h"
#include "model/worditem.h"
#include "model/wordlib.h"

namespace {

// The library has this many entries; every size check in the file compares against it, and the
// memory counters divide by it.
constexpr size_t kEntries = 1'000'000;
// The baseline's stream key is the low byte of the entry count: 1,000,000 is 0xF4240, so the key
// is 0x40, and changing kEntries changes the key.
constexpr uint8_t kStreamKey = uint8_t(kEntries & 0xFF);

enum Place { Disk, Tmpfs };

// Tmpfs writes go to /dev/shm; Disk writes use TMPDIR when it is set and not empty, and /tmp
// otherwise.
std::string directoryFor(Place place)
{
    if (place == Tmpfs)
        return "/dev/shm";
    const char *dir = std::getenv("TMPDIR");
    return dir && *dir ? dir : "/tmp";
}

const char *placeName(Place place)
{
    return place == Tmpfs ? "tmpfs" : "disk";
}

// A file of this process in the directory: created empty, removed with the object.
class ScratchFile
{
public:
    // mkstemp puts a unique suffix on the name and creates the file; if that fails, the benchmark
    // process exits. Only the path is kept, because the descriptor is closed at once.
    explicit ScratchFile(const std::string &dir)
    {
        std::string pattern = dir + "/bench_wordlib_XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd < 0) {
            std::perror(pattern.c_str());
            std::exit(1);
        }
        close(fd);
        m_path = pattern;
    }
    ~ScratchFile()
    {
        if (!m_path.empty())
            unlink(m_path.c_str());
    }
    // Copies are deleted so that exactly one object owns the path and unlinks it.
    ScratchFile(const ScratchFile &) = delete;
    ScratchFile &operator=(const ScratchFile &) = delete;
    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

// --- The library -------------------------------------------------------------------

class EntryMaker
{
public:
    std::unique_ptr<CWordItem> make()
    {
        auto item = std::make_unique<CWordItem>();
        item->SetItem(word(), phonetic(), meaning(), uint16_t(between(1, 60)));
        return item;
    }

private:
    // A fresh distribution over [low, high] with both ends included, drawn from the one shared
    // engine, so each call moves the same random sequence forward.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    char pick(std::string_view from) { return from[size_t(between(0, int(from.size()) - 1))]; }

    // Consonants and vowels mostly alternate, as in English words.
    std::string word()
    {
        std::string w(size_t(between(3, 12)), ' ');
        // The first letter is a vowel one time in four. After each letter the kind flips four
        // times in five and stays the same one time in five.
        bool vowel = between(0, 3) == 0;
        for (char &c : w) {
            c = vowel ? pick("aeiouy") : pick("bcdfghklmnprstvwz");
            vowel = between(0, 4) == 0 ? vowel : !vowel;
        }
        return w;
    }

    // Codes of the phonetic font: plain ASCII, with "5" and "7" as stress marks.
    std::string phonetic()
    {
        std::string p(size_t(between(4, 14)), ' ');
        for (char &c : p)
            c = pick("abdefghijklmnprstuvwzAEINQSTVZ57:");
        return p;
    }

    // GBK characters, sometimes split into senses by a full-width semicolon.
    std::string meaning()
    {
        const int characters = between(2, 8);
        std::string m;
        for (int i = 0; i < characters; ++i) {
            if (i > 0 && between(0, 5) == 0)
                m += "\xA3\xBB";   // ；
            m += char(between(0xB0, 0xF7));
            m += char(between(0xA1, 0xFE));
        }
        return m;
    }

    // A fixed seed makes every run build the same library, so the file and the timings can be
    // compared across runs.
    std::mt19937 m_random{20240611};
};

// The library in memory and its file on disk.
struct Library
{
    // The file member is declared first, so it exists before the body builds the library and saves
    // it there. A save that does not report every entry ends the process, because every benchmark
    // reads this file.
    Library() : file(directoryFor(Disk))
    {
        EntryMaker maker;
        lib.Reset();
        LibraryBuilder builder(lib);
        builder.reserve(kEntries);
        for (size_t i = 0; i < kEntries; ++i)
            builder.add(maker.make());
        lib.SetPathName(file.path());
        if (lib.Save() != int(kEntries)) {
            std::fprintf(stderr, "cannot save the library to %s\n", file.path().c_str());
            std::exit(1);
        }
    }

    ScratchFile file;
    CWordLib lib;
};

// The library is built on the first call and shared by all the benchmarks. Its scratch file is
// removed when the static is destroyed at exit.
Library &library()
{
    static Library instance;
    return instance;
}

// --- Minimal file work ---------------------------------------------------------------

std::string readWholeFile(const std::string &path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    std::string bytes;
    // A failed open or fstat leaves the result empty. The pread loop accepts short reads and stops
    // at end of file or on an error, and the string is then cut to the bytes actually read.
    if (fd >= 0 && fstat(fd, &st) == 0) {
        bytes.resize(size_t(st.st_size));
        size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = pread(fd, bytes.data() + got, bytes.size() - got, off_t(got));
            if (n <= 0)
                break;
            got += size_t(n);
        }
        bytes.resize(got);
    }
    if (fd >= 0)
        close(fd);
    return bytes;
}

const std::string &fileBytes()
{
    // The file is read once; the writing baselines and the throughput counters reuse these bytes.
    static const std::string bytes = readWholeFile(library().file.path());
    return bytes;
}

// Each byte is XORed with the low byte of its offset from data and with the key, so running this
// twice restores the input. Offsets count from the start of the stream, not of the file.
void descramble(char *data, size_t length, uint8_t key)
{
    for (size_t i = 0; i < length; ++i)
        data[i] = char(uint8_t(data[i]) ^ uint8_t(i & 0xFF) ^ key);
}

std::vector<std::string> splitAtMarks(std::string_view stream)
{
    std::vector<std::string> fields;
    // The reserve is one field per '$' mark, which is exactly the count when the stream ends with
    // a mark.
    fields.reserve(size_t(std::count(stream.begin(), stream.end(), '$')));
    size_t start = 0;
    // A mark at the very end gives no empty last field, because the loop stops when start reaches
    // the size. For example, "a$$b$" splits into "a", "", "b".
    while (start < stream.size()) {
        const void *hit = std::memchr(stream.data() + start, '$', stream.size() - start);
        const size_t end = hit ? size_t(static_cast<const char *>(hit) - stream.data())
                               : stream.size();
        fields.emplace_back(stream.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::vector<std::string> readAndSplit(const std::string &path)
{
    std::string bytes = readWholeFile(path);
    // The bytes before kStreamOffset are a header that is never scrambled. A file no longer than
    // that yields no fields.
    const size_t offset = size_t(CWordLib::kStreamOffset);
    if (bytes.size() <= offset)
        return {};
    descramble(bytes.data() + offset, bytes.size() - offset, kStreamKey);
    return splitAtMarks(std::string_view(bytes).substr(offset));
}

// The file again from split fields: the inverse of readAndSplit.
std::string joinFields(const std::vector<std::string> &fields, std::string_view header)
{
    // The size counts the header, each field and its mark, and one extra byte, so the appends
    // below never reallocate.
    size_t size = header.size() + 1;
    for (const std::string &field : fields)
        size += field.size() + 1;
    std::string bytes;
    bytes.reserve(size);
    bytes.append(header);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            bytes += '$';
        bytes += fields[i];
    }
    // The closing mark restores the trailing '$' that splitAtMarks dropped; without it the round
    // trip in BM_BaselineJoinWrite would differ by one byte.
    bytes += '$';
    descramble(bytes.data() + header.size(), bytes.size() - header.size(), kStreamKey);
    return bytes;
}

std::string directoryOf(const std::string &path)
{
    return path.substr(0, path.rfind('/'));
}

// The same steps as the model's atomic replace: temporary file, write, optionally
// sync, rename, sync the directory.
bool writeReplacing(const std::string &path, std::string_view bytes, bool sync)
{
    std::string temp = path + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = true;
    // write may accept only part of the data, so the loop writes the rest until everything is
    // written or a call returns zero or less.
    while (ok && !bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        ok = n > 0;
        if (ok)
            bytes.remove_prefix(size_t(n));
    }
    // fsync and close run even after a failed write, so the descriptor is always closed. Only a
    // fully successful write is renamed over the target.
    ok = (!sync || fsync(fd) == 0) && ok;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temp.c_str(), path.c_str()) == 0;
    // On any failure the temporary file is removed and the target keeps its old contents.
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    // Syncing the directory makes the rename itself durable. Its outcome does not change the
    // result.
    if (sync) {
        const int dir = open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            fsync(dir);
            close(dir);
        }
    }
    return true;
}

// Returns freed heap pages to the system so that the next growth is all new pages.
long settledResidentBytes()
{
    malloc_trim(0);
    return residentBytes();
}

class MemoryProbe
{
public:
    // The resident size is taken after a trim, so that pages freed earlier cannot hide the growth
    // that comes next.
    MemoryProbe() : m_resident(settledResidentBytes()), m_heap(heapBytes()) {}
    void report(benchmark::State &state, size_t entries) const
    {
        // Both counters divide the growth since construction by the entry count. With several
        // iterations the last one's value is what remains.
        state.counters["rss_per_entry"] = double(residentBytes() - m_resident) / double(entries);
        state.counters["heap_per_entry"] = double(heapBytes() - m_heap) / double(entries);
    }

private:
    long m_resident;
    long m_heap;
};

void setFileCounters(benchmark::State &state)
{
    // Bytes processed are the file size times the iterations, so the report shows throughput
    // comparable between loading, saving and the baselines.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fileBytes().size()));
    state.counters["entries"] = double(kEntries);
}

// --- Benchmarks ----------------------------------------------------------------------

void BM_Load(benchmark::State &state)
{
    const std::string &path = library().file.path();
    CWordLib lib;
    for (auto _ : state) {
        // Reset before each load, so that every iteration loads into an empty library instead of
        // adding to the last one.
        lib.Reset();
        lib.SetPathName(path);
        if (lib.Load() != int(kEntries))
            state.SkipWithError("the library did not load");
    }
    setFileCounters(state);
}

void BM_BaselineReadSplit(benchmark::State &state)
{
    const std::string &path = library().file.path();
    std::vector<std::string> fields;
    for (auto _ : state) {
        fields = readAndSplit(path);
        benchmark::DoNotOptimize(fields.data());
    }
    setFileCounters(state);
}

// Freeing a loaded library: what closing it or opening another costs.
void BM_Free(benchmark::State &state)
{
    const std::string &path = library().file.path();
    for (auto _ : state) {
        // The load runs while timing is paused, so only the destruction in lib.reset() is
        // measured.
        state.PauseTiming();
        auto lib = std::make_unique<CWordLib>();
        lib->Reset();
        lib->SetPathName(path);
        lib->Load();
        state.ResumeTiming();
        lib.reset();
    }
}

// The same for the baseline's split fields.
void BM_BaselineFree(benchmark::State &state)
{
    const std::string &path = library().file.path();
    for (auto _ : state) {
        state.PauseTiming();
        auto fields = std::make_unique<std::vector<std::string>>(readAndSplit(path));
        state.ResumeTiming();
        fields.reset();
    }
}

void BM_Save(benchmark::State &state)
{
    // The argument selects the place: 0 is Disk and 1 is Tmpfs, in the order of the enum.
    const auto place = Place(state.range(0));
    const ScratchFile target(directoryFor(place));
    CWordLib &lib = library().lib;
    // The shared library is pointed at the scratch target while saving and pointed back
    // afterwards, so the later benchmarks still read the original file.
    const std::string original = lib.pathName();
    lib.SetPathName(target.path());
    for (auto _ : state) {
        if (lib.Save() != int(kEntries))
            state.SkipWithError("the library was not saved");
    }
    lib.SetPathName(original);
    state.SetLabel(placeName(place));
    setFileCounters(state);
}

void writeBaseline(benchmark::State &state, bool sync)
{
    const auto place = Place(state.range(0));
    const ScratchFile target(directoryFor(place));
    const std::string &bytes = fileBytes();
    for (auto _ : state) {
        if (!writeReplacing(target.path(), bytes, sync))
            state.SkipWithError("the file was not written");
    }
    state.SetLabel(placeName(place));
    setFileCounters(state);
}

void BM_BaselineWrite(benchmark::State &state)
{
    writeBaseline(state, true);
}

void BM_BaselineWriteNoSync(benchmark::State &state)
{
    writeBaseline(state, false);
}

// Serialising as minimally as the split baseline parses: join the fields, scramble,
// write as BM_BaselineWrite does.
void BM_BaselineJoinWrite(benchmark::State &state)
{
    const auto place = Place(state.range(0));
    const ScratchFile target(directoryFor(place));
    const std::string &file = fileBytes();
    const std::string_view header = std::string_view(file).substr(0, size_t(CWordLib::kStreamOffset));
    const std::vector<std::string> fields = readAndSplit(library().file.path());
    // Checked once before timing: joining the split fields must give back the file byte for byte.
    // This holds for any key, because descrambling is its own inverse.
    if (joinFields(fields, header) != file)
        state.SkipWithError("joining the fields does not give the file back");
    for (auto _ : state) {
        // joinFields runs inside the timed loop, so building the bytes counts toward each write.
        if (!writeReplacing(target.path(), joinFields(fields, header), true))
            state.SkipWithError("the file was not written");
    }
    state.SetLabel(placeName(place));
    setFileCounters(state);
}

// Memory that a loaded library adds, per entry.
void BM_LoadedMemory(benchmark::State &state)
{
    const std::string &path = library().file.path();
    for (auto _ : state) {
        const MemoryProbe probe;
        auto lib = std::make_unique<CWordLib>();
        lib->Reset();
        lib->SetPathName(path);
        lib->Load();
        probe.report(state, lib->entries().size());
    }
}

// The same for the split fields of the baseline.
void BM_BaselineMemory(benchmark::State &state)
{
    const std::string &path = library().file.path();
    for (auto _ : state) {
        const MemoryProbe probe;
        const std::vector<std::string> fields = readAndSplit(path);
        probe.report(state, kEntries);
    }
}

} // namespace

// Memory first and once, while the heap holds nothing but the generated library.
BENCHMARK(BM_LoadedMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_BaselineMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BaselineReadSplit)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Free)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BaselineFree)->Unit(benchmark::kMillisecond)->Iterations(5);
// Each Arg becomes state.range(0), the Place. The no-sync baseline is registered for the disk
// only.
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(Disk)->Arg(Tmpfs);
BENCHMARK(BM_BaselineWrite)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(Disk)->Arg(Tmpfs);
BENCHMARK(BM_BaselineWriteNoSync)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(Disk);
BENCHMARK(BM_BaselineJoinWrite)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(Disk)->Arg(Tmpfs);
