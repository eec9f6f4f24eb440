// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helper: finds a wrong full board of a puzzle, for the completion check's verdicts.
#pragma once

#include "game/board.h"
#include "game/puzzle.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>

namespace wrong_board {

inline QString character(const QString& word, int j) {
    return firstCharacters(word, j).mid(firstCharacters(word, j - 1).size());
}

// The targets that read line l from its first point (direction 0) and from its last (1).
inline int lineTarget(int l, int direction) {
    for (int k = 1; k <= board::kTargetCount; ++k) {
        bool same = true;
        for (int j = 1; j <= 4; ++j) {
            const int along = direction ? 4 - j : j - 1;
            same = same && board::targetPoint(k, j) ==
                               board::kLines[std::size_t(l)].points[std::size_t(along)];
        }
        if (same)
            return k;
    }
    return 0;
}

// Searches the fills of a puzzle, a word or none per line, each word once, letters agreeing
// at every crossing, for a full board on which some line reads no offered word. On success
// clicks holds the word and target clicks that put it on the board.
class WrongBoardFinder {
public:
    explicit WrongBoardFinder(const Puzzle& puzzle) : m_puzzle(puzzle) {}

    bool find(QStringList& clicks) {
        m_clicks.clear();
        if (!fill(0))
            return false;
        clicks = m_clicks;
        return true;
    }

private:
    bool full() const {
        return std::all_of(m_points.begin(), m_points.end(),
                           [](const QString& l) { return !l.isEmpty(); });
    }

    bool linesReadWords() const {
        for (const board::Line& line : board::kLines) {
            QString forwards, backwards;
            for (int p : line.points) {
                forwards += m_points[std::size_t(p)];
                backwards.prepend(m_points[std::size_t(p)]);
            }
            if (std::find_if(m_puzzle.words.begin(), m_puzzle.words.end(), [&](const QString& w) {
                    return w == forwards || w == backwards;
                }) == m_puzzle.words.end())
                return false;
        }
        return true;
    }

    bool fill(int l) {
        if (l == board::kLineCount)
            return full() && !linesReadWords();
        if (fill(l + 1))
            return true;
        for (int w = 0; w < board::kWordCount; ++w) {
            if (m_used[std::size_t(w)])
                continue;
            for (int direction = 0; direction < 2; ++direction) {
                const int k = lineTarget(l, direction);
                const std::array<QString, board::kPointCount> before = m_points;
                bool agrees = true;
                for (int j = 1; j <= 4 && agrees; ++j) {
                    QString& point = m_points[std::size_t(board::targetPoint(k, j))];
                    const QString letter = character(m_puzzle.words[std::size_t(w)], j);
                    agrees = point.isEmpty() || point == letter;
                    point = letter;
                }
                if (agrees) {
                    m_used[std::size_t(w)] = true;
                    m_clicks << QStringLiteral("w%1").arg(w + 1) << QStringLiteral("t%1").arg(k);
                    if (fill(l + 1))
                        return true;
                    m_clicks.removeLast();
                    m_clicks.removeLast();
                    m_used[std::size_t(w)] = false;
                }
                m_points = before;
            }
        }
        return false;
    }

    const Puzzle& m_puzzle;
    std::array<QString, board::kPointCount> m_points;
    std::array<bool, board::kWordCount> m_used{};
    QStringList m_clicks;
};

} // namespace wrong_board

using wrong_board::WrongBoardFinder;
