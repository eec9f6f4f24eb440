// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game the main window shows, split by lifetime, and the rules that change it.
#pragma once

#include "game/board.h"
#include "game/move.h"
#include "game/puzzle.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The position: which word stands on which target. This is what undo restores.
struct Position {
    std::array<int, board::kTargetCount + 1> targetTags{}; // wn(1..10) tags; 0 = empty

    bool isEmpty() const;
    bool operator==(const Position&) const = default;
};

// The play state: what the player holds and sees now, which undo leaves alone.
struct PlayState {
    int SelectedWord = -1;
    bool trayShown = false;     // the tray shows WordTexts; empty otherwise
    bool trayEnabled = true;    // false while a puzzle is made, and after a failed attempt
    bool solutionShown = false; // the show-solution button is held
    // A full board will be announced: the completion timer (Timer2) runs.
    bool completionCheckArmed = false;
    // The full board now on the star was already announced; any change of the board clears it.
    bool boardAnnounced = false;
    bool assisted = false; // the solution was shown or a hint used in this puzzle
    // The player paused: the board and the tray show no letter, and no move counts.
    bool paused = false;

    bool operator==(const PlayState&) const = default;
};

// One word label as the window paints it.
struct WordLook {
    QString caption;
    int target = 0;      // the target it stands on (1..10), 0 while free
    bool held = false;   // the word the player holds
    bool struck = false; // a decoy while the solution is shown
    bool enabled = true;

    bool placed() const { return target != 0; }
    bool operator==(const WordLook&) const = default;
};

// Everything the window paints, derived from the three parts of the game.
struct BoardView {
    std::array<QString, board::kPointCount> points;    // Lts(0..9) captions
    std::array<WordLook, board::kWordCount + 1> words; // pw(1..8)

    bool operator==(const BoardView&) const = default;
};

// The solution's letters of points 0..9 as one symmetry of the star (board::kSymmetries) turns
// or mirrors them: ten layouts, each as solved as the stored one, which is layout 0.
using SolutionLayout = std::array<QString, board::kPointCount>;
SolutionLayout solutionLayout(const Puzzle& puzzle, int symmetry);

// The layout the player's star is built towards: the one whose letters agree with the most
// words standing on the board, the stored one on a tie (otherwise the first of those tied).
// Hint and the shown solution both follow it, so neither contradicts a correct board.
int agreeingLayout(const Puzzle& puzzle, const Position& position);

BoardView deriveView(const Puzzle& puzzle, const Position& position, const PlayState& play);

// What the held word would do at one target: the letters it would put along the line, and
// where they disagree with the board.
struct LinePreview {
    struct Point {
        int point = 0;
        QString letter;     // the held word's letter for this point
        bool empty = false; // nothing on the board there yet
        bool clash = false; // the board holds another letter there
    };
    std::array<Point, 4> points{};
    bool valid = false; // a word is held and the preview means something
};

// What a move did, for feedback and announcements.
struct MoveOutcome {
    enum class Kind {
        Nothing,
        Picked,
        Placed,
        TookBack,
        Refused,
        Released,
        SolutionShown,
        SolutionHidden,
        Reset,
        Undone,
        Redone,
        Hinted,
    };
    Kind kind = Kind::Nothing;
    int word = 0;
    int target = 0;
    int clashPoint = -1; // Refused: the first point whose letter disagrees
};

// What a full board amounts to when the completion check looks at it.
struct BoardVerdict {
    enum class Kind { NotFull, Solved, Wrong };
    Kind kind = Kind::NotFull;
    int line = -1; // Wrong: the first line that reads no offered word, either way (0..4)
    QString reads; // Wrong: its letters, read from the end its description starts at
};

// "Not yet: the line from the top point down to the left reads TAEN."
QString wrongBoardMessage(const BoardVerdict& verdict);

// The game: puzzle, position and play state, an undo history of positions, and the rules.
class GameState {
public:
    const Puzzle& puzzle() const { return m_puzzle; }
    const Position& position() const { return m_position; }
    const PlayState& play() const { return m_play; }
    BoardView view() const { return deriveView(m_puzzle, m_position, m_play); }
    int SelectedWord() const { return m_play.SelectedWord; }
    bool completionCheckArmed() const { return m_play.completionCheckArmed; }
    bool hasPuzzle() const;
    bool isPaused() const { return m_play.paused; }

    // The one way the player changes the game.
    MoveOutcome apply(const Move& move);

    // The life of a puzzle, driven by the program rather than the player.
    void hideTray(); // the tray shows no words: the first tick of the start-up timer
    // A new puzzle is requested: the check stops, the tray is emptied and locked, nothing
    // stays placed or held.
    void beginNewPuzzle();
    // CreatePuzzle's outcome: the eight words offered (and the completion check started), or
    // the board and solution emptied.
    void offerPuzzle(const Puzzle& puzzle);
    void failPuzzle();
    // A new dictionary was loaded: no puzzle remains.
    void ClearPuzzle();
    // The completion check switched off, as choosing a dictionary does.
    void stopCompletionCheck() { m_play.completionCheckArmed = false; }

    bool canUndo() const { return m_cursor > 0; }
    bool canRedo() const { return m_cursor + 1 < m_history.size(); }
    const std::vector<Position>& history() const { return m_history; }
    std::size_t historyCursor() const { return m_cursor; }
    // Puts back a saved game: the history and where in it the game stood. False, with nothing
    // changed, when the history does not fit the puzzle on the board.
    bool restoreHistory(const std::vector<Position>& history, std::size_t cursor);

    // Pausing hides every letter and refuses every move until the game goes on; a shown
    // solution is put away first. Only a puzzle on the board can be paused.
    void setPaused(bool paused);

    // A restored game that was helped before it was saved stays helped.
    void markAssisted() { m_play.assisted = true; }

    // True when the completion check should announce a full board now.
    bool completionDue() const;
    // Solved when every line reads one of the eight offered words, in either direction.
    BoardVerdict boardVerdict() const;
    // The completion check's tick: the verdict to announce, if one is due. The board counts as
    // announced from now on; a solved board also switches the check off.
    std::optional<BoardVerdict> takeCompletionAnnouncement();

    // The held word along target k's line; not valid when nothing is held.
    LinePreview preview(int k) const;
    // The same for a word being dragged (a tray word, or a placed one off its own line).
    LinePreview preview(const Move& drag, int k) const;
    // The free targets where the held word can be put down without a clash, clockwise from
    // the top of the star; none while nothing is held.
    std::vector<int> targetsForHeldWord() const;
    // The target a solution word reads from along its line in the layout the board agrees
    // with (agreeingLayout), 0 for a decoy or none.
    int homeTarget(int i) const;

private:
    // The completion check runs and has a board of the player's to look at.
    bool checkArmed() const;
    MoveOutcome pickWord(int i);
    MoveOutcome clickTarget(int k);
    MoveOutcome liftWord(int k);
    MoveOutcome moveWord(int from, int to);
    // The first point of target k's line where word i disagrees with the board; -1 when it
    // fits.
    int clashPoint(int i, int k) const;
    MoveOutcome reset();
    MoveOutcome hint();
    MoveOutcome stepHistory(int step);
    void place(int k);
    int targetOf(int i) const;
    std::array<QString, board::kPointCount> placedLetters() const;
    // After the position changed under the player's hand: a new history entry, redo dropped.
    void record();
    void startHistory();

    Puzzle m_puzzle; // fixed while it is played
    Position m_position;
    PlayState m_play;
    std::vector<Position> m_history{Position{}};
    std::size_t m_cursor = 0;
};
