// The game state the main window shows, and the rules that change it.
#pragma once

#include "game/board.h"
#include "game/puzzle.h"

#include <QString>

#include <array>
#include <optional>

// One word label of the tray, pw(i).
struct WordLabel {
    enum class Ink { Ink, Board }; // InkCol, or colour 2 (the board background: placed)

    QString caption;
    int tag = 0;       // the target it stands on (1..10), 0 while free
    bool flat = false; // the selected look
    Ink ink = Ink::Ink;
    bool struck = false; // a decoy while the solution is shown
    bool enabled = true; // false while a puzzle is being made, or after a failed attempt

    bool operator==(const WordLabel&) const = default;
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

// Everything the board, the tray and the completion timer hold, indexed as the game names them:
// points 0..9, targets 1..10, words 1..8, solution letters 1..10 (index k is point k - 1).
// Each rule does its steps in order; the window renders the whole state after each call.
class GameState {
public:
    std::array<QString, board::kPointCount> points;        // Lts(0..9) captions
    std::array<int, board::kTargetCount + 1> targetTags{}; // wn(1..10) tags; 0 = empty
    std::array<WordLabel, board::kWordCount + 1> words;    // pw(1..8)
    int SelectedWord = -1;
    std::array<QString, board::kWordCount + 1> WordTexts;        // 1..8
    std::array<int, board::kWordCount + 1> DecoyFlags{};         // 1..8
    std::array<QString, board::kPointCount + 1> SolutionLetters; // 1..10
    std::array<QString, board::kPointCount + 1> SavedEntries;    // 1..10
    bool Timer2 = false;                                         // the completion check is running
    // The full board now on the star was already announced; any change of the board clears it.
    bool boardAnnounced = false;

    bool hasPuzzle() const { return !words[1].caption.isEmpty(); }

    // The first tick of the start-up timer empties the tray.
    void emptyWordCaptions();
    // A new puzzle is requested: the check stops and the tray is emptied and locked.
    void beginNewPuzzle();
    // CreatePuzzle's outcome: the eight words offered (and the completion check started), or
    // the board and solution emptied.
    void offerPuzzle(const Puzzle& puzzle);
    void failPuzzle();

    void clickWord(int i);
    void clickTarget(int k);
    void RedrawPlacedWords();

    void showSolution();
    void hideSolution();
    // After the player confirmed: every word back in the tray, the completion check started.
    void resetEntries();
    // A new dictionary was loaded: no puzzle remains.
    void ClearPuzzle();

    // True when the completion check should announce a full board now.
    bool completionDue() const;
    // Solved when every line reads one of the eight offered words, in either direction.
    BoardVerdict boardVerdict() const;
    // The completion check's tick: the verdict to announce, if one is due. The board counts as
    // announced from now on; a solved board also switches the check off.
    std::optional<BoardVerdict> takeCompletionAnnouncement();

private:
    void placeSelected(int k);
    void restoreTrayLooks();
};
