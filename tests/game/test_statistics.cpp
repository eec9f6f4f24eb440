// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's statistics: the counting rules, and the file that keeps them.
#include "game/statistics.h"
#include "test_files.h"

#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <random>

#include <sys/stat.h>

namespace {

// The second part of the key is empty, and the file writes an empty part as "-". This is the key
// the tests use when the key itself doesn't matter.
const StatisticsKey kEnglish{QStringLiteral("english1.txt"), QString()};

// Steps: s started, u solved unassisted, a solved assisted, x abandoned; the times of unassisted
// solves are 1000, 2000, ... in turn.
Statistics played(const QString& steps, const StatisticsKey& key = kEnglish) {
    // The clock advances only inside the 'u' branch, so "susasu" gives times 1000 and 2000 however
    // many other steps lie between. An assisted solve is recorded with 1 ms, less than any
    // unassisted one here: if assisted times counted, the best would come out as 1 and the rows
    // expecting 1000 would fail. Other characters are skipped.
    Statistics statistics;
    qint64 time = 0;
    for (const QChar step : steps) {
        if (step == u's')
            statistics.recordStarted(key);
        else if (step == u'u')
            statistics.recordSolved(key, time += 1000, false);
        else if (step == u'a')
            statistics.recordSolved(key, 1, true);
        else if (step == u'x')
            statistics.recordAbandoned(key);
    }
    return statistics;
}

// Statistics of several keys with names that need care in a file.
Statistics sample() {
    Statistics statistics;
    // Names chosen against the file's own syntax: blanks and line ends would split a record, "%"
    // begins an escape, and a second part that really is "-" must not be mistaken for an empty
    // one. The last key is empty in both parts.
    const std::vector<StatisticsKey> keys{
        kEnglish,
        {QStringLiteral("english1.txt"), QStringLiteral("Hard")},
        {QStringLiteral("my words - 100% ünïcode\U0001F600.txt"), QStringLiteral("-")},
        {QStringLiteral(" two\tblanks\r\n "), QStringLiteral("Easy")},
        {QString(), QString()},
    };
    // n runs 0, 3, 6, 9, 12, so the keys get 1, 4, 7, 10 and 13 solves and no two have the same
    // counts.
    int n = 0;
    for (const StatisticsKey& key : keys) {
        for (int i = 0; i <= n; ++i) {
            statistics.recordStarted(key);
            // The remainder scatters the times between 5000 and 84190 without sorting them: for n
            // = 3 the unassisted ones are 28757, 44595 and 76271. Each third solve is assisted, so
            // it counts as solved but leaves no time.
            statistics.recordSolved(key, 5000 + 7919 * ((i * 13 + n) % 11), i % 3 == 2);
        }
        // One game more is started than solved. It is abandoned for n = 3 and 9, which ends the
        // current streak there, and left open for the other keys.
        statistics.recordStarted(key);
        if (n % 2)
            statistics.recordAbandoned(key);
        n += 3;
    }
    return statistics;
}

} // namespace

// Lets FileVerdict travel through addColumn and QFETCH, which pass values as QVariant. It stands
// before the class because the specialisation must be seen before its first use.
Q_DECLARE_METATYPE(FileVerdict)

