// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures of the statistics window: solve times in bins with their marks, the best times,
// and the calendar of the daily puzzles.
#include "game/statistics_charts.h"

#include <QtTest>

namespace {

// One character a day: . unplayed, s solved, h helped, m missed, o open (today), _ coming.
QString statesText(const std::vector<DayState>& days) {
    // The enum value itself picks the letter, so the string must list the letters in the order of
    // the DayState values, and a new or moved state needs the same change here. The calendar rows
    // compare whole months as such strings.
    QString text;
    for (const DayState day : days)
        text += QStringLiteral(".shmo_").at(int(day));
    return text;
}

// Days as "2026-12-18" solved or "2026-12-18h" helped.
DailyRecord recordOf(const QStringList& days) {
    // Building the record through recordSolved lets the calendar rows run on the same structure
    // that play fills. The trailing h has to be cut off before parsing, since the ISO format would
    // otherwise yield an invalid date.
    DailyRecord record;
    for (const QString& day : days) {
        const bool helped = day.endsWith(u'h');
        record.recordSolved(QDate::fromString(helped ? day.chopped(1) : day, Qt::ISODate), helped);
    }
    return record;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. QFETCH finds a column by its name and type, so both must match between the two
// functions.
class TestStatisticsCharts : public QObject {
    Q_OBJECT
private slots:
    void histogram_data() {
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<QList<qint64>>("counts");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("bestBin");
        QTest::addColumn<int>("medianBin");
        QTest::addColumn<qint64>("median");
        // No times give no bins, and a missing best or median is written as -1 here.
        QTest::newRow("none") << QList<qint64>{} << qint64(0) << qint64(0) << QList<qint64>{}
                              << false << -1 << -1 << qint64(-1);
        // The first bin starts at the time rounded down to a multiple of the width: 83512 becomes
        // 83000.
        QTest::newRow("one") << QList<qint64>{83512} << qint64(83000) << qint64(1000)
                             << QList<qint64>{1} << false << 0 << 0 << qint64(83512);
        // Counting from 30000 in steps of 10000, 42000 and 45000 share bin 1, 61000 falls in bin 3
        // and 90000 in bin 6. Empty bins between them stay in the list. The input is unsorted, and
        // the median is the third of the sorted times.
        QTest::newRow("ten seconds wide, from a multiple of ten")
            << QList<qint64>{61000, 30000, 90000, 45000, 42000} << qint64(30000) << qint64(10000)
            << QList<qint64>{1, 2, 0, 1, 0, 0, 1} << false << 0 << 1 << qint64(45000);
        // Bin 8 starts at 60000 + 8 * 15000 = 180000, three times the median. The hour-long solve
        // lies far past that bin's end, so it is counted there and the bin is marked open.
        QTest::newRow("a slow solve in an open last bin")
            << QList<qint64>{60000, 60000, 60000, 60000, 60000,
                             60000, 60000, 60000, 60000, 3'600'000}
            << qint64(60000) << qint64(15000) << QList<qint64>{9, 0, 0, 0, 0, 0, 0, 0, 1} << true
            << 0 << 0 << qint64(60000);
        // The last bin again starts at three times the median, 3000, but 3500 is below its end at
        // 4000, so nothing spills over and it isn't open.
        QTest::newRow("cut short, the slowest still within the last bin")
            << QList<qint64>{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 3500}
            << qint64(1000) << qint64(1000) << QList<qint64>{9, 0, 1} << false << 0 << 0
            << qint64(1000);
        // With every time at zero the width must still be 1000 and not zero.
        QTest::newRow("all at nought") << QList<qint64>{0, 0} << qint64(0) << qint64(1000)
                                       << QList<qint64>{2} << false << 0 << 0 << qint64(0);
        // The width is a day times 2^20, about 9.06e13 ms, which puts the longest time in bin 11,
        // the last of twelve; half that width would need 23 bins. With an even count the median is
        // the mean of the middle two, rounded down. The product starts from a qint64 because it
        // would overflow an int.
        QTest::newRow("the longest time there is")
            << QList<qint64>{0, 999'999'999'999'999} << qint64(0)
            << qint64(24 * 3'600'000) * (1 << 20)
            << QList<qint64>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1} << false << 0 << 5
            << qint64(499'999'999'999'999);
    }
    void histogram() {
        QFETCH(QList<qint64>, times);
        QFETCH(qint64, first);
        QFETCH(qint64, width);
        QFETCH(QList<qint64>, counts);
        QFETCH(bool, open);
        QFETCH(int, bestBin);
        QFETCH(int, medianBin);
        QFETCH(qint64, median);
        const TimeHistogram h = timeHistogram(std::vector<qint64>(times.begin(), times.end()));
        QCOMPARE(h.firstMs, first);
        QCOMPARE(h.binMs, width);
        QCOMPARE(QList<qint64>(h.counts.begin(), h.counts.end()), counts);
        QCOMPARE(h.lastIsOpen, open);
        QVERIFY(h.counts.size() <= 12);
        // binOf is asked only when there is a value, so the empty row compares -1 with -1.
        QCOMPARE(h.bestMs ? h.binOf(*h.bestMs) : -1, bestBin);
        QCOMPARE(h.medianMs ? h.binOf(*h.medianMs) : -1, medianBin);
        QCOMPARE(h.medianMs.value_or(-1), median);
        // With no times there is neither a best time nor a smallest element to dereference.
        if (!times.isEmpty())
            QCOMPARE(*h.bestMs, *std::min_element(times.begin(), times.end()));
    }

    void bestSolves_data() {
        QTest::addColumn<QStringList>("solves"); // "ms day", the day "-" for none
        QTest::addColumn<QStringList>("best");
        QTest::newRow("fastest first")
            << QStringList{"300 2026-01-03", "100 2026-01-01", "200 2026-01-02"}
            << QStringList{"100 2026-01-01", "200 2026-01-02", "300 2026-01-03"};
        // An invalid QDate compares as earlier than every valid one, so sorting by time and then
        // plainly by day would put the undated solve first instead of last.
        QTest::newRow("equal times: the earlier day, then none")
            << QStringList{"100 -", "100 2026-05-01", "100 2026-01-01"}
            << QStringList{"100 2026-01-01", "100 2026-05-01", "100 -"};
        // The solves go in slowest first and only the ten fastest may come back, in rising order.
        // Days are padded to two digits because the ISO format requires them.
        QStringList twelve, ten;
        for (int i = 12; i >= 1; --i)
            twelve << QStringLiteral("%1 2026-02-%2").arg(i * 1000).arg(i, 2, 10, QChar(u'0'));
        for (int i = 1; i <= 10; ++i)
            ten << QStringLiteral("%1 2026-02-%2").arg(i * 1000).arg(i, 2, 10, QChar(u'0'));
        QTest::newRow("ten of twelve") << twelve << ten;
    }
    void bestSolves() {
        QFETCH(QStringList, solves);
        QFETCH(QStringList, best);
        std::vector<TimedSolve> given;
        for (const QString& solve : solves) {
            const QStringList fields = solve.split(u' ');
            // The day "-" doesn't parse and so becomes an invalid QDate, which stands for a solve
            // without a day.
            given.push_back({fields[0].toLongLong(), QDate::fromString(fields[1], Qt::ISODate)});
        }
        QStringList got;
        // The leading :: is needed, as the test slot of the same name hides the free function
        // inside this class.
        for (const TimedSolve& solve : ::bestSolves(given))
            got << QStringLiteral("%1 %2").arg(solve.ms).arg(
                solve.day.isValid() ? solve.day.toString(Qt::ISODate) : QStringLiteral("-"));
        QCOMPARE(got, best);
    }

    // The grades in the window's order, and each grade's solves gathered from every dictionary.
    void solvesByGrade() {
        // The 3000 ms solve was helped and must not show up among the times of its grade, though
        // it is the fastest.
        Statistics statistics;
        const QString hard = QStringLiteral("Hard");
        statistics.recordSolved({QStringLiteral("a.txt"), hard}, 5000, false, QDate(2026, 3, 1));
        statistics.recordSolved({QStringLiteral("b.txt"), hard}, 4000, false);
        statistics.recordSolved({QStringLiteral("b.txt"), hard}, 3000, true, QDate(2026, 3, 2));
        statistics.recordSolved({QStringLiteral("a.txt"), QStringLiteral("Easy")}, 1000, false);
        statistics.recordSolved({QStringLiteral("a.txt"), QString()}, 2000, false);
        statistics.recordSolved({QStringLiteral("a.txt"), QStringLiteral("Zany")}, 2000, false);
        // Medium is listed without a single solve, the empty grade appears as "Any", and a grade
        // outside the usual ones comes last.
        QCOMPARE(chartGrades(statistics), QStringList({"Easy", "Medium", "Hard", "Any", "Zany"}));
        QCOMPARE(solvesOfGrade(statistics, hard),
                 std::vector<TimedSolve>({{5000, QDate(2026, 3, 1)}, {4000, QDate()}}));
        QCOMPARE(solvesOfGrade(statistics, QStringLiteral("Any")),
                 std::vector<TimedSolve>({{2000, QDate()}}));
        QVERIFY(solvesOfGrade(statistics, QStringLiteral("Medium")).empty());
    }

    void calendar_data() {
        QTest::addColumn<QStringList>("days");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("before"); // the month before today's
        QTest::addColumn<QString>("month");  // today's
        QTest::addColumn<int>("streak");
        QTest::addColumn<QList<int>>("totals"); // solved, helped, missed
        const QDate today(2026, 12, 18);
        QTest::newRow("nothing yet")
            << QStringList{} << today << QString(30, u'.')
            << QString(17, u'.') + u'o' + QString(13, u'_') << 0 << QList<int>{0, 0, 0};
        // Days before the first recorded one count as unplayed, later gaps as missed: November 30
        // and December 1 to 15 make 16. Helped days are included in the 4 solved and keep the
        // streak going, and today, still open, doesn't break it.
        QTest::newRow("missed from the first day on, today open")
            << QStringList{"2026-11-28", "2026-11-29h", "2026-12-16", "2026-12-17h"} << today
            << QString(27, u'.') + "shm"
            << "mmmmmmmmmmmmmmmsho" + QString(13, u'_') << 2 << QList<int>{4, 2, 16};
        QTest::newRow("today solved")
            << QStringList{"2026-12-18"} << today << QString(30, u'.')
            << QString(17, u'.') + u's' + QString(13, u'_') << 1 << QList<int>{1, 0, 0};
        // The solve of 2024 lies outside the two months shown, so it isn't in the totals, yet as
        // the first day on record it turns all of December 2027 from unplayed into missed.
        QTest::newRow("across the year, a leap February before")
            << QStringList{"2024-02-29", "2028-01-01h"} << QDate(2028, 1, 2) << QString(31, u'm')
            << "ho" + QString(29, u'_') << 1 << QList<int>{1, 1, 31};
    }
    void calendar() {
        QFETCH(QStringList, days);
        QFETCH(QDate, today);
        QFETCH(QString, before);
        QFETCH(QString, month);
        QFETCH(int, streak);
        QFETCH(QList<int>, totals);
        const DailyCalendar calendar = dailyCalendar(recordOf(days), today, 2);
        QCOMPARE(calendar.months.size(), std::size_t(2));
        // Only the year and month are read from this date, so it doesn't matter if addMonths
        // shortens the day to fit. For January it moves to December of the year before.
        const QDate previous = today.addMonths(-1);
        QCOMPARE(calendar.months[0].year, previous.year());
        QCOMPARE(calendar.months[0].month, previous.month());
        QCOMPARE(calendar.months[1].month, today.month());
        QCOMPARE(statesText(calendar.months[0].days), before);
        QCOMPARE(statesText(calendar.months[1].days), month);
        QCOMPARE(calendar.streak, streak);
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE((QList<int>{calendar.solved, calendar.helped, calendar.missed}), totals);
    }

    // Twelve whole months by default, the last of them today's.
    void aYearOfMonths() {
        // Today is a 31st, a day that several of the earlier months lack, so stepping back must
        // neither skip nor repeat a month: March 2026 back to April 2025 makes twelve.
        const DailyCalendar calendar = dailyCalendar(DailyRecord(), QDate(2026, 3, 31));
        QCOMPARE(calendar.months.size(), std::size_t(12));
        QCOMPARE(calendar.months.front().year, 2025);
        QCOMPARE(calendar.months.front().month, 4);
        QCOMPARE(calendar.months.back().month, 3);
        QCOMPARE(calendar.months.back().days.size(), std::size_t(31));
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc include
// after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestStatisticsCharts)
#include "test_statistics_charts.moc"
