/*
 * Drives the race step functions tick by tick and checks the results against worked numbers. A
 * small harness rebuilds a race from tick 1, adding 0.1 to the clock each tick and feeding every
 * position back into the step. The table-driven suites read that run in three ways: the tick on
 * which the runner registers, the ticks on which he passes phase bounds, and his position after a
 * given tick. A fourth suite calls a step once with a chosen position and clock, so bounds and
 * rounding can be tested without running up to them. The last tests cover a runner with all
 * attributes zero and the lookup of a model by distance.
 */
#include "race/motion.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using race::MotionStep;
using race::RaceAttrs;

namespace {

using Attrs4 = std::array<double, 4>;

// Readable values for the single flag in the tables. The flag changes the last digits of a result:
// with a first attribute of 12, the first 400 m tick gives 1.6000000000000003 for Double and
// 1.600000023841858 for Single. That is enough to move a runner across a bound one tick earlier or
// later.
constexpr bool Single = true;
constexpr bool Double = false;

// Attributes are numbered from 1 in RaceAttrs but from 0 in the tables, so a[0] goes to value[1]
// and a[3] to value[4]. Element 0 of value is not written here.
RaceAttrs makeAttrs(const Attrs4 &a, bool single)
{
    RaceAttrs attrs;
    for (int i = 0; i < 4; ++i)
        attrs.value[i + 1] = a[i];
    attrs.single = single;
    return attrs;
}

// The race clock after n ticks, accumulated the way the race tick does it.
double clockAfter(int ticks)
{
    // Repeated addition matters, because 0.1 has no exact binary form and the error builds up.
    // After 85 ticks the sum is slightly under 8.5, so a start speed of 16 gives
    // 135.99999999999977 instead of 136. Computing ticks * 0.1 would lose this and break the exact
    // rows that use it.
    double clock = 0;
    for (int i = 0; i < ticks; ++i)
        clock += 0.1;
    return clock;
}

// One runner from the first tick of a race, the way the race tick drives him.
struct RaceRun {
    // Starts with the position before the race, so the index equals the tick number and back() is
    // the input for the next step.
    std::vector<double> pos{0.0}; // pos[n]: position after tick n
    int registeredOn = 0;         // 0: not registered within the tick limit
};

// Registration looks at the position from the tick before, so it comes one tick after the runner
// first reaches 1000. Example: 1000.66 is reached on tick 1313, and registeredOn becomes 1314. The
// default limit leaves room for the slowest finish in the tables, 2037; a run that hits the limit
// keeps registeredOn at 0.
RaceRun runRace(MotionStep step, int startLen, const RaceAttrs &attrs, int maxTicks = 3000)
{
    RaceRun run;
    double clock = 0;
    for (int tick = 1; tick <= maxTicks; ++tick) {
        // Advanced before the step is called, so tick 1 already sees a clock of 0.1 and moves the
        // runner.
        clock += 0.1;
        const double previous = run.pos.back();
        // Must be read from the position before this tick's move. Testing the new position instead
        // would make every registering tick one too early.
        const bool registers = previous >= 1000;
        // Moved once more on the registering tick, too.
        run.pos.push_back(step(previous, startLen, attrs, clock));
        if (registers) {
            // Set after the push, so a registered run has registeredOn + 1 positions and the last
            // index is the registering tick itself.
            run.registeredOn = tick;
            break;
        }
    }
    return run;
}

// First tick whose position is at least (reach) or above (!reach) the bound; 0 if none.
int firstTick(const RaceRun &run, double bound, bool reach)
{
    // Starts at 1 because pos[0] is the starting position, not a tick. That also keeps 0 free to
    // mean that the bound was not passed.
    for (size_t n = 1; n < run.pos.size(); ++n) {
        if (reach ? run.pos[n] >= bound : run.pos[n] > bound)
            return static_cast<int>(n);
    }
    return 0;
}

// Turns the row name into the std::string that the name generator has to return. GoogleTest
// accepts only letters, digits and underscores here and wants each name unique within its suite,
// so new rows need distinct names in that form.
std::string paramName(const char *name) { return name; }

// ---------------------------------------------------------------------------
// Registering tick

struct FinishCase {
    // Also printed by PrintTo when a row fails.
    const char *name;
    MotionStep step;
    Attrs4 attrs;
    bool single;
    // First and last start length, both included. One row covers a whole range when every length
    // in it gives the same tick; equal values test a single length.
    int firstStartLen;
    int lastStartLen;
    int registeredOn;
};

// GoogleTest finds this overload through the namespace of the parameter type, so it has to stay
// beside the struct. Without it a failing parameter would be shown as raw bytes.
void PrintTo(const FinishCase &c, std::ostream *os) { *os << c.name; }

class FinishTick : public ::testing::TestWithParam<FinishCase> {};

TEST_P(FinishTick, RegisteredOnExpectedTick)
{
    const FinishCase &c = GetParam();
    const RaceAttrs attrs = makeAttrs(c.attrs, c.single);
    // Uses EXPECT, not ASSERT, so one wrong start length does not hide the others, and the
    // appended S tells which of them failed.
    for (int s = c.firstStartLen; s <= c.lastStartLen; ++s)
        EXPECT_EQ(runRace(c.step, s, attrs).registeredOn, c.registeredOn) << "S = " << s;
}

// Ranges are split wherever the tick changes, and the change need not go one way: at 400 m with
// 10, 10, 9, 11 the lengths 139, 140 and 141 give 806, 805 and 806. A longer start helps when the
// first attribute is the strong one. At 100 m with 13 and 10, S = 500 leaves the start on tick 73
// at 506.13 and needs 93 more steps of 5.33, registering on 167; S = 599 leaves on tick 87 at
// 603.2 and needs 75, registering on 163.
const FinishCase finishCases[] = {
    // 1000 m
    {"m1000_15_15_15_15_double_S50to79", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 79, 1314},
    {"m1000_15_15_15_15_single_S50to79", race::motionStep1000, {15, 15, 15, 15}, Single, 50, 79, 1314},
    {"m1000_10_10_9_11_single_S50", race::motionStep1000, {10, 10, 9, 11}, Single, 50, 50, 2031},
    {"m1000_10_10_9_11_single_S64", race::motionStep1000, {10, 10, 9, 11}, Single, 64, 64, 2034},
    {"m1000_10_10_9_11_single_S79", race::motionStep1000, {10, 10, 9, 11}, Single, 79, 79, 2037},
    {"m1000_10_10_9_11_double_S50", race::motionStep1000, {10, 10, 9, 11}, Double, 50, 50, 2031},
    {"m1000_10_10_9_11_double_S64", race::motionStep1000, {10, 10, 9, 11}, Double, 64, 64, 2034},
    {"m1000_10_10_9_11_double_S79", race::motionStep1000, {10, 10, 9, 11}, Double, 79, 79, 2037},
    {"m1000_12_15_15_10_double_S78", race::motionStep1000, {12, 15, 15, 10}, Double, 78, 78, 1414},

    // 400 m, the table rows (doubles)
    {"m400_15_15_15_15_S125", race::motionStep400, {15, 15, 15, 15}, Double, 125, 125, 520},
    {"m400_15_15_15_15_S154", race::motionStep400, {15, 15, 15, 15}, Double, 154, 154, 520},
    {"m400_10_10_9_11_S125", race::motionStep400, {10, 10, 9, 11}, Double, 125, 125, 804},
    {"m400_10_10_9_11_S140", race::motionStep400, {10, 10, 9, 11}, Double, 140, 140, 805},
    {"m400_10_10_9_11_S154", race::motionStep400, {10, 10, 9, 11}, Double, 154, 154, 806},
    {"m400_12_11_9_10_S125", race::motionStep400, {12, 11, 9, 10}, Double, 125, 125, 769},
    {"m400_12_11_9_10_S140", race::motionStep400, {12, 11, 9, 10}, Double, 140, 140, 767},
    {"m400_12_11_9_10_S154", race::motionStep400, {12, 11, 9, 10}, Double, 154, 154, 765},
    {"m400_13_9_9_10_S140", race::motionStep400, {13, 9, 9, 10}, Double, 140, 140, 823},
    {"m400_9_10_9_9_S140", race::motionStep400, {9, 10, 9, 9}, Double, 140, 140, 834},
    // 400 m, a position a hair either side of S decides the tick
    {"m400_12_11_9_10_double_S136", race::motionStep400, {12, 11, 9, 10}, Double, 136, 136, 767},
    {"m400_12_11_9_10_single_S136", race::motionStep400, {12, 11, 9, 10}, Single, 136, 136, 768},
    // 400 m, start-length ranges
    {"m400_15_15_15_15_double_S125to154", race::motionStep400, {15, 15, 15, 15}, Double, 125, 154, 520},
    {"m400_15_15_15_15_single_S125to154", race::motionStep400, {15, 15, 15, 15}, Single, 125, 154, 520},
    {"m400_10_10_9_11_double_S125", race::motionStep400, {10, 10, 9, 11}, Double, 125, 125, 804},
    {"m400_10_10_9_11_double_S126to138", race::motionStep400, {10, 10, 9, 11}, Double, 126, 138, 805},
    {"m400_10_10_9_11_double_S139", race::motionStep400, {10, 10, 9, 11}, Double, 139, 139, 806},
    {"m400_10_10_9_11_double_S140", race::motionStep400, {10, 10, 9, 11}, Double, 140, 140, 805},
    {"m400_10_10_9_11_double_S141to154", race::motionStep400, {10, 10, 9, 11}, Double, 141, 154, 806},
    {"m400_10_10_9_11_single_S125", race::motionStep400, {10, 10, 9, 11}, Single, 125, 125, 804},
    {"m400_10_10_9_11_single_S126to138", race::motionStep400, {10, 10, 9, 11}, Single, 126, 138, 805},
    {"m400_10_10_9_11_single_S139", race::motionStep400, {10, 10, 9, 11}, Single, 139, 139, 806},
    {"m400_10_10_9_11_single_S140", race::motionStep400, {10, 10, 9, 11}, Single, 140, 140, 805},
    {"m400_10_10_9_11_single_S141to154", race::motionStep400, {10, 10, 9, 11}, Single, 141, 154, 806},
    {"m400_12_11_9_10_double_S125to127", race::motionStep400, {12, 11, 9, 10}, Double, 125, 127, 769},
    {"m400_12_11_9_10_double_S128", race::motionStep400, {12, 11, 9, 10}, Double, 128, 128, 768},
    {"m400_12_11_9_10_double_S129", race::motionStep400, {12, 11, 9, 10}, Double, 129, 129, 769},
    {"m400_12_11_9_10_double_S130to135", race::motionStep400, {12, 11, 9, 10}, Double, 130, 135, 768},
    {"m400_12_11_9_10_double_S137", race::motionStep400, {12, 11, 9, 10}, Double, 137, 137, 768},
    {"m400_12_11_9_10_double_S138to143", race::motionStep400, {12, 11, 9, 10}, Double, 138, 143, 767},
    {"m400_12_11_9_10_double_S144", race::motionStep400, {12, 11, 9, 10}, Double, 144, 144, 766},
    {"m400_12_11_9_10_double_S145", race::motionStep400, {12, 11, 9, 10}, Double, 145, 145, 767},
    {"m400_12_11_9_10_double_S146to151", race::motionStep400, {12, 11, 9, 10}, Double, 146, 151, 766},
    {"m400_12_11_9_10_double_S152", race::motionStep400, {12, 11, 9, 10}, Double, 152, 152, 765},
    {"m400_12_11_9_10_double_S153", race::motionStep400, {12, 11, 9, 10}, Double, 153, 153, 766},
    {"m400_12_11_9_10_double_S154", race::motionStep400, {12, 11, 9, 10}, Double, 154, 154, 765},
    {"m400_12_11_9_10_single_S125to129", race::motionStep400, {12, 11, 9, 10}, Single, 125, 129, 769},
    {"m400_12_11_9_10_single_S130to137", race::motionStep400, {12, 11, 9, 10}, Single, 130, 137, 768},
    {"m400_12_11_9_10_single_S138to145", race::motionStep400, {12, 11, 9, 10}, Single, 138, 145, 767},
    {"m400_12_11_9_10_single_S146to153", race::motionStep400, {12, 11, 9, 10}, Single, 146, 153, 766},
    {"m400_12_11_9_10_single_S154", race::motionStep400, {12, 11, 9, 10}, Single, 154, 154, 765},

    // 100 m, the table rows (doubles)
    {"m100_15_15_S500", race::motionStep100, {15, 0, 0, 15}, Double, 500, 500, 127},
    {"m100_15_15_S599", race::motionStep100, {15, 0, 0, 15}, Double, 599, 599, 127},
    {"m100_10_11_S550", race::motionStep100, {10, 0, 0, 11}, Double, 550, 550, 181},
    {"m100_13_10_S500", race::motionStep100, {13, 0, 0, 10}, Double, 500, 500, 167},
    {"m100_13_10_S599", race::motionStep100, {13, 0, 0, 10}, Double, 599, 599, 163},
    {"m100_9_9_S550", race::motionStep100, {9, 0, 0, 9}, Double, 550, 550, 210},
    // 100 m, start-length ranges
    {"m100_15_15_double_S500to599", race::motionStep100, {15, 0, 0, 15}, Double, 500, 599, 127},
    {"m100_15_15_single_S500to599", race::motionStep100, {15, 0, 0, 15}, Single, 500, 599, 127},
    {"m100_10_11_double_S500to554", race::motionStep100, {10, 10, 9, 11}, Double, 500, 554, 181},
    {"m100_10_11_double_S555to599", race::motionStep100, {10, 10, 9, 11}, Double, 555, 599, 182},
    {"m100_10_11_single_S500to501", race::motionStep100, {10, 10, 9, 11}, Single, 500, 501, 180},
    {"m100_10_11_single_S502to560", race::motionStep100, {10, 10, 9, 11}, Single, 502, 560, 181},
    {"m100_10_11_single_S561to599", race::motionStep100, {10, 10, 9, 11}, Single, 561, 599, 182},
    {"m100_13_10_double_S500to513", race::motionStep100, {13, 9, 9, 10}, Double, 500, 513, 167},
    {"m100_13_10_double_S514to540", race::motionStep100, {13, 9, 9, 10}, Double, 514, 540, 166},
    {"m100_13_10_double_S541to561", race::motionStep100, {13, 9, 9, 10}, Double, 541, 561, 165},
    {"m100_13_10_double_S562to582", race::motionStep100, {13, 9, 9, 10}, Double, 562, 582, 164},
    {"m100_13_10_double_S583to599", race::motionStep100, {13, 9, 9, 10}, Double, 583, 599, 163},
    {"m100_13_10_single_S500to513", race::motionStep100, {13, 9, 9, 10}, Single, 500, 513, 167},
    {"m100_13_10_single_S514to540", race::motionStep100, {13, 9, 9, 10}, Single, 514, 540, 166},
    {"m100_13_10_single_S541to561", race::motionStep100, {13, 9, 9, 10}, Single, 541, 561, 165},
    {"m100_13_10_single_S562to582", race::motionStep100, {13, 9, 9, 10}, Single, 562, 582, 164},
    {"m100_13_10_single_S583to599", race::motionStep100, {13, 9, 9, 10}, Single, 583, 599, 163},
};

// The generator replaces the default numeric suffix with the row name, so a single row can be
// picked with a test filter.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, FinishTick, ::testing::ValuesIn(finishCases),
                         [](const auto &info) { return paramName(info.param.name); });

