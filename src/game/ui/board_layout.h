// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// BoardLayout: the board's pieces placed and sized from the design table at the window's scale:
// their rectangles, their fonts, and the box buttons' pictures drawn for the screen.
#pragma once

#include "game/board_geometry.h"
#include "game/ui/board_widgets.h"

#include <QSize>
#include <QString>

#include <array>

class BoardPicture;
class BoxControl;
class QLabel;

// Everything on the main window's inner area that the design table places.
struct BoardPieces {
    BoardPicture* picture = nullptr; // Picture2
    BoardLabels labels;
    QLabel* caption = nullptr;               // Label2, the dictionary caption
    std::array<BoxControl*, 4> buttons = {}; // cmddict, cmdshowsol, cmdreset, cmdcreate
};

class BoardLayout {
public:
    // The caption's font size when this is made is its design size.
    explicit BoardLayout(const BoardPieces& pieces);

    // Gives a box button its picture, drawn afresh at every scale.
    static void setPicture(BoxControl* button, const char* resource);

    // Every piece at the scale the inner area's size gives; the pictures too when the scale or
    // the pixel ratio changed, which the answer tells.
    bool place(QSize inner, qreal devicePixelRatio);
    // The design's font sizes at the scale; the struck-out mark of a decoy stays.
    void applyFonts(const QString& family, double pointSize);
    const board::ScaledLayout& scale() const { return m_scale; }

private:
    BoardPieces m_pieces;
    board::ScaledLayout m_scale;
    double m_pixelRatio = 0;    // the pixel ratio the pictures were drawn for; 0 before any
    double m_captionPoints = 0; // the dictionary caption's design font size
};
