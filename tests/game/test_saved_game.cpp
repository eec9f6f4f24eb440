// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved game's file: what is written reads back exactly, and nothing else reads as one.
#include "game/saved_game.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>

namespace {

SavedGame sample() {
    SavedGame game;
    game.code = QStringLiteral("1ABCDEFGHJKMNPQRSTVWXYZ0123456");
    game.dictionary = QStringLiteral("english1.txt");
    game.grade = QStringLiteral("Medium");
    Position one;
    // Target 3 holds word 5, so this position is written as 0050000000, the first digit standing
    // for target 1.
    one.targetTags[3] = 5;
    Position two = one;
    two.targetTags[1] = 1;
    game.history = {Position{}, one, two};
    // The middle of three positions, neither the first nor the newest, so a cursor that falls back
    // to the newest (2) shows up as a change.
    game.cursor = 1;
    game.elapsedMs = 83512;
    game.assisted = true;
    return game;
}

// Each line, the last one too, gets its CR LF, so a test can alter the lines or cut the bytes
// before parsing.
QByteArray bytesOf(const QStringList& lines) {
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

} // namespace

// Lets a verdict be a column of a test table; it has to stand before the first use of the type in
// addColumn and QFETCH.
Q_DECLARE_METATYPE(FileVerdict)

class TestSavedGame : public QObject {
    Q_OBJECT
private slots:
    void readsBackWhatWasWritten() {
        QTemporaryDir dir;
        // The folders new/folder do not exist yet, so the write succeeds only if it makes them.
        const QString path = savedGamePath(dir.path() + QStringLiteral("/new/folder"));
        QVERIFY(writeSavedGame(path, sample()));
        const std::optional<SavedGame> read = readSavedGame(path);
        // QVERIFY leaves the test on failure, so the next line looks into the optional only when
        // it holds a game.
        QVERIFY(read);
        QVERIFY(*read == sample());
        QVERIFY(removeSavedGame(path));
        QVERIFY(!readSavedGame(path));
        QVERIFY(removeSavedGame(path)); // nothing to remove is no failure
    }

    // A game left paused says so in a line of its own; a file without the line, as every
    // earlier version wrote, is a game in play, read whole.
    void aPausedGameReadsBack_data() {
        QTest::addColumn<bool>("paused");
        QTest::newRow("in play") << false;
        QTest::newRow("paused") << true;
    }
    void aPausedGameReadsBack() {
        QFETCH(bool, paused);
        SavedGame game = sample();
        game.paused = paused;
        const QStringList lines = formatSavedGame(game);
        QCOMPARE(lines.contains(QStringLiteral("paused 1")), paused);
        const OwnFile<std::optional<SavedGame>> file = parseSavedGame(bytesOf(lines));
        QCOMPARE(file.verdict, FileVerdict::Whole);
        QVERIFY(file.value && *file.value == game);
    }

