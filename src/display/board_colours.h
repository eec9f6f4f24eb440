// The colours the board is painted in, derived from the scheme, and the contrast checks that
// keep its text readable in light and dark schemes alike.
#pragma once

#include "settings/colours.h"

#include <QColor>
#include <QString>

#include <array>
#include <initializer_list>

// WCAG 2.x relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(const QColor& colour);
// WCAG 2.x contrast ratio, 1 to 21, whichever colour is the lighter.
double contrastRatio(const QColor& a, const QColor& b);

inline constexpr double kReadableContrast = 4.5; // text that passes
inline constexpr double kMinimumContrast = 3.0;  // below this, applying a scheme asks first

// A colour between two others; share is the part of b.
QColor blendColours(const QColor& a, const QColor& b, double share);

// The text colour, dark or light, that stands out more on every face given.
QColor inkFor(const QColor& dark, const QColor& light, std::initializer_list<QColor> faces);

struct BoardColours {
    QColor board;    // the window, the board and the point letters' face: entry 2
    QColor button;   // buttons and word labels: entry 4
    QColor menu;     // menu bar and menus: entry 3
    QColor ink;      // the lines, the letters, the offered and held words
    QColor menuText; // the menus' text
    QColor placed;   // the text of a word that stands on the board
    QColor disabled; // the text of a word label while a puzzle is being made
};

// The dark InkCol stays the ink while it reads better than light text on both the board and the
// buttons; a dark scheme gets its light text from entry 1 (or near-white when entry 1 is not
// light). A placed word's text is the ink faded toward the button face until its contrast is
// half the ink's, never below 3:1: lighter than the offered words, yet readable.
BoardColours boardColours(const std::array<ColourValue, kSchemeColourCount>& SchCol,
                          ColourValue InkCol);

// The contrast of each text of the board on the face it stands on.
struct TextContrasts {
    double inkOnBoard;      // the lines and letters on the board
    double inkOnButtons;    // the offered and held words on the buttons
    double placedOnButtons; // a placed word on its button
};
TextContrasts textContrasts(const BoardColours& colours);
// True when some text falls below kMinimumContrast.
bool hardToRead(const TextContrasts& contrasts);

// True when light text suits the face better than dark text.
bool isDarkFace(const QColor& face);

// The scheme key to use when following the desktop: the current one when it already matches the
// desktop's lightness, else the first scheme of the file that does; the current one when none
// does or the file cannot be read.
QString schemeForDesktop(const QString& AllColPath, const QString& SchName, bool darkDesktop);
