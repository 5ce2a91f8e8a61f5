#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "race/values.h"
#include "support/scripted.h"

namespace prep_testing {

using ui::WindowId;

constexpr int DrawTick = 50;

// Drives the preparation window the way the user does: portraits on the main
// window, the clock, the buttons.
struct PrepDriver : testing_support::ProgramFixture {
    preparation::PrepWindow &prep() { return *program.prepWindow(); }
    ui::Control &control(std::string_view name) { return prep().control(name); }
    std::string text(std::string_view name) { return control(name).text; }
    bool clickPrep(std::string_view name) { return click(WindowId::Preparation, name); }
    bool clickOption(int i) { return clickPrep("Command" + std::to_string(i)); }
    bool choose(int slot) { return clickMain("Image" + std::to_string(slot)); }

    // The four shown attributes as numbers; index 0 unused.
    std::array<double, 5> shown()
    {
        std::array<double, 5> v{};
        for (int a = 1; a <= 4; ++a)
            v[a] = race::TextNumber(text("Text" + std::to_string(a)));
        return v;
    }

    // Lets the draw run until it shows n, then presses "Ok".
    [[nodiscard]] bool fixPoints(int n)
    {
        for (int tick = 0; tick < 6 && text("TextO") != std::to_string(n); ++tick)
            program.advanceBy(DrawTick);
        if (text("TextO") != std::to_string(n))
            return false;
        return clickPrep("Command18");
    }

    // A started and reset race: every runner can be chosen again.
    void newRound()
    {
        ASSERT_TRUE(clickMain("Command1"));
        ASSERT_TRUE(clickMain("Command2"));
    }

    // A guest as an accepted questionnaire leaves him.
    void makeGuest(std::string t100, std::string t400, std::optional<int> motivation)
    {
        state().GuestPresent = 1;
        state().GuestStatedTimes[1] = std::move(t100);
        state().GuestStatedTimes[2] = std::move(t400);
        state().GuestMotivation = motivation;
    }
};

class PrepTest : public ::testing::Test, public PrepDriver {};

} // namespace prep_testing
