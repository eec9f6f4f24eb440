// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// ParallelWork: a job run on a few threads while the window's thread goes on pumping events.
#pragma once

#include "dictionary/event_pump.h"

#include <atomic>
#include <functional>

// The job runs on other threads, once for each worker number; it must touch no GUI object and
// share nothing with the window's thread but what it was given. The calling thread only waits,
// turning the event pump, until every worker has returned.
class ParallelWork {
public:
    // Threads used for a job of that many items, each worth a thread from itemsAWorker on: one
    // (the calling thread, without pumping) for a job too small to be worth a thread.
    static int workersFor(std::size_t items, std::size_t itemsAWorker = std::size_t(1) << 16);
    // Runs job(worker) for worker 0 to workers - 1 and waits for all of them. False when the
    // pump was stopped meanwhile: stopping() then told the job to end early.
    bool run(int workers, const std::function<void(int worker)>& job, EventPump& pump);
    // Asked by the job now and then: true once the caller wants it to stop.
    bool stopping() const { return m_stop.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> m_stop = false;
};
