// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/booklet.h"

#include "game/difficulty.h"
#include "game/puzzle.h"
#include "game/puzzle_code.h"
#include "game/puzzle_search.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <set>

namespace {

// Makes, lays out and paints a booklet: pages of numbered puzzles, then pages of their solutions
// in the same order. makeBookletPuzzles searches for the puzzles, and bookletPuzzle pairs each
// with its code and sheet. layBooklet then assigns every block a page and a rectangle, and
// paintBooklet walks those places in order; bookletPdf runs it on a PDF writer in memory. Layout
// is in twips within the printable area and becomes device units only when drawn. A progress
// callback that returns false ends the search or the painting.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;
constexpr int kPdfResolution = 1200;

// The printed page's block: the enlarged picture, the footer and two rows of words below it.
constexpr double kBlockWidth = 6300;
constexpr double kBlockHeight = 7000;
constexpr double kCaptionHeight = 400;
constexpr double kCaptionPoints = 12;
constexpr double kHeadingHeight = 600;
constexpr double kHeadingPoints = 14;
constexpr double kGap = 200; // between blocks, at least

// Below these scales the boxes get too small to write a letter in, and the solutions' letters
// and words too small to read.
constexpr double kPuzzleMinScale = 0.65;
constexpr double kSolutionMinScale = 0.45;
// Together with kMaxRows this caps a page at 64 blocks, whatever the paper size.
constexpr int kMaxColumns = 8;
constexpr int kMaxRows = 8;

// One way to divide a page: cell is the room for a block in twips, and scale is the factor that
// fits the block into it.
struct Grid {
    int columns = 1;
    int rows = 1;
    double scale = 1;
    QSizeF cell;
};

Grid gridFor(int columns, int rows, QSizeF area) {
    const QSizeF block = bookletBlockTwips();
    Grid grid{columns, rows, 1, {}};
    // Gaps lie only between cells, so there is one fewer than there are columns or rows. A width
    // of 10000 in 3 columns gives (10000 - 400) / 3 = 3200, a scale of about 0.51 across: enough
    // for solutions but not for puzzles.
    grid.cell = QSizeF((area.width() - (columns - 1) * kGap) / columns,
                       (area.height() - (rows - 1) * kGap) / rows);
    // Never larger than the Print command's own page.
    grid.scale =
        std::min({1.0, grid.cell.width() / block.width(), grid.cell.height() / block.height()});
    return grid;
}

// The grid with the most blocks a page at no less than minScale; the larger blocks of two
// grids that hold as many.
Grid bestGrid(QSizeF area, double minScale) {
    // A single block is the fallback, even below minScale, so small paper still gets one block a
    // page. Cells only shrink as columns and rows are added.
    Grid best = gridFor(1, 1, area);
    for (int columns = 1; columns <= kMaxColumns; ++columns) {
        for (int rows = 1; rows <= kMaxRows; ++rows) {
            const Grid grid = gridFor(columns, rows, area);
            if (grid.scale < minScale)
                continue;
            const int cells = columns * rows;
            const int bestCells = best.columns * best.rows;
            if (best.scale < minScale || cells > bestCells ||
                (cells == bestCells && grid.scale > best.scale))
                best = grid;
        }
    }
    return best;
}

// Adds count places of the mode from page firstPage on; the number of pages they took.
int placeBlocks(BookletLayout& layout, int count, SheetMode mode, int firstPage, QSizeF printable) {
    // The heading strip is taken off the height here and added back to each cell's corner below;
    // the two must agree or the bottom row would run off the page.
    const QSizeF area(printable.width(), printable.height() - kHeadingHeight);
    const Grid grid =
        bestGrid(area, mode == SheetMode::Puzzle ? kPuzzleMinScale : kSolutionMinScale);
    const int perPage = grid.columns * grid.rows;
    const QSizeF size = bookletBlockTwips() * grid.scale;
    for (int i = 0; i < count; ++i) {
        // Cells fill row by row. With 2 columns and 4 blocks a page, block 5 goes to cell 1 of the
        // second page, the right-hand one of the top row.
        const int cell = i % perPage;
        const QPointF cellCorner((cell % grid.columns) * (grid.cell.width() + kGap),
                                 kHeadingHeight +
                                     (cell / grid.columns) * (grid.cell.height() + kGap));
        // Centred across the cell, at its top.
        const QPointF corner = cellCorner + QPointF((grid.cell.width() - size.width()) / 2, 0);
        layout.places.push_back(
            {firstPage + i / perPage, i, mode, QRectF(corner, size), grid.scale});
    }
    // Rounds up so that a part-filled last page counts: 9 blocks at 4 a page take (9 + 3) / 4 = 3
    // pages.
    return (count + perPage - 1) / perPage;
}

QFont textFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Text with the top of its line at pos (twips), in the painter's current coordinates.
void drawLine(QPainter& painter, QPointF pos, const QString& text, const QFont& font) {
    const QPaintDevice* device = painter.device();
    // Device units in a twip. At 1200 dots an inch, 720 twips become 600 units.
    const QPointF scale(device->logicalDpiX() / kTwipsPerInch,
                        device->logicalDpiY() / kTwipsPerInch);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    // drawText places the baseline, so the ascent, measured for this device, is added to bring the
    // top of the line to pos.
    painter.drawText(QPointF(pos.x() * scale.x(), pos.y() * scale.y() + metrics.ascent()), text);
}

void drawPlace(QPainter& painter, const BookletPlace& place, const BookletPuzzle& puzzle) {
    const QPaintDevice* device = painter.device();
    const QPointF scale(device->logicalDpiX() / kTwipsPerInch,
                        device->logicalDpiY() / kTwipsPerInch);
    painter.save();
    // The move comes before the scaling, so the corner keeps its place on the page while the
    // caption, letters and drawing all shrink together. The save and restore keep this from
    // carrying over to the next block or heading.
    painter.translate(place.rect.left() * scale.x(), place.rect.top() * scale.y());
    painter.scale(place.scale, place.scale);
    painter.setPen(Qt::black);
    drawLine(painter, QPointF(0, 0), bookletCaption(place, puzzle),
             textFont(puzzle.sheet.BoardFontName, kCaptionPoints, true));
    DrawSheetBlock(painter, kPrintLayout, puzzle.sheet, QPointF(0, kCaptionHeight), place.mode);
    painter.restore();
}

} // namespace

