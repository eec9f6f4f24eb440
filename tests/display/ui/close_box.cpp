// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "close_box.h"

#include <QWidget>

#include <X11/Xlib.h>

// Opens its own connection to the server that DISPLAY names. With NoEventMask the event goes to
// the client that created the window.
bool pressCloseBox(const QWidget* window) {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window->winId());
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Waits until the server has handled the request, before the connection is closed.
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0;
}
