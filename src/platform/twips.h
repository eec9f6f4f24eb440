// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows are laid out in twips, 15 to a pixel on the screens the layouts were drawn for.
#pragma once

#include <QRect>

#include <cmath>

namespace twips {

inline constexpr int kPerPixel = 15;

// The nearest whole pixel, halves away from zero.
inline int px(double twips) {
    return int(std::lround(twips / kPerPixel));
}

// A rectangle laid out in twips, each measure to the nearest pixel.
inline QRect px(const QRect& twips) {
    return {px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())};
}

inline QRect px(int left, int top, int width, int height) {
    return px(QRect(left, top, width, height));
}

} // namespace twips
