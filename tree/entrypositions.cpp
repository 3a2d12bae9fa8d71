/*
 * Compares near+step before near−step at each step, so a hint that is still right costs one look.
 * For near 5 the order is 5, 6, 4, 7, 3, ….
 */
#include "tree/entrypositions.h"

namespace EntryPositions {

int indexNear(EntryList list, const CWordItem *item, int near)
{
    const int size = int(list.size());
    if (size == 0)
        return -1;
    if (near < 0 || near >= size)
        near = size - 1;
    for (int step = 0; near - step >= 0 || near + step < size; ++step) {
        if (near + step < size && list[size_t(near + step)] == item)
            return near + step;
        if (step > 0 && near - step >= 0 && list[size_t(near - step)] == item)
            return near - step;
    }
    return -1;
}

} // namespace EntryPositions