    // One line changed at a time: each change costs that line only.
    void aDamagedLineCostsOnlyItself_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("read"); // the lines of what is read
        // Builds the expected lines of a row: a fresh sample with one change, formatted. An empty
        // change means that the damage costs nothing of the sample.
        const auto after = [](const std::function<void(SavedGame&)>& change) {
            SavedGame game = sample();
            change(game);
            return formatSavedGame(game);
        };
        // Stands for no game at all; the test puts the same word in place of a missing value, so
        // both cases compare as lists of lines.
        const QStringList none{"none"};
        QTest::newRow("a newer format") << 0 << "Quintrel saved game 2" << none;
        QTest::newRow("no code") << 1 << "code " << none;
        QTest::newRow("a key misspelt") << 1 << "cod 1ABC" << none;
        QTest::newRow("a negative clock")
            << 4 << "clock -5" << after([](SavedGame& g) { g.elapsedMs = 0; });
        QTest::newRow("a clock in words")
            << 4 << "clock soon" << after([](SavedGame& g) { g.elapsedMs = 0; });
        // Sixteen digits, one more than the largest clock of 999999999999999. Read from a file it
        // counts as 0, while a game in memory with such a clock is written capped.
        QTest::newRow("a clock too long")
            << 4 << "clock 1000000000000000" << after([](SavedGame& g) { g.elapsedMs = 0; });
        // The sample is assisted already, so a flag that cannot be read has to come out as true to
        // match.
        QTest::newRow("assisted twice") << 5 << "assisted 2" << after([](SavedGame&) {});
        // Where the game stands is not known: at the newest position.
        QTest::newRow("the cursor past the end")
            << 6 << "history 3 3" << after([](SavedGame& g) { g.cursor = 2; });
        // The cursor comes first, then the count. Only the count is wrong here, so the cursor 1
        // and the three positions stay.
        QTest::newRow("more positions said than given")
            << 6 << "history 1 4" << after([](SavedGame&) {});
        QTest::newRow("fewer positions said than given")
            << 6 << "history 1 2" << after([](SavedGame&) {});
        const auto shorter = after([](SavedGame& g) { g.history.erase(g.history.begin() + 1); });
        // Words run from 1 to 8, with 0 for an empty target, so a 9 spoils the whole position
        // rather than one target.
        QTest::newRow("a word 9") << 8 << "0090000000" << shorter;
        QTest::newRow("a short position") << 8 << "005000000" << shorter;
        QTest::newRow("a letter in a position") << 8 << "00500000x0" << shorter;
        QTest::newRow("no end") << 10 << "more" << after([](SavedGame&) {});
    }
    void aDamagedLineCostsOnlyItself() {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QStringList, read);
        QStringList lines = formatSavedGame(sample());
        // The untouched lines must read as whole first, so that the verdict below can come only
        // from the changed line.
        QCOMPARE(parseSavedGame(bytesOf(lines)).verdict, FileVerdict::Whole);
        lines[line] = text;
        const OwnFile<std::optional<SavedGame>> file = parseSavedGame(bytesOf(lines));
        QCOMPARE(file.value ? formatSavedGame(*file.value) : QStringList{"none"}, read);
        // Only the header row gives Newer. The rows that lose the code are still Damaged, though
        // no game is read from them.
        QCOMPARE(file.verdict, line == 0 ? FileVerdict::Newer : FileVerdict::Damaged);
    }

    void foreignFilesAreNoGames_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<FileVerdict>("verdict");
        QTest::newRow("empty") << QByteArray() << FileVerdict::Missing;
        QTest::newRow("a configuration file")
            << QByteArray("x\r\nxp.col\r\nenglish1.txt\r\nArial\r\n 18\r\n")
            << FileVerdict::Unreadable;
        // The length is given because the first byte is zero and would otherwise end the text at
        // once.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01", 4) << FileVerdict::Unreadable;
    }
    void foreignFilesAreNoGames() {
        QFETCH(QByteArray, bytes);
        QFETCH(FileVerdict, verdict);
        const OwnFile<std::optional<SavedGame>> file = parseSavedGame(bytes);
        QVERIFY(!file.value);
        QCOMPARE(file.verdict, verdict);
    }

    // A file cut short still holds the puzzle: it is played again from the start.
    void aFileCutShortKeepsThePuzzle() {
        // The code line takes 37 bytes with its line end, and a header as long as the one in the
        // table above takes 23, so the cut at 60 falls right behind the code. A longer code in the
        // sample would itself be cut.
        const OwnFile<std::optional<SavedGame>> file =
            parseSavedGame(bytesOf(formatSavedGame(sample())).left(60));
        QCOMPARE(file.verdict, FileVerdict::Damaged);
        QVERIFY(file.value);
        QCOMPARE(file.value->code, sample().code);
        // The history comes back with one empty position, not with none, so the cursor has a place
        // to stand.
        QCOMPARE(file.value->history, std::vector<Position>{Position{}});
        QVERIFY(file.value->assisted); // unknown: no unassisted solve is claimed
    }

    // Whatever the game may hold, at and past every limit, is written so that it reads back:
    // the clock capped, the history trimmed from its old end (never past where the game
    // stands), texts no line can hold left out.
    void randomGamesReadBack() {
        // A fixed seed makes each run play the same games, so a failing round can be repeated.
        std::mt19937_64 rng(11);
        const auto pick = [&](const auto& list) { return list[qsizetype(rng() % list.size())]; };
        const QList<qint64> clocks{0,
                                   1,
                                   999'999'999'999'999,
                                   1'000'000'000'000'000'000,
                                   std::numeric_limits<qint64>::max(),
                                   -1,
                                   std::numeric_limits<qint64>::min()};
        const QList<std::size_t> lengths{1, 2, 3, 50, 99'999, 100'000, 100'001, 150'000};
        // Line breaks, a lone surrogate and 65537 units are expected back as empty text. Outer
        // blanks, a leading U+FEFF, a surrogate pair and exactly 65536 units must survive
        // unchanged.
        const QList<QString> texts{QString(),
                                   QStringLiteral("english1.txt"),
                                   QStringLiteral(" two  blanks "),
                                   QString(QChar(0xFEFF)) + u'x',
                                   QStringLiteral("\U0001F600 /home/ü"),
                                   QStringLiteral("a\nb"),
                                   QStringLiteral("c\rd"),
                                   QString(QChar(0xD800)),
                                   QString(65536, u'x'),
                                   QString(65537, u'x')};
        QTemporaryDir dir;
        const QString path = savedGamePath(dir.path());
        for (int round = 0; round < 40; ++round) {
            SavedGame game;
            game.code =
                pick(QList<QString>{sample().code, QStringLiteral("3") + QString(200, u'Z')});
            game.dictionary = pick(texts);
            game.grade = pick(texts);
            game.elapsedMs = rng() % 2 ? pick(clocks) : qint64(rng());
            game.assisted = rng() % 2;
            // The first eight rounds take each length once, whatever the seed gives; later rounds
            // draw one at random.
            game.history.resize(round < 8 ? lengths[round] : pick(lengths));
            for (Position& position : game.history) {
                for (int k = 1; k <= 10; ++k)
                    position.targetTags[std::size_t(k)] = int(rng() % 9);
            }
            const std::size_t size = game.history.size();
            // One time in three the cursor is anywhere from 0 to two past the last index,
            // otherwise at one of the last three positions. The min keeps the unsigned subtraction
            // from wrapping: with size 1 the remainder is 0 and so is the cursor.
            game.cursor = rng() % 3 == 0 ? rng() % (size + 2)
                                         : size - 1 - rng() % std::min<std::size_t>(size, 3);

            SavedGame expected = game;
            expected.elapsedMs = std::clamp<qint64>(game.elapsedMs, 0, 999'999'999'999'999);
            // The cursor is brought into range before the trimming below, which starts from it.
            expected.cursor = std::min(game.cursor, size - 1);
            if (size > 100'000) {
                // With 150000 positions and the cursor at 149999, first is 50000 and the cursor
                // becomes 99999. With the cursor at 20, first is only 20: positions 20 to 100019
                // stay, the newest are cut as well, and the cursor becomes 0.
                const std::size_t first = std::min(expected.cursor, size - 100'000);
                expected.history.assign(game.history.begin() + std::ptrdiff_t(first),
                                        game.history.begin() + std::ptrdiff_t(first + 100'000));
                expected.cursor -= first;
            }
            for (QString* text : {&expected.dictionary, &expected.grade}) {
                if (text->contains(u'\n') || text->contains(u'\r') || !text->isValidUtf16() ||
                    text->size() > 65536)
                    text->clear();
            }
            // All rounds write to one path, so a long game is often replaced by a short one, of
            // which no old lines may remain.
            QVERIFY(writeSavedGame(path, game));
            const std::optional<SavedGame> read = readSavedGame(path);
            QVERIFY2(read, qPrintable(QStringLiteral("round %1").arg(round)));
            // Clock, cursor and length are compared one by one first, so a failure names its
            // field; the last check covers the rest.
            QCOMPARE(read->elapsedMs, expected.elapsedMs);
            QCOMPARE(read->cursor, expected.cursor);
            QCOMPARE(read->history.size(), expected.history.size());
            QVERIFY(*read == expected);
        }
    }

    // A saved game never read (a puzzle was named at start-up) is read before it is replaced,
    // and kept aside when it could not be read whole.
    void aSaveNeverReadIsKeptBeforeItIsReplaced() {
        QTemporaryDir dir;
        const QString path = savedGamePath(dir.path());
        const QByteArray damaged = bytesOf(formatSavedGame(sample())).left(90);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();
        // No readSavedGame has seen this path yet, so the write itself has to find out that the
        // old file is damaged.
        QVERIFY(writeSavedGame(path, sample()));
        QCOMPARE(readSavedGame(path), std::optional<SavedGame>(sample()));
        const QStringList kept =
            QDir(dir.path()).entryList({QStringLiteral("saved-game.dat.damaged-*")});
        QCOMPARE(kept.size(), 1);
        QFile copy(QDir(dir.path()).filePath(kept.front()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The copy holds the old bytes exactly, not a game repaired and written anew.
        QCOMPARE(copy.readAll(), damaged);
    }

    // A code no line can hold is not written at all, rather than as a file that is no game.
    void aCodeNoLineCanHoldIsNotWritten() {
        QTemporaryDir dir;
        const QString path = savedGamePath(dir.path());
        // An empty code, one with a line break inside and one that is a lone surrogate.
        for (const QString& code :
             {QString(), QStringLiteral("1AB\r\nCD"), QString(QChar(0xDC00))}) {
            SavedGame game = sample();
            game.code = code;
            QVERIFY(!writeSavedGame(path, game));
            // A refused write leaves no file behind, not even an empty one.
            QVERIFY(!QFile::exists(path));
        }
    }
};

QTEST_GUILESS_MAIN(TestSavedGame)
#include "test_saved_game.moc"
