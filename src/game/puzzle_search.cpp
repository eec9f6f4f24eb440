// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/puzzle_search.h"

#include "game/puzzle_search_engine.h"
#include "game/radix_sort.h"

#include "dictionary/event_pump.h"
#include "dictionary/parallel_work.h"
#include "platform/code_points.h"

#include <algorithm>
#include <utility>

namespace {

// Past this many remembered links, or entries with links, the memory is worth more than the time
// they save.
constexpr std::size_t kMaxDependents = std::size_t(1) << 24;
constexpr std::size_t kMaxLinkedEntries = std::size_t(1) << 20;

constexpr std::uint32_t kNoFourthWord = UINT32_MAX;
constexpr std::uint64_t kEmptyKey = ~std::uint64_t(0);
constexpr std::uint64_t kNoKey = kEmptyKey; // keys of letters use 63 bits
constexpr std::uint32_t kNoPosting = UINT32_MAX;
constexpr std::uint32_t kNoLink = UINT32_MAX;
// A list that makes puzzles usually makes one within a few roots; past this many attempts in one
// call, roots are first checked for a fourth word at all.
constexpr int kAttemptsBeforeChecks = 32;
// Letter sets for the check's first test cost 5 * letters^2 bits: 2.6 MB at this many letters.
constexpr std::size_t kMaxNumberedLetters = 2048;
// How roots of one text are known to fail: their first star makes no puzzle (all a search
// without an accept tries), or none of their stars does.
constexpr std::uint8_t kFirstStarFails = 1;
constexpr std::uint8_t kEveryStarFails = 2;
// The stars a search with an accept tries from one root before it goes on to the next: a root
// of a long list can have thousands, and those of one root are much alike, so that on a list
// where few puzzles are of the grade, a few a root find one soonest.
constexpr int kStarsARoot = 4;
// From this many entries on, the index is built on a few threads at once.
constexpr std::size_t kThreadedBuildFrom = std::size_t(1) << 17;

constexpr std::uint64_t key2(char32_t a, char32_t b) {
    return std::uint64_t(a) << 21 | b;
}
constexpr std::uint64_t key3(char32_t a, char32_t b, char32_t c) {
    return std::uint64_t(a) << 42 | std::uint64_t(b) << 21 | c;
}
// All four letters of a shape, when each is below U+FFFF; kNoKey otherwise.
constexpr std::uint64_t shapeKey(const std::array<char32_t, 4>& l) {
    return l[0] < 0xFFFF && l[1] < 0xFFFF && l[2] < 0xFFFF && l[3] < 0xFFFF
               ? std::uint64_t(l[0]) << 48 | std::uint64_t(l[1]) << 32 | std::uint64_t(l[2]) << 16 |
                     l[3]
               : kNoKey;
}

// The indexes one attempt looked up, in a small table: the letters of second and third words
// recur, so most lookups of an attempt are answered here.
template <typename Postings, typename Posting> class RecentPostings {
public:
    explicit RecentPostings(Postings& postings) : m_postings(postings) {}
    // The posting of key, or null when nothing fits it.
    Posting* find(std::uint64_t key) {
        Slot& slot = m_slots[(key * 0x9E3779B97F4A7C15u) >> 58];
        if (slot.key != key)
            slot = {key, m_postings.find(key)};
        return slot.posting;
    }

private:
    struct Slot {
        std::uint64_t key = ~std::uint64_t(0);
        Posting* posting = nullptr;
    };
    Postings& m_postings;
    std::array<Slot, 64> m_slots;
};

// Numbers for the distinct first four characters of the entries, in open-addressed tables: a
// list of millions has few of them, so the tables stay in the cache. Letters of the basic plane,
// nearly all, make one 64-bit key, mostly found at the first slot tried.
class ShapeNumbers {
public:
    using Letters = std::array<char32_t, 4>;
    // The shape's number, given it as number when it is new; and whether it was new.
    std::pair<std::uint32_t, bool> insert(const Letters& l, std::uint32_t number) {
        // Four U+FFFF would make the one key the plane's table keeps for its free slots.
        if ((l[0] | l[1] | l[2] | l[3]) <= 0xFFFF && (l[0] & l[1] & l[2] & l[3]) != 0xFFFF) {
            const std::uint64_t key = std::uint64_t(l[0]) << 48 | std::uint64_t(l[1]) << 32 |
                                      std::uint64_t(l[2]) << 16 | l[3];
            return m_plane.insert(key, number);
        }
        const std::uint64_t a = std::uint64_t(l[0]) << 32 | l[1];
        const std::uint64_t b = std::uint64_t(l[2]) << 32 | l[3];
        return m_wide.insert(std::pair(a, b), number);
    }

private:
    template <typename Key> class Table {
    public:
        std::pair<std::uint32_t, bool> insert(const Key& key, std::uint32_t number) {
            if (4 * (m_size + 1) > m_slots.size())
                grow();
            const std::size_t mask = m_slots.size() - 1;
            for (std::size_t slot = slotOf(key);; slot = (slot + 1) & mask) {
                Slot& s = m_slots[slot];
                if (s.number != kFree && s.key == key)
                    return {s.number, false};
                if (s.number == kFree) {
                    s = {key, number};
                    ++m_size;
                    return {number, true};
                }
            }
        }

    private:
        static constexpr std::uint32_t kFree = UINT32_MAX;
        struct Slot {
            Key key{};
            std::uint32_t number = kFree;
        };
        static std::uint64_t hashOf(std::uint64_t key) { return key * 0x9E3779B97F4A7C15u; }
        static std::uint64_t hashOf(const std::pair<std::uint64_t, std::uint64_t>& key) {
            return (hashOf(key.first) ^ key.second) * 0xC2B2AE3D27D4EB4Fu;
        }
        std::size_t slotOf(const Key& key) const {
            return std::size_t(hashOf(key) >> (64 - m_bits));
        }
        void grow() {
            std::vector<Slot> old(std::size_t(1) << (m_bits + 1));
            old.swap(m_slots);
            ++m_bits;
            const std::size_t mask = m_slots.size() - 1;
            for (const Slot& s : old) {
                if (s.number == kFree)
                    continue;
                std::size_t slot = slotOf(s.key);
                while (m_slots[slot].number != kFree)
                    slot = (slot + 1) & mask;
                m_slots[slot] = s;
            }
        }
        std::vector<Slot> m_slots;
        std::size_t m_size = 0;
        int m_bits = 0;
    };
    // Keys apart from numbers: the keys of many shapes then stay in the cache.
    PuzzleSearch::Engine::KeyNumbers m_plane;
    Table<std::pair<std::uint64_t, std::uint64_t>> m_wide;
};

constexpr std::uint32_t kNoShape = UINT32_MAX;

// Whether four units packed, the first lowest, hold no half of a surrogate pair: they are then
// the entry's first four letters.
bool plainUnits(std::uint64_t units) {
    for (int k = 0; k < 4; ++k, units >>= 16)
        if ((units & 0xF800) == 0xD800)
            return false;
    return true;
}

ShapeNumbers::Letters lettersOfUnits(std::uint64_t units) {
    return {char32_t(units & 0xFFFF), char32_t(units >> 16 & 0xFFFF),
            char32_t(units >> 32 & 0xFFFF), char32_t(units >> 48)};
}

// A table of every shape the letters of the list's packed entries can make, where there are few
// enough of them (nearly every list): a shape is then numbered from its letters' numbers alone,
// in a table of a few megabytes, where a hash table of as many shapes misses the cache at
// nearly every entry of a list of millions.
class ShapeCells {
public:
    // A shape of four units: its number, the first entry of its text without a star and with
    // one, and the entries of the shape: all that an entry of four units touches, in one place.
    struct Cell {
        std::uint32_t shape = kNoShape;
        std::array<std::uint32_t, 2> first{kNoShape, kNoShape};
        std::uint32_t count = 0;
    };

