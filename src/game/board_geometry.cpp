// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/board_geometry.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

// Far enough to reach under every end box, short of its far side (the boxes are 465 twips).
constexpr double kRunUnderBox = 232.0;

// Halves round away from zero, so 357.5 becomes 358 and -0.5 becomes -1.
int nearest(double pixels) {
    return int(std::lround(pixels));
}

// The left and top edges belong to the rectangle, the right and bottom ones do not, so x = 4290
// hits only the second of two buttons that meet there. QRect::right() is one less than left plus
// width and would lose fractional positions in the last unit.
bool inside(const QRect& rect, QPointF at) {
    return at.x() >= rect.left() && at.x() < rect.left() + rect.width() && at.y() >= rect.top() &&
           at.y() < rect.top() + rect.height();
}

} // namespace

QLineF lineUnderBoxes(int l) {
    const auto& ends = kLineEnds[std::size_t(l)];
    const QLineF line{QPointF(ends[0]), QPointF(ends[1])};
    const double length = line.length();
    const QPointF along = (line.p2() - line.p1()) / length;
    return {line.p1() - along * kRunUnderBox, line.p2() + along * kRunUnderBox};
}

// Qt applies the left factor first: the shift is in twips and must come before the division into
// pixels.
QTransform pictureFromBoard() {
    return QTransform::fromTranslate(kPictureShiftTwips.x(), kPictureShiftTwips.y()) *
           QTransform::fromScale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
}

// The default size is invalid and gives factor 1 at origin 0. The design is 356 by 409 pixels, so
// an area of 712 by 900 allows 2 across and about 2.2 down: the factor is 2, left is 0 and top is
// (900 - 818) / 2 = 41. An area smaller than the design keeps factor 1 and origin 0, and the
// design runs over its right and bottom edges.
ScaledLayout::ScaledLayout(QSize areaPixels) {
    const QSizeF design = QSizeF(kDesignSize) / kTwipsPerPixel;
    if (areaPixels.isValid())
        m_factor = std::max(1.0, std::min(areaPixels.width() / design.width(),
                                          areaPixels.height() / design.height()));
    // A whole-pixel origin keeps the factor-1 layout on the design's pixels anywhere.
    const double left =
        areaPixels.isValid()
            ? std::max(0, nearest((areaPixels.width() - design.width() * m_factor) / 2))
            : 0;
    const double top =
        areaPixels.isValid()
            ? std::max(0, nearest((areaPixels.height() - design.height() * m_factor) / 2))
            : 0;
    const double scale = m_factor / kTwipsPerPixel;
    m_transform = QTransform(scale, 0, 0, scale, left, top);
}

QRect ScaledLayout::toPixels(const QRect& designTwips) const {
    const QPointF topLeft = m_transform.map(QPointF(designTwips.x(), designTwips.y()));
    const QPointF bottomRight = m_transform.map(
        QPointF(designTwips.x() + designTwips.width(), designTwips.y() + designTwips.height()));
    // The size comes from the rounded corners, not from scaling the width, so an edge shared by
    // two pieces lands on the same pixel for both, though equal pieces may differ by a pixel in
    // size.
    const QPoint a(nearest(topLeft.x()), nearest(topLeft.y()));
    const QPoint b(nearest(bottomRight.x()), nearest(bottomRight.y()));
    return {a, QSize(b.x() - a.x(), b.y() - a.y())};
}

QRect ScaledLayout::toBoardPixels(const QRect& boardTwips) const {
    const QPoint board = toPixels(kBoardRect).topLeft();
    // The rounding is done in window coordinates and the board's rounded corner is taken off
    // afterwards, so a piece on the board sits on the same pixels as if it were laid out directly
    // in the window.
    return toPixels(boardTwips.translated(kBoardRect.topLeft())).translated(-board);
}

QTransform ScaledLayout::boardTransform() const {
    const QPoint board = toPixels(kBoardRect).topLeft();
    // Read left to right: board twips to design twips, then to area pixels, then back by the same
    // rounded corner that toBoardPixels subtracts, so drawn lines and placed boxes share one
    // origin.
    return QTransform::fromTranslate(kBoardRect.x(), kBoardRect.y()) * m_transform *
           QTransform::fromTranslate(-board.x(), -board.y());
}

Hit ScaledLayout::hitAt(QPointF areaPixel) const {
    // The inverse always exists because the factor is at least 1. Points and targets are tested
    // relative to the board, the other pieces in design coordinates.
    const QPointF at = m_transform.inverted().map(areaPixel);
    const QPointF onBoard = at - QPointF(kBoardRect.topLeft());
    // The points lie over the targets, the way the window stacks them.
    for (int p = 0; p < kPointCount; ++p)
        if (inside(pointRect(p), onBoard))
            return {Hit::Kind::Point, p};
    for (int k = 1; k <= kTargetCount; ++k)
        if (inside(targetRect(k), onBoard))
            return {Hit::Kind::Target, k};
    for (int i = 1; i <= kWordCount; ++i)
        if (inside(wordRect(i), at))
            return {Hit::Kind::Word, i};
    // Tested only after the points and targets, which lie within the board and would otherwise
    // never be found.
    if (inside(kBoardRect, at))
        return {Hit::Kind::Board, 0};
    if (inside(kLabel2Rect, at))
        return {Hit::Kind::Dictionary, 0};
    for (std::size_t b = 0; b < kButtonRects.size(); ++b)
        if (inside(kButtonRects[b], at))
            return {Hit::Kind::Button, int(b)};
    return {};
}

} // namespace board
