// Today's puzzle: the same star for every player on the same date, made from the date alone.
#pragma once

#include "game/puzzle.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The seed of a date: its year, month and day as the number YYYYMMDD.
std::uint64_t dailySeed(const QDate& date);

// The words in an order drawn from the seed, the same with every compiler and library: a
// Fisher-Yates shuffle whose draws come from std::mt19937_64 (whose output the language fixes),
// each made uniform by rejecting the draws above the largest multiple of the range. Each word
// then gives two entries, as written and reversed with a trailing "*".
std::vector<QString> dailyEntries(std::vector<QString> words, std::uint64_t seed);

// The first Medium puzzle of the date's order of the words; nothing when the words hold none.
std::optional<Puzzle> dailyPuzzle(const QDate& date, const std::vector<QString>& words);

// The same from a dictionary file; nothing also when the file cannot be read.
std::optional<Puzzle> dailyPuzzleFromFile(const QDate& date, const QString& path);
