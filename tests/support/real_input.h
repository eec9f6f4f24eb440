// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helper: drives the X server's own pointer and keyboard (the XTest extension), so that a
// test goes through the paths a player's mouse and keys take, not through events made in Qt.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// A script of pointer and key steps, played on a thread of its own (with its own connection to
// the server) while the test's thread keeps handling the window's events: a drag or a modal box
// runs an event loop of its own, and the steps must go on meanwhile.
class RealInput {
public:
    // True when the program runs on an X server that takes faked input.
    static bool available();

    // The pointer to a point of a widget (its centre by default), in steps of a few pixels
    // from where it is, as a hand moves it.
    RealInput& moveTo(const QWidget* widget, QPoint at = QPoint(-1, -1));
    RealInput& moveToGlobal(QPoint global);
    RealInput& press(int button = 1);
    RealInput& release(int button = 1);
    RealInput& click(const QWidget* widget, int button = 1);
    // A key by its X name ("Tab", "space", "y", "Return"), with the named modifiers held
    // ("Control_L", "Shift_L").
    RealInput& key(const QString& name, const QStringList& modifiers = {});
    RealInput& pause(int ms);
    // Steps run on the test's thread between the faked ones, e.g. to wait for a box.
    RealInput& then(std::function<void()> step);

    // Plays the script, keeping the events going, and waits until the server has taken every
    // step. False when no X server takes faked input or a step timed out.
    bool play(int timeoutMs = 20000);

private:
    struct Step {
        enum class Kind { Motion, Button, Key, Pause, Call };
        Kind kind = Kind::Pause;
        QPoint at;
        int button = 0;
        bool down = false;
        QString key;
        QStringList modifiers;
        int ms = 0;
        std::function<void()> call;
    };
    std::vector<Step> m_steps;
    QPoint m_lastPointer{-1, -1};
};
