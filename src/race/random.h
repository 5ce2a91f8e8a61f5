#pragma once

#include <cstdint>

namespace race {

// The source of uniform numbers in [0, 1); tests may script their own.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// SplitMix64 from one fixed state: never seeded, so every run of the program
// starts the same sequence, and only the discarded draws make runs differ.
class FixedRandom : public RandomSource {
public:
    double next() override;

private:
    uint64_t m_state = 0x5374616469C3B672ull;
};

} // namespace race
