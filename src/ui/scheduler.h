#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Scheduler;

// A window's timer: an interval in milliseconds, 0 meaning stopped.
class Timer {
public:
    Timer(Scheduler &scheduler, std::string name, int interval, std::function<void()> onTick);
    ~Timer();
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    const std::string &name() const { return m_name; }
    int interval() const { return m_interval; }
    // Any write restarts the countdown from now, as a toolkit timer does.
    void setInterval(int ms);

    // A quiet timer's ticks change nothing on screen, so nobody needs to be woken
    // for them: they are caught up, in time order, when the clock is next advanced.
    void setQuiet(std::function<bool()> quiet) { m_quiet = std::move(quiet); }
    bool isQuiet() const { return m_quiet && m_quiet(); }

private:
    friend class Scheduler;
    Scheduler &m_scheduler;
    std::string m_name;
    int m_interval = 0;
    int64_t m_due = 0;
    uint64_t m_order = 0; // breaks ties between timers due at the same millisecond
    std::function<void()> m_onTick;
    std::function<bool()> m_quiet;
};

// The program's clock in milliseconds and its running timers.
class Scheduler {
public:
    int64_t now() const { return m_now; }
    // Fires every tick due up to t in time order, then leaves the clock at t.
    void advanceTo(int64_t t);
    // The earliest due tick that someone has to be woken for, if any.
    std::optional<int64_t> nextWake() const;
    // The earliest due tick of any running timer.
    std::optional<int64_t> nextDue() const;
    // With catch-up off every timer wakes its owner, quiet or not: the
    // reference against which the cost of idling is measured.
    void setCatchUp(bool on) { m_catchUp = on; }

private:
    friend class Timer;
    void attach(Timer *timer) { m_timers.push_back(timer); }
    void detach(Timer *timer);
    void schedule(Timer *timer);
    Timer *earliest(int64_t limit) const;

    int64_t m_now = 0;
    uint64_t m_order = 0;
    bool m_catchUp = true;
    std::vector<Timer *> m_timers;
};

} // namespace ui
