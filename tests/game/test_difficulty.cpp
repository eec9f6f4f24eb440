// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The difficulty of a puzzle: boards counted on hand-made puzzles, the grades, and the search for
// a puzzle of a chosen grade.
#include "dictionary/dictionary_loader.h"
#include "game/daily_puzzle.h"
#include "game/difficulty.h"
#include "game/puzzle_search.h"
#include "test_files.h"
#include "word_lists.h"

#include <QtTest>

namespace {

// All ten solution letters are A: the five solution words are AAAA; the decoys come after them.
Puzzle allA(const QStringList& decoys) {
    Puzzle p;
    p.letters.fill(QStringLiteral("A"));
    for (int i = 0; i < 5; ++i)
        p.words[i] = QStringLiteral("AAAA");
    for (int i = 0; i < 3; ++i) {
        p.words[5 + i] = decoys[i];
        p.decoyFlags[5 + i] = 1;
    }
    return p;
}

std::vector<QString> shippedWords() {
    return wordsOfFile(dataFile(QStringLiteral("english1.txt")));
}

clsSimpleArray shippedList(std::uint64_t seed) {
    static const std::vector<QString> words = shippedWords();
    clsSimpleArray list;
    list.AssignItems(dailyEntries(words, seed));
    return list;
}

QStringList itemsOf(const clsSimpleArray& list) {
    return QStringList(list.Items().begin(), list.Items().end());
}

} // namespace

Q_DECLARE_METATYPE(Puzzle)
Q_DECLARE_METATYPE(Grade)

class TestDifficulty : public QObject {
    Q_OBJECT

private slots:
    // The counts below were worked out by hand. A board of AAAA words is any set of targets on at
    // most three lines with a different word at each: k lines, j of them holding words at both
    // ends, give C(5,k) C(k,j) 2^(k-j) target sets, each filled in P(n, k+j) ways from n words.
    void boardCounts_data() {
        QTest::addColumn<Puzzle>("puzzle");
        QTest::addColumn<int>("partialBoards");
        QTest::addColumn<int>("deadEnds");
        // n = 8: 5 x 72 + 10 x 3248 + 10 x 83328 boards; every one leaves words for the lines
        // still missing, so none is a dead end.
        QTest::newRow("eight alike: no dead end") << allA({"AAAA", "AAAA", "AAAA"}) << 866120 << 0;
        // n = 5: 5 x 30 + 10 x 440 + 10 x 2640 boards of AAAA words. Dead ends: three lines with
        // all five words (10 x 720) and two lines with four (10 x 120). Each foreign decoy agrees
        // with nothing, so its ten lone boards are dead ends too.
        QTest::newRow("three foreign decoys: many dead ends")
            << allA({"KLMN", "OPQR", "STUV"}) << 30950 + 30 << 7200 + 1200 + 30;
        // AAAB puts its B on a star point; it stands with AAAA words on the three lines that miss
        // that point: 10 targets x (1 + 3 x 30 + 3 x 440) boards, none a dead end. AAAA boards on
        // three lines with all five words become full with AAAB only when the two missing lines
        // cross at a star point (5 of 10 pairs): 5 x 720 dead ends. Two lone foreign decoys.
        QTest::newRow("a decoy one letter off at a star point")
            << allA({"AAAB", "KLMN", "OPQR"}) << 30950 + 14110 + 20 << 3600 + 20;
    }
    void boardCounts() {
        QFETCH(Puzzle, puzzle);
        QFETCH(int, partialBoards);
        QFETCH(int, deadEnds);
        const DifficultyCounts counts = countBoards(puzzle);
        QCOMPARE(counts.partialBoards, partialBoards);
        QCOMPARE(counts.deadEnds, deadEnds);
    }

