/*
 * Owns the game's windows and decides which are visible, which is in front and when each does its
 * activation work. Clicks, window switches, close requests and clock steps all pass through
 * event(), which counts nested handlers. Handlers call back into showWindow() and hideWindow(),
 * which only note the window to activate; event() activates it once the outermost handler has
 * returned.
 */
#include "program.h"

#include <algorithm>

Program::Program(ui::Dialogs &dialogs, race::RandomSource &random)
    : m_dialogs(dialogs), m_state(random)
{
}

Program::~Program() = default;

void Program::start()
{
    event([this] { showWindow(ui::WindowId::Main); });
}

// Null until the window's first showWindow(); hiding does not destroy it.
ui::WindowModel *Program::window(ui::WindowId id)
{
    switch (id) {
    case ui::WindowId::Main:
        return m_main.get();
    case ui::WindowId::Preparation:
        return m_prep.get();
    case ui::WindowId::Results:
        return m_results.get();
    }
    return nullptr;
}

ui::Rect Program::openingPlace(ui::WindowId id)
{
    switch (id) {
    case ui::WindowId::Main:
        return race::MainWindow::Place;
    case ui::WindowId::Preparation:
        return preparation::PrepWindow::Place;
    case ui::WindowId::Results:
        return results::ResultsWindow::Place;
    }
    return {};
}

// Compares only the top left corner, so sizes may differ, and id's own place is not filtered out.
std::vector<ui::Rect> Program::sharingPlace(ui::WindowId id)
{
    const ui::Rect own = openingPlace(id);
    std::vector<ui::Rect> sharing;
    for (ui::WindowId other : ui::WindowIds) {
        const ui::Rect place = openingPlace(other);
        if (place.left == own.left && place.top == own.top)
            sharing.push_back(place);
    }
    return sharing;
}

template <typename F> void Program::event(F &&handler)
{
    ++m_eventDepth;
    handler();
    --m_eventDepth;
    // A window shown by a handler does its activation work only after the
    // handler has returned; a tick inside a dialog is not the end of it.
    if (m_eventDepth == 0) {
        while (m_pendingActivation) {
            const ui::WindowId id = *m_pendingActivation;
            // Cleared before activate() runs, so that a window shown by activate() leaves a new
            // request for the next round. The raised depth keeps nested events from starting this
            // loop themselves.
            m_pendingActivation.reset();
            ++m_eventDepth;
            window(id)->activate();
            --m_eventDepth;
        }
    }
}

bool Program::click(ui::WindowId id, std::string_view name)
{
    ui::WindowModel *w = window(id);
    if (!w || !isVisible(id) || dialogOpen() || m_finished)
        return false;
    ui::Control *c = w->find(name);
    if (!c || !c->visible || !c->enabled || !c->onClick)
        return false;
    // Clicking into another window brings it to the front first.
    switchTo(id);
    event([c] { c->onClick(); });
    return true;
}

// Does nothing for the window already active, so clicks inside it do not run activate() again.
void Program::switchTo(ui::WindowId id)
{
    if (!isVisible(id) || m_active == id || dialogOpen() || m_finished)
        return;
    event([this, id] {
        makeActive(id);
        m_pendingActivation = id;
    });
}

void Program::closeByFrame(ui::WindowId id)
{
    if (!isVisible(id) || dialogOpen() || m_finished)
        return;
    if (id == ui::WindowId::Main) {
        m_finished = true;
        return;
    }
    event([this, id] { window(id)->closeRequested(); });
}

void Program::advanceTo(int64_t ms)
{
    // Not held back by an open dialog: timers go on behind it, as a nested event.
    event([this, ms] { m_scheduler.advanceTo(ms); });
}

void Program::makeActive(ui::WindowId id)
{
    m_active = id;
    // Removing id first keeps it in the list once; the last entry is the front window.
    m_stacking.erase(std::remove(m_stacking.begin(), m_stacking.end(), id), m_stacking.end());
    m_stacking.push_back(id);
}

// The window is built at its first showing and keeps its controls' state afterwards. Call it
// inside event(), or the activation waits until some later event ends.
void Program::showWindow(ui::WindowId id)
{
    if (!window(id)) {
        switch (id) {
        case ui::WindowId::Main:
            m_main = std::make_unique<race::MainWindow>(*this, m_state);
            break;
        case ui::WindowId::Preparation:
            m_prep = std::make_unique<preparation::PrepWindow>(*this, m_state);
            break;
        case ui::WindowId::Results:
            m_results = std::make_unique<results::ResultsWindow>(*this, m_state);
            break;
        }
        window(id)->load();
    }
    m_visible[index(id)] = true;
    makeActive(id);
    m_pendingActivation = id;
}

void Program::hideWindow(ui::WindowId id)
{
    if (!window(id) || !isVisible(id))
        return;
    m_visible[index(id)] = false;
    m_stacking.erase(std::remove(m_stacking.begin(), m_stacking.end(), id), m_stacking.end());
    if (m_active == id) {
        // The window behind it becomes the active one, as on any desktop.
        m_active.reset();
        // Without this, a window shown and hidden by the same handler could still be activated
        // while out of sight.
        if (m_pendingActivation == id)
            m_pendingActivation.reset();
        if (!m_stacking.empty()) {
            m_active = m_stacking.back();
            m_pendingActivation = m_active;
        }
    }
}

std::string Program::inputBox(const std::string &prompt, const std::string &title)
{
    // A count, not a flag, so a dialog opened by a tick during another one does not end the outer
    // one when it closes.
    ++m_dialogDepth;
    std::string answer = m_dialogs.inputBox(prompt, title);
    --m_dialogDepth;
    return answer;
}

bool Program::askYesNo(const std::string &prompt, const std::string &title)
{
    ++m_dialogDepth;
    const bool yes = m_dialogs.askYesNo(prompt, title);
    --m_dialogDepth;
    return yes;
}
