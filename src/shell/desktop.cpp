#include "shell/desktop.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace shell {

void withdrawFromDesktop(QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window->internalWinId())
        return;
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window->internalWinId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_unmap_window(connection, id);
    // As Qt's own hiding does (ICCCM 4.1.4): the window manager learns that
    // the window is withdrawn, not just unmapped, and lets go of it. A sent
    // event is always 32 bytes long, more than this one's fields.
    union {
        xcb_unmap_notify_event_t event;
        char bytes[32];
    } unmap{};
    unmap.event.response_type = XCB_UNMAP_NOTIFY;
    unmap.event.event = root;
    unmap.event.window = id;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT, unmap.bytes);
    xcb_flush(connection);
}

} // namespace shell