// ---------------------------------------------------------------------------
// Ticks on which a runner passes from one phase into the next

struct PhaseCase {
    const char *name;
    MotionStep step;
    Attrs4 attrs;
    bool single;
    int startLen;
    // May be shorter than the list of bounds; only the leading entries given here are compared.
    std::vector<int> passTicks; // leaving the start phase first, then each later bound in order
    // One less than registeredOn for the same runner, since registration waits for the following
    // tick.
    int reachesFinishOn;        // first tick whose step gives 1000 or more
};

void PrintTo(const PhaseCase &c, std::ostream *os) { *os << c.name; }

// Offsets from the start length, not absolute positions: S = 50 at 1000 m gives bounds 200, 500,
// 800 and 950, and S = 125 at 400 m gives 525 and 875. They repeat the bounds used by the step
// functions and have to change together with them. The 100 m step falls through to an empty list,
// as it has no further bound after the start.
std::vector<int> upperBounds(MotionStep step)
{
    if (step == race::motionStep1000)
        return {150, 450, 750, 900};
    if (step == race::motionStep400)
        return {400, 750};
    return {};
}

class PhaseTicks : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(PhaseTicks, BoundsPassedOnExpectedTicks)
{
    const PhaseCase &c = GetParam();
    const RaceRun run = runRace(c.step, c.startLen, makeAttrs(c.attrs, c.single));