    // Numbers the letters; false when stopped.
    bool prepare(const clsSimpleArray& items, EventPump& pump) {
        std::vector<std::uint64_t> seen(std::size_t(1) << 10);
        const std::size_t n = std::size_t(items.ListCount());
        for (std::size_t i = 0; i < n; ++i) {
            if ((i & 0x3FFF) == 0) {
                pump.now();
                if (pump.stopped())
                    return false;
            }
            std::uint64_t units = 0;
            if (items.packedAt(int(i), units) == clsSimpleArray::Packed::Other)
                continue;
            for (int k = 0; k < 4; ++k, units >>= 16)
                seen[units >> 6 & 0x3FF] |= std::uint64_t(1) << (units & 63);
        }
        m_numbers.assign(std::size_t(1) << 16, kNoNumber);
        std::size_t letters = 0;
        for (std::size_t u = 0; u < m_numbers.size(); ++u) {
            // Half a surrogate pair is no letter: such entries take the slow way.
            if ((seen[u >> 6] >> (u & 63) & 1) && (u & 0xF800) != 0xD800)
                m_numbers[u] = std::uint8_t(std::min<std::size_t>(letters++, kNoNumber));
        }
        // A short list is numbered as quickly by hashing, without filling a table first.
        const std::size_t cells = letters * letters * letters * letters;
        if (letters > kMaxLetters || cells > 2 * n) {
            m_numbers.clear();
            return true;
        }
        m_base = letters;
        m_cells.assign(cells, Cell());
        return true;
    }
    static constexpr std::uint32_t kNoCell = UINT32_MAX;
    const std::vector<Cell>& cells() const { return m_cells; }
    bool used() const { return !m_cells.empty(); }
    // The number of the cell of four units packed, the first lowest, or kNoCell when the table
    // holds no such shape. Only reads the table.
    std::uint32_t cellOf(std::uint64_t units) const {
        if (m_cells.empty())
            return kNoCell;
        std::size_t cell = 0;
        for (int k = 3; k >= 0; --k) {
            const std::uint8_t number = m_numbers[units >> (16 * k) & 0xFFFF];
            if (number == kNoNumber)
                return kNoCell;
            cell = cell * m_base + number;
        }
        return std::uint32_t(cell);
    }
    Cell& at(std::uint32_t cell) { return m_cells[cell]; }
    // The cell of four units packed, or of four letters; null when the table holds no such shape.
    Cell* ofUnits(std::uint64_t units) {
        const std::uint32_t cell = cellOf(units);
        return cell == kNoCell ? nullptr : &m_cells[cell];
    }
    Cell* ofLetters(const ShapeNumbers::Letters& l) {
        if ((l[0] | l[1] | l[2] | l[3]) > 0xFFFF)
            return nullptr;
        return ofUnits(std::uint64_t(l[0]) | std::uint64_t(l[1]) << 16 | std::uint64_t(l[2]) << 32 |
                       std::uint64_t(l[3]) << 48);
    }

private:
    // 45 letters make a table of 4.1 million cells, 66 MB, for a list of twice as many entries.
    static constexpr std::size_t kMaxLetters = 45;
    static constexpr std::uint8_t kNoNumber = 0xFF;
    std::vector<std::uint8_t> m_numbers; // by unit
    std::size_t m_base = 0;
    std::vector<Cell> m_cells;
};

} // namespace

void PuzzleSearch::Engine::KeyNumbers::clear() {
    m_keys.clear();
    m_numbers.clear();
    m_size = 0;
    m_bits = 0;
}

std::size_t PuzzleSearch::Engine::KeyNumbers::slotOf(std::uint64_t key) const {
    return std::size_t((key * 0x9E3779B97F4A7C15u) >> (64 - m_bits));
}

void PuzzleSearch::Engine::KeyNumbers::grow() {
    std::vector<std::uint64_t> keys(std::size_t(1) << (m_bits + 1), kEmptyKey);
    std::vector<std::uint32_t> numbers(keys.size());
    ++m_bits;
    const std::size_t mask = keys.size() - 1;
    for (std::size_t s = 0; s < m_keys.size(); ++s) {
        if (m_keys[s] == kEmptyKey)
            continue;
        std::size_t slot = slotOf(m_keys[s]);
        while (keys[slot] != kEmptyKey)
            slot = (slot + 1) & mask;
        keys[slot] = m_keys[s];
        numbers[slot] = m_numbers[s];
    }
    m_keys.swap(keys);
    m_numbers.swap(numbers);
}

std::pair<std::uint32_t, bool> PuzzleSearch::Engine::KeyNumbers::insert(std::uint64_t key,
                                                                        std::uint32_t number) {
    if (2 * (m_size + 1) > m_keys.size())
        grow();
    const std::size_t mask = m_keys.size() - 1;
    for (std::size_t slot = slotOf(key);; slot = (slot + 1) & mask) {
        if (m_keys[slot] == key)
            return {m_numbers[slot], false};
        if (m_keys[slot] == kEmptyKey) {
            m_keys[slot] = key;
            m_numbers[slot] = number;
            ++m_size;
            return {number, true};
        }
    }
}

const std::uint32_t* PuzzleSearch::Engine::KeyNumbers::find(std::uint64_t key) const {
    if (m_keys.empty())
        return nullptr;
    const std::size_t mask = m_keys.size() - 1;
    for (std::size_t slot = slotOf(key); m_keys[slot] != kEmptyKey; slot = (slot + 1) & mask) {
        if (m_keys[slot] == key)
            return &m_numbers[slot];
    }
    return nullptr;
}

// A counting sort by posting whose counts are known from the shapes.
void PuzzleSearch::Engine::Postings::prepare(const std::vector<std::uint64_t>& keys,
                                             const std::vector<std::uint32_t>& counts,
                                             bool withRuns) {
    m_slots.clear();
    m_postings.clear();
    m_postingOfShape.assign(keys.size(), kNoPosting);
    std::vector<std::uint32_t> sizes;
    for (std::size_t shape = 0; shape < keys.size(); ++shape) {
        if (keys[shape] == kNoKey)
            continue;
        const auto [number, added] = m_slots.insert(keys[shape], std::uint32_t(m_postings.size()));
        if (added) {
            m_postings.emplace_back();
            sizes.push_back(0);
        }
        m_postingOfShape[shape] = number;
        sizes[number] += counts[shape];
    }
    m_cursors.resize(m_postings.size());
    std::uint32_t begin = 0;
    for (std::size_t p = 0; p < m_postings.size(); ++p) {
        m_postings[p].size = sizes[p];
        m_cursors[p] = begin;
        begin += sizes[p];
    }
    m_ids.resize(begin);
    for (std::size_t p = 0; p < m_postings.size(); ++p)
        m_postings[p].ids = m_ids.data() + m_cursors[p];
    m_runs.clear();
    m_runSkips.clear();
    if (withRuns) {
        m_runs.resize(m_postings.size());
        for (std::size_t p = 0; p < m_postings.size(); ++p)
            m_runs[p].start = m_cursors[p];
        m_runSkips.resize(m_ids.size());
    }
}

