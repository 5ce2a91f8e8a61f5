/*
 * Checks how numbers turn into shown text and back, and how the race state takes its random draws.
 * TextNumber reads the leading number of a text, whereas IsNumberText accepts a text only as a
 * whole, so "12abc" gives 12 in one and false in the other. The draw tests put a fixed or a
 * counting source behind GameState and look at the values or at the number of draws.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "race/gamestate.h"
#include "race/values.h"
#include "support/scripted.h"

using race::NumberText;
using race::TextNumber;

TEST(NumberText, ShortestFormUpToFifteenDigits)
{
    struct Case {
        double value;
        const char *text;
    };
    const Case cases[] = {
        {13.0, "13"},  {0, "0"},        {-0.0, "0"},     {0.1, "0.1"},    {12.5, "12.5"},
        {-3, "-3"},    {0.5, "0.5"},    {400, "400"},    {1.0 / 3, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},          {0.0001, "0.0001"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberText, UnsetShowsEmpty)
{
    EXPECT_EQ(NumberText(std::optional<double>()), "");
    EXPECT_EQ(NumberText(std::optional<int>()), "");
    EXPECT_EQ(NumberText(std::optional<int>(4)), "4");
}

TEST(NumberText, AccumulatedClock)
{
    struct Case {
        int additions;
        const char *text;
    };
    // The sum must be built up step by step, since 0.1 has no exact binary form and the error
    // grows. After 10 additions fifteen digits still round it to "1", after 60 it shows as
    // 5.99999999999999.
    for (const Case &c : {Case{1, "0.1"}, Case{10, "1"}, Case{60, "5.99999999999999"},
                          Case{61, "6.09999999999999"}}) {
        double clock = 0;
        for (int i = 0; i < c.additions; ++i)
            clock += 0.1;
        EXPECT_EQ(NumberText(clock), c.text) << c.additions;
    }
}

TEST(TextNumber, LeadingNumericPart)
{
    struct Case {
        const char *text;
        double value;
    };
    // Reading stops at the first character that cannot continue the number: "9,5" gives 9 and
    // "1e1" gives 1, as neither a comma nor an exponent is read. Without a number at the start the
    // result is 0.
    const Case cases[] = {
        {"400", 400}, {"12.5", 12.5}, {" 7", 7},     {"-3", -3},   {"12abc", 12}, {"9,5", 9},
        {"abc", 0},   {"", 0},        {".5", 0.5},   {"+8", 8},    {"12.", 12},   {".", 0},
        {"1.2.3", 1.2}, {"1e1", 1},   {"  -.25x", -0.25}, {"- 5", 0}, {"007", 7},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextNumber, HugeAndTinyTextsStayFinite)
{
    EXPECT_EQ(TextNumber(std::string(10000, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextNumber("0." + std::string(10000, '0') + "1"), 0);
    EXPECT_EQ(TextNumber(std::string(10000, ' ')), 0);
}

TEST(TextNumber, RoundTripsShownNumbers)
{
    // No value here has more than fifteen significant digits, so its text loses nothing; 1.0 / 3
    // would not come back equal.
    for (double x : {0.0, 1.0, 13.0, 599.0, -42.0, 0.1, 12.7, 203.1, 5.99999999999999,
                     0.333333333333333, 98765.4321})
        EXPECT_EQ(TextNumber(NumberText(x)), x) << x;
}

TEST(IsNumberText, WholeTextIsTheNumber)
{
    struct Case {
        const char *text;
        bool number;
    };
    const Case cases[] = {
        {"12", true},      {" 12 ", true},  {"-3.5", true}, {".5", true},   {"12abc", false},
        {"9,5", false},    {"1e1", false},  {"12 с", false}, {"", false},   {".", false},
        {"   ", false},    {"12.", false},  {"+", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(race::IsNumberText(c.text), c.number) << '"' << c.text << '"';
}

TEST(Random, FixedSequenceInUnitInterval)
{
    race::FixedRandom a, b;
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const double x = a.next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        ASSERT_EQ(x, b.next()); // never seeded: every run draws the same numbers
        sum += x;
    }
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(Random, RandomIntCoversItsRange)
{
    race::FixedRandom random;
    race::GameState state(random);
    int seen[3] = {};
    for (int i = 0; i < 3000; ++i) {
        const int v = state.RandomInt(3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2);
        ++seen[v];
    }
    // An even spread gives about 1000 of each value, and 900 leaves room for chance.
    for (int n : seen)
        EXPECT_GT(n, 900);
}

TEST(DiscardDraws, TakesSkipCounterTimesMSteps)
{
    struct Case {
        int skip;
        int m;
        long steps;
    };
    for (const Case &c : {Case{0, 1, 0}, Case{0, 2, 0}, Case{49, 2, 98}, Case{49, 1, 49}, Case{7, 2, 14}}) {
        // A new source for each case starts the count at 0. The rows with a zero counter also show
        // that building a GameState draws nothing.
        testing_support::CountingRandom random;
        race::GameState state(random);
        state.SkipCounter = c.skip;
        state.DiscardDraws(c.m);
        EXPECT_EQ(random.draws, c.steps) << c.skip << " x " << c.m;
    }
}
