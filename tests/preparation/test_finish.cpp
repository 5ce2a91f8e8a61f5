/*
 * These tests end a preparation and check what the race receives, what is reset and what stays on
 * show. The usual path is to choose a runner, perhaps fix the points and take options, note the
 * shown values, finish, and compare them with RaceAttr for that slot. Tests of the finish itself
 * run once for the button and once for the window frame. The last ones cover what surrounds a
 * finish: the main window's track, a switch to another window and back, and a new race.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "prep_driver.h"

namespace prep_testing {
namespace {

enum class Ending { Button, Frame };

class PrepFinishing : public ::testing::TestWithParam<Ending>, public PrepDriver {
protected:
    // A failed ASSERT_TRUE in here leaves this helper but not the test that called it, so the
    // test's later checks still run.
    void end()
    {
        if (GetParam() == Ending::Button)
            ASSERT_TRUE(clickPrep("Command17"));
        else
            program.closeByFrame(WindowId::Preparation);
    }
};

TEST_P(PrepFinishing, HandsTheShownValuesToTheRaceAndGoesIdle)
{
    // Options 1 and 8 together use up 3 of the 4 fixed points, which leaves 1 unspent at the
    // finish.
    ASSERT_TRUE(choose(3));
    ASSERT_TRUE(fixPoints(4));
    ASSERT_TRUE(clickOption(1));
    ASSERT_TRUE(clickOption(8));
    ASSERT_EQ(text("TextO"), "1");
    // Taken before the finish, so the later comparisons are against what the user last saw and not
    // against what the finish may have written.
    const auto values = shown();
    const std::string portrait = control("ImageU").picture;

    end();
    const race::RaceAttrs &attrs = state().RaceAttr[3];
    for (int a = 1; a <= 4; ++a)
        EXPECT_EQ(attrs.value[a], values[a]) << a;
    EXPECT_FALSE(attrs.single);
    EXPECT_EQ(state().PointsFixed, 0);
    EXPECT_EQ(state().PrepSlot, 0);
    EXPECT_EQ(prep().timers()[0]->interval(), DrawTick);
    for (int option = 1; option <= 16; ++option)
        EXPECT_TRUE(control("Command" + std::to_string(option)).enabled) << option;
    EXPECT_FALSE(program.isVisible(WindowId::Preparation));
    EXPECT_TRUE(program.isVisible(WindowId::Main));
    EXPECT_EQ(program.activeWindow(), WindowId::Main);
    // The window keeps what it showed; the unspent point is lost at the next tick.
    EXPECT_EQ(shown(), values);
    EXPECT_EQ(control("ImageU").picture, portrait);
    EXPECT_EQ(text("TextO"), "1");
    // The draw goes on from the fixed 4 to 5; had it counted on from the leftover 1, this would be
    // 2.
    program.advanceBy(DrawTick);
    EXPECT_EQ(text("TextO"), "5");
}

TEST_P(PrepFinishing, NextStartKeepsThePreparedRunnersAttributes)
{
    program.advanceBy(70); // SkipCounter 14
    ASSERT_TRUE(choose(4));
    const auto values = shown();
    end();

    const int skip = state().SkipCounter;
    const long before = random.draws;
    // The race start must draw for the runners nobody prepared and pass over slot 4; drawing for
    // all six would add 24 to the skip count instead of 20.
    ASSERT_TRUE(clickMain("Command1"));
    // One discard per count and four draws for each of the five others.
    EXPECT_EQ(random.draws - before, skip + 5 * 4);
    for (int a = 1; a <= 4; ++a)
        EXPECT_EQ(state().RaceAttr[4].value[a], values[a]) << a;
    EXPECT_FALSE(state().RaceAttr[4].single);
    // The flag tells the two kinds apart: false for the prepared runner, true for those whose
    // values the start drew itself.
    for (int k : {1, 2, 3, 5, 6})
        EXPECT_TRUE(state().RaceAttr[k].single) << k;
}

TEST_P(PrepFinishing, GuestGetsHisShownValuesAndTheDrawRestarts)
{
    // The motivation of 2 is what the points box shows a tick later, and option 16 can then be
    // taken without pressing "Ok" first.
    makeGuest("12", "60", 2);
    ASSERT_TRUE(choose(7));
    program.advanceBy(DrawTick);
    ASSERT_EQ(text("TextO"), "2");
    ASSERT_TRUE(clickOption(16));
    const auto values = shown();
    end();

    for (int a = 1; a <= 4; ++a)
        EXPECT_EQ(state().RaceAttr[7].value[a], values[a]) << a;
    EXPECT_FALSE(state().RaceAttr[7].single);
    // After the guest the count begins again at 1, unlike after a fixed draw, where it carries on
    // from the fixed number.
    program.advanceBy(DrawTick);
    EXPECT_EQ(text("TextO"), "1");

    const int skip = state().SkipCounter;
    const long before = random.draws;
    ASSERT_TRUE(clickMain("Command1"));
    // The guest does not stand in for one of the six others: each of them still costs four draws,
    // 24 in all, on top of the discards.
    EXPECT_EQ(random.draws - before, skip + 6 * 4);
    for (int a = 1; a <= 4; ++a)
        EXPECT_EQ(state().RaceAttr[7].value[a], values[a]) << a;
}

TEST_P(PrepFinishing, AtOnceHandsBackTheDrawnValuesAndTheHiddenDrawCycles)
{
    // No "Ok" and no option here, so the values handed over are the ones drawn on choosing.
    ASSERT_TRUE(choose(6));
    const auto values = shown();
    end();
    for (int a = 1; a <= 4; ++a)
        EXPECT_EQ(state().RaceAttr[6].value[a], values[a]) << a;
    // Seven ticks cover the whole cycle of six values, 1 to 5 and then 0, and the wrap back to 1,
    // all while the window is hidden.
    for (const char *points : {"1", "2", "3", "4", "5", "0", "1"}) {
        program.advanceBy(DrawTick);
        EXPECT_EQ(text("TextO"), points);
    }
}

TEST_P(PrepFinishing, NextPreparationNeedsOkAgain)
{
    ASSERT_TRUE(choose(1));
    ASSERT_TRUE(fixPoints(2));
    ASSERT_TRUE(clickOption(4));
    end();
    ASSERT_TRUE(choose(2));
    const auto values = shown();
    program.advanceBy(2 * DrawTick);
    // The click's result is left unchecked on purpose: what counts is that option 4 stays enabled
    // and the shown values do not move, although points were fixed for the runner before.
    clickOption(4);
    EXPECT_TRUE(control("Command4").enabled);
    EXPECT_EQ(shown(), values);
}

INSTANTIATE_TEST_SUITE_P(Ways, PrepFinishing, ::testing::Values(Ending::Button, Ending::Frame),
                         [](const auto &info) {
                             // The names end up in the test listing, so a failure tells which way
                             // of closing it came from.
                             return std::string(info.param == Ending::Button ? "Button" : "Frame");
                         });

// Whichever option was taken, the finish gives all sixteen back.
class PrepFinishReenables : public ::testing::TestWithParam<int>, public PrepDriver {};

TEST_P(PrepFinishReenables, EveryOptionAfterTakingOne)
{
    const int taken = GetParam();
    ASSERT_TRUE(choose(1));
    // Two points are enough for any one of the sixteen options, so the same setup serves every
    // parameter.
    ASSERT_TRUE(fixPoints(2));
    ASSERT_TRUE(clickOption(taken));
    ASSERT_FALSE(control("Command" + std::to_string(taken)).enabled);

    ASSERT_TRUE(clickPrep("Command17"));
    for (int option = 1; option <= 16; ++option)
        EXPECT_TRUE(control("Command" + std::to_string(option)).enabled) << option;
}

// Range leaves out its end, so this runs options 1 to 16.
INSTANTIATE_TEST_SUITE_P(Options, PrepFinishReenables, ::testing::Range(1, 17));

// The main window was hidden during the preparation; coming back it lays the
// lanes over whatever the track holds and keeps that.
TEST_F(PrepTest, MainWindowComesBackWithItsLanesRedrawn)
{
    ASSERT_TRUE(choose(2));
    ui::Track &track = main().track;
    // The track is spoilt on purpose: lanes gone, a stray circle added and a different scale set,
    // so the checks below can pass only if coming back restores scale and lanes.
    track.clear();
    track.circle(400, 45, 3);
    track.setScale(0, 1, 1, 0);

    ASSERT_TRUE(clickPrep("Command17"));
    EXPECT_EQ(track.scaleLeft(), 0);
    // Top is 70 and bottom 0, so y grows upwards on the track.
    EXPECT_EQ(track.scaleTop(), 70);
    EXPECT_EQ(track.scaleRight(), 1000);
    EXPECT_EQ(track.scaleBottom(), 0);
    const std::vector<ui::Shape> &shapes = track.shapes();
    // One circle and six lanes. The circle in first place shows that the lanes were added over it
    // without clearing the track.
    ASSERT_EQ(shapes.size(), 7u);
    EXPECT_EQ(shapes[0].kind, ui::Shape::Circle);
    EXPECT_EQ(shapes[0].x1, 400);
    EXPECT_EQ(shapes[0].y1, 45);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const ui::Shape &line = shapes[size_t(i)];
        EXPECT_EQ(line.kind, ui::Shape::Line);
        EXPECT_EQ(line.x1, 0);
        EXPECT_EQ(line.y1, 10 * i);
        EXPECT_EQ(line.x2, 1000);
        EXPECT_EQ(line.y2, 10 * i);
    }
}

// The user switches to the results window and back during a preparation.
TEST_F(PrepTest, ComingBackKeepsTheBoxesAndTheSpentPoints)
{
    ASSERT_TRUE(choose(1));
    ASSERT_TRUE(fixPoints(5));
    ASSERT_TRUE(clickOption(1));
    ASSERT_TRUE(clickOption(4));
    const auto values = shown();
    const std::string portrait = control("ImageU").picture;
    ASSERT_EQ(text("TextO"), "2");

    program.showWindow(WindowId::Results);
    // Time has to pass so that SkipCounter is above zero; otherwise the count of discards below
    // would prove nothing.
    program.advanceBy(90);
    ASSERT_EQ(program.activeWindow(), WindowId::Results);
    const int skip = state().SkipCounter;
    ASSERT_GT(skip, 0);
    const long before = random.draws;
    program.switchTo(WindowId::Preparation);

    ASSERT_EQ(program.activeWindow(), WindowId::Preparation);
    // Coming back discards two numbers per count. Four more draws would mean that the runner's
    // attributes had been drawn again.
    EXPECT_EQ(random.draws - before, 2 * skip); // the discards only
    EXPECT_EQ(shown(), values);
    EXPECT_EQ(control("ImageU").picture, portrait);
    EXPECT_EQ(text("TextO"), "2");
    EXPECT_FALSE(control("Command1").enabled);
    EXPECT_FALSE(control("Command4").enabled);
    EXPECT_EQ(state().Prepared[1], 1);

    ASSERT_TRUE(clickPrep("Command17"));
    for (int a = 1; a <= 4; ++a)
        EXPECT_EQ(state().RaceAttr[1].value[a], values[a]) << a;
}

TEST_F(PrepTest, AfterNewRaceTheSameRunnerIsDrawnAfresh)
{
    // The first preparation draws from zeros and the second from 0.99, so values left over from
    // the first would show up as a mismatch.
    random.scripted = {0, 0, 0, 0};
    ASSERT_TRUE(choose(1));
    ASSERT_TRUE(clickPrep("Command17"));
    newRound();
    const int skip = state().SkipCounter;
    // The discards on choosing use up the front of the script, so the filler must be exactly 2 *
    // skip long: with a skip of 3, six values of 0.5 go first and the four of 0.99 reach the
    // attributes.
    random.scripted.assign(size_t(2 * skip), 0.5);
    for (int i = 0; i < 4; ++i)
        random.scripted.push_back(0.99);
    ASSERT_TRUE(choose(1));
    // A draw of 0.99 lands on the roster's base value plus 2.
    for (int a = 1; a <= 4; ++a)
        EXPECT_EQ(text("Text" + std::to_string(a)), std::to_string(race::RosterBase[1][a] + 2)) << a;
}

} // namespace
} // namespace prep_testing