void PuzzleSearch::Engine::Postings::finishRuns() {
    for (std::size_t p = 0; p < m_runs.size(); ++p)
        endRun(m_runs[p], m_cursors[p]);
    m_runs = {};
}

PuzzleSearch::Engine::Posting* PuzzleSearch::Engine::Postings::find(std::uint64_t key) {
    const std::uint32_t* slot = m_slots.find(key);
    return slot ? &m_postings[*slot] : nullptr;
}

namespace {

// An entry's first four characters, how many of them there are, and what tells its text apart
// from the other texts of that shape: a text of at most one character past its shape by its
// length and that character, a longer one (kLongerText) only by comparing the texts.
struct EntryShape {
    std::array<char32_t, 4> letters{};
    int count = 0; // shorter than four fits no pattern
    std::uint64_t tail = 0;
};

constexpr std::uint64_t kLongerText = ~std::uint64_t(0);

// An array of n copies of value, filled in steps with the window's events between them: the
// arrays of a list of millions take a tenth of a second each to fill. False when stopped.
template <typename Array>
bool fillInSteps(Array& array, std::size_t n, typename Array::value_type value, EventPump& pump) {
    constexpr std::size_t kStep = std::size_t(1) << 20;
    array.resize(n);
    for (std::size_t at = 0; at < n; at += kStep) {
        std::fill(array.begin() + std::ptrdiff_t(at),
                  array.begin() + std::ptrdiff_t(std::min(n, at + kStep)), value);
        pump.now();
        if (pump.stopped())
            return false;
    }
    return true;
}

// For an entry that is not four plain units, with a star or without (readShapes reads those).
EntryShape readEntryShape(const clsSimpleArray& items, int i) {
    clsSimpleArray::TextBuffer buffer;
    const QStringView item = items.text(i, buffer);
    const QChar* data = item.data();
    const qsizetype size = item.size();
    EntryShape shape;
    const CodePoints points(item);
    auto at = points.begin();
    for (; at != points.end() && shape.count < 4; ++at, ++shape.count)
        shape.letters[std::size_t(shape.count)] = *at;
    const qsizetype u = at.position() - data;
    shape.tail = size > u + 1
                     ? kLongerText
                     : std::uint64_t(size) << 32 | (size > u ? data[u].unicode() + 1u : 0u);
    return shape;
}

// The entries of one text grouped under the first of them. Entries of one text have one shape,
// where they are told apart from the few other texts of that shape; a shape of many different
// texts is left partly ungrouped, which costs only the memory of failures.
class TextGroups {
public:
    // Entry i joins the group of its text: the group's first entry id.
    std::uint32_t join(const clsSimpleArray& items, std::uint32_t shape, int i,
                       std::uint64_t tail) {
        constexpr std::size_t kMaxTextsAShape = 16;
        if (shape >= m_shapes.size())
            m_shapes.resize(shape + 1);
        ShapeTexts& own = m_shapes[shape];
        const auto same = [&](int id, std::uint64_t otherTail) {
            clsSimpleArray::TextBuffer a, b;
            return otherTail == tail &&
                   (tail != kLongerText || items.text(id, a) == items.text(i, b));
        };
        int group = i;
        for (int k = 0; k < std::min<int>(own.count, 2) && group == i; ++k) {
            if (same(own.ids[k], own.tails[k]))
                group = own.ids[k];
        }
        for (std::uint32_t t = own.more; t != kNoLink && group == i; t = m_texts[t].next) {
            if (same(m_texts[t].id, m_texts[t].tail))
                group = m_texts[t].id;
        }
        if (group == i && own.count < kMaxTextsAShape) {
            if (own.count < 2) {
                own.ids[own.count] = i;
                own.tails[own.count] = tail;
            } else {
                m_texts.push_back({i, tail, own.more});
                own.more = std::uint32_t(m_texts.size() - 1);
            }
            ++own.count;
        }
        return std::uint32_t(group);
    }

private:
    struct Text {
        int id;
        std::uint64_t tail;
        std::uint32_t next; // the shape's next text
    };
    // Most shapes have one or two texts, kept beside the shape's count so that an entry costs
    // one look there; any more as chains through one array.
    struct ShapeTexts {
        std::uint64_t tails[2];
        int ids[2];
        std::uint32_t more = kNoLink;
        std::uint8_t count = 0;
    };
    std::vector<ShapeTexts> m_shapes;
    std::vector<Text> m_texts;
};

} // namespace

