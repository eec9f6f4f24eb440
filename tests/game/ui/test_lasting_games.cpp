// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Games that outlast the window: resumed after any exit, played from codes, today's puzzle,
// the clock and the statistics as the window keeps them.
#include "controls/ui/elided_label.h"
#include "game/daily_puzzle.h"
#include "game/puzzle_code.h"
#include "game/saved_game.h"
#include "game/ui/main_window.h"

#include "file_writes.h"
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
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <algorithm>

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

    // The clock is kept as it stands when the window closes or goes out of sight, not as the
    // last move left it.
    void theClockIsKeptWhenTheWindowGoes_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("closed") << QStringLiteral("close");
        QTest::newRow("hidden") << QStringLiteral("hide");
        QTest::newRow("minimised") << QStringLiteral("minimise");
    }
    void theClockIsKeptWhenTheWindowGoes() {
        QFETCH(QString, how);
        Fixture fixture;
        Form1 window(fixture.dir.path());
        window.show();
        waitForStartUp(window);
        window.newPuzzle();
        window.play(Move::of(Move::Kind::Hint));
        QTest::qWait(1100);
        if (how == QLatin1String("close"))
            window.close();
        else if (how == QLatin1String("hide"))
            window.hide();
        else
            window.setWindowState(Qt::WindowMinimized);
        const std::optional<SavedGame> saved = readSavedGame(fixture.savePath());
        QVERIFY(saved);
        QVERIFY2(saved->elapsedMs >= 1000, qPrintable(QString::number(saved->elapsedMs)));
    }

    // Copying or printing the solution is help, as showing it is; copying the puzzle is not.
    void theSolutionSeenIsHelp_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("helped");
        QTest::newRow("solution copied") << QStringLiteral("mnu2clip1") << true;
        QTest::newRow("puzzle copied") << QStringLiteral("mnu2clip0") << false;
    }
    void theSolutionSeenIsHelp() {
        QFETCH(QString, action);
        QFETCH(bool, helped);
        Fixture fixture;
        ModalScript script(messageBoxes());
        {
            Form1 window(fixture.dir.path());
            waitForStartUp(window);
            window.newPuzzle();
            window.action(qPrintable(action))->trigger();
            QCOMPARE(window.state().play().assisted, helped);
            QCOMPARE(window.statusText().endsWith(QStringLiteral("helped")), helped);
        }
        const std::optional<SavedGame> saved = readSavedGame(fixture.savePath());
        QVERIFY(saved);
        QCOMPARE(saved->assisted, helped);
    }

    // Records of earlier versions, kept under word-list names, are taken over once; a word list
    // that happens to have such a name is left alone.
    void oldRecordsAreTakenOver() {
        Fixture fixture;
        const QString statistics = fixture.path("statistics.txt");
        writeBytes(statistics, "Quintrel statistics 1\r\n");
        writeBytes(fixture.path("daily.txt"), "ABLE\r\nACHE\r\n");
        Form1 window(fixture.dir.path());
        QVERIFY(!QFile::exists(statistics));
        QVERIFY(QFile::exists(statisticsPath(fixture.dir.path())));
        waitForStartUp(window);
        window.newPuzzle();
        window.play(Move::of(Move::Kind::Hint));
        QVERIFY(QFile::exists(fixture.savePath()));
        QVERIFY(QFile::exists(fixture.path("daily.txt")));
        QVERIFY(!QFile::exists(dailyRecordPath(fixture.dir.path())));
        // Nothing of the player's is offered as a dictionary.
        for (const QString& name : QDir(fixture.dir.path()).entryList({"*.txt", "*.dic"}))
            QVERIFY2(name == QLatin1String("english1.txt") || name == QLatin1String("daily.txt"),
                     qPrintable(name));
    }

    // At the design size the status line is shown whole; a code too long for the room left is
    // cut in its middle, and shown and copied whole.
    void theStatusLineFits() {
        Fixture fixture;
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        waitForStartUp(window);
        QCOMPARE(window.centralWidget()->size(), QSize(356, 409));
        window.playTodaysPuzzle(QDate(2026, 12, 19));
        for (int n = 0; n < 5; ++n)
            window.play(Move::of(Move::Kind::Hint));
        QTRY_VERIFY_WITH_TIMEOUT(script.texts.contains(QStringLiteral("All Done!")), 1500);
        auto* status = window.findChild<QLabel*>(QStringLiteral("status"));
        auto* code = window.findChild<QLabel*>(QStringLiteral("statusCode"));
        QTRY_VERIFY(status->text().endsWith(QStringLiteral("solved")));
        QVERIFY2(status->contentsRect().width() >=
                     status->fontMetrics().horizontalAdvance(status->text()),
                 qPrintable(status->text()));
        // With the clock at 12:34 too, beside as much of the code as the label must show.
        const QString later =
            status->text().replace(QRegularExpression(QStringLiteral("\\d+:\\d\\d")), "12:34");
        QVERIFY2(status->fontMetrics().horizontalAdvance(later) + code->minimumSizeHint().width() <
                     window.centralWidget()->width(),
                 qPrintable(later));
        QVERIFY(status->geometry().right() < code->geometry().left());
        QVERIFY(code->geometry().right() < window.width());

        // The same star in Greek letters: a code several times as long.
        Puzzle greek;
        const QString latin = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const QString greekLetters = QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩϘϚ");
        auto toGreek = [&](const QString& text) {
            QString out;
            for (QChar c : text)
                out += greekLetters.at(latin.indexOf(c.toUpper()));
            return out;
        };
        const Puzzle shown = decodePuzzleCode(window.puzzleCode()).puzzle.value();
        for (int p = 0; p < 10; ++p)
            greek.letters[std::size_t(p)] = toGreek(shown.letters[std::size_t(p)]);
        for (int i = 0; i < 8; ++i)
            greek.words[std::size_t(i)] = toGreek(shown.words[std::size_t(i)]);
        greek.decoyFlags = shown.decoyFlags;
        const QString longCode = encodePuzzleCode(greek);
        QVERIFY(!longCode.isEmpty());
        QVERIFY2(window.playCode(longCode), qPrintable(script.texts.join(u' ')));
        QCOMPARE(code->text(), longCode);
        QCOMPARE(window.centralWidget()->width(), 356); // the code does not widen the window
        auto* elided = qobject_cast<ElidedLabel*>(code);
        QVERIFY(elided && elided->elided());
        QVERIFY(code->toolTip().contains(longCode));
        QVERIFY(code->geometry().right() < window.width());
        QVERIFY(status->geometry().right() < code->geometry().left());
        window.action("mnucopycode")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), longCode);
    }

    // A record that cannot be written is said once, and the game plays on to its end.
    void aRecordThatCannotBeWritten_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("saved game is a folder") << QStringLiteral("saved folder");
        QTest::newRow("statistics is a folder") << QStringLiteral("statistics folder");
        QTest::newRow("daily record is a folder") << QStringLiteral("daily folder");
        QTest::newRow("saved game is a FIFO") << QStringLiteral("fifo");
        QTest::newRow("saved game links to a device") << QStringLiteral("device");
        QTest::newRow("the data folder is a file") << QStringLiteral("file");
    }
    void aRecordThatCannotBeWritten() {
        QFETCH(QString, how);
        Fixture fixture;
        const QString folder = fixture.dir.path();
        if (how == QLatin1String("saved folder"))
            QVERIFY(QDir(folder).mkdir(QFileInfo(savedGamePath(folder)).fileName()));
        else if (how == QLatin1String("statistics folder"))
            QVERIFY(QDir(folder).mkdir(QFileInfo(statisticsPath(folder)).fileName()));
        else if (how == QLatin1String("daily folder"))
            QVERIFY(QDir(folder).mkdir(QFileInfo(dailyRecordPath(folder)).fileName()));
        else if (how == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(savedGamePath(folder)).constData(), 0600), 0);
        else if (how == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), savedGamePath(folder)));
        ModalScript script(messageBoxes());
        Form1 window(folder);
        if (how == QLatin1String("file")) {
            writeBytes(fixture.path("plain"), "a file");
            window.setUserDataFolder(fixture.path("plain"));
        }
        waitForStartUp(window);
        if (how == QLatin1String("daily folder"))
            window.playTodaysPuzzle(QDate::currentDate());
        else
            window.newPuzzle();
        QVERIFY(window.state().hasPuzzle());
        for (int n = 0; n < 5; ++n) {
            window.play(Move::of(Move::Kind::Hint));
            QTest::qWait(20);
        }
        QTRY_VERIFY_WITH_TIMEOUT(script.texts.contains(QStringLiteral("All Done!")), 1500);
        QTRY_VERIFY_WITH_TIMEOUT(
            std::any_of(
                script.texts.cbegin(), script.texts.cend(),
                [](const QString& t) { return t.contains(QStringLiteral("cannot be kept")); }),
            3000);
        QTest::qWait(300);
        const auto told =
            std::count_if(script.texts.cbegin(), script.texts.cend(), [](const QString& t) {
                return t.contains(QStringLiteral("cannot be kept"));
            });
        QCOMPARE(told, 1);
    }

    // A dictionary whose path holds a line break still leaves a game that comes back.
    void aDictionaryPathWithALineBreak() {
        Fixture fixture;
        const QString odd = fixture.path("two\nlines.txt");
        QVERIFY(QFile::copy(fixture.path("english1.txt"), odd));
        QString code;
        {
            ModalScript script(messageBoxes());
            Form1 window(fixture.dir.path());
            waitForStartUp(window);
            QVERIFY(window.LoadDictionary(odd));
            window.settings().DictionaryPath = odd;
            window.newPuzzle();
            window.play(Move::of(Move::Kind::Hint));
            code = window.puzzleCode();
        }
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        QCOMPARE(window.puzzleCode(), code);
        QVERIFY(!window.state().position().isEmpty());
    }

    // Files kept for this run only: the player is told once, at the start, and plays on.
    void filesKeptForThisRunOnly() {
        Fixture fixture;
        QTemporaryDir run;
        Folders folders =
            chooseFolders(fixture.dir.path(), false, run.filePath("config"), run.filePath("data"));
        folders.forThisRunOnly = true;
        ModalScript script(messageBoxes());
        Form1 window(folders);
        waitForStartUp(window);
        window.newPuzzle();
        window.play(Move::of(Move::Kind::Hint));
        QTRY_COMPARE(script.texts.size(), 1);
        QVERIFY2(script.texts.first().contains(QStringLiteral("kept until Quintrel ends")),
                 qPrintable(script.texts.first()));
        QVERIFY(QFile::exists(savedGamePath(run.filePath("data"))));
    }

    // A game put back is written once, with its history: never first without it. A pick or a
    // put-down alone writes nothing; a placement writes once.
    void writesOnlyWhatChanged() {
        Fixture fixture;
        {
            Form1 window(fixture.dir.path());
            waitForStartUp(window);
            window.newPuzzle();
            placeAllButOne(window);
        }
        const std::optional<SavedGame> before = readSavedGame(fixture.savePath());
        QVERIFY(before && before->history.size() > 1);
        FileWrites writes(fixture.dir.path(), QFileInfo(fixture.savePath()).fileName());
        QVERIFY(writes.isValid());
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        QCOMPARE(window.state().history().size(), before->history.size());
        QCOMPARE(writes.count(), 1);
        int free = 0;
        for (int i = 1; i <= 8 && !free; ++i)
            if (!window.state().view().words[std::size_t(i)].placed())
                free = i;
        window.play(Move::pickWord(free));
        window.play(Move::of(Move::Kind::Release));
        window.play(Move::pickWord(free));
        QCOMPARE(writes.count(), 1);
        window.play(Move::of(Move::Kind::Hint));
        QCOMPARE(writes.count(), 2);
    }

    // Another copy of the game plays and starts puzzles while this one solves: the statistics
    // keep every start and every solve of both.
    void twoCopiesAtOnce() {
        Fixture fixture;
        QProcess other;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        other.setProcessEnvironment(env);
        other.start(QStringLiteral(QUINTREL_SCRIPTED_PLAYER),
                    {fixture.dir.path(), QStringLiteral("7"), QStringLiteral("3")});
        QVERIFY(other.waitForStarted());
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += other.readAllStandardOutput()).contains("started"),
                                 30000);
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        const int solves = 4;
        for (int n = 0; n < solves; ++n) {
            window.newPuzzle();
            QVERIFY(window.state().hasPuzzle());
            for (int h = 0; h < 5; ++h)
                window.play(Move::of(Move::Kind::Hint));
            QTRY_VERIFY_WITH_TIMEOUT(window.state().boardVerdict().kind ==
                                             BoardVerdict::Kind::Solved &&
                                         !window.Timer2().isActive(),
                                     3000);
            QTest::qWait(150);
        }
        QTest::qWait(300);
        other.kill();
        QVERIFY(other.waitForFinished());
        output += other.readAllStandardOutput();
        const int othersStarts = int(output.count("started"));
        QVERIFY(othersStarts >= 2);
        int started = 0, solved = 0;
        const Statistics onDisk = Statistics::load(statisticsPath(fixture.dir.path()));
        for (const auto& [key, s] : onDisk.all()) {
            started += s.started;
            solved += s.solved;
        }
        QCOMPARE(solved, solves);
        QVERIFY2(started >= solves + othersStarts,
                 qPrintable(QStringLiteral("%1 started, %2 of the other copy's")
                                .arg(started)
                                .arg(othersStarts)));
    }

    void aSolvedGameDoesNotComeBack() {
        Fixture fixture;
        ModalScript script(messageBoxes());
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
            ModalScript script(messageBoxes());
            Form1 window(fixture.dir.path());
            waitForStartUp(window);
            QTest::qWait(50);
            QVERIFY(!window.state().hasPuzzle());
            const bool told = start == 0 && kept;
            QCOMPARE(script.texts.size(), told ? 1 : 0);
            if (told)
                QVERIFY2(script.texts[0].contains(QStringLiteral("saved-game.dat.damaged-")),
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
        ModalScript script(messageBoxes());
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
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        const QDate today(2026, 12, 18);
        window.playTodaysPuzzle(today);
        const std::optional<Puzzle> expected = dailyPuzzle(today);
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
        QVERIFY(script.texts.last().startsWith(
            QStringLiteral("Today's English daily puzzle is solved already")));
        window.playTodaysPuzzle(today.addDays(1));
        QVERIFY(window.puzzleCode() != code);
    }

    // Today's puzzle comes from the English word list compiled in: the english1.txt beside the
    // game, edited here (a word in three left out, the rest backwards), changes nothing, and the
    // status line and the box say which puzzle it is.
    void todaysPuzzleIsTheCompiledInOne_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("code");
        QTest::newRow("2024-01-01") << QDate(2024, 1, 1) << "104H6TWTZCTE5S44VDTZ3A41GMEVY";
        QTest::newRow("2025-06-15") << QDate(2025, 6, 15) << "100D8ZP1FKF1FWFSBGZ4Y7DDGND6T";
        QTest::newRow("2030-12-31") << QDate(2030, 12, 31) << "102TT610JYZAW3C9Z569MTD9QQ824";
    }
    void todaysPuzzleIsTheCompiledInOne() {
        QFETCH(QDate, date);
        QFETCH(QString, code);
        Fixture fixture;
        QStringList lines = QString::fromLatin1(readBytes(fixture.path("english1.txt")))
                                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QStringList edited;
        for (qsizetype i = lines.size() - 1; i >= 0; --i)
            if (i % 3 != 0)
                edited << lines[i];
        writeBytes(fixture.path("english1.txt"), edited.join(QStringLiteral("\r\n")).toLatin1());
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        window.playTodaysPuzzle(date);
        QCOMPARE(window.puzzleCode(), code);
        QVERIFY2(window.statusText().startsWith(QStringLiteral("English daily ")),
                 qPrintable(window.statusText()));
        for (int n = 0; n < 5; ++n)
            window.play(Move::of(Move::Kind::Hint));
        QTRY_VERIFY_WITH_TIMEOUT(script.texts.contains(QStringLiteral("All Done!")), 1500);
        window.playTodaysPuzzle(date);
        QTRY_VERIFY(script.texts.last().startsWith(
            QStringLiteral("Today's English daily puzzle is solved already.")));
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
        ModalScript script(messageBoxes({"No", "Yes"}));
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        window.newPuzzle();
        window.newPuzzle(); // the first is left unsolved
        QString before, afterNo, afterYes;
        ModalScript answer([&](QWidget* dialog) {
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
        QVERIFY(Statistics::load(statisticsPath(fixture.dir.path())).all().empty());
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
