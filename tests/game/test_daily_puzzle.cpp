// Today's puzzle: fixed by the date alone, the same on every machine, another one the next day.
#include "dictionary/dictionary_loader.h"
#include "game/daily_puzzle.h"
#include "game/difficulty.h"
#include "game/puzzle_code.h"
#include "test_files.h"

#include <QtTest>

namespace {

std::vector<QString> shippedWords() {
    std::optional<std::vector<QString>> words =
        readDictionaryFile(dataFile(QStringLiteral("english1.txt")));
    if (!words)
        qFatal("cannot read english1.txt");
    return std::move(*words);
}

} // namespace

class TestDailyPuzzle : public QObject {
    Q_OBJECT

private slots:
    // The draws come from std::mt19937_64, whose output the language fixes, so these orders
    // hold with every standard library; they were checked against a separate implementation of
    // the generator from its published definition.
    void shuffleIsFixedBySeed_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("seed 1") << quint64(1)
                                << QStringList{"EFGH", "HGFE*", "MNOP", "PONM*", "ABCD", "DCBA*",
                                               "QRST", "TSRQ*", "UVWX", "XWVU*", "IJKL", "LKJI*"};
        QTest::newRow("seed 20240229")
            << quint64(20240229) << QStringList{"QRST", "TSRQ*", "ABCD", "DCBA*", "UVWX", "XWVU*",
                                                "MNOP", "PONM*", "EFGH", "HGFE*", "IJKL", "LKJI*"};
    }
    void shuffleIsFixedBySeed() {
        QFETCH(quint64, seed);
        QFETCH(QStringList, entries);
        const std::vector<QString> out =
            dailyEntries({"ABCD", "EFGH", "IJKL", "MNOP", "QRST", "UVWX"}, seed);
        QCOMPARE(QStringList(out.begin(), out.end()), entries);
    }

    void dateGivesItsPuzzle_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("puzzle");
        QTest::addColumn<QString>("code"); // what a friend types to play the same star
        QTest::newRow("2024-01-01")
            << QDate(2024, 1, 1) << "323 TDNAWEELLF DRAW* FEAT FELT* FLED LENT TOIL* WAND WELL"
            << "104H6TWTZCTE5S44VDTZ3A41GMEVY";
        QTest::newRow("2025-06-15")
            << QDate(2025, 6, 15) << "127 BSUMSNOOTB BARB* BELT* BOMB BUNT SNOB SOOT SOWS* SUMS"
            << "100D8ZP1FKF1FWFSBGZ4Y7DDGND6T";
        QTest::newRow("2030-12-31")
            << QDate(2030, 12, 31) << "350 YSDEWIARTS SHOW* SIRS SWAY* TIDY TINY* WART WEDS YEAS"
            << "102TT610JYZAW3C9Z569MTD9QQ824";
    }
    void dateGivesItsPuzzle() {
        QFETCH(QDate, date);
        QFETCH(QString, puzzle);
        const std::optional<Puzzle> daily =
            dailyPuzzleFromFile(date, dataFile(QStringLiteral("english1.txt")));
        QVERIFY(daily);
        QFETCH(QString, code);
        QCOMPARE(formatPuzzleLine(daily), puzzle);
        QCOMPARE(gradeOf(*daily), Grade::Medium);
        QCOMPARE(encodePuzzleCode(*daily), code);
        Puzzle shared = *daily;
        shared.rootPosition = -1;
        QCOMPARE(decodePuzzleCode(code).puzzle, std::optional<Puzzle>(shared));
    }

    // A year of days: no day offers the star of the day before.
    void nextDayIsAnotherPuzzle() {
        const std::vector<QString> words = shippedWords();
        QString before;
        for (QDate date(2026, 1, 1); date.year() == 2026; date = date.addDays(1)) {
            const std::optional<Puzzle> daily = dailyPuzzle(date, words);
            QVERIFY(daily);
            QString letters;
            for (const QString& letter : daily->letters)
                letters += letter;
            QVERIFY2(letters != before, qPrintable(date.toString(Qt::ISODate)));
            before = letters;
        }
    }

    void unreadableFileGivesNone() {
        QTemporaryDir dir;
        QVERIFY(!dailyPuzzleFromFile(QDate(2024, 1, 1), dir.filePath(QStringLiteral("none.txt"))));
    }
};

QTEST_GUILESS_MAIN(TestDailyPuzzle)
#include "test_daily_puzzle.moc"
