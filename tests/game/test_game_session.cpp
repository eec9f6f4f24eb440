// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game beyond its board, without a window: a new puzzle, resume, abandon, finish, the status
// line, the statistics and the daily record.
#include "game/daily_puzzle.h"
#include "game/game_session.h"
#include "game/puzzle_code.h"
#include "game/shared_result.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Drives a GameSession through whole games and checks what it holds in memory against what it
// leaves on disk. Fixture gives each test an empty temporary folder and a clock that moves only
// when the test adds to it, so elapsed times come out exact. Puzzles come from dates through
// puzzleOf, which ends the run if there is none, and solve places the words. Placing them does not
// finish a game: completionTick must follow, and the time that counts is the time at that call.
// The files are then read back by their own loaders, or by a second session on the same folder and
// clock.
Puzzle puzzleOf(const QDate& day) {
    const std::optional<Puzzle> puzzle = dailyPuzzle(day);
    if (!puzzle)
        qFatal("no daily puzzle for the test");
    return *puzzle;
}

// Every solution word put where it reads, without help.
void solve(GameSession& session) {
    // Words are numbered from 1, and a homeTarget of 0 means the word has no place in the
    // solution, so it is skipped. The target is asked for anew each turn, with the earlier words
    // already on the board.
    for (int i = 1; i <= 8; ++i)
        if (const int k = session.state().homeTarget(i))
            session.play(Move::dropWord(i, k));
}

// The order of the members matters: the folder and the time exist before the session that uses
// them, and are destroyed after it.
struct Fixture {
    QTemporaryDir dir;
    qint64 now = 1'000'000;
    // The clock function holds a pointer to this Fixture, so the Fixture must stay where it was
    // built and outlive its sessions, including those made by another().
    GameSession session{[this] { return now; }};
    Fixture() { session.setFolder(dir.path()); }
    // Stands for a second run or a second copy of the game. It shares the folder and the time, but
    // has only what it reads from the files, not the first session's memory.
    GameSession another() {
        GameSession other([this] { return now; });
        other.setFolder(dir.path());
        return other;
    }
};

// Statistics are keyed by the file name alone, "words.txt", while the saved game keeps this whole
// path.
const QString kWords = QStringLiteral("/lists/words.txt");

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Each test that needs a session builds its own Fixture, so none depends on
// what another left behind.
class TestGameSession : public QObject {
    Q_OBJECT
private slots:
    void aNewPuzzleIsCountedAndSaved() {
        Fixture f;
        const Puzzle puzzle = puzzleOf(QDate(2026, 12, 19));
        f.session.start(puzzle, GameSession::Origin::Search, kWords);
        QCOMPARE(f.session.code(), encodePuzzleCode(puzzle));
        const StatisticsKey key{QStringLiteral("words.txt"), gradeName(gradeOf(puzzle))};
        QCOMPARE(f.session.statistics().of(key).started, 1);
        // Loaded afresh from the file, which shows that start has already written the count and
        // not just raised it in memory.
        QCOMPARE(Statistics::load(f.session.statisticsPath()).of(key).started, 1);
        const std::optional<SavedGame> saved = readSavedGame(f.session.savedGamePath());
        QVERIFY(saved);
        QCOMPARE(saved->code, f.session.code());
        QCOMPARE(saved->dictionary, kWords);
    }

    void theStatusLine() {
        Fixture f;
        QCOMPARE(f.session.statusText(), QString());
        const Puzzle puzzle = puzzleOf(QDate(2026, 12, 19));
        f.session.start(puzzle, GameSession::Origin::Code);
        // 83,000 ms is 83 seconds, shown as 1:23.
        f.now += 83'000;
        QCOMPARE(f.session.statusText(), gradeName(gradeOf(puzzle)) + QStringLiteral(" · 1:23"));
        f.session.play(Move::of(Move::Kind::Hint));
        QVERIFY(f.session.statusText().endsWith(QStringLiteral(" · helped")));
        f.session.clock().setHeld(GameClock::WindowHidden, true);
        f.now += 60'000; // hidden: no time counts
        // The time is no longer at the end of the line, since the hint added its own part after
        // it, hence contains and not endsWith.
        QVERIFY(f.session.statusText().contains(QStringLiteral("1:23")));
    }

