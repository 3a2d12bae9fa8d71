/*
 * Supplies the shared empty list that default EntryLists view, keeping m_list non-null.
 */
#include "model/entrylist.h"

#include "model/worditem.h"

const EntryList::Entries &EntryList::none()
{
    static const Entries empty;
    return empty;
}
