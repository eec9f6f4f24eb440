// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's one layout table: the lines meet their boxes, the factor-1 layout is the design's
// pixels, a larger area scales every rectangle and hit-tests back through the inverse, the
// picture's boxes stand beside the screen's, and the window's own settings file.
#include "game/board_geometry.h"
#include "platform/twips.h"
#include "settings/window_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace board;

namespace {

// The far edges are taken as left + width and top + height because QRect::right() and bottom() lie
// one unit short of them. A point exactly on an edge counts as outside.
bool strictlyInside(const QRect& box, QPointF at) {
    return at.x() > box.left() && at.x() < box.left() + box.width() && at.y() > box.top() &&
           at.y() < box.top() + box.height();
}

// Every rectangle of the design table with a name for the messages.
QList<QPair<QString, QRect>> designRects() {
    // All rectangles come out in twips, in the window's coordinates. pointRect() and targetRect()
    // are relative to the board, so they are moved by the board's corner; word and button
    // rectangles are already placed on the window. Points and buttons count from 0, targets and
    // words from 1.
    QList<QPair<QString, QRect>> rects{{QStringLiteral("Picture2"), kBoardRect},
                                       {QStringLiteral("Label2"), kLabel2Rect}};
    for (int p = 0; p < kPointCount; ++p)
        rects.append(
            {QStringLiteral("Lts%1").arg(p), pointRect(p).translated(kBoardRect.topLeft())});
    for (int k = 1; k <= kTargetCount; ++k)
        rects.append(
            {QStringLiteral("wn%1").arg(k), targetRect(k).translated(kBoardRect.topLeft())});
    for (int i = 1; i <= kWordCount; ++i)
        rects.append({QStringLiteral("pw%1").arg(i), wordRect(i)});
    for (int b = 0; b < 4; ++b)
        rects.append({QStringLiteral("button%1").arg(b), kButtonRects[std::size_t(b)]});
    return rects;
}

// Replaces the whole content, with the line ends of the test data unchanged, since the Text flag
// is not set. A failed QVERIFY returns from this helper only; the calling test runs on with the
// failure already recorded.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(FileVerdict)

class TestBoardGeometry : public QObject {
    Q_OBJECT
private slots:
    // Both ends of every drawn line lie inside the boxes of the line's end points, so no gap
    // shows between a line and its box at any scale.
    void linesRunUnderTheirEndBoxes_data() {
        QTest::addColumn<int>("line");
        for (int l = 0; l < kLineCount; ++l)
            QTest::newRow(qPrintable(QStringLiteral("Linex(%1)").arg(l))) << l;
    }
    void linesRunUnderTheirEndBoxes() {
        QFETCH(int, line);
        // Both the drawn line and pointRect() are in board coordinates, so no shift is needed
        // here. p1 belongs to the line's first point and p2 to its last; swapping either order
        // would put the ends in the wrong boxes.
        const QLineF drawn = lineUnderBoxes(line);
        const auto& points = kLines[std::size_t(line)].points;
        QVERIFY2(strictlyInside(pointRect(points.front()), drawn.p1()), "first end");
        QVERIFY2(strictlyInside(pointRect(points.back()), drawn.p2()), "last end");
        // Still the laid-out line, only longer.
        const auto& ends = kLineEnds[std::size_t(line)];
        const QLineF laid{QPointF(ends[0]), QPointF(ends[1])};
        // angleTo() answers in degrees from 0 up to 360, so a rounding error the other way round
        // shows as almost 360 rather than as a small negative number. Both sides of zero have to
        // pass.
        QVERIFY(std::abs(drawn.angleTo(laid)) < 1e-9 || std::abs(drawn.angleTo(laid) - 360) < 1e-9);
        QVERIFY(drawn.length() > laid.length());
    }

    void factorOneIsTheDesignPixels_data() {
        QTest::addColumn<QSize>("area");
        QTest::newRow("design size") << QSize(356, 409);
        // 200 / 356 would give a factor of about 0.56, but the layout does not shrink below 1.
        QTest::newRow("smaller than the design") << QSize(200, 100);
        QTest::newRow("wider only") << QSize(500, 409);
    }
    void factorOneIsTheDesignPixels() {
        QFETCH(QSize, area);
        const ScaledLayout layout(area);
        QCOMPARE(layout.factor(), 1.0);
        // An empty rectangle at 0, 0 maps to the layout's own origin. Taking it from the layout
        // leaves the centring out of this test, which is about sizes and relative places.
        const QPoint origin = layout.toPixels(QRect(0, 0, 0, 0)).topLeft();
        for (const auto& [name, rect] : designRects())
            QVERIFY2(layout.toPixels(rect) == twips::px(rect).translated(origin), qPrintable(name));
        // The expected pixels are written out here, so a change to the design table itself fails
        // too; the loop above would follow such a change on both sides.
        QCOMPARE(layout.toPixels(kBoardRect), QRect(QPoint(2, 4) + origin, QSize(351, 317)));
    }