// Every entry's first four characters, numbered by shape, and the entries of one text grouped.
// The texts stay in the list; only the letters of each distinct shape are kept.
bool PuzzleSearch::Engine::readShapes(const clsSimpleArray& items, EventPump& pump) {
    const std::size_t n = std::size_t(items.ListCount());
    ShapeCells cells;
    if (!cells.prepare(items, pump))
        return false;
    m_shapeOf.resize(n);
    m_fits.resize(n);
    m_shapeLetters.clear();
    m_shapeLive.clear();
    m_otherGroups.clear();
    // Texts of four units, with a star or without, are grouped by their shape: the first entry
    // of each is kept in the shape's cell, or for shapes without one, here. Only other texts
    // need comparing.
    ShapeNumbers shapes;
    std::vector<std::array<std::uint32_t, 2>>& firstOfFour = m_firstOfFour;
    firstOfFour.clear();
    TextGroups groups;
    const auto shapeOf = [&](const Letters& letters, ShapeCells::Cell* cell) {
        const std::uint32_t next = std::uint32_t(m_shapeLetters.size());
        const std::uint32_t shape =
            cell ? (cell->shape == kNoShape ? cell->shape = next : cell->shape)
                 : shapes.insert(letters, next).first;
        if (shape == next) {
            m_shapeLetters.push_back(letters);
            m_shapeLive.push_back(0);
            firstOfFour.push_back({kNoShape, kNoShape});
        }
        return shape;
    };
    // Entries of four units with a cell are numbered by it, a star telling the two texts apart.
    const auto placeInCell = [&](std::size_t i, ShapeCells::Cell& cell, std::uint64_t units,
                                 bool starred) {
        const std::uint32_t shape =
            cell.shape != kNoShape ? cell.shape : shapeOf(lettersOfUnits(units), &cell);
        std::uint32_t& first = cell.first[starred];
        if (first == kNoShape)
            first = std::uint32_t(i);
        m_shapeOf[i] = shape;
        m_fits[i] = starred ? kFitsStarred : kFitsFour;
        ++cell.count;
    };
    // A long list has its entries' cells looked up on a few threads first, kept in the arrays
    // until their entries are read: only the numbering, in list order, needs one thread.
    const bool looked = cells.used() && n >= kThreadedBuildFrom;
    if (looked) {
        ParallelWork work;
        const int workers = ParallelWork::workersFor(n);
        const bool done = work.run(
            workers,
            [&](int worker) {
                const std::size_t begin = n * std::size_t(worker) / std::size_t(workers);
                const std::size_t end = n * std::size_t(worker + 1) / std::size_t(workers);
                for (std::size_t i = begin; i < end; ++i) {
                    if ((i & 0xFFFF) == 0 && work.stopping())
                        return;
                    std::uint64_t units = 0;
                    const clsSimpleArray::Packed::Kind kind = items.packedAt(int(i), units);
                    m_shapeOf[i] = kind == clsSimpleArray::Packed::Other ? ShapeCells::kNoCell
                                                                         : cells.cellOf(units);
                    m_fits[i] = kind == clsSimpleArray::Packed::FourStar;
                }
            },
            pump);
        if (!done)
            return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if ((i & 0x3FF) == 0) {
            m_buildShare.store(int(i * 500 / n), std::memory_order_relaxed);
            pump.now();
            if (pump.stopped())
                return false;
        }
        if (looked && m_shapeOf[i] != ShapeCells::kNoCell) {
            std::uint64_t units = 0;
            ShapeCells::Cell& cell = cells.at(m_shapeOf[i]);
            if (cell.shape == kNoShape)
                items.packedAt(int(i), units);
            placeInCell(i, cell, units, m_fits[i] != 0);
            continue;
        }
        std::uint64_t units = 0;
        const clsSimpleArray::Packed::Kind kind = items.packedAt(int(i), units);
        if (kind != clsSimpleArray::Packed::Other) {
            const bool starred = kind == clsSimpleArray::Packed::FourStar;
            if (ShapeCells::Cell* const cell = cells.ofUnits(units)) {
                placeInCell(i, *cell, units, starred);
                continue;
            }
            if (plainUnits(units)) {
                const std::uint32_t shape = shapeOf(lettersOfUnits(units), nullptr);
                std::uint32_t& first = firstOfFour[shape][starred];
                if (first == kNoShape)
                    first = std::uint32_t(i);
                m_shapeOf[i] = shape;
                m_fits[i] = starred ? kFitsStarred : kFitsFour;
                ++m_shapeLive[shape];
                continue;
            }
        }
        const EntryShape entry = readEntryShape(items, int(i));
        const std::uint32_t shape = shapeOf(entry.letters, cells.ofLetters(entry.letters));
        m_shapeOf[i] = shape;
        const bool fits = entry.count == 4;
        m_fits[i] = fits ? kFitsOther : kFitsNot;
        m_shapeLive[shape] += fits;
        if (fits) {
            const std::uint32_t group = groups.join(items, shape, int(i), entry.tail);
            if (group != i)
                m_otherGroups.emplace(std::uint32_t(i), group);
        }
    }
    for (const ShapeCells::Cell& cell : cells.cells()) {
        if (cell.shape != kNoShape) {
            m_shapeLive[cell.shape] += cell.count;
            firstOfFour[cell.shape] = cell.first;
        }
    }
    return true;
}

std::uint32_t PuzzleSearch::Engine::groupOf(int id) const {
    const std::uint8_t fits = m_fits[std::size_t(id)];
    if (fits == kFitsOther) {
        const auto group = m_otherGroups.find(std::uint32_t(id));
        return group == m_otherGroups.end() ? std::uint32_t(id) : group->second;
    }
    return m_firstOfFour[m_shapeOf[std::size_t(id)]][fits == kFitsStarred];
}

QString PuzzleSearch::Engine::textOf(int id) const {
    const auto before = std::lower_bound(m_removed.begin(), m_removed.end(), id);
    return m_indexed->itemText(id - int(before - m_removed.begin()));
}

bool PuzzleSearch::Engine::syncIndex(const clsSimpleArray& words, EventPump& pump) {
    if (m_indexed == &words && m_revision == words.Revision())
        return true;
    // Half built is not built: a build that is stopped starts again at the next call.
    m_indexed = nullptr;
    m_buildShare.store(0, std::memory_order_relaxed);
    const std::size_t n = std::size_t(words.ListCount());
    if (!readShapes(words, pump))
        return false;
    if (!fillInSteps(m_alive, n, 1, pump))
        return false;
    m_removed.clear();
    const std::size_t shapes = m_shapeLetters.size();
    std::array<std::vector<std::uint64_t>, 3> keys;
    for (auto& k : keys)
        k.resize(shapes);
    for (std::size_t s = 0; s < shapes; ++s) {
        const std::array<std::uint64_t, 4> k = keysOf(m_shapeLetters[s]);
        for (std::size_t index = 0; index < 3; ++index)
            keys[index][s] = m_shapeLive[s] ? k[index] : kNoKey;
    }
    // The decoys' index waits for the first star found: a list that makes none never needs it.
    m_byEnds = Postings();
    m_decoyIndex = false;
    m_byShape = Postings();
    m_byShapeBuilt = false;
    // The three postings are each their own: a long list has them built on three threads.
    // Second words are passed over by their first letter, third words by their third.
    std::array<Postings*, 3> postings{&m_bySecond, &m_byFirstTwo, &m_byFirstTwoLast};
    const int workers = n >= kThreadedBuildFrom ? 3 : 1;
    ParallelWork work;
    const bool built = work.run(
        workers,
        [&](int worker) {
            for (std::size_t index = std::size_t(worker); index < 3; index += std::size_t(workers))
                postings[index]->prepare(keys[index], m_shapeLive, index < 2);
        },
        pump);
    if (!built)
        return false;
    // What placing an entry needs of its shape, in one place: a list of millions has hundreds of
    // thousands of shapes, and each look-up of one misses the cache.
    struct Placing {
        std::array<std::uint32_t, 3> postings;
        std::array<char32_t, 2> runLetters;
    };
    std::vector<Placing> placing(shapes);
    for (std::uint32_t s = 0; s < shapes; ++s) {
        if (m_shapeLive[s])
            placing[s] = {
                {m_bySecond.postingOf(s), m_byFirstTwo.postingOf(s), m_byFirstTwoLast.postingOf(s)},
                {m_shapeLetters[s][0], m_shapeLetters[s][2]}};
    }
    const bool placed = work.run(
        workers,
        [&](int worker) {
            for (std::size_t index = std::size_t(worker); index < 3;
                 index += std::size_t(workers)) {
                Postings& to = *postings[index];
                for (std::size_t id = 0; id < n; ++id) {
                    if ((id & 0xFFFF) == 0) {
                        if (work.stopping())
                            return;
                        if (index == 0)
                            m_buildShare.store(int(500 + id * 400 / n), std::memory_order_relaxed);
                    }
                    if (!m_fits[id])
                        continue;
                    const Placing& p = placing[m_shapeOf[id]];
                    if (index < 2)
                        to.placeIn(p.postings[index], int(id), p.runLetters[index]);
                    else
                        to.placeIn(p.postings[index], int(id));
                }
            }
        },
        pump);
    if (!placed)
        return false;
    m_bySecond.finishRuns();
    m_byFirstTwo.finishRuns();
    m_fourthWordTables = false;
    m_attempt = 0;
    if (!fillInSteps(m_taken, n, 0, pump) || !forgetFailures(pump))
        return false;
    m_indexed = &words;
    m_revision = words.Revision();
    return true;
}

