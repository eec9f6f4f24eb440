// The star board: point, line and target numbering shared by every game procedure.
#pragma once

#include "controls/twips.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

namespace board {

inline constexpr int kPointCount = 10;
inline constexpr int kLineCount = 5;
inline constexpr int kTargetCount = 10; // targets are numbered 1..10
inline constexpr int kWordCount = 8;    // word labels are numbered 1..8

// Geometry in twips, relative to the board picture Picture2 (or the window for the word labels).
inline constexpr int kTwipsPerPixel = twips::kPerPixel;
inline constexpr QRect kBoardRect{30, 60, 5265, 4755}; // Picture2 inside Form1
inline constexpr int kPointSize = 465;
inline constexpr std::array<QPoint, kPointCount> kPointPos{{{2370, 240},
                                                            {360, 1770},
                                                            {1800, 1770},
                                                            {2940, 1770},
                                                            {4320, 1770},
                                                            {1500, 2730},
                                                            {3180, 2700},
                                                            {2340, 3240},
                                                            {1080, 4020},
                                                            {3540, 4020}}};

struct Line {
    std::array<int, 4> points; // in order from the first end point
    QPoint from;
    QPoint to;
};
inline constexpr std::array<Line, kLineCount> kLines{{
    {{0, 2, 5, 8}, {2550, 720}, {1350, 4050}},
    {{0, 3, 6, 9}, {2670, 720}, {3840, 4020}},
    {{1, 2, 3, 4}, {810, 1980}, {4320, 1980}},
    {{1, 5, 7, 9}, {810, 2160}, {3540, 4170}},
    {{4, 6, 7, 8}, {4320, 2160}, {1560, 4170}},
}};

// Target k (1..10): the points that receive a dropped word's letters 1..4, and its position.
inline constexpr int kTargetWidth = 345;
inline constexpr int kTargetHeight = 375;
inline constexpr std::array<const char*, kTargetCount + 1> kDirectionStrings{
    nullptr, "0258", "0369", "1234", "4321", "1579", "4678", "8520", "9630", "8764", "9751"};
inline constexpr std::array<QPoint, kTargetCount + 1> kTargetPos{{{0, 0},
                                                                  {2280, 930},
                                                                  {2640, 930},
                                                                  {900, 1860},
                                                                  {3900, 1860},
                                                                  {900, 2220},
                                                                  {3900, 2220},
                                                                  {1290, 3660},
                                                                  {3600, 3660},
                                                                  {1590, 3900},
                                                                  {3180, 3900}}};

// Word labels pw(1..8), in Form1 coordinates.
inline constexpr int kWordWidth = 1200;
inline constexpr int kWordHeight = 375;
inline constexpr std::array<QPoint, kWordCount + 1> kWordPos{{{0, 0},
                                                              {30, 4890},
                                                              {1385, 4890},
                                                              {2740, 4890},
                                                              {4095, 4890},
                                                              {30, 5310},
                                                              {1380, 5310},
                                                              {2745, 5310},
                                                              {4095, 5310}}};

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
