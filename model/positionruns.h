#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A set of 0-based entry positions kept as runs of consecutive positions: the entries of a
// Select All are one run however many they are.
class PositionRuns
{
public:
    struct Run
    {
        int32_t first;
        int32_t count;
    };

    PositionRuns() = default;
    // positions: ascending, each once.
    explicit PositionRuns(const std::vector<int> &positions);
    PositionRuns(int first, int count);

    const std::vector<Run> &runs() const { return m_runs; }
    size_t count() const;
    bool empty() const { return m_runs.empty(); }
    std::vector<int> positions() const;
    size_t memoryUse() const { return m_runs.capacity() * sizeof(Run); }

    // Where an entry that stood at position stands once entries were inserted at these
    // positions (ascending, as they stand afterwards).
    static int afterInsertion(int position, const std::vector<int> &inserted);
    // Where it stands once the entries at these ascending positions were removed; -1 when it
    // was one of them.
    static int afterRemoval(int position, const std::vector<int> &removed);

private:
    std::vector<Run> m_runs;
};