bool PuzzleSearch::Engine::prepare(const clsSimpleArray& words, EventPump& pump) {
    if (!syncIndex(words, pump))
        return false;
    // The decoys' index and the tables of fourth words are each their own.
    ParallelWork work;
    const std::function<void()> noEvents;
    const int workers = m_shapeOf.size() >= kThreadedBuildFrom ? 2 : 1;
    bool decoys = true;
    const bool built = work.run(
        workers,
        [&](int worker) {
            for (int part = worker; part < 2; part += workers) {
                if (part == 0 && !m_decoyIndex) {
                    EventPump own(noEvents, [&work] { return !work.stopping(); });
                    decoys = buildDecoyIndex(own);
                } else if (part == 1 && !m_fourthWordTables) {
                    buildFourthWordTables();
                }
            }
        },
        pump);
    return built && decoys;
}

// Built only when a call has made many attempts: a list that makes puzzles rarely needs them.
// Sorted and made distinct in one go: passes over contiguous keys cost less than a hash table of
// as many keys, whose every insert misses the cache. The four tables are each their own, so a
// long list has them made on four threads.
void PuzzleSearch::Engine::buildFourthWordTables() {
    const auto sortedKeys = [this](std::vector<std::uint64_t>& keys, auto keyOf) {
        keys.clear();
        for (std::size_t shape = 0; shape < m_shapeLetters.size(); ++shape)
            if (m_shapeLive[shape])
                keys.push_back(keyOf(m_shapeLetters[shape]));
        radixSort(keys, [](std::uint64_t key) { return key; });
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    };
    const auto fourthWords = [this] {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> fourths; // triple, entries
        for (std::size_t shape = 0; shape < m_shapeLetters.size(); ++shape) {
            const Letters& l = m_shapeLetters[shape];
            if (m_shapeLive[shape])
                fourths.emplace_back(key3(l[0], l[1], l[3]), m_shapeLive[shape]);
        }
        radixSort(fourths, [](const auto& fourth) { return fourth.first; });
        m_fourthLetters.clear();
        m_fourthLive.clear();
        for (const auto& [key, live] : fourths) {
            if (!m_fourthLetters.empty() && m_fourthLetters.back() == key) {
                m_fourthLive.back() += live;
            } else {
                m_fourthLetters.push_back(key);
                m_fourthLive.push_back(live);
            }
        }
    };
    const std::function<void()> noEvents;
    EventPump waiting(noEvents);
    const int workers = m_shapeLetters.size() >= kThreadedBuildFrom ? 4 : 1;
    ParallelWork().run(
        workers,
        [&](int worker) {
            for (int table = worker; table < 4; table += workers) {
                if (table == 0)
                    sortedKeys(m_thirdLetters,
                               [](const Letters& l) { return key3(l[1], l[0], l[2]); });
                else if (table == 1)
                    sortedKeys(m_secondLetters,
                               [](const Letters& l) { return key3(l[1], l[0], l[3]); });
                else if (table == 2)
                    fourthWords();
                else
                    buildLetterSets();
            }
        },
        waiting);
    m_fourthWordChecks.clear();
    m_fourthWordTables = true;
}

void PuzzleSearch::Engine::buildLetterSets() {
    m_letterNumbers.clear();
    m_letterSets.clear();
    m_setWords = 0;
    // Letters recur in nearly every shape: those of the basic plane are told apart in a table
    // before the hash is asked.
    constexpr std::uint32_t kUnnumbered = UINT32_MAX;
    std::vector<std::uint32_t> plane(std::size_t(1) << 16, kUnnumbered);
    const auto numberOf = [&](char32_t c) {
        if (c < plane.size() && plane[c] != kUnnumbered)
            return plane[c];
        const std::uint32_t number =
            m_letterNumbers.insert(c, std::uint32_t(m_letterNumbers.size())).first;
        if (c < plane.size())
            plane[c] = number;
        return number;
    };
    for (std::size_t shape = 0; shape < m_shapeLetters.size(); ++shape) {
        if (!m_shapeLive[shape])
            continue;
        for (const char32_t c : m_shapeLetters[shape]) {
            numberOf(c);
            if (m_letterNumbers.size() > kMaxNumberedLetters) {
                m_letterNumbers.clear();
                return;
            }
        }
    }
    const std::size_t letters = m_letterNumbers.size();
    m_setWords = (letters + 63) / 64;
    m_letterSets.assign(5 * letters * m_setWords, 0);
    for (std::size_t shape = 0; shape < m_shapeLetters.size(); ++shape) {
        if (!m_shapeLive[shape])
            continue;
        std::array<std::uint32_t, 4> n{};
        for (int place = 0; place < 4; ++place)
            n[std::size_t(place)] = numberOf(m_shapeLetters[shape][std::size_t(place)]);
        const auto add = [&](LetterSet set, std::uint32_t row, std::uint32_t letter) {
            m_letterSets[(set * letters + row) * m_setWords + letter / 64] |= std::uint64_t(1)
                                                                              << (letter % 64);
        };
        add(FirstsBySecond, n[1], n[0]);
        add(ThirdsBySecond, n[1], n[2]);
        add(LastsBySecond, n[1], n[3]);
        add(SecondsByFirst, n[0], n[1]);
        add(LastsByFirst, n[0], n[3]);
    }
}

// Whether two of the letter sets have a letter in common.
bool PuzzleSearch::Engine::meet(LetterSet a, char32_t rowA, LetterSet b, char32_t rowB) const {
    const std::size_t letters = m_letterNumbers.size();
    const std::uint64_t* x =
        &m_letterSets[(a * letters + *m_letterNumbers.find(rowA)) * m_setWords];
    const std::uint64_t* y =
        &m_letterSets[(b * letters + *m_letterNumbers.find(rowB)) * m_setWords];
    for (std::size_t w = 0; w < m_setWords; ++w) {
        if (x[w] & y[w])
            return true;
    }
    return false;
}

std::array<std::uint64_t, 4> PuzzleSearch::Engine::keysOf(const Letters& l) {
    return {l[1], key2(l[0], l[1]), key3(l[0], l[1], l[3]), key2(l[0], l[3])};
}

bool PuzzleSearch::Engine::forgetFailures(EventPump& pump) {
    m_links.clear();
    m_firstLink.clear();
    return fillInSteps(m_failed, m_shapeOf.size(), 0, pump);
}

