#pragma once

#include "race/gamestate.h"
#include "ui/host.h"
#include "ui/window.h"

namespace results {

// «Результаты»: the last results per distance.
class ResultsWindow : public ui::WindowModel {
public:
    // Beside the main window, below its right-hand half.
    static constexpr ui::Rect Place{9495, 8460, 5490, 4110};

    ResultsWindow(ui::Host &host, race::GameState &state);

    void load() override;
    // Closing by the frame only hides the board, so it comes back as it was.
    void closeRequested() override;

    // Handlers.
    void distanceClick(double distance); // "100 м", "400 м", "1000 м"
    void exitClick();                    // "Выход"

    ui::Control *Command1, *Command2, *Command3, *Command4;
    ui::Control *Label7, *Label8;
    race::PerSlot<ui::Control *> nameLabel{}; // Label1 … Label6, Label8 for the guest
    race::PerSlot<ui::Control *> placeBox{};  // Text1 … Text6, Text13 for the guest
    race::PerSlot<ui::Control *> timeBox{};   // Text7 … Text12, Text14 for the guest

private:
    ui::Host &m_host;
    race::GameState &m_state;
};

} // namespace results
