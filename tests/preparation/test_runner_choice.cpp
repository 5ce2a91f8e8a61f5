/*
 * Clicks portraits in the main window and follows what a click stores: the slot being prepared,
 * the Chosen and Prepared marks, the base attributes and the shown attributes with their random
 * addition. Roster bases come from a table, the guest's from the two times he states. The random
 * source can be scripted and counts its draws, so the cases can fix how many numbers an activation
 * uses and which attribute gets which. A repeated pick is refused until a new round begins.
 */
#include <string>

#include <gtest/gtest.h>

#include "prep_driver.h"

namespace prep_testing {
namespace {

using race::RosterBase;

class PrepRosterChoice : public ::testing::TestWithParam<int>, public PrepDriver {};

TEST_P(PrepRosterChoice, OpensTheWindowForThatRunner)
{
    const int k = GetParam();
    ASSERT_TRUE(choose(k));
    EXPECT_TRUE(program.isVisible(WindowId::Preparation));
    EXPECT_FALSE(program.isVisible(WindowId::Main));
    EXPECT_EQ(program.activeWindow(), WindowId::Preparation);
    EXPECT_EQ(state().PrepSlot, k);
    EXPECT_EQ(state().Chosen[k], k);
    EXPECT_EQ(state().Prepared[k], 1);
    EXPECT_EQ(control("ImageU").picture, "runner" + std::to_string(k) + ".jpg");
    const auto v = shown();
    // Activation adds 0, 1 or 2 to the base and shows the sum in the box, while BaseAttr itself
    // keeps the plain base.
    for (int a = 1; a <= 4; ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(state().BaseAttr[k][a], RosterBase[k][a]);
        EXPECT_GE(v[a], RosterBase[k][a]);
        EXPECT_LE(v[a], RosterBase[k][a] + 2);
        EXPECT_EQ(race::NumberText(v[a]), text("Text" + std::to_string(a))); // a whole number
    }
    for (int other = 1; other <= 7; ++other) {
        if (other != k) {
            EXPECT_EQ(state().Prepared[other], 0) << other;
        }
    }
}

// Range excludes its end, so slots 1 to 6 run here; slot 7 is the guest and has separate tests.
INSTANTIATE_TEST_SUITE_P(Slots, PrepRosterChoice, ::testing::Range(1, 7));

TEST_F(PrepTest, SecondClickOnAChosenPortraitDoesNothingUntilNewRace)
{
    ASSERT_TRUE(choose(2));
    ASSERT_TRUE(clickPrep("Command17"));
    ASSERT_TRUE(program.isVisible(WindowId::Main));
    // The count is kept to show that the refused click does not even start an activation, which
    // would use at least four numbers.
    const long draws = random.draws;

    choose(2);
    EXPECT_FALSE(program.isVisible(WindowId::Preparation));
    EXPECT_TRUE(program.isVisible(WindowId::Main));
    EXPECT_EQ(state().PrepSlot, 0);
    EXPECT_EQ(state().Chosen[2], 2);
    EXPECT_EQ(random.draws, draws);

    newRound();
    ASSERT_TRUE(choose(2));
    EXPECT_TRUE(program.isVisible(WindowId::Preparation));
    EXPECT_EQ(state().PrepSlot, 2);
}

TEST_F(PrepTest, QuestionMarkDoesNothingWithoutAGuest)
{
    choose(7);
    // A null pointer shows that the refused click did not even create the window.
    EXPECT_EQ(program.prepWindow(), nullptr);
    EXPECT_TRUE(program.isVisible(WindowId::Main));
    EXPECT_EQ(state().Chosen[7], 0);
    EXPECT_EQ(state().PrepSlot, 0);
    EXPECT_EQ(random.draws, 0);
}

TEST_F(PrepTest, GuestPickStoresMarkOneAndShowsHisAttributes)
{
    makeGuest("12", "60", 4);
    ASSERT_TRUE(choose(7));
    ASSERT_TRUE(program.isVisible(WindowId::Preparation));
    // A roster slot stores its own number as the mark; the guest's slot stores 1 although its
    // number is 7.
    EXPECT_EQ(state().Chosen[7], 1);
    EXPECT_EQ(state().PrepSlot, 7);
    EXPECT_EQ(state().Prepared[7], 1);
    EXPECT_EQ(control("ImageU").picture, "guest.jpg");
    // 190 / 12 and 580 / 48, cut down to their whole parts.
    const int base[] = {0, 15, 12, 12, 15};
    // Before the cut, 190 / 12 = 15.83 and 580 / (60 - 12) = 12.08. Index 0 is filler because
    // attributes count from 1.
    const auto v = shown();
    for (int a = 1; a <= 4; ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(state().BaseAttr[7][a], base[a]);
        EXPECT_GE(v[a], base[a]);
        EXPECT_LE(v[a], base[a] + 2);
    }

    ASSERT_TRUE(clickPrep("Command17"));
    choose(7);
    EXPECT_FALSE(program.isVisible(WindowId::Preparation));
    EXPECT_EQ(state().Chosen[7], 1);
}

struct GuestBaseCase {
    const char *t100, *t400;
    int strengthAndWill, enduranceAndSecondWind;
};

class PrepGuestBase : public ::testing::TestWithParam<GuestBaseCase>, public PrepDriver {};

TEST_P(PrepGuestBase, FromTheStatedTimes)
{
    const GuestBaseCase &c = GetParam();
    makeGuest(c.t100, c.t400, 1);
    random.scripted = {0, 0, 0, 0}; // no discards at time 0, then base + 0 each
    ASSERT_TRUE(choose(7));
    EXPECT_EQ(text("Text1"), std::to_string(c.strengthAndWill));
    EXPECT_EQ(text("Text4"), std::to_string(c.strengthAndWill));
    EXPECT_EQ(text("Text2"), std::to_string(c.enduranceAndSecondWind));
    EXPECT_EQ(text("Text3"), std::to_string(c.enduranceAndSecondWind));
}

// For 23 and 110, 190 / 23 = 8.26 gives 8 and 580 / (110 - 23) = 6.67 gives 6, so the quotients
// are cut, not rounded.
INSTANTIATE_TEST_SUITE_P(Bounds, PrepGuestBase,
                         ::testing::Values(GuestBaseCase{"9", "36", 21, 21},
                                           GuestBaseCase{"23", "110", 8, 6},
                                           GuestBaseCase{"9", "110", 21, 5},
                                           GuestBaseCase{"12.5", "60", 15, 12},
                                           GuestBaseCase{"13", "72", 14, 9},
                                           GuestBaseCase{"19", "48", 10, 20}));

struct DrawCase {
    int clockMs; // when the portrait is clicked
    bool guest;  // a guest exists, whose base is recomputed without a draw
};

class PrepActivationDraws : public ::testing::TestWithParam<DrawCase>, public PrepDriver {};

TEST_P(PrepActivationDraws, DiscardsTwicePerCountThenOnePerAttribute)
{
    const DrawCase &c = GetParam();
    if (c.guest)
        makeGuest("12", "60", 3);
    program.advanceTo(c.clockMs);
    const int skip = state().SkipCounter;
    ASSERT_EQ(skip == 0, c.clockMs == 0);
    // The discarded draws first, then attributes 1 to 4 in order.
    random.scripted.assign(size_t(2 * skip), 0.999);
    // Each third of the unit range adds one more: 0.0 gives 0, 0.34 and 0.5 give 1, 0.99 gives 2.
    // A discarded 0.999 reaching attribute 1 would show as +2 instead of 0.
    for (double u : {0.0, 0.5, 0.99, 0.34})
        random.scripted.push_back(u);
    const long before = random.draws;

    ASSERT_TRUE(choose(5));
    EXPECT_EQ(random.draws - before, 2 * skip + 4);
    EXPECT_TRUE(random.scripted.empty());
    const int added[] = {0, 0, 1, 2, 1};
    for (int a = 1; a <= 4; ++a)
        EXPECT_EQ(text("Text" + std::to_string(a)), std::to_string(RosterBase[5][a] + added[a])) << a;
}

// The last two cases differ only in the guest's presence, and both must fit the same draw formula,
// so recomputing his base adds no draw.
INSTANTIATE_TEST_SUITE_P(Counts, PrepActivationDraws,
                         ::testing::Values(DrawCase{0, false}, DrawCase{120, false}, DrawCase{245, false},
                                           DrawCase{245, true}));

} // namespace
} // namespace prep_testing