void PuzzleSearch::Engine::remove(int id) {
    m_alive[std::size_t(id)] = 0;
    if (m_fits[std::size_t(id)])
        --m_shapeLive[m_shapeOf[std::size_t(id)]];
    if (m_fits[std::size_t(id)] && m_fourthWordTables) {
        const Letters& l = lettersOf(id);
        const auto at = std::lower_bound(m_fourthLetters.begin(), m_fourthLetters.end(),
                                         key3(l[0], l[1], l[3]));
        --m_fourthLive[std::size_t(at - m_fourthLetters.begin())];
    }
    m_fits[std::size_t(id)] = 0;
    m_removed.insert(std::upper_bound(m_removed.begin(), m_removed.end(), id), id);
    if (const auto first = m_firstLink.find(std::uint32_t(id)); first != m_firstLink.end()) {
        for (std::uint32_t link = first->second; link != kNoLink; link = m_links[link].next)
            m_failed[m_links[link].group] = 0;
        m_firstLink.erase(first);
    }
}

void PuzzleSearch::Engine::beginAttempt() {
    if (m_attempt == UINT16_MAX) {
        std::fill(m_taken.begin(), m_taken.end(), 0);
        for (Postings* postings : {&m_bySecond, &m_byFirstTwo, &m_byFirstTwoLast, &m_byEnds})
            for (Posting& posting : postings->all())
                posting.attempt = 0;
        m_attempt = 0;
    }
    ++m_attempt;
    m_returned.clear();
}

// Whether the entry, which fits, was taken in this attempt: marked, or passed over by the second
// or third word's search, whose cursors move only forward and whose indexes no other search uses.
bool PuzzleSearch::Engine::isTaken(int id) {
    if (m_taken[std::size_t(id)] == m_attempt)
        return true;
    const std::uint32_t shape = m_shapeOf[std::size_t(id)];
    const auto passed = [&](Postings& postings) {
        const Posting& posting = postings.ofShape(shape);
        // Ids ascend within a posting, so the entry lies before the cursor when the entry just
        // before the cursor is it or a later one.
        return posting.attempt == m_attempt && posting.next > 0 &&
               posting.ids[posting.next - 1] >= id;
    };
    return passed(m_bySecond) || passed(m_byFirstTwo);
}

// Whether a search of the posting in this attempt would come back empty, with nothing taken.
bool PuzzleSearch::Engine::ranDry(const Posting* posting, std::uint32_t attempt) {
    return !posting || (posting->attempt == attempt && posting->next == posting->size);
}

void PuzzleSearch::Engine::taken(int id) {
    m_taken[std::size_t(id)] = std::uint16_t(m_attempt);
    m_returned.push_back(id);
}

// A posting's cursor is valid only in the attempt that set it.
void PuzzleSearch::Engine::restartInAttempt(Posting& posting) const {
    if (posting.attempt != m_attempt) {
        posting.attempt = m_attempt;
        posting.next = 0;
    }
}

int PuzzleSearch::Engine::take(Posting* fitting) {
    if (!fitting)
        return -1;
    Posting& posting = *fitting;
    restartInAttempt(posting);
    // Entries before the cursor were taken already, and taken entries stay taken.
    const std::size_t size = posting.size;
    for (std::size_t k = posting.next; k < size; ++k) {
        const int id = posting.ids[k];
        if (!m_fits[std::size_t(id)] || isTaken(id))
            continue;
        posting.next = std::uint32_t(k + 1);
        taken(id);
        return id;
    }
    posting.next = std::uint32_t(size);
    return -1;
}

// As take(), but a run of entries whose following word ran dry is passed over whole: each of
// them would be taken and fail at once. dry(id) tells of the entry at a run's start; index is the
// one the posting belongs to, which knows where the run ends.
int PuzzleSearch::Engine::takeSkippingDryRuns(Posting* fitting, Postings& index, auto dry) {
    if (!fitting)
        return -1;
    Posting& posting = *fitting;
    restartInAttempt(posting);
    for (std::uint32_t k = posting.next; k < posting.size;) {
        const int id = posting.ids[k];
        if (!m_fits[std::size_t(id)] || isTaken(id)) {
            ++k;
            continue;
        }
        if (dry(id)) {
            k = index.runEnd(posting, k);
            posting.next = k;
            continue;
        }
        posting.next = k + 1;
        taken(id);
        return id;
    }
    posting.next = posting.size;
    return -1;
}

// The second word: a run of second words whose third words ran dry is passed over.
int PuzzleSearch::Engine::takeSecond(Posting* seconds, char32_t thirdLetter, auto& thirdWords) {
    return takeSkippingDryRuns(seconds, m_bySecond, [&](int id) {
        return ranDry(thirdWords.find(key2(lettersOf(id)[0], thirdLetter)), m_attempt);
    });
}

// The third word: a run of third words whose fourth words ran dry is passed over.
int PuzzleSearch::Engine::takeThird(Posting* thirds, char32_t fourthFirst, char32_t fourthLast,
                                    auto& fourthWords) {
    return takeSkippingDryRuns(thirds, m_byFirstTwo, [&](int id) {
        return ranDry(fourthWords.find(key3(fourthFirst, lettersOf(id)[2], fourthLast)), m_attempt);
    });
}

// The fifth word's pattern fixes all four letters; it shares the fourth word's index and so
// must not use its cursor.
int PuzzleSearch::Engine::takeFifth(char32_t first, char32_t second, char32_t third,
                                    char32_t fourth) {
    // Letters of the basic plane have their shape's own posting: the same entries in the same
    // order as those of the fourth words' that share the third letter.
    const std::uint64_t shape = m_byShapeBuilt ? shapeKey({first, second, third, fourth}) : kNoKey;
    if (shape != kNoKey) {
        const Posting* exact = m_byShape.find(shape);
        for (std::uint32_t k = 0; exact && k < exact->size; ++k) {
            const int id = exact->ids[k];
            if (m_fits[std::size_t(id)] && !isTaken(id)) {
                taken(id);
                return id;
            }
        }
        return -1;
    }
    const Posting* fitting = m_byFirstTwoLast.find(key3(first, second, fourth));
    if (!fitting)
        return -1;
    for (std::uint32_t k = 0; k < fitting->size; ++k) {
        const int id = fitting->ids[k];
        if (m_fits[std::size_t(id)] && lettersOf(id)[2] == third && !isTaken(id)) {
            taken(id);
            return id;
        }
    }
    return -1;
}

// Built at the first graded search of a long list, whose fifth words are looked for thousands
// of times, in fourth words' postings long enough for that to cost; false when the pump's caller
// stopped it, and built afresh at the next call.
bool PuzzleSearch::Engine::buildShapePostings(EventPump& pump) {
    std::vector<std::uint64_t> keys(m_shapeLetters.size());
    for (std::size_t s = 0; s < keys.size(); ++s)
        keys[s] = m_shapeLive[s] ? shapeKey(m_shapeLetters[s]) : kNoKey;
    m_byShape.prepare(keys, m_shapeLive);
    for (std::size_t id = 0; id < m_fits.size(); ++id) {
        if (m_fits[id] && keys[m_shapeOf[id]] != kNoKey)
            m_byShape.place(m_shapeOf[id], int(id));
        pump.step();
        if (pump.stopped())
            return false;
    }
    m_byShapeBuilt = true;
    return true;
}

