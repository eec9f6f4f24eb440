// The record of days on which today's puzzle was solved: streaks and the file.
#include "game/daily_record.h"

#include <QTemporaryDir>
#include <QtTest>

class TestDailyRecord : public QObject {
    Q_OBJECT
private slots:
    void streaks_data() {
        QTest::addColumn<QStringList>("solved");
        QTest::addColumn<int>("streak");
        QTest::addColumn<int>("longest");
        // Today is 2026-12-18.
        QTest::newRow("none") << QStringList{} << 0 << 0;
        QTest::newRow("today") << QStringList{"2026-12-18"} << 1 << 1;
        QTest::newRow("yesterday, today still open") << QStringList{"2026-12-17"} << 1 << 1;
        QTest::newRow("three days to today")
            << QStringList{"2026-12-16", "2026-12-17", "2026-12-18"} << 3 << 3;
        QTest::newRow("a day missed")
            << QStringList{"2026-12-15", "2026-12-17", "2026-12-18"} << 2 << 2;
        QTest::newRow("broken two days ago")
            << QStringList{"2026-12-10", "2026-12-11", "2026-12-12", "2026-12-16"} << 0 << 3;
        QTest::newRow("across a year") << QStringList{"2026-12-31", "2027-01-01"} << 0 << 2;
    }
    void streaks() {
        QFETCH(QStringList, solved);
        QFETCH(int, streak);
        QFETCH(int, longest);
        DailyRecord record;
        for (const QString& day : solved)
            record.recordSolved(QDate::fromString(day, Qt::ISODate));
        QCOMPARE(record.streak(QDate(2026, 12, 18)), streak);
        QCOMPARE(record.longestStreak(), longest);
    }

    void fileReadsBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a/daily.txt"));
        DailyRecord record;
        record.recordSolved(QDate(2026, 12, 17));
        record.recordSolved(QDate(2026, 12, 18));
        QVERIFY(record.save(path));
        const DailyRecord read = DailyRecord::load(path);
        QCOMPARE(read.toLines(), record.toLines());
        QVERIFY(read.isSolved(QDate(2026, 12, 18)));
    }

    void damagedFilesReadAsEmpty_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no header") << QStringList{"2026-12-18"};
        QTest::newRow("not a date") << QStringList{"Quintrel daily puzzles 1", "tomorrow"};
        QTest::newRow("a date not in ISO form")
            << QStringList{"Quintrel daily puzzles 1", "18.12.2026"};
        QTest::newRow("a day that does not exist")
            << QStringList{"Quintrel daily puzzles 1", "2026-02-30"};
    }
    void damagedFilesReadAsEmpty() {
        QFETCH(QStringList, lines);
        QVERIFY(!DailyRecord::fromLines(lines));
    }
};

QTEST_GUILESS_MAIN(TestDailyRecord)
#include "test_daily_record.moc"
