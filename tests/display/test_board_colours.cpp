// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's colours: the WCAG ratios, the ink of each face, the placed look's rule, dimmed
// text, every shipped scheme's ratios, and the scheme picked to follow the desktop.
#include "display/board_colours.h"
#include "settings/scheme_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks the colours that boardColours derives from a scheme table and one dark ink, and the
// choice of a scheme for a light or dark desktop. Most checks turn a pair of colours into a
// contrastRatio and hold it between bounds. Some tests build a small table in memory with
// scheme(), so that faces can be chosen freely. Others load every scheme of the shipped file,
// found through the QUINTREL_DATA_DIR environment variable, and so depend on that file's contents.
// No state passes from one test to another.
constexpr ColourValue kInk = RGB(28, 28, 28);

// With QUINTREL_DATA_DIR unset the path becomes "/all.col", so the variable has to be set before
// the tests that read the shipped schemes run.
QString shippedPath() {
    return qEnvironmentVariable("QUINTREL_DATA_DIR") + QStringLiteral("/all.col");
}

// Starts from a value-initialised table, so entries not set here are the same on each call.
// Entries 2 and 3 get the same colour, which leaves the board and the buttons as the only two
// faces that a test varies.
SchemeTable scheme(ColourValue board, ColourValue button) {
    SchemeTable table{};
    table[1] = RGB(240, 240, 240);
    table[2] = board;
    table[3] = board;
    table[4] = button;
    return table;
}

} // namespace

// QtTest runs the private slots in the order declared. A slot whose name ends in _data fills the
// rows, and the slot of the same name without it runs once for each row.
class TestBoardColours : public QObject {
    Q_OBJECT
private slots:
    void ratiosAreWcag_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        // WCAG divides the lighter luminance plus 0.05 by the darker plus 0.05: white on black is
        // 1.05 / 0.05 = 21, the highest ratio there is.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
        QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        // Grey 118 has a relative luminance of about 0.181, so white on it gives 1.05 / 0.231, or
        // 4.54. This row exercises the gamma curve, which black and white alone cannot.
        QTest::newRow("mid grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    }
    void ratiosAreWcag() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // The tolerance covers 4.54 being rounded to two decimals.
        QVERIFY2(std::abs(contrastRatio(a, b) - ratio) < 0.01,
                 qPrintable(QString::number(contrastRatio(a, b))));
    }

    // Each face takes the ink that reads on it: dark on light faces, light on dark ones, also
    // where the board and the buttons differ. The placed words' text is fainter than the ink
    // yet keeps 4.5:1, and it is set in italics.
    void inkAndPlacedLook_data() {
        QTest::addColumn<ColourValue>("board");
        QTest::addColumn<ColourValue>("button");
        QTest::addColumn<bool>("lightOnBoard");
        QTest::addColumn<bool>("lightOnButtons");
        QTest::newRow("light scheme") << RGB(236, 233, 216) << RGB(204, 201, 184) << false << false;
        QTest::newRow("dark scheme") << RGB(30, 32, 40) << RGB(62, 64, 72) << true << true;
        QTest::newRow("white") << RGB(255, 255, 255) << RGB(255, 255, 255) << false << false;
        QTest::newRow("black") << RGB(0, 0, 0) << RGB(0, 0, 0) << true << true;
        // Close to where the better ink changes from dark to light: on grey 128, kInk reaches
        // about 4.32:1 and pure white only about 3.95:1.
        QTest::newRow("mid grey") << RGB(128, 128, 128) << RGB(140, 140, 140) << false << false;
        QTest::newRow("dark board, light buttons")
            << RGB(30, 32, 40) << RGB(230, 230, 220) << true << false;
        QTest::newRow("light board, dark buttons")
            << RGB(255, 255, 255) << RGB(40, 40, 40) << false << true;
    }
    void inkAndPlacedLook() {
        QFETCH(ColourValue, board);
        QFETCH(ColourValue, button);
        QFETCH(bool, lightOnBoard);
        QFETCH(bool, lightOnButtons);
        const BoardColours looks = boardColours(scheme(board, button), kInk);
        // The two inks are told apart by luminance; kInk lies near 0.012, far below the 0.5 limit.
        QCOMPARE(relativeLuminance(looks.ink) > 0.5, lightOnBoard);
        QCOMPARE(relativeLuminance(looks.buttonInk) > 0.5, lightOnButtons);
        // The slack of 0.2 is for mid-tone faces, where neither ink need reach the full ratio; the
        // grey 128 row, at about 4.32:1, is such a case.
        QVERIFY(contrastRatio(looks.ink, looks.board) >= kReadableContrast - 0.2);
        const double ink = contrastRatio(looks.buttonInk, looks.button);
        const double placed = contrastRatio(looks.placed, looks.button);
        QVERIFY2(ink >= kReadableContrast - 0.2, qPrintable(QString::number(ink)));
        // When the button ink itself falls short of kReadableContrast, placed text need only match
        // that ink, since it cannot be both fainter and more readable.
        QVERIFY2(placed >= std::min(ink, kReadableContrast), qPrintable(QString::number(placed)));
        // The upper bound keeps placed words visibly fainter. On white buttons kInk gives about
        // 17:1, so placed text may reach half of that plus 0.2, about 8.7:1.
        QVERIFY2(placed <= std::max(kReadableContrast, ink / 2) + 0.2,
                 qPrintable(QString::number(placed)));
        QVERIFY(placedFont(QFont()).italic());
    }

