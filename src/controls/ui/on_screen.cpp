// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ui/on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

// Works on window frames: keepOnOwnerScreen gets the usable area through ownerArea and
// ownerScreen, then fitInto computes the shift on plain rectangles.
QScreen* ownerScreen(const QWidget* owner) {
    if (owner) {
        const QWidget* window = owner->window();
        if (QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center()))
            return screen;
        if (QScreen* screen = window->screen())
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

QRect ownerArea(const QWidget* owner) {
    const QScreen* screen = ownerScreen(owner);
    return screen ? screen->availableGeometry() : QRect();
}

QRect fitInto(const QRect& frame, const QRect& area) {
    if (area.isEmpty())
        return frame;
    QRect fitted = frame;
    // right() is left + width - 1, hence the + 1: with an area from 0 to 1919, a frame 400 wide at
    // 1800 moves to 1520. The outer max wins when the frame is too wide.
    fitted.moveLeft(
        std::max(area.left(), std::min(frame.left(), area.right() - frame.width() + 1)));
    fitted.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height() + 1)));
    return fitted;
}

void keepOnOwnerScreen(QWidget* window, const QWidget* owner) {
    const QRect frame = window->frameGeometry();
    const QRect fitted = fitInto(frame, ownerArea(owner));
    // For a top-level window move() places the frame's corner, so frame coordinates fit here.
    if (fitted.topLeft() != frame.topLeft())
        window->move(fitted.topLeft());
}
