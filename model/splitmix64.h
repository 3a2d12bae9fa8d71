#pragma once

#include <cstdint>

// SplitMix64 (Steele, Lea and Flood), the generator behind shuffled printing. Its output for
// a seed is fixed for good: a sheet printed today and its answer key printed by a later
// version of the program must come out in the same order.
class SplitMix64
{
public:
    explicit SplitMix64(uint64_t seed) : m_state(seed) {}

    uint64_t next();

private:
    uint64_t m_state;
};
