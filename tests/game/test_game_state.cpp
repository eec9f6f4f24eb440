// The rules of play: picking, placing, refusing, taking back, solution, reset, completion.
#include "game/game_state.h"

#include <QtTest>

namespace {

// Solution letters of points 0..9 and the eight offered words; 3, 4 and 7 are decoys.
// Lines: BCDE on 1-2-3-4 (target 3), ACFA on 0-2-5-8 (target 1), ADGA on 0-3-6-9 (target 2),
// EGHA on 4-6-7-8 (target 6), BFHA on 1-5-7-9 (target 5).
Puzzle samplePuzzle() {
    Puzzle p;
    const QString letters = QStringLiteral("ABCDEFGHAA");
    for (int i = 0; i < 10; ++i)
        p.letters[i] = letters[i];
    const QStringList words{"ACFA", "ADGA", "AKLA", "AKLA", "BCDE", "BFHA", "BIJE", "EGHA"};
    for (int i = 0; i < 8; ++i)
        p.words[i] = words[i];
    p.decoyFlags = {0, 0, 1, 1, 0, 0, 1, 0};
    return p;
}

// The same star with other decoys: BCDX agrees with every crossing of BCDE's line but leaves
// the line 4-6-7-8 reading XGHA; AHGE is EGHA read backwards, a decoy that still solves.
Puzzle puzzleWithLookalikes() {
    Puzzle p = samplePuzzle();
    const QStringList words{"ACFA", "ADGA", "AHGE", "AKLA", "BCDE", "BCDX", "BFHA", "EGHA"};
    for (int i = 0; i < 8; ++i)
        p.words[i] = words[i];
    p.decoyFlags = {0, 0, 1, 1, 0, 1, 0, 0};
    return p;
}

GameState playing() {
    GameState state;
    state.offerPuzzle(samplePuzzle());
    return state;
}

QString letters(const GameState& s) {
    QString out;
    for (const QString& letter : s.points)
        out += letter.isEmpty() ? QStringLiteral(".") : letter;
    return out;
}

void place(GameState& s, int word, int target) {
    s.clickWord(word);
    s.clickTarget(target);
}

// Clicks and commands written as "w5 t3 S H R C": word label 5, target 3, show and hide the
// solution, reset (answered Yes), clear the puzzle.
void play(GameState& s, const QString& clicks) {
    for (const QString& step : clicks.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int n = step.mid(1).toInt();
        switch (step[0].unicode()) {
        case 'w':
            s.clickWord(n);
            break;
        case 't':
            s.clickTarget(n);
            break;
        case 'S':
            s.showSolution();
            break;
        case 'H':
            s.hideSolution();
            break;
        case 'R':
            s.resetEntries();
            break;
        case 'C':
            s.ClearPuzzle();
            break;
        }
    }
}

// Target tags of 1..10, a digit each, "." for none.
QString tags(const GameState& s) {
    QString out;
    for (int k = 1; k <= 10; ++k)
        out += s.targetTags[k] ? QString::number(s.targetTags[k]) : QStringLiteral(".");
    return out;
}

// One letter per word label: - empty, o offered, s selected, p placed; upper case when struck.
QString looks(const GameState& s) {
    QString out;
    for (int i = 1; i <= 8; ++i) {
        const WordLabel& w = s.words[i];
        QChar c = w.caption.isEmpty()              ? u'-'
                  : w.flat                         ? u's'
                  : w.ink == WordLabel::Ink::Board ? u'p'
                                                   : u'o';
        out += w.struck ? c.toUpper() : c;
    }
    return out;
}

} // namespace

class TestGameState : public QObject {
    Q_OBJECT
private slots:
    void offeringSetsEverythingTogether() {
        GameState s;
        s.beginNewPuzzle();
        QVERIFY(!s.Timer2);
        QVERIFY(!s.words[1].enabled);
        s.offerPuzzle(samplePuzzle());
        QCOMPARE(s.WordTexts[5], QStringLiteral("BCDE"));
        QCOMPARE(s.words[5].caption, QStringLiteral("BCDE"));
        QCOMPARE(s.SolutionLetters[1], QStringLiteral("A")); // index 1 is point 0
        QCOMPARE(s.SolutionLetters[10], QStringLiteral("A"));
        QCOMPARE(s.DecoyFlags[7], 1);
        QCOMPARE(letters(s), QStringLiteral(".........."));
        QCOMPARE(s.SelectedWord, -1);
        QVERIFY(s.Timer2);
    }

