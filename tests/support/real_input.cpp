// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "real_input.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <atomic>
#include <thread>

namespace {

// Records pointer and key steps in m_steps and replays them through the X server's XTest
// extension. The builder methods only append, so nothing reaches the server until play(), which
// cuts the list at each Call step. A stretch of faked steps runs on a worker thread while the
// calling thread handles events; Call steps run on the calling thread between stretches. Each
// stretch opens its own Server, whose destructor closes the connection, so the threads share no
// Display.
struct Server {
    Display* display = XOpenDisplay(nullptr);
    ~Server() {
        if (display)
            XCloseDisplay(display);
    }
};

QPoint pointerNow(Display* display) {
    Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rx, &ry, &wx, &wy, &mask);
    return {rx, ry};
}

// The name becomes a keysym and then the key that carries it, so on a usual layout "Y" and "y"
// press the same key and a capital needs Shift_L among the modifiers. If no key carries the
// keysym, the code is 0 and no event is sent.
void keyEvent(Display* display, const QString& name, bool down) {
    const KeySym sym = XStringToKeysym(name.toLatin1().constData());
    const KeyCode code = XKeysymToKeycode(display, sym);
    if (code)
        XTestFakeKeyEvent(display, code, down, CurrentTime);
}

} // namespace

bool RealInput::available() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    Server server;
    int event = 0, error = 0, major = 0, minor = 0;
    return server.display && XTestQueryExtension(server.display, &event, &error, &major, &minor);
}

RealInput& RealInput::moveTo(const QWidget* widget, QPoint at) {
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    // The global point is fixed while the script is built, not when it plays, so the widget must
    // already be where it will be then.
    return moveToGlobal(widget->mapToGlobal(at));
}

RealInput& RealInput::moveToGlobal(QPoint global) {
    Step step;
    step.kind = Step::Kind::Motion;
    step.at = global;
    m_steps.push_back(step);
    return *this;
}

RealInput& RealInput::press(int button) {
    Step step;
    step.kind = Step::Kind::Button;
    step.button = button;
    step.down = true;
    m_steps.push_back(step);
    return *this;
}

RealInput& RealInput::release(int button) {
    Step step;
    step.kind = Step::Kind::Button;
    step.button = button;
    step.down = false;
    m_steps.push_back(step);
    return *this;
}

RealInput& RealInput::click(const QWidget* widget, int button) {
    return moveTo(widget).press(button).release(button);
}

RealInput& RealInput::key(const QString& name, const QStringList& modifiers) {
    Step step;
    step.kind = Step::Kind::Key;
    step.key = name;
    step.modifiers = modifiers;
    m_steps.push_back(step);
    return *this;
}

RealInput& RealInput::pause(int ms) {
    Step step;
    step.kind = Step::Kind::Pause;
    step.ms = ms;
    m_steps.push_back(step);
    return *this;
}

RealInput& RealInput::then(std::function<void()> call) {
    Step step;
    step.kind = Step::Kind::Call;
    step.call = std::move(call);
    m_steps.push_back(step);
    return *this;
}

bool RealInput::play(int timeoutMs) {
    if (!available())
        return false;
    // The script runs in stretches of faked steps, each on a thread while this one handles
    // events, with the test's own steps in between.
    QElapsedTimer clock;
    clock.start();
    std::size_t next = 0;
    while (next < m_steps.size()) {
        if (m_steps[next].kind == Step::Kind::Call) {
            m_steps[next++].call();
            continue;
        }
        // Motion, Button, Call, Button plays steps 0 and 1 on a thread, step 2 here, then step 3
        // on a new thread.
        std::size_t end = next;
        while (end < m_steps.size() && m_steps[end].kind != Step::Kind::Call)
            ++end;
        std::atomic<bool> done{false};
        std::thread player([this, next, end, &done] {
            Server server;
            Display* display = server.display;
            for (std::size_t s = next; display && s < end; ++s) {
                const Step& step = m_steps[s];
                switch (step.kind) {
                case Step::Kind::Motion: {
                    // A hand's path: steps of at most 8 pixels, a few milliseconds apart.
                    const QPoint from = pointerNow(display);
                    const QPoint delta = step.at - from;
                    // A way of (30, 10) has a Manhattan length of 40, so n = 5 and each move is
                    // (6, 2); below 8 pixels n is 1, a single jump. Points are reckoned from the
                    // start, so rounding does not add up and i = n lands exactly on step.at.
                    const int n = std::max(1, delta.manhattanLength() / 8);
                    for (int i = 1; i <= n; ++i) {
                        const QPoint p = from + delta * i / n;
                        XTestFakeMotionEvent(display, -1, p.x(), p.y(), CurrentTime);
                        XFlush(display);
                        QThread::msleep(4);
                    }
                    break;
                }
                case Step::Kind::Button:
                    XTestFakeButtonEvent(display, unsigned(step.button), step.down, CurrentTime);
                    break;
                case Step::Kind::Key:
                    for (const QString& m : step.modifiers)
                        keyEvent(display, m, true);
                    keyEvent(display, step.key, true);
                    keyEvent(display, step.key, false);
                    // Last pressed, first released: after Control_L and Shift_L, Shift_L goes up
                    // first.
                    for (auto m = step.modifiers.crbegin(); m != step.modifiers.crend(); ++m)
                        keyEvent(display, *m, false);
                    break;
                case Step::Kind::Pause:
                    XFlush(display);
                    QThread::msleep(ulong(step.ms));
                    break;
                case Step::Kind::Call:
                    break;
                }
                // Waits until the server has processed the requests, which could otherwise sit in
                // the output buffer during the sleep.
                XSync(display, False);
                QThread::msleep(40); // time for the program to take the step in
            }
            done = true;
        });
        while (!done) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (clock.elapsed() > timeoutMs)
                break;
        }
        // The thread uses m_steps and the local done, so it must end before done leaves scope;
        // destroying a std::thread still joinable would terminate the program.
        player.join();
        // Whatever the last step set going reaches the window before the next stretch.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!done)
            return false;
        next = end;
    }
    return true;
}
