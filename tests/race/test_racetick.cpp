#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "race/values.h"
#include "support/scripted.h"

using race::GameState;
using testing_support::ProgramFixture;
using ui::Shape;

namespace {

using Attrs4 = std::array<double, 4>;

constexpr Attrs4 Fast{15, 15, 15, 15};
constexpr Attrs4 Slow{10, 10, 9, 11};

// Lane centres by slot: the guest on top, slot 6 at the bottom.
constexpr std::array<double, 8> LaneY{0, 55, 45, 35, 25, 15, 5, 65};

void chooseDistance(ProgramFixture &f, int distance)
{
    const int steps = distance == 100 ? 0 : distance == 400 ? 1 : 2;
    for (int i = 0; i < steps; ++i)
        f.clickMain("CommandDb");
    ASSERT_EQ(f.main().TextDist->text, std::to_string(distance));
}

void addGuestDirectly(ProgramFixture &f)
{
    f.state().GuestPresent = 1;
    f.state().GuestStatedTimes = {"", "12", "60"};
}

void setAttrs(GameState &s, int slot, const Attrs4 &a)
{
    s.RaceAttr[slot].single = false;
    for (int i = 0; i < 4; ++i)
        s.RaceAttr[slot].value[i + 1] = a[i];
}

// Advances the program to the race timer's next tick; false when it is stopped.
bool tick(ProgramFixture &f)
{
    const int interval = f.main().Timer1->interval();
    if (interval == 0)
        return false;
    f.program.advanceBy(interval);
    return true;
}

void ticks(ProgramFixture &f, int n)
{
    for (int i = 0; i < n; ++i)
        ASSERT_TRUE(tick(f)) << "the race timer stopped before tick " << i + 1;
}

int slotsInRace(ProgramFixture &f)
{
    return f.state().GuestInRace != 0 ? 7 : 6;
}

std::string describe(const Shape &shape)
{
    std::ostringstream os;
    os.precision(17);
    ui::PrintTo(shape, &os);
    return os.str();
}

std::vector<std::string> describe(const std::vector<Shape> &shapes)
{
    std::vector<std::string> out;
    for (const Shape &s : shapes)
        out.push_back(describe(s));
    return out;
}

std::vector<Shape> laneLines()
{
    std::vector<Shape> lines;
    for (double y : {10, 20, 30, 40, 50, 60})
        lines.push_back({Shape::Line, 0, y, 1000, y, 0});
    return lines;
}

Shape runnerCircle(double x, int slot)
{
    return {Shape::Circle, x, LaneY[slot], x, LaneY[slot], 3};
}

bool anyResults(GameState &s, int distance)
{
    const auto results = s.lastResults(distance);
    for (int k = 1; k <= 7; ++k)
        if (results->places[k].has_value() || !results->times[k].empty())
            return true;
    return false;
}

// One whole race, tick by tick, with what each tick showed.
struct RaceLog {
    int ticks = 0;
    std::array<int, 8> registeredOn{};            // tick that filled the slot's place box
    std::vector<std::array<double, 8>> posAfter;  // [n]: positions after tick n; [0] before the first
    std::vector<std::string> clockText;           // [n]: TextV after tick n
    std::vector<int> intervalAfter;               // [n]: the race timer's interval after tick n
    std::string trackFault;                       // the first tick whose picture was wrong
    int resultsOn = 0;                            // first tick after which LastResults held anything
};

// Plays until the race timer stops, checking every tick's picture against the
// runners it should hold: the lane lines, then each runner not finished before
// the tick, in slot order, at his new position.
RaceLog playRace(ProgramFixture &f, int maxTicks = 4000)
{
    GameState &s = f.state();
    RaceLog log;
    log.posAfter.push_back(s.Pos);
    log.clockText.push_back(f.main().TextV->text);
    log.intervalAfter.push_back(f.main().Timer1->interval());
    while (log.ticks < maxTicks) {
        const std::array<int, 8> finishedBefore = s.Finished;
        if (!tick(f))
            break;
        const int n = ++log.ticks;
        log.posAfter.push_back(s.Pos);
        log.clockText.push_back(f.main().TextV->text);
        log.intervalAfter.push_back(f.main().Timer1->interval());
        std::vector<Shape> expected = laneLines();
        for (int k = 1; k <= slotsInRace(f); ++k) {
            if (finishedBefore[k] != 1)
                expected.push_back(runnerCircle(s.Pos[k], k));
            if (log.registeredOn[k] == 0 && !f.main().placeBox[k]->text.empty())
                log.registeredOn[k] = n;
        }
        if (log.resultsOn == 0 && anyResults(s, int(f.main().distance())))
            log.resultsOn = n;
        if (log.trackFault.empty() && describe(f.main().track.shapes()) != describe(expected))
            log.trackFault = "tick " + std::to_string(n);
    }
    return log;
}

struct Snapshot {
    uint64_t trackRevision;
    std::vector<std::string> shapes;
    std::vector<std::string> texts; // TextV, the place boxes, the time boxes
    double clock;
    std::array<double, 8> pos;
    std::array<int, 8> startLen, startLenDrawn, finished;
    int skipDone, nextPlace, interval;
    long draws;

    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot(ProgramFixture &f)
{
    GameState &s = f.state();
    Snapshot shot{f.main().track.revision(), describe(f.main().track.shapes()), {f.main().TextV->text},
                  s.RaceClock, s.Pos, s.StartLen, s.StartLenDrawn, s.Finished, s.SkipDone, s.NextPlace,
                  f.main().Timer1->interval(), f.random.draws};
    for (int k = 1; k <= 7; ++k)
        shot.texts.push_back(f.main().placeBox[k]->text);
    for (int k = 1; k <= 7; ++k)
        shot.texts.push_back(f.main().timeBox[k]->text);
    return shot;
}

// ---------------------------------------------------------------------------
// The clock

struct ClockCase {
    int ticks;
    const char *text;
    double accumulated; // 0: no literal to compare with
};

void PrintTo(const ClockCase &c, std::ostream *os) { *os << c.ticks << " ticks"; }

class RaceTickClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(RaceTickClock, ShowsTenthsAndKeepsTheAccumulatedSum)
{
    const ClockCase &c = GetParam();
    ProgramFixture f;
    chooseDistance(f, 1000);
    f.clickMain("Command1");
    // Nobody moves, so the race outlasts every case.
    for (int k = 1; k <= 6; ++k)
        setAttrs(f.state(), k, {0, 0, 0, 0});
    ticks(f, c.ticks);

