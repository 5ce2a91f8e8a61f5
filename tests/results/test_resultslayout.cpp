/*
 * Checks the results board as it looks right after its first opening: its place, each control's
 * kind, rectangle, font and text, and the order of the keyboard focus. The fixture opens the board
 * by a click in the main window before each of its tests, so the test bodies only read from it.
 * The expected controls stand in one table, which is compared with the board by name. A last test
 * sets a surname before the opening, since the guest row takes its name at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/scripted.h"

namespace {

using ui::ControlKind;
using ui::WindowId;

struct Expected {
    const char *name;
    ControlKind kind;
    // Left, top, width and height in the model's units, 15 to a pixel: a button of 1455 by 615 is
    // 97 by 41 pixels on the screen.
    ui::Rect rect;
    double points;
    bool bold;
    const char *text; // at the first opening, no surname typed
};

// Short names keep each control of the table below on one line.
constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind L = ControlKind::Label;
constexpr ControlKind T = ControlKind::TextBox;

const Expected expectedControls[] = {
    {"Command1", B, {240, 360, 1455, 615}, 9.75, true, "100 м"},
    {"Command2", B, {240, 1200, 1455, 615}, 9.75, true, "400 м"},
    {"Command3", B, {240, 2040, 1455, 615}, 8.25, true, "1000 м"},
    {"Command4", B, {240, 2880, 1455, 615}, 9.75, true, "Выход"},
    {"Label7", L, {3960, 120, 1335, 255}, 8.25, true, "Место, время"},
    {"Label8", L, {2280, 480, 1215, 375}, 9.75, true, ""},
    {"Label1", L, {2280, 960, 975, 375}, 9.75, true, "Ладейкин"},
    {"Label2", L, {2280, 1440, 1335, 495}, 9.75, true, "Тарпанюк"},
    {"Label3", L, {2280, 1920, 1215, 375}, 9.75, true, "Дюжиков"},
    {"Label4", L, {2280, 2400, 1335, 495}, 9.75, true, "Ноздрянин"},
    {"Label5", L, {2280, 2880, 1215, 375}, 9.75, true, "Ружников"},
    {"Label6", L, {2280, 3360, 1335, 375}, 9.75, true, "Фьялков"},
    {"Text13", T, {3960, 480, 255, 375}, 8.25, false, ""},
    {"Text14", T, {4320, 480, 975, 375}, 8.25, false, ""},
    {"Text1", T, {3960, 960, 255, 375}, 8.25, false, ""},
    {"Text7", T, {4320, 960, 975, 375}, 8.25, false, ""},
    {"Text2", T, {3960, 1440, 255, 375}, 8.25, false, ""},
    {"Text8", T, {4320, 1440, 975, 375}, 8.25, false, ""},
    {"Text3", T, {3960, 1920, 255, 375}, 8.25, false, ""},
    {"Text9", T, {4320, 1920, 975, 375}, 8.25, false, ""},
    {"Text4", T, {3960, 2400, 255, 375}, 8.25, false, ""},
    {"Text10", T, {4320, 2400, 975, 375}, 8.25, false, ""},
    {"Text5", T, {3960, 2880, 270, 375}, 8.25, false, ""},
    {"Text11", T, {4320, 2880, 975, 375}, 8.25, false, ""},
    {"Text6", T, {3960, 3360, 255, 375}, 8.25, false, ""},
    {"Text12", T, {4320, 3360, 975, 375}, 8.25, false, ""},
};

class ResultsLayout : public ::testing::Test {
protected:
    // The opening is done here and not in a constructor, where fatal assertions cannot be used. If
    // one fails, the test body is skipped, so the bodies may use board without checking it for
    // null.
    void SetUp() override
    {
        ASSERT_EQ(f.program.resultsWindow(), nullptr) << "the board exists before it is asked for";
        ASSERT_TRUE(f.clickMain("Command3"));
        board = f.program.resultsWindow();
        ASSERT_NE(board, nullptr);
    }
    testing_support::ProgramFixture f;
    results::ResultsWindow *board = nullptr;
};

TEST_F(ResultsLayout, OpensModelessBesideTheMainWindow)
{
    EXPECT_EQ(board->caption(), "Результаты");
    const ui::Rect place = board->place();
    EXPECT_EQ(place.left, 9495);
    EXPECT_EQ(place.top, 8460);
    EXPECT_EQ(place.width, 5490);
    EXPECT_EQ(place.height, 4110);
    EXPECT_TRUE(f.program.isVisible(WindowId::Results));
    EXPECT_EQ(f.program.activeWindow(), WindowId::Results);
    // The main window stays visible while the board is the active one, which is what makes the
    // board modeless.
    EXPECT_TRUE(f.program.isVisible(WindowId::Main));
}

TEST_F(ResultsLayout, EveryControlAsDesigned)
{
    // The loop looks up only the expected names, so a surplus control would go unnoticed without
    // this comparison of the counts.
    EXPECT_EQ(board->controls().size(), std::size(expectedControls));
    for (const Expected &e : expectedControls) {
        SCOPED_TRACE(e.name);
        const ui::Control *c = board->find(e.name);
        // This has to be fatal, as the lines below read through the pointer.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, e.kind);
        EXPECT_EQ(c->rect.left, e.rect.left);
        EXPECT_EQ(c->rect.top, e.rect.top);
        EXPECT_EQ(c->rect.width, e.rect.width);
        EXPECT_EQ(c->rect.height, e.rect.height);
        EXPECT_EQ(c->font.points, e.points);
        EXPECT_EQ(c->font.bold, e.bold);
        EXPECT_EQ(c->text, e.text);
        EXPECT_TRUE(c->visible);
        EXPECT_TRUE(c->enabled);
        EXPECT_FALSE(c->centred);
        EXPECT_TRUE(c->picture.empty());
        // Only the buttons react to a click; nothing can be typed into the boxes.
        EXPECT_EQ(bool(c->onClick), e.kind == B);
    }
}

TEST_F(ResultsLayout, FocusOrder)
{
    std::set<int> places;
    for (const ui::Control &c : board->controls()) {
        // Labels take no focus and share the value -1, so they are kept out of the check for
        // duplicates. For the others insert() reports false in its second part when the place is
        // already taken.
        if (c.kind == L)
            EXPECT_EQ(c.focusOrder, -1) << c.name;
        else
            EXPECT_TRUE(places.insert(c.focusOrder).second) << c.name; // no two share a place
    }
    const std::vector<std::string> names = testing_support::focusOrder(*board);
    // The order does not follow the rows on the screen: after Command1 come the place boxes of
    // slots 1 to 6, then the other buttons, then the times, and the guest's two boxes last.
    const std::vector<std::string> expected{"Command1", "Text1",  "Text2",  "Text3",  "Text4",  "Text5",
                                            "Text6",    "Command2", "Command3", "Command4", "Text7", "Text8",
                                            "Text9",    "Text10", "Text11", "Text12", "Text13", "Text14"};
    EXPECT_EQ(names, expected);
}

TEST(ResultsLoad, SurnameTypedBeforeTheFirstOpeningNamesTheGuestRow)
{
    // This test needs its own program, because the fixture above opens the board before the body
    // runs and a surname set then would come too late. It also needs its own suite name, as
    // GoogleTest does not let TEST and TEST_F share one.
    testing_support::ProgramFixture f;
    f.state().GuestSurname = "Петров";
    ASSERT_TRUE(f.clickMain("Command3"));
    EXPECT_EQ(f.program.resultsWindow()->control("Label8").text, "Петров");
}

} // namespace
