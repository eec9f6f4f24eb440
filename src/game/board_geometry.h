// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's one layout: the design rectangles of every piece in twips, the drawing of the star's
// lines, and the transform that fits the design into a window of any size.
#pragma once

#include "game/board.h"
#include "platform/twips.h"

#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>

#include <array>

namespace board {

inline constexpr int kTwipsPerPixel = twips::kPerPixel;

// Form1's inner area, and Picture2 inside it.
inline constexpr QSize kDesignSize{5340, 6135};
inline constexpr QRect kBoardRect{30, 60, 5265, 4755};

// Point labels Lts(0..9), relative to Picture2.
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

// The lines Linex(0..4) as laid out, relative to Picture2, in the order of kLines.
inline constexpr std::array<std::array<QPoint, 2>, kLineCount> kLineEnds{{
    {{{2550, 720}, {1350, 4050}}},
    {{{2670, 720}, {3840, 4020}}},
    {{{810, 1980}, {4320, 1980}}},
    {{{810, 2160}, {3540, 4170}}},
    {{{4320, 2160}, {1560, 4170}}},
}};

// Targets wn(1..10), relative to Picture2.
inline constexpr int kTargetWidth = 345;
inline constexpr int kTargetHeight = 375;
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

// The dictionary caption Label2 and the four box buttons, in Form1 coordinates.
inline constexpr QRect kLabel2Rect{30, 5730, 3885, 345};
enum class Button { Dictionary, ShowSolution, Reset, Create };
inline constexpr std::array<QRect, 4> kButtonRects{{{3960, 5730, 330, 330},
                                                    {4290, 5730, 330, 330},
                                                    {4620, 5730, 330, 330},
                                                    {4950, 5730, 330, 330}}};

constexpr QRect pointRect(int p) {
    return {kPointPos[std::size_t(p)], QSize(kPointSize, kPointSize)};
}
constexpr QRect targetRect(int k) {
    return {kTargetPos[std::size_t(k)], QSize(kTargetWidth, kTargetHeight)};
}
constexpr QRect wordRect(int i) {
    return {kWordPos[std::size_t(i)], QSize(kWordWidth, kWordHeight)};
}
constexpr QRect buttonRect(Button b) {
    return kButtonRects[std::size_t(b)];
}

// Line l as drawn, relative to Picture2: the laid-out line carried on along itself until both
// ends lie inside its end points' boxes, so that at any scale the line meets the box with no
// gap; the opaque boxes hide what runs under them.
QLineF lineUnderBoxes(int l);

// The board picture of print and copy. Its lines are the laid-out lines moved by one shift; its
// boxes were drawn by hand beside them, each within two pixels of where the same shift puts the
// screen's point box, so they are listed here next to the screen table rather than derived.
inline constexpr QSize kPictureSize{299, 286}; // pixels, 15 twips each
inline constexpr int kPictureBoxSize = 33;     // outer size of a point's box, pixels
inline constexpr QPointF kPictureShiftTwips{-340.0, -250.0};
inline constexpr std::array<QPoint, kPointCount> kPictureBoxPos{{{135, 0},
                                                                 {1, 101},
                                                                 {99, 101},
                                                                 {173, 101},
                                                                 {265, 101},
                                                                 {78, 164},
                                                                 {191, 164},
                                                                 {133, 198},
                                                                 {49, 252},
                                                                 {214, 252}}};
// Board twips to picture pixels.
QTransform pictureFromBoard();

// What lies under a position of the window.
struct Hit {
    enum class Kind { None, Point, Target, Board, Word, Dictionary, Button };
    Kind kind = Kind::None;
    int index = 0; // point 0..9, target 1..10, word 1..8, button by Button
    friend bool operator==(const Hit&, const Hit&) = default;
};

// The design fitted into an area of the window: enlarged by one factor (never below 1, the
// design's own pixels) as far as both sides allow, and centred.
class ScaledLayout {
public:
    explicit ScaledLayout(QSize areaPixels = {});

    double factor() const { return m_factor; }
    // Form1 twips to area pixels.
    const QTransform& transform() const { return m_transform; }
    // A Form1 rectangle in area pixels, each edge to the nearest pixel, so that neighbours
    // stay neighbours at any factor.
    QRect toPixels(const QRect& designTwips) const;
    // A Picture2 rectangle in Picture2's own pixels.
    QRect toBoardPixels(const QRect& boardTwips) const;
    // Picture2 twips to Picture2 pixels.
    QTransform boardTransform() const;
    // A font size of the design at this factor.
    double points(double designPoints) const { return designPoints * m_factor; }
    // Which piece is under an area pixel: the inverse transform, then the design table.
    Hit hitAt(QPointF areaPixel) const;

private:
    double m_factor = 1.0;
    QTransform m_transform;
};

} // namespace board
