#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "program.h"
#include "race/random.h"
#include "shell/shell.h"

namespace {

// The game between races with the board open beside the main window, after
// the user has switched between the two `earlier` times.
struct SwitchedDesk {
    explicit SwitchedDesk(int64_t earlier)
    {
        program.start();
        shell.sync();
        // Once the platform has exposed the window, repaint() paints for real.
        QCoreApplication::processEvents();
        program.click(ui::WindowId::Main, "Command3");
        shell.sync();
        main = shell.windowWidget(ui::WindowId::Main);
        board = shell.windowWidget(ui::WindowId::Results);
        track = shell.controlWidget(ui::WindowId::Main, "PicturePole");
        for (int64_t i = 0; i < earlier; ++i)
            switchAndBack();
    }

    // The window manager activates the board, then the main window, whose
    // activation draws the lanes again.
    void switchAndBack()
    {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(board, &activate);
        QCoreApplication::sendEvent(main, &activate);
    }

    bool onScreen() const
    {
        const QWindow *handle = main->windowHandle();
        return handle && handle->isExposed() && program.activeWindow() == ui::WindowId::Main;
    }

    ui::NoDialogs dialogs;
    race::FixedRandom random;
    Program program{dialogs, random};
    shell::Shell shell{program};
    QWidget *main = nullptr;
    QWidget *board = nullptr;
    QWidget *track = nullptr;
};

// One switch to the board and back to the main window, through the shell, after
// 1, 100 and 10 000 earlier ones: the cost must not grow with use.
void mainWindowActivation(benchmark::State &state)
{
    SwitchedDesk desk(state.range(0));
    if (!desk.onScreen())
        state.SkipWithError("the main window is not on screen and active");
    for (auto _ : state)
        desk.switchAndBack();
    state.counters["shapes"] = double(desk.program.mainWindow().track.shapes().size());
}

// One repaint of the track after as many earlier switches.
void trackRepaint(benchmark::State &state)
{
    SwitchedDesk desk(state.range(0));
    if (!desk.onScreen())
        state.SkipWithError("the main window is not on screen and active");
    for (auto _ : state)
        desk.track->repaint();
    state.counters["shapes"] = double(desk.program.mainWindow().track.shapes().size());
}

BENCHMARK(mainWindowActivation)->ArgName("earlier")->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(trackRepaint)->ArgName("earlier")->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
