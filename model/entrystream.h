#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/entrylist.h"

class CWordItem;

// The tagged entry stream behind the header: "$W" word, "$T" transcription (when not
// empty), "$C" meaning (when not empty), "$L" two-byte lesson, and the end mark "$$".
namespace EntryStream {

using WordList = EntryList::Entries;

enum class Field { Word, Phonetic, Meaning, Lesson };

// The stream of the entries, end mark included.
std::string build(EntryList words);

// Appends one entry's fields, as build writes them, to out.
void appendEntry(std::string *out, const CWordItem &item);

// Scrambles or unscrambles in place (the same operation both ways).
void scramble(char *data, size_t length, uint8_t key);

// Calls sink(tag, content, lesson) for every field the reader takes: content is the
// bytes up to the next "$", lesson the two bytes at the content's start (little-endian,
// missing bytes past the end read as zero). Bytes after the last "$" are not taken.
template <class Sink>
void parse(std::string_view s, Sink &&sink)
{
    const size_t n = s.size();
    if (n < 2)
        return;
    char tag = s[1];
    size_t start = 2;
    size_t pos = 1;
    while (pos < n) {
        const void *hit = std::memchr(s.data() + pos, '$', n - pos);
        if (!hit)
            break;
        pos = static_cast<const char *>(hit) - s.data();
        std::string_view content = start <= pos ? s.substr(start, pos - start) : std::string_view();
        uint8_t lo = start < n ? uint8_t(s[start]) : 0;
        uint8_t hi = start + 1 < n ? uint8_t(s[start + 1]) : 0;
        sink(tag, content, uint16_t(lo | (hi << 8)));
        if (pos == n - 1)
            break;
        tag = s[pos + 1];
        start = pos + 2;
        pos += 2;
    }
}

// Appends the entries that the reader finds in the stream.
void read(std::string_view stream, WordList &into);

// The stream has no escaping: a "$" cuts a text field, and some lesson numbers put
// bytes in the stream that the reader takes for a field tag. These say what can be
// stored so that it reads back unchanged.
bool textIsStorable(std::string_view text);
// A lesson number as people type it: decimal digits only, empty for 0, at most 65535.
bool parseLesson(std::string_view text, uint16_t *lesson);
bool lessonIsStorable(uint16_t lesson);
// The first field of the entry that cannot be stored; false when all can.
bool findUnstorableField(const CWordItem &item, Field *field);
// The field's caption as the grid shows it (UTF-8).
const char *fieldName(Field field);

// True when reading the stream gives exactly these entries.
bool readsBackAs(std::string_view stream, EntryList words);

} // namespace EntryStream
