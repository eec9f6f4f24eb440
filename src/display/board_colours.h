// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours the board is painted in, derived from the scheme, and the contrast checks that
// keep its text readable in light and dark schemes alike.
#pragma once

#include "settings/colours.h"
// The scheme for a light or a dark desktop was chosen here before it went to the settings.
#include "settings/desktop_scheme.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include <array>
#include <initializer_list>

inline constexpr double kReadableContrast = 4.5; // text that passes
inline constexpr double kMinimumContrast = 3.0;  // what is dimmed keeps this much

// A colour between two others; share is the part of b.
QColor blendColours(const QColor& a, const QColor& b, double share);

// The text colour, dark or light, that stands out more on every face given.
QColor inkFor(const QColor& dark, const QColor& light, std::initializer_list<QColor> faces);

struct BoardColours {
    QColor board;        // the window, the board and the point letters' face: entry 2
    QColor button;       // buttons and word labels: entry 4
    QColor menu;         // menu bar and menus: entry 3
    QColor ink;          // on the board's face: the lines, the letters, every window's text
    QColor buttonInk;    // on the buttons' face: the offered and held words, button captions
    QColor menuText;     // the menus' text
    QColor menuDisabled; // the text of a menu item that cannot be chosen
    QColor placed;       // the text of a word that stands on the board
    QColor disabled;     // the text of a word label while a puzzle is being made
};

// Each face gets its own ink: the dark InkCol where it reads better than light text, else the
// light text of entry 1 (or near-white when entry 1 is not light), so a dark board under light
// buttons still has readable words. A placed word's text is the buttons' ink faded toward their
// face until its contrast is half the ink's, never below kReadableContrast, and it is set in
// italics (placedFont): fainter than an offered word and shaped unlike it, yet readable.
// Disabled menu items are the menu text faded to kMinimumContrast.
BoardColours boardColours(const std::array<ColourValue, kSchemeColourCount>& SchCol,
                          ColourValue InkCol);

// The font of a placed word, given the offered words' font.
QFont placedFont(QFont font);

// Text faded toward its face until it keeps just kMinimumContrast: what cannot be used now.
QColor dimmedText(const QColor& text, const QColor& face);

// A palette in the scheme's colours: windows and lists on the board's face, buttons on the
// buttons' face, each with its own ink and dimmed ink, selections in the colours turned round.
QPalette schemePalette(const BoardColours& colours, QPalette palette);

// The contrast of each text of the board on the face it stands on.
struct TextContrasts {
    double inkOnBoard;      // the lines and letters on the board
    double inkOnButtons;    // the offered and held words on the buttons, in the buttons' ink
    double placedOnButtons; // a placed word on its button
};
TextContrasts textContrasts(const BoardColours& colours);
