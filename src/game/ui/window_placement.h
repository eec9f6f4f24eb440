// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// WindowPlacement: the main window at the size the player left it, kept within the screen's
// free area, frame and all, and the size worth keeping when it closes.
#pragma once

#include "settings/window_settings.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSize>
#include <QTimer>

class QWidget;

class WindowPlacement : public QObject {
    Q_OBJECT
public:
    explicit WindowPlacement(QWidget* window);

    // The size (and maximised state) kept from an earlier run, within the screen.
    void restore(const WindowSettings& kept);
    // The window is shown: the frame a window manager adds is waited for from the first
    // showing on.
    void shown();
    // The window moved or got its frame: it is brought back within the screen.
    void fitToScreen();
    // What to keep of the window as it closes now: kept, with a size the player chose.
    WindowSettings closing(const WindowSettings& kept) const;

private:
    QWidget* m_window;
    QSize m_restoredSize;     // the size the window was given from the settings and the screen
    QElapsedTimer m_fitClock; // since the first showing, while the frame may still come
    QTimer m_fitTimer;        // looks for the frame until it has come
};
