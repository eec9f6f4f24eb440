// The shared colours: the current scheme SchCol, the button colour index and the ink colour.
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
