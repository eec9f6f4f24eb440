// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long run of games through the rules object: puzzles from the default dictionary until it is
// used up, then a reload, with random picks, placements, take-backs, resets and solution shows,
// and the board's invariants checked after every move.
#include "dictionary/dictionary_loader.h"
#include "game/game_state.h"
#include "game/puzzle_search.h"

#include "test_files.h"
#include "wrong_board.h"

#include <QtTest>

#include <algorithm>
#include <random>

namespace {

constexpr int kGames = 20000;
constexpr std::uint64_t kSeed = 20101217;

QString character(const QString& word, int j) {
    return firstCharacters(word, j).mid(firstCharacters(word, j - 1).size());
}

// The game as the window shows it, under the names the window's controls had.
struct Seen {
    std::array<QString, board::kPointCount> points;
    std::array<int, board::kTargetCount + 1> targetTags{};
    std::array<WordLook, board::kWordCount + 1> words;
    int SelectedWord = -1;
    Puzzle puzzle;
    bool Timer2 = false;
};

Seen seen(const GameState& game) {
    const BoardView view = game.view();
    return {view.points,   game.position().targetTags, view.words, game.SelectedWord(),
            game.puzzle(), game.completionCheckArmed()};
}

// The solution letters along target k's line, read from that target.
QString solutionFrom(const Seen& s, int k) {
    QString line;
    for (int j = 1; j <= 4; ++j)
        line += s.puzzle.SolutionLetters(board::targetPoint(k, j) + 1);
    return line;
}

// The target from which solution word i reads along its line; 0 for a decoy.
int homeTarget(const Seen& s, int i) {
    if (s.puzzle.DecoyFlags(i))
        return 0;
    for (int k = 1; k <= board::kTargetCount; ++k) {
        if (solutionFrom(s, k) == s.puzzle.WordTexts(i))
            return k;
    }
    return -1;
}

// The solution's letters of points 0..9 turned or mirrored by one symmetry of the star.
std::array<QString, board::kPointCount> layoutOf(const Seen& s, int symmetry) {
    std::array<QString, board::kPointCount> layout;
    for (int p = 0; p < board::kPointCount; ++p)
        layout[board::kSymmetries[symmetry].points[p]] = s.puzzle.SolutionLetters(p + 1);
    return layout;
}

// How many standing words read the layout's letters from their targets.
int keptBy(const Seen& s, const std::array<QString, board::kPointCount>& layout) {
    int kept = 0;
    for (int k = 1; k <= board::kTargetCount; ++k) {
        const int w = s.targetTags[k];
        QString line;
        for (int j = 1; j <= 4; ++j)
            line += layout[board::targetPoint(k, j)];
        kept += w != 0 && line == s.puzzle.WordTexts(w) ? 1 : 0;
    }
    return kept;
}

// The most standing words any one layout keeps.
int mostKept(const Seen& s) {
    int most = 0;
    for (int g = 0; g < board::kSymmetryCount; ++g)
        most = std::max(most, keptBy(s, layoutOf(s, g)));
    return most;
}

// What a freshly offered puzzle must hold; empty when it does.
QString offeredFault(const Seen& s) {
    for (int k = 1; k <= board::kPointCount; ++k) {
        if (s.puzzle.SolutionLetters(k).size() != 1)
            return QStringLiteral("solution letter %1 is '%2'")
                .arg(k)
                .arg(s.puzzle.SolutionLetters(k));
    }
    QStringList solution;
    int decoys = 0;
    for (int i = 1; i <= board::kWordCount; ++i) {
        if (s.words[i].caption != s.puzzle.WordTexts(i) || !s.words[i].enabled || s.words[i].target)
            return QStringLiteral("word %1 not offered as %2").arg(i).arg(s.puzzle.WordTexts(i));
        if (s.puzzle.DecoyFlags(i) != 0 && s.puzzle.DecoyFlags(i) != 1)
            return QStringLiteral("decoy flag %1 is %2").arg(i).arg(s.puzzle.DecoyFlags(i));
        decoys += s.puzzle.DecoyFlags(i);
        if (!s.puzzle.DecoyFlags(i))
            solution << s.puzzle.WordTexts(i);
    }
    if (decoys != 3)
        return QStringLiteral("%1 decoys").arg(decoys);
    // Each line, read one way or the other, is a solution word, and no word serves two lines.
    QStringList unused = solution;
    for (const board::Line& line : board::kLines) {
        QString forwards, backwards;
        for (int p : line.points) {
            forwards += s.puzzle.SolutionLetters(p + 1);
            backwards.prepend(s.puzzle.SolutionLetters(p + 1));
        }
        if (!unused.removeOne(forwards) && !unused.removeOne(backwards))
            return QStringLiteral("line %1/%2 is no solution word of %3")
                .arg(forwards, backwards, solution.join(u' '));
    }
    for (int k = 1; k <= board::kTargetCount; ++k) {
        if (s.targetTags[k] != 0)
            return QStringLiteral("target %1 tagged").arg(k);
    }
    for (const QString& letter : s.points) {
        if (!letter.isEmpty())
            return QStringLiteral("a letter on the empty board");
    }
    if (s.SelectedWord != -1)
        return QStringLiteral("word %1 selected").arg(s.SelectedWord);
    return {};
}

// The board during play: tags agree both ways, a word stands at most once, every placed word's
// letters stand on its points, and no letter stands where no placed word put it.
QString boardFault(const Seen& s) {
    std::array<bool, board::kPointCount> covered{};
    std::array<int, board::kWordCount + 1> standing{};
    for (int k = 1; k <= board::kTargetCount; ++k) {
        const int w = s.targetTags[k];
        if (w == 0)
            continue;
        if (w < 1 || w > board::kWordCount)
            return QStringLiteral("target %1 holds word %2").arg(k).arg(w);
        if (s.words[w].target != k)
            return QStringLiteral("target %1 holds word %2, whose tag is %3")
                .arg(k)
                .arg(w)
                .arg(s.words[w].target);
        if (++standing[w] > 1)
            return QStringLiteral("word %1 stands twice").arg(w);
        for (int j = 1; j <= 4; ++j) {
            const int p = board::targetPoint(k, j);
            covered[p] = true;
            if (s.points[p] != character(s.words[w].caption, j))
                return QStringLiteral("point %1 holds '%2' under word %3 (%4) from target %5")
                    .arg(p)
                    .arg(s.points[p])
                    .arg(w)
                    .arg(s.words[w].caption)
                    .arg(k);
        }
    }
    for (int i = 1; i <= board::kWordCount; ++i) {
        const WordLook& word = s.words[i];
        if (word.target != 0 &&
            (word.target > board::kTargetCount || s.targetTags[word.target] != i))
            return QStringLiteral("word %1 tagged %2, which holds %3")
                .arg(i)
                .arg(word.target)
                .arg(word.target <= board::kTargetCount ? s.targetTags[word.target] : -1);
        if (word.caption != s.puzzle.WordTexts(i))
            return QStringLiteral("word %1 shows '%2'").arg(i).arg(word.caption);
        if (word.held != (s.SelectedWord == i))
            return QStringLiteral("word %1 looks held: %2, %3 is")
                .arg(i)
                .arg(word.held)
                .arg(s.SelectedWord);
        if (word.struck)
            return QStringLiteral("word %1 struck through outside the solution").arg(i);
    }
    for (int p = 0; p < board::kPointCount; ++p) {
        if (!covered[p] && !s.points[p].isEmpty())
            return QStringLiteral("point %1 holds '%2' with no word over it")
                .arg(p)
                .arg(s.points[p]);
    }
    if (s.SelectedWord != -1) {
        if (s.SelectedWord < 1 || s.SelectedWord > board::kWordCount)
            return QStringLiteral("selected word %1").arg(s.SelectedWord);
        if (s.words[s.SelectedWord].target != 0)
            return QStringLiteral("selected word %1 stands on the board").arg(s.SelectedWord);
    }
    return {};
}

struct Figures {
    int games = 0;
    int completed = 0;
    int wrong = 0;    // full boards announced as not solved
    int failures = 0; // new puzzles that could not be made
    qint64 undos = 0;
    int reloads = 0;
    qint64 moves = 0;
    qint64 checks = 0;
};

class Soak {
public:
    Soak() : m_random(kSeed) {}

