// Long random sequences of everything a user and the clock can do, with the
// game state's invariants checked after every event.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "program.h"
#include "race/values.h"
#include "support/scripted.h"

namespace {

using ui::WindowId;

const WindowId Windows[] = {WindowId::Main, WindowId::Preparation, WindowId::Results};

// The user's clicks, with what the test saw at each start the program took.
class User {
public:
    explicit User(Program &program) : m_program(program) {}

    bool click(WindowId id, const std::string &name)
    {
        const bool guest = m_program.state().GuestPresent != 0;
        const bool accepted = m_program.click(id, name);
        // A click the program ignored starts nothing.
        if (accepted && id == WindowId::Main && name == "Command1") {
            guestAtStart = guest;
            ++starts;
        }
        return accepted;
    }

    // Whether a guest existed at the last "Начать забег".
    bool guestAtStart = false;
    int starts = 0;

private:
    Program &m_program;
};

// Every control with a handler in the windows created so far, split by
// whether the user can click it now.
struct Targets {
    std::vector<std::pair<WindowId, std::string>> reachable, unreachable;
};

Targets targets(Program &program)
{
    Targets t;
    for (WindowId id : Windows) {
        ui::WindowModel *w = program.window(id);
        if (!w)
            continue;
        for (const ui::Control &c : w->controls()) {
            if (!c.onClick)
                continue;
            const bool reachable = program.isVisible(id) && c.visible && c.enabled;
            (reachable ? t.reachable : t.unreachable).emplace_back(id, c.name);
        }
    }
    return t;
}

class RandomDialogs : public ui::Dialogs {
public:
    explicit RandomDialogs(std::mt19937_64 &rng) : m_rng(rng) {}
    Program *program = nullptr;
    User *user = nullptr;
    bool open = false;
    // Checks the invariants after ticks delivered while a dialog waits.
    std::function<void(const std::string &)> check;

    std::string inputBox(const std::string &, const std::string &) override
    {
        meanwhile();
        static const std::vector<std::string> answers{
            "", "Иванов", "   ", "9", "23", "8", "24", "12.5", "50", "110", "49", "111", "60",
            "0", "12abc", "9,5", "1e1", ".", "-12", "+15", "\t\n", std::string(10000, '7'),
            "\xEF\xBC\x91\xEF\xBC\x92", "15", "80", "100"};
        return answers[pick(answers.size())];
    }
    bool askYesNo(const std::string &, const std::string &) override
    {
        meanwhile();
        return pick(2) == 0;
    }

private:
    size_t pick(size_t n) { return size_t(m_rng() % n); }
    // Ticks go on while a dialog waits for its answer.
    void meanwhile()
    {
        open = true;
        if (program && pick(3) == 0) {
            const int64_t ms = int64_t(pick(300));
            program->advanceBy(ms);
            if (check)
                check("advance " + std::to_string(ms) + " inside a dialog");
        }
        if (user && pick(4) == 0) {
            // Nothing the user clicks gets through while a dialog waits.
            const Targets t = targets(*program);
            const auto &pool = pick(2) == 0 ? t.reachable : t.unreachable;
            if (!pool.empty()) {
                const auto &[id, name] = pool[pick(pool.size())];
                EXPECT_FALSE(user->click(id, name)) << "click " << name << " inside a dialog";
            }
        }
        open = false;
    }
    std::mt19937_64 &m_rng;
};

struct Checker {
    Program &program;
    const RandomDialogs &dialogs;
    const User &user;

