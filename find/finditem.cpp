#include "find/finditem.h"

#include "find/symbolform.h"
#include "model/gbktext.h"
#include "model/phoneticsymbols.h"
#include "model/worditem.h"

int FindMaskOf(const CWordItem &pattern)
{
    return (pattern.word().empty() ? 0 : FindByWord) | (pattern.phonetic().empty() ? 0 : FindByPhonetic) |
           (pattern.meaning().empty() ? 0 : FindByMeaning) | (pattern.GetLesson() == 0 ? 0 : FindByLesson);
}

int FindItem(EntryList list, const CWordItem &pattern, int mask)
{
    const std::string symbols = PhoneticSymbols::toSymbols(pattern.phonetic());
    for (size_t i = 0; i < list.size(); ++i) {
        const CWordItem &item = *list[i];
        if ((mask & FindByLesson) && item.GetLesson() != pattern.GetLesson())
            continue;
        if ((mask & FindByMeaning) && item.meaning() != pattern.meaning())
            continue;
        if ((mask & FindByWord) && !GbkText::equalsIgnoringCase(item.word(), pattern.word()))
            continue;
        if ((mask & FindByPhonetic) && !SymbolForm::equals(item.phonetic(), symbols))
            continue;
        return int(i);
    }
    return -1;
}
