// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The puzzle search's index and its attempts, behind PuzzleSearch: only the search's own
// sources and tests of its parts need them.
#pragma once

#include "dictionary/simple_array.h"
#include "game/puzzle.h"
#include "game/puzzle_search.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class EventPump;

// Tries the root words in list order. Crossing words are found by patterns of fixed letters
// and free places, each returning the first entry in list order not yet taken in the current
// attempt. The result is what a scan of the whole list per pattern would give, but:
//  - each kind of pattern the game uses has an index from its fixed letters to the positions
//    of the entries that fit them exactly, with a cursor that only moves forward within one
//    attempt, because entries are only ever taken, never given back, during an attempt (a
//    refused star gives back only its fifth word and decoys, whose searches use no cursor or
//    have it reset);
//  - an attempt counter stands in for clearing every mark;
//  - an attempt depends only on the root's text and on the entries its patterns returned,
//    so a root that failed stays failed, together with every root of the same text, across
//    calls until one of the entries it was given leaves the list;
//  - a second word whose third-word index ran dry in this attempt fails at once, and so does
//    every further second word of its first letter; a third word whose fourth-word index ran dry
//    fails at once, and so does every further third word of its third letter. Runs of such
//    entries (a word repeated many times) are passed over in a few steps and count as taken;
//  - once a call has made many attempts, a root whose letters cannot give a fourth word with
//    any second and third word of the whole list, taken or not, fails without one. Entries
//    only leave, so that stays true; the answer is kept per second, third and fourth letter.
//  - with an accept, a root whose star is refused or fails after its fourth word goes on to its
//    further stars (the next fourth, third and second words, as the marks of the attempt allow)
//    before the next root, up to kStarsARoot of them; without one, the first star decides.
// Letters that are wildcard characters in the word list's patterns (? * # [) are matched as
// themselves.
//
// The index follows the word list through its revision count and is rebuilt when the list
// changed behind its back.
class PuzzleSearch::Engine {
    // Leaves the elements of a resized vector uninitialised, for arrays of millions whose every
    // element is written before it is read: clearing them would cost as much as filling them.
    template <typename T> struct Uninitialised : std::allocator<T> {
        template <typename U> struct rebind { using other = Uninitialised<U>; };
        template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
        template <typename U, typename... Args> void construct(U* p, Args&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };

public:
    template <typename T> using Array = std::vector<T, Uninitialised<T>>;

    // Numbers for 64-bit keys (any but ~0) in one open-addressed table: the index is built for
    // every entry of lists of millions, where a node per key would cost more than the search.
    class KeyNumbers {
    public:
        void clear();
        // The key's number, given it as number when it is new; and whether it was new.
        std::pair<std::uint32_t, bool> insert(std::uint64_t key, std::uint32_t number);
        const std::uint32_t* find(std::uint64_t key) const; // null when absent
        std::size_t size() const { return m_size; }

    private:
        std::size_t slotOf(std::uint64_t key) const;
        void grow();
        std::vector<std::uint64_t> m_keys;
        std::vector<std::uint32_t> m_numbers;
        std::size_t m_size = 0;
        int m_bits = 0;
    };

    // As PuzzleSearch::create.
    std::optional<Puzzle>
    create(clsSimpleArray& words, const std::function<void()>& pumpEvents = {},
           const std::function<bool(qint64 done, qint64 total)>& progress = {},
           const std::function<bool(const Puzzle&)>& accept = {});

    // The index of words built now, as the next create would, with the parts a search builds
    // only once it needs them; false when the pump was stopped.
    bool prepare(const clsSimpleArray& words, EventPump& pump);

private:
    using Letters = std::array<char32_t, 4>; // the first four characters of an entry
    struct Posting {
        const int* ids = nullptr; // entries that fit, in list order
        std::uint32_t size = 0;
        std::uint32_t attempt = 0;
        std::uint32_t next = 0; // cursor into ids, valid in the attempt it was set in
    };
    // The postings of one kind of pattern, built in one go, all ids in one array. Entries of one
    // shape (first four characters) share a posting, so keys are worked out once a shape.
    class Postings {
    public:
        // Built in steps. prepare: keys gives each shape's key, kNoKey for a shape no entry of
        // which fits, and counts the entries of each shape that fit. place: then each such
        // entry, ids ascending, by its shape or by postingOf(shape); with runs, with the letter
        // whose runs (consecutive ids in a posting sharing it) can be passed over, and
        // finishRuns after the last.
        void prepare(const std::vector<std::uint64_t>& keys,
                     const std::vector<std::uint32_t>& counts, bool withRuns = false);
        std::uint32_t postingOf(std::uint32_t shape) const { return m_postingOfShape[shape]; }
        void place(std::uint32_t shape, int id) { placeIn(postingOf(shape), id); }
        void placeIn(std::uint32_t posting, int id) { m_ids[m_cursors[posting]++] = id; }
        void placeIn(std::uint32_t posting, int id, char32_t runLetter) {
            std::uint32_t& at = m_cursors[posting];
            Run& run = m_runs[posting];
            if (at != run.start && runLetter != run.letter) {
                endRun(run, at);
                run.start = at;
            }
            run.letter = runLetter;
            m_ids[at++] = id;
        }
        void finishRuns();
        Posting* find(std::uint64_t key); // null when none fit
        std::vector<Posting>& all() { return m_postings; }
        // The posting the entries of a shape that fits are in.
        Posting& ofShape(std::uint32_t shape) { return m_postings[m_postingOfShape[shape]]; }
        // A place in posting after place k within the run of runLetter that k is in, or just
        // after it: a run of tens of thousands is passed over in steps of as many.
        std::uint32_t runEnd(const Posting& posting, std::uint32_t k) const {
            return k + m_runSkips[std::size_t(posting.ids - m_ids.data()) + k];
        }

    private:
        struct Run {
            std::uint32_t start = 0; // in m_ids
            char32_t letter = 0;
        };
        void endRun(const Run& run, std::uint32_t end) {
            for (std::uint32_t k = run.start; k < end; ++k)
                m_runSkips[k] = std::uint16_t(std::min<std::uint32_t>(end - k, UINT16_MAX));
        }
        KeyNumbers m_slots;
        std::vector<Posting> m_postings;
        Array<int> m_ids;
        std::vector<std::uint32_t> m_postingOfShape;
        std::vector<std::uint32_t> m_cursors; // where place puts the next id of each posting
        std::vector<Run> m_runs;              // per posting, while the entries are placed
        Array<std::uint16_t> m_runSkips;      // parallel to m_ids: places to the run's end
    };
    enum LetterSet { FirstsBySecond, ThirdsBySecond, LastsBySecond, SecondsByFirst, LastsByFirst };

    // Both false when the pump's caller stopped them; the index is then built afresh next time.
    bool syncIndex(const clsSimpleArray& words, EventPump& pump);
    bool readShapes(const clsSimpleArray& items, EventPump& pump);
    const Letters& lettersOf(int id) const { return m_shapeLetters[m_shapeOf[std::size_t(id)]]; }
    QString textOf(int id) const;
    std::uint32_t groupOf(int id) const;                                // of an entry that fits
    static std::array<std::uint64_t, 4> keysOf(const Letters& letters); // in the four indexes
    void remove(int id);
    bool isTaken(int id);
    static bool ranDry(const Posting* posting, std::uint32_t attempt);
    void restartInAttempt(Posting& posting) const;
    int take(Posting* fitting);
    int takeSkippingDryRuns(Posting* fitting, Postings& index, auto dry);
    int takeSecond(Posting* seconds, char32_t thirdLetter, auto& thirdWords);
    int takeThird(Posting* thirds, char32_t fourthFirst, char32_t fourthLast, auto& fourthWords);
    int takeFifth(char32_t first, char32_t second, char32_t third, char32_t fourth);
    void taken(int id);
    using Accept = std::function<bool(const Puzzle&)>;
    enum class Outcome {
        Made,    // a puzzle, accepted when there is an accept
        Refused, // the root made puzzles, none accepted, or the search of its stars was cut off
        Failed,  // no puzzle at all from this root
    };
    Outcome attempt(int rootId, int position, Puzzle& puzzle, EventPump& pump,
                    const Accept& accept);
    bool finishStar(const std::array<char32_t, board::kPointCount>& L,
                    const std::array<int, 4>& crossing, int position, Puzzle& puzzle,
                    EventPump& pump);
    void releaseStar();
    bool buildDecoyIndex(EventPump& pump);
    bool buildShapePostings(EventPump& pump);
    void beginAttempt();
    void buildFourthWordTables();
    void buildLetterSets();
    bool meet(LetterSet a, char32_t rowA, LetterSet b, char32_t rowB) const;
    bool mayFindAFourthWord(int rootId);
    void rememberFailure(int rootId, std::uint8_t failures, EventPump& pump);
    // False when the pump's caller stopped it.
    bool forgetFailures(EventPump& pump);

    const clsSimpleArray* m_indexed = nullptr;
    std::atomic<int> m_buildShare = 0; // of a build under way, in thousandths
    std::uint64_t m_revision = 0;
    // Per entry id: the list position when the index was built. Removed entries stay, dead.
    Array<std::uint32_t> m_shapeOf; // the entry's shape: its first four characters
    // Alive and at least four characters long (not kFitsNot), and how the entry's text is
    // grouped with others of the same text.
    enum Fits : std::uint8_t {
        kFitsNot,
        kFitsFour,    // four units: by its shape
        kFitsStarred, // four units and a star: by its shape
        kFitsOther,   // by m_otherGroups
    };
    Array<std::uint8_t> m_fits;
    Array<std::uint8_t> m_alive; // still in the list
    std::vector<int> m_removed;  // ids removed since the build, ascending
    // Per shape.
    std::vector<Letters> m_shapeLetters;
    std::vector<std::uint32_t> m_shapeLive; // entries of the shape that fit
    Postings m_bySecond;                    // ? L ? ?   the second word
    Postings m_byFirstTwo;                  // L L ? ?   the third word
    Postings m_byFirstTwoLast;              // L L ? L   the fourth and fifth words
    Postings m_byShape;                     // L L L L   the fifth words, in the basic plane
    bool m_byShapeBuilt = false;            // m_byShape is built
    Postings m_byEnds;                      // L ? ? L   the decoys
    bool m_decoyIndex = false;              // m_byEnds is built
    Array<std::uint16_t> m_taken;           // taken when it holds the current attempt number
    std::uint32_t m_attempt = 0;

    // Letter triples of every entry, sorted, for telling whether a root may find a fourth word:
    // (L2, L1, L3) of the third words, (L2, L1, L4) of the second words, and (L1, L2, L4) of the
    // fourth words with the number of entries of each still in the list.
    std::vector<std::uint64_t> m_thirdLetters;
    std::vector<std::uint64_t> m_secondLetters;
    std::vector<std::uint64_t> m_fourthLetters;
    std::vector<std::uint32_t> m_fourthLive;
    std::vector<std::uint64_t> m_fourthSet; // scratch of the check
    // A quicker first test: the letters found beside each letter, by place, as bit sets over
    // the list's letters numbered in turn; kept only while there are few enough letters.
    KeyNumbers m_letterNumbers;
    std::size_t m_setWords = 0; // 64-bit words a set, 0 when no sets are kept
    std::vector<std::uint64_t> m_letterSets;
    bool m_fourthWordTables = false; // the tables above are built
    // A root's second, third and fourth letters -> whether a fourth word may be found:
    // kNoFourthWord for good, or the call in which one was found possible.
    std::unordered_map<std::uint64_t, std::uint32_t> m_fourthWordChecks;
    std::uint32_t m_call = 0;

    // Groups of entries of one text, each by its first entry id: texts of four units, with a
    // star or without, by their shape's first entry of each; any other by this, when not its own.
    std::vector<std::array<std::uint32_t, 2>> m_firstOfFour;
    std::unordered_map<std::uint32_t, std::uint32_t> m_otherGroups;
    std::vector<int> m_returned; // entries the current attempt was given
    // By group: how roots of that text are known to fail, as kFirstStarFails and kEveryStarFails.
    Array<std::uint8_t> m_failed;
    // The fifth word and decoys the star under test took, and the decoys' postings: a refused
    // star gives them back, so that the root's further stars may use them.
    std::vector<int> m_starEntries;
    std::vector<Posting*> m_starPostings;
    bool m_firstStarMade = false; // in the current attempt
    // entry id -> the groups whose failure it was part of, as a chain through m_links.
    struct Link {
        std::uint32_t group;
        std::uint32_t next;
    };
    std::unordered_map<std::uint32_t, std::uint32_t> m_firstLink; // of the entries that have any
    std::vector<Link> m_links;
};
