// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

WindowPlacement::WindowPlacement(QWidget* window) : QObject(window), m_window(window) {
    connect(&m_fitTimer, &QTimer::timeout, this, &WindowPlacement::fitToScreen);
}

void WindowPlacement::restore(const WindowSettings& kept) {
    const QSize smallest = m_window->minimumSizeHint();
    QSize size = smallest;
    if (kept.size.isValid()) {
        size = kept.size.expandedTo(smallest);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableSize()).expandedTo(smallest);
    }
    m_restoredSize = size;
    m_window->resize(size);
    if (kept.maximised)
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
}

void WindowPlacement::shown() {
    if (!m_fitClock.isValid()) {
        m_fitClock.start();
        m_fitTimer.start(100);
    }
}

// The frame a window manager adds is known only once the window is on the screen: the whole
// window, frame and all, is then brought within the screen's free area.
void WindowPlacement::fitToScreen() {
    QWidget* w = m_window;
    const QScreen* screen = w->screen();
    if (!screen || w->isMaximized() || w->isFullScreen() || !m_fitClock.isValid() ||
        m_fitClock.elapsed() > 10000) {
        m_fitTimer.stop();
        return;
    }
    // Framed at last: once more, in case the frame came without a move.
    if (w->frameGeometry() != w->geometry() && m_fitTimer.isActive()) {
        m_fitTimer.stop();
        QTimer::singleShot(100, this, &WindowPlacement::fitToScreen);
    }
    const QRect free = screen->availableGeometry();
    const QRect frame = w->frameGeometry();
    if (free.contains(frame))
        return;
    const QSize frameExtra = frame.size() - w->size();
    const QSize fit =
        w->size().boundedTo(free.size() - frameExtra).expandedTo(w->minimumSizeHint());
    if (fit != w->size()) {
        w->resize(fit);
        m_restoredSize = fit;
    }
    QRect moved(frame.topLeft(), fit + frameExtra);
    moved.moveRight(std::min(moved.right(), free.right()));
    moved.moveBottom(std::min(moved.bottom(), free.bottom()));
    moved.moveLeft(std::max(moved.left(), free.left()));
    moved.moveTop(std::max(moved.top(), free.top()));
    if (moved.topLeft() != frame.topLeft())
        w->move(moved.topLeft());
}

WindowSettings WindowPlacement::closing(const WindowSettings& kept) const {
    WindowSettings now = kept;
    now.maximised = m_window->isMaximized();
    now.size = now.maximised ? m_window->normalGeometry().size() : m_window->size();
    // Only a size the player chose is kept: not the smallest, nor one the screen cut down.
    if (!now.size.isValid() || now.size == m_window->minimumSizeHint() ||
        now.size == m_restoredSize)
        now.size = kept.size;
    return now;
}
