// Dictionary files for the load benchmark, and one timed load, measured from outside for its
// peak memory (bench/load.sh runs it under /usr/bin/time -v).
//   bench_dictionary_load make SHAPE MEGABYTES FILE   writes a file of that size
//   bench_dictionary_load load FILE                   prints "words milliseconds"
// Shapes: "definitions", each word of the shipped dictionary followed by a line of 10 KB, over
// and over, the hostile-input file of the window tests; "mixed", lines of 1 to 15 letters as in
// a large word list, one in fifteen of four letters; "words", only four-letter words; "none",
// long lines and no word of four letters.
#include "dictionary/dictionary_loader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <random>

namespace {

int usage() {
    std::fprintf(stderr, "usage: bench_dictionary_load make definitions|mixed|words|none MEGABYTES "
                         "FILE\n"
                         "       bench_dictionary_load load FILE\n");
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
    if (shape != "definitions" && shape != "words" && shape != "mixed" && shape != "none")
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

int load(const QString& path) {
    clsSimpleArray list;
    QElapsedTimer clock;
    clock.start();
    const DictionaryLoadResult result = LoadDictionaryFile(path, list);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (!result.ok) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(result.error));
        return 1;
    }
    std::printf("%d %.0f\n", result.wordCount, ms);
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
    return usage();
}