    // Leaving the start counts from reaching S, while the later bounds must be exceeded, because a
    // position exactly on an upper bound still belongs to the lower phase. Swapping the two modes
    // would give wrong ticks for a runner who lands exactly on a bound.
    std::vector<int> passed{firstTick(run, c.startLen, true)};
    for (int offset : upperBounds(c.step))
        passed.push_back(firstTick(run, c.startLen + offset, false));
    // Drops the bounds that the row does not list, so a row with one tick checks only the end of
    // the start phase. A row with too many ticks still fails, because the padding is 0 and no real
    // tick has that number.
    passed.resize(c.passTicks.size());

    EXPECT_EQ(passed, c.passTicks);
    EXPECT_EQ(firstTick(run, 1000, true), c.reachesFinishOn);
}

// The two 400 m rows with S = 136 show that leaving the start sooner can mean finishing later.
// Single leaves on tick 85 and stands at 137.412 + 1.412 = 138.824 after tick 86. Double stays in
// the faster start phase one tick longer and stands at 139.012, then reaches 1000 on tick 766
// against 767.
const PhaseCase phaseCases[] = {
    {"m1000_15_15_15_15_double_S50", race::motionStep1000, {15, 15, 15, 15}, Double, 50,
     {65, 258, 652, 1057, 1250}, 1313},
    {"m1000_15_15_15_15_single_S50", race::motionStep1000, {15, 15, 15, 15}, Single, 50,
     {65, 258, 652, 1057, 1250}, 1313},
    {"m1000_10_10_9_11_single_S50", race::motionStep1000, {10, 10, 9, 11}, Single, 50,
     {97, 388, 979, 1654, 1945}, 2030},
    {"m1000_12_15_15_10_double_S78", race::motionStep1000, {12, 15, 15, 10}, Double, 78, {126}, 1413},

    {"m400_15_15_15_15_S125", race::motionStep400, {15, 15, 15, 15}, Double, 125, {63, 270, 458}, 519},
    {"m400_15_15_15_15_S154", race::motionStep400, {15, 15, 15, 15}, Double, 154, {78, 284, 472}, 519},
    {"m400_10_10_9_11_S125", race::motionStep400, {10, 10, 9, 11}, Double, 125, {94, 405, 719}, 803},
    {"m400_10_10_9_11_S140", race::motionStep400, {10, 10, 9, 11}, Double, 140, {106, 416, 730}, 804},
    {"m400_10_10_9_11_S154", race::motionStep400, {10, 10, 9, 11}, Double, 154, {116, 427, 741}, 805},
    {"m400_12_11_9_10_S125", race::motionStep400, {12, 11, 9, 10}, Double, 125, {79, 361, 675}, 768},
    {"m400_12_11_9_10_S140", race::motionStep400, {12, 11, 9, 10}, Double, 140, {88, 370, 685}, 766},
    {"m400_12_11_9_10_S154", race::motionStep400, {12, 11, 9, 10}, Double, 154, {97, 379, 693}, 764},
    {"m400_13_9_9_10_S140", race::motionStep400, {13, 9, 9, 10}, Double, 140, {81, 426, 741}, 822},
    {"m400_9_10_9_9_S140", race::motionStep400, {9, 10, 9, 9}, Double, 140, {117, 428, 742}, 833},
    {"m400_10_10_9_11_single_S140", race::motionStep400, {10, 10, 9, 11}, Single, 140, {105}, 804},
    {"m400_12_11_9_10_double_S136", race::motionStep400, {12, 11, 9, 10}, Double, 136, {86}, 766},
    {"m400_12_11_9_10_single_S136", race::motionStep400, {12, 11, 9, 10}, Single, 136, {85}, 767},

    {"m100_15_15_S500", race::motionStep100, {15, 0, 0, 15}, Double, 500, {63}, 126},
    {"m100_15_15_S599", race::motionStep100, {15, 0, 0, 15}, Double, 599, {75}, 126},
    {"m100_10_11_S550", race::motionStep100, {10, 0, 0, 11}, Double, 550, {104}, 180},
    {"m100_13_10_S500", race::motionStep100, {13, 0, 0, 10}, Double, 500, {73}, 166},
    {"m100_13_10_S599", race::motionStep100, {13, 0, 0, 10}, Double, 599, {87}, 162},
    {"m100_9_9_S550", race::motionStep100, {9, 0, 0, 9}, Double, 550, {115}, 209},
};

