#pragma once

#include <functional>

class Program;

namespace shell {

class Shell;

// What measurements may change about a run of the game.
struct GameOptions {
    // Every timer wakes the process on its own, as a plain timer would.
    bool plainTimers = false;
    // Runs once the main window has been shown, before the event loop.
    std::function<void(Program &, Shell &)> started;
};

// The whole game: application, windows, event loop. Returns the exit status.
int runGame(int argc, char *argv[], const GameOptions &options = {});

} // namespace shell
