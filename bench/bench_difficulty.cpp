// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Grading benchmarks: the time to count every board of a puzzle, over 1,000 puzzles made in turn
// from the shipped word list (median and maximum of each puzzle's best time), and on the puzzle
// with the most boards there can be, eight equal words.
#include "dictionary/dictionary_loader.h"
#include "game/daily_puzzle.h"
#include "game/difficulty.h"
#include "game/puzzle_search.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

namespace {

std::vector<Puzzle> shippedPuzzles(int count) {
    const std::optional<std::vector<QString>> read = readDictionaryFile(
        QDir(QStringLiteral(QUINTREL_DATA_DIR)).filePath(QStringLiteral("english1.txt")));
    if (!read)
        qFatal("cannot read english1.txt");
    const std::vector<QString>& words = *read;
    std::uint64_t seed = 1;
    clsSimpleArray list;
    list.AssignItems(dailyEntries(words, seed));
    PuzzleSearch search;
    std::vector<Puzzle> puzzles;
    while (int(puzzles.size()) < count) {
        if (std::optional<Puzzle> puzzle = search.create(list))
            puzzles.push_back(std::move(*puzzle));
        else
            list.AssignItems(dailyEntries(words, ++seed));
    }
    return puzzles;
}

void BM_GradeShippedPuzzles(benchmark::State& state) {
    static const std::vector<Puzzle> puzzles = shippedPuzzles(1000);
    std::vector<double> best(puzzles.size(), std::numeric_limits<double>::max());
    for (auto _ : state) {
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            QElapsedTimer clock;
            clock.start();
            benchmark::DoNotOptimize(gradeOf(puzzles[i]));
            best[i] = std::min(best[i], double(clock.nsecsElapsed()) / 1e6);
        }
    }
    std::sort(best.begin(), best.end());
    state.counters["median_ms"] = best[best.size() / 2];
    state.counters["max_ms"] = best.back();
    state.SetItemsProcessed(state.iterations() * std::int64_t(puzzles.size()));
}
BENCHMARK(BM_GradeShippedPuzzles)->Unit(benchmark::kMillisecond);

void BM_GradeEightEqualWords(benchmark::State& state) {
    Puzzle puzzle;
    puzzle.letters.fill(QStringLiteral("A"));
    puzzle.words.fill(QStringLiteral("AAAA"));
    puzzle.decoyFlags = {0, 0, 0, 0, 0, 1, 1, 1};
    for (auto _ : state)
        benchmark::DoNotOptimize(countBoards(puzzle));
}
BENCHMARK(BM_GradeEightEqualWords)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