INSTANTIATE_TEST_SUITE_P(WorkedExamples, PhaseTicks, ::testing::ValuesIn(phaseCases),
                         [](const auto &info) { return paramName(info.param.name); });

// ---------------------------------------------------------------------------
// Positions after given ticks

struct PositionCase {
    const char *name;
    MotionStep step;
    Attrs4 attrs;
    bool single;
    int startLen;
    // Also the tick limit of the run, so it must not lie beyond the registering tick, where the
    // run stops.
    int tick;
    double expected;
    double tolerance; // 0: the exact double
};

void PrintTo(const PositionCase &c, std::ostream *os) { *os << c.name; }

class PositionAfterTick : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionAfterTick, MatchesWorkedExample)
{
    const PositionCase &c = GetParam();
    const RaceRun run = runRace(c.step, c.startLen, makeAttrs(c.attrs, c.single), c.tick);
    // Has to be an ASSERT: if the runner registers early, the vector is too short and the index
    // below would read past its end.
    ASSERT_EQ(static_cast<int>(run.pos.size()), c.tick + 1);
    // Exact comparison is deliberate for these rows, since the last bits of the position decide
    // which phase comes next.
    if (c.tolerance == 0)
        EXPECT_EQ(run.pos[c.tick], c.expected);
    else
        EXPECT_NEAR(run.pos[c.tick], c.expected, c.tolerance);
}

