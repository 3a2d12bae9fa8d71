#pragma once

#include <vector>

// Told of every change that the library editor makes. Positions are 0-based indexes
// into the entry list; every call comes after the list is consistent again, except the
// "about to" calls, which come while the entries concerned still stand as they were.
//
// Every operation of the editor, and every group of them that makes one command, is
// bracketed: each observer hears operationAboutToBegin before the first call of any
// observer about the operation, and operationEnded after the last. An observer may keep
// what it hears in between and act on it once, at the end. Brackets do not nest: an
// operation inside another is part of it. A refused operation is bracketed too.
class LibraryObserver
{
public:
    virtual ~LibraryObserver() = default;

    virtual void operationAboutToBegin() {}
    virtual void operationEnded() {}

    virtual void entriesInserted(int first, int count) { (void)first, (void)count; }
    // Entries were inserted at once and now stand at these positions, ascending, in more
    // than one run of consecutive positions (putting back a scattered deletion). By default
    // this is heard as one entriesInserted per run, in ascending order: each run's entries
    // and the entries before it stand where that call says, the later runs are already in
    // the list. An observer that keeps places in step had better take them all at once.
    virtual void entriesInsertedAt(const std::vector<int> &positions)
    {
        for (size_t i = 0; i < positions.size();) {
            size_t end = i + 1;
            while (end < positions.size() && positions[end] == positions[end - 1] + 1)
                ++end;
            entriesInserted(positions[i], int(end - i));
            i = end;
        }
    }
    // Ascending, each position once, all still in the list.
    virtual void entriesAboutToBeRemoved(const std::vector<int> &positions) { (void)positions; }
    // The same positions, now gone; the count of entries has changed.
    virtual void entriesRemoved(const std::vector<int> &positions) { (void)positions; }
    // The entry's word changes its first letter: it is about to leave its letter group,
    // and afterwards it has joined the new one. Both come around the change of the word.
    virtual void entryAboutToBeRefiled(int position) { (void)position; }
    virtual void entryRefiled(int position) { (void)position; }
    // One or more fields of the entry are about to change; entryChanged follows, and a
    // change of letter group is reported in between.
    virtual void entryAboutToChange(int position) { (void)position; }
    // One or more fields of the entry changed.
    virtual void entryChanged(int position) { (void)position; }
    // The header was replaced; nameChanged when the library's name differs, ignoring case.
    virtual void headerChanged(bool nameChanged) { (void)nameChanged; }
};
