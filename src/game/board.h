// The star board's topology: point, line and target numbering shared by every game procedure.
// Where the pieces stand on the screen and on paper is game/board_geometry.h.
#pragma once

#include <array>

namespace board {

inline constexpr int kPointCount = 10;
inline constexpr int kLineCount = 5;
inline constexpr int kTargetCount = 10; // targets are numbered 1..10
inline constexpr int kWordCount = 8;    // word labels are numbered 1..8

struct Line {
    std::array<int, 4> points; // in order from the first end point
};
inline constexpr std::array<Line, kLineCount> kLines{{
    {{0, 2, 5, 8}},
    {{0, 3, 6, 9}},
    {{1, 2, 3, 4}},
    {{1, 5, 7, 9}},
    {{4, 6, 7, 8}},
}};

// Target k (1..10): the points that receive a dropped word's letters 1..4.
inline constexpr std::array<const char*, kTargetCount + 1> kDirectionStrings{
    nullptr, "0258", "0369", "1234", "4321", "1579", "4678", "8520", "9630", "8764", "9751"};

// The point that receives letter j (1..4) of a word dropped on target k (1..10).
constexpr int targetPoint(int k, int j) {
    return kDirectionStrings[k][j - 1] - '0';
}

// The target at the other end of target k's line.
constexpr int oppositeTarget(int k) {
    constexpr std::array<int, kTargetCount + 1> opposite{0, 7, 8, 4, 3, 10, 9, 1, 2, 6, 5};
    return opposite[k];
}

} // namespace board
