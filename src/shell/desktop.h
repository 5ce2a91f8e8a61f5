#pragma once

class QWidget;

namespace shell {

// Takes a window that Qt holds hidden off the screen again, after a window
// manager has mapped it on its own: Qt would leave it there, unpainted and
// deaf. Does nothing where the desktop cannot do that (no X11).
void withdrawFromDesktop(QWidget *window);

} // namespace shell
