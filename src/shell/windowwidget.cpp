#include "shell/windowwidget.h"

#include <QCloseEvent>
#include <QWindow>

namespace shell {

WindowWidget::WindowWidget()
    : QWidget(nullptr, Qt::Window)
{
}

bool WindowWidget::event(QEvent *event)
{
    // The native window exists from the first show on; its exposures reach
    // only it, and they come also while the widget is hidden.
    if (event->type() == QEvent::Show && !m_watching && windowHandle()) {
        m_watching = true;
        windowHandle()->installEventFilter(this);
    }
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && onActivated)
        onActivated();
    return handled;
}

bool WindowWidget::eventFilter(QObject *watched, QEvent *event)
{
    // isExposed() already tells what this event says; an unmapped window's
    // exposure is the empty one.
    if (event->type() == QEvent::Expose && watched == windowHandle() && onExposed)
        onExposed(windowHandle()->isExposed());
    return QWidget::eventFilter(watched, event);
}

// The program decides what a close means; the window never closes by itself.
void WindowWidget::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (onCloseRequested)
        onCloseRequested();
}

} // namespace shell
