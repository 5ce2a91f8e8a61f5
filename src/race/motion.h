#pragma once

#include <array>

namespace race {

// Race attributes of one runner; element 0 unused (indexes 1..4 = Strength, Endurance, SecondWind, Will).
// single: the race start drew them, so quotients by 15 (and sums/halves before them) are rounded to float.
struct RaceAttrs {
    std::array<double, 5> value{};
    bool single = false;
};

// New position of one runner after one tick; clock is the race clock already advanced for this tick.
using MotionStep = double (*)(double pos, int startLen, const RaceAttrs &attrs, double clock);

struct DistanceModel {
    int discardPerCount;   // m of DiscardDraws on the first tick
    int startRange;        // R: StartLen = RandomInt(R) + B
    int startBase;         // B
    MotionStep step;
};

double motionStep1000(double pos, int startLen, const RaceAttrs &attrs, double clock);
double motionStep400(double pos, int startLen, const RaceAttrs &attrs, double clock);
double motionStep100(double pos, int startLen, const RaceAttrs &attrs, double clock);

// The model for a Distance (the number TextDist shows); nullptr for any other number.
const DistanceModel *distanceModel(double distance);

} // namespace race
