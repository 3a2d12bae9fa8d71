/*
 * Encodes and decodes the clipboard's block of entries. build sizes its output exactly, then
 * writes the little-endian count and, for each entry, three zero-terminated texts and a two-byte
 * lesson. read walks the block through a Reader whose position advances only past bytes it has
 * checked. It checks the count against the bytes left before allocating anything, and it rejects
 * any entry that is cut short or that EntryStream could not store. build does not check its input
 * itself, so writers use fits first to keep zero bytes out of the texts.
 */
#include "model/clipboardblock.h"

#include <cstring>
#include <memory>

#include "model/worditem.h"

namespace ClipboardBlock {

namespace {

// The zero byte after each text is what ends it in the block.
void putText(std::string &out, std::string_view text)
{
    out += text;
    out += '\0';
}

// Reads the block front to back; every read is checked against the bytes left.
class Reader
{
public:
    explicit Reader(std::string_view block) : m_block(block) {}

    // Builds the count from the first four bytes, lowest first, and puts the position just after
    // them; bytes 02 00 00 00 give 2, and FF FF FF FF gives -1 after the signed conversion.
    bool readCount(int32_t *count)
    {
        if (m_block.size() < 4)
            return false;
        uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | uint8_t(m_block[size_t(i)]);
        *count = int32_t(value);
        m_at = 4;
        return true;
    }

    // Searches only the bytes that remain; with no zero before the block's end it fails and leaves
    // the position where it was.
    bool readText(std::string *text)
    {
        const size_t left = m_block.size() - m_at;
        const void *zero = std::memchr(m_block.data() + m_at, '\0', left);
        if (!zero)
            return false;
        const size_t length = size_t(static_cast<const char *>(zero) - (m_block.data() + m_at));
        text->assign(m_block.data() + m_at, length);
        m_at += length + 1;
        return true;
    }

    // Low byte first: bytes 05 01 give 0x0105, which is 261.
    bool readLesson(uint16_t *lesson)
    {
        if (m_block.size() - m_at < 2)
            return false;
        *lesson = uint16_t(uint8_t(m_block[m_at]) | (uint8_t(m_block[m_at + 1]) << 8));
        m_at += 2;
        return true;
    }

    size_t bytesLeft() const { return m_block.size() - m_at; }

private:
    std::string_view m_block;
    size_t m_at = 0;
};

// Fills *problem and returns false, so callers can return its result directly.
bool fail(Problem *problem, Problem::Kind kind, int32_t count, int entry = 0,
          EntryStream::Field field = EntryStream::Field::Word)
{
    *problem = {kind, count, entry, field};
    return false;
}

// One entry; false with the field where the block ends.
bool readEntry(Reader &reader, CWordItem *item, EntryStream::Field *cut)
{
    std::string word, phonetic, meaning;
    uint16_t lesson = 0;
    // Fields are tried in their block order, so the first read that fails names where the block
    // ended; on success *cut is left alone.
    if (!reader.readText(&word))
        *cut = EntryStream::Field::Word;
    else if (!reader.readText(&phonetic))
        *cut = EntryStream::Field::Phonetic;
    else if (!reader.readText(&meaning))
        *cut = EntryStream::Field::Meaning;
    else if (!reader.readLesson(&lesson))
        *cut = EntryStream::Field::Lesson;
    else {
        item->SetItem(std::move(word), std::move(phonetic), std::move(meaning), lesson);
        return true;
    }
    return false;
}

} // namespace

bool fits(const CWordItem &item, EntryStream::Field *field)
{
    const auto hasZero = [](std::string_view text) { return text.find(char(0)) != std::string_view::npos; };
    EntryStream::Field bad;
    if (hasZero(item.word()))
        bad = EntryStream::Field::Word;
    else if (hasZero(item.phonetic()))
        bad = EntryStream::Field::Phonetic;
    else if (hasZero(item.meaning()))
        bad = EntryStream::Field::Meaning;
    else
        return true;
    if (field)
        *field = bad;
    return false;
}

std::string build(const std::vector<const CWordItem *> &entries)
{
    // Four count bytes, plus each entry's text lengths, plus kSmallestEntry for its three zeros
    // and two lesson bytes.
    size_t size = 4;
    for (const CWordItem *item : entries)
        size += item->word().size() + item->phonetic().size() + item->meaning().size() + kSmallestEntry;
    std::string out;
    out.reserve(size);
    const uint32_t count = uint32_t(entries.size());
    for (int shift = 0; shift < 32; shift += 8)
        out += char((count >> shift) & 0xFF);
    for (const CWordItem *item : entries) {
        putText(out, item->word());
        putText(out, item->phonetic());
        putText(out, item->meaning());
        out += char(item->GetLesson() & 0xFF);
        out += char(item->GetLesson() >> 8);
    }
    return out;
}

bool read(std::string_view block, EntryStream::WordList *entries, Problem *problem)
{
    Reader reader(block);
    int32_t count = 0;
    if (!reader.readCount(&count))
        return fail(problem, Problem::Kind::NoCount, 0);
    if (count < 0)
        return fail(problem, Problem::Kind::NegativeCount, count);
    // Checked before anything is made, so that a huge count costs nothing.
    if (size_t(count) > reader.bytesLeft() / kSmallestEntry)
        return fail(problem, Problem::Kind::CountTooLarge, count);
    // Entries collect in a local list, so *entries changes only once the whole block has been
    // read; with 10 bytes after the count, 10 / 5 allows at most 2 entries.
    EntryStream::WordList parsed;
    parsed.reserve(size_t(count));
    // Counting from 1 lets i go straight into Problem::entry.
    for (int i = 1; i <= count; ++i) {
        auto item = std::make_unique<CWordItem>();
        EntryStream::Field field = EntryStream::Field::Word;
        if (!readEntry(reader, item.get(), &field))
            return fail(problem, Problem::Kind::CutShort, count, i, field);
        // Applies the library stream's limits, so every entry accepted here can be written to a
        // library.
        if (EntryStream::findUnstorableField(*item, &field))
            return fail(problem, Problem::Kind::NotStorable, count, i, field);
        parsed.push_back(std::move(item));
    }
    *entries = std::move(parsed);
    *problem = {};
    return true;
}

} // namespace ClipboardBlock
