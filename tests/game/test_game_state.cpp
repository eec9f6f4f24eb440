// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of play: picking, placing, refusing, taking back, solution, reset, completion.
#include "dictionary/dictionary_loader.h"
#include "game/announcements.h"
#include "game/game_state.h"
#include "game/puzzle_search.h"
#include "test_files.h"

#include <QtTest>

#include <algorithm>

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

// A puzzle the search makes from the shipped word list, the same one every run; empty when
// none could be made.
const Puzzle& generatedPuzzle() {
    static const Puzzle made = [] {
        clsSimpleArray words;
        DictionaryLoadOptions options;
        options.seed = 20101217;
        if (!LoadDictionaryFile(dataFile(QStringLiteral("english1.txt")), words, options).ok)
            return Puzzle{};
        return PuzzleSearch().create(words).value_or(Puzzle{});
    }();
    return made;
}

// The layout's letters along target k's line, read from that target.
QString readFrom(const SolutionLayout& layout, int k) {
    QString line;
    for (int j = 1; j <= 4; ++j)
        line += layout[board::targetPoint(k, j)];
    return line;
}

// The target the layout reads the word from, 0 when none.
int targetReading(const SolutionLayout& layout, const QString& word) {
    for (int k = 1; k <= 10; ++k)
        if (readFrom(layout, k) == word)
            return k;
    return 0;
}

GameState playing() {
    GameState state;
    state.offerPuzzle(samplePuzzle());
    return state;
}

QString letters(const GameState& s) {
    QString out;
    for (const QString& letter : s.view().points)
        out += letter.isEmpty() ? QStringLiteral(".") : letter;
    return out;
}

void apply(GameState& s, const QString& text) {
    const std::optional<Move> move = Move::parse(text);
    QVERIFY2(move, qPrintable(text));
    s.apply(*move);
}

void place(GameState& s, int word, int target) {
    s.apply(Move::pickWord(word));
    s.apply(Move::clickTarget(target));
}

// Moves in their text form ("w5 t3 S H R U Y", see Move), and "C" for clearing the puzzle,
// which a new dictionary does.
void play(GameState& s, const QString& moves) {
    for (const QString& step : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("C"))
            s.ClearPuzzle();
        else
            apply(s, step);
    }
}

// Target tags of 1..10, a digit each, "." for none.
QString tags(const GameState& s) {
    QString out;
    for (int k = 1; k <= 10; ++k) {
        const int w = s.position().targetTags[k];
        out += w ? QString::number(w) : QStringLiteral(".");
    }
    return out;
}