    // Whatever the faces, every text keeps 3:1 on its own face, the board's and the buttons'
    // far apart or alike: one of the two inks always reaches it.
    void everyFaceHasReadableText() {
        // Starts at the highest possible ratio, so the first face tested already replaces it. Only
        // the lowest ratio is kept and checked once, after the loops.
        double worst = 21;
        // Steps of 15 include both 0 and 255, giving 18 levels a channel and 5832 board colours,
        // each tried with two button colours.
        for (int r = 0; r < 256; r += 15)
            for (int g = 0; g < 256; g += 15)
                for (int b = 0; b < 256; b += 15)
                    for (bool apart : {false, true}) {
                        const ColourValue board = RGB(r, g, b);
                        // The inverted colour puts a dark board beside light buttons and the
                        // reverse; near mid grey the two stay close, as 120 becomes 135.
                        const ColourValue button = apart ? RGB(255 - r, 255 - g, 255 - b) : board;
                        const BoardColours looks = boardColours(scheme(board, button), kInk);
                        worst = std::min({worst, contrastRatio(looks.ink, looks.board),
                                          contrastRatio(looks.buttonInk, looks.button),
                                          contrastRatio(looks.placed, looks.button),
                                          contrastRatio(looks.menuText, looks.menu)});
                    }
        QVERIFY2(worst >= kMinimumContrast, qPrintable(QString::number(worst)));
    }

    // What cannot be used is dimmed to 3:1, well apart from text that can.
    void dimmedText_data() {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("face");
        QTest::newRow("dark on light") << QColor(28, 28, 28) << QColor(254, 254, 248);
        QTest::newRow("light on dark") << QColor(240, 240, 240) << QColor(62, 64, 72);
        // This pair has only about 1.5:1, below the minimum, so it takes the early return in
        // dimmedText.
        QTest::newRow("already faint") << QColor(120, 120, 120) << QColor(150, 150, 150);
    }
    void dimmedText() {
        QFETCH(QColor, text);
        QFETCH(QColor, face);
        const double full = contrastRatio(text, face);
        // The leading :: is needed because this slot has the same name as the function under test
        // and hides it inside the class.
        const double dimmed = contrastRatio(::dimmedText(text, face), face);
        // Text already at or below the minimum must come back unchanged, as dimming would make it
        // harder still to read.
        if (full <= kMinimumContrast) {
            QCOMPARE(::dimmedText(text, face), text);
            return;
        }
        // The lower bound keeps dimmed text legible; the narrow upper one shows that it really was
        // dimmed, not returned as it came.
        QVERIFY2(dimmed >= kMinimumContrast && dimmed < kMinimumContrast + 0.15,
                 qPrintable(QString::number(dimmed)));
    }