// Half a unit in the last printed digit: Cent suits expected values rounded to two decimals, Milli
// those rounded to three. Tight allows only for double rounding noise. It is too narrow for Single
// rows, whose float quotients are off by about 1e-8, which is why the single first tick at 1000 m
// uses 1e-7.
constexpr double Cent = 0.005;
constexpr double Milli = 0.0005;
constexpr double Tight = 1e-12;

// The exact rows sit where a tiny error changes the outcome. At 100 m with 15 and 15 the runner
// gains 8 per tick, so 125 ticks should make 1000, but the summed value is 999.9999999999995. He
// therefore reaches the finish only on tick 126, at just under 1008.
const PositionCase positionCases[] = {
    // 1000 m: first tick, then both sides of each bound for 15, 15, 15, 15 with S = 50
    {"m1000_15_tick1", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 1, 0.78, Tight},
    {"m1000_10_single_tick1", race::motionStep1000, {10, 10, 9, 11}, Single, 50, 1, 0.52, 1e-7},
    {"m1000_10_double_tick1", race::motionStep1000, {10, 10, 9, 11}, Double, 50, 1, 0.52, Tight},
    {"m1000_15_tick64", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 64, 49.92, Cent},
    {"m1000_15_tick65", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 65, 51.47, Cent},
    {"m1000_15_tick257", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 257, 199.31, Cent},
    {"m1000_15_tick258", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 258, 200.84, Cent},
    {"m1000_15_tick651", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 651, 499.52, Cent},
    {"m1000_15_tick652", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 652, 501.02, Cent},
    {"m1000_15_tick1056", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 1056, 799.98, Cent},
    {"m1000_15_tick1057", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 1057, 801.49, Cent},
    {"m1000_15_tick1249", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 1249, 949.33, Cent},
    {"m1000_15_tick1250", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 1250, 950.89, Cent},
    {"m1000_15_tick1312", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 1312, 999.87, Cent},
    {"m1000_15_tick1313", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 1313, 1000.66, Cent},
    {"m1000_12_15_15_10_S78_tick125", race::motionStep1000, {12, 15, 15, 10}, Double, 78, 125,
     77.99999999999983, 0},
    {"m1000_12_15_15_10_S78_tick126", race::motionStep1000, {12, 15, 15, 10}, Double, 78, 126, 79.32, Cent},

    // 400 m, 15, 15, 15, 15 with S = 125
    {"m400_15_tick1", race::motionStep400, {15, 15, 15, 15}, Double, 125, 1, 2, Tight},
    {"m400_15_tick62", race::motionStep400, {15, 15, 15, 15}, Double, 125, 62, 124, Milli},
    {"m400_15_tick63", race::motionStep400, {15, 15, 15, 15}, Double, 125, 63, 127.925, Milli},
    {"m400_15_tick269", race::motionStep400, {15, 15, 15, 15}, Double, 125, 269, 524.475, Milli},
    {"m400_15_tick270", race::motionStep400, {15, 15, 15, 15}, Double, 125, 270, 528.25, Milli},
    {"m400_15_tick457", race::motionStep400, {15, 15, 15, 15}, Double, 125, 457, 874.2, Milli},
    {"m400_15_tick458", race::motionStep400, {15, 15, 15, 15}, Double, 125, 458, 878.05, Milli},
    {"m400_15_tick519", race::motionStep400, {15, 15, 15, 15}, Double, 125, 519, 1000.05, Milli},
    // 400 m, reaching 1000 (the table's positions)
    {"m400_15_S154_tick519", race::motionStep400, {15, 15, 15, 15}, Double, 154, 519, 1000.125, Milli},
    {"m400_12_11_9_10_S125_tick768", race::motionStep400, {12, 11, 9, 10}, Double, 125, 768, 1000.885, Milli},
    {"m400_12_11_9_10_S140_tick766", race::motionStep400, {12, 11, 9, 10}, Double, 140, 766, 1000.395, Milli},
    {"m400_12_11_9_10_S154_tick764", race::motionStep400, {12, 11, 9, 10}, Double, 154, 764, 1000.352, Milli},
    {"m400_13_9_9_10_S140_tick822", race::motionStep400, {13, 9, 9, 10}, Double, 140, 822, 1000.123, Milli},
    {"m400_9_10_9_9_S140_tick833", race::motionStep400, {9, 10, 9, 9}, Double, 140, 833, 1000.850, Milli},
    {"m400_10_10_9_11_single_S140_tick804", race::motionStep400, {10, 10, 9, 11}, Single, 140, 804, 1000.050,
     Milli},
    // 400 m, 12, 11, 9, 10 with S = 136: the side of S decided by rounding
    {"m400_12_11_9_10_double_S136_tick85", race::motionStep400, {12, 11, 9, 10}, Double, 136, 85,
     135.99999999999977, 0},
    {"m400_12_11_9_10_double_S136_tick86", race::motionStep400, {12, 11, 9, 10}, Double, 136, 86, 139.012, Milli},
    {"m400_12_11_9_10_single_S136_tick85", race::motionStep400, {12, 11, 9, 10}, Single, 136, 85, 137.412, Milli},

    // 100 m: the exact doubles of the worked examples
    {"m100_15_tick1", race::motionStep100, {15, 0, 0, 15}, Double, 500, 1, 8.0, 0},
    {"m100_15_tick3", race::motionStep100, {15, 0, 0, 15}, Double, 500, 3, 24.000000000000004, 0},
    {"m100_15_tick62", race::motionStep100, {15, 0, 0, 15}, Double, 500, 62, 495.99999999999955, 0},
    {"m100_15_S500_tick63", race::motionStep100, {15, 0, 0, 15}, Double, 500, 63, 503.9999999999995, 0},
    {"m100_15_S500_tick125", race::motionStep100, {15, 0, 0, 15}, Double, 500, 125, 999.9999999999995, 0},
    {"m100_15_S500_tick126", race::motionStep100, {15, 0, 0, 15}, Double, 500, 126, 1007.9999999999995, 0},
    {"m100_15_S599_tick75", race::motionStep100, {15, 0, 0, 15}, Double, 599, 75, 599.9999999999991, 0},
    {"m100_15_S599_tick126", race::motionStep100, {15, 0, 0, 15}, Double, 599, 126, 1007.9999999999991, 0},
    {"m100_10_11_S550_tick104", race::motionStep100, {10, 0, 0, 11}, Double, 550, 104, 554.6666666666656, 0},
    {"m100_10_11_S550_tick180", race::motionStep100, {10, 0, 0, 11}, Double, 550, 180, 1000.5333333333328, 0},
    {"m100_13_10_S500_tick73", race::motionStep100, {13, 0, 0, 10}, Double, 500, 73, 506.13333333333264, 0},
    {"m100_13_10_S500_tick166", race::motionStep100, {13, 0, 0, 10}, Double, 500, 166, 1002.133333333336, 0},
    {"m100_13_10_S599_tick87", race::motionStep100, {13, 0, 0, 10}, Double, 599, 87, 603.199999999999, 0},
    {"m100_13_10_S599_tick162", race::motionStep100, {13, 0, 0, 10}, Double, 599, 162, 1003.2000000000019, 0},
    {"m100_9_9_S550_tick115", race::motionStep100, {9, 0, 0, 9}, Double, 550, 115, 551.9999999999989, 0},
    {"m100_9_9_S550_tick209", race::motionStep100, {9, 0, 0, 9}, Double, 550, 209, 1003.1999999999946, 0},
};