    void bothEndsOfALineMirror_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("expected");
        QTest::newRow("target 3 reads 1-2-3-4") << 3 << ".BCDE.....";
        QTest::newRow("target 4 reads 4-3-2-1") << 4 << ".EDCB.....";
        QTest::newRow("target 7 reads 8-5-2-0") << 7 << "E.D..C..B.";
    }
    void bothEndsOfALineMirror() {
        QFETCH(int, target);
        QFETCH(QString, expected);
        GameState s = playing();
        place(s, 5, target);
        QCOMPARE(letters(s), expected);
        QCOMPARE(s.targetTags[target], 5);
        QCOMPARE(s.words[5].tag, target);
        QCOMPARE(s.words[5].ink, WordLabel::Ink::Board);
        QCOMPARE(s.SelectedWord, -1);
    }

    void clickSequences_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QString>("looks");
        QTest::addColumn<int>("selected");
        QTest::newRow("pick a word") << "w2"
                                     << ".........."
                                     << ".........."
                                     << "osoooooo" << 2;
        QTest::newRow("a crossing word accepted") << "w5 t3 w1 t1"
                                                  << "ABCDEF..A."
                                                  << "1.5......."
                                                  << "pooopooo" << -1;
        QTest::newRow("a refusal changes nothing, not even the selected look")
            << "w5 t3 w1 t1 w2 t7"
            << "ABCDEF..A."
            << "1.5......."
            << "psoopooo" << 2;
        QTest::newRow("take-back of a crossing word") << "w5 t3 w1 t1 t1"
                                                      << ".BCDE....."
                                                      << "..5......."
                                                      << "oooopooo" << 1;
        QTest::newRow("both ends of one line") << "w5 t3 w5 t4"
                                               << ".BCDE....."
                                               << "..5......."
                                               << "oooopooo" << -1;
        QTest::newRow("take-back while another word is held") << "w5 t3 w8 t3"
                                                              << ".........."
                                                              << ".........."
                                                              << "oooooooo" << 5;
        QTest::newRow("a held word put down where it was taken") << "w5 t3 t3 t3"
                                                                 << ".BCDE....."
                                                                 << "..5......."
                                                                 << "oooopooo" << -1;
        QTest::newRow("the solution shown") << "w5 t3 w2 S"
                                            << "ABCDEFGHAA"
                                            << "..5......."
                                            << "osOOpoOo" << 2;
        QTest::newRow("the solution hidden: empty points come back empty") << "w5 t3 w2 S H"
                                                                           << ".BCDE....."
                                                                           << "..5......."
                                                                           << "oooopooo" << 2;
        QTest::newRow("reset") << "w5 t3 w1 t1 w2 R"
                               << ".........."
                               << ".........."
                               << "oooooooo" << -1;
        QTest::newRow("clear the puzzle") << "w5 t3 C"
                                          << ".........."
                                          << ".........."
                                          << "--------" << -1;
        QTest::newRow("clear, then reset brings the words back") << "w5 t3 C R"
                                                                 << ".........."
                                                                 << ".........."
                                                                 << "oooooooo" << -1;
        QTest::newRow("clicks on an empty tray do nothing") << "C w1 t1"
                                                            << ".........."
                                                            << ".........."
                                                            << "--------" << -1;
    }
    void clickSequences() {
        QFETCH(QString, clicks);
        QFETCH(QString, letters);
        QFETCH(QString, tags);
        QFETCH(QString, looks);
        QFETCH(int, selected);
        GameState s = playing();
        play(s, clicks);
        QCOMPARE(::letters(s), letters);
        QCOMPARE(::tags(s), tags);
        QCOMPARE(::looks(s), looks);
        QCOMPARE(s.SelectedWord, selected);
    }

    void selectingShowsOneFlatLabel() {
        GameState s = playing();
        s.clickWord(2);
        s.clickWord(6);
        QCOMPARE(s.SelectedWord, 6);
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(s.words[i].flat, i == 6);
    }

    void crossingLettersMustAgree() {
        GameState s = playing();
        place(s, 5, 3); // BCDE: point 2 holds C
        place(s, 1, 1); // ACFA crosses at point 2 with C: placed
        QCOMPARE(letters(s), QStringLiteral("ABCDEF..A."));
        const GameState before = [&] {
            GameState copy = s;
            copy.clickWord(2);
            return copy;
        }();
        s.clickWord(2);
        s.clickTarget(7); // ADGA read 8-5-2-0 puts D on 5 where F stands: refused
        QCOMPARE(letters(s), letters(before));
        QCOMPARE(s.SelectedWord, 2);
        QVERIFY(s.words[2].flat);
        QCOMPARE(s.targetTags[7], 0);
    }

    void caseCountsInCrossingLetters() {
        GameState s = playing();
        Puzzle lower = samplePuzzle();
        lower.words[0] = QStringLiteral("AcFA");
        s.offerPuzzle(lower);
        place(s, 5, 3);
        place(s, 1, 1);
        QCOMPARE(s.targetTags[1], 0); // "c" is not "C"
        QCOMPARE(s.SelectedWord, 1);
    }

    void takingBackRestoresCrossingLetters() {
        GameState s = playing();
        place(s, 5, 3); // BCDE
        place(s, 1, 1); // ACFA shares point 2
        s.clickWord(3);
        s.clickTarget(1); // takes ACFA back although AKLA was held
        QCOMPARE(letters(s), QStringLiteral(".BCDE....."));
        QCOMPARE(s.SelectedWord, 1);
        QCOMPARE(s.targetTags[1], 0);
        QCOMPARE(s.words[1].tag, 0);
        QVERIFY(!s.words[1].flat); // held with the offered look
        QVERIFY(!s.words[3].flat);
        QCOMPARE(s.words[5].ink, WordLabel::Ink::Board);
        s.clickTarget(1); // a second click places it again
        QCOMPARE(letters(s), QStringLiteral("ABCDEF..A."));
    }

    void refusedClicksChangeNothing_data() {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("target");
        QTest::newRow("a placed word label") << 5 << 0;
        QTest::newRow("an empty target with nothing held") << 0 << 8;
    }
    void refusedClicksChangeNothing() {
        QFETCH(int, word);
        QFETCH(int, target);
        GameState s = playing();
        place(s, 5, 3);
        const QString before = letters(s);
        const auto looks = s.words;
        if (word)
            s.clickWord(word);
        if (target)
            s.clickTarget(target);
        QCOMPARE(letters(s), before);
        QVERIFY(s.words == looks);
        QCOMPARE(s.SelectedWord, -1);
    }

    void emptyTrayIgnoresClicks() {
        GameState s = playing();
        s.ClearPuzzle();
        s.clickWord(1);
        s.clickTarget(1);
        QCOMPARE(s.SelectedWord, -1);
        QCOMPARE(letters(s), QStringLiteral(".........."));
        QCOMPARE(s.WordTexts[1], QStringLiteral("ACFA")); // kept for nothing, as before
    }

    void solutionShowsAndRestores() {
        GameState s = playing();
        place(s, 5, 3);
        s.clickWord(2);
        s.showSolution();
        QVERIFY(!s.Timer2);
        QCOMPARE(letters(s), QStringLiteral("ABCDEFGHAA"));
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(s.words[i].struck, s.DecoyFlags[i] == 1);
        s.hideSolution();
        QCOMPARE(letters(s), QStringLiteral(".BCDE....."));
        for (int i = 1; i <= 8; ++i) {
            QVERIFY(!s.words[i].struck);
            QVERIFY(!s.words[i].flat);
        }
        QCOMPARE(s.SelectedWord, 2); // still held, without the flat border
        QVERIFY(s.Timer2);
    }

    void solutionWithoutPuzzleDoesNothing() {
        GameState s;
        s.showSolution();
        s.hideSolution();
        QCOMPARE(letters(s), QStringLiteral(".........."));
        QVERIFY(!s.Timer2);
    }

    void resetPutsEveryWordBack() {
        GameState s = playing();
        place(s, 5, 3);
        place(s, 1, 1);
        s.clickWord(2);
        s.resetEntries();
        QCOMPARE(letters(s), QStringLiteral(".........."));
        QCOMPARE(s.SelectedWord, -1);
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(s.words[i].tag, 0);
            QCOMPARE(s.words[i].ink, WordLabel::Ink::Ink);
            QVERIFY(!s.words[i].flat);
            QCOMPARE(s.words[i].caption, s.WordTexts[i]);
        }
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(s.targetTags[k], 0);
    }

    void fourLinesCompleteTheBoard() {
        GameState s = playing();
        place(s, 5, 3); // BCDE
        place(s, 1, 1); // ACFA
        place(s, 2, 2); // ADGA
        QVERIFY(!s.completionDue());
        place(s, 6, 5); // BFHA fills 7 and 9: every point has a letter
        QCOMPARE(letters(s), QStringLiteral("ABCDEFGHAA"));
        QVERIFY(s.completionDue());
        const std::optional<BoardVerdict> verdict = s.takeCompletionAnnouncement();
        QVERIFY(verdict);
        QCOMPARE(int(verdict->kind), int(BoardVerdict::Kind::Solved));
        QVERIFY(!s.Timer2); // the check switches itself off with its message
        QVERIFY(!s.completionDue());
    }

    // Clicks on a board with the lookalike decoys, and what the completion check says of it.
    void fullBoardVerdicts_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const int solved = int(BoardVerdict::Kind::Solved);
        const int wrong = int(BoardVerdict::Kind::Wrong);
        QTest::newRow("the solution") << "w5 t3 w1 t1 w2 t2 w7 t5" << solved << "";
        QTest::newRow("a decoy on a line that agrees with every crossing")
            << "w6 t3 w1 t1 w2 t2 w7 t5" << wrong
            << "Not yet: the line from the right point down to the bottom left reads XGHA.";
        QTest::newRow("a decoy that reads an offered word backwards")
            << "w5 t3 w1 t1 w2 t2 w3 t9" << solved << "";
        QTest::newRow("not full") << "w5 t3 w1 t1 w2 t2" << int(BoardVerdict::Kind::NotFull) << "";
    }
    void fullBoardVerdicts() {
        QFETCH(QString, clicks);
        QFETCH(int, kind);
        QFETCH(QString, message);
        GameState s;
        s.offerPuzzle(puzzleWithLookalikes());
        play(s, clicks);
        QCOMPARE(int(s.boardVerdict().kind), kind);
        QCOMPARE(wrongBoardMessage(s.boardVerdict()), message);
        const std::optional<BoardVerdict> announced = s.takeCompletionAnnouncement();
        QCOMPARE(announced.has_value(), kind != int(BoardVerdict::Kind::NotFull));
        // Announced once: the next tick is silent; after a wrong board the check stays on.
        QVERIFY(!s.takeCompletionAnnouncement());
        QCOMPARE(s.Timer2, kind != int(BoardVerdict::Kind::Solved));
    }

    void aMendedBoardIsAnnouncedAgain() {
        GameState s;
        s.offerPuzzle(puzzleWithLookalikes());
        play(s, QStringLiteral("w6 t3 w1 t1 w2 t2 w7 t5"));
        QCOMPARE(int(s.takeCompletionAnnouncement()->kind), int(BoardVerdict::Kind::Wrong));
        play(s, QStringLiteral("t3 w5 t3")); // the decoy taken back, the right word put down
        const std::optional<BoardVerdict> verdict = s.takeCompletionAnnouncement();
        QVERIFY(verdict);
        QCOMPARE(int(verdict->kind), int(BoardVerdict::Kind::Solved));
        // Showing and hiding the solution on the solved board switches the check back on, but
        // the board was announced already.
        play(s, QStringLiteral("S H"));
        QVERIFY(s.Timer2);
        QVERIFY(!s.takeCompletionAnnouncement());
    }

    // A new puzzle that cannot be made leaves nothing placed or held, so later clicks on the
    // empty board cannot bring an old word back.
    void aFailedPuzzleLeavesNothingBehind() {
        GameState s = playing();
        play(s, QStringLiteral("w5 t3 w1 t1 w2"));
        s.beginNewPuzzle();
        s.failPuzzle();
        QCOMPARE(tags(s), QStringLiteral(".........."));
        QCOMPARE(s.SelectedWord, -1);
        QCOMPARE(looks(s), QStringLiteral("--------"));
        play(s, QStringLiteral("t1 t3 t2 t5 w1 w2 t4"));
        QCOMPARE(tags(s), QStringLiteral(".........."));
        QCOMPARE(letters(s), QStringLiteral(".........."));
        QCOMPARE(looks(s), QStringLiteral("--------"));
        QCOMPARE(s.SelectedWord, -1);
        QVERIFY(!s.completionDue());
    }
};

QTEST_GUILESS_MAIN(TestGameState)
#include "test_game_state.moc"
