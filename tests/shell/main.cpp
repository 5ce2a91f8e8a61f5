#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <QApplication>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "shell/application.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform cannot raise windows or size them by hint, and says so each time.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith("This plugin does not support"))
        return;
    if (defaultHandler)
        defaultHandler(type, context, message);
    else
        fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char **argv)
{
    defaultHandler = qInstallMessageHandler(quietHandler);
    // No display needed, also when the build lists the tests. The screen is
    // the size of the one the tests on the X server use (the offscreen
    // default is 800 x 800, where the main window would not fit).
    const std::filesystem::path screen =
        std::filesystem::temp_directory_path() / ("stadiorama-screen-" + std::to_string(getpid()) + ".json");
    std::ofstream(screen) << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                             R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screen.c_str());
    shell::prepareEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    shell::setUpApplication(app);
    const int status = RUN_ALL_TESTS();
    std::filesystem::remove(screen);
    return status;
}
