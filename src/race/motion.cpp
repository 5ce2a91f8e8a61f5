#include "race/motion.h"

// The rounding below is part of the game's behaviour: a runner may land a hair
// below or above a phase bound, which shifts his finishing tick. Build with
// -ffp-contract=off so that no product and sum are fused into one rounding.

namespace race {

namespace {

// a / 15; single attributes round the quotient to float.
double perFifteen(const RaceAttrs &attrs, int index)
{
    const double a = attrs.value[index];
    if (attrs.single)
        return static_cast<float>(a) / 15.0f;
    return a / 15.0;
}

// ((a + b) / 2) / 15; for single attributes every operation rounds to float.
double meanPerFifteen(const RaceAttrs &attrs, int first, int second)
{
    const double a = attrs.value[first];
    const double b = attrs.value[second];
    if (attrs.single) {
        const float sum = static_cast<float>(a) + static_cast<float>(b);
        const float mean = sum / 2.0f;
        return mean / 15.0f;
    }
    return ((a + b) / 2.0) / 15.0;
}

// (a / 15) × 8; the product with the whole number 8 stays in float for single attributes.
double eightPerFifteen(const RaceAttrs &attrs, int index)
{
    const double a = attrs.value[index];
    if (attrs.single) {
        const float quotient = static_cast<float>(a) / 15.0f;
        return quotient * 8.0f;
    }
    return (a / 15.0) * 8.0;
}

const DistanceModel model100{2, 100, 500, motionStep100};
const DistanceModel model400{1, 30, 125, motionStep400};
const DistanceModel model1000{1, 30, 50, motionStep1000};

} // namespace

double motionStep1000(double pos, int startLen, const RaceAttrs &attrs, double clock)
{
    const double s = startLen;
    // Separate tests, not an else-chain: the tick that crosses a bound also
    // gets the full step of the phase it enters.
    if (pos < s)
        pos = (perFifteen(attrs, 1) * 7.8) * clock;
    if (pos >= s && pos <= s + 150)
        pos = pos + ((meanPerFifteen(attrs, 1, 2) * 7.7) * 0.1);
    if (pos > s + 150 && pos <= s + 450)
        pos = pos + ((perFifteen(attrs, 2) * 7.6) * 0.1);
    if (pos > s + 450 && pos <= s + 750)
        pos = pos + ((perFifteen(attrs, 3) * 7.4) * 0.1);
    if (pos > s + 750 && pos <= s + 900)
        pos = pos + ((meanPerFifteen(attrs, 3, 4) * 7.7) * 0.1);
    if (pos > s + 900)
        pos = pos + ((perFifteen(attrs, 4) * 7.9) * 0.1);
    return pos;
}

double motionStep400(double pos, int startLen, const RaceAttrs &attrs, double clock)
{
    const double s = startLen;
    if (pos < s)
        pos = (eightPerFifteen(attrs, 1) * clock) * 2.5;
    if (pos >= s && pos <= s + 400)
        pos = pos + (((perFifteen(attrs, 2) * 7.7) * 0.1) * 2.5);
    if (pos > s + 400 && pos <= s + 750)
        pos = pos + (((perFifteen(attrs, 3) * 7.4) * 0.1) * 2.5);
    if (pos > s + 750)
        pos = pos + ((eightPerFifteen(attrs, 4) * 0.1) * 2.5);
    return pos;
}

double motionStep100(double pos, int startLen, const RaceAttrs &attrs, double clock)
{
    // One phase per tick, chosen on the previous tick's position: the tick
    // that first reaches the start length is still a start-phase tick.
    if (pos < startLen)
        return (eightPerFifteen(attrs, 1) * clock) * 10;
    return pos + ((eightPerFifteen(attrs, 4) * 0.1) * 10);
}

const DistanceModel *distanceModel(double distance)
{
    if (distance == 100)
        return &model100;
    if (distance == 400)
        return &model400;
    if (distance == 1000)
        return &model1000;
    return nullptr;
}

} // namespace race
