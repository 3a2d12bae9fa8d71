/*
 * Writes and reads the tagged entry stream. build and appendEntry emit the same fields in the same
 * order; read turns parse's callbacks into new entries, and readsBackAs replays parse to compare a
 * stream with given entries. The format has no escaping, so the storability checks decide
 * beforehand which texts and lesson numbers survive a round trip. scramble is a keyed xor over a
 * whole stream in place and undoes itself.
 */
#include "model/entrystream.h"

#include "model/worditem.h"

namespace EntryStream {

namespace {

constexpr char kMark = '$';

// Exact length of build's output: 2 for the end mark and, per entry, "$W" with the word and "$L"
// with two lesson bytes, plus each non-empty "$T" and "$C"; the lone word "cat" gives 2 + 9 = 11.
size_t streamSize(EntryList words)
{
    size_t size = 2;
    for (const auto &item : words) {
        size += 2 + item->word().size() + 4;
        if (!item->phonetic().empty())
            size += 2 + item->phonetic().size();
        if (!item->meaning().empty())
            size += 2 + item->meaning().size();
    }
    return size;
}

// Only these tags mean anything to the reader.
bool isFieldTag(uint8_t byte)
{
    return byte == 'W' || byte == 'T' || byte == 'C' || byte == 'L';
}

} // namespace

std::string build(EntryList words)
{
    // The string is sized once and then filled through a raw pointer, so streamSize and this loop
    // must write the same fields.
    std::string out(streamSize(words), '\0');
    char *at = out.data();
    const auto put = [&at](char tag, std::string_view content) {
        *at++ = kMark;
        *at++ = tag;
        std::memcpy(at, content.data(), content.size());
        at += content.size();
    };
    for (const auto &item : words) {
        put('W', item->word());
        if (!item->phonetic().empty())
            put('T', item->phonetic());
        if (!item->meaning().empty())
            put('C', item->meaning());
        // The lesson goes in as raw bytes, low first, with no escaping; lessonIsStorable covers
        // the values that would break this.
        const uint16_t lesson = item->GetLesson();
        *at++ = kMark;
        *at++ = 'L';
        *at++ = char(lesson & 0xFF);
        *at++ = char(lesson >> 8);
    }
    *at++ = kMark;
    *at++ = kMark;
    return out;
}

void appendEntry(std::string *out, const CWordItem &item)
{
    // Grows the string as it goes and adds no end mark.
    const auto put = [out](char tag, std::string_view content) {
        out->push_back(kMark);
        out->push_back(tag);
        out->append(content);
    };
    put('W', item.word());
    if (!item.phonetic().empty())
        put('T', item.phonetic());
    if (!item.meaning().empty())
        put('C', item.meaning());
    const uint16_t lesson = item.GetLesson();
    const char bytes[] = {char(lesson & 0xFF), char(lesson >> 8)};
    put('L', std::string_view(bytes, 2));
}

void scramble(char *data, size_t length, uint8_t key)
{
    // The key of byte i is (i mod 256) xor key: one 256-byte table laid over the stream
    // block by block, which the compiler turns into wide xors.
    uint8_t table[256];
    // With key 0x10, byte 3 and byte 259 are both xored with 0x13; doing it twice restores the
    // data.
    for (int i = 0; i < 256; ++i)
        table[i] = uint8_t(i) ^ key;
    auto *bytes = reinterpret_cast<uint8_t *>(data);
    size_t block = 0;
    for (; block + 256 <= length; block += 256) {
        for (size_t j = 0; j < 256; ++j)
            bytes[block + j] ^= table[j];
    }
    // The bytes after the last full block of 256.
    for (size_t j = 0; block + j < length; ++j)
        bytes[block + j] ^= table[j];
}

// Each entry's texts are stored once, when the next entry or the end shows they are all
// there: storage hands out pieces in order and does not reuse a piece given back.
void read(std::string_view stream, WordList &into)
{
    CWordItem *current = nullptr;
    std::string_view word, phonetic, meaning;
    // Until the next "W", phonetic and meaning keep their latest "T" and "C"; after each "W" they
    // reset, so a missing field reads as empty.
    const auto store = [&] {
        if (current)
            current->SetItem(word, phonetic, meaning, current->GetLesson());
    };
    parse(stream, [&](char tag, std::string_view content, uint16_t lesson) {
        switch (tag) {
        case 'W':
            store();
            into.push_back(std::make_unique<CWordItem>());
            current = into.back().get();
            word = content;
            phonetic = meaning = {};
            break;
        case 'T':
            phonetic = content;
            break;
        case 'C':
            meaning = content;
            break;
        case 'L':
            // An "L" before any "W" has no entry to go to and is dropped.
            if (current)
                current->SetLesson(lesson);
            break;
        default:
            break;
        }
    });
    store();
}

// The limit is checked after every digit, so "65536" fails on its last digit and a long input can
// never overflow; empty text gives 0.
bool parseLesson(std::string_view text, uint16_t *lesson)
{
    uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + uint32_t(c - '0');
        if (value > 0xFFFF)
            return false;
    }
    *lesson = uint16_t(value);
    return true;
}

