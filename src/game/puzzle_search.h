// CreatePuzzle's search: a star of five crossing words and three decoys from the word list.
#pragma once

#include "dictionary/simple_array.h"
#include "game/puzzle.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

// Tries the root words in list order. Crossing words are found by patterns of fixed letters
// and free places, each returning the first entry in list order not yet taken in the current
// attempt. The patterns come from an index of the list (one sorted list of positions per letter
// and place) instead of a scan per query, and an attempt counter stands in for clearing every
// mark; the result is what a scan of the whole list per query would give. Letters that are
// wildcard characters in the word list's patterns (? * # [) are matched as themselves.
//
// The index follows the word list through its revision count and is rebuilt when the list
// changed behind its back.
class PuzzleSearch {
public:
    // On success the root entry is removed from words, so that it is not a root again.
    // pumpEvents is called now and then, so the caller can let window events run.
    std::optional<Puzzle> create(clsSimpleArray& words,
                                 const std::function<void()>& pumpEvents = {});

private:
    static constexpr char32_t kFree = 0xFFFFFFFFu;
    using Letters = std::array<char32_t, 4>; // the first four characters of an entry
    struct Query {
        Letters letters; // kFree where any letter will do
        bool operator==(const Query&) const = default;
    };
    struct QueryHash {
        std::size_t operator()(const Query& q) const;
    };
    struct Cursor {
        std::uint32_t attempt = 0;
        std::size_t next = 0; // position in the chosen posting list
    };

    void syncIndex(const clsSimpleArray& words);
    void removeFromIndex(int position);
    int find(const Query& query);
    bool attempt(const clsSimpleArray& words, int root, Puzzle& puzzle);
    void beginAttempt();

    const clsSimpleArray* m_indexed = nullptr;
    std::uint64_t m_revision = 0;
    std::vector<Letters> m_letters;   // per entry; kFree in every place for entries too short
    std::vector<std::uint8_t> m_long; // entry has at least four characters
    std::array<std::unordered_map<char32_t, std::vector<int>>, 4> m_postings;
    std::vector<std::uint32_t> m_taken; // entry taken when it holds the current attempt number
    std::unordered_map<Query, Cursor, QueryHash> m_cursors;
    std::uint32_t m_attempt = 0;
};
