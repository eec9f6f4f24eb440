// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dictionary files for the load benchmark, and one timed load, measured from outside for its
// peak memory (bench/load.sh runs it under /usr/bin/time -v).
//   bench_dictionary_load make SHAPE MEGABYTES FILE   writes a file of that size
//   bench_dictionary_load load FILE                   prints "lines words milliseconds after-KB",
//                                                     after-KB the resident memory the load added
//   bench_dictionary_load ratio FILE [ROUNDS]         times reading and splitting the file into
//                                                     lines, and loading it, in turn, and prints
//                                                     the medians and the load's multiple of the
//                                                     read: both measured in one run, under one
//                                                     load of the machine
// Shapes: "definitions", each word of the shipped dictionary followed by a line of 10 KB, over
// and over, the hostile-input file of the window tests; "mixed", lines of 1 to 15 letters as in
// a large word list, one in fifteen of four letters; "words", only four-letter words; "none",
// long lines and no word of four letters; "lines", the engine benchmark's list (nine lines in ten
// of four capitals, the rest of six, LF and CR LF in turn), where MEGABYTES counts millions of
// lines instead.
#include "dictionary/dictionary_loader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

int usage() {
    std::fprintf(stderr, "usage: bench_dictionary_load make definitions|mixed|words|none|lines "
                         "MEGABYTES "
                         "FILE\n"
                         "       bench_dictionary_load load FILE\n"
                         "       bench_dictionary_load ratio FILE [ROUNDS]\n");
    return 2;
}

QByteArray shippedWords() {
    QFile file(QStringLiteral(QUINTREL_DATA_DIR "/english1.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One round of the "definitions" shape: every shipped word, then 10,046 bytes that are no word.
QByteArray definitions() {
    const QByteArray filler = QByteArray("definition: ").repeated(837) + "\r\n";
    QByteArray round;
    for (const QByteArray& word : shippedWords().split('\n')) {
        if (!word.isEmpty())
            round += word + '\n' + filler;
    }
    return round;
}

int lineLength(const QByteArray& shape, std::mt19937& rng) {
    if (shape == "words")
        return 4;
    if (shape == "none")
        return 200;
    return std::uniform_int_distribution<int>(1, 15)(rng);
}

int make(const QByteArray& shape, qint64 megabytes, const QString& path) {
    if (shape != "definitions" && shape != "words" && shape != "mixed" && shape != "none" &&
        shape != "lines")
        return usage();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> letter('a', 'z');
    const qint64 size = megabytes << 20;
    QByteArray block;
    qint64 written = 0;
    if (shape == "lines") {
        // The lines of bench_engine's linesFile: the same generator, the same draws.
        std::mt19937 lines(3);
        std::uniform_int_distribution<int> capital('A', 'Z'), kind(0, 9);
        for (qint64 line = 0; line < megabytes * 1000000; ++line) {
            const int length = kind(lines) == 0 ? 6 : 4;
            for (int j = 0; j < length; ++j)
                block += char(capital(lines));
            block += line % 2 ? "\r\n" : "\n";
            if (block.size() > (1 << 20)) {
                file.write(block);
                block.clear();
            }
        }
        file.write(block);
        return file.error() == QFileDevice::NoError ? 0 : 1;
    }
    if (shape == "definitions") {
        // Whole rounds only, as many as fit.
        const QByteArray round = definitions();
        for (; !round.isEmpty() && written + round.size() <= size; written += round.size())
            file.write(round);
        return file.error() == QFileDevice::NoError ? 0 : 1;
    }
    while (written < size) {
        const int length = lineLength(shape, rng);
        for (int j = 0; j < length; ++j)
            block += char(letter(rng));
        block += "\r\n";
        if (block.size() >= (1 << 20) || written + block.size() >= size) {
            file.write(block);
            written += block.size();
            block.clear();
        }
    }
    return file.error() == QFileDevice::NoError ? 0 : 1;
}

// The resident memory of this process in kilobytes.
long residentKb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

qint64 lineCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    qint64 lines = 0;
    QByteArray block;
    while (!(block = file.read(1 << 20)).isEmpty())
        lines += block.count('\n');
    return lines;
}

// The floor of any load: the file read in blocks and its lines of four bytes counted.
std::size_t readAndSplit(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    std::size_t words = 0;
    QByteArray block(1 << 16, Qt::Uninitialized);
    while (true) {
        const qint64 got = file.read(block.data(), block.size());
        if (got <= 0)
            break;
        const char* at = block.constData();
        const char* const end = at + got;
        while (at < end) {
            const char* stop = static_cast<const char*>(std::memchr(at, '\n', end - at));
            if (!stop)
                break;
            words += stop - at - (stop > at && stop[-1] == '\r') == 4;
            at = stop + 1;
        }
    }
    return words;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int ratio(const QString& path, int rounds) {
    std::vector<double> reads, loads;
    std::size_t lines = 0;
    int words = 0;
    QElapsedTimer clock;
    for (int round = 0; round < rounds; ++round) {
        clock.start();
        lines = readAndSplit(path);
        reads.push_back(double(clock.nsecsElapsed()) / 1e6);
        clsSimpleArray list;
        clock.restart();
        const DictionaryLoadResult result = LoadDictionaryFile(path, list);
        loads.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!result.ok) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(result.error));
            return 1;
        }
        words = result.wordCount;
    }
    const double read = median(reads), loaded = median(loads);
    std::printf("lines of four bytes %zu, words %d\n"
                "read and split  %8.2f ms (median of %d)\n"
                "load            %8.2f ms (median of %d)\n"
                "load / read     %8.2f\n",
                lines, words, read, rounds, loaded, rounds, loaded / read);
    return 0;
}

int load(const QString& path) {
    const qint64 lines = lineCount(path);
    clsSimpleArray list;
    const long before = residentKb();
    QElapsedTimer clock;
    clock.start();
    const DictionaryLoadResult result = LoadDictionaryFile(path, list);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (!result.ok) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(result.error));
        return 1;
    }
    std::printf("%lld %d %.0f %ld\n", lines, result.wordCount, ms, residentKb() - before);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 4 && args[0] == QLatin1String("make"))
        return make(args[1].toLatin1(), args[2].toLongLong(), args[3]);
    if (args.size() == 2 && args[0] == QLatin1String("load"))
        return load(args[1]);
    if ((args.size() == 2 || args.size() == 3) && args[0] == QLatin1String("ratio"))
        return ratio(args[1], args.size() == 3 ? std::max(1, args[2].toInt()) : 15);
    return usage();
}
