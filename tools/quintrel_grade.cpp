// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quintrel-grade DICTIONARY [COUNT [SEED]]: makes COUNT puzzles (1000 unless given) from a
// dictionary file and prints each one's board counts, score and grade, then the share of each
// grade, so the grades can be checked against a word list. The word order is the daily puzzle's
// shuffle, seeded SEED (1 unless given) and then one more at every reload, so runs repeat.
#include "dictionary/dictionary_loader.h"
#include "dictionary/simple_array.h"
#include "game/daily_puzzle.h"
#include "game/difficulty.h"
#include "game/puzzle_search.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "quintrel-grade: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || args.size() > 4)
        return fail(QStringLiteral("usage: quintrel-grade DICTIONARY [COUNT [SEED]]"));
    long count = 1000;
    std::uint64_t seed = 1;
    if (args.size() == 4) {
        bool ok = false;
        seed = args[3].toULongLong(&ok);
        if (!ok)
            return fail(QStringLiteral("SEED must be a whole number: %1").arg(args[3]));
    }
    if (args.size() >= 3) {
        bool ok = false;
        count = args[2].toLong(&ok);
        if (!ok || count < 1)
            return fail(
                QStringLiteral("COUNT must be a whole number of at least 1: %1").arg(args[2]));
    }
    const std::optional<std::vector<QString>> read = readDictionaryFile(args[1]);
    if (!read)
        return fail(QStringLiteral("cannot read %1").arg(args[1]));
    const std::vector<QString>& words = *read;

    clsSimpleArray list;
    list.AssignItems(dailyEntries(words, seed));
    PuzzleSearch search;
    std::map<Grade, long> shares;
    std::vector<double> times;
    bool reloaded = false;
    for (long i = 0; i < count;) {
        const std::optional<Puzzle> puzzle = search.create(list);
        if (!puzzle) {
            if (reloaded)
                return fail(QStringLiteral("no puzzle in %1").arg(args[1]));
            list.AssignItems(dailyEntries(words, ++seed));
            reloaded = true;
            continue;
        }
        reloaded = false;
        QElapsedTimer clock;
        clock.start();
        const DifficultyCounts c = countBoards(*puzzle);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        const int score = difficultyScore(c);
        const Grade grade = gradeOfScore(score);
        ++shares[grade];
        std::printf("%s partial %d dead %d full %d solved %d wrong %d decoys %d score %d %s\n",
                    qPrintable(formatPuzzleLine(puzzle)), c.partialBoards, c.deadEnds, c.fullBoards,
                    c.solvedBoards, c.wrongBoards, c.fittingDecoys, score,
                    qPrintable(gradeName(grade)));
        ++i;
    }
    for (Grade g : {Grade::Easy, Grade::Medium, Grade::Hard})
        std::printf("%s %ld of %ld (%.1f%%)\n", qPrintable(gradeName(g)), shares[g], count,
                    100.0 * double(shares[g]) / double(count));
    std::sort(times.begin(), times.end());
    std::printf("grading: median %.3f ms, maximum %.3f ms\n", times[times.size() / 2],
                times.back());
    return std::fflush(stdout) == 0 ? 0 : 1;
}
