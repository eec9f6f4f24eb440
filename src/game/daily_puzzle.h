// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Today's puzzle: the same star for every player on the same date, made from the date alone.
#pragma once

#include "game/puzzle.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

// The seed of a date: its year, month and day as the number YYYYMMDD.
std::uint64_t dailySeed(const QDate& date);

// The words in an order drawn from the seed, the same with every compiler and library: a
// Fisher-Yates shuffle whose draws come from std::mt19937_64 (whose output the language fixes),
// each made uniform by rejecting the draws above the largest multiple of the range. Each word
// then gives two entries, as written and reversed with a trailing "*".
std::vector<QString> dailyEntries(std::vector<QString> words, std::uint64_t seed);
// A draw of the shuffle in [0, bound), bound > 0.
std::uint64_t dailyDraw(std::mt19937_64& generator, std::uint64_t bound);
// The shuffle in steps, for lists of millions: the same order as dailyShuffle gives.
class DailyShuffle {
public:
    explicit DailyShuffle(std::uint64_t seed) : m_generator(seed) {}
    // Up to steps more swaps of the words, the same ones at every call; true when done.
    template <typename T> bool run(std::vector<T>& words, std::size_t steps) {
        if (!m_started) {
            m_left = words.size();
            m_started = true;
        }
        for (; m_left > 1 && steps > 0; --m_left, --steps)
            std::swap(words[m_left - 1], words[dailyDraw(m_generator, m_left)]);
        return m_left <= 1;
    }

private:
    std::mt19937_64 m_generator;
    std::size_t m_left = 0; // words not yet placed
    bool m_started = false;
};
// The shuffle alone, of the words or of anything standing for them.
template <typename T> void dailyShuffle(std::vector<T>& words, std::uint64_t seed) {
    DailyShuffle(seed).run(words, words.size());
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
