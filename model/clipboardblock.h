#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/entrystream.h"

class CWordItem;

// The block of entries that the clipboard carries between libraries and between running
// copies of the program. All integers are little-endian, with no alignment and no padding:
//   signed 32-bit count N, then N entries, each
//   word bytes, 0; transcription bytes, 0; meaning bytes, 0; unsigned 16-bit lesson.
// Texts are the library's bytes, unconverted.
//
// A block on the clipboard may have been written by any program, so the reader trusts
// nothing in it: it stays within the block's bytes and takes only what a library can hold.
namespace ClipboardBlock {

// A zero byte ends a text in the block, so a text that holds one cannot travel in it.
// False, with the first such field, for an entry that cannot.
bool fits(const CWordItem &item, EntryStream::Field *field = nullptr);

// The entries' block, in the given order. Every entry must fit.
std::string build(const std::vector<const CWordItem *> &entries);

struct Problem
{
    enum class Kind {
        None,
        NoCount,         // fewer than the four bytes of the count
        NegativeCount,
        CountTooLarge,   // more entries than the block's bytes could hold
        CutShort,        // the block ends inside an entry
        NotStorable,     // a field that the library file cannot hold as it is
    };
    Kind kind = Kind::None;
    int32_t count = 0;   // the count as the block gives it
    int entry = 0;       // 1-based, for CutShort and NotStorable
    EntryStream::Field field = EntryStream::Field::Word;
};

// The smallest an entry can be: three empty texts and the lesson.
constexpr size_t kSmallestEntry = 5;

// All or nothing: on success *entries holds the block's N entries in order and bytes after
// the last one are ignored (a clipboard may round a block up); on failure *entries is left
// as it was and *problem says what is wrong.
bool read(std::string_view block, EntryStream::WordList *entries, Problem *problem);

} // namespace ClipboardBlock