    // Every scheme of the shipped file: each text passes 4.5:1 on its face, placed words
    // included, and they stay unlike the offered ones; disabled menu items keep 3:1. The
    // table of ratios is printed.
    void shippedSchemesAreReadable_data() {
        QTest::addColumn<QString>("key");
        // Rows come from the file at run time, so a scheme added there is tested without a change
        // here. schemeNames gives names without the suffix, while LoadColScheme is given the key
        // with ".col".
        for (const QString& name : schemeNames(shippedPath()))
            QTest::newRow(qPrintable(name)) << name + QStringLiteral(".col");
    }
    void shippedSchemesAreReadable() {
        QFETCH(QString, key);
        SchemeTable table{};
        QVERIFY(LoadColScheme(shippedPath(), key, table).ok);
        const BoardColours looks = boardColours(table, kInk);
        const double onBoard = contrastRatio(looks.ink, looks.board);
        const double onButtons = contrastRatio(looks.buttonInk, looks.button);
        const double placed = contrastRatio(looks.placed, looks.button);
        const double menu = contrastRatio(looks.menuText, looks.menu);
        const double disabled = contrastRatio(looks.menuDisabled, looks.menu);
        auto rgb = [](const QColor& c) {
            return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
        };
        // Printed before the checks, so a scheme that fails still shows its row. chopped(4) takes
        // ".col" off the key.
        qInfo("| %s | %s | %s | %s | %s | %s | %.2f | %s | %.2f | %.2f | %s | %.2f | %.2f |",
              qPrintable(key.chopped(4)), isDarkFace(looks.board) ? "dark" : "light",
              qPrintable(rgb(looks.board)), qPrintable(rgb(looks.ink)),
              qPrintable(rgb(looks.button)), qPrintable(rgb(looks.buttonInk)), onBoard,
              qPrintable(rgb(looks.placed)), onButtons, placed, qPrintable(rgb(looks.menu)), menu,
              disabled);
        // No slack here, unlike inkAndPlacedLook: a shipped scheme has to reach the full ratio.
        QVERIFY2(onBoard >= kReadableContrast, qPrintable(QString::number(onBoard)));
        QVERIFY2(onButtons >= kReadableContrast, qPrintable(QString::number(onButtons)));
        QVERIFY2(placed >= kReadableContrast, qPrintable(QString::number(placed)));
        // Together with the check above, this demands more than 4.5 / 0.75 = 6:1 for the button
        // ink; at 12:1, placed text must stay below 9:1.
        QVERIFY2(placed < onButtons * 0.75, "the placed look must differ from the offered");
        QVERIFY2(menu >= kReadableContrast, qPrintable(QString::number(menu)));
        // Disabled items must also be clearly weaker than enabled ones. Menu text at exactly 4.5:1
        // leaves room for 3:1 alone.
        QVERIFY2(disabled >= kMinimumContrast && disabled <= menu / 1.5,
                 qPrintable(QString::number(disabled)));
    }

    void atLeastThreeDarkSchemesShip() {
        int dark = 0;
        for (const QString& name : schemeNames(shippedPath())) {
            SchemeTable table{};
            QVERIFY(LoadColScheme(shippedPath(), name + QStringLiteral(".col"), table).ok);
            // Entry 2 is the one that scheme() above fills with the board colour.
            dark += isDarkFace(toQColor(table[2])) ? 1 : 0;
        }
        QVERIFY2(dark >= 3, qPrintable(QString::number(dark)));
    }

    void followingTheDesktop_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("light kept on a light desktop") << "sage.col" << false << "sage.col";
        QTest::newRow("dark kept on a dark desktop") << "dusk.col" << true << "dusk.col";
        // The expected names follow the contents and order of the shipped file, so adding or
        // moving a scheme there can change what these rows must say.
        QTest::newRow("light to the first dark") << "xp.col" << true << "night.col";
        QTest::newRow("dark to the first light") << "forest.col" << false << "xp.col";
        // A current key that the file does not hold gets the same answer as a light scheme on a
        // dark desktop.
        QTest::newRow("unknown scheme, dark desktop") << "gone.col" << true << "night.col";
    }
    void followingTheDesktop() {
        QFETCH(QString, current);
        QFETCH(bool, dark);
        QFETCH(QString, chosen);
        QCOMPARE(schemeForDesktop(shippedPath(), current, dark), chosen);
    }

    void followingWithNoMatchKeepsTheScheme() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("all.col"));
        QVERIFY(QFile::copy(shippedPath(), path));
        // The file asked for does not exist in the fresh directory, so there is no scheme to
        // switch to and the current key must come back as it was.
        QCOMPARE(schemeForDesktop(dir.filePath(QStringLiteral("missing.col")), "xp.col", true),
                 QStringLiteral("xp.col"));
    }
};

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestBoardColours)
#include "test_board_colours.moc"
