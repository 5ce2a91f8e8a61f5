#include <QApplication>

#include "program.h"
#include "race/random.h"
#include "shell/application.h"
#include "shell/qtdialogs.h"
#include "shell/shell.h"

int main(int argc, char *argv[])
{
    shell::prepareEnvironment();
    QApplication app(argc, argv);
    shell::setUpApplication(app);

    shell::QtDialogs dialogs;
    race::FixedRandom random;
    Program program(dialogs, random);
    shell::Shell shell(program);
    dialogs.setOwner([&] {
        const std::optional<ui::WindowId> active = program.activeWindow();
        return active ? shell.windowWidget(*active) : nullptr;
    });
    shell.setOnFinished([] { QApplication::quit(); });

    program.start();
    shell.sync();
    return app.exec();
}
