#pragma once

#include <cstddef>
#include <vector>

class CWordLib;
struct PrintJobOptions;

// The entries one job prints, line by line in the order printed, and the running number each
// shows: its place in the whole library, or, in a shuffled order, its place 1 … N on the sheet.
class PrintedEntries
{
public:
    // The whole library, in its order.
    explicit PrintedEntries(size_t libraryCount = 0) : m_nCount(libraryCount) {}

    // selected: the entries the user selected (any order, repeats and places past the end
    // allowed), or null for the whole library; then the lesson range and the shuffle of options.
    static PrintedEntries choose(const CWordLib &library, const std::vector<size_t> *selected,
                                 const PrintJobOptions &options);

    size_t count() const { return m_bAll ? m_nCount : m_positions.size(); }
    bool empty() const { return count() == 0; }
    // The library position (0-based) of the entry on that line.
    size_t position(size_t line) const { return m_bAll ? line : m_positions[line]; }
    size_t runningNumber(size_t line) const { return m_bShuffled ? line + 1 : position(line) + 1; }
    size_t largestRunningNumber() const;

private:
    bool m_bAll = true;
    bool m_bShuffled = false;
    size_t m_nCount = 0;
    std::vector<size_t> m_positions;
};
