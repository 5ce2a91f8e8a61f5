// The real game, measured from inside.
// Usage: game_probe startup LAUNCH_NS
//        game_probe idle SECONDS [plain]   processor time while nothing happens
//        game_probe pace INTERVAL_MS       a 100 m race played at that pace
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "probe_support.h"
#include "program.h"
#include "shell/game.h"
#include "shell/shell.h"

namespace {

// The faces the main window's texts are drawn in: one per weight, as they share
// a family; the pictures and the track draw no text.
int controlFaces(const ui::WindowModel &window)
{
    std::set<bool> weights;
    for (const ui::Control &c : window.controls())
        if (c.kind != ui::ControlKind::Image && c.kind != ui::ControlKind::Track)
            weights.insert(c.font.bold);
    return int(weights.size());
}

// The two nested single-shot timers run one after the other in the application's event loop, so
// nothing here blocks the game while it is measured.
void idle(double seconds)
{
    // Let start-up settle, then count what idling costs.
    QTimer::singleShot(1000, [seconds] {
        // Taken a second after the call, so the processor time spent before that is subtracted
        // from the result.
        const double cpu0 = probe::cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        // The running timer is captured by value; the copy keeps its start point and still
        // measures from the line above.
        QTimer::singleShot(int(seconds * 1000), [cpu0, wall] {
            const double cpu = probe::cpuSeconds() - cpu0;
            // Divides by the time that really passed, not the time asked for: 0.05 s of processor
            // time over 10 s prints 0.5.
            std::printf("cpu-percent %.4f\n", 100.0 * cpu / (double(wall.nsecsElapsed()) / 1e9));
            std::fflush(stdout);
            QApplication::quit();
        });
    });
}

void pace(Program &program, shell::Shell &shell, int interval)
{
    // Shared, because pace() returns long before the race ends and both lambdas below still read
    // the timer.
    auto wall = std::make_shared<QElapsedTimer>();
    wall->start();
    shell.setClock([wall] { return wall->elapsed(); });
    // Program time catches up with the new clock before the click, so the race starts on the same
    // time base.
    program.advanceTo(wall->elapsed());
    program.click(ui::WindowId::Main, "Command1");
    race::MainWindow &w = program.mainWindow();
    // At most three clicks, so an interval the buttons cannot reach does not loop for ever.
    for (int i = 0; i < 3 && w.Timer1->interval() != interval; ++i)
        program.click(ui::WindowId::Main, interval < w.Timer1->interval() ? "CommandVb" : "CommandVm");
    const qint64 startNs = wall->nsecsElapsed();
    shell.sync();
    // Look for the race's end often enough to time it to a millisecond.
    auto *watch = new QTimer;
    watch->setTimerType(Qt::PreciseTimer);
    QObject::connect(watch, &QTimer::timeout, [&program, &w, wall, startNs, interval, watch] {
        // An interval of 0 means the race timer has stopped, which is how the end is recognised.
        if (w.Timer1->interval() != 0)
            return;
        watch->stop();
        const double elapsedMs = double(wall->nsecsElapsed() - startNs) / 1e6;
        // One tick is a tenth on the race clock, and rounding absorbs floating-point error. A
        // clock of 15.2 gives 152 ticks, nominally 15200 ms at interval 100; 15276 ms measured
        // gives a ratio of 1.005.
        const long ticks = std::lround(program.state().RaceClock * 10);
        std::printf("ticks %ld\nwall-ms %.1f\nnominal-ms %ld\npace-ratio %.5f\n", ticks, elapsedMs,
                    ticks * interval, elapsedMs / double(ticks * interval));
        std::fflush(stdout);
        QApplication::quit();
    });
    watch->start(1);
}

} // namespace

int main(int argc, char *argv[])
{
    const char *mode = argc > 1 ? argv[1] : "";
    shell::GameOptions options;
    if (!std::strcmp(mode, "startup")) {
        const long long launch = argc > 2 ? std::atoll(argv[2]) : probe::realtimeNs();
        options.started = [launch](Program &p, shell::Shell &s) {
            std::printf("control-faces %d\n", controlFaces(p.mainWindow()));
            probe::reportStartUp(s.windowWidget(ui::WindowId::Main), launch, [] { QApplication::quit(); });
        };
    } else if (!std::strcmp(mode, "idle")) {
        const double seconds = argc > 2 ? std::atof(argv[2]) : 10;
        options.plainTimers = argc > 3 && !std::strcmp(argv[3], "plain");
        options.started = [seconds](Program &, shell::Shell &) { idle(seconds); };
    } else if (!std::strcmp(mode, "pace")) {
        const int interval = argc > 2 ? std::atoi(argv[2]) : 100;
        options.started = [interval](Program &p, shell::Shell &s) { pace(p, s, interval); };
    } else {
        std::fprintf(stderr, "usage: %s startup LAUNCH_NS | idle SECONDS [plain] | pace INTERVAL_MS\n", argv[0]);
        return 2;
    }
    // Qt must not see the probe's own arguments.
    int qtArgc = 1;
    return shell::runGame(qtArgc, argv, options);
}
