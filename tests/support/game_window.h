// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helper: the main window up, with a new puzzle on the board.
#pragma once

#include "game/ui/main_window.h"

#include <QAction>
#include <QTest>

// How far the window is waited for: active (it has the keyboard), or only shown on the screen,
// for a server where the pointer, not the test, gives it the focus.
enum class WindowUp { Active, Exposed };

inline void startWithPuzzle(Form1& window, WindowUp up = WindowUp::Active) {
    window.show();
    window.activateWindow();
    if (up == WindowUp::Active)
        QVERIFY(QTest::qWaitForWindowActive(&window));
    else
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.startupDone(), 10000);
    window.action("mnucreate")->trigger();
    QTRY_VERIFY(window.state().hasPuzzle());
}
