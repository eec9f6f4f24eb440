// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/daily_puzzle.h"

#include "dictionary/dictionary_loader.h"
#include "dictionary/simple_array.h"
#include "game/difficulty.h"
#include "game/puzzle_search.h"

#include <QFile>

#include <limits>
#include <random>
#include <utility>

namespace {

// A draw in [0, bound), bound > 0.
std::uint64_t dailyDraw(std::mt19937_64& generator, std::uint64_t bound) {
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = kMax - (kMax % bound + 1) % bound; // draws above it are biased
    std::uint64_t draw;
    do
        draw = generator();
    while (draw > limit);
    return draw % bound;
}

} // namespace

std::vector<std::uint32_t> dailyDraws(std::uint64_t seed, std::size_t count,
                                      const std::function<bool()>& keepGoing) {
    std::mt19937_64 generator(seed);
    std::vector<std::uint32_t> draws;
    draws.reserve(count);
    for (std::size_t left = count; left > 1; --left) {
        if ((left & 0xFFFF) == 0 && keepGoing && !keepGoing())
            break;
        draws.push_back(std::uint32_t(dailyDraw(generator, left)));
    }
    return draws;
}

std::uint64_t dailySeed(const QDate& date) {
    return std::uint64_t(date.year()) * 10000 + std::uint64_t(date.month()) * 100 +
           std::uint64_t(date.day());
}

std::vector<QString> dailyEntries(std::vector<QString> words, std::uint64_t seed) {
    dailyShuffle(words, seed);
    std::vector<QString> entries;
    entries.reserve(2 * words.size());
    for (const QString& word : words) {
        entries.push_back(word);
        entries.push_back(reversedText(word) + QLatin1Char('*'));
    }
    return entries;
}

std::optional<Puzzle> dailyPuzzle(const QDate& date, const std::vector<QString>& words) {
    clsSimpleArray list;
    list.AssignItems(dailyEntries(words, dailySeed(date)));
    PuzzleSearch search;
    // The day's puzzle is the first Medium one that successive searches make, each using up its
    // root whatever the grade: the way it has always been chosen, so that each day's code stays.
    while (true) {
        std::optional<Puzzle> puzzle = search.create(list);
        if (!puzzle || gradeOf(*puzzle) == Grade::Medium)
            return puzzle;
    }
}

QString dailyWordsPath() {
    return QStringLiteral(":/daily/daily-words-%1.txt").arg(kDailyWordsVersion);
}

std::vector<QString> dailyWords() {
    QFile file(dailyWordsPath());
    std::vector<QString> words;
    if (file.open(QIODevice::ReadOnly))
        readDictionaryWords(file, words);
    return words;
}

std::optional<Puzzle> dailyPuzzle(const QDate& date) {
    return dailyPuzzle(date, dailyWords());
}
