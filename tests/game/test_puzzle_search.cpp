// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The puzzle search: hand-made boards, and agreement with the step-by-step reference.
#include "dictionary/dictionary_loader.h"
#include "game/puzzle_search.h"
#include "literal_search.h"
#include "word_lists.h"

#include <QProcess>
#include <QtTest>

#include <random>

namespace {

clsSimpleArray listOf(const QStringList& entries) {
    clsSimpleArray list;
    for (const QString& e : entries)
        list.AddItem(e, -1);
    return list;
}

QStringList itemsOf(const clsSimpleArray& list) {
    return QStringList(list.Items().begin(), list.Items().end());
}

// A board whose root BCDE stands at position 1. Points 0, 8 and 9 all hold A, so the decoys
// A??A are found twice: once as AKLA and once through the reversed entry ALKA*.
const QStringList kTwiceDecoy{"BIJE", "BCDE", "AKLA", "ACFA", "ADGA", "EGHA", "BFHA", "ALKA*"};
const QString kTwiceDecoyLine =
    QStringLiteral("1 ABCDEFGHAA ACFA ADGA AKLA* AKLA* BCDE BFHA BIJE* EGHA");

struct RandomList {
    QStringList entries;
    QString description;
};

// Word lists that force back-tracking and failures: small alphabets, mixed case, repeated words,
// and letters that are pattern characters.
RandomList randomList(std::mt19937_64& rng, int words, const QString& alphabet, bool asLoaded,
                      int copies = 1) {
    std::uniform_int_distribution<int> letter(0, int(alphabet.size()) - 1);
    std::bernoulli_distribution lower(0.1), repeat(0.1);
    std::vector<QString> list;
    for (int w = 0; w < words; ++w) {
        if (!list.empty() && repeat(rng)) {
            list.push_back(
                list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(rng)]);
            continue;
        }
        QString word;
        for (int j = 0; j < 4; ++j) {
            QChar c = alphabet[letter(rng)];
            word += lower(rng) ? c.toLower() : c;
        }
        list.insert(list.end(), std::size_t(copies), word);
    }
    RandomList out;
    out.description = QStringLiteral("%1 words over \"%2\"%3, %4 copies each")
                          .arg(words)
                          .arg(alphabet)
                          .arg(asLoaded ? " as loaded" : " in any order")
                          .arg(copies);
    if (asLoaded) {
        for (const QString& e : shuffledEntries(list, rng()))
            out.entries << e;
    } else {
        // Entries in no particular order, twins not next to each other.
        for (const QString& w : list) {
            out.entries << w;
            if (std::bernoulli_distribution(0.7)(rng))
                out.entries << reversedText(w) + QLatin1Char('*');
        }
        std::shuffle(out.entries.begin(), out.entries.end(), rng);
    }
    return out;
}

QString toolPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/quintrel-gen");
}

} // namespace

