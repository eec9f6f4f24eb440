// Engine benchmarks: successive puzzles with the indexed search beside the step-by-step
// reference on the shipped dictionary, and the load of a large dictionary file.
#include "dictionary/dictionary_loader.h"
#include "game/puzzle_search.h"
#include "literal_search.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

QString dataFile(const char* name) {
    return QDir(QStringLiteral(QUINTREL_DATA_DIR)).filePath(QString::fromLatin1(name));
}

clsSimpleArray loadedDictionary(std::uint64_t seed) {
    clsSimpleArray list;
    DictionaryLoadOptions options;
    options.seed = seed;
    const DictionaryLoadResult result = LoadDictionaryFile(dataFile("english1.txt"), list, options);
    if (!result.ok)
        qFatal("cannot load english1.txt: %s", qPrintable(result.error));
    return list;
}

void reportCallTimes(benchmark::State& state, std::vector<double>& ms, int failures) {
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["max_ms"] = ms.empty() ? 0 : ms.back();
    state.counters["failures"] = failures;
}

// One iteration is one new-puzzle request on a list that keeps shrinking; a failure reloads the
// dictionary, as the game does. The same seed gives both searches the same puzzles.
template <typename Create> void successivePuzzles(benchmark::State& state, Create create) {
    clsSimpleArray list = loadedDictionary(1);
    std::vector<double> ms;
    int failures = 0;
    std::uint64_t reloads = 1;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const bool made = create(list);
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!made) {
            ++failures;
            state.PauseTiming();
            list = loadedDictionary(++reloads);
            state.ResumeTiming();
        }
    }
    reportCallTimes(state, ms, failures);
}

void BM_SuccessivePuzzles_Literal(benchmark::State& state) {
    successivePuzzles(state,
                      [](clsSimpleArray& list) { return CreatePuzzleLiteral(list).has_value(); });
}

void BM_SuccessivePuzzles_Indexed(benchmark::State& state) {
    PuzzleSearch search;
    successivePuzzles(state, [&](clsSimpleArray& list) { return search.create(list).has_value(); });
}

BENCHMARK(BM_SuccessivePuzzles_Literal)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuccessivePuzzles_Indexed)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuccessivePuzzles_Indexed)->Iterations(1000)->Unit(benchmark::kMillisecond);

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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
