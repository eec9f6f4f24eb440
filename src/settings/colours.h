// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared colours: the current scheme SchCol, the button colour index and the ink colour;
// and how light a colour is.
#pragma once

#include <QColor>
#include <QtGlobal>

#include <array>

// 0x00BBGGRR; a value with the top bit set names a system colour instead.
using ColourValue = quint32;

inline constexpr int kSchemeColourCount = 14;
inline constexpr ColourValue kSystemColourFlag = 0x80000000u;

constexpr ColourValue RGB(int r, int g, int b) {
    return ColourValue(r & 0xFF) | (ColourValue(g & 0xFF) << 8) | (ColourValue(b & 0xFF) << 16);
}

struct SharedColours {
    std::array<ColourValue, kSchemeColourCount> SchCol{}; // all 0 until a scheme is loaded
    int BtnColIdx = 0;                                    // 4 once a scheme has been applied
    ColourValue InkCol = 0;                               // RGB(28, 28, 28) from start-up on
};

// The one instance the windows paint from.
SharedColours& sharedColours();

// A colour value as a QColor; system colours are looked up in the application palette.
QColor toQColor(ColourValue value);

// A colour reference as plain RGB: system colours take their current palette value; any other
// reference (an unknown system colour, a palette entry with no palette) becomes black.
ColourValue OleToRgb(ColourValue colour);

// WCAG 2.x relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(const QColor& colour);
// WCAG 2.x contrast ratio, 1 to 21, whichever colour is the lighter.
double contrastRatio(const QColor& a, const QColor& b);
// True when light text suits the face better than dark text.
bool isDarkFace(const QColor& face);
