// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock of one puzzle: how long the player has been at it.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// Runs from the moment a puzzle is offered until it is solved, except while something holds it
// (the window minimised or hidden, the solution shown). Time comes from a source of
// milliseconds that only counts up, injectable so tests can drive it.
class GameClock {
public:
    using TimeSource = std::function<qint64()>;

    // Reasons to hold the clock; while any is set, no time counts.
    enum Hold : unsigned {
        WindowHidden = 1, // minimised or hidden
        SolutionShown = 2,
        Paused = 4, // the player paused the game
    };

    // The monotonic clock of the system.
    static qint64 steadyMilliseconds();

    explicit GameClock(TimeSource now = steadyMilliseconds);

    // A puzzle is offered: the clock runs from elapsed (0, or what a saved game had); holds that
    // are set stay set.
    void start(qint64 elapsed = 0);
    // The puzzle is solved: the time stops where it is.
    void finish();
    // No puzzle: nothing counts, elapsed is 0.
    void clear();

    void setHeld(Hold hold, bool held);
    bool isHeld(Hold hold) const { return m_holds & hold; }

    bool isStarted() const { return m_state != State::Idle; }
    bool isFinished() const { return m_state == State::Finished; }
    // Counting now: started, not finished, not held.
    bool isRunning() const;

    // Milliseconds counted so far; what a saved game keeps.
    qint64 elapsedMs() const;

private:
    enum class State { Idle, Running, Finished };
    qint64 sinceMark() const; // time counted since m_mark, 0 when not running
    void bank();              // adds the time since the mark to m_banked

    TimeSource m_now;
    State m_state = State::Idle;
    unsigned m_holds = 0;
    qint64 m_banked = 0; // counted before m_mark
    qint64 m_mark = 0;   // when the clock last began to run
};

// "m:ss" below an hour, else "h:mm:ss", for a status line.
QString formatElapsed(qint64 ms);
