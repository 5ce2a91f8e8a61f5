#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/scripted.h"
#include "ui/scheduler.h"

using testing_support::ProgramFixture;
using ui::WindowId;

TEST(Scheduler, FiresDueTicksInTimeOrder)
{
    ui::Scheduler scheduler;
    std::vector<std::string> log;
    ui::Timer fast(scheduler, "fast", 30, [&] { log.push_back("f" + std::to_string(scheduler.now())); });
    ui::Timer slow(scheduler, "slow", 50, [&] { log.push_back("s" + std::to_string(scheduler.now())); });
    // Handlers see their own due time as now(), not the target, and a tick due exactly at the
    // target still fires, as s100 shows.
    scheduler.advanceTo(100);
    // At 0.15 s the one scheduled first goes first.
    EXPECT_EQ(log, (std::vector<std::string>{"f30", "s50", "f60", "f90", "s100"}));
    EXPECT_EQ(scheduler.now(), 100);
    EXPECT_EQ(scheduler.nextDue(), 120);
}

TEST(Scheduler, SettingTheIntervalRestartsOrStops)
{
    ui::Scheduler scheduler;
    int ticks = 0;
    ui::Timer timer(scheduler, "t", 100, [&] { ++ticks; });
    scheduler.advanceTo(70);
    timer.setInterval(50); // counts from now: next at 120
    scheduler.advanceTo(119);
    EXPECT_EQ(ticks, 0);
    scheduler.advanceTo(120);
    EXPECT_EQ(ticks, 1);
    // Interval 0 takes the timer off the schedule, so nextDue has nothing left to return.
    timer.setInterval(0);
    scheduler.advanceTo(10000);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(scheduler.nextDue());
}

TEST(Scheduler, AHandlerStoppingItsTimerEndsItsTicks)
{
    ui::Scheduler scheduler;
    int ticks = 0;
    // The handler is written before the timer it stops exists, so it goes through a pointer that
    // is set before time moves.
    ui::Timer *self = nullptr;
    ui::Timer timer(scheduler, "t", 10, [&] {
        if (++ticks == 3)
            self->setInterval(0);
    });
    self = &timer;
    scheduler.advanceTo(1000);
    EXPECT_EQ(ticks, 3);
}

TEST(Scheduler, QuietTimersNeedNoWakeUp)
{
    ui::Scheduler scheduler;
    bool quiet = true;
    ui::Timer timer(scheduler, "t", 5, [] {});
    timer.setQuiet([&] { return quiet; });
    // nextDue still reports a quiet timer, while nextWake skips it. The condition is asked anew,
    // so changing the variable takes effect without touching the timer.
    EXPECT_FALSE(scheduler.nextWake());
    EXPECT_EQ(scheduler.nextDue(), 5);
    quiet = false;
    EXPECT_EQ(scheduler.nextWake(), 5);
}

TEST(ProgramEvents, ClicksTheUserCouldNotMakeAreIgnored)
{
    ProgramFixture f;
    EXPECT_FALSE(f.clickMain("Command2"));  // hidden
    EXPECT_FALSE(f.clickMain("Label1"));    // no handler
    EXPECT_FALSE(f.clickMain("NoSuchControl"));
    EXPECT_FALSE(f.click(WindowId::Results, "Command1")); // not created yet
    f.main().CommandDb->enabled = false;
    EXPECT_FALSE(f.clickMain("CommandDb"));
    EXPECT_EQ(f.main().TextDist->text, "100");
}

TEST(ProgramEvents, NoClickGetsThroughWhileADialogIsOpen)
{
    ProgramFixture f;
    // Starts as true so that the test also fails if the dialog callback does not run.
    bool clicked = true;
    f.dialogs.answerText("", [&] { clicked = f.clickMain("CommandDb"); });
    f.clickMain("Command4");
    EXPECT_FALSE(clicked);
    EXPECT_EQ(f.main().TextDist->text, "100");
}

TEST(ProgramEvents, ClosingTheMainWindowEndsTheProgram)
{
    ProgramFixture f;
    f.clickMain("Command3");
    ASSERT_TRUE(f.program.isVisible(WindowId::Results));
    // The results window is still open, yet closing the main one is enough to finish the program.
    f.program.closeByFrame(WindowId::Main);
    EXPECT_TRUE(f.program.finished());
    EXPECT_FALSE(f.clickMain("CommandDb"));
}

namespace {

// The track's lines and circles.
std::pair<int, int> lineAndCircleCounts(const ui::Track &track)
{
    int lines = 0, circles = 0;
    for (const ui::Shape &shape : track.shapes())
        ++(shape.kind == ui::Shape::Line ? lines : circles);
    return {lines, circles};
}

} // namespace

TEST(ProgramEvents, WindowsAreCreatedOnceAndActivatedOnlyBySwitchesBetweenThem)
{
    // The track shows its six lane lines and, once a race has ticked, a circle
    // for each of its runners; an activation redraws the lines over them.
    const int laneLines = 6;
    ProgramFixture f;
    ASSERT_EQ(f.program.activeWindow(), WindowId::Main);
    EXPECT_EQ(f.program.resultsWindow(), nullptr);
    f.clickMain("Command3");
    ui::WindowModel *board = f.program.resultsWindow();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(f.program.activeWindow(), WindowId::Results);
    // The main window's activation draws on the track, which counts every change.
    const uint64_t drawn = f.main().track.revision();
    // Switching to the window that is already active is no switch.
    f.program.switchTo(WindowId::Results);
    EXPECT_EQ(f.main().track.revision(), drawn);
    // A click into the main window brings it to the front and runs its activation.
    f.clickMain("CommandDb");
    EXPECT_EQ(f.program.activeWindow(), WindowId::Main);
    EXPECT_GT(f.main().track.revision(), drawn);
    EXPECT_EQ(lineAndCircleCounts(f.main().track), std::make_pair(laneLines, 0));
    f.clickMain("Command3");
    EXPECT_EQ(f.program.resultsWindow(), board);

    // One tick into a race without a guest: six runners on the track.
    ASSERT_TRUE(f.clickMain("Command1"));
    f.program.advanceBy(100);
    ASSERT_EQ(f.main().TextV->text, "0.1");
    f.program.switchTo(WindowId::Results);
    f.program.switchTo(WindowId::Main);
    EXPECT_EQ(lineAndCircleCounts(f.main().track), std::make_pair(laneLines, 6));
}
