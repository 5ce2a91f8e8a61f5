// The guest's whole road: questionnaire, preparation, race, results board.
#include <gtest/gtest.h>

#include "race/values.h"
#include "support/scripted.h"

using testing_support::ProgramFixture;
using ui::WindowId;

namespace {

// The answers are queued before the click because the dialogs run inside it: name, both times,
// then five yes/no questions, of which the first "yes" ones are confirmed. With yes = 4 the
// motivation becomes 4. A failed ASSERT returns only from this helper, not from the calling test.
void createGuest(ProgramFixture &f, const char *t100, const char *t400, int yes)
{
    f.dialogs.answerText("Петров");
    f.dialogs.answerText(t100);
    f.dialogs.answerText(t400);
    for (int q = 0; q < 5; ++q)
        f.dialogs.answerYesNo(q < yes);
    ASSERT_TRUE(f.clickMain("Command4"));
    ASSERT_EQ(f.state().GuestPresent, 1);
}

} // namespace

TEST(GuestRoad, PreparationBasesFollow190And580)
{
    struct Case {
        const char *t100, *t400;
        int base14, base23;
    };
    // The bases are 190 / t100 and 580 / (t400 - t100), cut to whole numbers: 23 and 50 give 8.26,
    // so 8, and 580 / 27 = 21.48, so 21.
    const Case cases[] = {{"12", "60", 15, 12}, {"23", "50", 8, 21}, {"9", "110", 21, 5}, {"9", "60", 21, 11}};
    // Each case gets a new program, because a guest already picked would be refused on a second
    // click.
    for (const Case &c : cases) {
        ProgramFixture f;
        createGuest(f, c.t100, c.t400, 4);
        ASSERT_TRUE(f.clickMain("Image7"));
        EXPECT_EQ(f.state().Chosen[race::GuestSlot], 1);
        const auto &base = f.state().BaseAttr[race::GuestSlot];
        EXPECT_EQ(base[1], c.base14) << c.t100;
        EXPECT_EQ(base[4], c.base14);
        EXPECT_EQ(base[2], c.base23) << c.t400;
        EXPECT_EQ(base[3], c.base23);
        // The window exists only after the portrait click above, so the pointer must not be
        // dereferenced earlier.
        preparation::PrepWindow &prep = *f.program.prepWindow();
        for (int a = 1; a <= 4; ++a) {
            const double shown = race::TextNumber(prep.attrBox[a]->text);
            EXPECT_GE(shown, base[a]);
            EXPECT_LE(shown, base[a] + 2);
        }
        EXPECT_EQ(prep.ImageU->picture, "guest.jpg");
    }
}

TEST(GuestRoad, MotivationIsThePointsAndTheRaceEndsWithSevenPlaces)
{
    ProgramFixture f;
    createGuest(f, "12.5", "60", 4);
    ASSERT_TRUE(f.clickMain("Image7"));
    f.program.advanceBy(50);
    preparation::PrepWindow &prep = *f.program.prepWindow();
    EXPECT_EQ(prep.TextO->text, "4");
    EXPECT_EQ(f.state().PointsFixed, 1);
    EXPECT_EQ(prep.Timer1->interval(), 0);
    ASSERT_TRUE(f.click(WindowId::Preparation, "Command16")); // Will +2 for 2 points
    EXPECT_EQ(prep.TextO->text, "2");
    // Copied before Command17, so the race value is compared with what the window showed at the
    // end of the preparation.
    const std::string will = prep.attrBox[4]->text;
    ASSERT_TRUE(f.click(WindowId::Preparation, "Command17"));
    EXPECT_EQ(f.state().RaceAttr[race::GuestSlot].value[4], race::TextNumber(will));

    ASSERT_TRUE(f.clickMain("Command3")); // the board, created with the guest's name
    ASSERT_TRUE(f.clickMain("Command1"));
    // Runs the race in steps of 100 ms until its timer stops. The limit of 400 steps, 40 simulated
    // seconds, keeps a race that does not end from hanging the test.
    for (int i = 0; i < 400 && f.main().Timer1->interval() != 0; ++i)
        f.program.advanceBy(100);
    ASSERT_EQ(f.main().Timer1->interval(), 0);
    // The next free place is 8 once places 1 to 7 are given out.
    EXPECT_EQ(f.state().NextPlace, 8);
    ASSERT_TRUE(f.click(WindowId::Results, "Command1"));
    results::ResultsWindow &board = *f.program.resultsWindow();
    EXPECT_EQ(board.Label8->text, "Петров");
    EXPECT_EQ(board.placeBox[race::GuestSlot]->text, f.main().placeBox[race::GuestSlot]->text);
    EXPECT_EQ(board.timeBox[race::GuestSlot]->text, f.main().timeBox[race::GuestSlot]->text);
    EXPECT_NE(board.timeBox[race::GuestSlot]->text, "");
    const double place = race::TextNumber(board.placeBox[race::GuestSlot]->text);
    EXPECT_GE(place, 1);
    EXPECT_LE(place, 7);
}

TEST(GuestRoad, FiveNoGiveAnEmptyPointsBoxAndNoOptionActs)
{
    ProgramFixture f;
    createGuest(f, "12", "60", 0);
    ASSERT_TRUE(f.clickMain("Image7"));
    f.program.advanceBy(50);
    preparation::PrepWindow &prep = *f.program.prepWindow();
    EXPECT_EQ(prep.TextO->text, "");
    const std::string strength = prep.attrBox[1]->text;
    // The click is delivered, since the button is enabled, but an empty points box covers no
    // price.
    ASSERT_TRUE(f.click(WindowId::Preparation, "Command1"));
    EXPECT_EQ(prep.attrBox[1]->text, strength);
    EXPECT_TRUE(prep.option[1]->enabled);
}
