// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/puzzle_sheet.h"

#include "display/board_picture.h"
#include "game/puzzle.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTransform>

namespace {

// Layout positions are in twips, 1440 to the inch, and become device pixels only when drawn. At 96
// dpi one twip is 96 / 1440 = 1/15 pixel; at 1200 dpi it is 5/6 of a pixel.
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPixel = board::kTwipsPerPixel;
// 96 dots per inch is 96 / 0.0254 = 3779.5 dots per metre, rounded up because QImage takes a whole
// number.
constexpr int kDotsPerMeter96Dpi = 3780;
constexpr int kPdfResolution = 1200;

// Device pixels per twip, from the device's own resolution.
QPointF deviceScale(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return {device->logicalDpiX() / kTwipsPerInch, device->logicalDpiY() / kTwipsPerInch};
}

QFont sheetFont(const QString& family, double points, bool bold, bool strikeOut) {
    QFont font(family);
    // A point size is left unscaled, since Qt turns points into pixels by the resolution of the
    // device being painted on.
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(false);
    font.setStrikeOut(strikeOut);
    return font;
}

// Prints text with the top-left corner of its first character cell at pos (twips), as a
// printer's current position places it.
void printText(QPainter& painter, QPointF pos, const QString& text, const QFont& font) {
    if (text.isEmpty())
        return;
    const QPointF scale = deviceScale(painter);
    painter.setFont(font);
    // Measured for this device, so the ascent is already in its pixels and must not be multiplied
    // by scale. drawText() places the baseline, hence the ascent added to the top of the cell.
    const QFontMetricsF metrics(font, painter.device());
    painter.drawText(QPointF(pos.x() * scale.x(), pos.y() * scale.y() + metrics.ascent()), text);
}

} // namespace

QString footerLine() {
    return QStringLiteral("Quintrel  ") + QLatin1String(kQuintrelWebAddress);
}

void DrawSheetBlock(QPainter& painter, const SheetLayout& layout, const PuzzleSheet& sheet,
                    QPointF offset, SheetMode mode) {
    // Pen and font changes end at the matching restore(), so several blocks can be drawn with one
    // painter.
    painter.save();
    // With pictureScale 1, a picture pixel becomes 15 * 96 / 1440 = 1 device pixel on a 96 dpi
    // image and 12.5 at 1200 dpi.
    const QPointF scale = deviceScale(painter);
    // The picture's pixels are screen pixels of 15 twips.
    DrawBoardPicture(painter, QPointF(offset.x() * scale.x(), offset.y() * scale.y()),
                     layout.pictureScale * kTwipsPerPixel * scale.x());

    painter.setPen(Qt::black);
    printText(painter, offset + layout.footer, footerLine(),
              sheetFont(sheet.BoardFontName, layout.footerPoints, false, false));

    for (int i = 0; i < board::kWordCount; ++i) {
        // Words fill rows of four from the left: word 6 falls in row 1, column 2, so it stands two
        // wordStep right and one rowStep below the first.
        const int row = i / 4;
        const int column = i % 4;
        const QPointF pos =
            offset + layout.firstWord + QPointF(column * layout.wordStep, row * layout.rowStep);
        const bool struck =
            mode == SheetMode::Solution && sheet.puzzle.decoyFlags[std::size_t(i)] == 1;
        printText(painter, pos, sheet.puzzle.words[std::size_t(i)],
                  sheetFont(sheet.BoardFontName, layout.wordPoints, true, struck));
    }

    // Only the solution shows letters; the puzzle block leaves the points bare.
    if (mode == SheetMode::Solution) {
        const QFont letterFont = sheetFont(sheet.BoardFontName, layout.letterPoints, true, false);
        // The letters stand where the enlarged board puts its point labels.
        const QTransform letters = QTransform(layout.pictureScale, 0, 0, layout.pictureScale,
                                              layout.letterShift.x(), layout.letterShift.y());
        // Each point is multiplied by pictureScale first and then moved by letterShift, so the
        // shift itself is not enlarged.
        for (int p = 0; p < board::kPointCount; ++p) {
            const QPointF pos = offset + letters.map(QPointF(board::kPointPos[std::size_t(p)]));
            printText(painter, pos, sheet.puzzle.letters[std::size_t(p)], letterFont);
        }
    }
    painter.restore();
}

void PrintPuzzle(QPainter& painter, const PuzzleSheet& sheet, int x, int y, SheetMode mode) {
    DrawSheetBlock(painter, kPrintLayout, sheet, QPointF(x, y), mode);
}

void PrintPuzzlePage(QPainter& painter, const PuzzleSheet& sheet) {
    // Both blocks share one left edge, and their tops are 8000 twips (about 5.6 inches) apart, so
    // a block taller than that would run into the next.
    PrintPuzzle(painter, sheet, 2000, 600, SheetMode::Puzzle);
    PrintPuzzle(painter, sheet, 2000, 8600, SheetMode::Solution);
}

QSize picture1InnerSize() {
    // The border is counted in pixels and lies on both sides, so it comes off after the twips are
    // converted.
    const int border = 2 * kPicture1BorderPixels;
    return {kPicture1Twips.width() / board::kTwipsPerPixel - border,
            kPicture1Twips.height() / board::kTwipsPerPixel - border};
}

QImage CopyPuzzlePicture(const PuzzleSheet& sheet, SheetMode mode) {
    QImage picture(picture1InnerSize(), QImage::Format_RGB32);
    // Points are screen points here, as on the board.
    picture.setDotsPerMeterX(kDotsPerMeter96Dpi);
    // Both densities must be set before the painter is used, because deviceScale() and the font
    // sizes read the image's resolution.
    picture.setDotsPerMeterY(kDotsPerMeter96Dpi);
    // A new QImage holds undefined pixels until it is filled.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawSheetBlock(painter, kCopyLayout, sheet, QPointF(0, 0), mode);
    return picture;
}

bool SavePuzzlePdf(const QString& path, const PuzzleSheet& sheet, QString* errorString) {
    // Returns false so that a failing step can report and leave in one statement; errorString may
    // be null.
    auto fail = [errorString](const QString& why) {
        if (errorString)
            *errorString = why;
        return false;
    };

    // The page is made in memory first, so a failing writer never leaves half a file behind.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope destroys painter and then writer before the buffer is read, so the bytes
        // handed on are a finished document.
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(QStringLiteral("Quintrel"));
        writer.setCreator(QStringLiteral("Quintrel"));
        // A file has no unprintable edge; the whole layout fits an A4 or Letter page this way.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(), QPageLayout::Point));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(QCoreApplication::translate("Print", "the page could not be drawn"));
        PrintPuzzlePage(painter, sheet);
        if (!painter.end())
            return fail(QCoreApplication::translate("Print", "the page could not be finished"));
    }
    // The file at path is first touched here, after drawing has succeeded.
    return saveWholeFile(path, buffer.data(), errorString);
}

bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* errorString) {
    auto fail = [errorString](const QString& why) {
        if (errorString)
            *errorString = why;
        return false;
    };
    // QSaveFile writes to a temporary file and replaces path only in commit(), so an earlier file
    // there survives a failed save.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // commit() would rename a temporary whose buffered bytes never reached a full disk.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Read before cancelWriting(), which sets an error of its own over the real cause.
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
