// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A booklet of 60 puzzles from the shipped word list: the puzzles' search, then the pages drawn
// into a PDF document, each timed on its own. QUINTREL_BOOKLET_PDF, when set, names a file the
// last booklet is written to, to look at.
#include "dictionary/dictionary_loader.h"
#include "display/booklet.h"
#include "game/difficulty.h"
#include "game/puzzle_search.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_Booklet(benchmark::State& state) {
    const int count = int(state.range(0));
    const Grade grade = Grade(state.range(1));
    const QString path =
        QDir(QStringLiteral(QUINTREL_DATA_DIR)).filePath(QStringLiteral("english1.txt"));
    double searchMs = 0;
    double pagesMs = 0;
    QByteArray pdf;
    for (auto _ : state) {
        state.PauseTiming();
        clsSimpleArray words;
        DictionaryLoadOptions options;
        options.seed = 1; // the same order, and so the same puzzles, every time
        if (!LoadDictionaryFile(path, words, options).ok)
            qFatal("cannot read english1.txt");
        GradedSearch search;
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        const std::vector<Puzzle> made =
            makeBookletPuzzles(search, words, grade, count, {}).value_or(std::vector<Puzzle>{});
        searchMs += double(clock.nsecsElapsed()) / 1e6;
        if (int(made.size()) != count)
            qFatal("the list ran out after %d puzzles", int(made.size()));
        clock.start();
        std::vector<BookletPuzzle> puzzles;
        for (const Puzzle& puzzle : made)
            puzzles.push_back(bookletPuzzle(puzzle, QStringLiteral("Arial")));
        pdf = bookletPdf(puzzles, bookletFilePage());
        pagesMs += double(clock.nsecsElapsed()) / 1e6;
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["search_ms"] = searchMs / double(state.iterations());
    state.counters["pages_ms"] = pagesMs / double(state.iterations());
    state.counters["pdf_kB"] = double(pdf.size()) / 1024;
    const QString out = qEnvironmentVariable("QUINTREL_BOOKLET_PDF");
    if (!out.isEmpty()) {
        QFile file(out);
        if (file.open(QIODevice::WriteOnly))
            file.write(pdf);
    }
}
BENCHMARK(BM_Booklet)
    ->Args({12, int(Grade::Any)})
    ->Args({60, int(Grade::Any)})
    // The shipped list holds fewer than 60 hard puzzles.
    ->Args({12, int(Grade::Hard)})
    ->Args({40, int(Grade::Hard)})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Fonts for the pages come through the platform's font database.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
