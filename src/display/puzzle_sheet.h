// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The puzzle sheet: the one drawing of a puzzle or its solution that printing and copying share.
#pragma once

#include "game/board_geometry.h"
#include "game/puzzle.h"

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <array>

class QPainter;

// What a sheet shows. Only these values reach the paper or the clipboard; the player's own
// letters and the looks of the word labels never do.
struct PuzzleSheet {
    // The offered words as pw(1..8) show them, all empty while no puzzle is on the board; the
    // decoy flags; the solution letters.
    Puzzle puzzle;
    QString BoardFontName = QStringLiteral("Arial");
};

// Which block a sheet draws.
enum class SheetMode {
    Puzzle,   // empty boxes, no word struck
    Solution, // every letter, the decoys struck
};

// Where one block puts its parts, in twips from the block's offset.
struct SheetLayout {
    double pictureScale; // enlargement of the board picture, and of the letters' positions
    QPointF footer;
    QPointF firstWord; // word 1; words 2 to 4 follow wordStep apart, words 5 to 8 a row lower
    double wordStep;
    double rowStep;
    QPointF letterShift; // added to pictureScale times the position of point label Lts(p)
    double footerPoints;
    double wordPoints;
    double letterPoints;
};

inline constexpr SheetLayout kPrintLayout{.pictureScale = 1.4,
                                          .footer = {2550, 6000},
                                          .firstWord = {850, 6300},
                                          .wordStep = 1200,
                                          .rowStep = 300,
                                          .letterShift = {-250, -250},
                                          .footerPoints = 7,
                                          .wordPoints = 16,
                                          .letterPoints = 20};

// The copy's columns stand 1060 twips apart, not 1200 as on paper: at 1200 the fourth word of
// each row runs past the picture's right edge and is cut off. At 1060 even four capital Ws in the
// bold 14-point board font end inside the 300-pixel picture.
inline constexpr SheetLayout kCopyLayout{.pictureScale = 1.0,
                                         .footer = {1550, 4400},
                                         .firstWord = {200, 4700},
                                         .wordStep = 1060,
                                         .rowStep = 300,
                                         .letterShift = {-200, -250},
                                         .footerPoints = 7,
                                         .wordPoints = 14,
                                         .letterPoints = 20};

inline constexpr char kQuintrelWebAddress[] = "https://quintrel.example.org";

// The small line under the star: the program's name and its web address.
QString footerLine();

// Draws one block with its top-left corner at offset (twips from the device's origin). Text and
// lines are vectors, sized for the device's resolution.
void DrawSheetBlock(QPainter& painter, const SheetLayout& layout, const PuzzleSheet& sheet,
                    QPointF offset, SheetMode mode);

// One block of the printed page at (x, y) twips.
void PrintPuzzle(QPainter& painter, const PuzzleSheet& sheet, int x, int y, SheetMode mode);

// The printed page: the puzzle at (2000, 600) and its solution at (2000, 8600), twips from the
// top-left corner of the printable area.
void PrintPuzzlePage(QPainter& painter, const PuzzleSheet& sheet);

// The off-screen picture Picture1 that a copy is drawn on: its size with its border, in twips,
// and the border's width in pixels.
inline constexpr QSize kPicture1Twips{4560, 5505};
inline constexpr int kPicture1BorderPixels = 2;

// The inner area of Picture1 in pixels: what a copy puts on the clipboard.
QSize picture1InnerSize();

// Picture1 after CopyPuzzle(mode) has drawn on it: white, the board picture at its top-left
// corner, and the block at the board's own size. Every call starts from a clean picture.
QImage CopyPuzzlePicture(const PuzzleSheet& sheet, SheetMode mode);

// The printed page as a one-page PDF file. The file is replaced only once the whole page is
// written; on failure the old file is left as it was and errorString says why.
bool SavePuzzlePdf(const QString& path, const PuzzleSheet& sheet, QString* errorString = nullptr);

// Writes bytes to path whole or not at all (the old file stays); false with the reason in
// errorString (if given) when it fails.
bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* errorString = nullptr);
