// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puzzle booklets: new puzzles laid out several to a page, each with its code, and their
// solutions on the last pages, drawn with the printed page's own block.
#pragma once

#include "display/puzzle_sheet.h"
#include "game/difficulty.h"

#include <QByteArray>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class clsSimpleArray;
class GradedSearch;
class QPagedPaintDevice;
struct Puzzle;

inline constexpr int kBookletMinPuzzles = 6;
inline constexpr int kBookletMaxPuzzles = 60;

// One block of a booklet: which puzzle, drawn how, where on which page.
struct BookletPlace {
    int page = 0;   // from 0
    int puzzle = 0; // from 0, in the order the puzzles were made
    SheetMode mode = SheetMode::Puzzle;
    QRectF rect;      // twips from the top-left corner of the printable area
    double scale = 1; // of the printed page's block, caption included
};

struct BookletLayout {
    int pageCount = 0;
    int firstSolutionPage = 0;
    std::vector<BookletPlace> places; // page by page, puzzles before solutions
};

// A block with its caption line above it, at scale 1, in twips.
QSizeF bookletBlockTwips();

// Puzzles as many to a page as still leaves their boxes big enough to write in, solutions
// smaller and more to a page, under a heading line on every page. A page too small for even one
// block at those sizes gets one, as big as it fits.
BookletLayout layBooklet(int puzzleCount, QSizeF printableTwips);

// What the booklet shows of a made puzzle, and the code it is played by.
struct BookletPuzzle {
    PuzzleSheet sheet;
    QString code;
};
BookletPuzzle bookletPuzzle(const Puzzle& puzzle, const QString& fontName);

// The caption above a block: "Puzzle 3   Code 1AB..." or "Solution 3".
QString bookletCaption(const BookletPlace& place, const BookletPuzzle& puzzle);

// What long work is given: pump lets window events run, progress (done of total) may stop it by
// saying no.
struct BookletWork {
    std::function<void()> pump;
    std::function<bool(qint64 done, qint64 total)> progress;
};

// Up to count new puzzles of the grade from the word list, as Ctrl+N makes them: each search
// uses its root up. Fewer when the list runs out; nothing when the work was stopped.
std::optional<std::vector<Puzzle>> makeBookletPuzzles(GradedSearch& search, clsSimpleArray& words,
                                                      Grade grade, int count,
                                                      const BookletWork& work);

// Draws the whole booklet on device, laid out for its page; false when it was stopped or the
// device would not take a page.
bool paintBooklet(QPagedPaintDevice& device, const std::vector<BookletPuzzle>& puzzles,
                  const BookletWork& work = {});

// The booklet as a PDF document for a page of that layout, in memory; empty when it was stopped.
QByteArray bookletPdf(const std::vector<BookletPuzzle>& puzzles, const QPageLayout& page,
                      const BookletWork& work = {});

// The page a file gets: A4 with a margin, since a file may be printed later on any printer.
QPageLayout bookletFilePage();
