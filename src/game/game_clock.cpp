// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game_clock.h"

#include <algorithm>
#include <chrono>

// Counts a puzzle's time as a banked sum plus the stretch since a mark. The stretch is added only
// in the Running state with no hold set, so a change of state or hold first moves it into m_banked
// through bank. Holds outlive start, finish and clear.
qint64 GameClock::steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

GameClock::GameClock(TimeSource now) : m_now(std::move(now)) {}

bool GameClock::isRunning() const {
    return m_state == State::Running && m_holds == 0;
}

qint64 GameClock::sinceMark() const {
    // A source that steps back (a fake one, or a broken one) never takes time away.
    return isRunning() ? std::max<qint64>(0, m_now() - m_mark) : 0;
}

void GameClock::bank() {
    m_banked += sinceMark();
    m_mark = m_now();
}

void GameClock::start(qint64 elapsed) {
    m_state = State::Running;
    m_banked = std::max<qint64>(0, elapsed);
    m_mark = m_now();
}

void GameClock::finish() {
    if (m_state != State::Running)
        return;
    // Banked while the state is still Running, since sinceMark gives 0 in any other.
    bank();
    m_state = State::Finished;
}

void GameClock::clear() {
    m_state = State::Idle;
    m_banked = 0;
}

void GameClock::setHeld(Hold hold, bool held) {
    bank();
    m_holds = held ? m_holds | hold : m_holds & ~unsigned(hold);
}

qint64 GameClock::elapsedMs() const {
    return m_banked + sinceMark();
}

QString formatElapsed(qint64 ms) {
    const qint64 seconds = std::max<qint64>(0, ms) / 1000;
    // 3,725,000 ms is 3725 s: h is 1, m is 62 % 60 = 2, s is 5, shown as "1:02:05".
    const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(two(m), two(s));
    return QStringLiteral("%1:%2").arg(m).arg(two(s));
}
