// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Engine benchmarks: successive puzzles with the indexed search beside the step-by-step
// reference, the search's worst cases, and the load of a large dictionary file.
#include "dictionary/dictionary_loader.h"
#include "game/difficulty.h"
#include "game/puzzle_search.h"
#include "literal_search.h"
#include "word_lists.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace {

QString dataFile(const char* name) {
    return QDir(QStringLiteral(QUINTREL_DATA_DIR)).filePath(QString::fromLatin1(name));
}

std::vector<QString> shippedWords() {
    return wordsOfFile(dataFile("english1.txt"));
}

// The words of a dictionary: the shipped one (size 0), or that many generated ones like it.
std::vector<QString> dictionaryWords(int size) {
    static const std::vector<QString> shipped = shippedWords();
    return size == 0 ? shipped : wordsLike(shipped, size, std::uint64_t(size));
}

clsSimpleArray loaded(const std::vector<QString>& words, std::uint64_t seed) {
    clsSimpleArray list;
    list.AssignItems(shuffledEntries(words, seed));
    return list;
}

double msSince(const QElapsedTimer& clock) {
    return double(clock.nsecsElapsed()) / 1e6;
}

void reportCallTimes(benchmark::State& state, std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["max_ms"] = ms.empty() ? 0 : ms.back();
}

bool literal(clsSimpleArray& list) {
    return CreatePuzzleLiteral(list).has_value();
}

struct Indexed {
    Indexed() = default;
    Indexed(const Indexed&) {} // a copy starts with a fresh search: nothing built, nothing known
    PuzzleSearch search;
    bool operator()(clsSimpleArray& list) { return search.create(list).has_value(); }
};

// One iteration is one new-puzzle request on a list that keeps shrinking; a failure reloads the
// dictionary, as the game does. The same seeds give both searches the same puzzles.
template <typename Create> void successivePuzzles(benchmark::State& state, Create create) {
    const std::vector<QString> words = dictionaryWords(int(state.range(0)));
    std::uint64_t reloads = 1;
    clsSimpleArray list = loaded(words, reloads);
    std::vector<double> ms;
    int failures = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const bool made = create(list);
        ms.push_back(msSince(clock));
        if (!made) {
            ++failures;
            state.PauseTiming();
            list = loaded(words, ++reloads);
            state.ResumeTiming();
        }
    }
    reportCallTimes(state, ms);
    state.counters["failures"] = failures;
    state.counters["words"] = double(words.size());
}

void BM_SuccessivePuzzles_Literal(benchmark::State& state) {
    successivePuzzles(state, literal);
}

void BM_SuccessivePuzzles_Indexed(benchmark::State& state) {
    successivePuzzles(state, Indexed());
}

// Argument: the number of generated words, 0 for the shipped dictionary.
BENCHMARK(BM_SuccessivePuzzles_Literal)->Arg(0)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuccessivePuzzles_Literal)->Arg(5000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuccessivePuzzles_Literal)->Arg(50000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuccessivePuzzles_Indexed)->Arg(0)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuccessivePuzzles_Indexed)->Arg(0)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuccessivePuzzles_Indexed)->Arg(5000)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuccessivePuzzles_Indexed)
    ->Arg(50000)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

// One iteration is one whole search over a list in which no puzzle exists, on a fresh list and a
// fresh search object each time, so nothing is remembered from an earlier failure. Arguments:
// the number of words and the number of letters in each of the list's three letter classes.
template <typename Create> void noPuzzle(benchmark::State& state, Create create) {
    const std::vector<QString> words =
        wordsWithoutPuzzle(int(state.range(0)), 1, int(state.range(1)));
    std::uint64_t seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clsSimpleArray list = loaded(words, ++seed);
        Create fresh = create;
        state.ResumeTiming();
        if (fresh(list))
            state.SkipWithError("a puzzle was made");
    }
    state.counters["words"] = double(words.size());
    state.counters["letters"] = double(3 * state.range(1));
}

void BM_NoPuzzle_Literal(benchmark::State& state) {
    noPuzzle(state, literal);
}

void BM_NoPuzzle_Indexed(benchmark::State& state) {
    noPuzzle(state, Indexed());
}