    Figures figures;

    // Loads the dictionary afresh; its order comes from the seed, so a failing run repeats.
    bool load() {
        DictionaryLoadOptions options;
        options.seed = kSeed + std::uint64_t(figures.reloads);
        const DictionaryLoadResult loaded =
            LoadDictionaryFile(dataFile(QStringLiteral("english1.txt")), m_words, options);
        return loaded.ok && loaded.wordCount > 0;
    }

    // One puzzle, reloading the dictionary once when it is used up. The request starts on the
    // board of the game before, as in the window, and a failure leaves the empty board checked.
    std::optional<Puzzle> nextPuzzle(QString& fault) {
        for (int tries = 0; tries < 2; ++tries) {
            const int before = m_words.ListCount();
            m_state.beginNewPuzzle();
            std::optional<Puzzle> puzzle = m_search.create(m_words);
            if (puzzle) {
                if (m_words.ListCount() != before - 1)
                    return std::nullopt;
                return puzzle;
            }
            m_state.failPuzzle();
            newHistory();
            ++figures.failures;
            if (!failedBoardHolds(fault))
                return std::nullopt;
            ++figures.reloads;
            if (!load())
                return std::nullopt;
        }
        return std::nullopt;
    }

    // A game: the puzzle offered, then a run of random moves, each followed by the checks.
    bool play(const Puzzle& puzzle, QString& fault) {
        m_state.offerPuzzle(puzzle);
        newHistory();
        ++figures.games;
        fault = offeredFault(seen(m_state));
        ++figures.checks;
        if (!fault.isEmpty())
            return false;
        const int moves = pick(5, 60);
        for (int m = 0; m < moves; ++m) {
            if (!move(fault))
                return false;
        }
        // One game in four is played to the end: every solution word at its home target, each
        // accepted, and the full board announced once.
        if (pick(0, 3) == 0)
            return solve(fault);
        return true;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    bool checked(QString& fault) {
        ++figures.moves;
        ++figures.checks;
        fault = boardFault(seen(m_state));
        if (!fault.isEmpty())
            return false;
        // The completion timer, as the window runs it: one announcement per full board; a
        // solved one switches the check off.
        if (const std::optional<BoardVerdict> verdict = m_state.takeCompletionAnnouncement()) {
            const bool solved = verdict->kind == BoardVerdict::Kind::Solved;
            ++(solved ? figures.completed : figures.wrong);
            if (solved == m_state.completionCheckArmed() || m_state.completionDue()) {
                fault = QStringLiteral("the check after announcing a board: on %1, due %2")
                            .arg(m_state.completionCheckArmed())
                            .arg(m_state.completionDue());
                return false;
            }
        }
        return true;
    }

    bool move(QString& fault) {
        const int roll = pick(0, 99);
        if (roll < 30) {
            act(Move::pickWord(pick(1, board::kWordCount)));
        } else if (roll < 60) {
            act(Move::clickTarget(pick(1, board::kTargetCount)));
        } else if (roll < 78) {
            return placeHome(pick(1, board::kWordCount), fault);
        } else if (roll < 88) {
            std::vector<int> placed;
            for (int k = 1; k <= board::kTargetCount; ++k) {
                if (seen(m_state).targetTags[k])
                    placed.push_back(k);
            }
            if (!placed.empty())
                act(Move::clickTarget(placed[std::size_t(pick(0, int(placed.size()) - 1))]));
        } else if (roll < 91) {
            return showAndHide(fault);
        } else if (roll < 96) {
            return undoOrRedo(pick(0, 2) ? Move::Kind::Undo : Move::Kind::Redo, fault);
        } else {
            act(Move::of(Move::Kind::Reset));
            if (!checked(fault))
                return false;
            for (int p = 0; p < board::kPointCount; ++p) {
                if (!seen(m_state).points[p].isEmpty() || seen(m_state).targetTags[p + 1] != 0) {
                    fault =
                        QStringLiteral("the reset left point %1 or target %2").arg(p).arg(p + 1);
                    return false;
                }
            }
            return true;
        }
        return checked(fault);
    }

    // A solution word picked and dropped where it reads along its line: it must stand there
    // unless a letter already on the line disagrees.
    bool placeHome(int i, QString& fault) {
        const int k = homeTarget(seen(m_state), i);
        if (k < 0) {
            fault = QStringLiteral("solution word %1 fits no line")
                        .arg(seen(m_state).puzzle.WordTexts(i));
            return false;
        }
        act(Move::pickWord(i));
        if (!checked(fault))
            return false;
        if (k == 0)
            return true;
        const Seen v = seen(m_state);
        const bool free = v.words[i].target == 0 && v.targetTags[k] == 0;
        bool agrees = true;
        for (int j = 1; j <= 4; ++j) {
            const QString& letter = v.points[board::targetPoint(k, j)];
            agrees = agrees && (letter.isEmpty() || letter == character(v.puzzle.WordTexts(i), j));
        }
        act(Move::clickTarget(k));
        if (!checked(fault))
            return false;
        if (free && agrees && seen(m_state).words[i].target != k) {
            fault = QStringLiteral("word %1 refused at its own target %2").arg(i).arg(k);
            return false;
        }
        return true;
    }

    // After a failed request the tray is empty and nothing is placed or held; clicks on the
    // empty board and tray change nothing.
    bool failedBoardHolds(QString& fault) {
        for (int m = 0; m < 40; ++m) {
            if (pick(0, 1))
                act(Move::pickWord(pick(1, board::kWordCount)));
            else
                act(Move::clickTarget(pick(1, board::kTargetCount)));
            ++figures.moves;
            ++figures.checks;
            for (int i = 1; i <= board::kWordCount; ++i) {
                if (!seen(m_state).words[i].caption.isEmpty() || seen(m_state).words[i].target) {
                    fault = QStringLiteral("word %1 back after a failed puzzle").arg(i);
                    return false;
                }
            }
            for (int k = 1; k <= board::kTargetCount; ++k) {
                if (seen(m_state).targetTags[k] || !seen(m_state).points[k - 1].isEmpty()) {
                    fault = QStringLiteral("target %1 or point %2 used after a failed puzzle")
                                .arg(k)
                                .arg(k - 1);
                    return false;
                }
            }
            if (m_state.SelectedWord() != -1 || m_state.completionDue()) {
                fault = QStringLiteral("a word held or a board due after a failed puzzle");
                return false;
            }
        }
        return true;
    }

    // A move as the window makes it; the soak's own record of positions follows every change,
    // for undo and redo to be checked against.
    MoveOutcome act(const Move& move) {
        const Position before = m_state.position();
        const MoveOutcome outcome = m_state.apply(move);
        if (move.kind != Move::Kind::Undo && move.kind != Move::Kind::Redo &&
            m_state.position() != before) {
            m_positions.resize(m_cursor + 1);
            m_positions.push_back(m_state.position());
            m_cursor = m_positions.size() - 1;
        }
        return outcome;
    }

    void newHistory() {
        m_positions.assign(1, m_state.position());
        m_cursor = 0;
    }

    bool undoOrRedo(Move::Kind kind, QString& fault) {
        const bool undo = kind == Move::Kind::Undo;
        const bool possible = undo ? m_cursor > 0 : m_cursor + 1 < m_positions.size();
        if (possible != (undo ? m_state.canUndo() : m_state.canRedo())) {
            fault = QStringLiteral("%1 possible: %2, the game says otherwise")
                        .arg(undo ? QStringLiteral("undo") : QStringLiteral("redo"))
                        .arg(possible);
            return false;
        }
        const Position before = m_state.position();
        act(Move::of(kind));
        if (possible)
            m_cursor = undo ? m_cursor - 1 : m_cursor + 1;
        const Position& expected = possible ? m_positions[m_cursor] : before;
        if (m_state.position() != expected) {
            fault = QStringLiteral("%1 did not bring back the position it should")
                        .arg(undo ? QStringLiteral("undo") : QStringLiteral("redo"));
            return false;
        }
        ++figures.undos;
        return checked(fault);
    }

    bool showAndHide(QString& fault) {
        const Seen before = seen(m_state);
        act(Move::of(Move::Kind::ShowSolution));
        ++figures.moves;
        ++figures.checks;
        // One layout of the solution, keeping as many of the standing words as any does: the
        // stored one when it keeps as many.
        const Seen shown = seen(m_state);
        bool aLayout = false;
        for (int g = 0; g < board::kSymmetryCount; ++g)
            aLayout = aLayout || layoutOf(shown, g) == shown.points;
        const int most = mostKept(shown);
        const bool stored = keptBy(shown, layoutOf(shown, 0)) == most;
        if (!aLayout || keptBy(shown, shown.points) != most ||
            (stored && shown.points != layoutOf(shown, 0))) {
            fault = QStringLiteral("the solution shows %1, which keeps %2 of the standing words; "
                                   "a layout keeps %3")
                        .arg(QStringList(shown.points.begin(), shown.points.end()).join(u' '))
                        .arg(keptBy(shown, shown.points))
                        .arg(most);
            return false;
        }
        for (int i = 1; i <= board::kWordCount; ++i) {
            if (seen(m_state).words[i].struck != (seen(m_state).puzzle.DecoyFlags(i) == 1)) {
                fault =
                    QStringLiteral("word %1 struck: %2").arg(i).arg(seen(m_state).words[i].struck);
                return false;
            }
        }
        if (m_state.completionDue()) {
            fault = QStringLiteral("the shown solution counts as done");
            return false;
        }
        act(Move::of(Move::Kind::HideSolution));
        if (seen(m_state).points != before.points ||
            seen(m_state).targetTags != before.targetTags ||
            m_state.SelectedWord() != before.SelectedWord) {
            fault = QStringLiteral("hiding the solution did not restore the board");
            return false;
        }
        return checked(fault);
    }

    // A hint builds on the board: one more word where a layout has it, none of that layout's
    // words taken off; no hint only for a solved board.
    bool hint(QString& fault) {
        const int before = mostKept(seen(m_state));
        const MoveOutcome outcome = act(Move::of(Move::Kind::Hint));
        if (!checked(fault))
            return false;
        const bool solved = m_state.boardVerdict().kind == BoardVerdict::Kind::Solved;
        const int after = mostKept(seen(m_state));
        if (outcome.kind == MoveOutcome::Kind::Nothing ? !solved : after != before + 1) {
            fault = QStringLiteral("a hint (%1) left %2 words where a layout has them, %3 before")
                        .arg(int(outcome.kind))
                        .arg(after)
                        .arg(before);
            return false;
        }
        return true;
    }

    bool solve(QString& fault) {
        // Often from a hint or two, which are moves like any other.
        for (int hints = pick(0, 2); hints > 0; --hints) {
            if (!hint(fault))
                return false;
        }
        act(Move::of(Move::Kind::Reset));
        if (!checked(fault))
            return false;
        for (int i = 1; i <= board::kWordCount; ++i) {
            if (!placeHome(i, fault))
                return false;
        }
        for (int i = 1; i <= board::kWordCount; ++i) {
            if (!seen(m_state).puzzle.DecoyFlags(i) && seen(m_state).words[i].target == 0) {
                fault = QStringLiteral("solution word %1 not on the board").arg(i);
                return false;
            }
        }
        for (int p = 0; p < board::kPointCount; ++p) {
            if (seen(m_state).points[p] != seen(m_state).puzzle.SolutionLetters(p + 1)) {
                fault = QStringLiteral("the solved board differs from the solution at %1").arg(p);
                return false;
            }
        }
        // Announced once the board was full; the check is off now.
        if (m_state.completionCheckArmed() || m_state.completionDue()) {
            fault = QStringLiteral("the solved board was not announced");
            return false;
        }
        return true;
    }

    std::vector<Position> m_positions{Position{}};
    std::size_t m_cursor = 0;
    std::mt19937 m_random;
    clsSimpleArray m_words;
    PuzzleSearch m_search;
    GameState m_state;
};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void twentyThousandGames() {
        Soak soak;
        QVERIFY(soak.load());
        QString fault;
        for (int game = 0; game < kGames; ++game) {
            const std::optional<Puzzle> puzzle = soak.nextPuzzle(fault);
            QVERIFY2(puzzle,
                     qPrintable(QStringLiteral("no puzzle for game %1: %2").arg(game).arg(fault)));
            QVERIFY2(soak.play(*puzzle, fault),
                     qPrintable(QStringLiteral("game %1, after %2 moves in all: %3 (%4)")
                                    .arg(game)
                                    .arg(soak.figures.moves)
                                    .arg(fault, formatPuzzleLine(puzzle))));
        }
        const Figures& f = soak.figures;
        qInfo("games %d, solved boards %d, wrong full boards %d, failed puzzles %d, dictionary "
              "reloads %d, moves %lld (undo and redo %lld), invariant checks %lld",
              f.games, f.completed, f.wrong, f.failures, f.reloads, f.moves, f.undos, f.checks);
        QCOMPARE(f.games, kGames);
        QVERIFY(f.reloads > 0); // the dictionary ran out and came back
        QVERIFY(f.completed > 0);
        QCOMPARE(f.failures, f.reloads);
    }

