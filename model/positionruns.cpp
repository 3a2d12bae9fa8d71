#include "model/positionruns.h"

#include <algorithm>

PositionRuns::PositionRuns(const std::vector<int> &positions)
{
    for (int p : positions) {
        if (!m_runs.empty() && m_runs.back().first + m_runs.back().count == p)
            ++m_runs.back().count;
        else
            m_runs.push_back({p, 1});
    }
    m_runs.shrink_to_fit();
}

PositionRuns::PositionRuns(int first, int count)
{
    if (count > 0)
        m_runs.push_back({first, count});
}

size_t PositionRuns::count() const
{
    size_t total = 0;
    for (const Run &run : m_runs)
        total += size_t(run.count);
    return total;
}

std::vector<int> PositionRuns::positions() const
{
    std::vector<int> out;
    out.reserve(count());
    for (const Run &run : m_runs) {
        for (int32_t i = 0; i < run.count; ++i)
            out.push_back(run.first + i);
    }
    return out;
}

// inserted[i] - i is how many old entries stand before the i-th inserted one; an old entry
// moves on by the number of inserted entries that have at most its position before them.
int PositionRuns::afterInsertion(int position, const std::vector<int> &inserted)
{
    size_t low = 0, high = inserted.size();
    while (low < high) {
        const size_t mid = (low + high) / 2;
        if (inserted[mid] - int(mid) <= position)
            low = mid + 1;
        else
            high = mid;
    }
    return position + int(low);
}

int PositionRuns::afterRemoval(int position, const std::vector<int> &removed)
{
    const auto at = std::lower_bound(removed.begin(), removed.end(), position);
    if (at != removed.end() && *at == position)
        return -1;
    return position - int(at - removed.begin());
}
