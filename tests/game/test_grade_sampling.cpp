// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sampling of a list's cut points against the plain way of taking them: the list's words
// that do not end in "*" sorted as strings, laid out as the daily puzzle lays them out, and the
// scores of the first kGradeSample puzzles made from that, reloaded in the next order whenever
// it makes no more.
#include "dictionary/dictionary_loader.h"
#include "dictionary/simple_array.h"
#include "game/daily_puzzle.h"
#include "game/difficulty.h"
#include "game/puzzle_search.h"
#include "test_files.h"
#include "word_lists.h"

#include <QtTest>

#include <algorithm>

namespace {

GradeCuts plainCuts(const clsSimpleArray& list) {
    std::vector<QString> words;
    for (const QString& entry : list.Items())
        if (!entry.endsWith(QLatin1Char('*')))
            words.push_back(entry);
    std::sort(words.begin(), words.end());
    std::uint64_t seed = 1;
    clsSimpleArray sample;
    sample.AssignItems(dailyEntries(words, seed));
    PuzzleSearch search;
    std::vector<int> scores;
    bool reloaded = false;
    while (scores.size() < std::size_t(kGradeSample)) {
        const std::optional<Puzzle> puzzle = search.create(sample);
        if (!puzzle) {
            if (reloaded)
                break;
            sample.AssignItems(dailyEntries(words, ++seed));
            reloaded = true;
            continue;
        }
        reloaded = false;
        scores.push_back(difficultyScore(countBoards(*puzzle)));
    }
    if (scores.empty())
        return kShippedGradeCuts;
    std::sort(scores.begin(), scores.end());
    return {scores[scores.size() / 3], scores[2 * scores.size() / 3]};
}

std::vector<QString> shippedWords() {
    return wordsOfFile(dataFile(QStringLiteral("english1.txt")));
}

// Each text replaced by what the letter gives where the text has `from`.
std::vector<QString> replaced(std::vector<QString> words, QChar from, const QString& to) {
    for (QString& word : words)
        word.replace(from, to);
    return words;
}

// Each word as written and read backwards with a trailing "*", as a load keeps them.
std::vector<QString> entriesOf(const std::vector<QString>& words) {
    std::vector<QString> entries;
    for (const QString& word : words) {
        entries.push_back(word);
        entries.push_back(reversedText(word) + QLatin1Char('*'));
    }
    return entries;
}

} // namespace

Q_DECLARE_METATYPE(Grade)

class TestGradeSampling : public QObject {
    Q_OBJECT

private slots:
    // Texts whose order or reading backwards a copy of packed entries could get wrong: letters
    // above the Latin range and outside the basic plane (a surrogate pair in four units, and in
    // five), lower case, texts of other lengths, a four-unit text ending in "*", repeats.
    void sameCutsAsThePlainWay_data() {
        QTest::addColumn<std::vector<QString>>("words");
        const std::vector<QString> like = wordsLike(shippedWords(), 3000, 5);
        const std::vector<QString> odd{"ABC*", "ABCDEF", "AB",   "abcd", "ĀBCD",
                                       "ÿABC", "𝔸BC",    "𝔸BCD", "DCB𝔸", "E𝔸𝔸E",
                                       "EASE", "EASE",   "SEAS", "ÿÿÿÿ", "\uFFFFAB"};
        std::vector<QString> mixed = like;
        mixed.insert(mixed.end(), odd.begin(), odd.end());
        QTest::newRow("like the shipped list, and odd texts") << mixed;
        // A sixth of the words with a letter outside the basic plane, so that puzzles cross them.
        std::vector<QString> wide = like;
        for (std::size_t i = 0; i < wide.size(); i += 6)
            wide[i].replace(QLatin1Char('E'), QStringLiteral("𝔼"));
        QTest::newRow("letters outside the basic plane") << wide;
        QTest::newRow("Latin letters above U+00FF")
            << replaced(like, QLatin1Char('A'), QStringLiteral("Ā"));
    }
    void sameCutsAsThePlainWay() {
        QFETCH(std::vector<QString>, words);
        for (const std::uint64_t seed : {1, 2}) {
            std::vector<QString> entries;
            for (const QString& word : words) {
                entries.push_back(word);
                entries.push_back(reversedText(word) + QLatin1Char('*'));
            }
            // A load's order: the sample must not depend on it.
            dailyShuffle(entries, seed);
            clsSimpleArray list;
            list.AssignItems(entries);
            const GradeCuts plain = plainCuts(list);
            QCOMPARE(sampleGradeCuts(list), plain);
        }
    }

