// Lets a long job on the window's thread hand control to the caller's event pump now and then.
#pragma once

#include <QElapsedTimer>

#include <functional>

// Calls the pump at most every few milliseconds, so a fast job is not slowed by it.
class EventPump {
public:
    explicit EventPump(const std::function<void()>& pump) : m_pump(pump) { m_clock.start(); }
    // After a small step: the clock is read only every so many of them.
    void step() {
        if ((++m_steps & 0x3FF) == 0)
            now();
    }
    // After a step of unknown size.
    void now() {
        if (m_pump && m_clock.elapsed() >= 15) {
            m_pump();
            m_clock.restart();
        }
    }

private:
    const std::function<void()>& m_pump;
    QElapsedTimer m_clock;
    unsigned m_steps = 0;
};
