#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/entrystream.h"

// Takes the entries from the bytes behind a library's header, and says whether they can
// be trusted. A stream is sound when it ends in the end mark "$$" and, when it is longer
// than the mark alone, yields at least one entry; its first byte is not examined, bytes
// behind it are ignored, and a "$$" inside it is no end. When the stream the header
// declares is not sound, two mistakes of the header are undone where that needs no guess:
// a declared length that is too short (the stream then runs to the end of the file), and
// a wrong word count, which scrambles the stream with another key (the one key that turns
// its first byte into "$").
namespace StreamRecovery {

enum class State {
    Sound,
    LengthRecovered,   // read to the end of the file instead of the declared length
    KeyRecovered,      // unscrambled with the key the stream itself implies
    Damaged,           // not sound: the entries found may be incomplete
};

struct Result
{
    State state = State::Sound;
    size_t length = 0;   // of the stream taken
    EntryStream::WordList entries;
};

// rest: every byte behind the header, as stored; declared: the length the header gives;
// key: the header's scrambling key when the stream is scrambled; expectedEntries: how many
// entries the header announces, to make room for them at once.
Result read(std::string rest, size_t declared, bool scrambled, uint8_t key, size_t expectedEntries);

bool isSound(std::string_view plainStream, const EntryStream::WordList &entries);

} // namespace StreamRecovery
