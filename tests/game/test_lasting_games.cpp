// Games that outlast the window: resumed after any exit, played from codes, today's puzzle,
// the clock and the statistics as the window keeps them.
#include "game/daily_puzzle.h"
#include "game/main_window.h"
#include "game/puzzle_code.h"
#include "game/saved_game.h"

#include "message_script.h"
#include "modal.h"
#include "program_folder.h"
#include "test_files.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Fixture : ProgramFolder {
    QString savePath() const { return savedGamePath(dir.path()); }
};

void waitForStartUp(Form1& window) {
    QTRY_VERIFY_WITH_TIMEOUT(window.startupDone(), 10000);
}

QByteArray digits(const Position& position) {
    return formatPosition(position).toLatin1();
}

// The solution words at their targets, the last one left off so the board stays open.
void placeAllButOne(Form1& window) {
    QList<QPair<int, int>> home;
    for (int i = 1; i <= 8; ++i)
        if (const int k = window.state().homeTarget(i))
            home.append({i, k});
    for (qsizetype n = 0; n + 2 < home.size(); ++n)
        window.play(Move::dropWord(home[n].first, home[n].second));
}

} // namespace

class TestLastingGames : public QObject {
    Q_OBJECT
private slots:
    // Moves, then the window closed: a new window puts back the puzzle, the position, the undo
    // history and the clock.
    void anUnfinishedGameComesBack() {
        Fixture fixture;
        QString code;
        QByteArray position;
        qint64 elapsed = 0;
        {
            Form1 window(fixture.dir.path());
            waitForStartUp(window);
            window.newPuzzle();
            QVERIFY(window.state().hasPuzzle());
            placeAllButOne(window);
            window.play(Move::of(Move::Kind::Undo));
            QTest::qWait(30);
            window.play(Move::of(Move::Kind::Hint));
            code = window.puzzleCode();
            position = digits(window.state().position());
        }
        const std::optional<SavedGame> saved = readSavedGame(fixture.savePath());
        QVERIFY(saved);
        elapsed = saved->elapsedMs; // the clock as the last move left it
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        QCOMPARE(window.puzzleCode(), code);
        QCOMPARE(digits(window.state().position()), position);
        QVERIFY(window.state().canUndo());
        QVERIFY(window.state().play().assisted); // the hint is remembered
        QVERIFY(window.clock().elapsedMs() >= elapsed);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("statusCode"))->text(), code);
    }

    void aSolvedGameDoesNotComeBack() {
        Fixture fixture;
        MessageScript script;
        {
            Form1 window(fixture.dir.path());
            waitForStartUp(window);
            window.newPuzzle();
            for (int n = 0; n < 5; ++n)
                window.play(Move::of(Move::Kind::Hint));
            QTRY_VERIFY_WITH_TIMEOUT(script.texts.contains(QStringLiteral("All Done!")), 1500);
            QVERIFY(!QFile::exists(fixture.savePath()));
            QCOMPARE(window.statistics().all().size(), std::size_t(1));
            const PuzzleStatistics s = window.statistics().all().begin()->second;
            QCOMPARE(s.started, 1);
            QCOMPARE(s.solved, 1);
            QCOMPARE(s.solvedUnassisted, 0); // hints are help
        }
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        QVERIFY(!window.state().hasPuzzle());
        QCOMPARE(window.statistics().all().begin()->second.solved, 1); // read back
    }

    // Whatever lies where the saved game should be, the game starts as if there were none; a
    // file that could not be read is kept aside, and the player hears of it once.
    void aDamagedSaveIsIgnored_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("kept");
        QTest::newRow("garbage") << QByteArray("\x01\x02garbage\xff", 11) << true;
        QTest::newRow("a code that is no puzzle")
            << QByteArray("Quintrel saved game 1\r\ncode 1ZZZZ\r\ndictionary \r\ngrade \r\nclock "
                          "0\r\nassisted 0\r\nhistory 0 1\r\n0000000000\r\nend\r\n")
            << false;
    }
    void aDamagedSaveIsIgnored() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, kept);
        Fixture fixture;
        writeBytes(fixture.savePath(), bytes);
        for (int start = 0; start < 2; ++start) {
            MessageScript script;
            Form1 window(fixture.dir.path());
            waitForStartUp(window);
            QTest::qWait(50);
            QVERIFY(!window.state().hasPuzzle());
            const bool told = start == 0 && kept;
            QCOMPARE(script.texts.size(), told ? 1 : 0);
            if (told)
                QVERIFY2(script.texts[0].contains(QStringLiteral("saved-game.txt.damaged-")),
                         qPrintable(script.texts[0]));
        }
    }

    // A game killed at random moments: after each restart the board is the last position
    // saved, or the one whose save was under way.
    void killedAtAnyMoment() {
        Fixture fixture;
        int resumed = 0;
        for (int round = 0; round < 40; ++round) {
            QProcess player;
            player.setProcessChannelMode(QProcess::SeparateChannels);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            player.setProcessEnvironment(env);
            player.start(QStringLiteral(QUINTREL_SCRIPTED_PLAYER),
                         {fixture.dir.path(), QString::number(round + 1)});
            QVERIFY(player.waitForStarted());
            // Killed once the game is under way, at a random moment among its moves.
            QByteArray output;
            QTRY_VERIFY_WITH_TIMEOUT((output += player.readAllStandardOutput()).contains("saved"),
                                     30000);
            QTest::qWait(int(QRandomGenerator::global()->bounded(0, 400)));
            player.kill();
            QVERIFY(player.waitForFinished());
            output += player.readAllStandardOutput();
            QByteArray saved, next;
            for (const QByteArray& line : output.split('\n')) {
                if (line.startsWith("saved "))
                    saved = line.mid(6);
                else if (line.startsWith("next "))
                    next = line.mid(5);
            }
            Form1 window(fixture.dir.path());
            waitForStartUp(window);
            QVERIFY2(window.state().hasPuzzle(), qPrintable(QStringLiteral("round %1").arg(round)));
            ++resumed;
            const QByteArray board = digits(window.state().position());
            QVERIFY2(board == saved || board == next,
                     qPrintable(QStringLiteral("round %1: board %2, last saved %3, next %4")
                                    .arg(round)
                                    .arg(QString::fromLatin1(board), QString::fromLatin1(saved),
                                         QString::fromLatin1(next))));
        }
        QCOMPARE(resumed, 40);
    }

    // A mistyped or damaged code is refused with a message and changes nothing; a good one
    // plays its puzzle.
    void codes() {
        Fixture fixture;
        MessageScript script;
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        window.newPuzzle();
        const QString code = window.puzzleCode();
        QCOMPARE(code.size(), 29);
        window.action("mnucopycode")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), code);
        window.play(Move::of(Move::Kind::Hint));
        const QByteArray before = digits(window.state().position());

        QString damaged = code;
        damaged[5] = damaged[5] == u'7' ? u'8' : u'7';
        for (const QString& bad : {QStringLiteral("not a code!"), damaged}) {
            QVERIFY(!window.playCode(bad));
            QTRY_COMPARE(script.texts.size(), 1);
            QVERIFY(!script.texts.takeFirst().isEmpty());
            QCOMPARE(window.puzzleCode(), code);
            QCOMPARE(digits(window.state().position()), before);
        }
        // The same code typed loosely: in lower case with blanks.
        QVERIFY(window.playCode(code.toLower().insert(4, u' ')));
        QCOMPARE(window.puzzleCode(), code);
        QCOMPARE(digits(window.state().position()), QByteArray("0000000000"));
    }

    void aCodeFromTheCommandLine() {
        Fixture fixture;
        QString code;
        {
            Form1 first(fixture.dir.path());
            waitForStartUp(first);
            first.newPuzzle();
            code = first.puzzleCode();
        }
        QFile::remove(fixture.savePath());
        Form1 window(fixture.dir.path());
        window.setStartupPuzzleCode(code);
        waitForStartUp(window);
        QCOMPARE(window.puzzleCode(), code);
    }

    // Today's puzzle is the one the date makes; solved, it counts in the daily streak and is
    // not offered again that day.
    void todaysPuzzle() {
        Fixture fixture;
        MessageScript script;
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        const QDate today(2026, 12, 18);
        window.playTodaysPuzzle(today);
        const std::optional<Puzzle> expected =
            dailyPuzzleFromFile(today, dataFile(QStringLiteral("english1.txt")));
        QVERIFY(expected);
        QCOMPARE(window.puzzleCode(), encodePuzzleCode(*expected));
        QCOMPARE(window.puzzleGrade(), Grade::Medium);
        for (int n = 0; n < 5; ++n)
            window.play(Move::of(Move::Kind::Hint));
        QTRY_VERIFY_WITH_TIMEOUT(script.texts.contains(QStringLiteral("All Done!")), 1500);
        QVERIFY(window.dailyRecord().isSolved(today));
        QCOMPARE(window.dailyRecord().streak(today), 1);
        const QString code = window.puzzleCode();
        window.playTodaysPuzzle(today);
        QTRY_COMPARE(script.texts.size(), 2);
        QVERIFY(script.texts.last().startsWith(QStringLiteral("Today's puzzle is solved already")));
        window.playTodaysPuzzle(today.addDays(1));
        QVERIFY(window.puzzleCode() != code);
    }

    // The clock stops while the solution is held and while the window is minimised.
    void theClockHolds() {
        Fixture fixture;
        Form1 window(fixture.dir.path());
        window.show();
        waitForStartUp(window);
        window.newPuzzle();
        QVERIFY(window.clock().isRunning());
        window.play(Move::of(Move::Kind::ShowSolution));
        QVERIFY(!window.clock().isRunning());
        window.play(Move::of(Move::Kind::HideSolution));
        QVERIFY(window.clock().isRunning());
        window.hide();
        QVERIFY(!window.clock().isRunning());
        window.show();
        QVERIFY(window.clock().isRunning());
    }

    // The statistics window shows what was counted; its reset asks first and, answered Yes,
    // starts afresh, on disk too.
    void statisticsWindow() {
        Fixture fixture;
        MessageScript script({"No", "Yes"});
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        window.newPuzzle();
        window.newPuzzle(); // the first is left unsolved
        QString before, afterNo, afterYes;
        ModalAnswer answer([&](QWidget* dialog) {
            auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("statisticsText"));
            auto* reset = dialog->findChild<QPushButton*>(QStringLiteral("statisticsReset"));
            before = text->toPlainText();
            reset->click();
            afterNo = text->toPlainText();
            reset->click();
            afterYes = text->toPlainText();
            dialog->close();
        });
        window.action("mnustats")->trigger();
        QVERIFY(answer.answered());
        QVERIFY2(before.contains(QStringLiteral("started 2, solved 0")) ||
                     before.contains(QStringLiteral("started 1, solved 0")),
                 qPrintable(before));
        QCOMPARE(afterNo, before);
        QVERIFY(afterYes.contains(QStringLiteral("No puzzles played yet.")));
        QCOMPARE(script.texts, QStringList({"Reset all statistics?", "Reset all statistics?"}));
        QVERIFY(
            Statistics::load(fixture.dir.filePath(QStringLiteral("statistics.txt"))).all().empty());
    }

    // A grade chosen, and the new puzzle is of that grade.
    void chosenGrade_data() {
        QTest::addColumn<int>("grade");
        QTest::newRow("easy") << int(Grade::Easy);
        QTest::newRow("hard") << int(Grade::Hard);
    }
    void chosenGrade() {
        QFETCH(int, grade);
        Fixture fixture;
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        window.findChild<QAction*>(QStringLiteral("mnugrade") + gradeName(Grade(grade)))->trigger();
        QCOMPARE(window.chosenGrade(), Grade(grade));
        for (int n = 0; n < 3; ++n) {
            window.newPuzzle();
            QCOMPARE(window.puzzleGrade(), Grade(grade));
            QVERIFY(window.statusText().contains(gradeName(Grade(grade))));
        }
        // Kept for the next start.
        Form1 again(fixture.dir.path());
        QCOMPARE(again.chosenGrade(), Grade(grade));
        window.findChild<QAction*>(QStringLiteral("mnugradeAny"))->trigger();
    }
};

QTEST_MAIN(TestLastingGames)
#include "test_lasting_games.moc"
