#include <cstdio>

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
    // No display needed, also when the build lists the tests.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    shell::prepareEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    shell::setUpApplication(app);
    return RUN_ALL_TESTS();
}