// One letter per word label: - empty, o offered, s held, p placed; upper case when struck.
QString looks(const GameState& s) {
    QString out;
    for (int i = 1; i <= 8; ++i) {
        const WordLook w = s.view().words[i];
        QChar c = w.caption.isEmpty() ? u'-' : w.held ? u's' : w.placed() ? u'p' : u'o';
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
        QVERIFY(!s.completionCheckArmed());
        QVERIFY(!s.view().words[1].enabled);
        s.offerPuzzle(samplePuzzle());
        QCOMPARE(s.puzzle().WordTexts(5), QStringLiteral("BCDE"));
        QCOMPARE(s.view().words[5].caption, QStringLiteral("BCDE"));
        QCOMPARE(s.puzzle().SolutionLetters(1), QStringLiteral("A")); // index 1 is point 0
        QCOMPARE(s.puzzle().SolutionLetters(10), QStringLiteral("A"));
        QCOMPARE(s.puzzle().DecoyFlags(7), 1);
        QCOMPARE(letters(s), QStringLiteral(".........."));
        QCOMPARE(s.SelectedWord(), -1);
        QVERIFY(s.completionCheckArmed());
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
        QCOMPARE(s.position().targetTags[target], 5);
        QCOMPARE(s.view().words[5].target, target);
        QCOMPARE(s.view().words[5].placed(), true);
        QCOMPARE(s.SelectedWord(), -1);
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
        QTest::newRow("take-back of a crossing word: held") << "w5 t3 w1 t1 t1"
                                                            << ".BCDE....."
                                                            << "..5......."
                                                            << "sooopooo" << 1;
        QTest::newRow("both ends of one line") << "w5 t3 w5 t4"
                                               << ".BCDE....."
                                               << "..5......."
                                               << "oooopooo" << -1;
        QTest::newRow("take-back while another word is held") << "w5 t3 w8 t3"
                                                              << ".........."
                                                              << ".........."
                                                              << "oooosooo" << 5;
        QTest::newRow("a held word put down where it was taken") << "w5 t3 t3 t3"
                                                                 << ".BCDE....."
                                                                 << "..5......."
                                                                 << "oooopooo" << -1;
        QTest::newRow("the solution shown") << "w5 t3 w2 S"
                                            << "ABCDEFGHAA"
                                            << "..5......."
                                            << "osOOpoOo" << 2;
        QTest::newRow("the solution hidden: empty points come back empty, the word still held")
            << "w5 t3 w2 S H"
            << ".BCDE....."
            << "..5......."
            << "osoopooo" << 2;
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
        QCOMPARE(s.SelectedWord(), selected);
    }

    void selectingShowsOneFlatLabel() {
        GameState s = playing();
        s.apply(Move::pickWord(2));
        s.apply(Move::pickWord(6));
        QCOMPARE(s.SelectedWord(), 6);
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(s.view().words[i].held, i == 6);
    }

    void crossingLettersMustAgree() {
        GameState s = playing();
        place(s, 5, 3); // BCDE: point 2 holds C
        place(s, 1, 1); // ACFA crosses at point 2 with C: placed
        QCOMPARE(letters(s), QStringLiteral("ABCDEF..A."));
        const GameState before = [&] {
            GameState copy = s;
            copy.apply(Move::pickWord(2));
            return copy;
        }();
        s.apply(Move::pickWord(2));
        s.apply(Move::clickTarget(7)); // ADGA read 8-5-2-0 puts D on 5 where F stands: refused
        QCOMPARE(letters(s), letters(before));
        QCOMPARE(s.SelectedWord(), 2);
        QVERIFY(s.view().words[2].held);
        QCOMPARE(s.position().targetTags[7], 0);
    }

    void caseCountsInCrossingLetters() {
        GameState s = playing();
        Puzzle lower = samplePuzzle();
        lower.words[0] = QStringLiteral("AcFA");
        s.offerPuzzle(lower);
        place(s, 5, 3);
        place(s, 1, 1);
        QCOMPARE(s.position().targetTags[1], 0); // "c" is not "C"
        QCOMPARE(s.SelectedWord(), 1);
    }

    void takingBackRestoresCrossingLetters() {
        GameState s = playing();
        place(s, 5, 3); // BCDE
        place(s, 1, 1); // ACFA shares point 2
        s.apply(Move::pickWord(3));
        s.apply(Move::clickTarget(1)); // takes ACFA back although AKLA was held
        QCOMPARE(letters(s), QStringLiteral(".BCDE....."));
        QCOMPARE(s.SelectedWord(), 1);
        QCOMPARE(s.position().targetTags[1], 0);
        QCOMPARE(s.view().words[1].target, 0);
        QVERIFY(s.view().words[1].held); // the word now held looks held
        QVERIFY(!s.view().words[3].held);
        QCOMPARE(s.view().words[5].placed(), true);
        s.apply(Move::clickTarget(1)); // a second click places it again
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
        const BoardView looks = s.view();
        if (word)
            s.apply(Move::pickWord(word));
        if (target)
            s.apply(Move::clickTarget(target));
        QCOMPARE(letters(s), before);
        QVERIFY(s.view() == looks);
        QCOMPARE(s.SelectedWord(), -1);
    }

    void emptyTrayIgnoresClicks() {
        GameState s = playing();
        s.ClearPuzzle();
        s.apply(Move::pickWord(1));
        s.apply(Move::clickTarget(1));
        QCOMPARE(s.SelectedWord(), -1);
        QCOMPARE(letters(s), QStringLiteral(".........."));
        QCOMPARE(s.puzzle().WordTexts(1), QStringLiteral("ACFA")); // kept for nothing, as before
    }

    void solutionShowsAndRestores() {
        GameState s = playing();
        place(s, 5, 3);
        s.apply(Move::pickWord(2));
        s.apply(Move::of(Move::Kind::ShowSolution));
        QVERIFY(!s.completionCheckArmed());
        QCOMPARE(letters(s), QStringLiteral("ABCDEFGHAA"));
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(s.view().words[i].struck, s.puzzle().DecoyFlags(i) == 1);
        s.apply(Move::of(Move::Kind::HideSolution));
        QCOMPARE(letters(s), QStringLiteral(".BCDE....."));
        for (int i = 1; i <= 8; ++i) {
            QVERIFY(!s.view().words[i].struck);
            QCOMPARE(s.view().words[i].held, i == 2);
        }
        QCOMPARE(s.SelectedWord(), 2); // still held, and looking it
        QVERIFY(s.completionCheckArmed());
    }

    void solutionWithoutPuzzleDoesNothing() {
        GameState s;
        s.apply(Move::of(Move::Kind::ShowSolution));
        s.apply(Move::of(Move::Kind::HideSolution));
        QCOMPARE(letters(s), QStringLiteral(".........."));
        QVERIFY(!s.completionCheckArmed());
    }

    void resetPutsEveryWordBack() {
        GameState s = playing();
        place(s, 5, 3);
        place(s, 1, 1);
        s.apply(Move::pickWord(2));
        s.apply(Move::of(Move::Kind::Reset));
        QCOMPARE(letters(s), QStringLiteral(".........."));
        QCOMPARE(s.SelectedWord(), -1);
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(s.view().words[i].target, 0);
            QCOMPARE(s.view().words[i].placed(), false);
            QVERIFY(!s.view().words[i].held);
            QCOMPARE(s.view().words[i].caption, s.puzzle().WordTexts(i));
        }
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(s.position().targetTags[k], 0);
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
        QVERIFY(!s.completionCheckArmed()); // the check switches itself off with its message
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
        QCOMPARE(s.completionCheckArmed(), kind != int(BoardVerdict::Kind::Solved));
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
        QVERIFY(s.completionCheckArmed());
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
        QCOMPARE(s.SelectedWord(), -1);
        QCOMPARE(looks(s), QStringLiteral("--------"));
        play(s, QStringLiteral("t1 t3 t2 t5 w1 w2 t4"));
        QCOMPARE(tags(s), QStringLiteral(".........."));
        QCOMPARE(letters(s), QStringLiteral(".........."));
        QCOMPARE(looks(s), QStringLiteral("--------"));
        QCOMPARE(s.SelectedWord(), -1);
        QVERIFY(!s.completionDue());
    }

    void movesReadAndWriteAsText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        for (const char* good :
             {"w1", "w8", "t1", "t10", "d3>7", "l10", "m3>10", "e", "S", "H", "R", "U", "Y", "h"})
            QTest::newRow(good) << QString::fromLatin1(good) << true;
        for (const char* bad :
             {"",     "w0", "w9", "t11", "t",      "w",  "d3", "d3>",  "d9>1",  "w1x",
              "t007", "SS", "x",  "w-1", "d3>7>1", "W1", "m3", "m0>2", "m3>11", "m>2"})
            QTest::newRow(*bad ? bad : "empty") << QString::fromLatin1(bad) << false;
    }
    void movesReadAndWriteAsText() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const std::optional<Move> move = Move::parse(text);
        QCOMPARE(move.has_value(), valid);
        if (move)
            QCOMPARE(move->format(), text);
        QCOMPARE(parseMoves(QStringLiteral("w1 ") + text + QStringLiteral(" t2")).has_value(),
                 valid || text.isEmpty());
    }

    // Moves, then the board, the target tags, what is held, and whether undo and redo can act.
    void undoAndRedo_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("undo");
        QTest::addColumn<bool>("redo");
        QTest::newRow("nothing to undo") << ""
                                         << ".........." << -1 << false << false;
        QTest::newRow("picking is no move to undo") << "w5"
                                                    << ".........." << 5 << false << false;
        QTest::newRow("a placement") << "w5 t3"
                                     << "..5......." << -1 << true << false;
        QTest::newRow("undone") << "w5 t3 U"
                                << ".........." << -1 << false << true;
        QTest::newRow("redone") << "w5 t3 U Y"
                                << "..5......." << -1 << true << false;
        QTest::newRow("a take-back undone: the word stands again, nothing held")
            << "w5 t3 t3 U"
            << "..5......." << -1 << true << true;
        QTest::newRow("a refusal is no move") << "w5 t3 w1 t1 w2 t7 U"
                                              << "..5......." << -1 << true << true;
        QTest::newRow("a reset undone") << "w5 t3 w1 t1 R U"
                                        << "1.5......." << -1 << true << true;
        QTest::newRow("undo across a reset") << "w5 t3 w1 t1 R U U"
                                             << "..5......." << -1 << true << true;
        QTest::newRow("a reset of an empty board is no move")
            << "w5 t3 U R U"
            << ".........." << -1 << false << true;
        QTest::newRow("a new move drops the redo tail") << "w5 t3 w1 t1 U w2 t2 Y"
                                                        << ".25......." << -1 << true << false;
        QTest::newRow("a held word is put down by undo") << "w5 t3 w1 U"
                                                         << ".........." << -1 << false << true;
        QTest::newRow("drag onto a target, as a click there")
            << "d5>3"
            << "..5......." << -1 << true << false;
        QTest::newRow("drag off the board: nothing held") << "d5>3 l3"
                                                          << ".........." << -1 << true << false;
        QTest::newRow("a word dragged to another target is one step")
            << "w5 t3 m3>4 U"
            << "..5......." << -1 << true << true;
        QTest::newRow("a refused drag between targets changes nothing, redo stays")
            << "w1 t1 w2 t2 w5 t3 U m1>3"
            << "12........" << -1 << true << true;
        QTest::newRow("the held word put down") << "w5 e"
                                                << ".........." << -1 << false << false;
        QTest::newRow("moves while the solution shows do nothing")
            << "w5 S t3 U R H"
            << ".........." << 5 << false << false;
        QTest::newRow("a hint places a solution word") << "h"
                                                       << "1........." << -1 << true << false;
        QTest::newRow("a hint takes back what blocks it") << "w3 t1 h"
                                                          << "1........." << -1 << true << false;
        QTest::newRow("a hint undone") << "h U"
                                       << ".........." << -1 << false << true;
        // BCDE from target 4 is the mirror image's: ACFA then reads from target 2.
        QTest::newRow("a hint builds on a mirrored word") << "w5 t4 h"
                                                          << ".1.5......" << -1 << true << false;
        QTest::newRow("a decoy is taken off where it blocks the mirror image")
            << "w5 t4 w7 t10 h"
            << ".1.5......" << -1 << true << false;
        // ADGA and EGHA where a turned star has them outweigh ACFA where the stored one has it:
        // the hint moves ACFA to that star's line.
        QTest::newRow("a hint follows the star most words agree with")
            << "w1 t1 w2 t9 w8 t8 h"
            << "......182." << -1 << true << false;
    }
    void undoAndRedo() {
        QFETCH(QString, moves);
        QFETCH(QString, tags);
        QFETCH(int, selected);
        QFETCH(bool, undo);
        QFETCH(bool, redo);
        GameState s = playing();
        play(s, moves);
        QCOMPARE(::tags(s), tags);
        QCOMPARE(s.SelectedWord(), selected);
        QCOMPARE(s.canUndo(), undo);
        QCOMPARE(s.canRedo(), redo);
        // Every position in the history is one the rules could reach: letters agree.
        for (const Position& position : s.history()) {
            GameState replay = playing();
            QVERIFY(replay.restoreHistory({position}, 0));
        }
    }

    // Typed letters pick the first free word they begin, case ignored.
    void typedLettersPickAWord_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("word");
        QTest::newRow("first that begins so") << ""
                                              << "a" << 1;
        QTest::newRow("more letters") << ""
                                      << "AK" << 3;
        QTest::newRow("case ignored") << ""
                                      << "bf" << 6;
        QTest::newRow("a placed word is passed over") << "w1 t1"
                                                      << "a" << 2;
        QTest::newRow("none") << ""
                              << "z" << 0;
        QTest::newRow("nothing typed") << ""
                                       << "" << 0;
    }
    void typedLettersPickAWord() {
        QFETCH(QString, moves);
        QFETCH(QString, typed);
        QFETCH(int, word);
        GameState s = playing();
        play(s, moves);
        QCOMPARE(wordToPick(s.view(), typed), word);
    }

    void aNewPuzzleStartsANewHistory() {
        GameState s = playing();
        play(s, QStringLiteral("w5 t3 w1 t1 U"));
        QVERIFY(s.canUndo() && s.canRedo());
        s.beginNewPuzzle();
        s.offerPuzzle(samplePuzzle());
        QVERIFY(!s.canUndo() && !s.canRedo());
        play(s, QStringLiteral("w5 t3"));
        s.ClearPuzzle();
        QVERIFY(!s.canUndo() && !s.canRedo());
    }

    void hintsAreAssisted() {
        GameState s = playing();
        QVERIFY(!s.play().assisted);
        for (int n = 0; n < 5; ++n)
            QCOMPARE(int(s.apply(Move::of(Move::Kind::Hint)).kind), int(MoveOutcome::Kind::Hinted));
        QCOMPARE(letters(s), QStringLiteral("ABCDEFGHAA"));
        QCOMPARE(int(s.boardVerdict().kind), int(BoardVerdict::Kind::Solved));
        QCOMPARE(int(s.apply(Move::of(Move::Kind::Hint)).kind), int(MoveOutcome::Kind::Nothing));
        QVERIFY(s.play().assisted);
    }

    // Holding the solution shows the layout the board agrees with, the one the hint builds.
    void theSolutionShownIsTheOneTheHintBuilds_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing placed: the stored layout") << ""
                                                           << "ABCDEFGHAA";
        QTest::newRow("a mirrored word: the mirror image") << "w5 t4"
                                                           << "AEDCBGFHAA";
        QTest::newRow("a decoy agrees with no layout") << "w7 t10"
                                                       << "ABCDEFGHAA";
        QTest::newRow("a tie: the stored layout") << "w1 t1 w6 t6"
                                                  << "ABCDEFGHAA";
        QTest::newRow("two words outweigh one") << "w1 t1 w2 t9 w8 t8"
                                                << "ABFHACGDAE";
    }
    void theSolutionShownIsTheOneTheHintBuilds() {
        QFETCH(QString, moves);
        QFETCH(QString, shown);
        GameState s = playing();
        play(s, moves + QStringLiteral(" S"));
        QCOMPARE(letters(s), shown);
        play(s, QStringLiteral("H"));
        const MoveOutcome hinted = s.apply(Move::of(Move::Kind::Hint));
        QCOMPARE(int(hinted.kind), int(MoveOutcome::Kind::Hinted));
        SolutionLayout layout;
        for (int p = 0; p < 10; ++p)
            layout[p] = shown.mid(p, 1);
        QCOMPARE(readFrom(layout, hinted.target), s.puzzle().WordTexts(hinted.word));
        QCOMPARE(s.homeTarget(hinted.word), hinted.target);
    }

    // The ten symmetries, derived from the lines: each carries every line onto a line, in order
    // or reversed, and its targets with it; five turns and five mirror images.
    void theStarsSymmetries() {
        const auto& all = board::kSymmetries;
        for (int p = 0; p < 10; ++p)
            QCOMPARE(all[0].points[p], p);
        std::array<int, 11> fixing{}; // how many symmetries fix n points
        for (const board::Symmetry& s : all) {
            QVERIFY(std::is_permutation(s.points.begin(), s.points.end(), all[0].points.begin()));
            for (const board::Line& line : board::kLines) {
                std::array<int, 4> moved{};
                std::transform(line.points.begin(), line.points.end(), moved.begin(),
                               [&](int p) { return s.points[p]; });
                QVERIFY(std::any_of(board::kLines.begin(), board::kLines.end(), [&](auto onto) {
                    return onto.points == moved ||
                           std::equal(moved.rbegin(), moved.rend(), onto.points.begin());
                }));
            }
            for (int k = 1; k <= 10; ++k)
                for (int j = 1; j <= 4; ++j)
                    QCOMPARE(board::targetPoint(s.targets[k], j),
                             s.points[board::targetPoint(k, j)]);
            int fixed = 0;
            for (int p = 0; p < 10; ++p)
                fixed += s.points[p] == p ? 1 : 0;
            ++fixing[fixed];
            // Turned twice is still one of the ten.
            for (const board::Symmetry& t : all) {
                std::array<int, 10> both{};
                for (int p = 0; p < 10; ++p)
                    both[p] = t.points[s.points[p]];
                QVERIFY(std::any_of(all.begin(), all.end(),
                                    [&](const board::Symmetry& u) { return u.points == both; }));
            }
        }
        // The identity fixes all, a mirror its axis's outer and inner point, a turn none.
        QCOMPARE(fixing[10], 1);
        QCOMPARE(fixing[2], 5);
        QCOMPARE(fixing[0], 4);
    }

    // Each layout of a generated puzzle, put on the board word by word, is solved, and
    // shows itself as the solution; a hint has nothing to add.
    void everyLayoutIsSolved_data() {
        QTest::addColumn<int>("symmetry");
        for (int g = 0; g < board::kSymmetryCount; ++g)
            QTest::addRow("layout %d", g) << g;
    }
    void everyLayoutIsSolved() {
        QFETCH(int, symmetry);
        QVERIFY(!generatedPuzzle().words[0].isEmpty());
        GameState s;
        s.offerPuzzle(generatedPuzzle());
        const SolutionLayout layout = solutionLayout(s.puzzle(), symmetry);
        for (int i = 1; i <= 8; ++i) {
            if (s.puzzle().DecoyFlags(i))
                continue;
            const int k = targetReading(layout, s.puzzle().WordTexts(i));
            QVERIFY(k);
            QCOMPARE(int(s.apply(Move::dropWord(i, k)).kind), int(MoveOutcome::Kind::Placed));
        }
        QCOMPARE(s.view().points, layout);
        QCOMPARE(int(s.boardVerdict().kind), int(BoardVerdict::Kind::Solved));
        play(s, QStringLiteral("S"));
        QCOMPARE(s.view().points, layout);
        play(s, QStringLiteral("H"));
        QCOMPARE(int(s.apply(Move::of(Move::Kind::Hint)).kind), int(MoveOutcome::Kind::Nothing));
    }

    // One solution word where any of the ten layouts has it: the hint leaves it standing and
    // adds a word where that same layout has it.
    void aHintKeepsAWordOfAnyLayout_data() {
        QTest::addColumn<int>("symmetry");
        QTest::addColumn<int>("word");
        const Puzzle& puzzle = generatedPuzzle();
        QVERIFY(!puzzle.words[0].isEmpty());
        for (int g = 0; g < board::kSymmetryCount; ++g)
            for (int i = 1; i <= 8; ++i)
                if (!puzzle.decoyFlags[i - 1])
                    QTest::addRow("layout %d, %s", g, qPrintable(puzzle.words[i - 1])) << g << i;
    }
    void aHintKeepsAWordOfAnyLayout() {
        QFETCH(int, symmetry);
        QFETCH(int, word);
        GameState s;
        s.offerPuzzle(generatedPuzzle());
        const SolutionLayout layout = solutionLayout(s.puzzle(), symmetry);
        const int at = targetReading(layout, s.puzzle().WordTexts(word));
        QCOMPARE(int(s.apply(Move::dropWord(word, at)).kind), int(MoveOutcome::Kind::Placed));
        const MoveOutcome hinted = s.apply(Move::of(Move::Kind::Hint));
        QCOMPARE(int(hinted.kind), int(MoveOutcome::Kind::Hinted));
        QCOMPARE(s.position().targetTags[at], word);
        QVERIFY(hinted.word != word);
        QCOMPARE(s.position().targetTags[hinted.target], hinted.word);
        QCOMPARE(readFrom(layout, hinted.target), s.puzzle().WordTexts(hinted.word));
        QCOMPARE(std::count_if(s.position().targetTags.begin(), s.position().targetTags.end(),
                               [](int w) { return w != 0; }),
                 2);
        QVERIFY(s.play().assisted);
        QCOMPARE(s.history().size(), std::size_t(3)); // empty, the word, the hint
    }

    // The held word along a line: its letters where the board is empty, clashes marked.
    void previewShowsTheHeldWord() {
        GameState s = playing();
        QVERIFY(!s.preview(3).valid);           // nothing held
        play(s, QStringLiteral("w5 t3 w2"));    // BCDE on 1-2-3-4, ADGA held
        const LinePreview along = s.preview(7); // 8-5-2-0: A D G A over ...C.
        QVERIFY(along.valid);
        QStringList seen;
        for (const LinePreview::Point& p : along.points)
            seen << QStringLiteral("%1%2%3").arg(p.point).arg(p.letter).arg(
                p.clash   ? QStringLiteral("!")
                : p.empty ? QStringLiteral("_")
                          : QString());
        QCOMPARE(seen, QStringList({"8A_", "5D_", "2G!", "0A_"}));
        const MoveOutcome refused = s.apply(Move::clickTarget(7));
        QCOMPARE(int(refused.kind), int(MoveOutcome::Kind::Refused));
        QCOMPARE(refused.clashPoint, 2);
    }

    // The targets the keyboard offers a held word: free ones whose line holds no other letter
    // where the word has one, clockwise from the top.
    void theHeldWordsTargets_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QList<int>>("targets");
        QTest::newRow("nothing held") << "" << QList<int>{};
        QTest::newRow("an empty star") << "w5" << QList<int>{1, 2, 4, 6, 8, 10, 9, 7, 5, 3};
        // ACFA on 0-2-5-8: BCDE agrees only along 1-2-3-4 read from point 1.
        QTest::newRow("one crossing") << "w1 t1 w5" << QList<int>{3};
        // ADGA meets ACFA's A at point 0 or 8 wherever its own A falls there.
        QTest::newRow("the ends agree") << "w1 t1 w2" << QList<int>{2, 6, 8, 9};
    }
    void theHeldWordsTargets() {
        QFETCH(QString, moves);
        QFETCH(QList<int>, targets);
        GameState s = playing();
        play(s, moves);
        const std::vector<int> got = s.targetsForHeldWord();
        QCOMPARE(QList<int>(got.begin(), got.end()), targets);
    }

    // A paused game shows no letter, on the star or in the tray, and takes no move; going on
    // brings the board back as it was.
    void aPausedGameHidesAndRefuses() {
        GameState s = playing();
        play(s, QStringLiteral("w1 t1 w5"));
        const BoardView before = s.view();
        s.setPaused(true);
        QVERIFY(s.isPaused());
        for (const QString& letter : s.view().points)
            QVERIFY(letter.isEmpty());
        for (int i = 1; i <= 8; ++i)
            QVERIFY(s.view().words[i].caption.isEmpty());
        QVERIFY(s.targetsForHeldWord().empty());
        for (const char* move : {"t3", "w2", "d2>2", "l1", "e", "S", "R", "U", "h"}) {
            const std::optional<Move> m = Move::parse(QString::fromLatin1(move));
            QVERIFY2(m, move);
            QCOMPARE(int(s.apply(*m).kind), int(MoveOutcome::Kind::Nothing));
        }
        s.setPaused(false);
        QCOMPARE(s.view(), before);
        GameState empty;
        empty.setPaused(true); // no puzzle: nothing to pause
        QVERIFY(!empty.isPaused());
    }

    void aSavedHistoryMustFitThePuzzle() {
        GameState s = playing();
        Position wrong;
        wrong.targetTags[3] = 5; // BCDE on 1-2-3-4
        wrong.targetTags[1] = 3; // AKLA on 0-2-5-8 puts K on point 2, where C stands
        QVERIFY(!s.restoreHistory({Position{}, wrong}, 1));
        Position twice;
        twice.targetTags[3] = 5;
        twice.targetTags[4] = 5;
        QVERIFY(!s.restoreHistory({twice}, 0));
        QVERIFY(!s.restoreHistory({Position{}}, 1));
        Position right;
        right.targetTags[3] = 5;
        QVERIFY(s.restoreHistory({Position{}, right}, 1));
        QCOMPARE(tags(s), QStringLiteral("..5......."));
        QVERIFY(s.canUndo());
    }
};

QTEST_GUILESS_MAIN(TestGameState)
#include "test_game_state.moc"
