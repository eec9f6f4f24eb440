// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CreatePuzzle's search: a star of five crossing words and three decoys from the word list.
#pragma once

#include "game/puzzle.h"

#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class clsSimpleArray;

// Tries the root words in list order and returns the first puzzle one of them makes, exactly as
// a scan of the whole list per crossing-word pattern would, from an index it keeps of the list
// (puzzle_search_engine.h says how).
class PuzzleSearch {
public:
    PuzzleSearch();
    ~PuzzleSearch();
    PuzzleSearch(PuzzleSearch&&) noexcept;
    PuzzleSearch& operator=(PuzzleSearch&&) noexcept;

    // On success the root entry is removed from words, so that it is not a root again.
    // pumpEvents is called now and then, so the caller can let window events run.
    // progress, asked between roots with the roots tried and all there are, can stop the
    // search by saying no: it then finds nothing, and the list stays as it is.
    // accept, when given, is asked about each puzzle found: one it refuses is passed over, the
    // root's further stars (other crossing words, other decoys) are tried before the next root,
    // and a root none of whose puzzles is taken stays in the list for a later search.
    std::optional<Puzzle>
    create(clsSimpleArray& words, const std::function<void()>& pumpEvents = {},
           const std::function<bool(qint64 done, qint64 total)>& progress = {},
           const std::function<bool(const Puzzle&)>& accept = {});

    // Builds the index of words now, as the next create would, with the parts of it a search
    // builds only once it needs them, touching nothing else; keepGoing, asked every few
    // milliseconds, stops it by saying no (the index is then built afresh at the next call).
    // Without pumpEvents it needs no event loop: it may run on a thread of its own while
    // nothing changes words.
    bool prepare(const clsSimpleArray& words, const std::function<bool()>& keepGoing,
                 const std::function<void()>& pumpEvents = {});

    class Engine;

private:
    std::unique_ptr<Engine> m_engine;
};