INSTANTIATE_TEST_SUITE_P(WorkedExamples, PositionAfterTick, ::testing::ValuesIn(positionCases),
                         [](const auto &info) { return paramName(info.param.name); });

// ---------------------------------------------------------------------------
// Single steps: phase bounds and rounding

struct StepCase {
    const char *name;
    MotionStep step;
    Attrs4 attrs;
    bool single;
    int startLen;
    // The position before the step. In the start phase at 400 m and 100 m it only selects the
    // phase; the new position is then computed from the clock.
    double pos;
    // Counts only while the runner is in the start phase. Rows further on pass an arbitrary value:
    // at 100 m, 500 with a clock of 100 still gives 508.
    double clock;
    double expected;
    double tolerance; // 0: the exact double
};

void PrintTo(const StepCase &c, std::ostream *os) { *os << c.name; }

class SingleStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(SingleStep, GivesExpectedPosition)
{
    const StepCase &c = GetParam();
    const double result = c.step(c.pos, c.startLen, makeAttrs(c.attrs, c.single), c.clock);
    if (c.tolerance == 0)
        EXPECT_EQ(result, c.expected);
    else
        EXPECT_NEAR(result, c.expected, c.tolerance);
}

// Speeds scale with the attribute over 15, so the numbers can be checked by hand. At 400 m with
// all 15 a start speed of 20 and a clock of 6.25 give 125, which is S, and the next phase adds
// 1.925 to make 126.925. From 525 the step 1.925 leads to 526.925, which is over the bound, so
// 1.85 follows and the result is 528.775. For a mean at 1000 m, 10 and 11 give 10.5, and 0.77 *
// 10.5 / 15 is the 0.539 added to 50.
const StepCase stepCases[] = {
    // The start phase landing exactly on S gets the next phase's step in the same tick.
    {"m400_startPhaseExactlyOnS", race::motionStep400, {15, 15, 15, 15}, Double, 125, 0, 6.25, 126.925, Tight},
    // A position exactly on an upper bound gets its own phase's step, and the next phase's once over it.
    {"m400_onUpperBoundOfB", race::motionStep400, {15, 15, 15, 15}, Double, 125, 525, 1, 528.775, Tight},
    {"m400_onUpperBoundOfC", race::motionStep400, {15, 15, 15, 15}, Double, 125, 875, 1, 878.85, Tight},
    {"m1000_onUpperBoundOfB", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 200, 1, 201.53, Tight},
    {"m1000_onUpperBoundOfC", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 500, 1, 501.5, Tight},
    {"m1000_onUpperBoundOfD", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 800, 1, 801.51, Tight},
    {"m1000_onUpperBoundOfE", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 950, 1, 951.56, Tight},
    // A step that lands exactly on an upper bound stays there for this tick
    // (499.24 + 0.76 and 799.26 + 0.74 round to exactly 500 and 800).
    {"m1000_stepLandsOnUpperBoundOfC", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 499.24, 1, 500, 0},
    {"m1000_stepLandsOnUpperBoundOfD", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 799.26, 1, 800, 0},
    {"m1000_pastFinish", race::motionStep1000, {15, 15, 15, 15}, Double, 50, 1000.5, 130, 1001.29, Tight},
    // The start phase rounding decides the side of S: phase A alone, with S out of reach.
    {"m400_12_double_startPhaseAtTick85", race::motionStep400, {12, 11, 9, 10}, Double, 200, 0, clockAfter(85),
     135.99999999999977, 0},
    {"m400_12_single_startPhaseAtTick85", race::motionStep400, {12, 11, 9, 10}, Single, 200, 0, clockAfter(85),
     136.0000020265577, 0},
    // Rounding of each operation in turn, float for the quotients of single attributes.
    {"m400_double_firstTick", race::motionStep400, {12, 11, 9, 10}, Double, 125, 0, 0.1, 1.6000000000000003, 0},
    {"m400_single_firstTick", race::motionStep400, {12, 11, 9, 10}, Single, 125, 0, 0.1, 1.600000023841858, 0},
    {"m400_single_phaseC", race::motionStep400, {12, 11, 9, 10}, Single, 125, 600, 1, 601.1100000441074, 0},
    {"m400_single_phaseD", race::motionStep400, {12, 11, 9, 11}, Single, 125, 900, 1, 901.4666666984558, 0},
    {"m1000_double_meanOfStrengthAndEndurance", race::motionStep1000, {10, 11, 9, 10}, Double, 50, 50, 1, 50.539,
     0},
    {"m1000_single_meanOfStrengthAndEndurance", race::motionStep1000, {10, 11, 9, 10}, Single, 50, 50, 1,
     50.538999990820884, 0},
    {"m1000_double_meanOfSecondWindAndWill", race::motionStep1000, {10, 10, 9, 10}, Double, 50, 801, 1,
     801.4876666666667, 0},
    {"m1000_single_meanOfSecondWindAndWill", race::motionStep1000, {10, 10, 9, 10}, Single, 50, 801, 1,
     801.4876666605472, 0},
    {"m100_double_startPhase", race::motionStep100, {10, 10, 9, 11}, Double, 500, 0, 0.1, 5.333333333333333, 0},
    {"m100_single_startPhase", race::motionStep100, {10, 10, 9, 11}, Single, 500, 0, 0.1, 5.333333492279053, 0},
    // A fused multiply-add of the step into the position would give ...333 here.
    {"m1000_unfusedAddition", race::motionStep1000, {15, 14, 15, 15}, Double, 50, 200.3, 1, 201.00933333333336, 0},
    // At 100 m the incoming position alone picks the one phase.
    {"m100_justBelowS", race::motionStep100, {15, 0, 0, 15}, Double, 500, 499.9, 6.25, 500, Tight},
    {"m100_onS", race::motionStep100, {15, 0, 0, 15}, Double, 500, 500, 100, 508, Tight},
    {"m100_pastFinish", race::motionStep100, {15, 0, 0, 15}, Double, 500, 1005, 12.7, 1013, Tight},
};

