#pragma once

#include <array>

#include "race/gamestate.h"
#include "ui/host.h"
#include "ui/window.h"

namespace race {

// «Стадиорама»: standings, track, portraits, distance and speed selectors.
class MainWindow : public ui::WindowModel {
public:
    // Its client area on the screen, where the preparation window opens too.
    static constexpr ui::Rect Place{2550, 3960, 13455, 7680};

    MainWindow(ui::Host &host, GameState &state);

    void activate() override;
    void closeRequested() override {} // the program ends; the owner sees to it

    // Handlers, one per control event.
    void commandDbClick(); // ">" beside the distance
    void commandDmClick(); // "<" beside the distance
    void commandVbClick(); // ">" beside the clock: faster
    void commandVmClick(); // "<" beside the clock: slower
    void timerRTick();
    void startRace();      // "Начать забег"
    void newRace();        // "Новый забег"
    void raceTick();       // the race timer
    void addGuest();       // "Добавить бегуна"
    void portraitClick(int slot);
    void showResults();    // "Последние результаты"

    // The distance as TextDist shows it.
    double distance() const;

    ui::Track track;
    ui::Control *PicturePole, *TextDist, *TextV, *TextTranz;
    ui::Control *Command1, *Command2, *Command3, *Command4;
    ui::Control *CommandDb, *CommandDm, *CommandVb, *CommandVm;
    ui::Control *Label8, *Label10, *LabelGost;
    PerSlot<ui::Control *> placeBox{}; // Text1 … Text7
    PerSlot<ui::Control *> timeBox{};  // TextV1 … TextV7
    PerSlot<ui::Control *> portrait{}; // Image1 … Image7
    PerSlot<ui::Control *> portraitLabel{}; // LabelL … LabelF, LabelGost
    ui::Timer *Timer1;
    ui::Timer *TimerR;

private:
    void drawLanes();
    // The name labels under the portraits in the order start and new race touch them.
    std::array<ui::Control *, 7> portraitLabelsInToggleOrder() const;
    void setSelectionVisible(bool visible);

    ui::Host &m_host;
    GameState &m_state;
};

} // namespace race