class TestStatistics : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row, so the two names must change together.
    void counting_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("started");
        QTest::addColumn<int>("solved");
        QTest::addColumn<int>("unassisted");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("longest");
        QTest::addColumn<qint64>("best"); // -1 for none
        QTest::newRow("nothing") << "" << 0 << 0 << 0 << 0 << 0 << qint64(-1);
        QTest::newRow("started only") << "sss" << 3 << 0 << 0 << 0 << 0 << qint64(-1);
        QTest::newRow("a streak") << "sususu" << 3 << 3 << 3 << 3 << 3 << qint64(1000);
        // Traced: three unassisted solves bring the streak to 3, the assisted one sets it to 0,
        // and the last makes it 1. So 5 are solved, 4 of them unassisted, with a current streak of
        // 1 and a longest of 3.
        QTest::newRow("an assisted solve ends the streak")
            << "susususasu" << 5 << 5 << 4 << 1 << 3 << qint64(1000);
        QTest::newRow("an abandoned game ends the streak")
            << "sususxsu" << 4 << 3 << 3 << 1 << 2 << qint64(1000);
        // Two games are started and never finished between the solves. Only recordAbandoned and an
        // assisted solve break a streak, so it still reaches 2.
        QTest::newRow("starting does not end it")
            << "susssu" << 4 << 2 << 2 << 2 << 2 << qint64(1000);
        QTest::newRow("assisted only") << "sasa" << 2 << 2 << 0 << 0 << 0 << qint64(-1);
        // The streak goes 0, 1, 2, 3, then 0 at the second abandoned game, then 1, 2. The longest
        // stays at 3 although the current one ends at 2.
        QTest::newRow("the longest is kept")
            << "sxsusususxsusu" << 7 << 5 << 5 << 2 << 3 << qint64(1000);
    }
    void counting() {
        QFETCH(QString, steps);
        QFETCH(int, started);
        QFETCH(int, solved);
        QFETCH(int, unassisted);
        QFETCH(int, current);
        QFETCH(int, longest);
        QFETCH(qint64, best);
        const PuzzleStatistics s = played(steps).of(kEnglish);
        QCOMPARE(s.started, started);
        QCOMPARE(s.solved, solved);
        QCOMPARE(s.solvedUnassisted, unassisted);
        QCOMPARE(s.currentStreak, current);
        QCOMPARE(s.longestStreak, longest);
        // -1 can stand for "no best time" because a recorded time is never below 0: negative ones
        // are taken as 0.
        QCOMPARE(s.bestMs.value_or(-1), best);
        // One time is kept for each unassisted solve. This holds as long as a row has no more than
        // Statistics::kMaxTimes of them.
        QCOMPARE(qsizetype(s.timesMs.size()), unassisted);
    }

    void keysAreApart() {
        Statistics statistics = played("su");
        // Same dictionary, different second part: the two parts together make the key, so nothing
        // recorded here may show under kEnglish.
        const StatisticsKey hard{kEnglish.dictionary, QStringLiteral("Hard")};
        statistics.recordStarted(hard);
        statistics.recordSolved(hard, 10, true);
        QCOMPARE(statistics.of(kEnglish).solvedUnassisted, 1);
        QCOMPARE(statistics.of(hard).solvedUnassisted, 0);
        QCOMPARE(statistics.of(hard).solved, 1);
        // Asking for a key that was never recorded gives empty statistics, not an error.
        QCOMPARE(statistics.of({QStringLiteral("other.txt"), QString()}), PuzzleStatistics());
    }

    void dictionaryName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "english1.txt"
                               << "english1.txt";
        // Only the last part of the path is kept, so a dictionary keeps its statistics when its
        // folder changes. Upper and lower case stay as they are.
        QTest::newRow("in a folder") << "/home/me/Games/Words.TXT"
                                     << "Words.TXT";
        QTest::newRow("relative") << "lists/english1.txt"
                                  << "english1.txt";
    }
    void dictionaryName() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(statisticsDictionaryName(path), name);
    }

    void median_data() {
        QTest::addColumn<QList<qint64>>("times");
        QTest::addColumn<qint64>("median"); // -1 for none
        QTest::newRow("none") << QList<qint64>{} << qint64(-1);
        QTest::newRow("one") << QList<qint64>{42} << qint64(42);
        QTest::newRow("odd, in any order") << QList<qint64>{9, 1, 5, 3, 7} << qint64(5);
        // Sorted these are 10, 20, 30, 40, and the middle two give (20 + 30) / 2 = 25.
        QTest::newRow("even: the mean of the middle two")
            << QList<qint64>{40, 10, 30, 20} << qint64(25);
        QTest::newRow("even, rounded down") << QList<qint64>{1, 2} << qint64(1);
        QTest::newRow("even, equal middle") << QList<qint64>{3, 7, 7, 9} << qint64(7);
        // The mean lies half a millisecond above the smaller time and is rounded down to it. The
        // values are too large for 32-bit arithmetic.
        QTest::newRow("large times") << QList<qint64>{999'999'999'999'998, 999'999'999'999'999}
                                     << qint64(999'999'999'999'998);
    }
    void median() {
        QFETCH(QList<qint64>, times);
        QFETCH(qint64, median);
        PuzzleStatistics s;
        // Only the times are filled in, with no counts and no best time: the median comes from the
        // list alone. The list is given unsorted in some rows, so medianMs may not rely on its
        // order.
        s.timesMs.assign(times.begin(), times.end());
        QCOMPARE(s.medianMs().value_or(-1), median);
    }

    // Old times go once there are too many, but the best time stays.
    void timesAreLimited() {
        Statistics statistics;
        // The fastest solve comes first, so it is the one pushed out when kMaxTimes more follow.
        // From then on the best time can't be found again from the list and has to be kept by
        // itself.
        statistics.recordSolved(kEnglish, 1, false);
        for (std::size_t i = 0; i < Statistics::kMaxTimes; ++i)
            statistics.recordSolved(kEnglish, 5000, false);
        const PuzzleStatistics s = statistics.of(kEnglish);
        QCOMPARE(s.timesMs.size(), Statistics::kMaxTimes);
        QCOMPARE(s.bestMs.value_or(-1), 1);
        QCOMPARE(s.medianMs().value_or(-1), 5000);
        // The count goes on past the limit, so it is one more than the number of times held.
        QCOMPARE(s.solvedUnassisted, qint64(Statistics::kMaxTimes) + 1);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistics.txt"));
        // The reader has to accept this record although it has fewer times than unassisted solves,
        // because the list is full. With a shorter list the same difference marks a damaged line,
        // as in the row "a time missing" further down.
        QVERIFY(statistics.save(path));
        QCOMPARE(Statistics::load(path), statistics);
    }

    void negativeTimeCountsAsNothing() {
        Statistics statistics;
        statistics.recordSolved(kEnglish, -5, false);
        // The result must be 0, a real best time, and not the -1 that would mean none was
        // recorded.
        QCOMPARE(statistics.of(kEnglish).bestMs.value_or(-1), 0);
    }

    void fileHoldsWhatWasWritten() {
        QTemporaryDir dir;
        // The folder does not exist yet, so save has to make it.
        const QString path = dir.filePath(QStringLiteral("new folder/statistics.txt"));
        const Statistics statistics = sample();
        QVERIFY(statistics.save(path));
        QCOMPARE(Statistics::load(path), statistics);
        // And again over the old file.
        Statistics more = statistics;
        more.recordSolved(kEnglish, 1234, false);
        QVERIFY(more.save(path));
        QCOMPARE(Statistics::load(path), more);
    }

    void fileFormat() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistics.txt"));
        // Five games started, four solved, three of them unassisted. The assisted solve cuts the
        // first streak at 1, the next two solves make the longest 2, and the abandoned game leaves
        // the current one at 0.
        Statistics statistics = played("susasususx");
        statistics.recordStarted({QStringLiteral("a b-c%.txt"), QStringLiteral("Easy")});
        QVERIFY(statistics.save(path));
        // After the two parts of the key come started, solved, unassisted, current streak, longest
        // streak, best time and then the times. Keys are written in sorted order, so the one
        // recorded last comes first. A blank, "-" and "%" in a name become %20, %2D and %25, which
        // leaves a bare "-" free to mean an empty part or no best time. Changing these bytes
        // changes what existing files mean.
        QCOMPARE(readBytes(path), QByteArray("Quintrel statistics 2\r\n"
                                             "a%20b%2Dc%25.txt Easy 1 0 0 0 0 -\r\n"
                                             "english1.txt - 5 4 3 0 2 1000 1000 2000 3000\r\n"));
    }

    // The days of the times sit on a line of their own, for the last times of a key; a file of
    // the first version, or a damaged days line, leaves the times without days and costs only
    // the days line.
    void daysOfTimes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("days"); // of the times of key "a", "-" for none
        QTest::addColumn<FileVerdict>("verdict");
        // Three solves with the times 5, 6 and 7. Each row expects these times to survive,
        // whatever becomes of the days line.
        const QByteArray counts = "a - 3 3 3 3 3 5 5 6 7\r\n";
        QTest::newRow("a file of the first version")
            << "Quintrel statistics 1\r\n" + counts << QStringList{"-", "-", "-"}
            << FileVerdict::Whole;
        // Days are matched from the end: two days for three times belong to 6 and 7, and the
        // oldest time has none.
        QTest::newRow("the last times dated")
            << "Quintrel statistics 2\r\n" + counts + "@days a - 2026-12-17 2026-12-18\r\n"
            << QStringList{"-", "2026-12-17", "2026-12-18"} << FileVerdict::Whole;
        // The days line may stand before the counts it belongs to, so the reader can't settle it
        // until the other lines are known. A "-" among the days marks a time without one.
        QTest::newRow("before its counts, a gap")
            << "Quintrel statistics 2\r\n@days a - 2026-12-16 - 2026-12-18\r\n" + counts
            << QStringList{"2026-12-16", "-", "2026-12-18"} << FileVerdict::Whole;
        // The first "-" is the key's empty second part, and the four entries after it are one too
        // many for three times. The line is dropped whole, not cut to fit.
        QTest::newRow("more days than times")
            << "Quintrel statistics 2\r\n" + counts + "@days a - - - - 2026-12-18\r\n"
            << QStringList{"-", "-", "-"} << FileVerdict::Damaged;
        QTest::newRow("no key of its own")
            << "Quintrel statistics 2\r\n" + counts + "@days b - 2026-12-18\r\n"
            << QStringList{"-", "-", "-"} << FileVerdict::Damaged;
        // The first days line of a key stands and the second is refused, so the last time keeps
        // the 18th.
        QTest::newRow("a key's second")
            << "Quintrel statistics 2\r\n" + counts +
                   "@days a - 2026-12-18\r\n@days a - 2026-12-17\r\n"
            << QStringList{"-", "-", "2026-12-18"} << FileVerdict::Damaged;
        // 30 February does not exist, and the good day before it on the line is lost too: a days
        // line is taken whole or not at all.
        QTest::newRow("not a day")
            << "Quintrel statistics 2\r\n" + counts + "@days a - 2026-12-18 2026-02-30\r\n"
            << QStringList{"-", "-", "-"} << FileVerdict::Damaged;
        QTest::newRow("no days") << "Quintrel statistics 2\r\n" + counts + "@days a -\r\n"
                                 << QStringList{"-", "-", "-"} << FileVerdict::Damaged;
    }
    void daysOfTimes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, days);
        QFETCH(FileVerdict, verdict);
        const OwnFile<Statistics> read = Statistics::fromLines(ownFileLines(bytes));
        QCOMPARE(read.verdict, verdict);
        const PuzzleStatistics s = read.value.of({QStringLiteral("a"), QString()});
        QCOMPARE(s.timesMs, std::vector<qint64>({5, 6, 7}));
        QStringList read_days;
        // timeDays runs alongside timesMs with one entry for each time, and an invalid QDate means
        // that the day is not known.
        for (const QDate& day : s.timeDays)
            read_days << (day.isValid() ? day.toString(Qt::ISODate) : QStringLiteral("-"));
        QCOMPARE(read_days, days);
    }

    void daysAreWrittenFromTheFirstKnown() {
        Statistics statistics;
        statistics.recordSolved(kEnglish, 9000, false);
        // A time recorded without a day may come before dated ones. The leading gap is not
        // written, since matching from the end restores it.
        statistics.recordSolved(kEnglish, 8000, false, QDate(2026, 12, 17));
        statistics.recordSolved(kEnglish, 7000, true, QDate(2026, 12, 17)); // helped: no time
        statistics.recordSolved(kEnglish, 6000, false, QDate(10000, 1, 1)); // beyond ISO
        statistics.recordSolved(kEnglish, 5000, false, QDate(2026, 12, 18));
        // mid(1) skips the header line. The days line begins at the time 8000, the first with a
        // known day, and the day in the year 10000 becomes "-" because it has no four-digit ISO
        // form. No start was recorded, so the line has 0 started and 5 solved, which the reader
        // must accept.
        QCOMPARE(statistics.toLines().mid(1),
                 QStringList({"english1.txt - 0 5 4 2 2 5000 9000 8000 6000 5000",
                              "@days english1.txt - 2026-12-17 - 2026-12-18"}));
        const OwnFile<Statistics> read = Statistics::fromLines(
            ownFileLines(statistics.toLines().join(QStringLiteral("\r\n")).toUtf8()));
        QCOMPARE(read.verdict, FileVerdict::Whole);
        QCOMPARE(read.value, statistics);
    }

    // Inside a line U+FEFF is a character like any other, also at a name's start.
    void aNameMayBeginWithU_FEFF() {
        const StatisticsKey marked{QString(QChar(0xFEFF)), QString(QChar(0xFEFF)) + u'x'};
        Statistics statistics;
        statistics.recordStarted(marked);
        statistics.recordStarted({});
        // The marked key and the empty one must remain two entries. A comparison that ignored
        // U+FEFF would merge them or put them in another order.
        QCOMPARE(statistics.all().size(), std::size_t(2));
        QCOMPARE(statistics.all().rbegin()->first, marked);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistics.txt"));
        QVERIFY(statistics.save(path));
        QCOMPARE(Statistics::load(path), statistics);
    }

    void missingFileGivesFreshStatistics() {
        QTemporaryDir dir;
        QCOMPARE(Statistics::load(dir.filePath(QStringLiteral("none.txt"))), Statistics());
    }

    // A damaged line costs itself only: the lines around it are read, and the file is kept aside
    // before anything is written over it.
    void aDamagedLineCostsOnlyItself_data() {
        QTest::addColumn<QByteArray>("line");
        // Each line here breaks one rule of the record. The writer has a single spelling for each
        // value, and the reader refuses others: no signs, no leading zeros, no blank at the end.
        QTest::newRow("too few fields") << QByteArray("english1.txt - 1 1 1 1 1\r\n");
        QTest::newRow("a sign") << QByteArray("english1.txt - +1 0 0 0 0 -\r\n");
        QTest::newRow("negative") << QByteArray("english1.txt - -1 0 0 0 0 -\r\n");
        QTest::newRow("leading zero") << QByteArray("english1.txt - 01 0 0 0 0 -\r\n");
        // One more than 999999999999999, the largest number a field may hold.
        QTest::newRow("too large") << QByteArray("english1.txt - 1000000000000000 0 0 0 0 -\r\n");
        QTest::newRow("not a number") << QByteArray("english1.txt - x 0 0 0 0 -\r\n");
        QTest::newRow("blank at the end") << QByteArray("english1.txt - 1 0 0 0 0 - \r\n");
        // The file already has a line for "y" with one game started. The first line wins, and the
        // 7 is neither added nor put in its place.
        QTest::newRow("a second line of a key") << QByteArray("y - 7 0 0 0 0 -\r\n");
        // %61 is the letter "a", which the writer leaves unescaped. Accepting both spellings would
        // let two different lines name the same key.
        QTest::newRow("name spelt another way") << QByteArray("%61 - 1 0 0 0 0 -\r\n");
        QTest::newRow("name not UTF-8") << QByteArray("%FF - 1 0 0 0 0 -\r\n");
        QTest::newRow("a byte not UTF-8") << QByteArray("\xFF - 1 0 0 0 0 -\r\n");
        // The counts must agree with each other: unassisted at most solved, current streak at most
        // longest, longest at most unassisted. Here 2 unassisted solves stand against 1 solved.
        QTest::newRow("unassisted beyond solved") << QByteArray("a - 2 1 2 0 0 5 5 5\r\n");
        QTest::newRow("streak beyond longest") << QByteArray("a - 2 2 2 2 1 5 5 5\r\n");
        QTest::newRow("longest beyond unassisted") << QByteArray("a - 3 3 1 0 2 5 5\r\n");
        // Two unassisted solves but a single time after the best one. The first 5 is the best time
        // and not part of the list.
        QTest::newRow("a time missing") << QByteArray("a - 2 2 2 0 2 5 5\r\n");
        QTest::newRow("a time too many") << QByteArray("a - 2 2 1 0 1 5 5 5\r\n");
        QTest::newRow("best missing") << QByteArray("a - 1 1 1 1 1 - 5\r\n");
        QTest::newRow("best without a solve") << QByteArray("a - 1 0 0 0 0 5\r\n");
        QTest::newRow("best beyond a time") << QByteArray("a - 1 1 1 1 1 6 5\r\n");
        // A missing line end alone is no damage. What gives the cut away is that 3 unassisted
        // solves have only the times 1000 and 2000.
        QTest::newRow("cut short") << QByteArray("english1.txt - 5 4 3 2 2 1000 1000 2000");
    }
    void aDamagedLineCostsOnlyItself() {
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistics.txt"));
        // The damaged line last, as a file cut short has it.
        writeBytes(path, "Quintrel statistics 1\r\ny - 1 0 0 0 0 -\r\nz - 2 0 0 0 0 -\r\n" + line);
        Statistics expected;
        expected.recordStarted({QStringLiteral("y"), QString()});
        expected.recordStarted({QStringLiteral("z"), QString()});
        expected.recordStarted({QStringLiteral("z"), QString()});
        const OwnFile<Statistics> read = Statistics::read(path);
        QCOMPARE(read.value, expected);
        QCOMPARE(read.verdict, FileVerdict::Damaged);
        // keptAs is the path of the copy. It must end in the damaged bytes exactly as they stood,
        // so that nothing is lost when the file is written again.
        QCOMPARE(readBytes(read.keptAs).right(line.size()), line);
        // What is recorded after it is kept whole, and so is the copy.
        const Statistics statistics = sample();
        QVERIFY(statistics.save(path));
        QCOMPARE(Statistics::load(path), statistics);
        // Saving over the original must leave the copy alone.
        QCOMPARE(readBytes(read.keptAs).right(line.size()), line);
    }

    void filesNotReadWhole_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<FileVerdict>("verdict");
        QTest::addColumn<int>("records");
        QTest::newRow("empty") << QByteArray() << FileVerdict::Missing << 0;
        QTest::newRow("foreign") << QByteArray("[settings]\r\ncolour=blue\r\n")
                                 << FileVerdict::Unreadable << 0;
        // The length is given because the first byte is zero, where a plain literal would end and
        // give an empty array.
        QTest::newRow("binary") << QByteArray("\x00\xFF\xFE\x01 stats", 10)
                                << FileVerdict::Unreadable << 0;
        // Without a header the file counts as damaged, but a line that reads as a record is still
        // used.
        QTest::newRow("no header")
            << QByteArray("a - 1 0 0 0 0 -\r\n") << FileVerdict::Damaged << 1;
        // Lines this version understands are read, and the one it doesn't is not counted as
        // damage, since a newer version may have meant it.
        QTest::newRow("a newer version")
            << QByteArray("Quintrel statistics 3\r\na - 1 0 0 0 0 -\r\nmore to come\r\n")
            << FileVerdict::Newer << 1;
    }
    void filesNotReadWhole() {
        QFETCH(QByteArray, bytes);
        QFETCH(FileVerdict, verdict);
        QFETCH(int, records);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistics.txt"));
        writeBytes(path, bytes);
        const OwnFile<Statistics> read = Statistics::read(path);
        QCOMPARE(read.verdict, verdict);
        QCOMPARE(int(read.value.all().size()), records);
        // Kept aside only when something in it could not be read.
        const bool lost = verdict == FileVerdict::Damaged || verdict == FileVerdict::Unreadable;
        // An empty or newer file has nothing to rescue, so keptAs stays empty and reading it gives
        // no bytes.
        QCOMPARE(readBytes(read.keptAs), lost ? bytes : QByteArray());
        // A newer version's file is never replaced.
        QCOMPARE(sample().save(path), verdict != FileVerdict::Newer);
        // The refused save must leave the bytes untouched. In the other cases, damaged and
        // unreadable included, the file is replaced and then reads back whole.
        if (verdict == FileVerdict::Newer)
            QCOMPARE(readBytes(path), bytes);
        else
            QCOMPARE(Statistics::load(path), sample());
    }

    void goodFilesOfOtherSystemsAreRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("LF line ends") << QByteArray("Quintrel statistics 1\na - 1 1 1 1 1 5 5\n");
        // Here a lone CR ends the header line, and the record ends with the file.
        QTest::newRow("no last line end") << QByteArray("Quintrel statistics 1\ra - 1 1 1 1 1 5 5");
        QTest::newRow("a byte-order mark")
            << QByteArray("\xEF\xBB\xBFQuintrel statistics 1\r\na - 1 1 1 1 1 5 5\r\n");
        QTest::newRow("blank lines")
            << QByteArray("\r\nQuintrel statistics 1\r\n \r\n\r\na - 1 1 1 1 1 5 5\r\n\r\n");
    }
    void goodFilesOfOtherSystemsAreRead() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistics.txt"));
        writeBytes(path, bytes);
        Statistics expected;
        expected.recordStarted({QStringLiteral("a"), QString()});
        // One start and one unassisted solve in 5 ms give exactly the record "1 1 1 1 1 5 5" of
        // the rows.
        expected.recordSolved({QStringLiteral("a"), QString()}, 5, false);
        const OwnFile<Statistics> read = Statistics::read(path);
        QCOMPARE(read.value, expected);
        QCOMPARE(read.verdict, FileVerdict::Whole);
        QVERIFY(read.keptAs.isEmpty());
    }

    void keysInAnyOrderAreRead() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistics.txt"));
        // The writer sorts its keys, but the reader must not depend on that.
        writeBytes(path, "Quintrel statistics 1\r\nb - 1 0 0 0 0 -\r\na - 2 0 0 0 0 -\r\n");
        const Statistics read = Statistics::load(path);
        QCOMPARE(read.of({QStringLiteral("a"), QString()}).started, 2);
        QCOMPARE(read.of({QStringLiteral("b"), QString()}).started, 1);
    }

    void onlyRegularFilesAreRead() {
        QTemporaryDir dir;
        QCOMPARE(Statistics::load(dir.path()), Statistics()); // a folder
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        // Opening a FIFO to read normally blocks until somebody opens it to write. Nobody does
        // here, so a reader that did not check the kind of file first would hang the test.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(Statistics::load(fifo), Statistics()); // returns instead of waiting
    }

    // A good file, but beyond the limit: what lies within it is read, and the file kept.
    void aFileBeyondTheLimitIsReadAsFarAsIt() {
        QTemporaryDir dir;
        const QString large = dir.filePath(QStringLiteral("statistics.txt"));
        QByteArray bytes = "Quintrel statistics 1\r\n";
        int lines = 0;
        // Lines are added until the size first passes the limit, so only the last one reaches
        // beyond it.
        for (; bytes.size() <= Statistics::kMaxFileBytes; ++lines)
            bytes += "d" + QByteArray::number(lines) + " - 1 0 0 0 0 -\r\n";
        writeBytes(large, bytes);
        const OwnFile<Statistics> read = Statistics::read(large);
        QCOMPARE(read.verdict, FileVerdict::Damaged);
        QCOMPARE(int(read.value.all().size()), lines - 1); // the last line is cut
        QCOMPARE(read.value.of({QStringLiteral("d0"), QString()}).started, 1);
        // The copy holds the whole file, including what lies past the limit and was not read.
        QCOMPARE(QFileInfo(read.keptAs).size(), bytes.size());
    }

    // What the writer writes stays within what the reader reads: past the limit the least
    // played keys are left out.
    void theFileStaysWithinItsLimit() {
        Statistics statistics;
        for (int i = 0; i < 200; ++i) {
            const StatisticsKey key{QStringLiteral("dictionary %1").arg(i), QString()};
            // Keys get 1 to 7 games by i % 7, so many share the same count. The time is the
            // longest a field can hold.
            for (int n = 0; n <= i % 7; ++n) {
                statistics.recordStarted(key);
                statistics.recordSolved(key, 999'999'999'999'999, false);
            }
        }
        const QStringList all = statistics.toLines();
        qint64 length = 0;
        // The 2 is for the CR and LF of each line. Characters can be counted as bytes because
        // these lines are plain ASCII.
        for (const QString& line : all)
            length += line.size() + 2;
        const qint64 limit = length / 2;
        const QStringList lines = statistics.toLines(limit);
        QByteArray bytes;
        for (const QString& line : lines)
            bytes += line.toUtf8() + "\r\n";
        QVERIFY(bytes.size() <= limit);
        const OwnFile<Statistics> read = Statistics::fromLines(ownFileLines(bytes));
        QCOMPARE(read.verdict, FileVerdict::Whole);
        QVERIFY(read.value.all().size() < statistics.all().size());
        qint64 leastKept = std::numeric_limits<qint64>::max(), mostLeft = 0;
        for (const auto& [key, s] : statistics.all()) {
            const PuzzleStatistics kept = read.value.of(key);
            // Each key was started at least once, so 0 can only mean that it was left out of the
            // file.
            if (kept.started == 0) {
                mostLeft = std::max(mostLeft, s.started);
            } else {
                // A key is written complete or not at all; its list of times is never shortened to
                // save room.
                QCOMPARE(kept, s);
                leastKept = std::min(leastKept, s.started);
            }
        }
        // Equality is allowed because the limit can fall among keys with the same number of games,
        // some kept and some left out.
        QVERIFY(mostLeft <= leastKept);
        // The limit is inclusive: a file of exactly that length loses nothing.
        QCOMPARE(statistics.toLines(length), all);
    }

    // Whatever is recorded, at and past every limit, reads back as it was recorded.
    void randomStatisticsReadBack() {
        // The fixed seed makes a failing run repeat.
        std::mt19937_64 rng(23);
        // Among the names are the sign for an empty part, the escape sign, line ends, lone
        // surrogates, which have no valid UTF-8 form, and a name that takes 9000 bytes in UTF-8.
        const QList<QString> names{QString(),
                                   QStringLiteral("-"),
                                   QStringLiteral("%"),
                                   QStringLiteral(" a b "),
                                   QStringLiteral("\r\n"),
                                   QStringLiteral("\U0001F600\u00FC"),
                                   QString(QChar(0xFEFF)),
                                   QString(QChar(0xD800)),
                                   QString(QChar(0xDC00)) + u'x',
                                   QString(3000, QChar(0x4E00)),
                                   QStringLiteral("english1.txt")};
        // Values on both sides of the limits 0 and 999999999999999. What is out of range has to be
        // brought into it when recorded: if only the writer did so, the statistics read back would
        // differ from those in memory.
        const QList<qint64> times{-1,
                                  0,
                                  1,
                                  999'999'999'999'999,
                                  1'000'000'000'000'000,
                                  std::numeric_limits<qint64>::max(),
                                  std::numeric_limits<qint64>::min()};
        // The first and last days with a four-digit year, then the days just outside them. Qt has
        // no year 0, so 31 December of the year -1 is the day before 1 January of the year 1.
        const QList<QDate> days{
            QDate(),           QDate(1, 1, 1),     QDate(9999, 12, 31), QDate(10000, 1, 1),
            QDate(-1, 12, 31), QDate(2026, 12, 18)};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistics.txt"));
        for (int round = 0; round < 20; ++round) {
            Statistics statistics;
            for (int step = 0; step < 200; ++step) {
                // The key is drawn afresh at each step, so a solve or an abandoned game may come
                // for a key that was never started, and it must be kept and read back all the
                // same.
                const StatisticsKey key{names[qsizetype(rng() % names.size())],
                                        names[qsizetype(rng() % names.size())]};
                const qint64 ms =
                    rng() % 2 ? times[qsizetype(rng() % times.size())] : qint64(rng() % 10'000'000);
                switch (rng() % 4) {
                case 0:
                    statistics.recordStarted(key);
                    break;
                case 1:
                    statistics.recordSolved(key, ms, false, days[qsizetype(rng() % days.size())]);
                    break;
                case 2:
                    statistics.recordSolved(key, ms, true);
                    break;
                default:
                    statistics.recordAbandoned(key);
                }
            }
            // Each round writes over the file of the round before, so leftovers of a longer file
            // would show as a difference.
            QVERIFY(statistics.save(path));
            QCOMPARE(Statistics::load(path), statistics);
        }
    }

    // The old file stays as it was when a write fails: that is the safe writer's, tested with it.
    void saveFailsWhereNoFolderCanBeMade() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistics.txt"));
        QVERIFY(sample().save(path));
        // statistics.txt is a regular file by now, so no folder can be made beneath it. save must
        // return false, and the file in the way must keep its contents.
        QVERIFY(!sample().save(path + QStringLiteral("/below a file/statistics.txt")));
        QCOMPARE(Statistics::load(path), sample());
    }
};

QTEST_GUILESS_MAIN(TestStatistics)
#include "test_statistics.moc"
