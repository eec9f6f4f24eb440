// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/colours.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

SharedColours& sharedColours() {
    static SharedColours colours;
    return colours;
}

namespace {

// The classic system colour indexes run from 0 to 30.
constexpr ColourValue kSystemColourIndexCount = 31;

// The classic system colour indexes that schemes may hold, mapped to palette roles.
QColor systemColour(int index) {
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 1:  // desktop
    case 2:  // active caption
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 14: // highlight text
    case 9:  // caption text
        return palette.color(QPalette::HighlightedText);
    case 5: // window background
        return palette.color(QPalette::Base);
    case 8: // window text
        return palette.color(QPalette::Text);
    case 7:  // menu text
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 16: // button shadow
        return palette.color(QPalette::Mid);
    case 20: // button highlight
        return palette.color(QPalette::Light);
    case 21: // 3-D dark shadow
        return palette.color(QPalette::Shadow);
    case 23: // tool tip text
        return palette.color(QPalette::ToolTipText);
    case 24: // tool tip background
        return palette.color(QPalette::ToolTipBase);
    case 4:  // menu
    case 15: // button face
    default:
        return palette.color(QPalette::Button);
    }
}

} // namespace

QColor toQColor(ColourValue value) {
    if (value & kSystemColourFlag)
        return systemColour(int(value & 0xFF));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

ColourValue OleToRgb(ColourValue colour) {
    if ((colour >> 24) == 0)
        return colour;
    const ColourValue index = colour & ~kSystemColourFlag;
    if (!(colour & kSystemColourFlag) || index >= kSystemColourIndexCount)
        return 0;
    const QColor c = systemColour(int(index));
    return RGB(c.red(), c.green(), c.blue());
}

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDarkFace(const QColor& face) {
    // The light and the dark text the game writes with.
    return contrastRatio(QColor(240, 240, 240), face) > contrastRatio(QColor(28, 28, 28), face);
}
