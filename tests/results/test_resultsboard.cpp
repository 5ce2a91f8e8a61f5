/*
 * Drives the whole program through its windows to check what the results board shows, when it
 * changes and what leaving it does to the main window. A race is started from the main window and
 * run to its end in simulated time, then the board is opened and a distance button clicked. Its
 * fourteen boxes are compared with those of the main window at the race end. The boxes change on a
 * distance button only: neither a race that ends nor a new opening refreshes them. Later tests
 * hide the board or switch away from it and look at the window that comes to the front.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/scripted.h"

namespace {

using testing_support::ProgramFixture;
using ui::WindowId;

// Places of slots 1 to 7, then times of slots 1 to 7.
std::vector<std::string> boardTexts(results::ResultsWindow &board)
{
    // Boxes count from 1 and the result from 0, so slot k has its place at k - 1 and its time at k
    // + 6: the time of slot 3 is element 9. mainTexts keeps the same order, which lets the two be
    // compared directly.
    std::vector<std::string> texts;
    for (int k = 1; k <= 7; ++k)
        texts.push_back(board.placeBox[k]->text);
    for (int k = 1; k <= 7; ++k)
        texts.push_back(board.timeBox[k]->text);
    return texts;
}

std::vector<std::string> mainTexts(race::MainWindow &main)
{
    std::vector<std::string> texts;
    for (int k = 1; k <= 7; ++k)
        texts.push_back(main.placeBox[k]->text);
    for (int k = 1; k <= 7; ++k)
        texts.push_back(main.timeBox[k]->text);
    return texts;
}

// What the board shows of a race that ended with these boxes: an empty place box was stored as 0.
std::vector<std::string> asStored(std::vector<std::string> texts)
{
    // Only the first seven elements are places. The times after them stay untouched, so a slot
    // without a time is still expected as an empty text.
    for (int k = 0; k < 7; ++k)
        if (texts[k].empty())
            texts[k] = "0";
    return texts;
}

const std::vector<std::string> fourteenEmpty(14);

// The boxes by the names the board gives them, so that the members cannot hide a mix-up.
std::vector<std::string> boxesByName(results::ResultsWindow &board)
{
    // The order matches boardTexts: places of slots 1 to 7, then their times. The guest in slot 7
    // breaks the numbering, with Text13 for his place and Text14 for his time, while Text7 is the
    // time of slot 1.
    std::vector<std::string> texts;
    for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text13", "Text7", "Text8",
                             "Text9", "Text10", "Text11", "Text12", "Text14"})
        texts.push_back(board.control(name).text);
    return texts;
}

void runToRaceEnd(ProgramFixture &f)
{
    // An interval of 0 marks the end of the race. The limit of 10000 steps, 1000 seconds of
    // program time, turns a race that never ends into a failure instead of a hang.
    for (int tick = 0; tick < 10000 && f.main().Timer1->interval() != 0; ++tick)
        f.program.advanceBy(100);
    // A fatal assertion leaves only this helper, and the calling test goes on with its next line.
    ASSERT_EQ(f.main().Timer1->interval(), 0) << "the race did not end";
}

void runRace(ProgramFixture &f)
{
    ASSERT_TRUE(f.clickMain("Command1"));
    runToRaceEnd(f);
}

// EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. The
// reference stays usable after the board is hidden, since a later opening shows the same object.
results::ResultsWindow &openBoard(ProgramFixture &f)
{
    EXPECT_TRUE(f.clickMain("Command3"));
    return *f.program.resultsWindow();
}

// ---------------------------------------------------------------------------
// A completed race at each distance, then every distance button in turn

struct DistanceCase {
    const char *name;
    int arrowClicks; // ">" beside the distance, from 100
    const char *distanceText;
    const char *button;
};

class CompletedRace : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(CompletedRace, BoardShowsItsResultsAndNothingForOtherDistances)
{
    const DistanceCase &c = GetParam();
    ProgramFixture f;
    for (int i = 0; i < c.arrowClicks; ++i)
        ASSERT_TRUE(f.clickMain("CommandDb"));
    ASSERT_EQ(f.main().TextDist->text, c.distanceText);
    runRace(f);
    // Without a guest the main window leaves this box empty, and asStored turns it into the "0"
    // that is checked on the board below.
    ASSERT_EQ(f.main().placeBox[7]->text, "");
    const std::vector<std::string> atRaceEnd = asStored(mainTexts(f.main()));

    results::ResultsWindow &board = openBoard(f);
    // Opening alone fills nothing, even with a race already stored; the boxes wait for a distance
    // button.
    EXPECT_EQ(boardTexts(board), fourteenEmpty);
    ASSERT_TRUE(f.click(WindowId::Results, c.button));
    EXPECT_EQ(boardTexts(board), atRaceEnd);
    EXPECT_EQ(boxesByName(board), boardTexts(board));

    // Without a guest: places 1 to 6 as whole numbers, every roster time, guest "0" and no time.
    std::vector<std::string> places(atRaceEnd.begin(), atRaceEnd.begin() + 6);
    // Who wins depends on the draws, so the places are sorted and only checked to be 1 to 6
    // without gaps or ties. Sorting them as text works because each has one digit.
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    for (int k = 1; k <= 6; ++k)
        EXPECT_FALSE(board.timeBox[k]->text.empty()) << "slot " << k;
    EXPECT_EQ(board.placeBox[7]->text, "0");
    EXPECT_EQ(board.timeBox[7]->text, "");

    // The other two distances saw no race: every box is emptied, also the filled ones.
    for (const char *other : {"Command1", "Command2", "Command3"}) {
        if (std::string(other) == c.button)
            continue;
        // The boxes are filled again before each other button, otherwise the second pass would
        // start from empty boxes and prove nothing about emptying them.
        ASSERT_TRUE(f.click(WindowId::Results, c.button));
        ASSERT_EQ(boardTexts(board), atRaceEnd);
        ASSERT_TRUE(f.click(WindowId::Results, other));
        EXPECT_EQ(boardTexts(board), fourteenEmpty) << other;
    }
    EXPECT_EQ(board.Label8->text, "");
}

const DistanceCase distanceCases[] = {
    {"m100", 0, "100", "Command1"},
    {"m400", 1, "400", "Command2"},
    {"m1000", 2, "1000", "Command3"},
};

INSTANTIATE_TEST_SUITE_P(ResultsBoard, CompletedRace, ::testing::ValuesIn(distanceCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ResultsBoard, NoRaceYetShowsFourteenEmptyBoxes)
{
    ProgramFixture f;
    results::ResultsWindow &board = openBoard(f);
    for (const char *button : {"Command1", "Command2", "Command3"}) {
        ASSERT_TRUE(f.click(WindowId::Results, button));
        EXPECT_EQ(boardTexts(board), fourteenEmpty) << button;
    }
}

TEST(ResultsBoard, GuestRowTakesTheGuestsResultButKeepsItsName)
{
    ProgramFixture f;
    // The board has to be created before the surname is set, because it takes the guest's name
    // when it is created and not at later openings. Command4 then hides it, so that the race can
    // be started from the main window.
    results::ResultsWindow &board = openBoard(f);
    ASSERT_TRUE(f.click(WindowId::Results, "Command4"));
    // A guest as the questionnaire leaves him, after the board was created.
    f.state().GuestPresent = 1;
    f.state().GuestStatedTimes = {"", "12", "60"};
    f.state().GuestSurname = "Гусев";
    runRace(f);
    const std::vector<std::string> atRaceEnd = asStored(mainTexts(f.main()));
    ASSERT_FALSE(f.main().placeBox[7]->text.empty()) << "the guest did not finish";

    openBoard(f);
    ASSERT_TRUE(f.click(WindowId::Results, "Command1"));
    EXPECT_EQ(boardTexts(board), atRaceEnd);
    EXPECT_EQ(board.control("Text13").text, f.main().placeBox[7]->text);
    EXPECT_EQ(board.control("Text14").text, f.main().timeBox[7]->text);
    // The surname was set after the board was created, so the label stays empty although the
    // guest's place and time are shown.
    EXPECT_EQ(board.Label8->text, "");
}

// ---------------------------------------------------------------------------
// The board and a running race

TEST(ResultsBoard, OpenWhileARaceEndsKeepsItsBoxesUntilAButtonIsClicked)
{
    ProgramFixture f;
    ASSERT_TRUE(f.clickMain("Command1"));
    // Three seconds into the race nothing is stored yet, so the click on the board below finds no
    // results and leaves the boxes empty.
    f.program.advanceBy(3000);
    results::ResultsWindow &board = openBoard(f);
    ASSERT_TRUE(f.click(WindowId::Results, "Command1"));
    runToRaceEnd(f);
    // This proves that the results are stored by now. The empty boxes below therefore mean that
    // the board was not refreshed, and not that there was nothing to show.
    ASSERT_TRUE(f.state().Places100[1].has_value());
    EXPECT_TRUE(f.program.isVisible(WindowId::Results));
    EXPECT_EQ(boardTexts(board), fourteenEmpty);

    ASSERT_TRUE(f.click(WindowId::Results, "Command1"));
    EXPECT_EQ(boardTexts(board), asStored(mainTexts(f.main())));
}

TEST(ResultsBoard, RaceGoesOnUnchangedWhileTheBoardIsOpen)
{
    // Two programs run the same race, and only one of them opens the board. Equal end time, race
    // clock, number of draws and boxes show that the board takes no draw and no tick from the
    // race.
    ProgramFixture alone, withBoard;
    ASSERT_TRUE(alone.clickMain("Command1"));
    ASSERT_TRUE(withBoard.clickMain("Command1"));
    alone.program.advanceBy(4000);
    withBoard.program.advanceBy(4000);
    openBoard(withBoard);
    ASSERT_TRUE(withBoard.click(WindowId::Results, "Command1"));
    runToRaceEnd(alone);
    runToRaceEnd(withBoard);
    EXPECT_EQ(withBoard.program.now(), alone.program.now());
    EXPECT_EQ(withBoard.state().RaceClock, alone.state().RaceClock);
    EXPECT_EQ(withBoard.random.draws, alone.random.draws);
    EXPECT_EQ(mainTexts(withBoard.main()), mainTexts(alone.main()));
}

// ---------------------------------------------------------------------------
// Hiding and coming back

struct HideCase {
    const char *name;
    std::function<void(ProgramFixture &)> hide;
};

class HiddenBoard : public ::testing::TestWithParam<HideCase> {};

TEST_P(HiddenBoard, ComesBackAsItWasWithoutLoadingAgain)
{
    ProgramFixture f;
    f.state().GuestSurname = "Петров";
    runRace(f);
    results::ResultsWindow &board = openBoard(f);
    ASSERT_TRUE(f.click(WindowId::Results, "Command1"));
    ASSERT_EQ(board.Label8->text, "Петров");
    // The texts are copied before hiding, and from all controls, so that a change in a label or a
    // button would be noticed as well as one in the boxes.
    std::vector<std::string> before;
    for (const ui::Control &c : board.controls())
        before.push_back(c.text);

    GetParam().hide(f);
    EXPECT_FALSE(f.program.isVisible(WindowId::Results));
    EXPECT_EQ(f.program.activeWindow(), WindowId::Main);
    EXPECT_FALSE(f.click(WindowId::Results, "Command2")) << "a hidden board took a click";

    // A second surname tells the two cases apart: a board that loaded again would show this one
    // instead of the first.
    f.state().GuestSurname = "Сидоров";
    ASSERT_TRUE(f.clickMain("Command3"));
    EXPECT_EQ(f.program.resultsWindow(), &board);
    EXPECT_TRUE(f.program.isVisible(WindowId::Results));
    EXPECT_EQ(f.program.activeWindow(), WindowId::Results);
    std::vector<std::string> after;
    for (const ui::Control &c : board.controls())
        after.push_back(c.text);
    EXPECT_EQ(after, before);
    EXPECT_EQ(board.Label8->text, "Петров");
}

const HideCase hideCases[] = {
    {"Exit", [](ProgramFixture &f) { ASSERT_TRUE(f.click(WindowId::Results, "Command4")); }},
    {"Frame", [](ProgramFixture &f) { f.program.closeByFrame(WindowId::Results); }},
};

INSTANTIATE_TEST_SUITE_P(ResultsBoard, HiddenBoard, ::testing::ValuesIn(hideCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ResultsBoard, OpeningAVisibleBoardOnlyBringsItToTheFront)
{
    ProgramFixture f;
    runRace(f);
    results::ResultsWindow &board = openBoard(f);
    ASSERT_TRUE(f.click(WindowId::Results, "Command1"));
    const std::vector<std::string> shown = boardTexts(board);
    f.state().GuestSurname = "Сидоров";
    // The stored time changes behind the board's back. If opening a visible board reloaded it,
    // slot 1 would show 99 and the comparison with the earlier texts would fail.
    f.state().Times100[1] = "99";

    f.program.switchTo(WindowId::Main);
    ASSERT_EQ(f.program.activeWindow(), WindowId::Main);
    ASSERT_TRUE(f.clickMain("Command3"));
    EXPECT_EQ(f.program.resultsWindow(), &board);
    EXPECT_EQ(f.program.activeWindow(), WindowId::Results);
    EXPECT_EQ(boardTexts(board), shown);
    EXPECT_EQ(board.Label8->text, "");
}

// ---------------------------------------------------------------------------
// Back to the main window: its activation draws the lane lines over the last picture

struct LeaveCase {
    const char *name;
    std::function<void(ProgramFixture &)> leave;
};

class LeavingTheBoard : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingTheBoard, RunsTheMainWindowsActivation)
{
    ProgramFixture f;
    runRace(f);
    // This must be a copy, because the activation below changes the list that shapes() refers to.
    const std::vector<ui::Shape> atRaceEnd = f.main().track.shapes();
    openBoard(f);
    ASSERT_TRUE(f.click(WindowId::Results, "Command1"));
    ASSERT_EQ(f.main().track.shapes().size(), atRaceEnd.size()) << "opening the board touched the track";

    GetParam().leave(f);
    EXPECT_EQ(f.program.activeWindow(), WindowId::Main);
    // The last tick's runners stay, and the six lines now lie on top of them.
    std::vector<ui::Shape> runners;
    // Only the circles are kept from the race end. The total checked below is the runners plus
    // exactly six, so lines left over from before the activation would make it fail.
    for (const ui::Shape &s : atRaceEnd)
        if (s.kind == ui::Shape::Circle)
            runners.push_back(s);
    ASSERT_FALSE(runners.empty());
    const std::vector<ui::Shape> &shapes = f.main().track.shapes();
    ASSERT_EQ(shapes.size(), runners.size() + 6);
    for (size_t i = 0; i < runners.size(); ++i)
        EXPECT_EQ(shapes[i], runners[i]) << i;
    // The lines follow the runners in the list, from lane 0 at y = 10 to lane 5 at y = 60, each
    // across the full width from 0 to 1000.
    for (int lane = 0; lane < 6; ++lane) {
        const ui::Shape &s = shapes[runners.size() + lane];
        EXPECT_EQ(s.kind, ui::Shape::Line);
        EXPECT_EQ(s.x1, 0);
        EXPECT_EQ(s.x2, 1000);
        EXPECT_EQ(s.y1, 10 * (lane + 1));
        EXPECT_EQ(s.y2, 10 * (lane + 1));
    }
}

// Two of the ways hide the board and one only switches windows, yet each has to end in the same
// activation of the main window.
const LeaveCase leaveCases[] = {
    {"Switch", [](ProgramFixture &f) { f.program.switchTo(WindowId::Main); }},
    {"Exit", [](ProgramFixture &f) { ASSERT_TRUE(f.click(WindowId::Results, "Command4")); }},
    {"Frame", [](ProgramFixture &f) { f.program.closeByFrame(WindowId::Results); }},
};

INSTANTIATE_TEST_SUITE_P(ResultsBoard, LeavingTheBoard, ::testing::ValuesIn(leaveCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
