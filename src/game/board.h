// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The star board's topology: point, line and target numbering shared by every game procedure.
// Where the pieces stand on the screen and on paper is game/board_geometry.h.
#pragma once

#include <algorithm>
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

// The targets clockwise from the top of the star: the order the keyboard visits them in.
inline constexpr std::array<int, kTargetCount> kClockwiseTargets{1, 2, 4, 6, 8, 10, 9, 7, 5, 3};

// The point that receives letter j (1..4) of a word dropped on target k (1..10).
constexpr int targetPoint(int k, int j) {
    return kDirectionStrings[k][j - 1] - '0';
}

// The target at the other end of target k's line.
constexpr int oppositeTarget(int k) {
    constexpr std::array<int, kTargetCount + 1> opposite{0, 7, 8, 4, 3, 10, 9, 1, 2, 6, 5};
    return opposite[k];
}

// A turn or a mirror image of the star: it carries every point to a point and every line onto
// a line, its points in order or reversed, so a solution read through it is solved as well.
struct Symmetry {
    std::array<int, kPointCount> points{};       // point p goes to points[p]
    std::array<int, kTargetCount + 1> targets{}; // target k goes to targets[k] (1..10)
};

namespace detail {

// The point where two lines cross; every two lines of the star cross once.
constexpr int crossing(int a, int b) {
    for (int p : kLines[std::size_t(a)].points)
        for (int q : kLines[std::size_t(b)].points)
            if (p == q)
                return p;
    return -1;
}

// The target that fills these points in this order, 0 when none does.
constexpr int targetAlong(const std::array<int, 4>& points) {
    for (int k = 1; k <= kTargetCount; ++k) {
        bool along = true;
        for (int j = 1; j <= 4; ++j)
            along = along && targetPoint(k, j) == points[std::size_t(j - 1)];
        if (along)
            return k;
    }
    return 0;
}

struct Symmetries {
    std::array<Symmetry, 10> all{};
    std::size_t count = 0;
};

// Every point is the crossing of two lines, so each reordering of the lines moves the points;
// the symmetries are the reorderings that also keep each line's points in their order along it.
// The first reordering tried keeps every line where it is.
constexpr Symmetries deriveSymmetries() {
    Symmetries found;
    std::array<int, kLineCount> image{0, 1, 2, 3, 4};
    do {
        Symmetry s;
        for (int a = 0; a < kLineCount; ++a)
            for (int b = a + 1; b < kLineCount; ++b)
                s.points[std::size_t(crossing(a, b))] =
                    crossing(image[std::size_t(a)], image[std::size_t(b)]);
        bool keepsOrder = true;
        for (int k = 1; k <= kTargetCount; ++k) {
            std::array<int, 4> moved{};
            for (int j = 1; j <= 4; ++j)
                moved[std::size_t(j - 1)] = s.points[std::size_t(targetPoint(k, j))];
            s.targets[std::size_t(k)] = targetAlong(moved);
            keepsOrder = keepsOrder && s.targets[std::size_t(k)] != 0;
        }
        if (keepsOrder && found.count < found.all.size())
            found.all[found.count] = s;
        found.count += keepsOrder ? 1 : 0;
    } while (std::next_permutation(image.begin(), image.end()));
    return found;
}

inline constexpr Symmetries kDerivedSymmetries = deriveSymmetries();
static_assert(kDerivedSymmetries.count == 10, "five turns and five mirror images");

} // namespace detail

// The ten symmetries of the star; the first leaves everything where it is.
inline constexpr std::array<Symmetry, 10> kSymmetries = detail::kDerivedSymmetries.all;
inline constexpr int kSymmetryCount = int(kSymmetries.size());

} // namespace board
