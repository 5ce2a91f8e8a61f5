/*
 * Applies training options to a chosen runner and compares the attributes, the points left and the
 * button state before and after. In the general checks the expected effect is parsed from the
 * button's own caption, so captions and behaviour are held against each other. Points must be
 * fixed first, by Command18 or by the guest's first tick; then an option acts only if its price is
 * covered, and it is disabled once taken.
 */
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "prep_driver.h"

namespace prep_testing {
namespace {

// What an option's caption promises: "(r)+2" and, for a 1-point option, " (l)-1".
struct Effect {
    int raised = 0;
    int lowered = 0;
    int cost = 0;
};

Effect effectFromCaption(const std::string &caption)
{
    // The pattern is anchored to the end of the caption. "(1)+2 (4)-1" gives raised 1, lowered 4,
    // cost 1; "(4)+2" alone leaves the second group unmatched and gives raised 4, cost 2.
    static const std::regex tail(R"(\((\d)\)\+2(?: \((\d)\)-1)?$)");
    std::smatch m;
    if (!std::regex_search(caption, m, tail))
        return {};
    Effect e;
    e.raised = std::stoi(m[1]);
    e.lowered = m[2].matched ? std::stoi(m[2]) : 0;
    e.cost = m[2].matched ? 1 : 2;
    return e;
}

struct OptionChecks : PrepDriver {
    // The effect of one click, compared with the caption's promise.
    void expectActs(int option)
    {
        SCOPED_TRACE("Command" + std::to_string(option));
        const Effect e = effectFromCaption(control("Command" + std::to_string(option)).text);
        // A caption that does not parse has cost 0 and raised 0; going on would change index 0,
        // which is no attribute.
        ASSERT_NE(e.cost, 0);
        const auto before = shown();
        const double points = race::TextNumber(text("TextO"));
        ASSERT_TRUE(clickOption(option));
        auto expected = before;
        expected[e.raised] += 2;
        if (e.lowered)
            expected[e.lowered] -= 1;
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(text("TextO"), race::NumberText(points - e.cost));
        EXPECT_FALSE(control("Command" + std::to_string(option)).enabled);
    }