    // Each rectangle is the design's times the factor, edges to the nearest pixel, centred.
    void aLargerAreaScalesEveryRectangle_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<double>("factor");
        // The factor is the smaller of width / 356 and height / 409, so the whole design fits.
        // Here both are 2.
        QTest::newRow("twice the design") << QSize(712, 818) << 2.0;
        // 1920 / 356 is about 5.39 and 1003 / 409 about 2.45, so the height decides.
        QTest::newRow("1920 x 1080 maximised") << QSize(1920, 1003) << 1003.0 / 409;
        QTest::newRow("2560 x 1440") << QSize(2560, 1380) << 1380.0 / 409;
        QTest::newRow("tall and narrow") << QSize(534, 2000) << 1.5;
    }
    void aLargerAreaScalesEveryRectangle() {
        QFETCH(QSize, area);
        QFETCH(double, factor);
        const ScaledLayout layout(area);
        QCOMPARE(layout.factor(), factor);
        const QSizeF used = QSizeF(356, 409) * factor;
        // The space left over is halved and rounded to a whole pixel once, for the origin. For
        // 1920 x 1003 the design takes about 873.03 pixels of width, which leaves 523.49 on each
        // side, so the origin is 523, 0.
        const QPointF origin(std::round((area.width() - used.width()) / 2),
                             std::round((area.height() - used.height()) / 2));
        for (const auto& [name, rect] : designRects()) {
            const QRectF exact(origin + QPointF(rect.topLeft()) * factor / 15,
                               QSizeF(rect.size()) * factor / 15);
            const QRect got = layout.toPixels(rect);
            // Each edge is checked by itself, since rounding a position and a size separately
            // could put the far edge up to a whole pixel off. QRect::right() would be one less
            // than left + width, while QRectF::right() is exactly that sum.
            QVERIFY2(std::abs(got.left() - exact.left()) <= 0.5 &&
                         std::abs(got.top() - exact.top()) <= 0.5 &&
                         std::abs(got.left() + got.width() - exact.right()) <= 0.5 &&
                         std::abs(got.top() + got.height() - exact.bottom()) <= 0.5,
                     qPrintable(QStringLiteral("%1 at %2").arg(name).arg(factor)));
        }
        // The inverse finds each piece under its own centre.
        for (int p = 0; p < kPointCount; ++p)
            QCOMPARE(
                layout.hitAt(QRectF(layout.toPixels(pointRect(p).translated(kBoardRect.topLeft())))
                                 .center()),
                (Hit{Hit::Kind::Point, p}));
        for (int k = 1; k <= kTargetCount; ++k)
            QCOMPARE(
                layout.hitAt(QRectF(layout.toPixels(targetRect(k).translated(kBoardRect.topLeft())))
                                 .center()),
                (Hit{Hit::Kind::Target, k}));
        for (int i = 1; i <= kWordCount; ++i)
            QCOMPARE(layout.hitAt(QRectF(layout.toPixels(wordRect(i))).center()),
                     (Hit{Hit::Kind::Word, i}));
    }

    // The print picture's hand-drawn boxes stand within two pixels of where its shift puts the
    // screen's point boxes: the two tables describe one board.
    void pictureBoxesStandBesideTheScreenBoxes() {
        // Maps board coordinates to those of the print picture. The result may be fractional,
        // while the box positions are whole numbers.
        const QTransform toPicture = pictureFromBoard();
        for (int p = 0; p < kPointCount; ++p) {
            const QPointF screen = toPicture.map(QPointF(kPointPos[std::size_t(p)]));
            const QPoint picture = kPictureBoxPos[std::size_t(p)];
            QVERIFY2(std::abs(screen.x() - picture.x()) <= 2 &&
                         std::abs(screen.y() - picture.y()) <= 2,
                     qPrintable(QStringLiteral("point %1").arg(p)));
        }
    }

