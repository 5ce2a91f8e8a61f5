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

class RandomDialogs : public ui::Dialogs {
public:
    explicit RandomDialogs(std::mt19937_64 &rng) : m_rng(rng) {}
    Program *program = nullptr;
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
        open = false;
    }
    std::mt19937_64 &m_rng;
};

struct Checker {
    Program &program;
    const RandomDialogs &dialogs;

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
            // Whether the guest runs was settled at the start; a guest created
            // since waits for the next race.
            ASSERT_LE(s.NextPlace, 7 + s.GuestInRace);
            if (s.GuestInRace == 0) {
                ASSERT_EQ(s.StartLenDrawn[7], 0);
                ASSERT_EQ(s.Finished[7], 0);
            }
            // The race timer runs exactly until everybody in the race has finished.
            ASSERT_EQ(w.Timer1->interval() == 0, s.NextPlace == 7 + s.GuestInRace);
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
    dialogs.program = &program;
    program.start();
    const Checker check{program, dialogs};
    dialogs.check = check;
    const WindowId windows[] = {WindowId::Main, WindowId::Preparation, WindowId::Results};

    for (int i = 0; i < count && !program.finished(); ++i) {
        const unsigned kind = rng() % 100;
        std::string event;
        if (kind < 55) {
            // A click on something the user can reach now.
            std::vector<std::pair<WindowId, std::string>> targets;
            for (WindowId id : windows) {
                ui::WindowModel *w = program.window(id);
                if (!w || !program.isVisible(id))
                    continue;
                for (const ui::Control &c : w->controls())
                    if (c.visible && c.enabled && c.onClick)
                        targets.emplace_back(id, c.name);
            }
            if (targets.empty())
                continue;
            const auto &[id, name] = targets[rng() % targets.size()];
            // Most races should run to their end before "Новый забег".
            if (id == WindowId::Main && name == "Command2" && rng() % 8 != 0)
                continue;
            // and several without a guest before one is created.
            if (id == WindowId::Main && name == "Command4" && rng() % 40 != 0)
                continue;
            event = "click " + name;
            ASSERT_TRUE(program.click(id, name)) << event;
        } else if (kind < 93) {
            const int64_t ms = int64_t(rng() % (kind < 75 ? 60 : 4000));
            event = "advance " + std::to_string(ms);
            program.advanceBy(ms);
        } else if (kind < 99) {
            const WindowId id = windows[rng() % 3];
            event = "switch " + std::to_string(int(id));
            program.switchTo(id);
        } else {
            // Closing the main window would end the run; close the others.
            const WindowId id = windows[1 + rng() % 2];
            event = "close " + std::to_string(int(id));
            program.closeByFrame(id);
        }
        check(std::to_string(i) + ": " + event);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace

TEST(RandomEvents, FixedSeedKeepsTheInvariants)
{
    runEvents(20261227, 60000);
}

// CI passes one more seed, which it prints, so that every run explores anew.
TEST(RandomEvents, SeedFromEnvironmentKeepsTheInvariants)
{
    const char *seed = std::getenv("STADIORAMA_EVENT_SEED");
    if (!seed)
        GTEST_SKIP() << "STADIORAMA_EVENT_SEED not set";
    runEvents(std::strtoull(seed, nullptr, 10), 60000);
}
