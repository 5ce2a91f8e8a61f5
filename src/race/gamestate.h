#pragma once

#include <array>
#include <optional>
#include <string>

#include "race/motion.h"
#include "race/random.h"

namespace race {

constexpr int RunnerCount = 7;
constexpr int GuestSlot = 7;

constexpr int RaceStateStarted = 0;
constexpr int RaceStateReset = 5;

// Base attributes of the roster, slots 1 to 6; row 0 and column 0 unused.
constexpr std::array<std::array<int, 5>, 7> RosterBase{{
    {0, 0, 0, 0, 0},
    {0, 10, 10, 9, 11}, // Ладейкин
    {0, 12, 9, 10, 9},  // Тарпанюк
    {0, 9, 10, 9, 9},   // Дюжиков
    {0, 10, 11, 10, 10}, // Ноздрянин
    {0, 13, 9, 9, 10},  // Ружников
    {0, 12, 11, 9, 10}, // Фьялков
}};

extern const std::array<const char *, 7> RunnerNames; // index 1..6

template <typename T> using PerSlot = std::array<T, RunnerCount + 1>;

using Places = PerSlot<std::optional<double>>; // unset until a race there completes
using Times = PerSlot<std::string>;

// One distance's pair of LastResults arrays.
struct LastResultsOf {
    Places &places;
    Times &times;
};

// Everything the three windows share. Arrays are indexed from 1 as the game
// counts; element 0 stays untouched. A value that was never written reads as
// 0 (or ""), except the few whose unset state shows as empty text.
struct GameState {
    explicit GameState(RandomSource &random) : rng(&random) {}

    PerSlot<std::array<int, 5>> BaseAttr{};
    int PrepSlot = 0;
    PerSlot<int> Chosen{};
    int SkipCounter = 0;
    PerSlot<RaceAttrs> RaceAttr{};
    double RaceClock = 0;
    PerSlot<int> StartLen{};
    PerSlot<int> StartLenDrawn{};
    PerSlot<double> Pos{};
    int SkipDone = 0;
    int NextPlace = 0;
    PerSlot<int> Finished{};
    PerSlot<int> Prepared{};
    int PointCounter = 0;
    int PointsFixed = 0;
    int RaceState = 0;
    Places Places100, Places400, Places1000;
    Times Times100, Times400, Times1000;
    int GuestPresent = 0;
    // Whether the guest runs in this race: fixed at its start, so that a guest
    // created while it runs waits for the next one instead of keeping it open.
    int GuestInRace = 0;
    std::array<std::string, 3> GuestStatedTimes; // 1: 100 m, 2: 400 m
    std::string GuestSurname;
    std::optional<int> GuestMotivation;

    // LastResults of a Distance; nothing for any other number.
    std::optional<LastResultsOf> lastResults(double distance);

    double RandomUnit() { return rng->next(); }
    int RandomInt(int n);
    // Advances the generator by SkipCounter × m draws.
    void DiscardDraws(int m);

    RandomSource *rng;
};

} // namespace race