    void operator()(const std::string &event) const
    {
        const race::GameState &s = program.state();
        SCOPED_TRACE(event);
        ASSERT_GE(s.SkipCounter, 0);
        ASSERT_LE(s.SkipCounter, 49);
        ASSERT_GE(s.PointCounter, 0);
        ASSERT_LE(s.PointCounter, 5);
        ASSERT_GE(s.PrepSlot, 0);
        ASSERT_LE(s.PrepSlot, 7);
        for (int k = 1; k <= 7; ++k) {
            for (int a = 1; a <= 4; ++a) {
                const double v = s.RaceAttr[k].value[a];
                ASSERT_EQ(v, std::floor(v)) << "slot " << k;
            }
            if (s.Prepared[k] == 1) {
                ASSERT_NE(s.Chosen[k], 0) << "slot " << k;
            }
        }
        race::MainWindow &w = const_cast<Program &>(program).mainWindow();
        ASSERT_NE(w.Command1->visible, w.Command2->visible);
        if (w.Command2->visible) { // from a start until "Новый забег"
            int finished = 0;
            for (int k = 1; k <= 7; ++k)
                finished += s.Finished[k];
            ASSERT_EQ(s.NextPlace - 1, finished);
            // The guest runs when he existed at the start; one created since
            // waits for the next race.
            const int runners = user.guestAtStart ? 7 : 6;
            ASSERT_LE(s.NextPlace, runners + 1);
            // He has his start length from the race's first tick on, as
            // everybody in it.
            const bool ticked = !w.TextV->text.empty();
            ASSERT_EQ(s.StartLenDrawn[7], user.guestAtStart && ticked ? 1 : 0);
            if (!user.guestAtStart) {
                ASSERT_EQ(s.Finished[7], 0);
            }
            // The race timer runs exactly until everybody in the race has finished.
            ASSERT_EQ(w.Timer1->interval() == 0, s.NextPlace == runners + 1);
        }
        if (s.GuestPresent != 0 && !dialogs.open) {
            const double t100 = race::TextNumber(s.GuestStatedTimes[1]);
            const double t400 = race::TextNumber(s.GuestStatedTimes[2]);
            ASSERT_GE(t100, 9);
            ASSERT_LE(t100, 23);
            ASSERT_GE(t400, 50);
            ASSERT_LE(t400, 110);
        }
        // One preparation at a time, with the main window out of the way.
        if (program.isVisible(WindowId::Preparation)) {
            ASSERT_FALSE(program.isVisible(WindowId::Main));
        }
    }
};

void runEvents(uint64_t seed, int count)
{
    std::mt19937_64 rng(seed);
    RandomDialogs dialogs(rng);
    race::FixedRandom random;
    Program program(dialogs, random);
    User user(program);
    dialogs.program = &program;
    dialogs.user = &user;
    program.start();
    const Checker check{program, dialogs, user};
    dialogs.check = check;

    for (int i = 0; i < count && !program.finished(); ++i) {
        const unsigned kind = rng() % 100;
        std::string event;
        if (kind < 55) {
            const Targets t = targets(program);
            if (!t.unreachable.empty() && rng() % 10 == 0) {
                // A hidden or disabled button, or one in a hidden window.
                const auto &[id, name] = t.unreachable[rng() % t.unreachable.size()];
                event = "click out of reach " + name;
                ASSERT_FALSE(user.click(id, name)) << event;
            } else {
                // A click on something the user can reach now.
                if (t.reachable.empty())
                    continue;
                const auto &[id, name] = t.reachable[rng() % t.reachable.size()];
                const bool racing = program.mainWindow().Command2->visible;
                // Most races should run to their end before "Новый забег".
                if (id == WindowId::Main && name == "Command2" && rng() % 8 != 0)
                    continue;
                // and several without a guest before one is created. Between
                // races he comes readily: he must run from the next start.
                if (id == WindowId::Main && name == "Command4"
                    && (user.starts < 3 || rng() % (racing ? 40 : 2) != 0))
                    continue;
                event = "click " + name;
                ASSERT_TRUE(user.click(id, name)) << event;
                // Some add a guest right after the start, before its first tick.
                if (id == WindowId::Main && name == "Command1" && rng() % 3 == 0) {
                    event += ", click Command4";
                    const bool reachable = program.mainWindow().Command4->visible;
                    ASSERT_EQ(user.click(WindowId::Main, "Command4"), reachable) << event;
                }
            }
        } else if (kind < 93) {
            const int64_t ms = int64_t(rng() % (kind < 75 ? 60 : 4000));
            event = "advance " + std::to_string(ms);
            program.advanceBy(ms);
        } else if (kind < 99) {
            const WindowId id = Windows[rng() % 3];
            event = "switch " + std::to_string(int(id));
            program.switchTo(id);
        } else {
            // Closing the main window would end the run; close the others.
            const WindowId id = Windows[1 + rng() % 2];
            event = "close " + std::to_string(int(id));
            program.closeByFrame(id);
        }
        check(std::to_string(i) + ": " + event);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

// A run creates its guest once, at one moment; several runs see him come at
// several.
void runSessions(uint64_t seed)
{
    for (uint64_t run = 0; run < 8 && !testing::Test::HasFatalFailure(); ++run) {
        SCOPED_TRACE("seed " + std::to_string(seed + run));
        runEvents(seed + run, 7500);
    }
}

} // namespace

TEST(RandomEvents, FixedSeedKeepsTheInvariants)
{
    runSessions(20261227);
}

// CI passes one more seed, which it prints, so that every run explores anew.
TEST(RandomEvents, SeedFromEnvironmentKeepsTheInvariants)
{
    const char *seed = std::getenv("STADIORAMA_EVENT_SEED");
    if (!seed)
        GTEST_SKIP() << "STADIORAMA_EVENT_SEED not set";
    runSessions(std::strtoull(seed, nullptr, 10));
}
