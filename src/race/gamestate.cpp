/*
 * Picks the result arrays for a distance and draws from the random source.
 */
#include "race/gamestate.h"

#include <cmath>

namespace race {

const std::array<const char *, 7> RunnerNames{
    "", "Ладейкин", "Тарпанюк", "Дюжиков", "Ноздрянин", "Ружников", "Фьялков",
};

std::optional<LastResultsOf> GameState::lastResults(double distance)
{
    if (distance == 100)
        return LastResultsOf{Places100, Times100};
    if (distance == 400)
        return LastResultsOf{Places400, Times400};
    if (distance == 1000)
        return LastResultsOf{Places1000, Times1000};
    return std::nullopt;
}

int GameState::RandomInt(int n)
{
    // With n = 3, a draw of 0.7 gives 2.
    return int(std::floor(n * RandomUnit()));
}

void GameState::DiscardDraws(int m)
{
    // A SkipCounter of 4 with m = 2 uses up eight draws.
    const int passes = SkipCounter;
    for (int pass = 0; pass < passes; ++pass)
        for (int i = 0; i < m; ++i)
            RandomUnit();
}

} // namespace race
