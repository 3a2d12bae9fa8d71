/*
 * Finds entries by whole-field comparison. FindMaskOf turns the pattern's non-empty fields into
 * criteria, meets tests one entry, and findIn scans a half-open range of indexes. FindItem scans
 * the whole list; FindItemFrom scans from start to the end, then from 0 back to start. The
 * pattern's transcription is converted to symbols once per search, not once per entry.
 */
#include "find/finditem.h"

#include <algorithm>

#include "find/symbolform.h"
#include "model/gbktext.h"
#include "model/phoneticsymbols.h"
#include "model/worditem.h"

int FindMaskOf(const CWordItem &pattern)
{
    // A pattern with word "cat" and lesson 3 gives FindByWord | FindByLesson = 9.
    return (pattern.word().empty() ? 0 : FindByWord) | (pattern.phonetic().empty() ? 0 : FindByPhonetic) |
           (pattern.meaning().empty() ? 0 : FindByMeaning) | (pattern.GetLesson() == 0 ? 0 : FindByLesson);
}

namespace {

bool meets(const CWordItem &item, const CWordItem &pattern, const std::string &symbols, int mask)
{
    // Each clause fails only if its bit is set and its field differs, so an empty mask accepts any
    // entry.
    return !((mask & FindByLesson) && item.GetLesson() != pattern.GetLesson()) &&
           !((mask & FindByMeaning) && item.meaning() != pattern.meaning()) &&
           !((mask & FindByWord) && !GbkText::equalsIgnoringCase(item.word(), pattern.word())) &&
           !((mask & FindByPhonetic) && !SymbolForm::equals(item.phonetic(), symbols));
}

int findIn(EntryList list, const CWordItem &pattern, const std::string &symbols, int mask, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i)
        if (meets(*list[i], pattern, symbols, mask))
            return int(i);
    return -1;
}

} // namespace

int FindItem(EntryList list, const CWordItem &pattern, int mask)
{
    const std::string symbols = PhoneticSymbols::toSymbols(pattern.phonetic());
    return findIn(list, pattern, symbols, mask, 0, list.size());
}

int FindItemFrom(EntryList list, const CWordItem &pattern, int mask, int start, const std::function<void()> &wrapped)
{
    if (list.size() == 0)
        return -1;
    // start is clamped to 0..size; a start of size makes the first pass scan nothing.
    const size_t from = std::min(size_t(std::max(start, 0)), list.size());
    const std::string symbols = PhoneticSymbols::toSymbols(pattern.phonetic());
    int found = findIn(list, pattern, symbols, mask, from, list.size());
    if (found >= 0)
        return found;
    // With 5 entries and start 2: no match at 2..4 calls wrapped, then 0..1 is scanned; no match
    // there calls wrapped again and gives -1.
    wrapped();
    found = findIn(list, pattern, symbols, mask, 0, from);
    if (found < 0)
        wrapped();
    return found;
}