    void fullBoards_data() {
        QTest::addColumn<Puzzle>("puzzle");
        QTest::addColumn<int>("full");
        QTest::addColumn<int>("solved");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("fittingDecoys");
        QTest::newRow("eight alike") << allA({"AAAA", "AAAA", "AAAA"}) << 1 << 1 << 0 << 3;
        QTest::newRow("three foreign decoys") << allA({"KLMN", "OPQR", "STUV"}) << 1 << 1 << 0 << 0;
        // B on any of the five star points; the other line through it reads AAAB or BAAA.
        QTest::newRow("a decoy one letter off at a star point")
            << allA({"AAAB", "KLMN", "OPQR"}) << 6 << 6 << 0 << 1;
        // One ABAA puts B on an inner point: both its lines read ABAA one way or the other (5
        // boards). Two, on the two inner points of one line, leave that line reading ABBA (5).
        QTest::newRow("two decoys one letter off inside")
            << allA({"ABAA", "ABAA", "KLMN"}) << 11 << 6 << 5 << 2;
    }
    void fullBoards() {
        QFETCH(Puzzle, puzzle);
        QFETCH(int, full);
        QFETCH(int, solved);
        QFETCH(int, wrong);
        QFETCH(int, fittingDecoys);
        const DifficultyCounts counts = countBoards(puzzle);
        QCOMPARE(counts.fullBoards, full);
        QCOMPARE(counts.solvedBoards, solved);
        QCOMPARE(counts.wrongBoards, wrong);
        QCOMPARE(counts.fittingDecoys, fittingDecoys);
    }

    void gradeTable_data() {
        QTest::addColumn<int>("deadEnds");
        QTest::addColumn<int>("wrongBoards");
        QTest::addColumn<int>("fittingDecoys");
        QTest::addColumn<int>("score");
        QTest::addColumn<Grade>("grade");
        QTest::newRow("nothing to trip on") << 0 << 0 << 0 << 0 << Grade::Easy;
        QTest::newRow("just Easy") << 379 << 0 << 1 << 479 << Grade::Easy;
        QTest::newRow("just Medium") << 380 << 10 << 0 << 480 << Grade::Medium;
        QTest::newRow("just below Hard") << 279 << 30 << 1 << 679 << Grade::Medium;
        QTest::newRow("just Hard") << 280 << 30 << 1 << 680 << Grade::Hard;
        QTest::newRow("a wrong board weighs ten dead ends") << 0 << 68 << 0 << 680 << Grade::Hard;
    }
    void gradeTable() {
        QFETCH(int, deadEnds);
        QFETCH(int, wrongBoards);
        QFETCH(int, fittingDecoys);
        QFETCH(int, score);
        QFETCH(Grade, grade);
        DifficultyCounts counts;
        counts.deadEnds = deadEnds;
        counts.wrongBoards = wrongBoards;
        counts.fittingDecoys = fittingDecoys;
        QCOMPARE(difficultyScore(counts), score);
        QCOMPARE(gradeOfScore(score), grade);
    }

    // The cut points hold on the shipped list: each grade takes about a third of the puzzles.
    void sharesOnShippedList() {
        clsSimpleArray list = shippedList(1);
        PuzzleSearch search;
        std::map<Grade, int> shares;
        std::uint64_t seed = 1;
        for (int made = 0; made < 1000;) {
            const std::optional<Puzzle> puzzle = search.create(list);
            if (!puzzle) {
                list = shippedList(++seed);
                continue;
            }
            ++shares[gradeOf(*puzzle)];
            ++made;
        }
        for (Grade grade : {Grade::Easy, Grade::Medium, Grade::Hard}) {
            QVERIFY2(
                shares[grade] >= 250 && shares[grade] <= 420,
                qPrintable(
                    QStringLiteral("%1: %2 of 1000").arg(gradeName(grade)).arg(shares[grade])));
        }
    }

