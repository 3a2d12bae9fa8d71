/*
 * Finds text in entries. TextQuery matches one field: words and meanings through GbkPattern,
 * transcriptions code by code through their symbols. SearchText walks entries and fields in the
 * chosen direction, wrapping at most once, and PositionAfter gives where the next search resumes.
 * Reaching an end is reported through the caller's callback, which may show messages in the middle
 * of a search.
 */
#include "find/searchtext.h"

#include <algorithm>

#include "find/symbolform.h"
#include "model/worditem.h"

TextQuery::TextQuery(std::optional<std::string> gbk, std::string symbols, FindOptions options)
    : m_symbols(std::move(symbols)), m_options(options)
{
    if (gbk)
        m_gbk.emplace(std::move(*gbk), options);
    // Precomputes, for each code, whether its symbol can begin the searched text, so findInCodes
    // skips most positions without calling codesSpelling.
    for (int code = 0; code < 256; ++code) {
        const std::string &symbol = SymbolForm::symbolOf((unsigned char)code);
        m_codeCanStart[size_t(code)] = !symbol.empty() && SymbolForm::beginsWith(m_symbols, symbol, options.matchCase);
    }
}

bool TextQuery::findIn(std::string_view field, int fieldNumber, size_t from, size_t *position, size_t *length,
                       GbkPattern::Walk *walk) const
{
    // Transcriptions never use the GBK pattern or the walk.
    if (fieldNumber == 2)
        return findInCodes(field, from, position, length);
    // Without a caller's walk a fresh one starts at byte 0, so each call scans character
    // boundaries from the field's start.
    GbkPattern::Walk fresh;
    if (!m_gbk || !m_gbk->find(field, from, position, walk ? walk : &fresh))
        return false;
    *length = m_gbk->size();
    return true;
}

bool TextQuery::findInCodes(std::string_view codes, size_t from, size_t *position, size_t *length) const
{
    if (from > codes.size())
        return false;
    // An empty text matches at the start offset with zero length, even in an empty field.
    if (m_symbols.empty()) {
        *position = from;
        *length = 0;
        return true;
    }
    // Each code is one symbol, so only offsets below the size can start a non-empty match.
    for (size_t at = from; at < codes.size(); ++at) {
        if (!m_codeCanStart[(unsigned char)codes[at]])
            continue;
        const size_t used = SymbolForm::codesSpelling(codes, at, m_symbols, m_options.matchCase);
        if (used != std::string_view::npos && standsAlone(codes, at, used)) {
            *position = at;
            *length = used;
            return true;
        }
    }
    return false;
}

// Each code shows as one symbol: the neighbours of the occurrence are the codes next to it.
bool TextQuery::standsAlone(std::string_view codes, size_t at, size_t length) const
{
    if (!m_options.wholeWord)
        return true;
    const auto isLetterOrDigit = [&](size_t i) {
        const std::string &symbol = SymbolForm::symbolOf((unsigned char)codes[i]);
        return symbol.size() == 1 && AsciiText::isLetterOrDigit((unsigned char)symbol[0]);
    };
    // A neighbour blocks the match only when its symbol is a single ASCII letter or digit; a
    // multi-byte symbol never does.
    return !(at > 0 && isLetterOrDigit(at - 1)) && !(at + length < codes.size() && isLetterOrDigit(at + length));
}

namespace {

std::string_view fieldOf(const CWordItem &item, int field)
{
    return field == 1 ? std::string_view(item.word())
                      : field == 2 ? std::string_view(item.phonetic()) : std::string_view(item.meaning());
}

// The fields of one entry from a start field and offset on, in the direction's order.
bool searchEntry(EntryList list, int item, const TextQuery &query, bool down, int field,
                 size_t offset, TextMatch *match)
{
    const CWordItem &entry = *list[size_t(item)];
    // Only the first field searched starts at offset; each later one resets it to 0. Upward the
    // order is meaning, transcription, word.
    for (int f = field; down ? f <= 3 : f >= 1; f += down ? 1 : -1, offset = 0) {
        const std::string_view text = fieldOf(entry, f);
        size_t position = 0, length = 0;
        if (query.findIn(text, f, offset, &position, &length)) {
            *match = {item, f, position, length, text.size()};
            return true;
        }
    }
    return false;
}

} // namespace

// After the wrap the entries past the start were already searched without a hit; the
// search ends at the start entry, with the boundary passed a second time as a search
// through them would have passed it.
bool SearchText(EntryList list, const TextQuery &query, bool down, TextPosition from,
                TextMatch *match, const SearchNotify &notify)
{
    const int count = int(list.size());
    if (count == 0)
        return false;
    // An out-of-range start restarts at the first entry's word when searching down, or the last
    // entry's meaning when searching up.
    if (from.item < 0 || from.item >= count)
        from = {down ? 0 : count - 1, down ? 1 : 3, 0};
    from.field = std::clamp(from.field, 1, 3);
    if (searchEntry(list, from.item, query, down, from.field, from.offset, match))
        return true;
    const int step = down ? 1 : -1;
    const int boundary = down ? count - 1 : 0;
    const SearchNotice passed = down ? SearchNotice::WrappedAtEnd : SearchNotice::WrappedAtStart;
    // First pass: from the start entry to the boundary in the search direction, without wrapping.
    for (int item = from.item; item != boundary;) {
        item += step;
        if (searchEntry(list, item, query, down, down ? 1 : 3, 0, match))
            return true;
    }
    // Notified on the wrap and again when the second pass also fails. Example, down from entry 3
    // of 5: entries 3 and 4, notice, entries 0 to 3, notice, false. The start entry is searched
    // again from its first field, which covers text before the start offset.
    notify(passed);
    for (int item = down ? 0 : count - 1;; item += step) {
        if (searchEntry(list, item, query, down, down ? 1 : 3, 0, match))
            return true;
        if (item == from.item)
            break;
    }
    notify(passed);
    return false;
}

TextPosition PositionAfter(const TextMatch &match, size_t occurrenceLength, bool down, int entryCount,
                           const SearchNotify &notify)
{
    // Example: in a 10-byte field, a match at 6 of length 4 gives offset 10, which is not below
    // 10. The search therefore moves to the next field at offset 0; going down past the meaning it
    // moves to the next entry's word, and past the last entry to entry 0 with NextAtStart.
    TextPosition next{match.item, match.field, match.position + occurrenceLength};
    if (next.offset < match.fieldLength)
        return next;
    next.offset = 0;
    next.field += down ? 1 : -1;
    if (down && next.field > 3) {
        next = {match.item + 1, 1, 0};
        if (next.item >= entryCount) {
            notify(SearchNotice::NextAtStart);
            next.item = 0;
        }
    } else if (!down && next.field < 1) {
        next = {match.item - 1, 3, 0};
        if (next.item < 0) {
            notify(SearchNotice::NextAtEnd);
            next.item = entryCount - 1;
        }
    }
    return next;
}