    // A graded search makes what the plain search makes when each puzzle is graded afresh, call
    // after call, although it meets the stars it passed over again and again.
    void gradedSearchGradesAsCountingDoes_data() {
        QTest::addColumn<Grade>("grade");
        QTest::newRow("Easy") << Grade::Easy;
        QTest::newRow("Hard") << Grade::Hard;
    }
    void gradedSearchGradesAsCountingDoes() {
        QFETCH(Grade, grade);
        std::vector<QString> entries;
        for (const QString& word : wordsLike(shippedWords(), 4000, 3)) {
            entries.push_back(word);
            entries.push_back(reversedText(word) + QLatin1Char('*'));
        }
        clsSimpleArray graded, plain;
        graded.AssignItems(entries);
        plain.AssignItems(entries);
        PuzzleSearch gradedSearch, plainSearch;
        const GradeCuts cuts{300, 700};
        for (int call = 0; call < 40; ++call) {
            const std::optional<Puzzle> expected =
                plainSearch.create(plain, {}, {}, [&](const Puzzle& puzzle) {
                    return gradeOfScore(difficultyScore(countBoards(puzzle)), cuts) == grade;
                });
            QCOMPARE(formatPuzzleLine(createGraded(gradedSearch, graded, grade, cuts)),
                     formatPuzzleLine(expected));
        }
    }

    // A long list is searched with more tables, built on several threads: the same list made
    // long by texts too short to stand anywhere, put at its end, makes the same puzzles, graded
    // or not, as the short list.
    void longListSearchesAsAShortOne_data() {
        QTest::addColumn<Grade>("grade");
        QTest::newRow("Any") << Grade::Any;
        QTest::newRow("Easy") << Grade::Easy;
        QTest::newRow("Hard") << Grade::Hard;
    }
    void longListSearchesAsAShortOne() {
        QFETCH(Grade, grade);
        std::vector<QString> entries;
        for (const QString& word : wordsLike(shippedWords(), 4000, 6)) {
            entries.push_back(word);
            entries.push_back(reversedText(word) + QLatin1Char('*'));
        }
        clsSimpleArray shortList, longList;
        shortList.AssignItems(entries);
        entries.insert(entries.end(), 140000, QStringLiteral("AB"));
        longList.AssignItems(entries);
        PuzzleSearch shortSearch, longSearch;
        const GradeCuts cuts{300, 700};
        int made = 0;
        for (int call = 0; call < 30; ++call) {
            const std::optional<Puzzle> expected =
                createGraded(shortSearch, shortList, grade, cuts);
            QCOMPARE(formatPuzzleLine(createGraded(longSearch, longList, grade, cuts)),
                     formatPuzzleLine(expected));
            made += expected.has_value();
        }
        QCOMPARE(made, 30);
        QCOMPARE(longList.ListCount() - shortList.ListCount(), 140000);
    }