// False when the pump's caller stopped it; the index is then built at the next star.
bool PuzzleSearch::Engine::buildDecoyIndex(EventPump& pump) {
    const std::size_t shapes = m_shapeLetters.size();
    std::vector<std::uint64_t> keys(shapes);
    for (std::size_t s = 0; s < shapes; ++s)
        keys[s] = m_shapeLive[s] ? keysOf(m_shapeLetters[s])[3] : kNoKey;
    m_byEnds.prepare(keys, m_shapeLive);
    for (std::size_t id = 0; id < m_fits.size(); ++id) {
        if (m_fits[id])
            m_byEnds.place(m_shapeOf[id], int(id));
        pump.step();
        if (pump.stopped())
            return false;
    }
    m_decoyIndex = true;
    return true;
}

PuzzleSearch::Engine::Outcome PuzzleSearch::Engine::attempt(int rootId, int position,
                                                            Puzzle& puzzle, EventPump& pump,
                                                            const Accept& accept) {
    const Letters& R = lettersOf(rootId);
    std::array<char32_t, board::kPointCount> L{};
    L[1] = R[0];
    L[2] = R[1];
    L[3] = R[2];
    L[4] = R[3];

    m_firstStarMade = false;
    int stars = 0;
    bool refused = false;
    Posting* const seconds = m_bySecond.find(L[2]);
    RecentPostings<Postings, Posting> thirdWords(m_byFirstTwo), fourthWords(m_byFirstTwoLast);
    while (true) {
        const int e2 = takeSecond(seconds, L[3], thirdWords);
        if (e2 < 0)
            break;
        L[0] = lettersOf(e2)[0];
        L[5] = lettersOf(e2)[2];
        L[8] = lettersOf(e2)[3];
        Posting* const thirds = thirdWords.find(key2(L[0], L[3]));
        while (true) {
            const int e3 = takeThird(thirds, L[4], L[8], fourthWords);
            if (e3 < 0)
                break; // next second word
            L[6] = lettersOf(e3)[2];
            L[9] = lettersOf(e3)[3];
            Posting* const fourths = fourthWords.find(key3(L[4], L[6], L[8]));
            // Without a fourth word, the next third word.
            for (int e4; (e4 = take(fourths)) >= 0;) {
                L[7] = lettersOf(e4)[2];
                const bool made = finishStar(L, {rootId, e2, e3, e4}, position, puzzle, pump);
                if (!accept)
                    return made ? Outcome::Made : Outcome::Failed;
                if (stars++ == 0)
                    m_firstStarMade = made;
                if (made && accept(puzzle))
                    return Outcome::Made;
                refused |= made;
                releaseStar();
                pump.step();
                if (pump.stopped() || stars == kStarsARoot)
                    return Outcome::Refused;
            }
        }
    }
    return refused ? Outcome::Refused : Outcome::Failed;
}

// The fifth word, the five words' distinctness and the decoys of a star whose first four words
// are found; the puzzle when they are all there.
bool PuzzleSearch::Engine::finishStar(const std::array<char32_t, board::kPointCount>& L,
                                      const std::array<int, 4>& crossing, int position,
                                      Puzzle& puzzle, EventPump& pump) {
    m_starEntries.clear();
    m_starPostings.clear();
    const int forward = takeFifth(L[1], L[5], L[7], L[9]);
    const int backward = takeFifth(L[9], L[7], L[5], L[1]);
    for (const int e : {forward, backward})
        if (e >= 0)
            m_starEntries.push_back(e);
    const int e5 = forward >= 0 ? forward : backward;
    if (e5 < 0)
        return false;

    ScratchList scratch;
    for (int e : {crossing[0], crossing[1], crossing[2], crossing[3], e5}) {
        const QString text = plainText(textOf(e));
        if (scratch.contains(text))
            return false;
        scratch.add(text);
    }
    if (!m_decoyIndex && !buildDecoyIndex(pump))
        return false;
    const std::array<std::uint64_t, 3> decoys{key2(L[0], L[8]), key2(L[0], L[9]), key2(L[1], L[4])};
    for (const std::uint64_t decoy : decoys) {
        Posting* const fitting = m_byEnds.find(decoy);
        const int e = take(fitting);
        if (fitting)
            m_starPostings.push_back(fitting);
        if (e < 0)
            return false;
        m_starEntries.push_back(e);
        const QString text = plainText(textOf(e));
        if (scratch.contains(text))
            return false;
        scratch.add(text + QLatin1Char('*'));
    }

    puzzle.rootPosition = position;
    for (int p = 0; p < board::kPointCount; ++p)
        // Not QString::fromUcs4(), which drops a U+FEFF letter as a byte-order mark.
        puzzle.letters[p] = QStringView(QChar::fromUcs4(L[p])).toString();
    for (int i = 0; i < board::kWordCount; ++i) {
        const QString& entry = scratch.entries()[std::size_t(i)];
        puzzle.words[i] = firstCharacters(entry, 4);
        puzzle.decoyFlags[i] = entry.endsWith(QLatin1Char('*')) ? 1 : 0;
    }
    return true;
}

// The entries are untaken again, and the decoys' searches start from the front: the posting's
// entries before its cursor are then either still taken or free again.
void PuzzleSearch::Engine::releaseStar() {
    for (const int id : m_starEntries)
        m_taken[std::size_t(id)] = 0;
    for (Posting* posting : m_starPostings)
        posting->attempt = 0;
}

