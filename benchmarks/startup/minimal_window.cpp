// The reference for the game's start-up: a Qt program with one empty window.
// Usage: minimal_window LAUNCH_NS
#include <QApplication>
#include <QWidget>

#include "probe_support.h"

int main(int argc, char *argv[])
{
    const long long launch = argc > 1 ? std::atoll(argv[1]) : probe::realtimeNs();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(897, 512);
    probe::reportStartUp(&window, launch, [] { QApplication::quit(); });
    window.show();
    return app.exec();
}