// The reference only where it finishes within a minute.
BENCHMARK(BM_NoPuzzle_Literal)
    ->Args({1000, 8})
    ->Args({1000, 100})
    ->Args({2000, 100})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoPuzzle_Indexed)
    ->ArgsProduct({{1000, 2000, 5000, 10000, 20000, 50000}, {8}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
// Hundreds of different letters: too many letter pairs for what one root learns to help others.
BENCHMARK(BM_NoPuzzle_Indexed)
    ->ArgsProduct({{1000, 2000, 5000, 10000, 20000, 50000}, {100}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One iteration is one new-puzzle request on the shipped dictionary with one word repeated on
// many lines, loaded afresh each time: every root that crosses the repeated word meets all of its
// copies. Argument: the number of repeated lines.
template <typename Create> void repeats(benchmark::State& state, Create create) {
    std::vector<QString> words = dictionaryWords(0);
    words.insert(words.end(), std::size_t(state.range(0)), QStringLiteral("WXYZ"));
    std::vector<double> ms;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clsSimpleArray list = loaded(words, ++seed);
        Create fresh = create;
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(fresh(list));
        ms.push_back(msSince(clock));
    }
    reportCallTimes(state, ms);
    state.counters["repeats"] = double(state.range(0));
}

void BM_Repeats_Literal(benchmark::State& state) {
    repeats(state, literal);
}

void BM_Repeats_Indexed(benchmark::State& state) {
    repeats(state, Indexed());
}

BENCHMARK(BM_Repeats_Literal)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repeats_Indexed)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Arg(2000000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// One iteration drains a dictionary: new puzzles one after another on the shrinking list until
// the first failure, the point at which the game reloads.
template <typename Create> void drain(benchmark::State& state, Create create) {
    const std::vector<QString> words = dictionaryWords(int(state.range(0)));
    std::vector<double> ms;
    std::uint64_t seed = 0;
    int puzzles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clsSimpleArray list = loaded(words, ++seed);
        Create fresh = create;
        state.ResumeTiming();
        while (true) {
            QElapsedTimer clock;
            clock.start();
            const bool made = fresh(list);
            ms.push_back(msSince(clock));
            if (!made)
                break;
            ++puzzles;
        }
        state.counters["last_call_ms"] = ms.back();
    }
    reportCallTimes(state, ms);
    state.counters["puzzles"] = benchmark::Counter(puzzles, benchmark::Counter::kAvgIterations);
    state.counters["words"] = double(words.size());
}

void BM_Drain_Indexed(benchmark::State& state) {
    drain(state, Indexed());
}

BENCHMARK(BM_Drain_Indexed)
    ->Arg(0)
    ->Arg(5000)
    ->Arg(50000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A dictionary of a million lines: mostly four-letter words, some of other lengths and line ends.
QString millionLineFile(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("million.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> letter('A', 'Z'), kind(0, 9);
    QByteArray block;
    for (int line = 0; line < 1000000; ++line) {
        const int length = kind(rng) == 0 ? 6 : 4;
        for (int j = 0; j < length; ++j)
            block += char(letter(rng));
        block += line % 2 ? "\r\n" : "\n";
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
    return path;
}

void BM_LoadMillionLines(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = millionLineFile(dir);
    int words = 0;
    for (auto _ : state) {
        clsSimpleArray list;
        const DictionaryLoadResult result = LoadDictionaryFile(path, list);
        words = result.wordCount;
        benchmark::DoNotOptimize(list.ListCount());
    }
    state.counters["words"] = words;
}

BENCHMARK(BM_LoadMillionLines)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_LoadShipped(benchmark::State& state) {
    const QString path = dataFile("english1.txt");
    for (auto _ : state) {
        clsSimpleArray list;
        LoadDictionaryFile(path, list);
        benchmark::DoNotOptimize(list.ListCount());
    }
}

BENCHMARK(BM_LoadShipped)->Unit(benchmark::kMillisecond);

// A file of that many lines like millionLineFile's, made once a run.
QString linesFile(int lines) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines-%1.txt").arg(lines));
    if (QFile::exists(path))
        return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> letter('A', 'Z'), kind(0, 9);
    QByteArray block;
    for (int line = 0; line < lines; ++line) {
        const int length = kind(rng) == 0 ? 6 : 4;
        for (int j = 0; j < length; ++j)
            block += char(letter(rng));
        block += line % 2 ? "\r\n" : "\n";
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
    return path;
}

// The floor of any load: reading the file and finding its lines of four bytes.
void BM_ReadAndSplit(benchmark::State& state) {
    const QString path = linesFile(int(state.range(0)));
    std::size_t words = 0;
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read");
        words = 0;
        QByteArray carried;
        while (true) {
            const QByteArray block = file.read(1 << 16);
            if (block.isEmpty())
                break;
            const char* at = block.constData();
            const char* const end = at + block.size();
            while (at < end) {
                const char* stop = static_cast<const char*>(std::memchr(at, '\n', end - at));
                if (!stop)
                    break;
                const auto length = stop - at - (stop > at && stop[-1] == '\r');
                words += length == 4;
                at = stop + 1;
            }
        }
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = double(words);
}

void BM_LoadLines(benchmark::State& state) {
    const QString path = linesFile(int(state.range(0)));
    int words = 0;
    for (auto _ : state) {
        clsSimpleArray list;
        words = LoadDictionaryFile(path, list).wordCount;
        benchmark::DoNotOptimize(list.ListCount());
    }
    state.counters["words"] = words;
}

// A reload: a new list loaded while the old one is held, then the old one dropped.
void BM_ReloadLines(benchmark::State& state) {
    const QString path = linesFile(int(state.range(0)));
    clsSimpleArray list;
    LoadDictionaryFile(path, list);
    for (auto _ : state)
        LoadDictionaryFile(path, list);
}

// The first new puzzle after a load (the search's index is built in it), then later ones, and
// Hard ones, on the loaded list.
void BM_PuzzlesAfterLoad(benchmark::State& state) {
    const QString path = linesFile(int(state.range(0)));
    std::vector<double> first, later, hard, hardSampled;
    for (auto _ : state) {
        clsSimpleArray list;
        LoadDictionaryFile(path, list);
        // The game grades a list other than the shipped one by its own cut points; the shipped
        // list's make Hard rare on random words, the worst case for a graded search.
        state.PauseTiming();
        const GradeCuts ownCuts = sampleGradeCuts(list);
        state.ResumeTiming();
        PuzzleSearch search;
        QElapsedTimer clock;
        clock.start();
        benchmark::DoNotOptimize(search.create(list));
        first.push_back(msSince(clock));
        for (int i = 0; i < 30; ++i) {
            clock.restart();
            benchmark::DoNotOptimize(search.create(list));
            later.push_back(msSince(clock));
        }
        for (int i = 0; i < 9; ++i) {
            clock.restart();
            benchmark::DoNotOptimize(createGraded(search, list, Grade::Hard, kShippedGradeCuts));
            hard.push_back(msSince(clock));
        }
        for (int i = 0; i < 9; ++i) {
            clock.restart();
            benchmark::DoNotOptimize(createGraded(search, list, Grade::Hard, ownCuts));
            hardSampled.push_back(msSince(clock));
        }
    }
    std::sort(first.begin(), first.end());
    std::sort(later.begin(), later.end());
    std::sort(hard.begin(), hard.end());
    state.counters["first_ms"] = first[first.size() / 2];
    state.counters["later_median_ms"] = later[later.size() / 2];
    state.counters["hard_median_ms"] = hard[hard.size() / 2];
    std::sort(hardSampled.begin(), hardSampled.end());
    state.counters["hard_own_cuts_median_ms"] = hardSampled[hardSampled.size() / 2];
}

// The first new puzzle after a load, as the window asks for it: the list's cut points are sampled
// (a copy of the list, its own index and a thousand puzzles) and the search's index is built.
// Arg 1: asked at once after the work was started ahead on its threads, as the window starts it
// at every load; 0: asked with nothing done ahead, all of it then made in turn.
void BM_FirstGradedPuzzle(benchmark::State& state) {
    const QString path = linesFile(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        clsSimpleArray list;
        LoadDictionaryFile(path, list);
        GradedSearch search;
        state.ResumeTiming();
        if (state.range(1))
            search.prepareAhead(list);
        benchmark::DoNotOptimize(search.create(list, Grade::Easy));
    }
}

// The first new puzzle when the index was built ahead, as the window has it a moment after a
// load: what is left of the first search once the index is there.
void BM_FirstPuzzleAfterPrepare(benchmark::State& state) {
    const QString path = linesFile(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        clsSimpleArray list;
        LoadDictionaryFile(path, list);
        PuzzleSearch search;
        search.prepare(list, [] { return true; });
        state.ResumeTiming();
        benchmark::DoNotOptimize(search.create(list));
    }
}

BENCHMARK(BM_ReadAndSplit)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLines)->Arg(1000000)->Arg(10000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReloadLines)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PuzzlesAfterLoad)
    ->Arg(1000000)
    ->Arg(10000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstGradedPuzzle)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPuzzleAfterPrepare)->Arg(1000000)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
