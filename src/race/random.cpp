#include "race/random.h"

namespace race {

double FixedRandom::next()
{
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits give every double of [0, 1) on a grid of 2^-53, never 1.
    return double(z >> 11) * 0x1.0p-53;
}

} // namespace race