    double sum = 0;
    for (int i = 0; i < c.ticks; ++i)
        sum += 0.1;
    EXPECT_EQ(f.main().TextV->text, c.text);
    EXPECT_EQ(f.state().RaceClock, sum);
    if (c.accumulated != 0) {
        EXPECT_EQ(f.state().RaceClock, c.accumulated);
    }
}

INSTANTIATE_TEST_SUITE_P(Ticks, RaceTickClock,
                         ::testing::Values(ClockCase{1, "0.1", 0.1}, ClockCase{10, "1", 0},
                                           ClockCase{60, "6", 5.9999999999999947},
                                           ClockCase{61, "6.1", 0}, ClockCase{85, "8.5", 8.499999999999986},
                                           ClockCase{125, "12.5", 12.499999999999972},
                                           ClockCase{804, "80.4", 0}, ClockCase{2031, "203.1", 0}));

// ---------------------------------------------------------------------------
// Two runners over the line in the same tick

struct SameTickCase {
    const char *name;
    int distance;
    bool guest;
    int first, second;   // the two fast slots, in slot order
    int registeredOn;    // they reach 1000 on the tick before
    const char *timeText;
};

void PrintTo(const SameTickCase &c, std::ostream *os) { *os << c.name; }

class RaceTickSameTick : public ::testing::TestWithParam<SameTickCase> {};

TEST_P(RaceTickSameTick, ConsecutivePlacesInSlotOrderAndOneTime)
{
    const SameTickCase &c = GetParam();
    ProgramFixture f;
    chooseDistance(f, c.distance);
    if (c.guest)
        addGuestDirectly(f);
    ASSERT_TRUE(f.clickMain("Command1"));
    GameState &s = f.state();
    // All four attributes 15 finish on the same tick whatever the start length.
    for (int k = 1; k <= slotsInRace(f); ++k)
        setAttrs(s, k, k == c.first || k == c.second ? Fast : Slow);

    ticks(f, c.registeredOn - 1);
    EXPECT_GE(s.Pos[c.first], 1000);
    EXPECT_GE(s.Pos[c.second], 1000);
    EXPECT_EQ(f.main().placeBox[c.first]->text, "");
    EXPECT_EQ(f.main().placeBox[c.second]->text, "");
    const double firstBefore = s.Pos[c.first];

    ticks(f, 1);
    EXPECT_EQ(f.main().placeBox[c.first]->text, "1");
    EXPECT_EQ(f.main().placeBox[c.second]->text, "2");
    EXPECT_EQ(f.main().timeBox[c.first]->text, c.timeText);
    EXPECT_EQ(f.main().timeBox[c.second]->text, c.timeText);
    EXPECT_EQ(f.main().TextV->text, c.timeText);
    EXPECT_EQ(s.NextPlace, 3);
    for (int k = 1; k <= 7; ++k) {
        if (k == c.first || k == c.second)
            continue;
        EXPECT_EQ(f.main().placeBox[k]->text, "") << "slot " << k;
        EXPECT_EQ(f.main().timeBox[k]->text, "") << "slot " << k;
    }
    // The registering tick moves them once more.
    EXPECT_GT(s.Pos[c.first], firstBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Races, RaceTickSameTick,
    ::testing::Values(SameTickCase{"m100_slots2and5", 100, false, 2, 5, 127, "12.7"},
                      SameTickCase{"m400_slots1and6", 400, false, 1, 6, 520, "52"},
                      SameTickCase{"m1000_slots3and4", 1000, false, 3, 4, 1314, "131.4"},
                      SameTickCase{"m100_slot6andGuest", 100, true, 6, 7, 127, "12.7"},
                      SameTickCase{"m1000_slot1andGuest", 1000, true, 1, 7, 1314, "131.4"}),
    [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A whole race with the random attributes of the start

struct RaceCase {
    const char *name;
    int distance;
    bool guest;
    int startRange, startBase;
};

void PrintTo(const RaceCase &c, std::ostream *os) { *os << c.name; }

class RaceTickWholeRace : public ::testing::TestWithParam<RaceCase> {
protected:
    void SetUp() override
    {
        const RaceCase &c = GetParam();
        chooseDistance(f, c.distance);
        if (c.guest)
            addGuestDirectly(f);
        f.program.advanceBy(1234); // a SkipCounter other than 0 at the start and the first tick
        ASSERT_TRUE(f.clickMain("Command1"));
        log = playRace(f);
    }

    ProgramFixture f;
    RaceLog log;
};

TEST_P(RaceTickWholeRace, EndsOnTheLastRegistration)
{
    const int runners = slotsInRace(f);
    const int last = *std::max_element(log.registeredOn.begin() + 1, log.registeredOn.begin() + 1 + runners);
    ASSERT_GT(last, 0) << "somebody never finished";
    EXPECT_EQ(log.ticks, last);
    EXPECT_EQ(f.main().Timer1->interval(), 0);
    for (int n = 1; n < last; ++n)
        ASSERT_EQ(log.intervalAfter[n], 100) << "stopped on tick " << n;
    EXPECT_EQ(f.state().NextPlace, runners + 1);

    // Nothing happens after the end.
    const Snapshot atEnd = snapshot(f);
    f.program.advanceBy(10000);
    EXPECT_TRUE(snapshot(f) == atEnd);
}

TEST_P(RaceTickWholeRace, PlacesFollowTheRegisteringTickThenTheSlot)
{
    const int runners = slotsInRace(f);
    std::vector<int> bySlot;
    for (int k = 1; k <= runners; ++k)
        bySlot.push_back(k);
    std::stable_sort(bySlot.begin(), bySlot.end(),
                     [&](int a, int b) { return log.registeredOn[a] < log.registeredOn[b]; });
    for (int place = 1; place <= runners; ++place) {
        const int k = bySlot[place - 1];
        EXPECT_EQ(f.main().placeBox[k]->text, std::to_string(place)) << "slot " << k;
        // The clock of the registering tick, and the finish seen one tick late.
        const int n = log.registeredOn[k];
        EXPECT_EQ(f.main().timeBox[k]->text, log.clockText[n]) << "slot " << k;
        EXPECT_GE(log.posAfter[n - 1][k], 1000) << "slot " << k;
        ASSERT_GE(n, 2);
        EXPECT_LT(log.posAfter[n - 2][k], 1000) << "slot " << k;
        EXPECT_GT(log.posAfter[n][k], log.posAfter[n - 1][k]) << "slot " << k << " not moved on registering";
        // Not moved after that.
        EXPECT_EQ(f.state().Pos[k], log.posAfter[n][k]) << "slot " << k;
    }
    if (runners == 6) {
        EXPECT_EQ(f.main().placeBox[7]->text, "");
        EXPECT_EQ(f.main().timeBox[7]->text, "");
    }
}

TEST_P(RaceTickWholeRace, ClockShowsTheTickInTenths)
{
    for (int n = 1; n <= log.ticks; ++n)
        ASSERT_EQ(log.clockText[n], race::NumberText(n / 10.0)) << "tick " << n;
}

TEST_P(RaceTickWholeRace, StartLengthsInTheModelsRange)
{
    const RaceCase &c = GetParam();
    for (int k = 1; k <= slotsInRace(f); ++k) {
        EXPECT_EQ(f.state().StartLenDrawn[k], 1);
        EXPECT_GE(f.state().StartLen[k], c.startBase) << "slot " << k;
        EXPECT_LT(f.state().StartLen[k], c.startBase + c.startRange) << "slot " << k;
    }
}

TEST_P(RaceTickWholeRace, LastResultsOfThatDistanceOnlyAtTheEnd)
{
    const RaceCase &c = GetParam();
    GameState &s = f.state();
    const auto results = s.lastResults(c.distance);
    for (int k = 1; k <= 7; ++k) {
        const std::string place = f.main().placeBox[k]->text;
        ASSERT_TRUE(results->places[k].has_value()) << "slot " << k;
        EXPECT_EQ(*results->places[k], place.empty() ? 0.0 : std::stod(place)) << "slot " << k;
        EXPECT_EQ(results->times[k], f.main().timeBox[k]->text) << "slot " << k;
    }
    if (!c.guest) {
        EXPECT_EQ(*results->places[7], 0);
        EXPECT_EQ(results->times[7], "");
    }
    EXPECT_EQ(log.resultsOn, log.ticks);
    for (int other : {100, 400, 1000}) {
        if (other != c.distance) {
            EXPECT_FALSE(anyResults(s, other)) << other << " m";
        }
    }
}

TEST_P(RaceTickWholeRace, TrackHoldsLanesAndRunnersNotYetFinished)
{
    EXPECT_EQ(log.trackFault, "");
    // At the end: the lines and only those registered on the last tick, past the finish.
    std::vector<Shape> expected = laneLines();
    for (int k = 1; k <= slotsInRace(f); ++k) {
        if (log.registeredOn[k] == log.ticks) {
            EXPECT_GE(f.state().Pos[k], 1000);
            expected.push_back(runnerCircle(f.state().Pos[k], k));
        }
    }
    EXPECT_EQ(describe(f.main().track.shapes()), describe(expected));
}

INSTANTIATE_TEST_SUITE_P(Distances, RaceTickWholeRace,
                         ::testing::Values(RaceCase{"m100", 100, false, 100, 500},
                                           RaceCase{"m400", 400, false, 30, 125},
                                           RaceCase{"m1000", 1000, false, 30, 50},
                                           RaceCase{"m100_guest", 100, true, 100, 500},
                                           RaceCase{"m400_guest", 400, true, 30, 125},
                                           RaceCase{"m1000_guest", 1000, true, 30, 50}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RaceTickEnd, AllRegisteredOnTheLastTickAreDrawnThere)
{
    ProgramFixture f;
    ASSERT_TRUE(f.clickMain("Command1"));
    for (int k = 1; k <= 6; ++k)
        setAttrs(f.state(), k, Fast);
    const RaceLog log = playRace(f);
    EXPECT_EQ(log.ticks, 127);
    EXPECT_EQ(log.trackFault, "");
    std::vector<Shape> expected = laneLines();
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(f.main().placeBox[k]->text, std::to_string(k));
        EXPECT_EQ(f.main().timeBox[k]->text, "12.7");
        EXPECT_GT(f.state().Pos[k], 1008) << "slot " << k << " not moved on registering";
        expected.push_back(runnerCircle(f.state().Pos[k], k));
    }
    EXPECT_EQ(describe(f.main().track.shapes()), describe(expected));
}

// ---------------------------------------------------------------------------
// After "Новый забег"

TEST(RaceTickReset, LateTickChangesNothing)
{
    ProgramFixture f;
    chooseDistance(f, 400);
    f.program.advanceBy(777);
    ASSERT_TRUE(f.clickMain("Command1"));
    ticks(f, 40);
    ASSERT_TRUE(f.clickMain("Command2"));
    ASSERT_EQ(f.state().RaceState, race::RaceStateReset);
    f.program.advanceBy(333); // a SkipCounter that a first tick would discard by

    const Snapshot before = snapshot(f);
    f.main().raceTick(); // a tick that was already on its way
    EXPECT_TRUE(snapshot(f) == before);
    EXPECT_EQ(f.main().TextV->text, "");
    EXPECT_EQ(f.state().RaceClock, 0);
}

TEST(RaceTickReset, UnfinishedRaceKeepsThePreviousResults)
{
    ProgramFixture f;
    ASSERT_TRUE(f.clickMain("Command1"));
    playRace(f);
    GameState &s = f.state();
    const race::Places places = s.Places100;
    const race::Times times = s.Times100;
    ASSERT_TRUE(places[1].has_value());

    ASSERT_TRUE(f.clickMain("Command2"));
    ASSERT_TRUE(f.clickMain("Command1"));
    // Everybody crosses on tick 126; the reset comes first.
    for (int k = 1; k <= 6; ++k)
        setAttrs(s, k, Fast);
    ticks(f, 126);
    ASSERT_TRUE(f.clickMain("Command2"));
    f.main().raceTick();
    f.program.advanceBy(1000);
    EXPECT_EQ(s.Places100, places);
    EXPECT_EQ(s.Times100, times);
    EXPECT_EQ(f.main().placeBox[1]->text, "");
}

// ---------------------------------------------------------------------------
// Playback speed

TEST(RaceTickSpeed, SameRaceAtAQuarterAndAtTwiceTheTick)
{
    ProgramFixture quick, slow;
    for (ProgramFixture *f : {&quick, &slow}) {
        chooseDistance(*f, 400);
        addGuestDirectly(*f);
        f->program.advanceBy(1111);
        ASSERT_TRUE(f->clickMain("Command1"));
        ticks(*f, 1);
    }
    quick.clickMain("CommandVb");
    quick.clickMain("CommandVb");
    slow.clickMain("CommandVm");
    ASSERT_EQ(quick.main().Timer1->interval(), 25);
    ASSERT_EQ(slow.main().Timer1->interval(), 200);
    const int64_t quickFrom = quick.program.now(), slowFrom = slow.program.now();

    const RaceLog a = playRace(quick), b = playRace(slow);
    ASSERT_GT(a.ticks, 500);
    EXPECT_EQ(quick.program.now() - quickFrom, 25 * a.ticks);
    EXPECT_EQ(slow.program.now() - slowFrom, 200 * b.ticks);

    EXPECT_EQ(a.ticks, b.ticks);
    EXPECT_EQ(a.posAfter, b.posAfter);
    EXPECT_EQ(a.clockText, b.clockText);
    EXPECT_EQ(quick.random.draws, slow.random.draws);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(quick.main().placeBox[k]->text, slow.main().placeBox[k]->text) << "slot " << k;
        EXPECT_EQ(quick.main().timeBox[k]->text, slow.main().timeBox[k]->text) << "slot " << k;
    }
    EXPECT_EQ(quick.state().Places400, slow.state().Places400);
    EXPECT_EQ(quick.state().Times400, slow.state().Times400);
}

// ---------------------------------------------------------------------------
// Random draws of the race ticks

struct DiscardCase {
    int distance;
    int skipCounter;
    bool guest;
    long draws; // on the first tick: discarded, then the start lengths
};

void PrintTo(const DiscardCase &c, std::ostream *os)
{
    *os << c.distance << " m, SkipCounter " << c.skipCounter << (c.guest ? ", guest" : "");
}

class RaceTickDraws : public ::testing::TestWithParam<DiscardCase> {};

TEST_P(RaceTickDraws, FirstTickDiscardsThenDrawsStartLengths)
{
    const DiscardCase &c = GetParam();
    ProgramFixture f;
    chooseDistance(f, c.distance);
    if (c.guest)
        addGuestDirectly(f);
    // Start at 2 ms: the first tick at 102 ms falls between two ticks of the 5 ms timer.
    f.program.advanceTo(2);
    ASSERT_TRUE(f.clickMain("Command1"));
    f.program.advanceTo(101);
    f.state().SkipCounter = c.skipCounter;
    const long before = f.random.draws;
    f.program.advanceTo(102);
    ASSERT_EQ(f.main().TextV->text, "0.1");
    EXPECT_EQ(f.random.draws - before, c.draws);
    EXPECT_EQ(f.state().SkipDone, 1);

    // Later ticks draw nothing, whatever the counter says.
    const long afterFirst = f.random.draws;
    ticks(f, 20);
    EXPECT_EQ(f.random.draws, afterFirst);
}

INSTANTIATE_TEST_SUITE_P(Counts, RaceTickDraws,
                         ::testing::Values(DiscardCase{100, 0, false, 6}, DiscardCase{100, 1, false, 8},
                                           DiscardCase{100, 49, false, 104}, DiscardCase{100, 49, true, 105},
                                           DiscardCase{400, 0, false, 6}, DiscardCase{400, 49, false, 55},
                                           DiscardCase{400, 7, true, 14}, DiscardCase{1000, 0, true, 7},
                                           DiscardCase{1000, 49, false, 55}));

TEST(RaceTickDrawOrder, DiscardFirstThenSlotsWithTheGuestLast)
{
    struct Case {
        int distance, skipCounter, range, base;
    };
    for (const Case c : {Case{400, 2, 30, 125}, Case{100, 1, 100, 500}, Case{1000, 3, 30, 50}}) {
        SCOPED_TRACE(c.distance);
        ProgramFixture f;
        chooseDistance(f, c.distance);
        addGuestDirectly(f);
        f.program.advanceTo(2);
        ASSERT_TRUE(f.clickMain("Command1"));
        f.program.advanceTo(101);
        // A discarded draw, misused as a start length, would give the top of the range.
        const int discarded = c.skipCounter * (c.distance == 100 ? 2 : 1);
        f.state().SkipCounter = c.skipCounter;
        f.random.scripted.assign(discarded, 0.999);
        for (int k = 1; k <= 7; ++k)
            f.random.scripted.push_back((3 * k + 0.5) / c.range);
        f.program.advanceTo(102);
        ASSERT_EQ(f.main().TextV->text, "0.1");
        EXPECT_TRUE(f.random.scripted.empty());
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(f.state().StartLen[k], c.base + 3 * k) << "slot " << k;
    }
}

// ---------------------------------------------------------------------------
// Attributes drawn at the start, as the race tick sees them

TEST(RaceTickStartAttributes, UnpreparedRunnerFinishesAsWithSingleQuotients)
{
    // Slot 6 with nothing added (12, 11, 9, 10) at 400 m. The start lengths are
    // those where single and double quotients part by one tick.
    struct Case {
        int startLen, registeredOn;
    };
    for (const Case c : {Case{128, 769}, Case{136, 768}, Case{144, 767}, Case{152, 766}}) {
        SCOPED_TRACE(c.startLen);
        ProgramFixture f;
        chooseDistance(f, 400);
        // The start at 2 ms discards nothing; the first tick at 102 ms follows
        // twenty ticks of the 5 ms timer and discards twenty.
        f.program.advanceTo(2);
        ASSERT_EQ(f.state().SkipCounter, 0);
        std::deque<double> &draws = f.random.scripted;
        draws.assign(20, 0.5);                  // start: slots 1 to 5 get base + 1
        draws.insert(draws.end(), 4, 0.0);      // slot 6 gets his base row
        draws.insert(draws.end(), 20, 0.999);   // first tick: the discard
        draws.insert(draws.end(), 5, 0.5);      // start lengths of slots 1 to 5
        draws.push_back((c.startLen - 125 + 0.5) / 30);
        ASSERT_TRUE(f.clickMain("Command1"));
        const race::RaceAttrs &a = f.state().RaceAttr[6];
        ASSERT_EQ((Attrs4{a.value[1], a.value[2], a.value[3], a.value[4]}), (Attrs4{12, 11, 9, 10}));

        const RaceLog log = playRace(f);
        ASSERT_TRUE(f.random.scripted.empty());
        ASSERT_EQ(f.state().StartLen[6], c.startLen);
        EXPECT_EQ(log.registeredOn[6], c.registeredOn);
    }
}

// ---------------------------------------------------------------------------
// A guest who joins a running race

// He runs from the next start: the race he joined goes on tick for tick as it
// would without him, shows nothing of him on the track, draws nothing for him
// and ends with its six finishers.
TEST(RaceTickGuestJoins, RaceRunsAndEndsAsWithoutHim)
{
    auto play = [](ProgramFixture &f, bool join) {
        EXPECT_TRUE(f.clickMain("Command1"));
        ticks(f, 10);
        if (join)
            addGuestDirectly(f);
        return playRace(f);
    };
    ProgramFixture alone, joined;
    const RaceLog expected = play(alone, false);
    const RaceLog log = play(joined, true);
    GameState &s = joined.state();
    EXPECT_EQ(log.ticks, expected.ticks);
    EXPECT_EQ(log.registeredOn, expected.registeredOn);
    EXPECT_EQ(log.clockText, expected.clockText);
    EXPECT_EQ(log.trackFault, "");
    EXPECT_EQ(joined.random.draws, alone.random.draws);
    EXPECT_EQ(s.StartLenDrawn[7], 0);
    EXPECT_EQ(s.NextPlace, 7);
    EXPECT_EQ(joined.main().Timer1->interval(), 0);
    EXPECT_EQ(s.Places100, alone.state().Places100);
    EXPECT_EQ(s.Times100, alone.state().Times100);

    // The next start draws his race attributes, and the race waits for him.
    ASSERT_TRUE(joined.clickMain("Command2"));
    ASSERT_TRUE(joined.clickMain("Command1"));
    const RaceLog next = playRace(joined);
    EXPECT_EQ(next.trackFault, "");
    EXPECT_NE(next.registeredOn[7], 0);
    EXPECT_EQ(s.NextPlace, 8);
}

} // namespace