    void windowSettingsRoundTrip_data() {
        QTest::addColumn<WindowSettings>("settings");
        QTest::newRow("size") << WindowSettings{QSize(712, 818), false, false};
        QTest::newRow("maximised, following") << WindowSettings{QSize(400, 500), true, true};
        // A default QSize is invalid, -1 by -1, and has to come back as such and not as 0 by 0.
        QTest::newRow("no size yet") << WindowSettings{QSize(), false, true};
        QTest::newRow("a grade") << WindowSettings{QSize(400, 500), false, false,
                                                   QStringLiteral("Hard")};
    }
    void windowSettingsRoundTrip() {
        QFETCH(WindowSettings, settings);
        QTemporaryDir dir;
        // The folder does not exist yet, so the write has to create it.
        const QString path = dir.filePath(QStringLiteral("deeper/window.cfg"));
        QVERIFY(writeWindowSettings(path, settings));
        QCOMPARE(readWindowSettings(path), std::optional<WindowSettings>(settings));
        QVERIFY(QFile(path).size() < 100);
    }

    // A damaged line costs its setting only; the others are read.
    void aDamagedWindowLineCostsOnlyItsSetting_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::newRow("not a number") << QByteArray("size 712 x\r\n") << QSize();
        QTest::newRow("negative") << QByteArray("size -5 400\r\n") << QSize();
        QTest::newRow("absurd") << QByteArray("size 99999999 400\r\n") << QSize();
        QTest::newRow("unknown key")
            << QByteArray("size 712 818\r\ncolour 3\r\n") << QSize(712, 818);
        QTest::newRow("flag out of range") << QByteArray("maximised 2\r\n") << QSize();
        // The first size stands and the repeated key is the damage.
        QTest::newRow("twice") << QByteArray("size 712 818\r\nsize 400 500\r\n") << QSize(712, 818);
        // The length is given because the bytes start with a zero; without it the array would end
        // there and be empty.
        QTest::newRow("binary") << QByteArray("\x00\xff\x13 size", 8) << QSize();
        QTest::newRow("too large") << QByteArray(5000, '\n') << QSize();
        QTest::newRow("a grade not offered") << QByteArray("grade Impossible\r\n") << QSize();
        QTest::newRow("a letter choice not offered")
            << QByteArray("letters sideways\r\n") << QSize();
        QTest::newRow("letters only out of range") << QByteArray("letters-only 3\r\n") << QSize();
    }
    void aDamagedWindowLineCostsOnlyItsSetting() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("window.cfg"));
        // The good line stands first in each row, so the test can tell a lost setting from a lost
        // file. Even the row that is too large must still give it.
        writeBytes(path, "follow-desktop 1\r\n" + bytes);
        const OwnFile<WindowSettings> file = readWindowSettingsFile(path);
        QCOMPARE(file.verdict, FileVerdict::Damaged);
        QVERIFY(file.value.followDesktop);
        QCOMPARE(file.value.size, size);
        QVERIFY(!file.value.maximised);
        QCOMPARE(file.value.grade, QStringLiteral("Any"));
        // keptAs names where the damaged bytes are kept; they must match the file byte for byte,
        // unreadable lines included.
        QCOMPARE(readBytes(file.keptAs), readBytes(path));
    }

    // Files of the first version have no header; a header of a later one keeps the file as it is.
    void windowFileVersions() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("window.cfg"));
        writeBytes(path, "size 712 818\r\nmaximised 1\r\nfollow-desktop 0\r\ngrade Easy\r\n");
        const OwnFile<WindowSettings> first = readWindowSettingsFile(path);
        QCOMPARE(first.verdict, FileVerdict::Whole);
        QCOMPARE(first.value,
                 (WindowSettings{QSize(712, 818), true, false, QStringLiteral("Easy")}));
        // The unknown key would count as damage in a file of a known version; under a later header
        // the verdict is Newer, and the keys known here are still read.
        const QByteArray newer = "Quintrel window settings 3\r\ngrade Hard\r\nmore 1\r\n";
        writeBytes(path, newer);
        const OwnFile<WindowSettings> read = readWindowSettingsFile(path);
        QCOMPARE(read.verdict, FileVerdict::Newer);
        QCOMPARE(read.value.grade, QStringLiteral("Hard"));
        // Writing over a later version's file is refused, because it would drop settings, such as
        // the last line here, that this version does not know.
        QVERIFY(!writeWindowSettings(path, first.value));
        QCOMPARE(readBytes(path), newer);
    }

    // A file without letter settings says it is of the first version, so a version that knows
    // no letters reads it as its own; one with them says it is of the second.
    void letterSettingsAreOfTheSecondVersion_data() {
        QTest::addColumn<int>("letterCase");
        QTest::addColumn<bool>("only");
        QTest::addColumn<QByteArray>("lines");
        QTest::newRow("ignore case") << int(LetterCase::IgnoreCase) << false
                                     << QByteArray("letters ignore-case\r\nletters-only 0");
        QTest::newRow("ignore accents, letters only")
            << int(LetterCase::IgnoreAccents) << true
            << QByteArray("letters ignore-accents\r\nletters-only 1");
        QTest::newRow("as written, letters only")
            << int(LetterCase::AsWritten) << true
            << QByteArray("letters as-written\r\nletters-only 1");
    }
    void letterSettingsAreOfTheSecondVersion() {
        QFETCH(int, letterCase);
        QFETCH(bool, only);
        QFETCH(QByteArray, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("window.cfg"));
        QVERIFY(writeWindowSettings(path, WindowSettings{}));
        QVERIFY(readBytes(path).startsWith("Quintrel window settings 1\r\n"));
        QVERIFY(!readBytes(path).contains("letters"));
        WindowSettings settings;
        settings.letters = {LetterCase(letterCase), only};
        QVERIFY(writeWindowSettings(path, settings));
        const QByteArray bytes = readBytes(path);
        QVERIFY(bytes.startsWith("Quintrel window settings 2\r\n"));
        // The line breaks on both sides make this a match of two whole lines, one right after the
        // other, and not of a part of some longer line.
        QVERIFY2(bytes.contains("\r\n" + lines + "\r\n"), bytes.constData());
        const OwnFile<WindowSettings> read = readWindowSettingsFile(path);
        QCOMPARE(read.verdict, FileVerdict::Whole);
        QCOMPARE(read.value, settings);
    }

    // Whatever the window may hold is written within what the reader reads.
    void windowSettingsAtAndPastTheLimits_data() {
        QTest::addColumn<WindowSettings>("settings");
        QTest::addColumn<WindowSettings>("read");
        const WindowSettings none{QSize(), false, false};
        QTest::newRow("the largest") << WindowSettings{QSize(32768, 32768), true, true}
                                     << WindowSettings{QSize(32768, 32768), true, true};
        // Each side is cut by itself: 40000 becomes 32768, and 100 stays.
        QTest::newRow("larger") << WindowSettings{QSize(40000, 100), false, false}
                                << WindowSettings{QSize(32768, 100), false, false};
        QTest::newRow("the smallest") << WindowSettings{QSize(1, 1), false, false}
                                      << WindowSettings{QSize(1, 1), false, false};
        QTest::newRow("empty") << WindowSettings{QSize(0, 500), false, false} << none;
        QTest::newRow("nothing") << WindowSettings{QSize(0, 0), false, false} << none;
        QTest::newRow("negative") << WindowSettings{QSize(-5, -5), false, false} << none;
        // Written as it stands, this grade would add a line of its own, size 1 1, to the file. The
        // row expects neither the grade nor that size to come back.
        QTest::newRow("a grade not offered")
            << WindowSettings{QSize(), false, false, QStringLiteral("Hard\r\nsize 1 1")} << none;
    }
    void windowSettingsAtAndPastTheLimits() {
        QFETCH(WindowSettings, settings);
        QFETCH(WindowSettings, read);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("window.cfg"));
        // A value past the limits is no reason for the write to fail; it is adjusted or left out,
        // and the verdict Whole below shows that nothing the reader rejects got into the file.
        QVERIFY(writeWindowSettings(path, settings));
        const OwnFile<WindowSettings> file = readWindowSettingsFile(path);
        QCOMPARE(file.verdict, FileVerdict::Whole);
        QCOMPARE(file.value, read);
    }

    void aMissingOrUnwritableWindowFile() {
        QTemporaryDir dir;
        QVERIFY(!readWindowSettings(dir.filePath(QStringLiteral("none.cfg"))));
        QVERIFY(!readWindowSettings(dir.path())); // a folder is not a settings file
        // A plain file stands where the folder would have to be, so the folder cannot be created
        // and the write reports failure.
        writeBytes(dir.filePath(QStringLiteral("file")), "x");
        QVERIFY(!writeWindowSettings(dir.filePath(QStringLiteral("file/window.cfg")), {}));
    }
};

QTEST_GUILESS_MAIN(TestBoardGeometry)
#include "test_board_geometry.moc"
