// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionary/parallel_work.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

int ParallelWork::workersFor(std::size_t items, std::size_t itemsAWorker) {
    // A few threads serve: more would only crowd a machine the player shares with other work.
    constexpr int kMostWorkers = 4;
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    return int(std::clamp<std::size_t>(items / std::max<std::size_t>(itemsAWorker, 1), 1,
                                       std::size_t(std::min(kMostWorkers, cores))));
}

bool ParallelWork::run(int workers, const std::function<void(int worker)>& job, EventPump& pump) {
    if (m_stop)
        return false;
    if (workers <= 1) {
        job(0);
        pump.now();
        m_stop = m_stop || pump.stopped();
        return !m_stop;
    }
    std::mutex mutex;
    std::condition_variable finished;
    int running = workers;
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(workers));
    for (int w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            job(w);
            const std::lock_guard lock(mutex);
            if (--running == 0)
                finished.notify_one();
        });
    }
    // Wakes often enough to pump well within the pump's own few milliseconds.
    std::unique_lock lock(mutex);
    while (!finished.wait_for(lock, std::chrono::milliseconds(2), [&] { return running == 0; })) {
        lock.unlock();
        pump.now();
        if (pump.stopped())
            m_stop = true;
        lock.lock();
    }
    lock.unlock();
    for (std::thread& thread : threads)
        thread.join();
    pump.now();
    m_stop = m_stop || pump.stopped();
    return !m_stop;
}
