#include "find/searchtext.h"

#include <algorithm>

#include "find/symbolform.h"
#include "model/gbktext.h"
#include "model/worditem.h"

TextQuery::TextQuery(std::optional<std::string> gbk, std::string symbols)
    : m_gbk(std::move(gbk)), m_symbols(std::move(symbols))
{
    for (int code = 0; code < 256; ++code) {
        const std::string &symbol = SymbolForm::symbolOf((unsigned char)code);
        m_codeCanStart[size_t(code)] =
            !symbol.empty() && std::string_view(m_symbols).substr(0, symbol.size()) == symbol;
    }
}

bool TextQuery::findIn(std::string_view field, int fieldNumber, size_t from, size_t *position, size_t *length) const
{
    if (fieldNumber == 2)
        return findInCodes(field, from, position, length);
    if (!m_gbk || !findInText(field, from, position))
        return false;
    *length = m_gbk->size();
    return true;
}

// The first occurrence at or after from that starts on a character, not on a trail byte.
bool TextQuery::findInText(std::string_view text, size_t from, size_t *position) const
{
    size_t character = 0;
    for (size_t at = text.find(*m_gbk, from); at != std::string_view::npos; at = text.find(*m_gbk, at + 1)) {
        while (character < at)
            character += GbkText::isLeadByte((unsigned char)text[character]) && character + 1 < text.size() ? 2 : 1;
        if (character == at) {
            *position = at;
            return true;
        }
    }
    return false;
}

bool TextQuery::findInCodes(std::string_view codes, size_t from, size_t *position, size_t *length) const
{
    if (from > codes.size())
        return false;
    if (m_symbols.empty()) {
        *position = from;
        *length = 0;
        return true;
    }
    for (size_t at = from; at < codes.size(); ++at) {
        if (!m_codeCanStart[(unsigned char)codes[at]])
            continue;
        const size_t used = SymbolForm::codesSpelling(codes, at, m_symbols);
        if (used != std::string_view::npos) {
            *position = at;
            *length = used;
            return true;
        }
    }
    return false;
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
    if (from.item < 0 || from.item >= count)
        from = {down ? 0 : count - 1, down ? 1 : 3, 0};
    from.field = std::clamp(from.field, 1, 3);
    if (searchEntry(list, from.item, query, down, from.field, from.offset, match))
        return true;
    const int step = down ? 1 : -1;
    const int boundary = down ? count - 1 : 0;
    const SearchNotice passed = down ? SearchNotice::WrappedAtEnd : SearchNotice::WrappedAtStart;
    for (int item = from.item; item != boundary;) {
        item += step;
        if (searchEntry(list, item, query, down, down ? 1 : 3, 0, match))
            return true;
    }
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
