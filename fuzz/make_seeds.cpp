// Writes the seed files of the .bwl fuzzer into the directory given on the command line:
// well-formed libraries saved by the model, and damaged copies of them; and into its
// folder clipboard/ blocks of entries as the clipboard carries them, whole and damaged.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "model/librarybuilder.h"
#include "model/clipboardblock.h"
#include "model/worditem.h"
#include "model/wordlib.h"

namespace {

// Set once by main from the command line before any seed is written; every output path is built on
// it.
std::string g_dir;

std::string pathOf(const std::string &name)
{
    return g_dir + "/" + name;
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

void addEntry(CWordLib &lib, std::string word, std::string phonetic, std::string meaning,
              uint16_t lesson)
{
    auto item = std::make_unique<CWordItem>();
    item->SetItem(std::move(word), std::move(phonetic), std::move(meaning), lesson);
    LibraryBuilder(lib).add(std::move(item));
}

// Six entries with lessons from 1 to 300, some with an empty phonetic or meaning, and one whose
// word is non-ASCII bytes.
void addGbkEntries(CWordLib &lib)
{
    addEntry(lib, "welcome", "5welkEm", "\xBB\xB6\xD3\xAD", 1);                   // 欢迎
    addEntry(lib, "apple", "5Apl", "\xC6\xBB\xB9\xFB\xA3\xBB\xC6\xBB\xB9\xFB\xCA\xF7", 2);
    addEntry(lib, "book", "", "\xCA\xE9\xA3\xBB\xB1\xBE\xD7\xD3", 2);             // 书；本子
    addEntry(lib, "go", "gEu", "", 3);
    addEntry(lib, "\xD6\xD0\xCE\xC4", "", "", 60);                                // 中文
    addEntry(lib, "lesson", "5lesn", "\xBF\xCE", 300);                            // 课
}

bool save(CWordLib &lib, const std::string &name)
{
    lib.SetPathName(pathOf(name));
    // Save reports failure with a negative value; the name is then printed and false returned.
    if (lib.Save() >= 0)
        return true;
    std::fprintf(stderr, "make_seeds: cannot save %s\n", name.c_str());
    return false;
}

// Saves a library, then lets edit() change the header fields the writer sets itself.
template <class Edit>
bool saveWithHeader(CWordLib &lib, const std::string &name, Edit edit)
{
    // The library is first saved whole, so that only the header differs from a well-formed file.
    if (!save(lib, name))
        return false;
    std::string bytes = readFile(pathOf(name));
    if (!lib.ReadHeader())
        return false;
    edit(LibraryBuilder(lib).header());
    // WriteHeader puts the edited header into the saved bytes, which then replace the file; the
    // body stays as the writer produced it.
    lib.WriteHeader(reinterpret_cast<uint8_t *>(bytes.data()));
    return writeFile(pathOf(name), bytes);
}

bool wellFormedSeeds()
{
    CWordLib lib;
    lib.Reset();
    // Each save runs before the "&& ok", so one failed seed does not stop the later ones; the same
    // library is grown or reset between saves.
    bool ok = save(lib, "empty.bwl");
    addEntry(lib, "hello", "he5lEu", "\xC4\xE3\xBA\xC3", 1);                      // 你好
    ok = save(lib, "one-entry.bwl") && ok;
    lib.Reset();
    addGbkEntries(lib);
    ok = save(lib, "gbk-entries.bwl") && ok;
    // plain.bwl holds the same six entries as gbk-entries.bwl, saved again with the encryption
    // field set to NORMAL.
    CWordLibFileHeader::SetText(LibraryBuilder(lib).header().m_szEncrypt, "NORMAL");
    ok = save(lib, "plain.bwl") && ok;
    return ok;
}

bool damagedSeeds()
{
    // Reads gbk-entries.bwl, which wellFormedSeeds wrote; main runs that first.
    const std::string good = readFile(pathOf("gbk-entries.bwl"));
    // Requiring 20 bytes beyond kStreamOffset keeps the truncated copy longer than the stream
    // offset, so only the stream is cut.
    bool ok = good.size() > CWordLib::kStreamOffset + 20;
    ok = ok && writeFile(pathOf("truncated-stream.bwl"), good.substr(0, good.size() - 20));
    ok = ok && writeFile(pathOf("short.bwl"), good.substr(0, 120));

    CWordLib lib;
    lib.Reset();
    addGbkEntries(lib);
    // Each of these saves the same entries and then changes one header field: the format text, the
    // version, or the body length made negative or huge.
    ok = saveWithHeader(lib, "bad-format.bwl",
                        [](CWordLibFileHeader &h) { std::memcpy(h.m_szFormat, "BINARX", 6); }) && ok;
    ok = saveWithHeader(lib, "version-2.bwl", [](CWordLibFileHeader &h) { h.m_nVersion = 2; }) && ok;
    ok = saveWithHeader(lib, "negative-length.bwl",
                        [](CWordLibFileHeader &h) { h.m_nBodyLength = -40; }) && ok;
    ok = saveWithHeader(lib, "huge-length.bwl",
                        [](CWordLibFileHeader &h) { h.m_nBodyLength = 0x7FFFFFF0; }) && ok;
    return ok;
}

std::string blockOf(const CWordLib &lib)
{
    std::vector<const CWordItem *> items;
    for (const auto &item : lib.entries())
        items.push_back(item);
    return ClipboardBlock::build(items);
}

bool clipboardSeeds()
{
    std::error_code error;
    // A failure to create the folder is ignored here; it shows as the writes below failing.
    std::filesystem::create_directories(pathOf("clipboard"), error);
    CWordLib lib;
    lib.Reset();
    bool ok = writeFile(pathOf("clipboard/empty.block"), blockOf(lib));
    addEntry(lib, "ab", "", "c", 3);
    ok = writeFile(pathOf("clipboard/example.block"), blockOf(lib)) && ok;
    lib.Reset();
    addGbkEntries(lib);
    const std::string gbk = blockOf(lib);
    ok = writeFile(pathOf("clipboard/gbk.block"), gbk) && ok;
    // Damaged blocks: the GBK block with 16 zero bytes appended, the same block without its last 3
    // bytes, and a block of only four 0xFF bytes.
    ok = writeFile(pathOf("clipboard/padded.block"), gbk + std::string(16, '\0')) && ok;
    ok = writeFile(pathOf("clipboard/cut.block"), gbk.substr(0, gbk.size() - 3)) && ok;
    ok = writeFile(pathOf("clipboard/negative.block"), std::string(4, '\xFF')) && ok;
    lib.Reset();
    // Seeds for the unstorable case: a word containing "$" and a lesson of 0x2400.
    addEntry(lib, "a$b", "", "", 1);
    addEntry(lib, "lesson", "", "", 0x2400);
    ok = writeFile(pathOf("clipboard/unstorable.block"), blockOf(lib)) && ok;
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    // Exactly one argument, the output directory; anything else exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds <directory>\n");
        return 2;
    }
    g_dir = argv[1];
    // The groups stop at the first that fails, since damagedSeeds reads a file that
    // wellFormedSeeds writes; any failure exits with 1.
    const bool ok = wellFormedSeeds() && damagedSeeds() && clipboardSeeds();
    return ok ? 0 : 1;
}