    // Generated puzzles that can be filled wrongly: each such fill, played through the rules,
    // is told apart from a solved board, and the share is reported.
    void wrongFullBoardsAreNotSolved() {
        Soak soak;
        QVERIFY(soak.load());
        constexpr int kPuzzles = 1000;
        int wrongly = 0;
        QString fault;
        for (int n = 0; n < kPuzzles; ++n) {
            const std::optional<Puzzle> puzzle = soak.nextPuzzle(fault);
            QVERIFY2(puzzle, qPrintable(fault));
            QStringList clicks;
            if (!WrongBoardFinder(*puzzle).find(clicks))
                continue;
            ++wrongly;
            GameState s;
            s.offerPuzzle(*puzzle);
            for (const QString& click : clicks)
                s.apply(*Move::parse(click));
            const BoardVerdict verdict = s.boardVerdict();
            QVERIFY2(
                verdict.kind == BoardVerdict::Kind::Wrong,
                qPrintable(clicks.join(u' ') + QStringLiteral(" on ") + formatPuzzleLine(puzzle)));
            QVERIFY(
                wrongBoardMessage(verdict).startsWith(QStringLiteral("Not yet: the line from ")));
            const std::optional<BoardVerdict> announced = s.takeCompletionAnnouncement();
            QVERIFY(announced && announced->kind == BoardVerdict::Kind::Wrong);
            QVERIFY(s.completionCheckArmed());
        }
        qInfo("%d of %d generated puzzles (%.1f%%) can be filled wrongly", wrongly, kPuzzles,
              100.0 * wrongly / kPuzzles);
        QVERIFY(wrongly > 0);
    }
};

QTEST_GUILESS_MAIN(TestSoak)
#include "test_soak.moc"
