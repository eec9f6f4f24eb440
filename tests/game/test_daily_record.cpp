// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record of days on which today's puzzle was solved: streaks and the file.
#include "game/daily_record.h"

#include <QTemporaryDir>
#include <QtTest>

#include <random>

// A data table holds its columns as meta-types, so this lets FileVerdict be a column and be
// fetched by name.
Q_DECLARE_METATYPE(FileVerdict)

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
        // Today can still be solved, so a run that reaches yesterday still counts: 1, not 0.
        QTest::newRow("yesterday, today still open") << QStringList{"2026-12-17"} << 1 << 1;
        QTest::newRow("three days to today")
            << QStringList{"2026-12-16", "2026-12-17", "2026-12-18"} << 3 << 3;
        QTest::newRow("a day missed")
            << QStringList{"2026-12-15", "2026-12-17", "2026-12-18"} << 2 << 2;
        // The 17th is missing, so the run that ended on the 16th is over and the streak is 0. The
        // longest run, the 10th to the 12th, stays 3.
        QTest::newRow("broken two days ago")
            << QStringList{"2026-12-10", "2026-12-11", "2026-12-12", "2026-12-16"} << 0 << 3;
        // Both days lie after the day asked about, so they give no streak, but the longest run
        // counts them whatever today is.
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

    // A day is helped while every solve of it was; the file keeps the mark.
    void helpedDays_data() {
        QTest::addColumn<QString>("solves"); // h helped, u unhelped, in turn, all of one day
        QTest::addColumn<bool>("helped");
        QTest::newRow("helped") << "h" << true;
        QTest::newRow("unhelped") << "u" << false;
        QTest::newRow("helped twice") << "hh" << true;
        QTest::newRow("then unhelped") << "hu" << false;
        // The order of solves does not matter: one unhelped solve clears the mark, and a later
        // helped one does not bring it back.
        QTest::newRow("unhelped first") << "uh" << false;
    }
    void helpedDays() {
        QFETCH(QString, solves);
        QFETCH(bool, helped);
        const QDate day(2026, 12, 18);
        DailyRecord record;
        for (const QChar solve : solves)
            record.recordSolved(day, solve == u'h');
        QVERIFY(record.isSolved(day));
        QCOMPARE(record.isHelped(day), helped);
        // A helped day counts for the streak like any other.
        QCOMPARE(record.streak(day), 1);
        QCOMPARE(record.toLines().mid(1), QStringList{helped ? "2026-12-18 helped" : "2026-12-18"});
        // Joined with a line feed alone here and with carriage return and line feed in
        // aDamagedLineCostsOnlyItsDay: both line ends must read alike.
        const DailyRecord read =
            DailyRecord::fromLines(ownFileLines(record.toLines().join(u'\n').toUtf8())).value;
        QCOMPARE(read, record);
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

    // A damaged line costs its day only.
    void aDamagedLineCostsOnlyItsDay_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<FileVerdict>("verdict");
        const QString header = "Quintrel daily puzzles 2";
        // Unlike the window settings, a record without a header is damaged, though its days are
        // still read.
        QTest::newRow("no header")
            << QStringList{"2026-12-18"} << QStringList{"2026-12-18"} << FileVerdict::Damaged;
        QTest::newRow("not a date")
            << QStringList{header, "2026-12-17", "tomorrow", "2026-12-18"}
            << QStringList{"2026-12-17", "2026-12-18"} << FileVerdict::Damaged;
        QTest::newRow("a date not in ISO form")
            << QStringList{header, "18.12.2026", "2026-12-17"} << QStringList{"2026-12-17"}
            << FileVerdict::Damaged;
        QTest::newRow("a day that does not exist")
            << QStringList{header, "2026-02-30", "2026-12-17"} << QStringList{"2026-12-17"}
            << FileVerdict::Damaged;
        // Blank lines, even one that holds a space, are skipped and are no damage.
        QTest::newRow("empty lines") << QStringList{header, "", "2026-12-17", " ", ""}
                                     << QStringList{"2026-12-17"} << FileVerdict::Whole;
        // toLines() gives the days in date order whatever the order in the file.
        QTest::newRow("in any order")
            << QStringList{header, "2026-12-18", "2026-12-17"}
            << QStringList{"2026-12-17", "2026-12-18"} << FileVerdict::Whole;
        QTest::newRow("helped days")
            << QStringList{header, "2026-12-18 helped", "2026-12-17", "2026-12-16 helped"}
            << QStringList{"2026-12-16 helped", "2026-12-17", "2026-12-18 helped"}
            << FileVerdict::Whole;
        QTest::newRow("a day of the first version")
            << QStringList{"Quintrel daily puzzles 1", "2026-12-17"} << QStringList{"2026-12-17"}
            << FileVerdict::Whole;
        // The mark must match exactly. A trailing space or a capital letter costs the whole line,
        // so the day is lost and does not come back as an unhelped one.
        QTest::newRow("a mark not this one")
            << QStringList{header, "2026-12-18 helped ", "2026-12-17 Helped", "2026-12-16"}
            << QStringList{"2026-12-16"} << FileVerdict::Damaged;
        QTest::newRow("a newer version") << QStringList{"Quintrel daily puzzles 3", "2026-12-17"}
                                         << QStringList{"2026-12-17"} << FileVerdict::Newer;
    }
    void aDamagedLineCostsOnlyItsDay() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, read);
        QFETCH(FileVerdict, verdict);
        const OwnFile<DailyRecord> file =
            DailyRecord::fromLines(ownFileLines(lines.join(QStringLiteral("\r\n")).toUtf8()));
        QCOMPARE(file.value.toLines().mid(1), read);
        QCOMPARE(file.verdict, verdict);
    }

    // Whatever is recorded, at and past the calendar's limits and the file's, reads back: a day
    // an ISO date cannot name is not recorded, and past the most days the oldest go.
    void daysReadBack() {
        std::mt19937_64 rng(7);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("daily.txt"));
        // The first two are the limits of a four-digit year and get recorded. Year 10000 and year
        // -1 are valid to QDate but outside them, and the last two are invalid: 2026 has no 29
        // February. That makes count 2.
        const QList<QDate> edges{
            QDate(1, 1, 1), QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-1, 12, 31),
            QDate(),        QDate(2026, 2, 29)};
        DailyRecord record;
        int count = 0;
        for (const QDate& day : edges) {
            record.recordSolved(day);
            count += day.isValid() && day.year() >= 1 && day.year() <= 9999;
        }
        QCOMPARE(record.daysSolved(), count);
        // From 0001-01-01 to 9999-12-31 there are 3,652,059 days, so the remainder, 0 to
        // 3,652,058, can reach each of them and none beyond. The other draw decides whether the
        // solve was helped.
        for (int i = 0; i < 300; ++i)
            record.recordSolved(QDate(1, 1, 1).addDays(qint64(rng() % 3'652'059)), rng() % 2);
        QVERIFY(record.save(path));
        QCOMPARE(DailyRecord::load(path), record);

        // Over two hundred years of days in a row.
        for (std::size_t i = 0; i < DailyRecord::kMaxDays + 10; ++i)
            record.recordSolved(QDate(2000, 1, 1).addDays(qint64(i)));
        // The run alone is ten days longer than the limit, so days must have gone.
        QCOMPARE(std::size_t(record.daysSolved()), DailyRecord::kMaxDays);
        // The latest day outlives the cut although it was among the first to be recorded: age goes
        // by date, not by order of entry.
        QVERIFY(record.isSolved(QDate(9999, 12, 31)));
        QVERIFY(!record.isSolved(QDate(1, 1, 1)));
        QVERIFY(record.save(path));
        const OwnFile<DailyRecord> read = DailyRecord::read(path);
        // Whole at the full count shows that the reader's own limits leave room for the largest
        // record that can be saved.
        QCOMPARE(read.verdict, FileVerdict::Whole);
        QCOMPARE(read.value, record);
    }
};

QTEST_GUILESS_MAIN(TestDailyRecord)
#include "test_daily_record.moc"