    // A graded search offers the first puzzle of its grade in list order and takes only that
    // puzzle's root: the roots of the puzzles it passed over stay in the list.
    void gradedSearch_data() {
        QTest::addColumn<Grade>("grade");
        QTest::newRow("Easy") << Grade::Easy;
        QTest::newRow("Medium") << Grade::Medium;
        QTest::newRow("Hard") << Grade::Hard;
    }
    void gradedSearch() {
        QFETCH(Grade, grade);
        clsSimpleArray list = shippedList(1);
        PuzzleSearch search;
        for (int round = 0; round < 2; ++round) {
            // Every root's puzzle in list order, by a search that takes none of them.
            std::vector<Puzzle> all;
            clsSimpleArray probe = list;
            PuzzleSearch().create(probe, {}, {}, [&](const Puzzle& p) {
                all.push_back(p);
                return false;
            });
            QCOMPARE(itemsOf(probe), itemsOf(list));
            const auto first = std::find_if(all.begin(), all.end(),
                                            [&](const Puzzle& p) { return gradeOf(p) == grade; });
            QVERIFY(first != all.end());
            QStringList expectedItems = itemsOf(list);
            expectedItems.removeAt(first->rootPosition);

            const std::optional<Puzzle> found =
                createGraded(search, list, grade, kShippedGradeCuts);
            QCOMPARE(formatPuzzleLine(found), formatPuzzleLine(*first));
            QCOMPARE(itemsOf(list), expectedItems);
        }
    }

    // A graded search passes over the roots whose puzzles have another grade without using them
    // up, and looks past a root's first star, so a run of one grade lasts nearly as long as a
    // run of Any: each counted in puzzles until the list makes no more.
    void gradedRunsLastAsLongAsAny_data() {
        QTest::addColumn<Grade>("grade");
        QTest::newRow("Easy") << Grade::Easy;
        QTest::newRow("Medium") << Grade::Medium;
        QTest::newRow("Hard") << Grade::Hard;
    }
    void gradedRunsLastAsLongAsAny() {
        QFETCH(Grade, grade);
        // The graded run is followed only as far as the length it must reach.
        const auto runLength = [](Grade g, std::uint64_t seed, int enough) {
            clsSimpleArray list = shippedList(seed);
            PuzzleSearch search;
            int made = 0;
            while (made < enough && createGraded(search, list, g, kShippedGradeCuts))
                ++made;
            return made;
        };
        const std::uint64_t seed = 3;
        const int any = runLength(Grade::Any, seed, INT_MAX);
        const int enough = (9 * any + 9) / 10;
        QCOMPARE(runLength(grade, seed, enough), enough);
    }

    // On a list other than the shipped one, the list's own cut points give each grade about a
    // third of its puzzles, where the shipped list's would not.
    void sampledCutsMakeThirds() {
        // Debian's Spanish list (wspanish, which scripts/dev.sh installs): with the shipped
        // list's cut points nearly half its puzzles are Hard.
        const QString path = QStringLiteral("/usr/share/dict/spanish");
        if (!QFileInfo::exists(path)) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("wspanish is not installed");
            QSKIP("wspanish is not installed (scripts/dev.sh installs it)");
        }
        const std::vector<QString> words = readDictionaryFile(path).value();
        clsSimpleArray sampled;
        sampled.AssignItems(dailyEntries(words, 1));
        const QStringList before = itemsOf(sampled);
        const GradeCuts cuts = sampleGradeCuts(sampled);
        QCOMPARE(itemsOf(sampled), before);
        QVERIFY(cuts != kShippedGradeCuts);