INSTANTIATE_TEST_SUITE_P(Steps, SingleStep, ::testing::ValuesIn(stepCases),
                         [](const auto &info) { return paramName(info.param.name); });

// ---------------------------------------------------------------------------

TEST(MotionStep, RunnerWithoutAttributesStaysAtStart)
{
    // Each step is paired with the lowest start length of its distance.
    const std::pair<MotionStep, int> models[] = {
        {race::motionStep1000, 50}, {race::motionStep400, 125}, {race::motionStep100, 500}};
    for (bool single : {Double, Single}) {
        for (const auto &[step, startLen] : models) {
            // With zero speed the position never reaches S, so the run uses up all 2500 ticks and
            // holds 2501 positions.
            const RaceRun run = runRace(step, startLen, makeAttrs({0, 0, 0, 0}, single), 2500);
            EXPECT_EQ(run.registeredOn, 0);
            // Compared exactly, as zero times any clock is still zero. The ASSERT ends the test at
            // the first wrong position instead of reporting thousands.
            for (double pos : run.pos)
                ASSERT_EQ(pos, 0.0);
        }
    }
}

TEST(DistanceModel, ModelForEachDistance)
{
    struct Expected {
        double distance;
        int discardPerCount;
        int startRange;
        int startBase;
        MotionStep step;
    };
    // Start base and range match the lengths used in the tables above: base 500 with range 100
    // covers 500 to 599, 125 with 30 covers 125 to 154, and 50 with 30 covers 50 to 79. The upper
    // end is base + range - 1.
    const Expected cases[] = {
        {100, 2, 100, 500, race::motionStep100},
        {400, 1, 30, 125, race::motionStep400},
        {1000, 1, 30, 50, race::motionStep1000},
    };
    for (const Expected &e : cases) {
        const race::DistanceModel *model = race::distanceModel(e.distance);
        // Stops before the pointer is dereferenced when a distance has no model.
        ASSERT_NE(model, nullptr) << e.distance;
        EXPECT_EQ(model->discardPerCount, e.discardPerCount) << e.distance;
        EXPECT_EQ(model->startRange, e.startRange) << e.distance;
        EXPECT_EQ(model->startBase, e.startBase) << e.distance;
        EXPECT_EQ(model->step, e.step) << e.distance;
    }
}

TEST(DistanceModel, NoModelForOtherDistances)
{
    // The lookup must match the distance exactly: 100.5 is not rounded to 100, and the sign is not
    // ignored for -100. Callers therefore have to handle a null result.
    for (double distance : {0.0, 250.0, 100.5, -100.0, 4000.0})
        EXPECT_EQ(race::distanceModel(distance), nullptr) << distance;
}

} // namespace
