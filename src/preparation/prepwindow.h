#pragma once

#include <array>

#include "race/gamestate.h"
#include "ui/host.h"
#include "ui/window.h"

namespace preparation {

// One of the sixteen option buttons: what it costs and which shown attribute
// it raises by 2 and, for a 1-point option, lowers by 1.
struct TrainingOption {
    const char *caption;
    int cost;
    int raised;  // AttrIndex
    int lowered; // AttrIndex; 0 for a 2-point option
};

// Command1 … Command16; index 0 unused.
extern const std::array<TrainingOption, 17> TrainingOptions;

// «Подготовка»: one runner's preparation.
class PrepWindow : public ui::WindowModel {
public:
    // In the main window's place, which it takes while the main window is hidden.
    static constexpr ui::Rect Place{2550, 3960, 13485, 6930};

    PrepWindow(ui::Host &host, race::GameState &state);

    void activate() override;
    // The frame's close box ends the preparation just as its button does.
    void closeRequested() override;

    // Handlers, one per control event.
    void pointTick();            // Timer1
    void okClick();              // "Ok"
    void optionClick(int index); // Command1 … Command16
    void finish();               // "Завершить подготовку"

    ui::Control *Frame1, *Frame2, *ImageU;
    std::array<ui::Control *, 17> option{}; // Command1 … Command16
    std::array<ui::Control *, 5> attrBox{}; // Text1 … Text4
    std::array<ui::Control *, 6> label{};   // Label1 … Label5
    ui::Control *TextO, *Command17, *Command18;
    race::PerSlot<ui::Control *> store{}; // Image1 … Image7, the hidden picture stores
    ui::Timer *Timer1;

private:
    ui::Host &m_host;
    race::GameState &m_state;
};

} // namespace preparation