        // Puzzles of other orders of the words than the sample's.
        std::map<Grade, int> shares;
        std::uint64_t seed = 100;
        clsSimpleArray list;
        list.AssignItems(dailyEntries(words, seed));
        PuzzleSearch search;
        for (int made = 0; made < 600;) {
            const std::optional<Puzzle> puzzle = search.create(list);
            if (!puzzle) {
                list.AssignItems(dailyEntries(words, ++seed));
                continue;
            }
            ++shares[gradeOf(*puzzle, cuts)];
            ++made;
        }
        for (Grade grade : {Grade::Easy, Grade::Medium, Grade::Hard}) {
            QVERIFY2(shares[grade] >= 140 && shares[grade] <= 260,
                     qPrintable(QStringLiteral("%1: %2 of 600 (cut points %3, %4)")
                                    .arg(gradeName(grade))
                                    .arg(shares[grade])
                                    .arg(cuts.mediumFrom)
                                    .arg(cuts.hardFrom)));
        }
    }

    // The first graded puzzle of a list samples its cut points first, which takes long on a big
    // list: the window gets its events meanwhile, and Cancel stops the sampling with the search.
    void samplingHearsCancel() {
        const QString path = QStringLiteral("/usr/share/dict/spanish");
        if (!QFileInfo::exists(path)) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("wspanish is not installed");
            QSKIP("wspanish is not installed (scripts/dev.sh installs it)");
        }
        clsSimpleArray list;
        list.AssignItems(dailyEntries(readDictionaryFile(path).value(), 7));
        const QStringList before = itemsOf(list);
        GradedSearch search;
        int pumped = 0;
        QVERIFY(!search.create(
            list, Grade::Easy, [&] { ++pumped; }, [](qint64, qint64) { return false; }));
        QVERIFY(pumped > 0);
        QCOMPARE(itemsOf(list), before);
        // The next request takes the sampling up where it stopped, to the cut points a sampling
        // never stopped finds, and makes its puzzle.
        const GradeCuts whole = sampleGradeCuts(list);
        const std::optional<Puzzle> puzzle = search.create(list, Grade::Easy);
        QVERIFY(puzzle);
        QCOMPARE(search.cuts(list), whole);
        QCOMPARE(gradeOf(*puzzle, whole), Grade::Easy);
    }

    // The shipped list keeps the cut points its grades and statistics have always had, in
    // whatever order a load puts it.
    void shippedListKeepsItsCuts() {
        for (std::uint64_t seed : {1, 2}) {
            clsSimpleArray list;
            DictionaryLoadOptions options;
            options.seed = seed;
            QVERIFY(LoadDictionaryFile(dataFile(QStringLiteral("english1.txt")), list, options).ok);
            QCOMPARE(sampleGradeCuts(list), kShippedGradeCuts);
        }
    }

    void anyIsThePlainSearch() {
        // The list runs out within the loop, so the failure is compared too.
        const QStringList entries{"BIJE", "BCDE", "AKLA", "ACFA", "ADGA", "EGHA", "BFHA", "ALKA*"};
        clsSimpleArray any, plain;
        for (const QString& e : entries) {
            any.AddItem(e, -1);
            plain.AddItem(e, -1);
        }
        PuzzleSearch anySearch, plainSearch;
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(formatPuzzleLine(createGraded(anySearch, any, Grade::Any, kShippedGradeCuts)),
                     formatPuzzleLine(plainSearch.create(plain)));
            QCOMPARE(itemsOf(any), itemsOf(plain));
        }
        QCOMPARE(formatPuzzleLine(createGraded(anySearch, any, Grade::Any, kShippedGradeCuts)),
                 QStringLiteral("FAIL"));
    }

    // A list whose one puzzle has another grade fails as an exhausted list does, and that puzzle
    // stays in the list for a search of its own grade.
    void noPuzzleOfTheGradeLeft() {
        const QStringList entries{"BIJE", "BCDE", "AKLA", "ACFA", "ADGA", "EGHA", "BFHA", "ALKA*"};
        clsSimpleArray list;
        for (const QString& e : entries)
            list.AddItem(e, -1);
        PuzzleSearch search;
        clsSimpleArray probe = list;
        const std::optional<Puzzle> only = PuzzleSearch().create(probe);
        QVERIFY(only);
        const Grade other = gradeOf(*only) == Grade::Hard ? Grade::Easy : Grade::Hard;
        const QStringList before = itemsOf(list);
        QCOMPARE(formatPuzzleLine(createGraded(search, list, other, kShippedGradeCuts)),
                 QStringLiteral("FAIL"));
        QCOMPARE(itemsOf(list), before);
        QCOMPARE(formatPuzzleLine(createGraded(search, list, gradeOf(*only), kShippedGradeCuts)),
                 formatPuzzleLine(only));
        QCOMPARE(itemsOf(list), itemsOf(probe));
    }
};

QTEST_GUILESS_MAIN(TestDifficulty)
#include "test_difficulty.moc"
