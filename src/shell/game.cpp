#include "shell/game.h"

#include <thread>

#include <QApplication>
#include <QScopeGuard>
#include <dlfcn.h>

#include "program.h"
#include "race/random.h"
#include "shell/application.h"
#include "shell/qtdialogs.h"
#include "shell/shell.h"

namespace shell {

namespace {

// Reading the font configuration is the longest single step before the first
// paint. Fontconfig (which Qt's font database uses) may be initialised from
// any thread, so it is started at once, beside the connection to the display.
std::thread warmUpFonts()
{
    using Init = int (*)();
    auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    return init ? std::thread(init) : std::thread();
}

} // namespace

int runGame(int argc, char *argv[], const GameOptions &options)
{
    prepareEnvironment();
    std::thread fonts = warmUpFonts();
    QApplication app(argc, argv);
    if (fonts.joinable())
        fonts.join();
    setUpApplication(app);
    startControlFamilyLookUp();
    // Never leaves the look-up running past the application.
    const auto lookedUp = qScopeGuard([] { controlFamily(); });

    QtDialogs dialogs;
    race::FixedRandom random;
    Program program(dialogs, random);
    program.scheduler().setCatchUp(!options.plainTimers);
    Shell shell(program);
    shell.serveDialogs(dialogs);
    shell.setOnFinished([] { QApplication::quit(); });

    program.start();
    shell.sync();
    if (options.started)
        options.started(program, shell);
    return app.exec();
}

} // namespace shell
