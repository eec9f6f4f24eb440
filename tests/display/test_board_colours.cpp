// The board's colours: the WCAG ratios, the light ink of dark schemes, the placed look's rule,
// every shipped scheme's ratios, and the scheme picked to follow the desktop.
#include "display/board_colours.h"
#include "settings/scheme_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr ColourValue kInk = RGB(28, 28, 28);

QString shippedPath() {
    return qEnvironmentVariable("QUINTREL_DATA_DIR") + QStringLiteral("/all.col");
}

SchemeTable scheme(ColourValue board, ColourValue button) {
    SchemeTable table{};
    table[1] = RGB(240, 240, 240);
    table[2] = board;
    table[3] = board;
    table[4] = button;
    return table;
}

} // namespace

class TestBoardColours : public QObject {
    Q_OBJECT
private slots:
    void ratiosAreWcag_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
        QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("mid grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    }
    void ratiosAreWcag() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(contrastRatio(a, b) - ratio) < 0.01,
                 qPrintable(QString::number(contrastRatio(a, b))));
    }

    // The dark ink stays on light faces; dark faces get light ink; the placed words' text is
    // fainter than the ink yet keeps 3:1.
    void inkAndPlacedLook_data() {
        QTest::addColumn<ColourValue>("board");
        QTest::addColumn<ColourValue>("button");
        QTest::addColumn<bool>("lightInk");
        QTest::newRow("light scheme") << RGB(236, 233, 216) << RGB(204, 201, 184) << false;
        QTest::newRow("dark scheme") << RGB(30, 32, 40) << RGB(62, 64, 72) << true;
        QTest::newRow("white") << RGB(255, 255, 255) << RGB(255, 255, 255) << false;
        QTest::newRow("black") << RGB(0, 0, 0) << RGB(0, 0, 0) << true;
        QTest::newRow("mid grey") << RGB(128, 128, 128) << RGB(140, 140, 140) << false;
    }
    void inkAndPlacedLook() {
        QFETCH(ColourValue, board);
        QFETCH(ColourValue, button);
        QFETCH(bool, lightInk);
        const BoardColours looks = boardColours(scheme(board, button), kInk);
        QCOMPARE(relativeLuminance(looks.ink) > 0.5, lightInk);
        const double ink = contrastRatio(looks.ink, looks.button);
        const double placed = contrastRatio(looks.placed, looks.button);
        if (ink >= 2 * kMinimumContrast) {
            QVERIFY2(placed >= kMinimumContrast, qPrintable(QString::number(placed)));
            QVERIFY2(placed <= ink / 2 + 0.2, qPrintable(QString::number(placed)));
        }
        // Never the board colour on the buttons, which reads as nothing on a light scheme.
        QVERIFY(looks.placed != looks.board || board != button);
    }

    // Every scheme of the shipped file: ink on the board and on the buttons passes 4.5:1, the
    // placed words' text on the buttons 3:1, and the ratios are printed.
    void shippedSchemesAreReadable_data() {
        QTest::addColumn<QString>("key");
        for (const QString& name : schemeNames(shippedPath()))
            QTest::newRow(qPrintable(name)) << name + QStringLiteral(".col");
    }
    void shippedSchemesAreReadable() {
        QFETCH(QString, key);
        SchemeTable table{};
        QVERIFY(LoadColScheme(shippedPath(), key, table).ok);
        const BoardColours looks = boardColours(table, kInk);
        const double onBoard = contrastRatio(looks.ink, looks.board);
        const double onButtons = contrastRatio(looks.ink, looks.button);
        const double placed = contrastRatio(looks.placed, looks.button);
        qInfo("%-14s ink on board %5.2f  ink on buttons %5.2f  placed on buttons %5.2f  %s",
              qPrintable(key), onBoard, onButtons, placed,
              isDarkFace(looks.board) ? "dark" : "light");
        QVERIFY2(onBoard >= kReadableContrast, qPrintable(QString::number(onBoard)));
        QVERIFY2(onButtons >= kReadableContrast, qPrintable(QString::number(onButtons)));
        QVERIFY2(placed >= kMinimumContrast, qPrintable(QString::number(placed)));
        QVERIFY2(placed < onButtons * 0.75, "the placed look must differ from the offered");
    }

    void atLeastThreeDarkSchemesShip() {
        int dark = 0;
        for (const QString& name : schemeNames(shippedPath())) {
            SchemeTable table{};
            QVERIFY(LoadColScheme(shippedPath(), name + QStringLiteral(".col"), table).ok);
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
        QTest::newRow("light to the first dark") << "xp.col" << true << "night.col";
        QTest::newRow("dark to the first light") << "forest.col" << false << "xp.col";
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
        QCOMPARE(schemeForDesktop(dir.filePath(QStringLiteral("missing.col")), "xp.col", true),
                 QStringLiteral("xp.col"));
    }
};

QTEST_GUILESS_MAIN(TestBoardColours)
#include "test_board_colours.moc"
