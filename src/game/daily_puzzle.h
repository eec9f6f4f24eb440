// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Today's puzzle: the same star for every player on the same date, made from the date alone.
#pragma once

#include "game/puzzle.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The seed of a date: its year, month and day as the number YYYYMMDD.
std::uint64_t dailySeed(const QDate& date);

// The words in an order drawn from the seed, the same with every compiler and library: a
// Fisher-Yates shuffle whose draws come from std::mt19937_64 (whose output the language fixes),
// each made uniform by rejecting the draws above the largest multiple of the range. Each word
// then gives two entries, as written and reversed with a trailing "*".
std::vector<QString> dailyEntries(std::vector<QString> words, std::uint64_t seed);
// The shuffle's draws for that many words, in the order they are used: the i-th swaps the word
// at count - 1 - i with the one at draws[i]. A list of millions has them drawn on a thread of
// its own; keepGoing, asked now and then, ends them early (and short) once it says no.
std::vector<std::uint32_t> dailyDraws(std::uint64_t seed, std::size_t count,
                                      const std::function<bool()>& keepGoing = {});
// The shuffle alone, of the words or of anything standing for them.
template <typename T> void dailyShuffle(std::vector<T>& words, std::uint64_t seed) {
    const std::vector<std::uint32_t> draws = dailyDraws(seed, words.size());
    for (std::size_t i = 0; i < draws.size(); ++i)
        std::swap(words[words.size() - 1 - i], words[draws[i]]);
}

// The first Medium puzzle of the date's order of the words; nothing when the words hold none.
std::optional<Puzzle> dailyPuzzle(const QDate& date, const std::vector<QString>& words);

// The English word list of today's puzzle is compiled into the program and frozen under its
// version: a date gives the same star in every release with that version, whatever word list
// lies beside the game. A better list comes under a new version, in a file of its own.
inline constexpr int kDailyWordsVersion = 1;

// Where the compiled-in list lies among the program's resources.
QString dailyWordsPath();

// The words of the compiled-in list, in their order; none when the program was built without it.
std::vector<QString> dailyWords();

// The date's puzzle from the compiled-in list; nothing only when the program lacks the list.
std::optional<Puzzle> dailyPuzzle(const QDate& date);
