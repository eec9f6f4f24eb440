// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the window answers during its long work on a large word list (offscreen).
//   bench_work_latency LINES [CANCEL_MS ...]
// Writes a list of LINES random four-letter words, then in one window: the longest pause of the
// events during a load, a reload, the first new puzzle, a reload after it and a new puzzle a second
// after that reload; for each CANCEL_MS,
// the time Cancel takes to be answered when pressed that long into a load, and into an index build;
// and how long the window takes to be destroyed with the list loaded. Beside each of the first
// four, the peak resident memory of the process during it (at least what it held when it began).
#include "game/ui/main_window.h"
#include "word_lists.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// The longest gap between the ticks of a 2 ms timer while it runs.
class GapWatch {
public:
    GapWatch() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_clock.isValid())
                m_longest = std::max(m_longest, m_clock.nsecsElapsed() / 1e6);
            m_clock.start();
        });
        m_timer.start(2);
    }
    double longest() const { return m_longest; }
    void reset() {
        m_longest = 0;
        m_clock.invalidate();
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_longest = 0;
};

// The peak resident memory in megabytes since the last call (or the start), from Linux's count,
// which writing 5 to clear_refs starts afresh.
double peakMbSinceLast() {
    QFile status(QStringLiteral("/proc/self/status"));
    double kb = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                kb = line.mid(6).trimmed().split(' ').value(0).toDouble();
        }
    }
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return kb / 1024;
}

double msSince(const QElapsedTimer& clock) {
    return clock.nsecsElapsed() / 1e6;
}

// Presses Cancel (or the dialog's Cancel path) afterMs into the work started by start, and
// returns the time from the press until the work has returned.
double cancelAfter(Form1& window, int afterMs, const std::function<void()>& start) {
    QElapsedTimer pressed;
    QTimer press;
    press.setSingleShot(true);
    QObject::connect(&press, &QTimer::timeout, &window, [&] {
        for (auto* progress : window.findChildren<QProgressDialog*>(QStringLiteral("progress"))) {
            if (progress->isVisible()) {
                pressed.start();
                progress->cancel();
                return;
            }
        }
        std::fprintf(stderr, "  (no progress window at %d ms)\n", afterMs);
    });
    press.start(afterMs);
    start();
    return pressed.isValid() ? msSince(pressed) : -1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_work_latency LINES [CANCEL_MS ...]\n");
        return 2;
    }
    const long lines = std::atol(argv[1]);
    QTemporaryDir dir;
    QFile::copy(QStringLiteral(QUINTREL_DATA_DIR "/english1.txt"), dir.filePath("english1.txt"));
    QFile::copy(QStringLiteral(QUINTREL_DATA_DIR "/all.col"), dir.filePath("all.col"));
    const QString list = dir.filePath(QStringLiteral("big.txt"));
    if (!writeRandomWords(list, lines, 11))
        qFatal("cannot write %s", qPrintable(list));

    auto* window = new Form1(dir.path());
    window->show();
    while (!window->startupDone())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    GapWatch gaps;
    QElapsedTimer clock;
    std::printf("window with the shipped list: peak %7.1f MB\n", peakMbSinceLast());

    clock.start();
    gaps.reset();
    window->LoadDictionary(list);
    std::printf("load              %8.1f ms, longest pause %6.1f ms, peak %7.1f MB\n",
                msSince(clock), gaps.longest(), peakMbSinceLast());
    clock.restart();
    gaps.reset();
    window->LoadDictionary(list);
    std::printf("reload            %8.1f ms, longest pause %6.1f ms, peak %7.1f MB\n",
                msSince(clock), gaps.longest(), peakMbSinceLast());
    clock.restart();
    gaps.reset();
    window->action("mnucreate")->trigger();
    std::printf("first new puzzle  %8.1f ms, longest pause %6.1f ms, peak %7.1f MB\n",
                msSince(clock), gaps.longest(), peakMbSinceLast());
    clock.restart();
    gaps.reset();
    window->LoadDictionary(list);
    std::printf("reload after it   %8.1f ms, longest pause %6.1f ms, peak %7.1f MB\n",
                msSince(clock), gaps.longest(), peakMbSinceLast());
    // A player looks at the list's name for a moment before asking for a puzzle.
    clock.restart();
    while (clock.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    clock.restart();
    gaps.reset();
    window->action("mnucreate")->trigger();
    std::printf("puzzle 1 s after  %8.1f ms, longest pause %6.1f ms, peak %7.1f MB\n",
                msSince(clock), gaps.longest(), peakMbSinceLast());

    for (int a = 2; a < argc; ++a) {
        const int after = std::atoi(argv[a]);
        gaps.reset();
        const double load = cancelAfter(*window, after, [&] { window->LoadDictionary(list); });
        std::printf("cancel load  at %5d ms: answered in %7.1f ms, longest pause %6.1f ms\n", after,
                    load, gaps.longest());
        // The list changed under the search's index (a puzzle's root left it), so the next
        // puzzle builds the index afresh.
        window->LoadDictionary(list);
        gaps.reset();
        const double build =
            cancelAfter(*window, after, [&] { window->action("mnucreate")->trigger(); });
        std::printf("cancel build at %5d ms: answered in %7.1f ms, longest pause %6.1f ms\n", after,
                    build, gaps.longest());
    }

    clock.restart();
    delete window;
    std::printf("window destroyed  %8.1f ms\n", msSince(clock));
    return 0;
}