    // Put back with its moves and clock; from another dictionary it is a code's game.
    void resume_data() {
        QTest::addColumn<QString>("dictionary");
        QTest::addColumn<int>("origin");
        QTest::newRow("same list") << kWords << int(GameSession::Origin::Search);
        QTest::newRow("another list")
            << QStringLiteral("/other.txt") << int(GameSession::Origin::Code);
    }
    void resume() {
        QFETCH(QString, dictionary);
        QFETCH(int, origin);
        Fixture f;
        f.session.start(puzzleOf(QDate(2026, 12, 19)), GameSession::Origin::Search, kWords);
        f.session.play(Move::of(Move::Kind::Hint));
        f.now += 5'000;
        // The five seconds pass after the last move, so the clock has to be kept explicitly before
        // the second session reads the saved game.
        f.session.keepClock();
        GameSession back = f.another();
        QVERIFY(back.resume(dictionary));
        QCOMPARE(back.code(), f.session.code());
        QCOMPARE(back.state().history(), f.session.state().history());
        QVERIFY(back.state().play().assisted);
        QCOMPARE(back.clock().elapsedMs(), 5'000);
        QCOMPARE(int(back.origin()), origin);
        QVERIFY(f.another().resume(QString())); // a game of another list's, still there
    }

    void abandonAndFinish() {
        Fixture f;
        const Puzzle first = puzzleOf(QDate(2026, 12, 19));
        f.session.start(first, GameSession::Origin::Code);
        solve(f.session);
        // The time moves on after the last word is down but before the tick, so the best time
        // below is 42,000 ms.
        f.now += 42'000;
        const std::optional<BoardVerdict> verdict = f.session.completionTick();
        QVERIFY(verdict && verdict->kind == BoardVerdict::Kind::Solved);
        QVERIFY(f.session.isFinished());
        QVERIFY(f.session.statusText().endsWith(QStringLiteral(" · solved")));
        QVERIFY(!QFile::exists(f.session.savedGamePath())); // a solved game is not kept
        const StatisticsKey key{QString(), gradeName(gradeOf(first))};
        PuzzleStatistics s = f.session.statistics().of(key);
        QCOMPARE(s.solved, 1);
        QCOMPARE(s.solvedUnassisted, 1);
        QCOMPARE(s.currentStreak, 1);
        QCOMPARE(s.bestMs, std::optional<qint64>(42'000));
        QVERIFY(!f.another().resume(QString()));

        const Puzzle second = puzzleOf(QDate(2026, 12, 20));
        f.session.start(second, GameSession::Origin::Code);
        f.session.abandon();
        // The second puzzle may have another grade than the first, and statistics are kept per
        // dictionary and grade, so it needs its own key.
        const StatisticsKey key2{QString(), gradeName(gradeOf(second))};
        QCOMPARE(f.session.statistics().of(key2).currentStreak, 0);
        QCOMPARE(Statistics::load(f.session.statisticsPath()), f.session.statistics());
    }

    void theDailyRecord() {
        Fixture f;
        const QDate day(2026, 12, 19);
        f.session.start(puzzleOf(day), GameSession::Origin::Daily, {}, day);
        QVERIFY(f.session.isPlayingDaily(day));
        QVERIFY(f.session.statusText().startsWith(QStringLiteral("English daily ")));
        solve(f.session);
        QVERIFY(f.session.completionTick());
        QVERIFY(f.session.dailyRecord().isSolved(day));
        QCOMPARE(f.session.dailyRecord().streak(day), 1);
        QVERIFY(!f.session.isPlayingDaily(day));
        QVERIFY(DailyRecord::load(f.session.dailyPath()).isSolved(day));
        // No dictionary was passed to start, yet a daily game is counted under this list. The
        // first entry is enough to look at, as only one game was started in this folder.
        QCOMPARE(f.session.statistics().all().begin()->first.dictionary,
                 QStringLiteral("english1.txt"));
        f.session.resetStatistics();
        QVERIFY(f.session.statistics().all().empty());
        // Resetting the statistics clears the daily record too, in the file as well.
        QVERIFY(!DailyRecord::load(f.session.dailyPath()).isSolved(day));
    }

    // Two copies of the game: each adds its own to the statistics and the daily record as the
    // files hold them now, and neither brings back a game the other solved.
    void twoCopies() {
        Fixture f;
        GameSession& a = f.session;
        // Made before the first start, so it has seen no statistics, daily record or saved game
        // yet. What it writes later must be added to the newer files and not replace them.
        GameSession b = f.another(); // started at the same time, read the same files
        const QDate day(2026, 12, 19);
        const Puzzle puzzle = puzzleOf(day);
        a.start(puzzle, GameSession::Origin::Daily, {}, day);
        QVERIFY(b.resume(QString())); // the same game, in the other copy
        solve(b);
        QVERIFY(b.completionTick());
        QVERIFY(!QFile::exists(a.savedGamePath()));
        // The first copy still has the solved game open. Neither a move nor keeping the clock may
        // write the saved game again.
        a.play(Move::of(Move::Kind::Hint));
        a.keepClock();
        QVERIFY(!QFile::exists(a.savedGamePath())); // not brought back by the other copy
        a.start(puzzleOf(day.addDays(1)), GameSession::Origin::Code);
        const Statistics onDisk = Statistics::load(a.statisticsPath());
        const StatisticsKey daily{QStringLiteral("english1.txt"), gradeName(gradeOf(puzzle))};
        QCOMPARE(onDisk.of(daily).solved, 1);
        // Resuming is not starting: the game was opened in both copies but counts once.
        QCOMPARE(onDisk.of(daily).started, 1);
        QVERIFY(DailyRecord::load(a.dailyPath()).isSolved(day));
        QVERIFY(a.dailyRecord().isSolved(day));
        // The copy that wrote last owns the saved game.
        QVERIFY(QFile::exists(a.savedGamePath()));
        // This start takes the saved game over, so the first copy's next move must leave the file
        // as it is.
        b.start(puzzleOf(day.addDays(2)), GameSession::Origin::Code);
        const QString bCode = readSavedGame(b.savedGamePath())->code;
        a.play(Move::of(Move::Kind::Hint));
        QCOMPARE(readSavedGame(b.savedGamePath())->code, bCode);
    }

    // Paused, the clock holds and no move counts; the saved game keeps the pause, so the game
    // comes back paused, and goes on from where it was.
    void aPausedGame() {
        Fixture f;
        f.session.start(puzzleOf(QDate(2026, 12, 19)), GameSession::Origin::Code);
        f.now += 10'000;
        f.session.setPaused(true);
        QVERIFY(f.session.isPaused());
        f.now += 600'000;
        QCOMPARE(f.session.clock().elapsedMs(), 10'000);
        QVERIFY(f.session.statusText().endsWith(QStringLiteral(" · paused")));
        // The first word may have no place in the solution. Target 1 then serves as well, since
        // the board is empty and the test only asks whether the move is taken.
        const int k = f.session.state().homeTarget(1) ? f.session.state().homeTarget(1) : 1;
        QCOMPARE(int(f.session.play(Move::dropWord(1, k)).kind), int(MoveOutcome::Kind::Nothing));
        QVERIFY(readSavedGame(f.session.savedGamePath())->paused);

        GameSession later = f.another();
        QVERIFY(later.resume(QString()));
        QVERIFY(later.isPaused());
        // Time passes again after the resume, to show that the restored pause really holds the
        // clock and does not just show as paused.
        f.now += 600'000;
        QCOMPARE(later.clock().elapsedMs(), 10'000);
        later.setPaused(false);
        // 10,000 ms from before the pause and 5,000 after it make 15,000; the two waits of 600,000
        // add nothing.
        f.now += 5'000;
        QCOMPARE(later.clock().elapsedMs(), 15'000);
        QVERIFY(!readSavedGame(later.savedGamePath())->paused);
        QVERIFY(later.play(Move::dropWord(1, k)).kind != MoveOutcome::Kind::Nothing);
    }

    // Until the first puzzle of a fresh start, the status line says how to begin.
    void theFirstStartSaysHowToBegin() {
        Fixture f;
        const QString hint = f.session.statusLine();
        for (const char* way : {"Create", "Ctrl+N", "Today's Puzzle"})
            QVERIFY2(hint.contains(QLatin1String(way)), qPrintable(hint));
        f.session.start(puzzleOf(QDate(2026, 12, 19)), GameSession::Origin::Code);
        QCOMPARE(f.session.statusLine(), f.session.statusText());
        // With the board cleared the line is empty: the advice does not return once a puzzle has
        // been started.
        f.session.clear();
        QCOMPARE(f.session.statusLine(), QString());
        GameSession resumed = f.another();
        f.session.start(puzzleOf(QDate(2026, 12, 19)), GameSession::Origin::Code);
        QVERIFY(resumed.resume(QString()));
        QCOMPARE(resumed.statusLine(), resumed.statusText());
    }

    void theSharedResult_data() {
        QTest::addColumn<bool>("daily");
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<bool>("helped");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("daily") << true << qint64(92'000) << false << QString()
                               << "Quintrel daily 19 Dec 2026 · 1:32 · no hints · streak 4";
        // 3,723 seconds are 1 hour, 2 minutes and 3 seconds. With hours in front the minutes take
        // two digits, where under an hour they take only as many as they need.
        QTest::newRow("daily, helped, over an hour")
            << true << qint64(3'723'000) << true << QString()
            << "Quintrel daily 19 Dec 2026 · 1:02:03 · hints used · streak 4";
        // The grade stands in place of the date, and the streak is left out although the facts
        // carry one.
        QTest::newRow("another puzzle")
            << false << qint64(5'000) << false << QString() << "Quintrel Medium · 0:05 · no hints";
        QTest::newRow("another, with its code") << false << qint64(5'000) << true << "1ABC"
                                                << "Quintrel Medium · 0:05 · hints used · 1ABC";
    }
    void theSharedResult() {
        QFETCH(bool, daily);
        QFETCH(qint64, ms);
        QFETCH(bool, helped);
        QFETCH(QString, code);
        QFETCH(QString, text);
        // The date, the streak of 4 and the grade are the same for all rows, so the expected texts
        // show which of them each kind of result uses.
        ResultFacts facts{daily, QDate(2026, 12, 19),      ms,  helped,
                          4,     QStringLiteral("Medium"), code};
        QCOMPARE(shareableResult(facts), text);
    }

    // The result of a solve: nothing before it, the daily one with the streak and no code,
    // another with its code when asked for.
    void theResultOfASolve() {
        Fixture f;
        const QDate day(2026, 12, 19);
        f.session.start(puzzleOf(day), GameSession::Origin::Daily, {}, day);
        QCOMPARE(f.session.resultText(true), QString());
        solve(f.session);
        f.now += 42'000;
        QVERIFY(f.session.completionTick());
        // The code was asked for here too, but a daily result leaves it out.
        QCOMPARE(f.session.resultText(true),
                 QStringLiteral("Quintrel daily 19 Dec 2026 · 0:42 · no hints · streak 1"));
        const Puzzle other = puzzleOf(day.addDays(3));
        f.session.start(other, GameSession::Origin::Code);
        // One hint is enough to mark the result as helped, even though solve then places words
        // without any.
        f.session.play(Move::of(Move::Kind::Hint));
        solve(f.session);
        QVERIFY(f.session.completionTick());
        const QString withCode = f.session.resultText(true);
        QVERIFY2(withCode.endsWith(QStringLiteral(" · hints used · ") + encodePuzzleCode(other)),
                 qPrintable(withCode));
        QVERIFY(!f.session.resultText(false).contains(encodePuzzleCode(other)));
    }

    // A write that fails is reported once, and the game goes on.
    void aRecordThatCannotBeWritten() {
        Fixture f;
        // A folder with the saved game's name stands where the file should go, so writing the file
        // fails.
        QVERIFY(QDir(f.dir.path()).mkdir(QFileInfo(f.session.savedGamePath()).fileName()));
        f.session.start(puzzleOf(QDate(2026, 12, 19)), GameSession::Origin::Code);
        QCOMPARE(f.session.takeUnwritten(), f.session.savedGamePath());
        // Taking the path also clears it, so the same failure is not reported a second time.
        QCOMPARE(f.session.takeUnwritten(), QString());
        QVERIFY(f.session.play(Move::of(Move::Kind::Hint)).kind == MoveOutcome::Kind::Hinted);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestGameSession)
#include "test_game_session.moc"
