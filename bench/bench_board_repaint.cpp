// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A full repaint of the main window with a puzzle on the board, at the design size and at
// 2560 x 1440, the board scaled to fill it.
#include "game/ui/main_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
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

void repaint(benchmark::State& state) {
    const QSize size(int(state.range(0)), int(state.range(1)));
    Form1 window(programFolder()->path());
    QElapsedTimer wait;
    wait.start();
    while (!window.startupDone() && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window.newPuzzle();
    window.resize(size);
    window.show();
    QCoreApplication::processEvents();
    // Into an image the window's size: the whole window drawn as the screen would get it.
    QImage target(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        static_cast<QWidget&>(window).render(&painter);
        painter.end();
        benchmark::DoNotOptimize(target.bits());
    }
    state.counters["factor"] =
        std::min(window.centralWidget()->width() / 356.0, window.centralWidget()->height() / 409.0);
}

} // namespace

BENCHMARK(repaint)->Args({356, 428})->Args({2560, 1440})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
