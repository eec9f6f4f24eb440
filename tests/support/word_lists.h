// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Generated word lists for the search's stress cases: dictionaries of any size, and lists in
// which no puzzle exists although every root gets far.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The words of a word list file, as the loader reads them; stops the program when it cannot be
// read, since a test or benchmark without its list has nothing to measure.
std::vector<QString> wordsOfFile(const QString& path);

// count different four-letter words whose letters follow, place by place, the letter frequencies
// of the model words (upper-case A to Z; other characters of the model are ignored).
std::vector<QString> wordsLike(const std::vector<QString>& model, int count, std::uint64_t seed);

// count words from which no puzzle can be made, although every root finds second and third words
// to try. The letters fall into three classes, and every word alternates between two of them
// (class s, t, s, t with s != t), so every entry, written or reversed, has that shape too. The
// fourth word's first letter is the root's fourth and its last letter the second word's fourth;
// both come from the class of the root's second letter, and no entry starts and ends in one class.
// With up to 8 letters a class they are upper-case letters, otherwise letters from U+0100 on.
std::vector<QString> wordsWithoutPuzzle(int count, std::uint64_t seed, int lettersPerClass = 8);

// A file of lines random four-letter words (a to z), one a line, drawn from seed: large lists
// written fast, for the long work of loading and indexing. False when it cannot be written.
bool writeRandomWords(const QString& path, long lines, unsigned seed);
