// A made puzzle: the letters of the ten points and the eight offered words.
#pragma once

#include "game/board.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

struct Puzzle {
    int rootPosition = -1; // where the root word stood in the word list before its removal
    // SolutionLetters(k) is letters[k - 1]: the letter of point k - 1.
    std::array<QString, board::kPointCount> letters;
    // pw(i) and WordTexts(i) are words[i - 1]; DecoyFlags(i) is decoyFlags[i - 1].
    std::array<QString, board::kWordCount> words;
    std::array<int, board::kWordCount> decoyFlags{};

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
