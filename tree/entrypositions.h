#pragma once

#include "model/entrylist.h"

class CWordItem;

// Finds an entry's place in the library from where it was last seen. Edits move entries by
// a few places at a time, so the search goes outwards from there, one step each way in
// turn, and costs what the entry has moved; a place that is still right costs one look.
namespace EntryPositions {

// The entry's 0-based index in the list, looked for outwards from near (from the end when
// near is outside the list), or -1 when the entry is not in the list.
int indexNear(EntryList list, const CWordItem *item, int near);

} // namespace EntryPositions