    // A sampling stopped over and over, in the copy, the index, the searches, the counting and
    // the reloads of the sample's list alike, and taken up again each time, ends where one never
    // stopped ends. It is asked every few milliseconds of work, so a long list is stopped in
    // more of its parts.
    void stoppedOftenEndsTheSame_data() {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("fewestStops");
        QTest::newRow("a short list") << 3000 << 1;
        QTest::newRow("a long list") << 60000 << 3;
    }
    void stoppedOftenEndsTheSame() {
        QFETCH(int, words);
        QFETCH(int, fewestStops);
        std::vector<QString> entries;
        for (const QString& word : wordsLike(shippedWords(), words, 9)) {
            entries.push_back(word);
            entries.push_back(reversedText(word) + QLatin1Char('*'));
        }
        clsSimpleArray list;
        list.AssignItems(entries);
        const GradeCuts plain = plainCuts(list); // before the puzzle takes its root
        GradedSearch search;
        // Stopped at the first time it asks, some milliseconds of work into each request, up to
        // a number of times: a part that starts afresh when stopped then still ends on a slow
        // machine.
        constexpr int kMostStops = 40;
        int stops = 0;
        std::optional<Puzzle> puzzle;
        while (!puzzle && stops <= kMostStops) {
            puzzle = search.create(
                list, Grade::Any, [] {}, [&](qint64, qint64) { return stops >= kMostStops; });
            stops += !puzzle;
        }
        QVERIFY(puzzle);
        QVERIFY2(stops >= fewestStops, qPrintable(QString::number(stops)));
        QCOMPARE(search.cuts(list), plain);
    }
    // Work done ahead on a thread of its own makes the same cut points and puzzles as work done
    // when asked: a list like the shipped one, the shipped list itself (its own cut points), and
    // one so small that the sample's list runs dry and is copied afresh on the thread.
    void aheadMakesTheSame_data() {
        QTest::addColumn<std::vector<QString>>("words");
        QTest::newRow("like the shipped list") << wordsLike(shippedWords(), 3000, 4);
        QTest::newRow("the shipped list") << shippedWords();
        QTest::newRow("runs dry") << wordsLike(shippedWords(), 120, 6);
    }
    void aheadMakesTheSame() {
        QFETCH(std::vector<QString>, words);
        const std::vector<QString> entries = entriesOf(words);
        clsSimpleArray ahead, asked;
        ahead.AssignItems(entries);
        asked.AssignItems(entries);
        GradedSearch aheadSearch, askedSearch;
        aheadSearch.prepareAhead(ahead);
        const Grade grades[] = {Grade::Any, Grade::Hard, Grade::Easy, Grade::Medium};
        for (int call = 0; call < 12; ++call) {
            const Grade grade = grades[call % 4];
            QCOMPARE(formatPuzzleLine(aheadSearch.create(ahead, grade)),
                     formatPuzzleLine(askedSearch.create(asked, grade)));
            QCOMPARE(aheadSearch.cuts(ahead), askedSearch.cuts(asked));
        }
    }

    // The player stops the wait for the thread: nothing is taken from the list, and the next
    // request goes on from the sampling the thread had done, to the same cut points.
    void aheadStoppedGoesOnWhereItStopped() {
        const std::vector<QString> entries = entriesOf(wordsLike(shippedWords(), 60000, 8));
        clsSimpleArray ahead, asked;
        ahead.AssignItems(entries);
        asked.AssignItems(entries);
        GradedSearch aheadSearch, askedSearch;
        aheadSearch.prepareAhead(ahead);
        QVERIFY(!aheadSearch.create(ahead, Grade::Any, {}, [](qint64, qint64) { return false; }));
        QCOMPARE(ahead.ListCount(), asked.ListCount());
        QCOMPARE(formatPuzzleLine(aheadSearch.create(ahead, Grade::Hard)),
                 formatPuzzleLine(askedSearch.create(asked, Grade::Hard)));
        QCOMPARE(aheadSearch.cuts(ahead), askedSearch.cuts(asked));
    }

    // A search replaced or ended while its thread works stops the thread before the list may
    // change or go (the sanitizers' runs see any read after that).
    void aheadEndsWithItsSearch() {
        const std::vector<QString> entries = entriesOf(wordsLike(shippedWords(), 60000, 9));
        auto list = std::make_unique<clsSimpleArray>();
        list->AssignItems(entries);
        GradedSearch search;
        search.prepareAhead(*list);
        search = GradedSearch(); // a reload's first step
        list->AssignItems(entriesOf(shippedWords()));
        clsSimpleArray fresh;
        fresh.AssignItems(entriesOf(shippedWords()));
        GradedSearch freshSearch;
        QCOMPARE(formatPuzzleLine(search.create(*list, Grade::Any)),
                 formatPuzzleLine(freshSearch.create(fresh, Grade::Any)));
        search.prepareAhead(*list);
        { GradedSearch moved = std::move(search); } // the thread ends here, before the list goes
        list.reset();
    }
};

QTEST_GUILESS_MAIN(TestGradeSampling)
#include "test_grade_sampling.moc"
