// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lets a long job on the window's thread hand control to the caller's event pump now and then,
// and learn whether the caller wants it to go on.
#pragma once

#include <QElapsedTimer>

#include <functional>

// Calls the pump at most every few milliseconds, so a fast job is not slowed by it. After each
// pump keepGoing is asked, when given (without a pump, at every call); once it says no,
// stopped() is true for good and the job ends at its next safe point.
class EventPump {
public:
    explicit EventPump(const std::function<void()>& pump, std::function<bool()> keepGoing = {})
        : m_pump(pump), m_keepGoing(std::move(keepGoing)) {
        m_clock.start();
    }
    // After a small step: the clock is read only every so many of them.
    void step() {
        if ((++m_steps & 0x3FF) == 0)
            now();
    }
    // After a step of unknown size. Without a pump, as on a thread of its own, only keepGoing
    // is asked, which is cheap, so it is asked at once and a stop is heard soonest.
    void now() {
        if (m_stopped)
            return;
        if (m_pump) {
            if (m_clock.elapsed() < 15)
                return;
            m_pump();
            m_clock.restart();
        }
        if (m_keepGoing && !m_keepGoing())
            m_stopped = true;
    }
    bool stopped() const { return m_stopped; }

private:
    const std::function<void()>& m_pump;
    std::function<bool()> m_keepGoing;
    QElapsedTimer m_clock;
    unsigned m_steps = 0;
    bool m_stopped = false;
};