QSizeF bookletBlockTwips() {
    return {kBlockWidth, kCaptionHeight + kBlockHeight};
}

BookletLayout layBooklet(int puzzleCount, QSizeF printableTwips) {
    BookletLayout layout;
    // A booklet without puzzles has no places, which makes paintBooklet return false before it
    // begins painting.
    if (puzzleCount <= 0)
        return layout;
    // Pages count from 0, so the number of puzzle pages is also the index of the first solution
    // page. Five puzzles at 2 a page fill pages 0 to 2, and the solutions start on a fresh page 3.
    layout.firstSolutionPage =
        placeBlocks(layout, puzzleCount, SheetMode::Puzzle, 0, printableTwips);
    layout.pageCount =
        layout.firstSolutionPage + placeBlocks(layout, puzzleCount, SheetMode::Solution,
                                               layout.firstSolutionPage, printableTwips);
    return layout;
}

BookletPuzzle bookletPuzzle(const Puzzle& puzzle, const QString& fontName) {
    BookletPuzzle made;
    made.sheet.puzzle = puzzle;
    made.sheet.BoardFontName = fontName;
    made.code = encodePuzzleCode(puzzle);
    return made;
}

QString bookletCaption(const BookletPlace& place, const BookletPuzzle& puzzle) {
    // The place holds an index from 0 into the puzzle list. A puzzle and its solution share that
    // index, and so the printed number.
    const QString number = QString::number(place.puzzle + 1);
    if (place.mode == SheetMode::Solution)
        return QCoreApplication::translate("Booklet", "Solution %1").arg(number);
    return QCoreApplication::translate("Booklet", "Puzzle %1   Code %2").arg(number, puzzle.code);
}

