// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A made puzzle: the letters of the ten points and the eight offered words.
#pragma once

#include "game/board.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

struct Puzzle {
    int rootPosition = -1; // where the root word stood in the word list before its removal
    // The letter of each point, 0 to 9.
    std::array<QString, board::kPointCount> letters;
    // The captions of pw(1..8) in order, and 1 for each decoy among them.
    std::array<QString, board::kWordCount> words;
    std::array<int, board::kWordCount> decoyFlags{};

    // The game names the words 1..8 and the solution letters 1..10 (index k is point k - 1).
    const QString& WordTexts(int i) const { return words[std::size_t(i - 1)]; }
    QString& WordTexts(int i) { return words[std::size_t(i - 1)]; }
    int DecoyFlags(int i) const { return decoyFlags[std::size_t(i - 1)]; }
    int& DecoyFlags(int i) { return decoyFlags[std::size_t(i - 1)]; }
    const QString& SolutionLetters(int k) const { return letters[std::size_t(k - 1)]; }
    QString& SolutionLetters(int k) { return letters[std::size_t(k - 1)]; }

    bool operator==(const Puzzle&) const = default;
};

// The dictionary word of a word-list entry: a reversed entry ("DROW*") read back ("WORD").
QString plainText(const QString& entry);

// The first n characters (code points) of the text.
QString firstCharacters(const QString& text, int n);

// The eight puzzle words, kept in ascending order with case ignored; a new entry goes after
// those equal to it.
class ScratchList {
public:
    void clear() { m_entries.clear(); }
    bool contains(const QString& text) const;
    void add(const QString& text);
    const std::vector<QString>& entries() const { return m_entries; }

private:
    std::vector<QString> m_entries;
};

// "FAIL", or the root position, the ten letters, then the eight words with "*" after decoys.
QString formatPuzzleLine(const std::optional<Puzzle>& puzzle);