    // The button must still be enabled afterwards, so an option already taken cannot be passed
    // here.
    void expectIgnored(int option)
    {
        SCOPED_TRACE("Command" + std::to_string(option));
        const auto before = shown();
        const std::string points = text("TextO");
        clickOption(option);
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(text("TextO"), points);
        EXPECT_TRUE(control("Command" + std::to_string(option)).enabled);
    }
};

class PrepOptions : public ::testing::Test, public OptionChecks {
protected:
    void SetUp() override { ASSERT_TRUE(choose(1)); }
};

TEST_F(PrepOptions, DoNothingBeforeOkAndStayEnabled)
{
    // Four points cover either price, so a refusal here can only come from the points not being
    // fixed yet.
    program.advanceBy(4 * DrawTick);
    ASSERT_EQ(text("TextO"), "4");
    for (int option = 1; option <= 16; ++option)
        expectIgnored(option);
    ASSERT_TRUE(clickPrep("Command18"));
    expectActs(1);
}

TEST_F(PrepOptions, EachActsAsItsCaptionSays)
{
    for (int option = 1; option <= 16; ++option) {
        // A taken option stays disabled for the rest of the round, so each further option gets a
        // finished preparation, a new round and a fresh two points.
        if (option > 1) {
            ASSERT_TRUE(clickPrep("Command17"));
            newRound();
            ASSERT_TRUE(choose(1));
        }
        ASSERT_TRUE(fixPoints(2));
        expectActs(option);
    }
}

TEST_F(PrepOptions, CaptionsRaiseByRowAndCostTwoInTheLastColumn)
{
    for (int option = 1; option <= 16; ++option) {
        SCOPED_TRACE(option);
        const Effect e = effectFromCaption(control("Command" + std::to_string(option)).text);
        EXPECT_EQ(e.raised, (option - 1) / 4 + 1);
        EXPECT_EQ(e.cost, option % 4 == 0 ? 2 : 1);
        EXPECT_NE(e.lowered, e.raised);
    }
}

struct ScarceCase {
    // Becomes the suffix of the test's name, so it must be unique and use only characters
    // GoogleTest accepts there.
    const char *name;
    int points;
    std::vector<int> acting;  // taken in order, each acts
    std::vector<int> ignored; // tried afterwards, none acts
};

class PrepScarcePoints : public ::testing::TestWithParam<ScarceCase>, public OptionChecks {};

TEST_P(PrepScarcePoints, OptionsActOnlyWithEnoughPointsShown)
{
    const ScarceCase &c = GetParam();
    ASSERT_TRUE(choose(1));
    ASSERT_TRUE(fixPoints(c.points));
    for (int option : c.acting)
        expectActs(option);
    for (int option : c.ignored)
        expectIgnored(option);
}

// In the last case option 2 costs 1 and option 8 costs 2, which leaves 0 of 3, so even the 1-point
// option 5 is refused. OneLeftAfterSpendingOne leaves 1, too little for options 4 and 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrepScarcePoints,
    ::testing::Values(ScarceCase{"ZeroPoints", 0, {}, {1, 4, 9, 16}},
                      ScarceCase{"OnePointAgainstTwoPointOption", 1, {}, {4, 8, 12, 16}},
                      ScarceCase{"OnePointTakesOneOption", 1, {6}, {1, 4, 13}},
                      ScarceCase{"TwoPointsOnTwoPointOption", 2, {12}, {1, 16}},
                      ScarceCase{"TwoPointsOnTwoOnePointOptions", 2, {3, 14}, {5, 8}},
                      ScarceCase{"OneLeftAfterSpendingOne", 2, {1}, {4, 16}},
                      ScarceCase{"ThreePointsOnOneAndTwoPointOptions", 3, {2, 8}, {16, 5}}),
    [](const auto &info) { return std::string(info.param.name); });

// Taking a whole row with five points: +8 for that attribute, -1 for each other one.
class PrepFullRow : public ::testing::TestWithParam<int>, public PrepDriver {};

TEST_P(PrepFullRow, FivePointsRaiseOneAttributeByEight)
{
    const int row = GetParam();
    ASSERT_TRUE(choose(1));
    ASSERT_TRUE(fixPoints(5));
    const auto before = shown();
    // The row's prices are 1 + 1 + 1 + 2 = 5, exactly the points fixed, and its first three
    // options each lower a different one of the other attributes.
    for (int column = 1; column <= 4; ++column)
        EXPECT_TRUE(clickOption(4 * (row - 1) + column)) << column;
    const auto after = shown();
    for (int a = 1; a <= 4; ++a)
        EXPECT_EQ(after[a] - before[a], a == row ? 8 : -1) << a;
    EXPECT_EQ(text("TextO"), "0");
    // Clicking everything again with 0 points tells two states apart: taken options are disabled,
    // while untouched ones are refused yet stay enabled.
    for (int option = 1; option <= 16; ++option) {
        clickOption(option);
        EXPECT_EQ(control("Command" + std::to_string(option)).enabled, (option - 1) / 4 + 1 != row)
            << option;
    }
    EXPECT_EQ(shown(), after);
}

INSTANTIATE_TEST_SUITE_P(Rows, PrepFullRow, ::testing::Range(1, 5));

// Three 1-point options that lower the same attribute and each raise a different other one.
struct LoweringCase {
    int attribute;
    int options[3];
};

class PrepLowering : public ::testing::TestWithParam<LoweringCase>, public PrepDriver {};

TEST_P(PrepLowering, LowerByThreeAndRaiseTheOthersByTwo)
{
    const LoweringCase &c = GetParam();
    ASSERT_TRUE(choose(1));
    ASSERT_TRUE(fixPoints(3));
    const auto before = shown();
    for (int option : c.options)
        EXPECT_TRUE(clickOption(option)) << option;
    const auto after = shown();
    for (int a = 1; a <= 4; ++a)
        EXPECT_EQ(after[a] - before[a], a == c.attribute ? -3 : 2) << a;
    EXPECT_EQ(text("TextO"), "0");
}

INSTANTIATE_TEST_SUITE_P(Attributes, PrepLowering,
                         ::testing::Values(LoweringCase{1, {5, 9, 13}}, LoweringCase{2, {2, 10, 14}},
                                           LoweringCase{3, {3, 7, 15}}, LoweringCase{4, {1, 6, 11}}));

TEST_F(PrepTest, GuestEnduranceOfFiveEndsAtTwo)
{
    // 580 / (110 - 9) = 5.74 gives a base of 5, and the scripted zeros add nothing. Three options
    // that each take 1 then leave 2.
    makeGuest("9", "110", 3);
    random.scripted = {0, 0, 0, 0};
    ASSERT_TRUE(choose(7));
    ASSERT_EQ(text("Text2"), "5");
    // The first tick fixes a guest's points at his motivation, so no press of Command18 is needed.
    program.advanceBy(DrawTick);
    ASSERT_EQ(text("TextO"), "3");
    for (int option : {2, 10, 14})
        EXPECT_TRUE(clickOption(option));
    EXPECT_EQ(text("Text2"), "2");
    EXPECT_EQ(text("TextO"), "0");
}

} // namespace
} // namespace prep_testing
