#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "preparation/prepwindow.h"
#include "race/gamestate.h"
#include "race/mainwindow.h"
#include "results/resultswindow.h"
#include "ui/host.h"

// Owns the game state and the three windows and delivers every event to them:
// clicks, timer ticks, the user's switches between windows, closes by the frame.
class Program : public ui::Host {
public:
    Program(ui::Dialogs &dialogs, race::RandomSource &random);
    ~Program() override;

    // Creates and shows the main window.
    void start();

    race::GameState &state() { return m_state; }
    race::MainWindow &mainWindow() { return *m_main; }
    preparation::PrepWindow *prepWindow() { return m_prep.get(); }
    results::ResultsWindow *resultsWindow() { return m_results.get(); }
    // nullptr until the window is first shown.
    ui::WindowModel *window(ui::WindowId id);
    // Where the window's client area opens, in twips, known before the window exists.
    static ui::Rect openingPlace(ui::WindowId id);
    // The opening places of every window that opens at the same corner as this
    // one, its own among them: they share one place, wherever it goes.
    static std::vector<ui::Rect> sharingPlace(ui::WindowId id);
    bool isVisible(ui::WindowId id) const override { return m_visible[index(id)]; }
    std::optional<ui::WindowId> activeWindow() const { return m_active; }
    bool dialogOpen() const { return m_dialogDepth > 0; }
    // The main window was closed: the program is over.
    bool finished() const { return m_finished; }

    // A click on a control; ignored (false) where the user could not have made
    // it: a hidden or disabled control, a hidden window, a dialog open.
    bool click(ui::WindowId id, std::string_view control);
    // The user brings another of the program's windows to the front.
    void switchTo(ui::WindowId id);
    void closeByFrame(ui::WindowId id);

    int64_t now() const { return m_scheduler.now(); }
    void advanceTo(int64_t ms);
    void advanceBy(int64_t ms) { advanceTo(now() + ms); }
    std::optional<int64_t> nextWake() const { return m_scheduler.nextWake(); }

    // ui::Host
    ui::Scheduler &scheduler() override { return m_scheduler; }
    void showWindow(ui::WindowId id) override;
    void hideWindow(ui::WindowId id) override;
    std::string inputBox(const std::string &prompt, const std::string &title) override;
    bool askYesNo(const std::string &prompt, const std::string &title) override;

private:
    static size_t index(ui::WindowId id) { return size_t(id); }
    template <typename F> void event(F &&handler);
    void makeActive(ui::WindowId id);

    ui::Dialogs &m_dialogs;
    ui::Scheduler m_scheduler;
    race::GameState m_state;
    std::unique_ptr<race::MainWindow> m_main;
    std::unique_ptr<preparation::PrepWindow> m_prep;
    std::unique_ptr<results::ResultsWindow> m_results;
    std::array<bool, 3> m_visible{};
    std::vector<ui::WindowId> m_stacking; // visible windows, front last
    std::optional<ui::WindowId> m_active;
    std::optional<ui::WindowId> m_pendingActivation;
    int m_eventDepth = 0;
    int m_dialogDepth = 0;
    bool m_finished = false;
};
