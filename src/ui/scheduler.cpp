/*
 * Ticks are fired in simulated time: advanceTo picks the earliest due timer, moves the clock to
 * its due time, re-arms it and runs its handler, until nothing is due by the target. A timer
 * registers itself when built and leaves when destroyed, so the scheduler must outlive its timers.
 */
#include "ui/scheduler.h"

#include <algorithm>

namespace ui {

Timer::Timer(Scheduler &scheduler, std::string name, int interval, std::function<void()> onTick)
    : m_scheduler(scheduler), m_name(std::move(name)), m_onTick(std::move(onTick))
{
    m_scheduler.attach(this);
    setInterval(interval);
}

Timer::~Timer()
{
    m_scheduler.detach(this);
}

void Timer::setInterval(int ms)
{
    // Zero and negative values both stop the timer; m_due then goes stale, which is why the
    // searches check the interval first.
    m_interval = ms > 0 ? ms : 0;
    if (m_interval > 0) {
        m_due = m_scheduler.now() + m_interval;
        m_scheduler.schedule(this);
    }
}

void Scheduler::detach(Timer *timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), timer), m_timers.end());
}

// A fresh number at each arming puts the timer behind others due at the same millisecond: of two
// due at 100, the one armed earlier fires first.
void Scheduler::schedule(Timer *timer)
{
    timer->m_order = ++m_order;
}

Timer *Scheduler::earliest(int64_t limit) const
{
    Timer *best = nullptr;
    for (Timer *timer : m_timers) {
        if (timer->m_interval <= 0 || timer->m_due > limit)
            continue;
        if (!best || timer->m_due < best->m_due
            || (timer->m_due == best->m_due && timer->m_order < best->m_order))
            best = timer;
    }
    return best;
}

void Scheduler::advanceTo(int64_t t)
{
    // A dialog opened by a handler may advance the clock again; the outer loop
    // then simply finds fewer ticks due.
    if (t < m_now)
        return;
    while (Timer *timer = earliest(t)) {
        // With an interval of 50 and a first tick due at 50, advanceTo(120) ticks at 50 and 100
        // and leaves the next one due at 150.
        m_now = timer->m_due;
        // The next tick keeps to the nominal rhythm even when this one is late.
        timer->m_due += timer->m_interval;
        schedule(timer);
        // The handler runs after the re-arming, so a setInterval call inside it has the last word.
        timer->m_onTick();
    }
    m_now = std::max(m_now, t);
}

std::optional<int64_t> Scheduler::nextDue() const
{
    std::optional<int64_t> due;
    for (const Timer *timer : m_timers)
        if (timer->m_interval > 0 && (!due || timer->m_due < *due))
            due = timer->m_due;
    return due;
}

std::optional<int64_t> Scheduler::nextWake() const
{
    std::optional<int64_t> due;
    for (const Timer *timer : m_timers)
        if (timer->m_interval > 0 && !(m_catchUp && timer->isQuiet()) && (!due || timer->m_due < *due))
            due = timer->m_due;
    return due;
}

} // namespace ui
