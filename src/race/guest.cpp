#include "race/mainwindow.h"

namespace race {

void MainWindow::addGuest()
{
}

} // namespace race
