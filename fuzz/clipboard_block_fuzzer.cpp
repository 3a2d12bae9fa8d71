// Every input is a block of entries as another program might put it on the clipboard.
// The reader must stay within it (the sanitizers watch), refuse it for the reason that
// the block's first bytes give, and leave the entries alone when it refuses. What it
// accepts must be exactly what the block says: the entries' own block is the input's
// first bytes, every entry is one a library can hold and the clipboard can carry, and
// reading that block again gives the same entries.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzzsupport.h"
#include "model/clipboardblock.h"
#include "model/worditem.h"

namespace {

constexpr const char *kName = "clipboard_block_fuzzer";

using Kind = ClipboardBlock::Problem::Kind;

[[noreturn]] void fail(const std::string &what)
{
    FuzzSupport::fail(kName, what);
}

int32_t countOf(std::string_view block)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | uint8_t(block[size_t(i)]);
    return int32_t(value);
}

// The kind of refusal that the count alone decides, or None when the entries decide.
Kind countProblem(std::string_view block)
{
    if (block.size() < 4)
        return Kind::NoCount;
    const int32_t count = countOf(block);
    if (count < 0)
        return Kind::NegativeCount;
    if (size_t(count) > (block.size() - 4) / ClipboardBlock::kSmallestEntry)
        return Kind::CountTooLarge;
    return Kind::None;
}

void checkRefusal(std::string_view block, const EntryStream::WordList &entries,
                  const ClipboardBlock::Problem &problem)
{
    if (entries.size() != 1 || entries[0]->word() != "sentinel")
        fail("a refused block changed the entries");
    const Kind expected = countProblem(block);
    if (expected != Kind::None) {
        if (problem.kind != expected)
            fail("the count calls for refusal " + std::to_string(int(expected)) + ", got "
                 + std::to_string(int(problem.kind)));
        return;
    }
    if (problem.kind != Kind::CutShort && problem.kind != Kind::NotStorable)
        fail("a block with a possible count refused for reason " + std::to_string(int(problem.kind)));
    if (problem.entry < 1 || problem.entry > countOf(block))
        fail("the refusal names entry " + std::to_string(problem.entry) + " of "
             + std::to_string(countOf(block)));
}

void checkAccepted(std::string_view block, const EntryStream::WordList &entries)
{
    if (countProblem(block) != Kind::None)
        fail("a block accepted against its count");
    if (entries.size() != size_t(countOf(block)))
        fail(std::to_string(entries.size()) + " entries read for a count of "
             + std::to_string(countOf(block)));
    std::vector<const CWordItem *> items;
    for (const auto &item : entries) {
        if (EntryStream::findUnstorableField(*item, nullptr))
            fail("an accepted entry cannot be stored in a library");
        if (!ClipboardBlock::fits(*item))
            fail("an accepted entry cannot travel in a block");
        items.push_back(item.get());
    }
    const std::string rebuilt = ClipboardBlock::build(items);
    if (block.substr(0, rebuilt.size()) != rebuilt)
        fail("the entries' block is not the input's first " + std::to_string(rebuilt.size()) + " bytes");
    EntryStream::WordList again;
    ClipboardBlock::Problem problem;
    if (!ClipboardBlock::read(rebuilt, &again, &problem))
        fail("the entries' own block is refused");
    const std::string difference = FuzzSupport::entryDifference(again, entries);
    if (!difference.empty())
        fail("read again: " + difference);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // libFuzzer's own buffer has exactly the input's size, so a read past its end is caught.
    const std::string_view block(reinterpret_cast<const char *>(data), size);
    EntryStream::WordList entries;
    entries.push_back(std::make_unique<CWordItem>());
    entries.back()->SetWord("sentinel");
    ClipboardBlock::Problem problem;
    if (ClipboardBlock::read(block, &entries, &problem))
        checkAccepted(block, entries);
    else
        checkRefusal(block, entries, problem);
    return 0;
}
