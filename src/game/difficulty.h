// A puzzle's difficulty: every board a player can build from its eight words, counted, and the
// grade those counts earn.
#pragma once

#include "game/puzzle.h"

#include <QString>

#include <functional>
#include <optional>

// The boards counted. A placement is one offered word, by its label (a text offered twice is two
// words), standing at one of the ten targets. A board is a set of placements in which
//  - each word stands at most once and each target holds at most one word;
//  - every two placements agree on each point they share, so two words on one line, from its two
//    ends, stand together only when one reads the other backwards.
// These are exactly the sets a player can build: a drop is allowed when the letters already on
// its line agree, and a take-back lifts one placement, so any order of drops reaches the set.
// Every two lines cross once, so words on four lines fill all ten points (a board is full),
// while words on three lines leave the crossing of the other two empty.
//
// The counts:
//  - partialBoards: boards holding at least one word that are not full;
//  - deadEnds: partial boards that no further drops can make full;
//  - fullBoards: the different letterings of the ten points a full board can show, since that is
//    what the completion check judges; solvedBoards of them read one of the eight offered words
//    along every line, in either direction, wrongBoards do not;
//  - fittingDecoys: decoys that agree with the solution at three or more points of some line,
//    read either way, so that with the three solution words that cross the line there on the
//    board, the decoy still drops onto it and fills the board.
// Words that are not four characters long cannot stand anywhere. Letters compare exactly. The
// star's turns and mirror images are boards of their own, as the player sees them, so the counts
// of most puzzles are multiples of ten (the solution alone shows ten solved letterings).
struct DifficultyCounts {
    int partialBoards = 0;
    int deadEnds = 0;
    int fullBoards = 0;
    int solvedBoards = 0;
    int wrongBoards = 0;
    int fittingDecoys = 0;

    bool operator==(const DifficultyCounts&) const = default;
};

DifficultyCounts countBoards(const Puzzle& puzzle);

// Higher is harder: dead ends + 10 x wrong full boards + 100 x fitting decoys. A wrong full board
// looks solved, and a fitting decoy fills the board beside three right words, so each weighs as
// much as many dead ends.
int difficultyScore(const DifficultyCounts& counts);

// Any is a choice of the player, never a measured grade.
enum class Grade { Any, Easy, Medium, Hard };

// Easy below 480, Medium below 680, Hard from there: the thirds of the scores of 10,000 puzzles
// made in turn from the shipped word list (see tools/quintrel_grade.cpp).
Grade gradeOfScore(int score);
Grade gradeOf(const Puzzle& puzzle);

// "Any", "Easy", "Medium", "Hard".
QString gradeName(Grade grade);

class clsSimpleArray;
class PuzzleSearch;

// The first puzzle of the grade that successive searches find. Every search removes its root
// from the list as usual, so a puzzle of another grade is passed over for good: its root is not
// tried again until the list is reloaded. Nothing when the list runs out of puzzles, as the
// search itself reports it. With Any this is exactly the search.
// progress is the search's own, and can stop it.
std::optional<Puzzle> createGraded(PuzzleSearch& search, clsSimpleArray& words, Grade grade,
                                   const std::function<void()>& pumpEvents = {},
                                   const std::function<bool(qint64, qint64)>& progress = {});
