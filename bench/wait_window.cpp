// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Waits, without polling, until a top-level window whose title matches a pattern is mapped. Prints
// "ready" once it watches, then "MICROSECONDS WINDOW PID": the wall-clock time the map was seen
// (microseconds since the epoch), the window id and the process id the window names (0 if none).
//   bench_wait_window PATTERN [TIMEOUT_SECONDS]      (an extended regular expression; 20 s)
// Exits 1 when no such window appears in time.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <regex.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

long long nowMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<std::string> titleOf(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        std::string title(reinterpret_cast<char*>(data), count);
        XFree(data);
        if (type == utf8)
            return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        std::string title(name);
        XFree(name);
        return title;
    }
    return std::nullopt;
}

unsigned long pidOf(Display* display, Window window) {
    const Atom netPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    unsigned long pid = 0;
    if (XGetWindowProperty(display, window, netPid, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = *reinterpret_cast<unsigned long*>(data);
        XFree(data);
    }
    return pid;
}

// A failed request about a window that is already gone is no reason to stop waiting.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s PATTERN [TIMEOUT_SECONDS]\n", argv[0]);
        return 2;
    }
    regex_t pattern;
    if (regcomp(&pattern, argv[1], REG_EXTENDED | REG_NOSUB) != 0) {
        std::fprintf(stderr, "%s: bad pattern %s\n", argv[0], argv[1]);
        return 2;
    }
    const double timeout = argc == 3 ? std::atof(argv[2]) : 20.0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);

    // Qt names a window before it maps it, but a title set later still counts: every new
    // top-level window is watched for a change of name as well.
    auto matches = [&](Window window) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes) ||
            attributes.map_state != IsViewable)
            return false;
        const auto title = titleOf(display, window);
        return title && regexec(&pattern, title->c_str(), 0, nullptr, 0) == 0;
    };
    auto report = [&](Window window, long long when) {
        std::printf("%lld %lu %lu\n", when, window, pidOf(display, window));
        std::fflush(stdout);
        XCloseDisplay(display);
        return 0;
    };

    // Only windows mapped from now on count; "ready" tells the caller it may start the program.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    const long long deadline = nowMicroseconds() + static_cast<long long>(timeout * 1e6);
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const long long when = nowMicroseconds();
            Window candidate = 0;
            if (event.type == CreateNotify && event.xcreatewindow.parent == root)
                XSelectInput(display, event.xcreatewindow.window, PropertyChangeMask);
            else if (event.type == MapNotify && event.xmap.event == root)
                candidate = event.xmap.window;
            else if (event.type == PropertyNotify)
                candidate = event.xproperty.window;
            if (candidate && matches(candidate))
                return report(candidate, when);
        }
        const long long left = deadline - nowMicroseconds();
        if (left <= 0)
            break;
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, static_cast<int>(left / 1000 + 1));
    }
    std::fprintf(stderr, "%s: no window titled %s within %g s\n", argv[0], argv[1], timeout);
    XCloseDisplay(display);
    return 1;
}
