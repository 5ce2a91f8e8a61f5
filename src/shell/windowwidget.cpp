#include "shell/windowwidget.h"

#include <QCloseEvent>

namespace shell {

WindowWidget::WindowWidget()
    : QWidget(nullptr, Qt::Window)
{
}

bool WindowWidget::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && onActivated)
        onActivated();
    return handled;
}

// The program decides what a close means; the window never closes by itself.
void WindowWidget::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (onCloseRequested)
        onCloseRequested();
}

} // namespace shell
