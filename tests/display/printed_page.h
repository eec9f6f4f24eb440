// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helpers: a printed page read back from its PDF file, and the checks that every printed
// page must pass, whichever way it was made.
#pragma once

#include "display/board_picture.h"
#include "display/puzzle_sheet.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

inline constexpr double kTwipsPerPixel = 15.0; // pages are rendered at 96 dots per inch
inline constexpr int kInk = 128;               // darker than this counts as ink

inline PuzzleSheet sampleSheet() {
    PuzzleSheet sheet;
    sheet.puzzle.words = {"ABLE", "BALE", "CAME", "DOME", "EARN", "FOIL", "GAZE", "HYMN"};
    sheet.puzzle.decoyFlags = {0, 1, 0, 0, 1, 0, 1, 0};
    sheet.puzzle.letters = {"K", "L", "M", "N", "P", "R", "S", "T", "V", "W"};
    return sheet;
}

inline bool isInk(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < kInk;
}

// The bounding box of the ink inside area, or an empty rectangle.
inline QRect inkBox(const QImage& image, const QRect& area) {
    QRect box;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (isInk(image, x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The inside of point p's box when the board picture is drawn at origin (pixels), enlarged by
// scale; a margin keeps the outline out.
inline QRect boxInterior(QPointF origin, double scale, int p) {
    const QPointF corner = origin + QPointF(kBoardBoxPos[std::size_t(p)]) * scale;
    const double side = kBoardBoxSize * scale;
    const double margin = 2.5 * scale;
    return QRectF(corner + QPointF(margin, margin), QSizeF(side - 2 * margin, side - 2 * margin))
        .toAlignedRect();
}

// A strikethrough rule is one row of ink across nearly the whole word; the gaps between letters
// break every other row.
inline bool struckThrough(const QImage& image, const QRect& word) {
    const QRect inside = word & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        int run = 0;
        int longest = 0;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            run = isInk(image, x, y) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= inside.width() * 9 / 10)
            return true;
    }
    return false;
}

// Where word i (0 to 7) of a block stands, in pixels at 96 dots per inch.
inline QRect wordArea(const SheetLayout& layout, QPointF blockTwips, const PuzzleSheet& sheet,
                      int i, const QPaintDevice* device) {
    QFont font(sheet.BoardFontName);
    font.setPointSizeF(layout.wordPoints);
    font.setBold(true);
    const QFontMetricsF metrics(font, device);
    const QPointF twips = blockTwips + layout.firstWord +
                          QPointF((i % 4) * layout.wordStep, (i / 4) * layout.rowStep);
    const QPointF pixel = twips / kTwipsPerPixel;
    return QRectF(pixel, QSizeF(metrics.horizontalAdvance(sheet.puzzle.words[std::size_t(i)]),
                                metrics.ascent()))
        .toAlignedRect();
}

struct RenderedPage {
    QImage image;                         // 96 dots per inch
    QPointF origin;                       // top-left of the printable area, pixels
    QList<QPair<QString, QPointF>> words; // text and top-left, twips from the printable area
};

// The first page of pdf as a picture and its words, read with poppler's tools; marginPoints is
// where the printable area starts. The picture is written beside the file.
inline std::optional<RenderedPage> renderPdf(const QString& pdf, QPointF marginPoints) {
    const QString dir = QFileInfo(pdf).absolutePath();
    QProcess toPng;
    toPng.start(QStringLiteral("pdftoppm"),
                {"-r", "96", "-png", "-singlefile", pdf, dir + QStringLiteral("/page")});
    if (!toPng.waitForFinished(30000) || toPng.exitCode() != 0)
        return std::nullopt;
    QProcess toText;
    toText.start(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    if (!toText.waitForFinished(30000) || toText.exitCode() != 0)
        return std::nullopt;

    RenderedPage page;
    page.image = QImage(dir + QStringLiteral("/page.png")).convertToFormat(QImage::Format_RGB32);
    page.image.setDotsPerMeterX(3780);
    page.image.setDotsPerMeterY(3780);
    page.origin = marginPoints * 96.0 / 72.0;
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    const QString text = QString::fromUtf8(toText.readAllStandardOutput());
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF points(m.captured(1).toDouble(), m.captured(2).toDouble());
        page.words.append({m.captured(3), (points - marginPoints) * 20.0});
    }
    return page;
}

// Every word and solution letter stands where it belongs, and the page holds no other text than
// the two footers. A page that went through a print queue has its fonts embedded anew, and the
// top of a text's box then follows the new font's declared ascent, a fixed part of the font size:
// fontSlackTwips lets the 16-point words sit up to that much lower or higher, as the first word
// does, and the rest in proportion to their size. The ink checks below still hold the letters to
// their place.
inline void checkWordsAndLetters(const RenderedPage& page, const PuzzleSheet& sheet,
                                 double fontSlackTwips = 0) {
    struct Text {
        QString text;
        QPointF pos;
        double points;
    };
    QList<Text> expected;
    for (const int blockY : {600, 8600}) {
        for (int i = 0; i < board::kWordCount; ++i) {
            const QPointF pos = QPointF(2000, blockY) + kPrintLayout.firstWord +
                                QPointF((i % 4) * 1200, (i / 4) * 300);
            expected.append({sheet.puzzle.words[std::size_t(i)], pos, kPrintLayout.wordPoints});
        }
    }
    for (int p = 0; p < board::kPointCount; ++p) {
        const QPointF pos = QPointF(2000, 8600) + QPointF(board::kPointPos[std::size_t(p)]) * 1.4 -
                            QPointF(250, 250);
        expected.append({sheet.puzzle.letters[std::size_t(p)], pos, kPrintLayout.letterPoints});
    }

    QList<QPair<QString, QPointF>> found;
    for (const auto& word : page.words) {
        if (!word.first.startsWith(QLatin1String("Quintrel")) &&
            !word.first.startsWith(QLatin1String("https:")))
            found.append(word);
    }
    QCOMPARE(found.size(), expected.size());
    double shiftPerPoint = 0;
    if (fontSlackTwips > 0) {
        const auto first = std::find_if(found.begin(), found.end(), [&](const auto& got) {
            return got.first == expected.first().text;
        });
        QVERIFY(first != found.end());
        const double shift = first->second.y() - expected.first().pos.y();
        QVERIFY2(std::abs(shift) <= fontSlackTwips, qPrintable(QString::number(shift)));
        shiftPerPoint = shift / expected.first().points;
    }
    for (const Text& want : expected) {
        const auto match = std::find_if(found.begin(), found.end(), [&](const auto& got) {
            const QPointF d = got.second - want.pos - QPointF(0, shiftPerPoint * want.points);
            return got.first == want.text && std::abs(d.x()) < 10 && std::abs(d.y()) < 10;
        });
        QVERIFY2(
            match != found.end(),
            qPrintable(
                QStringLiteral("%1 at %2, %3").arg(want.text).arg(want.pos.x()).arg(want.pos.y())));
    }
}

// The puzzle's boxes are empty and the solution's lettered; only the solution's decoys are
// struck through.
inline void checkBoxesAndStrikes(const RenderedPage& rendered, const PuzzleSheet& sheet) {
    const QImage& page = rendered.image;
    struct Block {
        int y;
        SheetMode mode;
    };
    for (const Block block : {Block{600, SheetMode::Puzzle}, Block{8600, SheetMode::Solution}}) {
        const QPointF origin = rendered.origin + QPointF(2000, block.y) / kTwipsPerPixel;
        for (int p = 0; p < board::kPointCount; ++p) {
            const bool lettered = !inkBox(page, boxInterior(origin, 1.4, p)).isEmpty();
            QVERIFY2(lettered == (block.mode == SheetMode::Solution),
                     qPrintable(QStringLiteral("block %1, point %2").arg(block.y).arg(p)));
        }
        for (int i = 0; i < board::kWordCount; ++i) {
            const QRect word = wordArea(kPrintLayout, QPointF(2000, block.y), sheet, i, &page)
                                   .translated(rendered.origin.toPoint());
            const bool decoy = sheet.puzzle.decoyFlags[std::size_t(i)] == 1;
            QVERIFY2(struckThrough(page, word) == (decoy && block.mode == SheetMode::Solution),
                     qPrintable(QStringLiteral("block %1, %2")
                                    .arg(block.y)
                                    .arg(sheet.puzzle.words[std::size_t(i)])));
        }
    }
}

// The worked position: point 0's letter at (2000 + 3318 - 250, 8600 + 336 - 250) twips.
inline void checkLetterOfPoint0(const RenderedPage& rendered, const PuzzleSheet& sheet) {
    const QImage& page = rendered.image;
    const QString letter = sheet.puzzle.letters[0];
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(20);
    font.setBold(true);
    const QFontMetricsF metrics(font, &page);
    const QPointF cell = rendered.origin + QPointF(5068, 8686) / kTwipsPerPixel;
    const QRectF glyph = metrics.tightBoundingRect(letter);
    const QPointF expected = cell + QPointF(glyph.left(), metrics.ascent() + glyph.top());

    const QPointF origin = rendered.origin + QPointF(2000, 8600) / kTwipsPerPixel;
    const QRect ink = inkBox(page, boxInterior(origin, 1.4, 0));
    QVERIFY(!ink.isEmpty());
    QVERIFY2(std::abs(ink.left() - expected.x()) <= 2 && std::abs(ink.top() - expected.y()) <= 2,
             qPrintable(QStringLiteral("ink at %1, %2; expected %3, %4")
                            .arg(ink.left())
                            .arg(ink.top())
                            .arg(expected.x())
                            .arg(expected.y())));
}
