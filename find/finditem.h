#pragma once

#include <functional>

#include "model/entrylist.h"

class CWordItem;

// The criteria of a whole-entry search, as a mask.
enum FindCriteria {
    FindByWord = 1,       // equal ignoring the case of ASCII letters (GBK-aware)
    FindByPhonetic = 2,   // equal in symbol form: 7 and 9 both show ˌ
    FindByMeaning = 4,    // equal, case-sensitive
    FindByLesson = 8,     // equal
};

// The mask of the pattern's non-empty fields (a lesson of 0 counts as empty).
int FindMaskOf(const CWordItem &pattern);

// The 0-based index of the first entry from the start that meets every criterion of the
// mask, compared with the pattern's fields as whole fields; -1 when none does. An empty
// mask matches the first entry. Standard library only.
int FindItem(EntryList list, const CWordItem &pattern, int mask);

// The 0-based index of the first entry at or after start that meets the criteria, going on
// from the first entry when the end passes without one (wrapped is told once then, and once
// more when the search comes back to start without a match); -1 when none does.
int FindItemFrom(EntryList list, const CWordItem &pattern, int mask, int start, const std::function<void()> &wrapped);
