// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A puzzle's difficulty: every board a player can build from its eight words, counted, and the
// grade those counts earn.
#pragma once

#include "game/puzzle.h"
#include "game/puzzle_search.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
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

// The scores at which Medium and Hard begin.
struct GradeCuts {
    int mediumFrom = 480;
    int hardFrom = 680;

    bool operator==(const GradeCuts&) const = default;
};

// The shipped word list's: the thirds of the scores of 10,000 puzzles made from it in turn (see
// tools/quintrel_grade.cpp). The daily puzzle and puzzles from codes are graded by these.
inline constexpr GradeCuts kShippedGradeCuts{480, 680};

Grade gradeOfScore(int score, const GradeCuts& cuts = kShippedGradeCuts);
Grade gradeOf(const Puzzle& puzzle, const GradeCuts& cuts = kShippedGradeCuts);

// "Any", "Easy", "Medium", "Hard".
QString gradeName(Grade grade);
// The grade's name as the player reads it, in the program's language; gradeName stays the key
// the files keep.
QString gradeTitle(Grade grade);
// The same for a name gradeName gave; any other text comes back as it is.
QString gradeTitle(const QString& name);

class clsSimpleArray;

// The cut points that split the list's own puzzles into thirds: those of the scores of
// kGradeSample puzzles made in turn from its words, shuffled as the daily puzzle shuffles them,
// on a copy. The shipped list, recognised by its words, keeps kShippedGradeCuts, so that its
// grades and the statistics kept by them stay what they were. pumpEvents is called now and then,
// and progress, when given, is asked between puzzles with the puzzles sampled and kGradeSample:
// once it says no, the sampling ends at once and what it returns means nothing.
inline constexpr int kGradeSample = 1000;
GradeCuts sampleGradeCuts(const clsSimpleArray& words, const std::function<void()>& pumpEvents = {},
                          const std::function<bool(qint64, qint64)>& progress = {});

// The first puzzle of the grade, by the cut points given, that the roots make in list order, each
// root offering a few of its stars (PuzzleSearch::create with an accept). Only its root is
// removed: the roots passed over stay, for later searches. Nothing when no root left makes a
// puzzle of the grade. With Any this is exactly the search.
// progress is the search's own, and can stop it.
std::optional<Puzzle> createGraded(PuzzleSearch& search, clsSimpleArray& words, Grade grade,
                                   const GradeCuts& cuts,
                                   const std::function<void()>& pumpEvents = {},
                                   const std::function<bool(qint64, qint64)>& progress = {});

// The search for new puzzles of a chosen grade, graded by the cut points of the list it searches,
// which it samples at its first use after the list was loaded. progress is asked during the
// sampling too, and stops it as it stops the search: nothing is found then, and the sampling
// goes on from where it stopped at the next use.
class GradeSampling;
class GradedSearch {
public:
    GradedSearch();
    ~GradedSearch();
    GradedSearch(GradedSearch&&) noexcept;
    GradedSearch& operator=(GradedSearch&&) noexcept;

    std::optional<Puzzle> create(clsSimpleArray& words, Grade grade,
                                 const std::function<void()>& pumpEvents = {},
                                 const std::function<bool(qint64, qint64)>& progress = {});
    // The cut points of the list, sampled now when it was loaded since they last were.
    const GradeCuts& cuts(const clsSimpleArray& words,
                          const std::function<void()>& pumpEvents = {});

    // Samples the cut points of a freshly loaded list and builds the search's index on threads
    // of their own, side by side where memory allows, so that the first new puzzle finds them
    // made. Until the next create or cuts,
    // or the end of this search, words must stay as it is (reading it is fine); those calls wait
    // for the thread with the window's events running, and a progress that says no stops it,
    // keeping the sampling done so far.
    void prepareAhead(const clsSimpleArray& words);

private:
    struct Ahead;
    // True once the thread's work is taken over, or there was none.
    bool takeAhead(const clsSimpleArray& words, const std::function<void()>& pumpEvents,
                   const std::function<bool(qint64, qint64)>& progress);
    // False, with nothing remembered, when progress stopped the sampling.
    bool sample(const clsSimpleArray& words, const std::function<void()>& pumpEvents,
                const std::function<bool(qint64, qint64)>& progress);
    PuzzleSearch m_search;
    GradeCuts m_cuts;
    const clsSimpleArray* m_sampled = nullptr;
    std::uint64_t m_revision = 0; // of the list, when sampled or after a puzzle was taken from it
    std::unique_ptr<GradeSampling> m_sampling; // one stopped part way
    const clsSimpleArray* m_samplingOf = nullptr;
    std::uint64_t m_samplingRevision = 0;
    std::unique_ptr<Ahead> m_ahead; // last: stopped first, while the rest is still whole
};