bool textIsStorable(std::string_view text)
{
    return text.find(kMark) == std::string_view::npos;
}

// '$' is 0x24. Lesson 36 (0x0024) is storable, lesson 9216 (0x2400) is not, and 22308 (0x5724) is
// not, since its high byte is 'W'.
bool lessonIsStorable(uint16_t lesson)
{
    const uint8_t lo = lesson & 0xFF;
    const uint8_t hi = lesson >> 8;
    const uint8_t mark = uint8_t(kMark);
    // A "$" as the high byte alone ends the field one byte early, and the reader takes the
    // next entry's "W" for content; a "$" as the low byte makes the high byte a tag.
    if (lo == mark)
        return !isFieldTag(hi);
    return hi != mark;
}

// Fields are tested in stream order, so the first unstorable one is the one reported.
bool findUnstorableField(const CWordItem &item, Field *field)
{
    Field bad;
    if (!textIsStorable(item.word()))
        bad = Field::Word;
    else if (!textIsStorable(item.phonetic()))
        bad = Field::Phonetic;
    else if (!textIsStorable(item.meaning()))
        bad = Field::Meaning;
    else if (!lessonIsStorable(item.GetLesson()))
        bad = Field::Lesson;
    else
        return false;
    if (field)
        *field = bad;
    return true;
}

const char *fieldName(Field field)
{
    switch (field) {
    case Field::Word: return "单词";
    case Field::Phonetic: return "音标";
    case Field::Meaning: return "词义";
    case Field::Lesson: return "课号";
    }
    return "";
}

bool readsBackAs(std::string_view stream, EntryList words)
{
    // Walks the stream as the reader would, comparing instead of building entries.
    size_t next = 0;
    const CWordItem *current = nullptr;
    std::string_view phonetic, meaning;
    uint16_t lesson = 0;
    bool same = true;
    // Each entry is compared when the next "W" or the end closes it, because its "T", "C" and "L"
    // come after the word.
    auto finishEntry = [&] {
        if (current)
            same = same && phonetic == current->phonetic() && meaning == current->meaning()
                && lesson == current->GetLesson();
    };
    parse(stream, [&](char tag, std::string_view content, uint16_t value) {
        switch (tag) {
        case 'W':
            finishEntry();
            // A stream with more entries than words fails here; one with fewer fails on next at
            // the end.
            if (next >= words.size()) {
                same = false;
                current = nullptr;
                return;
            }
            current = words[next++];
            same = same && content == current->word();
            phonetic = meaning = std::string_view();
            lesson = 0;
            break;
        case 'T': phonetic = content; break;
        case 'C': meaning = content; break;
        case 'L': lesson = value; break;
        default: break;
        }
    });
    finishEntry();
    return same && next == words.size();
}

} // namespace EntryStream
