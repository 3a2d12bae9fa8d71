/*
 * Each next() advances the state by a fixed step and returns it mixed.
 */
#include "model/splitmix64.h"

uint64_t SplitMix64::next()
{
    m_state += 0x9E3779B97F4A7C15ull;
    uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
