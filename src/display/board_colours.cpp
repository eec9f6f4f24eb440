// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/board_colours.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns the scheme's stored colours into the faces and text colours of the board, buttons and
// menus. boardColours chooses an ink for each face by contrast and derives the fainter texts by
// fading that ink toward its face. schemePalette and textContrasts work from its finished result.
// No state is kept between calls.
const QColor kNearWhite(240, 240, 240);

// The most the ink may be faded toward the face while keeping the wanted contrast on it.
QColor fadedToward(const QColor& ink, const QColor& face, double wantedContrast) {
    // An ink already at or below the wanted contrast comes back unchanged, so the result can be
    // under wantedContrast when the ink itself was.
    if (contrastRatio(ink, face) <= wantedContrast)
        return ink;
    // Bisects the share of the face: keeps is 0 or a share that met the contrast, loses is 1 or
    // one that failed. It relies on the contrast falling as the share grows.
    double keeps = 0.0, loses = 1.0;
    for (int step = 0; step < 24; ++step) {
        const double share = (keeps + loses) / 2;
        if (contrastRatio(blendColours(ink, face, share), face) >= wantedContrast)
            keeps = share;
        else
            loses = share;
    }
    // Whole channels can land a hair below the bound; step back until it holds.
    QColor faded = blendColours(ink, face, keeps);
    while (keeps > 0 && contrastRatio(faded, face) < wantedContrast) {
        keeps = std::max(0.0, keeps - 0.01);
        faded = blendColours(ink, face, keeps);
    }
    return faded;
}

} // namespace

// Mixes each channel in a straight line and rounds to the nearest whole value: 0 and 240 at share
// 0.55 give 132. Share 0 gives a and share 1 gives b; any alpha is dropped.
QColor blendColours(const QColor& a, const QColor& b, double share) {
    auto mix = [share](int x, int y) { return int(std::lround(x * (1 - share) + y * share)); };
    const QColor p = a.toRgb(), q = b.toRgb();
    return {mix(p.red(), q.red()), mix(p.green(), q.green()), mix(p.blue(), q.blue())};
}

QColor inkFor(const QColor& dark, const QColor& light, std::initializer_list<QColor> faces) {
    // Each ink is judged by its worst contrast over the faces, starting from 21, the ratio of
    // black on white. A tie, or an empty list, goes to dark.
    double darkWorst = 21, lightWorst = 21;
    for (const QColor& face : faces) {
        darkWorst = std::min(darkWorst, contrastRatio(dark, face));
        lightWorst = std::min(lightWorst, contrastRatio(light, face));
    }
    return lightWorst > darkWorst ? light : dark;
}

BoardColours boardColours(const std::array<ColourValue, kSchemeColourCount>& SchCol,
                          ColourValue InkCol) {
    BoardColours colours;
    colours.board = toQColor(SchCol[2]);
    colours.button = toQColor(SchCol[4]);
    colours.menu = toQColor(SchCol[3]);
    const QColor dark = toQColor(InkCol);
    const QColor stored = toQColor(SchCol[1]);
    // Entry 1 counts as light only when its luminance is more than 0.5 above the dark ink's; with
    // a dark ink at 0.05 it must exceed 0.55.
    const QColor light =
        relativeLuminance(stored) > relativeLuminance(dark) + 0.5 ? stored : kNearWhite;
    colours.ink = inkFor(dark, light, {colours.board});
    colours.buttonInk = inkFor(dark, light, {colours.button});
    colours.menuText = inkFor(dark, light, {colours.menu});
    colours.menuDisabled = dimmedText(colours.menuText, colours.menu);
    const double inkOnButton = contrastRatio(colours.buttonInk, colours.button);
    // An ink at contrast 12 fades to 6; one at 7 would reach 3.5 and is held at 4.5 instead.
    colours.placed = fadedToward(colours.buttonInk, colours.button,
                                 std::max(kReadableContrast, inkOnButton / 2));
    colours.disabled = blendColours(colours.buttonInk, colours.button, 0.55);
    return colours;
}

QFont placedFont(QFont font) {
    font.setItalic(true);
    return font;
}

QColor dimmedText(const QColor& text, const QColor& face) {
    return fadedToward(text, face, kMinimumContrast);
}

QPalette schemePalette(const BoardColours& colours, QPalette palette) {
    const struct {
        QPalette::ColorRole face, text;
        QColor faceColour, ink;
    } faces[] = {{QPalette::Window, QPalette::WindowText, colours.board, colours.ink},
                 {QPalette::Base, QPalette::Text, colours.board, colours.ink},
                 {QPalette::Button, QPalette::ButtonText, colours.button, colours.buttonInk}};
    for (const auto& face : faces) {
        palette.setColor(face.face, face.faceColour);
        palette.setColor(face.text, face.ink);
        // Must follow the plain setColor for the same role, which sets every colour group and
        // would overwrite the dimmed ink.
        palette.setColor(QPalette::Disabled, face.text, dimmedText(face.ink, face.faceColour));
    }
    palette.setColor(QPalette::AlternateBase, colours.board);
    palette.setColor(QPalette::Highlight, colours.ink);
    palette.setColor(QPalette::HighlightedText, colours.board);
    return palette;
}

TextContrasts textContrasts(const BoardColours& colours) {
    return {contrastRatio(colours.ink, colours.board),
            contrastRatio(colours.buttonInk, colours.button),
            contrastRatio(colours.placed, colours.button)};
}