// Whether some second and third word of the list, taken or not, give a fourth-word pattern that
// an entry still fits. The second words are those of the root's second letter, the third words
// those of its third letter that share a second word's first letter; of them only the letters
// that the fourth word crosses matter.
bool PuzzleSearch::Engine::mayFindAFourthWord(int rootId) {
    if (!m_fourthWordTables)
        buildFourthWordTables();
    const Letters& root = lettersOf(rootId);
    // First what each pair of the three words needs: a second and a third word of one first
    // letter, a third word's third letter that starts some fourth word of the root's fourth
    // letter, and a last letter that a second word and such a fourth word both end in.
    if (m_setWords && !(meet(FirstsBySecond, root[1], FirstsBySecond, root[2]) &&
                        meet(ThirdsBySecond, root[2], SecondsByFirst, root[3]) &&
                        meet(LastsBySecond, root[1], LastsByFirst, root[3])))
        return false;
    const auto [check, added] = m_fourthWordChecks.try_emplace(key3(root[1], root[2], root[3]), 0);
    if (!added && (check->second == kNoFourthWord || check->second == m_call))
        return check->second != kNoFourthWord;

    using Keys = std::vector<std::uint64_t>;
    // The triples that begin with letter, as a range.
    const auto startingWith = [](const Keys& keys, char32_t letter) {
        return std::pair(std::lower_bound(keys.begin(), keys.end(), key3(letter, 0, 0)),
                         std::lower_bound(keys.begin(), keys.end(), key3(letter + 1, 0, 0)));
    };
    constexpr std::uint64_t kLetter = (std::uint64_t(1) << 21) - 1;
    const auto middle = [](std::uint64_t key) { return key >> 21 & kLetter; };
    const auto [fourthsBegin, fourthsEnd] = startingWith(m_fourthLetters, root[3]);
    // The fourth words still in the list, in a small open hash table for the many lookups.
    int bits = 4;
    while ((std::ptrdiff_t(1) << bits) < 2 * (fourthsEnd - fourthsBegin))
        ++bits;
    const std::size_t mask = (std::size_t(1) << bits) - 1;
    const auto slotOf = [bits](std::uint64_t key) {
        return std::size_t((key * 0x9E3779B97F4A7C15u) >> (64 - bits));
    };
    constexpr std::uint64_t kEmpty = ~std::uint64_t(0);
    m_fourthSet.assign(mask + 1, kEmpty);
    for (auto it = fourthsBegin; it != fourthsEnd; ++it) {
        if (m_fourthLive[std::size_t(it - m_fourthLetters.begin())] == 0)
            continue;
        std::size_t slot = slotOf(*it);
        while (m_fourthSet[slot] != kEmpty)
            slot = (slot + 1) & mask;
        m_fourthSet[slot] = *it;
    }
    auto [thirds, thirdsEnd] = startingWith(m_thirdLetters, root[2]);
    auto [seconds, secondsEnd] = startingWith(m_secondLetters, root[1]);
    bool possible = false;
    // Both runs are sorted by the first letter of the words, so they are walked side by side.
    while (!possible && thirds != thirdsEnd && seconds != secondsEnd) {
        const std::uint64_t first = middle(*thirds);
        if (middle(*seconds) < first) {
            ++seconds;
            continue;
        }
        if (first < middle(*seconds)) {
            ++thirds;
            continue;
        }
        auto sameSecond = seconds;
        while (sameSecond != secondsEnd && middle(*sameSecond) == first)
            ++sameSecond;
        for (; !possible && thirds != thirdsEnd && middle(*thirds) == first; ++thirds) {
            for (auto second = seconds; !possible && second != sameSecond; ++second) {
                const std::uint64_t key =
                    key3(root[3], char32_t(*thirds & kLetter), char32_t(*second & kLetter));
                for (std::size_t slot = slotOf(key); m_fourthSet[slot] != kEmpty && !possible;
                     slot = (slot + 1) & mask)
                    possible = m_fourthSet[slot] == key;
            }
        }
        seconds = sameSecond;
    }
    check->second = possible ? m_call : kNoFourthWord;
    return possible;
}

void PuzzleSearch::Engine::rememberFailure(int rootId, std::uint8_t failures, EventPump& pump) {
    // Links of removed entries are not reused: few entries leave before the next build.
    if ((m_links.size() + m_returned.size() > kMaxDependents ||
         m_firstLink.size() + m_returned.size() > kMaxLinkedEntries) &&
        !forgetFailures(pump)) {
        // Failures half forgotten would outlive the entries they depend on: the index is built
        // afresh at the next call, which this stopped one lets through.
        m_indexed = nullptr;
        return;
    }
    const std::uint32_t group = groupOf(rootId);
    m_failed[group] |= failures;
    for (const int id : m_returned) {
        std::uint32_t& first = m_firstLink.try_emplace(std::uint32_t(id), kNoLink).first->second;
        m_links.push_back({group, first});
        first = std::uint32_t(m_links.size() - 1);
    }
}

std::optional<Puzzle>
PuzzleSearch::Engine::create(clsSimpleArray& words, const std::function<void()>& pumpEvents,
                             const std::function<bool(qint64 done, qint64 total)>& progress,
                             const std::function<bool(const Puzzle&)>& accept) {
    std::size_t id = 0;
    // The index build and the search share one pump, so that a progress window opened during
    // the build stays; the build is shown as the first fifth of the work.
    bool building = true;
    std::function<bool()> keepGoing;
    if (progress) {
        keepGoing = [&] {
            const qint64 total = qint64(std::max<std::size_t>(1, m_shapeOf.size()));
            return building ? progress(total * m_buildShare.load(std::memory_order_relaxed) / 5000,
                                       total)
                            : progress(total / 5 + qint64(id) * 4 / 5, total);
        };
    }
    EventPump pump(pumpEvents, keepGoing);
    if (!syncIndex(words, pump))
        return std::nullopt;
    if (accept && !m_byShapeBuilt && m_shapeOf.size() >= kThreadedBuildFrom &&
        !buildShapePostings(pump))
        return std::nullopt;
    building = false;
    // Nothing leaves the list within a call until it returns.
    if (++m_call == kNoFourthWord)
        m_call = 0;
    int position = 0;
    int attempts = 0;
    // A search with an accept looks past a root's first star, so a root whose first star fails
    // may still serve it.
    const std::uint8_t skipped = accept ? kEveryStarFails : kFirstStarFails;
    for (; id < m_shapeOf.size(); ++id) {
        if (!m_alive[id])
            continue;
        const int rootId = int(id);
        if (m_fits[id] && !(m_failed[groupOf(rootId)] & skipped)) {
            if (attempts >= kAttemptsBeforeChecks && !mayFindAFourthWord(rootId)) {
                // For good: entries only leave.
                m_failed[groupOf(rootId)] = kFirstStarFails | kEveryStarFails;
                pump.step(); // a quick one: the clock is not read for each
                if (pump.stopped())
                    return std::nullopt;
            } else {
                pump.now();
                if (pump.stopped())
                    return std::nullopt;
                beginAttempt();
                ++attempts;
                Puzzle puzzle;
                const Outcome outcome = attempt(rootId, position, puzzle, pump, accept);
                if (outcome == Outcome::Made) {
                    words.RemoveItem(position);
                    remove(rootId);
                    m_revision = words.Revision();
                    return puzzle;
                }
                if (pump.stopped())
                    return std::nullopt; // the attempt was cut short, so it proved nothing
                // A refused root still makes its puzzles for another caller.
                if (outcome == Outcome::Failed)
                    rememberFailure(
                        rootId, accept ? kFirstStarFails | kEveryStarFails : kFirstStarFails, pump);
                else if (!m_firstStarMade)
                    rememberFailure(rootId, kFirstStarFails, pump);
            }
        }
        ++position;
    }
    return std::nullopt;
}

PuzzleSearch::PuzzleSearch() : m_engine(std::make_unique<Engine>()) {}
PuzzleSearch::~PuzzleSearch() = default;
PuzzleSearch::PuzzleSearch(PuzzleSearch&&) noexcept = default;
PuzzleSearch& PuzzleSearch::operator=(PuzzleSearch&&) noexcept = default;

bool PuzzleSearch::prepare(const clsSimpleArray& words, const std::function<bool()>& keepGoing,
                           const std::function<void()>& pumpEvents) {
    EventPump pump(pumpEvents, keepGoing);
    return m_engine->prepare(words, pump);
}

std::optional<Puzzle>
PuzzleSearch::create(clsSimpleArray& words, const std::function<void()>& pumpEvents,
                     const std::function<bool(qint64 done, qint64 total)>& progress,
                     const std::function<bool(const Puzzle&)>& accept) {
    return m_engine->create(words, pumpEvents, progress, accept);
}
