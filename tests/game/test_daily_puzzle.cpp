// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Today's puzzle: fixed by the date alone, the same on every machine, another one the next day.
#include "game/daily_puzzle.h"
#include "game/difficulty.h"
#include "game/puzzle_code.h"
#include "test_files.h"

#include <QCryptographicHash>
#include <QtTest>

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
        const std::optional<Puzzle> daily = dailyPuzzle(date);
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
        const std::vector<QString> words = dailyWords();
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

    // The help says which puzzle it is, that the file beside the game does not make it, and
    // when a day begins for players far apart.
    void theHelpSaysWhenADayBegins() {
        const QString html = QString::fromUtf8(readBytes(dataFile(QStringLiteral("quintrel.htm"))));
        const qsizetype from = html.indexOf(QLatin1String("name=\"daily\""));
        QVERIFY(from >= 0);
        const QString section = html.mid(from, html.indexOf(QLatin1String("<h2"), from) - from);
        for (const char* phrase : {"English daily puzzle", "built into the program",
                                   "Neither the dictionary you use nor the <b>english1.txt</b>",
                                   "midnight by your computer's clock", "time zones far apart"})
            QVERIFY2(section.simplified().contains(QLatin1String(phrase)), phrase);
    }

    void noWordsGiveNone() { QVERIFY(!dailyPuzzle(QDate(2024, 1, 1), {})); }

    // The list compiled in is version 1 for good: the default dictionary as it was when the
    // daily puzzle began, its words in its order. A change to it would give every date another
    // star; a better list must come as version 2, in a file of its own.
    void theWordListIsFrozen() {
        QCOMPARE(kDailyWordsVersion, 1);
        QCOMPARE(dailyWordsPath(), QStringLiteral(":/daily/daily-words-1.txt"));
        const std::vector<QString> words = dailyWords();
        QCOMPARE(int(words.size()), 1991);
        QCOMPARE(words.front(), QStringLiteral("ABET"));
        QCOMPARE(words.back(), QStringLiteral("ZOOS"));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString& word : words)
            hash.addData((word + u'\n').toUtf8());
        QCOMPARE(hash.result().toHex(),
                 QByteArray("7f8fcf8c61488c750644fa44d140f82eaa4468905d0099f0079655e7f1cfa469"));
    }
};

QTEST_GUILESS_MAIN(TestDailyPuzzle)
#include "test_daily_puzzle.moc"
