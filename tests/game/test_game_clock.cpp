// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The puzzle clock against a fake time source: when it runs, when it is held, what it keeps.
#include "game/game_clock.h"

#include <QtTest>

// No test but systemClockCountsUp waits for real time; the others move a variable the clock reads,
// so their counts are exact.
class TestGameClock : public QObject {
    Q_OBJECT

private slots:
    // A script of steps: +N moves the fake time on N ms; =N expects N ms counted; "running" and
    // "still" expect the clock to run or not; the other words are what the window tells it.
    void script_data() {
        QTest::addColumn<QString>("script");
        // The 500 ms before start are not counted, so the first check sees 1000, not 1500.
        QTest::newRow("runs from the offer") << "+500 still start running +1000 =1000 +250 =1250";
        QTest::newRow("nothing before an offer") << "+1000 =0 still";
        QTest::newRow("held while hidden")
            << "start +1000 hide still +5000 =1000 show running +2000 =3000";
        QTest::newRow("held while the solution is shown")
            << "start +1000 solution still +4000 =1000 release +1 =1001";
        // The two holds are independent. After "show" the solution still holds the clock, so only
        // the first 100 ms and the 100 ms after "release" count.
        QTest::newRow("holds overlap")
            << "start +100 hide +100 solution +100 show still +100 =100 release +100 =200";
        // start does not clear a hold, so counting begins at "show".
        QTest::newRow("a hold set before the offer stays")
            << "hide start still +1000 =0 show +10 =10";
        QTest::newRow("stops when solved") << "start +1500 finish still +9000 =1500";
        QTest::newRow("solved while held") << "start +100 hide +100 finish show still +100 =100";
        // The second finish comes 100 ms later and must not move the stopped time to 200.
        QTest::newRow("solved twice") << "start +100 finish +100 finish =100";
        QTest::newRow("solved before an offer") << "finish +100 =0 still";
        // The saved 60000 ms are the base that new time is added to; the 7 ms before start stay
        // out.
        QTest::newRow("a saved game goes on") << "+7 start:60000 +500 =60500";
        QTest::newRow("a bad saved time counts from 0") << "start:-5 =0 +5 =5";
        QTest::newRow("a new puzzle counts again") << "start +100 finish start +50 =50";
        QTest::newRow("no puzzle") << "start +100 clear still +100 =0";
    }
    void script() {
        QFETCH(QString, script);
        // Starts far from zero, so a clock that took the time itself for the time elapsed would
        // fail.
        qint64 now = 1'000'000;
        // Captured by reference, so each + step is seen by the clock at once.
        GameClock clock([&] { return now; });
        // Steps are parted by single spaces. A doubled space gives an empty step, which matches
        // nothing and reaches QFAIL.
        for (const QString& step : script.split(u' ')) {
            if (step.startsWith(u'+'))
                now += step.mid(1).toLongLong();
            else if (step.startsWith(u'='))
                QVERIFY2(clock.elapsedMs() == step.mid(1).toLongLong(),
                         qPrintable(QStringLiteral("%1 at %2").arg(clock.elapsedMs()).arg(step)));
            else if (step == u"running" || step == u"still")
                QVERIFY2(clock.isRunning() == (step == u"running"), qPrintable(step));
            else if (step == u"start")
                clock.start();
            else if (step.startsWith(u"start:"))
                clock.start(step.mid(6).toLongLong());
            else if (step == u"finish")
                clock.finish();
            else if (step == u"clear")
                clock.clear();
            else if (step == u"hide" || step == u"show")
                clock.setHeld(GameClock::WindowHidden, step == u"hide");
            else if (step == u"solution" || step == u"release")
                clock.setHeld(GameClock::SolutionShown, step == u"solution");
            else
                QFAIL(qPrintable(step));
        }
    }

    // Time never moves here, so the flags change through the calls alone. Started and running
    // differ: a held clock is started but not running, and a finished one stays started until
    // clear.
    void states() {
        qint64 now = 0;
        GameClock clock([&] { return now; });
        QVERIFY(!clock.isStarted() && !clock.isFinished());
        clock.setHeld(GameClock::SolutionShown, true);
        QVERIFY(clock.isHeld(GameClock::SolutionShown) && !clock.isHeld(GameClock::WindowHidden));
        clock.start();
        QVERIFY(clock.isStarted() && !clock.isFinished() && !clock.isRunning());
        clock.finish();
        QVERIFY(clock.isStarted() && clock.isFinished());
        clock.clear();
        QVERIFY(!clock.isStarted());
    }

    void systemClockCountsUp() {
        GameClock clock;
        clock.start();
        // Taken after start, so the clock's own count covers the whole wait. Only lower bounds are
        // checked, since a busy machine may wait longer than 20 ms.
        const qint64 first = GameClock::steadyMilliseconds();
        QTest::qWait(20);
        QVERIFY(GameClock::steadyMilliseconds() >= first + 20);
        QVERIFY(clock.elapsedMs() >= 20);
    }

    // Parts of a second are cut off, not rounded: 59'999 ms stays 0:59. Hours appear from
    // 3'600'000 ms on, and minutes then take two digits: 36'061'000 ms is 10 hours and 61 seconds,
    // 10:01:01.
    void format_data() {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << qint64(0) << "0:00";
        QTest::newRow("below a second") << qint64(999) << "0:00";
        QTest::newRow("below a minute") << qint64(59'999) << "0:59";
        QTest::newRow("a minute") << qint64(60'000) << "1:00";
        QTest::newRow("below an hour") << qint64(3'599'999) << "59:59";
        QTest::newRow("an hour") << qint64(3'600'000) << "1:00:00";
        QTest::newRow("a long game") << qint64(36'061'000) << "10:01:01";
        QTest::newRow("negative") << qint64(-5) << "0:00";
    }
    void format() {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(formatElapsed(ms), text);
    }
};

QTEST_GUILESS_MAIN(TestGameClock)
#include "test_game_clock.moc"
