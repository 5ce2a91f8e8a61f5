/*
 * Checks the main window by clicking its controls and reading them back together with the game
 * state: start-up, the arrows, the skip counter, the draws at a start, the reset and the redrawing
 * of the track. Time moves when a test advances it, and SkipCounter at the moment of a start
 * decides how many random draws are thrown away first, so tests that script draws have to know the
 * counter. Command1 starts a race and Command2 clears it; each click swaps which of the two is
 * visible, so repeated races have to alternate them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "race/values.h"
#include "support/scripted.h"

using testing_support::ProgramFixture;
using ui::WindowId;

namespace {

int laneLines(const ui::Track &track)
{
    return int(std::count_if(track.shapes().begin(), track.shapes().end(),
                             [](const ui::Shape &s) { return s.kind == ui::Shape::Line; }));
}

// Counts whatever is not a line, so another kind of shape would be counted too.
int circles(const ui::Track &track)
{
    return int(track.shapes().size()) - laneLines(track);
}

} // namespace

TEST(MainWindowStartUp, LayoutAndState)
{
    ProgramFixture f;
    race::MainWindow &w = f.main();
    EXPECT_EQ(w.caption(), "Стадиорама");
    // place() is in twips, and the division turns it into pixels.
    EXPECT_EQ(w.place().width / ui::TwipsPerPixel, 897);
    EXPECT_EQ(w.place().height / ui::TwipsPerPixel, 512);
    EXPECT_EQ(w.TextDist->text, "100");
    EXPECT_EQ(w.TextV->text, "");
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(w.placeBox[k]->text, "");
        EXPECT_EQ(w.timeBox[k]->text, "");
        EXPECT_TRUE(w.portrait[k]->visible);
        EXPECT_TRUE(w.portraitLabel[k]->visible);
    }
    EXPECT_TRUE(w.Command1->visible);
    EXPECT_FALSE(w.Command2->visible);
    EXPECT_FALSE(w.TextTranz->visible);
    EXPECT_TRUE(w.Label8->visible);
    EXPECT_EQ(w.LabelGost->text, "");
    // An interval of 0 means that the race timer stands still, while the 5 ms timer below is set
    // from the start.
    EXPECT_EQ(w.Timer1->interval(), 0);
    EXPECT_EQ(w.TimerR->interval(), 5);
    // The activation drew the six lane lines and nothing else.
    EXPECT_EQ(laneLines(w.track), 6);
    EXPECT_EQ(circles(w.track), 0);
    EXPECT_EQ(w.track.scaleTop(), 70);
    EXPECT_EQ(w.track.scaleRight(), 1000);
}

// The two are Command2 and TextTranz. They are hidden but enabled like the rest.
TEST(MainWindowStartUp, EveryControlVisibleAndEnabledButTheTwo)
{
    ProgramFixture f;
    for (const ui::Control &c : f.main().controls()) {
        EXPECT_TRUE(c.enabled) << c.name;
        EXPECT_EQ(c.visible, c.name != "Command2" && c.name != "TextTranz") << c.name;
    }
}

TEST(MainWindowStartUp, Command4CoversLabel10)
{
    ProgramFixture f;
    const auto &controls = f.main().controls();
    auto at = [&](const char *name) {
        return std::find_if(controls.begin(), controls.end(),
                            [&](const ui::Control &c) { return c.name == name; });
    };
    // The iterators compare by position: Label10 comes before Command4 in the list of controls,
    // and the checks below keep its rectangle inside that of Command4, where edges may touch.
    EXPECT_LT(at("Label10"), at("Command4"));
    const ui::Rect l = at("Label10")->rect, b = at("Command4")->rect;
    EXPECT_GE(l.left, b.left);
    EXPECT_GE(l.top, b.top);
    EXPECT_LE(l.left + l.width, b.left + b.width);
    EXPECT_LE(l.top + l.height, b.top + b.height);
}

// The order includes Command2 and TextTranz, although both are hidden at start-up.
TEST(MainWindowStartUp, FocusOrderStartsAtCommandVb)
{
    ProgramFixture f;
    const std::vector<std::string> names = testing_support::focusOrder(f.main());
    const std::vector<std::string> expected{
        "CommandVb", "PicturePole", "Command1", "Command2", "Command3", "Text2", "Text3",
        "Text4", "Text5", "Text6", "Text1", "TextV", "CommandVm", "TextDist", "CommandDm",
        "CommandDb", "TextV1", "TextV2", "TextV3", "TextV4", "TextV5", "TextV6", "Command4",
        "TextTranz", "Text7", "TextV7"};
    EXPECT_EQ(names, expected);
}

// The steps are 100, 400 and 1000. At either end the arrow can still be clicked but leaves the
// text as it is.
TEST(DistanceArrows, OneStepWithoutWrap)
{
    struct Case {
        const char *from;
        const char *arrow;
        const char *to;
    };
    const Case cases[] = {
        {"100", "CommandDb", "400"},  {"400", "CommandDb", "1000"}, {"1000", "CommandDb", "1000"},
        {"1000", "CommandDm", "400"}, {"400", "CommandDm", "100"},  {"100", "CommandDm", "100"},
    };
    for (const Case &c : cases) {
        ProgramFixture f;
        f.main().TextDist->text = c.from;
        EXPECT_TRUE(f.clickMain(c.arrow));
        EXPECT_EQ(f.main().TextDist->text, c.to) << c.from << ' ' << c.arrow;
    }
}

// CommandVb halves the interval, which quickens the race, down to 25; CommandVm doubles it up to
// 200. At 0 both do nothing, so an arrow cannot set a stopped race timer going.
TEST(SpeedArrows, OneStepAlong200To25)
{
    struct Case {
        int from;
        const char *arrow;
        int to;
    };
    const Case cases[] = {
        {200, "CommandVb", 100}, {100, "CommandVb", 50}, {50, "CommandVb", 25}, {25, "CommandVb", 25},
        {25, "CommandVm", 50},   {50, "CommandVm", 100}, {100, "CommandVm", 200}, {200, "CommandVm", 200},
        {0, "CommandVb", 0},     {0, "CommandVm", 0},
    };
    for (const Case &c : cases) {
        ProgramFixture f;
        f.main().Timer1->setInterval(c.from);
        EXPECT_TRUE(f.clickMain(c.arrow));
        EXPECT_EQ(f.main().Timer1->interval(), c.to) << c.from << ' ' << c.arrow;
    }
}

TEST(SpeedArrows, PaceDoesNotCarryOverToTheNextRace)
{
    ProgramFixture f;
    f.clickMain("Command1");
    f.clickMain("CommandVb");
    f.clickMain("CommandVb");
    // Two clicks take the starting 100 to 50 and then to 25.
    EXPECT_EQ(f.main().Timer1->interval(), 25);
    f.clickMain("Command2");
    EXPECT_EQ(f.main().Timer1->interval(), 0);
    f.clickMain("Command1");
    EXPECT_EQ(f.main().Timer1->interval(), 100);
}

TEST(SkipCounter, CountsFiveMillisecondTicksModuloFifty)
{
    ProgramFixture f;
    EXPECT_EQ(f.state().SkipCounter, 0);
    // 260 ticks pass the wrap five times; tick 50 reads 0 and tick 51 reads 1.
    for (int tick = 1; tick <= 260; ++tick) {
        f.program.advanceBy(5);
        ASSERT_EQ(f.state().SkipCounter, tick % 50) << tick;
        ASSERT_NE(f.state().SkipCounter, 50);
    }
}

// The program asks for no wake-up although the 5 ms timer is set, and the ticks are made up for
// when the clock moves: 615 ms are 123 ticks, which leave the counter at 23.
TEST(SkipCounter, IdleTimeNeedsNoWakeUpButIsCaughtUp)
{
    ProgramFixture f;
    EXPECT_FALSE(f.program.nextWake().has_value());
    f.program.advanceTo(5 * 123);
    EXPECT_EQ(f.state().SkipCounter, 123 % 50);
}

namespace {

// Start a race with the counter at a known value, so that the discard is known too.
void startWithSkip(ProgramFixture &f, int ticks)
{
    // advanceTo takes a point in time, not a span, so this expects a fixture whose clock has not
    // yet passed it. 20 ticks mean 100 ms and a counter of 20.
    f.program.advanceTo(5 * ticks);
    f.clickMain("Command1");
}

} // namespace

TEST(RaceStart, DrawsAfterTheDiscardInSlotOrder)
{
    // No discard, the shortest one and the longest one the counter allows.
    for (int skip : {0, 1, 49}) {
        ProgramFixture f;
        f.program.advanceTo(5 * skip);
        const long before = f.random.draws;
        // Script the first draws after the discard: slot 1 gets 0.0, 0.5, 0.99, 0.4.
        for (int i = 0; i < skip; ++i)
            f.random.scripted.push_back(0.9);
        // The discarded values are 0.9, which would add 2. One discard too few would therefore
        // give attribute 1 a 12 instead of 10.
        for (double v : {0.0, 0.5, 0.99, 0.4})
            f.random.scripted.push_back(v);
        f.clickMain("Command1");
        EXPECT_EQ(f.random.draws - before, skip + 24) << skip;
        const race::RaceAttrs &a = f.state().RaceAttr[1];
        EXPECT_TRUE(a.single);
        // On the left is the base of slot 1, on the right what the draw adds: 0.0 gives 0, 0.5 and
        // 0.4 give 1, and 0.99 gives 2.
        EXPECT_EQ(a.value[1], 10 + 0);
        EXPECT_EQ(a.value[2], 10 + 1);
        EXPECT_EQ(a.value[3], 9 + 2);
        EXPECT_EQ(a.value[4], 11 + 1);
    }
}

TEST(RaceStart, RosterAttributesWithinBasePlusTwo)
{
    ProgramFixture f;
    for (int race = 0; race < 40; ++race) {
        // 37 ms move the counter on by 7 or 8 ticks, so the number of discarded draws changes from
        // race to race.
        f.program.advanceBy(37);
        f.clickMain("Command1");
        for (int k = 1; k <= 6; ++k)
            for (int a = 1; a <= 4; ++a) {
                const double v = f.state().RaceAttr[k].value[a];
                ASSERT_GE(v, race::RosterBase[k][a]);
                ASSERT_LE(v, race::RosterBase[k][a] + 2);
                ASSERT_EQ(v, std::floor(v));
            }
        f.clickMain("Command2");
    }
}

TEST(RaceStart, PreparedRunnersDrawNothing)
{
    ProgramFixture f;
    auto &s = f.state();
    for (int k = 1; k <= 6; ++k) {
        s.Prepared[k] = 1;
        // Index 0 is unused. Attribute 4 holds the slot's own number, so values that ended up in
        // the wrong slot would show.
        s.RaceAttr[k] = {{0, 20, 21, 22, double(k)}, false};
    }
    const long before = f.random.draws;
    f.clickMain("Command1");
    EXPECT_EQ(f.random.draws - before, 0); // SkipCounter is 0 at time 0
    for (int k = 1; k <= 6; ++k) {
        EXPECT_FALSE(s.RaceAttr[k].single);
        EXPECT_EQ(s.RaceAttr[k].value[4], k);
        EXPECT_EQ(s.RaceAttr[k].value[1], 20);
    }
}

TEST(RaceStart, GuestAttributesInTheOrder1423)
{
    ProgramFixture f;
    auto &s = f.state();
    // Writes the guest straight into the state, without the questionnaire.
    s.GuestPresent = 1;
    s.GuestStatedTimes[1] = "12.5";
    s.GuestStatedTimes[2] = "60";
    // Prepared runners draw nothing, so the guest's four draws are the first of the race.
    for (int k = 1; k <= 6; ++k)
        s.Prepared[k] = 1;
    // Draws go to attributes 1, 4, 2, 3: give them 0, 1, 2, 0.
    for (double v : {0.1, 0.5, 0.9, 0.2})
        f.random.scripted.push_back(v);
    f.clickMain("Command1");
    const race::RaceAttrs &g = s.RaceAttr[race::GuestSlot];
    EXPECT_FALSE(g.single);
    EXPECT_EQ(g.value[1], 15 + 0);
    // Attributes 4 and 2 start one below their quotient: 14 with a draw of 1 gives 15, and 11 with
    // a draw of 2 gives 13.
    EXPECT_EQ(g.value[4], 15 + 1 - 1);
    EXPECT_EQ(g.value[2], 12 + 2 - 1);
    EXPECT_EQ(g.value[3], 12 + 0);
}

TEST(RaceStart, GuestAttributesWithinTheirBounds)
{
    struct Case {
        const char *t100, *t400;
        int q1, q2;
    };
    // 36 is below what the questionnaire accepts for 400 m, but nothing checks it here. 596 over
    // 36 - 9 is a little above 22, hence q2.
    const Case cases[] = {
        {"9", "36", 20, 22}, {"23", "110", 8, 6}, {"9", "110", 20, 5}, {"23", "50", 8, 22},
        {"12.5", "60", 15, 12},
    };
    for (const Case &c : cases) {
        ProgramFixture f;
        auto &s = f.state();
        s.GuestPresent = 1;
        s.GuestStatedTimes[1] = c.t100;
        s.GuestStatedTimes[2] = c.t400;
        std::set<double> seen1;
        for (int race = 0; race < 30; ++race) {
            f.program.advanceBy(17);
            f.clickMain("Command1");
            const auto &v = s.RaceAttr[race::GuestSlot].value;
            EXPECT_GE(v[1], c.q1);
            EXPECT_LE(v[1], c.q1 + 2);
            EXPECT_GE(v[4], c.q1 - 1);
            EXPECT_LE(v[4], c.q1 + 1);
            EXPECT_GE(v[2], c.q2 - 1);
            EXPECT_LE(v[2], c.q2 + 1);
            EXPECT_GE(v[3], c.q2);
            EXPECT_LE(v[3], c.q2 + 2);
            seen1.insert(v[1]);
            f.clickMain("Command2");
        }
        // Together with the bounds above, three different values mean that each of q1, q1 + 1 and
        // q1 + 2 came up within the 30 races.
        EXPECT_EQ(seen1.size(), 3u) << c.t100;
    }
}

TEST(RaceStart, RunningLayout)
{
    ProgramFixture f;
    f.clickMain("Command1");
    race::MainWindow &w = f.main();
    EXPECT_FALSE(w.Command1->visible);
    EXPECT_TRUE(w.Command2->visible);
    EXPECT_FALSE(w.CommandDb->enabled);
    EXPECT_FALSE(w.CommandDm->enabled);
    EXPECT_FALSE(w.Label8->visible);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_FALSE(w.portrait[k]->visible);
        EXPECT_FALSE(w.portraitLabel[k]->visible);
    }
    EXPECT_TRUE(w.Command3->visible);
    // Stays in reach during a race, so a guest can be created while one runs.
    EXPECT_TRUE(w.Command4->visible);
    EXPECT_TRUE(w.CommandVb->enabled);
    EXPECT_EQ(f.state().NextPlace, 1);
    EXPECT_EQ(f.state().RaceState, race::RaceStateStarted);
    EXPECT_EQ(w.Timer1->interval(), 100);
    // The distance cannot change now, nor can a portrait be clicked.
    EXPECT_FALSE(f.clickMain("CommandDb"));
    // A click fails on a hidden control just as it does on a disabled one like CommandDb.
    EXPECT_FALSE(f.clickMain("Image1"));
}

// Fills the state with values that differ from the initial ones, breaks off a race with Command2
// and checks which values are cleared and which survive.
TEST(NewRace, ClearsThePerRaceStateAndKeepsTheRest)
{
    ProgramFixture f;
    auto &s = f.state();
    f.main().TextDist->text = "400";
    s.GuestPresent = 1;
    s.GuestSurname = "Гость";
    s.GuestStatedTimes = {"", "12", "60"};
    s.GuestMotivation = 3;
    s.Places100[1] = 4;
    s.Times100[1] = "13.1";
    s.PrepSlot = 0;
    s.PointCounter = 4;
    s.BaseAttr[2] = {0, 12, 9, 10, 9};
    startWithSkip(f, 20);
    f.program.advanceBy(3000); // 30 ticks of the race
    // Thirty ticks of a tenth of a second come to about 3; the lower bound leaves room for
    // rounding.
    ASSERT_GT(s.RaceClock, 2.9);
    // Stands for a preparation made while the race was running, which the reset has to clear as
    // well.
    s.Chosen[3] = 3;
    s.Prepared[3] = 1;
    // Copies, since s refers to the live state and would show the values after the click.
    const race::PerSlot<race::RaceAttrs> attrs = s.RaceAttr;
    const int nextPlace = s.NextPlace;
    const race::PerSlot<int> startLen = s.StartLen;
    // 620 ticks of the 5 ms timer so far; the click itself takes no time.
    ASSERT_EQ(s.SkipCounter, 620 % 50);

    f.clickMain("Command2");
    race::MainWindow &w = f.main();
    EXPECT_EQ(s.RaceState, race::RaceStateReset);
    EXPECT_EQ(w.Timer1->interval(), 0);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(s.Chosen[k], 0);
        EXPECT_EQ(s.StartLenDrawn[k], 0);
        EXPECT_EQ(s.Finished[k], 0);
        EXPECT_EQ(s.Prepared[k], 0);
        EXPECT_EQ(s.Pos[k], 0);
        EXPECT_EQ(w.placeBox[k]->text, "");
        EXPECT_EQ(w.timeBox[k]->text, "");
        EXPECT_TRUE(w.portrait[k]->visible);
        EXPECT_TRUE(w.portraitLabel[k]->visible);
        // The attributes stay although Prepared is cleared.
        EXPECT_EQ(s.RaceAttr[k].value, attrs[k].value);
    }
    EXPECT_EQ(s.RaceClock, 0);
    EXPECT_EQ(s.SkipDone, 0);
    EXPECT_EQ(w.TextV->text, "");
    EXPECT_TRUE(w.Command1->visible);
    EXPECT_FALSE(w.Command2->visible);
    EXPECT_TRUE(w.CommandDb->enabled);
    EXPECT_TRUE(w.CommandDm->enabled);
    EXPECT_TRUE(w.Label8->visible);
    EXPECT_EQ(laneLines(w.track), 6);
    EXPECT_EQ(circles(w.track), 0);
    // Kept:
    EXPECT_EQ(w.TextDist->text, "400");
    // Not reset here; the next start sets it back to 1.
    EXPECT_EQ(s.NextPlace, nextPlace);
    EXPECT_EQ(s.StartLen, startLen);
    EXPECT_EQ(s.SkipCounter, 620 % 50);
    EXPECT_EQ(s.GuestPresent, 1);
    EXPECT_EQ(s.GuestSurname, "Гость");
    EXPECT_EQ(s.GuestMotivation, 3);
    EXPECT_EQ(s.Places100[1], 4);
    EXPECT_EQ(s.Times100[1], "13.1");
    EXPECT_FALSE(s.Places400[1].has_value()); // an unfinished race records nothing
    EXPECT_EQ(s.PointCounter, 4);
    EXPECT_EQ(s.BaseAttr[2][1], 12);
}

TEST(MainWindowActivation, RedrawsLanesOverWhatIsThere)
{
    ProgramFixture f;
    f.main().track.circle(500, 35, 3);
    f.program.showWindow(WindowId::Results);
    f.program.switchTo(WindowId::Main);
    // The circle stays, now beneath the six lines.
    const std::vector<ui::Shape> &shapes = f.main().track.shapes();
    // One circle and six lines: the lines from start-up have been replaced, not added to.
    ASSERT_EQ(shapes.size(), 7u);
    // The circle was drawn after the first lines but now comes first. A circle holds its centre in
    // both pairs of coordinates.
    EXPECT_EQ(shapes[0], (ui::Shape{ui::Shape::Circle, 500, 35, 500, 35, 3}));
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(shapes[size_t(i)], (ui::Shape{ui::Shape::Line, 0, 10.0 * i, 1000, 10.0 * i, 0})) << i;
}

// Between races every switch back to the main window draws the lanes again;
// the track must not keep those copies, whatever it showed before.
TEST(MainWindowActivation, TenThousandSwitchesLeaveWhatOneLeaves)
{
    enum Phase { StartUp, RaceOver, NewRace };
    for (const Phase phase : {StartUp, RaceOver, NewRace}) {
        SCOPED_TRACE(phase);
        ProgramFixture f;
        race::MainWindow &w = f.main();
        if (phase != StartUp) {
            ASSERT_TRUE(f.clickMain("Command1"));
            // One race tick per step. The limit of 4000 keeps a race that does not end from
            // hanging the test.
            for (int n = 0; n < 4000 && w.Timer1->interval() != 0; ++n)
                f.program.advanceBy(w.Timer1->interval());
            ASSERT_EQ(w.Timer1->interval(), 0) << "the race did not end";
            ASSERT_GT(circles(w.track), 0); // the last tick's finishers stay drawn
        }
        if (phase == NewRace) {
            ASSERT_TRUE(f.clickMain("Command2"));
        }
        ASSERT_TRUE(f.clickMain("Command3"));
        f.program.switchTo(WindowId::Main);
        // The state after one round trip is the reference. If copies were kept, 10000 more trips
        // would add 60000 lines.
        const std::vector<ui::Shape> afterOne = w.track.shapes();
        for (int n = 0; n < 10000; ++n) {
            f.program.switchTo(WindowId::Results);
            f.program.switchTo(WindowId::Main);
        }
        ASSERT_EQ(w.track.shapes().size(), afterOne.size());
        EXPECT_EQ(w.track.shapes(), afterOne);
        EXPECT_EQ(laneLines(w.track), 6);
    }
}
