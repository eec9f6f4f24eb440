// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One step of a live resize of the main window with a puzzle on the board, beside the same step
// of a bare main window: a resize to a size a few pixels on, then the events it makes, repaint
// included. Runs at QT_SCALE_FACTOR=2 unless told otherwise.
#include "game/ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir* programFolder() {
    static QTemporaryDir dir;
    static const bool filled = [] {
        for (const char* name : {"english1.txt", "all.col"})
            QFile::copy(QStringLiteral(QUINTREL_DATA_DIR "/") + QLatin1String(name),
                        dir.filePath(QLatin1String(name)));
        return true;
    }();
    Q_UNUSED(filled);
    return &dir;
}

// Grows and shrinks by a few pixels a step, as a dragged window edge does. Argument: 1 when both
// edges move, so that the board's scale changes at every step; 0 when only a wide window's width
// does, so that it keeps its scale.
void resizeSteps(benchmark::State& state, QWidget& window) {
    const bool rescale = state.range(0) != 0;
    const QSize start = rescale ? QSize(700, 800) : QSize(1200, 800);
    window.resize(start);
    window.show();
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        const int d = 3 * (step++ % 40);
        window.resize(start + QSize(d, rescale ? d : 0));
        QCoreApplication::processEvents();
    }
}

void BM_ResizeGame(benchmark::State& state) {
    Form1 window(programFolder()->path());
    QElapsedTimer wait;
    wait.start();
    while (!window.startupDone() && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window.newPuzzle();
    resizeSteps(state, window);
}

void BM_ResizeBare(benchmark::State& state) {
    QMainWindow window;
    resizeSteps(state, window);
}

} // namespace

BENCHMARK(BM_ResizeBare)->Arg(1)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeGame)->Arg(1)->Arg(0)->Iterations(100)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (qgetenv("QT_SCALE_FACTOR").isEmpty())
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
