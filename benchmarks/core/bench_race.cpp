#include <benchmark/benchmark.h>

#include <string>

#include "program.h"
#include "race/random.h"

namespace {


// A whole race of seven runners at one distance, played through the program
// object as the shell plays it: after every tick the clock's text and the
// track's shapes are read, as a repaint would read them.
void wholeRace(benchmark::State &state)
{
    const int distance = int(state.range(0));
    int64_t ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ui::NoDialogs dialogs;
        race::FixedRandom random;
        Program program(dialogs, random);
        program.start();
        race::GameState &s = program.state();
        s.GuestPresent = 1;
        s.GuestStatedTimes = {"", "12", "60"};
        race::MainWindow &main = program.mainWindow();
        for (int d = 100; d < distance; d = d == 100 ? 400 : 1000)
            program.click(ui::WindowId::Main, "CommandDb");
        program.advanceBy(1234);
        program.click(ui::WindowId::Main, "Command1");
        state.ResumeTiming();

        while (const int interval = main.Timer1->interval()) {
            program.advanceBy(interval);
            ++ticks;
            benchmark::DoNotOptimize(main.TextV->text.data());
            double sum = 0;
            for (const ui::Shape &shape : main.track.shapes())
                sum += shape.x1 + shape.y1 + shape.x2 + shape.y2 + shape.radius;
            benchmark::DoNotOptimize(sum);
        }
        if (s.NextPlace != 8)
            state.SkipWithError("the race did not end with seven finishers");
    }
    state.counters["ticks"] = benchmark::Counter(double(ticks), benchmark::Counter::kIsRate);
    state.counters["ticksPerRace"] = benchmark::Counter(double(ticks), benchmark::Counter::kAvgIterations);
}

BENCHMARK(wholeRace)->ArgName("m")->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