// Returns nothing when the caller stopped the work, but a shorter, possibly empty, list when the
// words ran out before count was reached.
std::optional<std::vector<Puzzle>> makeBookletPuzzles(GradedSearch& search, clsSimpleArray& words,
                                                      Grade grade, int count,
                                                      const BookletWork& work) {
    constexpr qint64 kShare = 1000; // progress steps a puzzle
    const qint64 total = count * kShare;
    std::vector<Puzzle> puzzles;
    // A word that reads the same both ways stands in the list twice, and its second entry can
    // root the puzzle its first just made: that one is used up but not printed again.
    std::set<QString> codes;
    bool stopped = false;
    auto keepGoing = [&](qint64 done) {
        // Once stopped, the answer stays no and progress is not called again, so a later callback
        // cannot revive the work.
        stopped = stopped || (work.progress && !work.progress(done, total));
        return !stopped;
    };
    // i advances only when a puzzle is kept, so a repeat does not use up one of the count.
    for (int i = 0; i < count;) {
        const qint64 before = i * kShare;
        const std::optional<Puzzle> puzzle =
            search.create(words, grade, work.pump, [&](qint64 done, qint64 roots) {
                // Maps the search's own progress onto this puzzle's 1000 steps: for the third
                // puzzle, 30 of 120 roots report 2000 + 250 = 2250. A root count of 0 reports no
                // headway instead of dividing by it.
                return keepGoing(before + (roots > 0 ? done * kShare / roots : 0));
            });
        // Tested before the result, so that an empty result after a stop is not taken for the end
        // of the list.
        if (!keepGoing(before + kShare))
            return std::nullopt;
        if (!puzzle)
            break; // the list ran out
        if (!codes.insert(encodePuzzleCode(*puzzle)).second)
            continue;
        puzzles.push_back(*puzzle);
        ++i;
    }
    return puzzles;
}

bool paintBooklet(QPagedPaintDevice& device, const std::vector<BookletPuzzle>& puzzles,
                  const BookletWork& work) {
    // The printable area is read in points, and 20 twips to the point turn it into the unit of the
    // layout.
    const QRectF paper = device.pageLayout().paintRect(QPageLayout::Point);
    const BookletLayout layout = layBooklet(int(puzzles.size()), paper.size() * kTwipsPerPoint);
    QPainter painter;
    if (layout.places.empty() || !painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString font =
        puzzles.empty() ? QStringLiteral("Arial") : puzzles.front().sheet.BoardFontName;
    int page = -1;
    for (std::size_t i = 0; i < layout.places.size(); ++i) {
        const BookletPlace& place = layout.places[i];
        if (work.pump)
            work.pump();
        // Reports the blocks already drawn, so a refusal leaves this one and the rest undrawn.
        if (work.progress && !work.progress(qint64(i), qint64(layout.places.size()))) {
            painter.end();
            return false;
        }
        // Places come in page order, so a changed number means the next page. The first page needs
        // no newPage(), because the device already stands on it when painting begins; that is why
        // page starts at -1.
        if (place.page != page) {
            if (page >= 0 && !device.newPage())
                return false;
            page = place.page;
            painter.setPen(Qt::black);
            drawLine(painter, QPointF(0, 0),
                     page < layout.firstSolutionPage
                         ? QCoreApplication::translate("Booklet", "Quintrel Puzzles")
                         : QCoreApplication::translate("Booklet", "Solutions"),
                     textFont(font, kHeadingPoints, true));
        }
        drawPlace(painter, place, puzzles[std::size_t(place.puzzle)]);
    }
    return painter.end();
}

QByteArray bookletPdf(const std::vector<BookletPuzzle>& puzzles, const QPageLayout& page,
                      const BookletWork& work) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before the buffer it writes to is read.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(QStringLiteral("Quintrel booklet"));
        writer.setCreator(QStringLiteral("Quintrel"));
        // The page and resolution are set before painting, because the layout is computed from the
        // writer's page and the drawing scale from its resolution.
        writer.setPageLayout(page);
        // A stop or a failure yields empty bytes, never part of a document.
        if (!paintBooklet(writer, puzzles, work))
            return {};
    }
    return buffer.data();
}

// The margins leave 186 by 273 mm, about 10540 by 15480 twips. bestGrid then settles on 2 by 3
// puzzles a page at a scale of about 0.65, and 3 by 4 solutions at about 0.48.
QPageLayout bookletFilePage() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                       QPageLayout::Millimeter);
}
