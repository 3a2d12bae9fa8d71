// Every input is tried two ways.
// As a word list, it goes through "bwl import" as the command runs it, guessing the format
// and the encoding, and through the importer with each format and encoding forced. When a
// library is written, it must load back without complaint with as many entries as the report
// says, every one storable, and "bwl export" must write a CSV that imports to the same
// entries again.
// As an entry stream, the model's reader takes entries from it, and the CSV of those entries
// must parse; when the entries are storable (and, as every saved library, have no empty
// words), the CSV must import to the very same entries.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/bwlcommands.h"
#include "wordlist/csvreader.h"
#include "wordlist/librarycsv.h"
#include "wordlist/wordlistimport.h"
#include "fuzz/fuzzsupport.h"
#include "model/entrystream.h"
#include "model/feedback.h"
#include "model/worditem.h"
#include "model/wordlib.h"

namespace {

constexpr const char *kName = "bwl_csv_fuzzer";

[[noreturn]] void fail(const std::string &what)
{
    FuzzSupport::fail(kName, what);
}

class CountingFeedback : public ModelFeedback
{
public:
    void showMessage(const std::string &) override { ++messages; }
    int messages = 0;
};

void expectSameEntries(EntryList got, EntryList expected,
                       const char *what)
{
    const std::string difference = FuzzSupport::entryDifference(got, expected);
    if (!difference.empty())
        fail(std::string(what) + ": " + difference);
}

struct Command
{
    int status;
    std::string out;
    std::string err;
};

template <class Run>
Command run(Run command, const std::vector<std::string> &args)
{
    std::ostringstream out, err;
    const int status = command(args, out, err);
    return {status, out.str(), err.str()};
}

std::unique_ptr<CWordLib> loadLibrary(const std::string &path)
{
    auto library = std::make_unique<CWordLib>();
    CountingFeedback feedback;
    library->SetFeedback(&feedback);
    library->SetPathName(path);
    if (library->Load() < 0 || feedback.messages != 0)
        fail("the imported library does not load cleanly");
    library->SetFeedback(nullptr);
    return library;
}

// The entries of a text through the importer; false when some row was left out or refused.
bool importText(std::string_view text, WordListImport::Options options, EntryStream::WordList *entries,
                std::string *problem)
{
    size_t at = 0;
    WordListImport import([&](char *data, size_t size) {
        const size_t n = std::min(size, text.size() - at);
        std::memcpy(data, text.data() + at, n);
        at += n;
        return long(n);
    }, "in", options);
    const WordListImport::Outcome outcome = import.run([&](EntryStream::WordList &piece) {
        for (auto &item : piece)
            entries->push_back(std::move(item));
        return true;
    });
    if (import.report().imported() != entries->size())
        fail("the report counts " + std::to_string(import.report().imported()) + " entries for "
             + std::to_string(entries->size()));
    *problem = import.refusal() + import.report().text("in");
    return outcome == WordListImport::Outcome::Done && import.report().skipped() == 0;
}

// The CSV that export writes must import to the entries exported.
void checkExport(const std::string &library, const EntryStream::WordList &entries)
{
    const Command exported = run(Bwl::exportCsv, {library});
    if (exported.status != 0 || !exported.err.empty())
        fail("export of an imported library fails or warns: " + exported.err);
    EntryStream::WordList again;
    std::string problem;
    WordListImport::Options options;
    options.strict = true;
    if (!importText(exported.out, options, &again, &problem))
        fail("the exported CSV does not import: " + problem);
    expectSameEntries(again, entries, "exported and imported again");
}

bool savable(const EntryStream::WordList &entries);

// Each format and encoding forced: whatever comes in is storable.
void checkForcedReadings(std::string_view text)
{
    using Format = WordListFormat::Format;
    using Encoding = TextEncoding::Encoding;
    for (const Format format : {Format::Csv, Format::Tsv, Format::Lines}) {
        for (const Encoding encoding : {Encoding::Utf8, Encoding::Utf16LittleEndian, Encoding::Gbk}) {
            WordListImport::Options options;
            options.format = format;
            options.encoding = encoding;
            options.phonetic = encoding == Encoding::Gbk ? EntryText::PhoneticForm::Symbols : EntryText::PhoneticForm::Codes;
            EntryStream::WordList entries;
            std::string problem;
            importText(text, options, &entries, &problem);
            if (!savable(entries))
                fail("an imported entry cannot be saved");
        }
    }
}

void checkImport(const uint8_t *data, size_t size)
{
    static const FuzzSupport::ScratchFile csv("bwl_csv_in");
    static const FuzzSupport::ScratchFile library("bwl_csv_out");
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    csv.write(data, size);
    checkForcedReadings(text);
    const Command imported = run(Bwl::importCsv, {csv.path(), "-o", library.path(), "--force"});
    EntryStream::WordList parsed;
    std::string problem;
    importText(text, {}, &parsed, &problem);
    if (imported.status != 0) {
        if (!parsed.empty())
            fail("import writes nothing although entries could be imported: " + imported.err);
        return;
    }
    expectSameEntries(loadLibrary(library.path())->entries(), parsed, "imported and loaded");
    checkExport(library.path(), parsed);
}

// What the reader parses from the CSV of the entries: a header and one record of four
// fields per entry, nothing more.
void checkCsvShape(const std::string &csv, size_t entries)
{
    CsvReader reader(csv);
    CsvRecord record;
    size_t records = 0;
    while (reader.next(&record)) {
        if (record.fields.size() != LibraryCsv::columns().size())
            fail("record " + std::to_string(records + 1) + " of the export has "
                 + std::to_string(record.fields.size()) + " fields");
        ++records;
    }
    if (reader.failed())
        fail("the export does not parse: " + reader.error().message);
    if (records != entries + 1)
        fail(std::to_string(records) + " records exported for " + std::to_string(entries) + " entries");
}

bool savable(const EntryStream::WordList &entries)
{
    for (const auto &item : entries) {
        if (item->word().empty() || EntryStream::findUnstorableField(*item, nullptr))
            return false;
    }
    return EntryStream::readsBackAs(EntryStream::build(entries), entries);
}

void checkStreamExport(const uint8_t *data, size_t size)
{
    EntryStream::WordList entries;
    EntryStream::read(std::string_view(reinterpret_cast<const char *>(data), size), entries);
    std::vector<std::string> warnings;
    const std::string csv = LibraryCsv::write(entries, &warnings);
    checkCsvShape(csv, entries.size());
    if (!warnings.empty() || !savable(entries))
        return;
    EntryStream::WordList imported;
    std::string problem;
    WordListImport::Options options;
    options.strict = true;
    if (!importText(csv, options, &imported, &problem))
        fail("the export of storable entries does not import: " + problem);
    expectSameEntries(imported, entries, "stream exported and imported");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkImport(data, size);
    checkStreamExport(data, size);
    return 0;
}
