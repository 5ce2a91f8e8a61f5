/*
 * Drives the preparation window's point draw through simulated time and reads the result from the
 * box TextO and from PointCounter and PointsFixed in the state. For a roster runner the timer
 * steps the counter until Command18 stops it. For a guest the first tick writes his motivation
 * instead and stops the timer itself. Command17 ends a preparation, after which the draw goes on
 * from the stored counter, so the order of choosing, ticking and clicking decides the expected
 * values.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "prep_driver.h"

namespace prep_testing {
namespace {

ui::Timer &drawTimer(preparation::PrepWindow &w)
{
    return *w.timers().at(0);
}

TEST_F(PrepTest, CounterRunsOneToFiveThenZeroFromProgramStart)
{
    ASSERT_TRUE(choose(1));
    EXPECT_EQ(text("TextO"), "");
    const char *expected[] = {"1", "2", "3", "4", "5", "0", "1", "2"};
    for (const char *points : expected) {
        // Stopping one millisecond short pins the change to the tick itself: a box updated early
        // would already hold the new value and fail the inequality below.
        program.advanceBy(DrawTick - 1);
        const std::string before = text("TextO");
        program.advanceBy(1);
        EXPECT_NE(text("TextO"), before);
        EXPECT_EQ(text("TextO"), points);
        EXPECT_EQ(race::NumberText(double(state().PointCounter)), points);
    }
    EXPECT_EQ(state().PointsFixed, 0);
}

// The box is still empty when Ok is pressed, so the points count as fixed while there is nothing
// to spend.
TEST_F(PrepTest, OkBeforeTheFirstTickFixesNoPoints)
{
    ASSERT_TRUE(choose(1));
    const auto attrs = shown();
    ASSERT_TRUE(clickPrep("Command18"));
    EXPECT_EQ(state().PointsFixed, 1);
    EXPECT_EQ(drawTimer(prep()).interval(), 0);
    program.advanceBy(10 * DrawTick);
    EXPECT_EQ(text("TextO"), "");
    EXPECT_EQ(state().PointCounter, 0);

    ASSERT_TRUE(clickPrep("Command18")); // a second press changes nothing
    // Option 1 costs one point and option 4 costs two, so both prices are tried.
    for (int option : {1, 4}) {
        clickOption(option);
        EXPECT_TRUE(control("Command" + std::to_string(option)).enabled);
    }
    EXPECT_EQ(text("TextO"), "");
    EXPECT_EQ(shown(), attrs);
}

TEST_F(PrepTest, CounterGoesOnAcrossPreparations)
{
    ASSERT_TRUE(choose(1));
    ASSERT_TRUE(fixPoints(3));
    program.advanceBy(3 * DrawTick);
    EXPECT_EQ(text("TextO"), "3");
    ASSERT_TRUE(clickPrep("Command17"));
    EXPECT_EQ(state().PointCounter, 3);

    // Out of sight the draw goes on from where "Ok" stopped it.
    program.advanceBy(DrawTick);
    EXPECT_EQ(text("TextO"), "4");
    // Six ticks are one full cycle: from 4 through 5, 0, 1, 2, 3 and back to 4.
    program.advanceBy(6 * DrawTick);
    EXPECT_EQ(text("TextO"), "4");
    ASSERT_TRUE(choose(2));
    program.advanceBy(DrawTick);
    EXPECT_EQ(text("TextO"), "5");
}

TEST_F(PrepTest, HiddenDrawNeedsNoWakeUpButIsCaughtUp)
{
    ASSERT_TRUE(choose(1));
    EXPECT_EQ(program.nextWake(), program.now() + DrawTick);
    ASSERT_TRUE(clickPrep("Command17"));
    // While hidden, the timer asks for no wake-up, yet advancing by four ticks still runs all
    // four.
    EXPECT_EQ(program.nextWake(), std::nullopt);
    program.advanceBy(4 * DrawTick);
    EXPECT_EQ(state().PointCounter, 4);
    EXPECT_EQ(text("TextO"), "4");
}

struct GuestPointsCase {
    std::optional<int> motivation;
    const char *shown;
};

class PrepGuestPoints : public ::testing::TestWithParam<GuestPointsCase>, public PrepDriver {
protected:
    // A roster runner's preparation first, so the counter stands at 2.
    void SetUp() override
    {
        ASSERT_TRUE(choose(1));
        program.advanceBy(2 * DrawTick);
        ASSERT_EQ(text("TextO"), "2");
        ASSERT_TRUE(clickPrep("Command17"));
        makeGuest("12", "60", GetParam().motivation);
        ASSERT_TRUE(choose(7));
    }
};

// The guest's tick leaves the counter alone: with motivation 5 the box shows 5 while the counter
// stays 2, so the draw resumed by Command17 shows 3, not 0.
TEST_P(PrepGuestPoints, AreHisMotivationFixedByTheFirstTick)
{
    program.advanceBy(DrawTick);
    EXPECT_EQ(text("TextO"), GetParam().shown);
    EXPECT_EQ(state().PointsFixed, 1);
    EXPECT_EQ(drawTimer(prep()).interval(), 0);
    EXPECT_EQ(state().PointCounter, 2);
    program.advanceBy(10 * DrawTick);
    EXPECT_EQ(text("TextO"), GetParam().shown);

    // PrepFinishing restarts the stopped draw, on from the counter's value.
    ASSERT_TRUE(clickPrep("Command17"));
    EXPECT_EQ(drawTimer(prep()).interval(), DrawTick);
    program.advanceBy(DrawTick);
    EXPECT_EQ(text("TextO"), "3");
}

// The 2 left from the roster runner stays, whatever the motivation, because Ok stops the timer
// before the tick that would overwrite it.
TEST_P(PrepGuestPoints, OkBeforeTheFirstTickKeepsWhatWasShown)
{
    ASSERT_TRUE(clickPrep("Command18"));
    program.advanceBy(10 * DrawTick);
    EXPECT_EQ(text("TextO"), "2");
    EXPECT_EQ(state().PointsFixed, 1);
}

INSTANTIATE_TEST_SUITE_P(Motivation, PrepGuestPoints,
                         ::testing::Values(GuestPointsCase{1, "1"}, GuestPointsCase{4, "4"},
                                           GuestPointsCase{5, "5"},
                                           GuestPointsCase{std::nullopt, ""}));

TEST_F(PrepTest, GuestWhoNeverSaidYesCanTakeNoOption)
{
    makeGuest("12", "60", std::nullopt);
    ASSERT_TRUE(choose(7));
    program.advanceBy(DrawTick);
    ASSERT_EQ(text("TextO"), "");
    const auto attrs = shown();
    for (int option = 1; option <= 16; ++option) {
        clickOption(option);
        EXPECT_TRUE(control("Command" + std::to_string(option)).enabled) << option;
    }
    EXPECT_EQ(shown(), attrs);
}

} // namespace
} // namespace prep_testing