class TestPuzzleSearch : public QObject {
    Q_OBJECT
private slots:
    void handMadeBoards_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the same decoy twice") << kTwiceDecoy << kTwiceDecoyLine;
        QStringList caseTwin = kTwiceDecoy;
        caseTwin[2] = QStringLiteral("AcfA"); // the first decoy is ACFA again, but for case
        QTest::newRow("words differing in case only are one word") << caseTwin << "FAIL";
        // The second-word pattern always matches the root itself, so a root standing first is
        // taken (and marked) as its own second word, and is then no longer found as a decoy.
        QStringList rootFirst = kTwiceDecoy;
        rootFirst.swapItemsAt(0, 1);
        QTest::newRow("a root standing first can win")
            << rootFirst
            << QStringLiteral("0 ABCDEFGHAA ACFA ADGA AKLA* AKLA* BCDE BFHA BIJE* EGHA");
        // Further down, an entry before the root that matches its end letters is the decoy; with
        // none, the root finds itself as the third decoy and fails.
        QTest::newRow("a root that is its own third decoy fails")
            << QStringList{"ACFA", "BCDE", "ADGA", "EGHA", "BFHA", "AKLA", "ALKA*"} << "FAIL";
        QTest::newRow("empty list") << QStringList() << "FAIL";
        QStringList patterns = kTwiceDecoy;
        patterns.replaceInStrings(QStringLiteral("C"), QStringLiteral("?"));
        patterns.replaceInStrings(QStringLiteral("G"), QStringLiteral("*"));
        QTest::newRow("letters that are pattern characters")
            << patterns
            << QStringLiteral("1 AB?DEF*HAA A?FA AD*A AKLA* AKLA* B?DE BFHA BIJE* E*HA");
        QStringList wild = kTwiceDecoy;
        wild[4] = QStringLiteral("A?GA"); // a "?" in the list is no wildcard for the search
        QTest::newRow("a question mark in the list matches only itself") << wild << "FAIL";
        // Four U+FFFF letters make the one key that a table of letters could keep for its free
        // slots; such an entry must stay a word of its own, not pass for the entry after it.
        const QString noncharacters(4, QChar(0xFFFF));
        QTest::newRow("an entry of four U+FFFF")
            << QStringList{noncharacters} + kTwiceDecoy
            << QStringLiteral("2 ABCDEFGHAA ACFA ADGA AKLA* AKLA* BCDE BFHA BIJE* EGHA");
    }
    void handMadeBoards() {
        QFETCH(QStringList, entries);
        QFETCH(QString, expected);
        clsSimpleArray indexed = listOf(entries);
        clsSimpleArray literal = listOf(entries);
        QCOMPARE(formatPuzzleLine(CreatePuzzleLiteral(literal)), expected);
        QCOMPARE(formatPuzzleLine(PuzzleSearch().create(indexed)), expected);
        QCOMPARE(itemsOf(indexed), itemsOf(literal));
    }

    void successRemovesOnlyTheRoot() {
        clsSimpleArray list = listOf(kTwiceDecoy);
        PuzzleSearch search;
        const auto puzzle = search.create(list);
        QVERIFY(puzzle);
        QStringList expected = kTwiceDecoy;
        expected.removeAt(1);
        QCOMPARE(itemsOf(list), expected);
        QCOMPARE(std::count(puzzle->decoyFlags.begin(), puzzle->decoyFlags.end(), 1), 3);
        // Each solution word reads along its line, forwards or backwards.
        for (const board::Line& line : board::kLines) {
            QString along;
            for (int p : line.points)
                along += puzzle->letters[p];
            bool offered = false;
            for (int i = 0; i < board::kWordCount; ++i)
                offered |= !puzzle->decoyFlags[i] &&
                           (puzzle->words[i] == along || reversedText(puzzle->words[i]) == along);
            QVERIFY2(offered, qPrintable(along));
        }
        QVERIFY(!search.create(list)); // BCDE is gone, and no other root works
    }

    // Successive searches on many random lists give what the reference gives, call after call.
    void agreesWithTheReference_data() {
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("alphabet");
        QTest::addColumn<int>("lists");
        QTest::addColumn<int>("calls");
        QTest::addColumn<int>("copies"); // lines that hold each new word
        QTest::newRow("tiny lists") << 3 << "ABC" << 300 << 40 << 1;
        QTest::newRow("two letters") << 12 << "AB" << 200 << 40 << 1;
        QTest::newRow("three letters") << 40 << "ABC" << 100 << 40 << 1;
        QTest::newRow("four letters") << 60 << "ABCD" << 80 << 40 << 1;
        QTest::newRow("six letters") << 150 << "ABCDEF" << 40 << 30 << 1;
        QTest::newRow("pattern characters") << 80 << "A?*#[" << 60 << 40 << 1;
        QTest::newRow("ten letters") << 400 << "ABCDEFGHIJ" << 6 << 20 << 1;
        QTest::newRow("alphabet") << 1000 << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << 2 << 2 << 1;
        QTest::newRow("thousands, few letters") << 2500 << "ABCDEFG" << 2 << 12 << 1;
        // Every word on many lines: runs of equal entries in every index.
        QTest::newRow("copies, four letters") << 30 << "ABCD" << 20 << 20 << 6;
        QTest::newRow("copies, six letters") << 60 << "ABCDEF" << 10 << 15 << 5;
        QTest::newRow("copies, ten letters") << 100 << "ABCDEFGHIJ" << 4 << 10 << 5;
    }

    void agreesWithTheReference() {
        QFETCH(int, words);
        QFETCH(QString, alphabet);
        QFETCH(int, lists);
        QFETCH(int, calls);
        QFETCH(int, copies);
        std::mt19937_64 rng(std::hash<QString>()(alphabet) + std::size_t(words));
        int successes = 0, failures = 0;
        for (int l = 0; l < lists; ++l) {
            const int size = std::uniform_int_distribution<int>(0, words)(rng);
            const bool asLoaded = l % 3 != 2;
            RandomList random = randomList(rng, size, alphabet, asLoaded, copies);
            clsSimpleArray literal = listOf(random.entries);
            clsSimpleArray indexed = listOf(random.entries);
            // One search object for the whole run: a failure reloads the same list in a new
            // order, as the game does, and the search must notice.
            PuzzleSearch search;
            int reloads = 0;
            for (int call = 0; call < calls; ++call) {
                const auto expected = CreatePuzzleLiteral(literal);
                const auto actual = search.create(indexed);
                QVERIFY2(
                    actual == expected,
                    qPrintable(QStringLiteral("%1, call %2: %3 instead of %4")
                                   .arg(random.description)
                                   .arg(call)
                                   .arg(formatPuzzleLine(actual), formatPuzzleLine(expected))));
                QCOMPARE(itemsOf(indexed), itemsOf(literal));
                if (expected) {
                    ++successes;
                    continue;
                }
                ++failures;
                if (++reloads > 2)
                    break;
                random = randomList(rng, size, alphabet, asLoaded, copies);
                literal = listOf(random.entries);
                indexed.Clear();
                for (const QString& e : random.entries)
                    indexed.AddItem(e, -1);
            }
        }
        qInfo("%d puzzles, %d failures", successes, failures);
    }

    // Lists made to be hard: no puzzle at all although every root gets far, and such a list with
    // some words that do make puzzles, drained call after call, so that what one root teaches the
    // search about others is put to use and then outdated by the roots that go.
    void hardListsAgreeWithTheReference_data() {
        QTest::addColumn<int>("withoutPuzzle");
        QTest::addColumn<int>("lettersPerClass");
        QTest::addColumn<int>("others");
        QTest::addColumn<int>("calls");
        QTest::newRow("no puzzle") << 300 << 8 << 0 << 2;
        QTest::newRow("no puzzle, hundreds of letters") << 500 << 100 << 0 << 2;
        // Too many letters for the search's letter sets, so each root gets the full check.
        QTest::newRow("no puzzle, thousands of letters") << 800 << 700 << 0 << 2;
        QTest::newRow("a few puzzles among dead ends") << 120 << 4 << 40 << 30;
        QTest::newRow("puzzles among many dead ends") << 160 << 8 << 60 << 20;
        QTest::newRow("dead ends, each word many times") << -40 << 8 << 0 << 2;
        QTest::newRow("puzzles among dead ends, each word many times") << -30 << 4 << 30 << 12;
    }
    void hardListsAgreeWithTheReference() {
        QFETCH(int, withoutPuzzle);
        QFETCH(int, lettersPerClass);
        QFETCH(int, others);
        QFETCH(int, calls);
        // A negative count: that many words, each on 6 lines.
        std::vector<QString> words;
        for (const QString& word : wordsWithoutPuzzle(std::abs(withoutPuzzle), 7, lettersPerClass))
            words.insert(words.end(), withoutPuzzle < 0 ? 6 : 1, word);
        // Words over a few letters, which make puzzles among themselves.
        std::mt19937_64 rng(11);
        std::uniform_int_distribution<int> letter(0, 3);
        for (int w = 0; w < others; ++w) {
            QString word;
            for (int j = 0; j < 4; ++j)
                word += QChar(u'A' + letter(rng));
            words.insert(words.end(), withoutPuzzle < 0 ? 6 : 1, word);
        }
        // A failure reloads the dictionary in a new order, as the game does.
        clsSimpleArray literal, indexed;
        std::uint64_t seed = 0;
        const auto reload = [&] {
            const std::vector<QString> entries = shuffledEntries(words, ++seed);
            literal.AssignItems(entries);
            indexed.AssignItems(entries);
        };
        reload();
        PuzzleSearch search;
        int made = 0;
        for (int call = 0; call < calls; ++call) {
            const auto expected = CreatePuzzleLiteral(literal);
            const auto actual = search.create(indexed);
            QVERIFY2(actual == expected,
                     qPrintable(QStringLiteral("call %1: %2 instead of %3")
                                    .arg(call)
                                    .arg(formatPuzzleLine(actual), formatPuzzleLine(expected))));
            QCOMPARE(itemsOf(indexed), itemsOf(literal));
            if (expected)
                ++made;
            else
                reload();
        }
        QCOMPARE(made > 0, others > 0);
    }

    // The search lets the caller's events run while it works, so a window stays alive.
    void aTimerFiresDuringALongSearch() {
        const std::vector<QString> entries = shuffledEntries(wordsWithoutPuzzle(50000, 3, 100), 1);
        clsSimpleArray list;
        list.AssignItems(entries);
        QTimer timer;
        int fired = 0;
        connect(&timer, &QTimer::timeout, [&] { ++fired; });
        timer.start(0);
        QVERIFY(!PuzzleSearch().create(list, [] { QCoreApplication::processEvents(); }));
        QVERIFY(fired > 0);
    }

    // TCDR runs out of crossings while BCDE, a second word before BCKP, takes the third word BDMN
    // that BCKP needs; once BCDE has made its puzzle and gone, TCDR makes one.
    void aRootThatRanDryIsTriedAgainWhenASecondWordGoes() {
        const QStringList entries{"BIJE", "TWWR", "TCDR", "BCDE",  "BCKP", "BDMN", "AKLA", "ACFA",
                                  "ADGA", "EGHA", "BFHA", "ALKA*", "RMSP", "TKSN", "BUUP", "BVVN"};
        clsSimpleArray indexed = listOf(entries);
        clsSimpleArray literal = listOf(entries);
        PuzzleSearch search;
        for (const QString& expected :
             {QStringLiteral("3 ABCDEFGHAA ACFA ADGA AKLA* AKLA* BCDE BFHA BIJE* EGHA"),
              QStringLiteral("2 BTCDRKMSPN BCKP BDMN BUUP* BVVN* RMSP TCDR TKSN TWWR*")}) {
            QCOMPARE(formatPuzzleLine(CreatePuzzleLiteral(literal)), expected);
            QCOMPARE(formatPuzzleLine(search.create(indexed)), expected);
        }
    }

    void indexFollowsChangesMadeBehindItsBack() {
        clsSimpleArray list = listOf(kTwiceDecoy);
        PuzzleSearch search;
        QVERIFY(search.create(list));
        list.AddItem(QStringLiteral("BCDE"), 1); // put the root back
        clsSimpleArray copy = listOf(itemsOf(list));
        QCOMPARE(formatPuzzleLine(search.create(list)),
                 formatPuzzleLine(CreatePuzzleLiteral(copy)));
    }

    void generatorToolMatchesTheReference() {
        const QString entriesPath = QFINDTESTDATA("data/entries.txt");
        QVERIFY(!entriesPath.isEmpty());
        QProcess tool;
        tool.start(toolPath(), {entriesPath, QStringLiteral("5")});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);

        QFile file(entriesPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        clsSimpleArray list;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                list.AddItem(QString::fromUtf8(line.trimmed()), -1);
        QCOMPARE(lines.size(), 5);
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines[i], formatPuzzleLine(CreatePuzzleLiteral(list)));
    }

    void generatorToolRefusesBadInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no file") << QStringList{"no-such-file.txt"};
        QTest::newRow("a device, endless") << QStringList{"/dev/zero"};
        QTest::newRow("count not a number") << QStringList{"@entries", "many"};
        QTest::newRow("count zero") << QStringList{"@entries", "0"};
        QTest::newRow("no arguments") << QStringList{};
    }
    void generatorToolRefusesBadInput() {
        QFETCH(QStringList, arguments);
        arguments.replaceInStrings(QStringLiteral("@entries"), QFINDTESTDATA("data/entries.txt"));
        QProcess tool;
        tool.start(toolPath(), arguments);
        QVERIFY(tool.waitForFinished(10000));
        QCOMPARE(tool.exitCode(), 2);
        QCOMPARE(tool.readAllStandardOutput(), QByteArray());
        const QByteArray error = tool.readAllStandardError();
        QCOMPARE(error.count('\n'), 1);
        QVERIFY(error.endsWith('\n'));
    }

    // A search told to stop finds nothing and leaves the list as it was; the next one, not
    // stopped, finds what an undisturbed search finds.
    void aStoppedSearchChangesNothing() {
        std::vector<QString> entries;
        for (const QString& word : wordsWithoutPuzzle(40000, 7))
            entries.push_back(word);
        for (const QString& word :
             {QStringLiteral("CATS"), QStringLiteral("COAT"), QStringLiteral("CHAT"),
              QStringLiteral("COPS"), QStringLiteral("SHOO"), QStringLiteral("TYPO"),
              QStringLiteral("SAYS"), QStringLiteral("OPUS")})
            entries.push_back(word);
        clsSimpleArray stopped, plain;
        stopped.AssignItems(entries);
        plain.AssignItems(entries);
        PuzzleSearch search;
        int asked = 0;
        const auto stop = [&](qint64 done, qint64 total) {
            ++asked;
            return done >= total; // never true before the end
        };
        // A pump that always runs, so the search is asked at its first root.
        const std::function<void()> pump = [] { QTest::qSleep(16); };
        QVERIFY(!search.create(stopped, pump, stop));
        QVERIFY(asked > 0);
        QCOMPARE(stopped.ListCount(), int(entries.size()));
        PuzzleSearch fresh;
        QCOMPARE(search.create(stopped), fresh.create(plain));
    }

    // The first search on a big list builds its index with the pump running and its progress
    // asked, so that the window repaints and a Cancel is heard before any root is tried: here
    // the first roots make a puzzle, and yet the search is stopped.
    void theIndexIsBuiltWithThePumpRunning() {
        std::vector<QString> entries(kTwiceDecoy.begin(), kTwiceDecoy.end());
        for (const QString& word : wordsWithoutPuzzle(1000000, 11)) {
            entries.push_back(word);
            entries.push_back(reversedText(word) + QLatin1Char('*'));
        }
        clsSimpleArray list;
        list.AssignItems(entries);
        std::vector<qint64> asked;
        const std::function<void()> pump = [] { QTest::qSleep(1); };
        PuzzleSearch search;
        QVERIFY(!search.create(list, pump, [&](qint64 done, qint64) {
            asked.push_back(done);
            return asked.size() < 3;
        }));
        QVERIFY(std::is_sorted(asked.begin(), asked.end()));
        QCOMPARE(list.ListCount(), int(entries.size()));
        // Stopped half built, the index is built afresh.
        clsSimpleArray plain;
        plain.AssignItems(entries);
        PuzzleSearch fresh;
        const std::optional<Puzzle> found = search.create(list);
        QVERIFY(found);
        QCOMPARE(found, fresh.create(plain));
        QCOMPARE(found->rootPosition, 1);
    }
};

QTEST_GUILESS_MAIN(TestPuzzleSearch)
#include "test_puzzle_search.moc"
