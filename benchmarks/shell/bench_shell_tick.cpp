#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include <QApplication>
#include <QPushButton>
#include <QWindow>

#include "program.h"
#include "race/random.h"
#include "shell/application.h"
#include "shell/shell.h"

namespace {


// One race tick as the program on screen runs it: the wake-up timer fires, the
// program catches up with the clock, the widgets are synced and the track is
// painted. Seven runners, the guest among them; a race that ends is replaced
// by a new one outside the timing.
void shellTick(benchmark::State &state)
{
    const int distance = int(state.range(0));
    ui::NoDialogs dialogs;
    race::FixedRandom random;
    Program program(dialogs, random);
    shell::Shell shell(program);
    int64_t clock = 0;
    shell.setClock([&clock] { return clock; });
    program.start();
    shell.sync();

    race::GameState &s = program.state();
    s.GuestPresent = 1;
    s.GuestStatedTimes = {"", "12", "60"};
    race::MainWindow &main = program.mainWindow();
    auto click = [&](const char *name) {
        static_cast<QPushButton *>(shell.controlWidget(ui::WindowId::Main, name))->click();
    };
    for (int d = 100; d < distance; d = d == 100 ? 400 : 1000)
        click("CommandDb");
    click("Command1");
    QWidget *track = shell.controlWidget(ui::WindowId::Main, "PicturePole");
    // Once the platform has exposed the window, repaint() paints for real.
    QCoreApplication::processEvents();
    const QWindow *handle = track->window()->windowHandle();
    if (!handle || !handle->isExposed())
        state.SkipWithError("the main window is not on screen");

    int64_t ticks = 0;
    for (auto _ : state) {
        if (main.Timer1->interval() == 0) {
            state.PauseTiming();
            if (s.NextPlace != 8)
                state.SkipWithError("the race did not end with seven finishers");
            click("Command2");
            click("Command1");
            state.ResumeTiming();
        }
        clock += main.Timer1->interval();
        shell.wake();
        // Paints the track now, and with it whatever else the tick changed on the window.
        track->repaint();
        ++ticks;
    }
    state.SetItemsProcessed(ticks);
}

BENCHMARK(shellTick)->ArgName("m")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The offscreen platform cannot raise windows and says so at every switch.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith("This plugin does not support"))
        fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietHandler);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    shell::prepareEnvironment();
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    shell::setUpApplication(app);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
