// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/difficulty.h"

#include "dictionary/dictionary_loader.h"
#include "dictionary/event_pump.h"
#include "dictionary/parallel_work.h"

#include "dictionary/simple_array.h"
#include "game/daily_puzzle.h"
#include "game/puzzle_search.h"
#include "game/radix_sort.h"
#include "platform/memory.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <QList>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kPlacements = board::kWordCount * board::kTargetCount;
constexpr char32_t kNoLetter = 0xFFFFFFFF; // above every code point

using Lettering = std::array<char32_t, board::kPointCount>;
using Word = std::array<char32_t, 4>;

// A set of placements, numbered word * 10 + target - 1.
struct Set {
    std::uint64_t low = 0;  // placements 0..63
    std::uint64_t high = 0; // placements 64..79

    void add(int n) { (n < 64 ? low : high) |= std::uint64_t(1) << (n & 63); }
    bool empty() const { return (low | high) == 0; }
    Set operator&(const Set& o) const { return {low & o.low, high & o.high}; }
    // Placements above n.
    Set above(int n) const {
        if (n < 0)
            return *this;
        if (n >= 63)
            return {0, n >= 127 ? 0 : high & (~std::uint64_t(0) << (n - 63))};
        return {low & (~std::uint64_t(0) << (n + 1)), high};
    }
    template <typename F> void forEach(F f) const {
        for (std::uint64_t bits = low; bits; bits &= bits - 1)
            f(std::countr_zero(bits));
        for (std::uint64_t bits = high; bits; bits &= bits - 1)
            f(64 + std::countr_zero(bits));
    }
};

int lineOfTarget(int k) {
    const int first = board::targetPoint(k, 1), last = board::targetPoint(k, 4);
    for (int l = 0; l < board::kLineCount; ++l) {
        const auto& points = board::kLines[l].points;
        if ((points.front() == first && points.back() == last) ||
            (points.front() == last && points.back() == first))
            return l;
    }
    return -1;
}

bool wordOf(const QString& text, Word& word) {
    const QList<uint> codes = text.toUcs4();
    if (codes.size() != 4)
        return false;
    for (int j = 0; j < 4; ++j)
        word[j] = char32_t(codes[j]);
    return true;
}

class Counter {
public:
    explicit Counter(const Puzzle& puzzle);
    DifficultyCounts run();

private:
    void visit(const Set& fits, int last, unsigned lines, bool dead);
    bool canFill(const Set& fits, unsigned lines, int fromLine, int needed) const;
    void recordFull(int last);
    bool reads(const Lettering& letters, int line) const;
    int fittingDecoys(const Puzzle& puzzle) const;

    std::array<Word, board::kWordCount> m_words{};
    std::array<bool, board::kWordCount> m_placeable{};
    std::array<int, board::kTargetCount> m_lineOf{};
    std::array<Set, kPlacements> m_agrees{}; // the placements each one can stand with
    Set m_valid;
    std::array<Set, board::kLineCount> m_onLine{};
    std::vector<int> m_stack; // the placements of the board being visited
    std::vector<Lettering> m_full;
    DifficultyCounts m_counts;
    const Puzzle& m_puzzle;
};

Counter::Counter(const Puzzle& puzzle) : m_puzzle(puzzle) {
    for (int w = 0; w < board::kWordCount; ++w)
        m_placeable[w] = wordOf(puzzle.words[w], m_words[w]);
    for (int t = 0; t < board::kTargetCount; ++t)
        m_lineOf[t] = lineOfTarget(t + 1);

    std::array<Lettering, kPlacements> letters;
    for (int n = 0; n < kPlacements; ++n) {
        const int w = n / board::kTargetCount, t = n % board::kTargetCount;
        letters[n].fill(kNoLetter);
        if (!m_placeable[w])
            continue;
        for (int j = 1; j <= 4; ++j)
            letters[n][board::targetPoint(t + 1, j)] = m_words[w][j - 1];
        m_valid.add(n);
        m_onLine[m_lineOf[t]].add(n);
    }
    m_valid.forEach([&](int a) {
        m_valid.forEach([&](int b) {
            if (a / board::kTargetCount == b / board::kTargetCount ||
                a % board::kTargetCount == b % board::kTargetCount)
                return;
            for (int p = 0; p < board::kPointCount; ++p) {
                if (letters[a][p] != kNoLetter && letters[b][p] != kNoLetter &&
                    letters[a][p] != letters[b][p])
                    return;
            }
            m_agrees[a].add(b);
        });
    });
}

DifficultyCounts Counter::run() {
    visit(m_valid, -1, 0, false);
    std::sort(m_full.begin(), m_full.end());
    m_full.erase(std::unique(m_full.begin(), m_full.end()), m_full.end());
    m_counts.fullBoards = int(m_full.size());
    for (const Lettering& letters : m_full) {
        bool solved = true;
        for (int l = 0; l < board::kLineCount && solved; ++l)
            solved = reads(letters, l);
        ++(solved ? m_counts.solvedBoards : m_counts.wrongBoards);
    }
    m_counts.fittingDecoys = fittingDecoys(m_puzzle);
    return m_counts;
}

// fits: the placements that agree with every placement of the board; each board is visited once,
// its placements added in ascending order. A full board ends the walk: the check judges it.
void Counter::visit(const Set& fits, int last, unsigned lines, bool dead) {
    fits.above(last).forEach([&](int n) {
        const unsigned grown = lines | (1u << m_lineOf[n % board::kTargetCount]);
        if (std::popcount(grown) >= 4) {
            // A second word on a line changes no letter, so the boards of one word a line
            // show every lettering.
            if (m_stack.size() == 3)
                recordFull(n);
            return;
        }
        const Set next = fits & m_agrees[n];
        ++m_counts.partialBoards;
        // A board that cannot be filled has no board above it that can.
        const bool deadHere = dead || !canFill(next, grown, 0, 4 - std::popcount(grown));
        if (deadHere)
            ++m_counts.deadEnds;
        m_stack.push_back(n);
        visit(next, n, grown, deadHere);
        m_stack.pop_back();
    });
}

// Whether words on `needed` more lines, from fromLine on, can join a board whose lines are taken.
bool Counter::canFill(const Set& fits, unsigned lines, int fromLine, int needed) const {
    if (needed == 0)
        return true;
    for (int l = fromLine; l < board::kLineCount; ++l) {
        if (lines & (1u << l))
            continue;
        const Set here = fits & m_onLine[l];
        if (here.empty())
            continue;
        if (needed == 1)
            return true;
        bool found = false;
        here.forEach([&](int n) {
            found = found || canFill(fits & m_agrees[n], lines | (1u << l), l + 1, needed - 1);
        });
        if (found)
            return true;
    }
    return false;
}

void Counter::recordFull(int last) {
    Lettering letters;
    letters.fill(kNoLetter);
    const auto put = [&](int n) {
        const int w = n / board::kTargetCount, t = n % board::kTargetCount;
        for (int j = 1; j <= 4; ++j)
            letters[board::targetPoint(t + 1, j)] = m_words[w][j - 1];
    };
    for (int n : m_stack)
        put(n);
    put(last);
    m_full.push_back(letters);
}

bool Counter::reads(const Lettering& letters, int line) const {
    const auto& points = board::kLines[line].points;
    for (int w = 0; w < board::kWordCount; ++w) {
        if (!m_placeable[w])
            continue;
        bool forwards = true, backwards = true;
        for (int j = 0; j < 4; ++j) {
            forwards = forwards && letters[points[j]] == m_words[w][j];
            backwards = backwards && letters[points[3 - j]] == m_words[w][j];
        }
        if (forwards || backwards)
            return true;
    }
    return false;
}

int Counter::fittingDecoys(const Puzzle& puzzle) const {
    Lettering solution;
    for (int p = 0; p < board::kPointCount; ++p) {
        const QList<uint> codes = puzzle.letters[p].toUcs4();
        solution[p] = codes.size() == 1 ? char32_t(codes[0]) : kNoLetter;
    }
    int fitting = 0;
    for (int w = 0; w < board::kWordCount; ++w) {
        if (!puzzle.decoyFlags[w] || !m_placeable[w])
            continue;
        bool fits = false;
        for (int l = 0; l < board::kLineCount && !fits; ++l) {
            const auto& points = board::kLines[l].points;
            int forwards = 0, backwards = 0;
            for (int j = 0; j < 4; ++j) {
                forwards += solution[points[j]] == m_words[w][j];
                backwards += solution[points[3 - j]] == m_words[w][j];
            }
            fits = std::max(forwards, backwards) >= 3;
        }
        fitting += fits;
    }
    return fitting;
}

} // namespace

DifficultyCounts countBoards(const Puzzle& puzzle) {
    return Counter(puzzle).run();
}

int difficultyScore(const DifficultyCounts& counts) {
    return counts.deadEnds + 10 * counts.wrongBoards + 100 * counts.fittingDecoys;
}

Grade gradeOfScore(int score, const GradeCuts& cuts) {
    if (score < cuts.mediumFrom)
        return Grade::Easy;
    if (score < cuts.hardFrom)
        return Grade::Medium;
    return Grade::Hard;
}

Grade gradeOf(const Puzzle& puzzle, const GradeCuts& cuts) {
    return gradeOfScore(difficultyScore(countBoards(puzzle)), cuts);
}

QString gradeName(Grade grade) {
    switch (grade) {
    case Grade::Easy:
        return QStringLiteral("Easy");
    case Grade::Medium:
        return QStringLiteral("Medium");
    case Grade::Hard:
        return QStringLiteral("Hard");
    case Grade::Any:
        break;
    }
    return QStringLiteral("Any");
}

QString gradeTitle(Grade grade) {
    switch (grade) {
    case Grade::Easy:
        return QCoreApplication::translate("Difficulty", "Easy");
    case Grade::Medium:
        return QCoreApplication::translate("Difficulty", "Medium");
    case Grade::Hard:
        return QCoreApplication::translate("Difficulty", "Hard");
    case Grade::Any:
        break;
    }
    return QCoreApplication::translate("Difficulty", "Any");
}

QString gradeTitle(const QString& name) {
    for (Grade grade : {Grade::Any, Grade::Easy, Grade::Medium, Grade::Hard})
        if (name == gradeName(grade))
            return gradeTitle(grade);
    return name;
}

namespace {

// The shipped list's words, told by their number and a digest of them in sorted order.
constexpr std::size_t kShippedWordCount = 1991;
constexpr char kShippedWordsSha1[] = "4f466140154285d3876cba948ef31a20d7fa3f07";

bool isShippedList(const std::vector<QString>& words) {
    if (words.size() != kShippedWordCount)
        return false;
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const QString& word : words) {
        digest.addData(QByteArrayView(reinterpret_cast<const char*>(word.utf16()),
                                      word.size() * qsizetype(sizeof(char16_t))));
        digest.addData(QByteArrayView("\n", 1));
    }
    return digest.result().toHex() == kShippedWordsSha1;
}

} // namespace

// The words of the sample, sorted as texts: a text of four units is kept as a key of them, the
// first highest, so that keys sort as the texts do; any other text aside. A list of millions is
// then copied without a string a word.
class SampleWords {
public:
    static constexpr std::uint32_t kKey = UINT32_MAX;
    struct Word {
        std::uint64_t key = 0;
        std::uint32_t aside = kKey; // the place in the texts aside, or kKey
    };

    // Entry i of the list, unless it ends in "*": the list holds each word read both ways.
    // fourAt tells what the entry gives, and a word of four units at once; readOther takes
    // any other text.
    enum class Entry { Four, Backwards, Other };
    static Entry fourAt(const clsSimpleArray& list, int i, Word& word) {
        std::uint64_t units = 0;
        const clsSimpleArray::Packed::Kind kind = list.packedAt(i, units);
        if (kind == clsSimpleArray::Packed::Other)
            return Entry::Other;
        if (kind != clsSimpleArray::Packed::Four || units >> 48 == u'*')
            return Entry::Backwards;
        word = {swapUnits(units)};
        return Entry::Four;
    }
    void readOther(const clsSimpleArray& list, int i) {
        clsSimpleArray::TextBuffer buffer;
        const QStringView text = list.text(i, buffer);
        if (!text.endsWith(QLatin1Char('*'))) {
            m_words.push_back({0, std::uint32_t(m_aside.size())});
            m_aside.push_back(text.toString());
        }
    }
    std::vector<Word>& words() { return m_words; }
    const std::vector<Word>& words() const { return m_words; }
    bool less(const Word& a, const Word& b) const {
        if (a.aside == kKey && b.aside == kKey)
            return a.key < b.key;
        clsSimpleArray::TextBuffer x, y;
        return textOf(a, x) < textOf(b, y);
    }
    QString text(const Word& word) const {
        clsSimpleArray::TextBuffer buffer;
        return textOf(word, buffer).toString();
    }
    // The word as written and reversed with a trailing "*", as dailyEntries makes them.
    void appendEntries(const Word& word, clsSimpleArray::Packed& entries) const {
        const auto surrogate = [&](int k) { return (word.key >> (16 * k) & 0xF800) == 0xD800; };
        if (word.aside == kKey && !(surrogate(0) || surrogate(1) || surrogate(2) || surrogate(3))) {
            entries.appendFour(swapUnits(word.key), false);
            entries.appendFour(word.key, true); // the key holds the units last first
            return;
        }
        const QString text = this->text(word);
        entries.append(text);
        entries.append(reversedText(text) + QLatin1Char('*'));
    }

private:
    // Four units, the first lowest, to the first highest, and back.
    static std::uint64_t swapUnits(std::uint64_t units) {
        return (units & 0xFFFF) << 48 | (units >> 16 & 0xFFFF) << 32 |
               (units >> 32 & 0xFFFF) << 16 | units >> 48;
    }
    QStringView textOf(const Word& word, clsSimpleArray::TextBuffer& buffer) const {
        if (word.aside != kKey)
            return m_aside[word.aside];
        for (int k = 0; k < 4; ++k)
            buffer[std::size_t(k)] = char16_t(word.key >> (48 - 16 * k) & 0xFFFF);
        return QStringView(buffer.data(), 4);
    }
    std::vector<Word> m_words;
    std::vector<QString> m_aside;
};

// The shuffle's draws (dailyDraws) made on a thread of their own.
class ShuffleDraws {
public:
    ShuffleDraws(std::uint64_t seed, std::size_t words)
        : m_worker([this, seed, words] {
              m_draws = dailyDraws(seed, words, [this] { return !m_stop.load(); });
          }) {}
    ~ShuffleDraws() {
        m_stop = true;
        if (m_worker.joinable())
            m_worker.join();
    }
    const std::vector<std::uint32_t>& take() {
        if (m_worker.joinable())
            m_worker.join();
        return m_draws;
    }

private:
    std::vector<std::uint32_t> m_draws;
    std::atomic<bool> m_stop = false;
    std::thread m_worker; // last: started once the rest is made
};

// The sampling of a list's cut points, which can be stopped and taken up again where it stopped.
// Its copy of a big list takes a while, so it is made in steps as well.
class GradeSampling {
    static constexpr std::size_t kPuzzlesAWorker = 64;
    static constexpr int kUnscored = -1; // scores are never below 0

public:
    explicit GradeSampling(const clsSimpleArray& words) : m_words(words) {}

    // Nothing when progress stopped it.
    std::optional<GradeCuts> run(const std::function<void()>& pumpEvents,
                                 const std::function<bool(qint64, qint64)>& progress) {
        // Each search is short, and so is each grading, but a thousand of them are not: the
        // window is given its events between them as well as within them.
        bool stopped = false;
        const auto keepGoing = [&] {
            stopped = stopped || (progress && !progress(qint64(m_puzzles.size()), kGradeSample));
            return !stopped;
        };
        EventPump pump(pumpEvents, keepGoing);
        if (!copy(pump))
            return std::nullopt;
        if (m_shipped)
            return kShippedGradeCuts;
        const auto searchGoesOn = [&](qint64, qint64) { return keepGoing(); };
        // The whole index at once: the sample needs all of it, and it is built faster so.
        if (!m_search.prepare(m_list, keepGoing, pumpEvents))
            return std::nullopt;
        while (m_puzzles.size() < std::size_t(kGradeSample)) {
            pump.now();
            if (stopped)
                return std::nullopt;
            const std::optional<Puzzle> puzzle = m_search.create(m_list, pumpEvents, searchGoesOn);
            if (stopped)
                return std::nullopt; // a search stopped part way found nothing, and took nothing
            if (!puzzle) {
                if (m_reloaded)
                    break; // a list that makes no puzzle at all
                // The words in the next order: copied afresh, which a list that runs dry
                // before the sample is full is small enough for.
                m_copy = Copy();
                ++m_seed;
                m_reloaded = true;
                if (!copy(pump))
                    return std::nullopt;
                continue;
            }
            m_reloaded = false;
            m_puzzles.push_back(*puzzle);
        }
        if (m_puzzles.empty())
            return kShippedGradeCuts;
        // Each puzzle's score is its own, so they are counted on a few threads at once; those
        // counted before a stop are kept.
        m_scores.resize(m_puzzles.size(), kUnscored);
        const int workers = ParallelWork::workersFor(m_puzzles.size(), kPuzzlesAWorker);
        ParallelWork work;
        const bool counted = work.run(
            workers,
            [&](int worker) {
                for (std::size_t i = std::size_t(worker); i < m_puzzles.size() && !work.stopping();
                     i += std::size_t(workers)) {
                    if (m_scores[i] == kUnscored)
                        m_scores[i] = difficultyScore(countBoards(m_puzzles[i]));
                }
            },
            pump);
        if (!counted)
            return std::nullopt;
        std::vector<int> scores = m_scores;
        std::sort(scores.begin(), scores.end());
        return GradeCuts{scores[scores.size() / 3], scores[2 * scores.size() / 3]};
    }

private:
    // The words once each, sorted: the list comes in a fresh order at every load and the sample
    // must not. Then, unless they are the shipped list's, in the sample order and read both ways
    // into the sample's list. False when stopped, to go on from there.
    bool copy(EventPump& pump) {
        Copy& c = m_copy;
        if (c.done)
            return true;
        if (!c.wordsRead && !readWords(pump))
            return false;
        // Texts of four units sorted by their keys, a pass at a time with the window's events
        // between, then the few others by their texts and merged in. A sort stopped part way
        // starts afresh, from the order it left.
        std::vector<SampleWords::Word>& plain = c.plain.words();
        // The shuffle's draws depend on the number of words only: they are drawn meanwhile.
        if (!c.draws && !c.sorted)
            c.draws = std::make_unique<ShuffleDraws>(m_seed, plain.size());
        if (!c.sorted) {
            const auto aside = std::partition(plain.begin(), plain.end(), [](const auto& word) {
                return word.aside == SampleWords::kKey;
            });
            const std::ptrdiff_t keyed = aside - plain.begin();
            const auto less = [&c](const SampleWords::Word& a, const SampleWords::Word& b) {
                return c.plain.less(a, b);
            };
            std::sort(plain.begin() + keyed, plain.end(), less);
            // The keys alone are sorted: half the bytes to move.
            std::vector<std::uint64_t> keys(static_cast<std::size_t>(keyed));
            for (std::size_t i = 0; i < keys.size(); ++i)
                keys[i] = plain[i].key;
            const auto itself = [](std::uint64_t key) { return key; };
            RadixSort<std::uint64_t, decltype(itself)> sort(keys, itself);
            bool stopped = false;
            while (!sort.step() && !(stopped = stops(pump))) {
            }
            if (stopped)
                return false;
            for (std::size_t i = 0; i < keys.size(); ++i)
                plain[i].key = keys[i];
            std::inplace_merge(plain.begin(), plain.begin() + keyed, plain.end(), less);
            c.sorted = true;
        }
        if (m_seed == 1 && !c.shipChecked) {
            m_shipped = plain.size() == kShippedWordCount && isShippedList(texts());
            c.shipChecked = true;
        }
        if (m_shipped) {
            c.done = true;
            return true;
        }
        // The sorted words are not kept: a reload copies them again.
        if (!c.draws)
            c.draws = std::make_unique<ShuffleDraws>(m_seed, plain.size());
        const std::vector<std::uint32_t>& draws = c.draws->take();
        constexpr std::size_t kSwaps = std::size_t(1) << 16;
        for (; c.swapped < draws.size(); ++c.swapped) {
            std::swap(plain[plain.size() - 1 - c.swapped], plain[draws[c.swapped]]);
            if ((c.swapped + 1) % kSwaps == 0 && stops(pump)) {
                ++c.swapped;
                return false;
            }
        }
        if (c.packed.size() == 0) {
            c.packed.units.reserve(2 * plain.size());
            c.packed.kinds.reserve(2 * plain.size());
        }
        for (; c.packedWords < plain.size(); ++c.packedWords) {
            c.plain.appendEntries(plain[c.packedWords], c.packed);
            if (stepStops(pump))
                return false;
        }
        m_list.AssignItems(std::move(c.packed));
        m_copy = Copy();
        m_copy.done = true;
        return true;
    }
    // The list's words into the copy, on a few threads: the words of four units of each
    // worker's share are counted, then written in their places; the few other texts after.
    bool readWords(EventPump& pump) {
        const std::size_t count = std::size_t(m_words.ListCount());
        const int workers = ParallelWork::workersFor(count);
        const auto share = [&](int worker) {
            return std::pair(count * std::size_t(worker) / std::size_t(workers),
                             count * std::size_t(worker + 1) / std::size_t(workers));
        };
        std::vector<std::size_t> starts(std::size_t(workers) + 1, 0);
        std::vector<std::vector<int>> others(static_cast<std::size_t>(workers));
        std::vector<SampleWords::Word>& plain = m_copy.plain.words();
        ParallelWork work;
        // True when every worker went through its share, even if the pump stopped after.
        const auto inTurn = [&](const auto& take) {
            std::atomic<int> finished = 0;
            work.run(
                workers,
                [&](int worker) {
                    const auto [begin, end] = share(worker);
                    for (std::size_t i = begin; i < end; ++i) {
                        if ((i & 0xFFFF) == 0 && work.stopping())
                            return;
                        take(worker, i);
                    }
                    ++finished;
                },
                pump);
            return finished == workers;
        };
        const bool counted = inTurn([&](int worker, std::size_t i) {
            SampleWords::Word word;
            starts[std::size_t(worker) + 1] +=
                SampleWords::fourAt(m_words, int(i), word) == SampleWords::Entry::Four;
        });
        if (!counted)
            return false; // read afresh at the next run
        for (std::size_t w = 1; w < starts.size(); ++w)
            starts[w] += starts[w - 1];
        plain.resize(starts.back());
        const bool placed = inTurn([&](int worker, std::size_t i) {
            SampleWords::Word word;
            switch (SampleWords::fourAt(m_words, int(i), word)) {
            case SampleWords::Entry::Four:
                plain[starts[std::size_t(worker)]++] = word;
                break;
            case SampleWords::Entry::Other:
                others[std::size_t(worker)].push_back(int(i));
                break;
            case SampleWords::Entry::Backwards:
                break;
            }
        });
        if (!placed) {
            plain.clear();
            return false;
        }
        for (const auto& ids : others)
            for (const int i : ids)
                m_copy.plain.readOther(m_words, i);
        m_copy.wordsRead = true;
        return true;
    }
    std::vector<QString> texts() const {
        std::vector<QString> texts;
        for (const SampleWords::Word& word : m_copy.plain.words())
            texts.push_back(m_copy.plain.text(word));
        return texts;
    }
    static bool stops(EventPump& pump) {
        pump.now();
        return pump.stopped();
    }
    static bool stepStops(EventPump& pump) {
        pump.step();
        return pump.stopped();
    }

    const clsSimpleArray& m_words;
    // The copy under way, in steps.
    struct Copy {
        SampleWords plain;
        std::size_t read = 0;
        bool wordsRead = false;
        bool sorted = false;
        bool shipChecked = false;
        std::unique_ptr<ShuffleDraws> draws;
        std::size_t swapped = 0; // of the draws
        std::size_t packedWords = 0;
        clsSimpleArray::Packed packed;
        bool done = false;
    };
    Copy m_copy;
    bool m_shipped = false;
    std::uint64_t m_seed = 1;
    clsSimpleArray m_list;
    PuzzleSearch m_search;
    std::vector<Puzzle> m_puzzles; // of the sample, in turn
    std::vector<int> m_scores;     // theirs, or kUnscored
    bool m_reloaded = false;
};

GradeCuts sampleGradeCuts(const clsSimpleArray& words, const std::function<void()>& pumpEvents,
                          const std::function<bool(qint64, qint64)>& progress) {
    return GradeSampling(words).run(pumpEvents, progress).value_or(kShippedGradeCuts);
}

namespace {

// The score of a puzzle, remembered: a graded search meets the stars it passed over again at each
// later search, as long as their roots stay, and on a list where the grade is rare they are
// thousands by the tenth puzzle. The score is the puzzle's alone, so this is exact.
int rememberedScore(const Puzzle& puzzle) {
    constexpr std::size_t kMaxRemembered = std::size_t(1) << 18;
    thread_local std::unordered_map<QString, int> scores;
    QString key;
    for (const QString& word : puzzle.words)
        key += QChar(char16_t(word.size())) + word;
    for (const QString& letter : puzzle.letters)
        key += QChar(char16_t(letter.size())) + letter;
    for (const int flag : puzzle.decoyFlags)
        key += QChar(char16_t(flag));
    if (scores.size() >= kMaxRemembered)
        scores.clear();
    const auto [score, added] = scores.try_emplace(std::move(key), 0);
    if (added)
        score->second = difficultyScore(countBoards(puzzle));
    return score->second;
}

} // namespace

std::optional<Puzzle> createGraded(PuzzleSearch& search, clsSimpleArray& words, Grade grade,
                                   const GradeCuts& cuts, const std::function<void()>& pumpEvents,
                                   const std::function<bool(qint64, qint64)>& progress) {
    if (grade == Grade::Any)
        return search.create(words, pumpEvents, progress);
    return search.create(words, pumpEvents, progress, [&](const Puzzle& puzzle) {
        return gradeOfScore(rememberedScore(puzzle), cuts) == grade;
    });
}

// The work done ahead on a thread of its own: on its own objects, reading the list only.
struct GradedSearch::Ahead {
    // Made side by side, the index and the sampling hold about this much more memory an entry
    // of the list than made in turn (32 bytes measured on lists of 1e7 and 2e7 lines).
    static constexpr std::uint64_t kSideBySideBytes = 40;
    const clsSimpleArray* words = nullptr;
    std::uint64_t revision = 0;
    std::atomic<bool> stop = false;
    std::atomic<bool> done = false;
    std::atomic<qint64> sampled = 0;
    std::unique_ptr<GradeSampling> sampling; // still there when stopped part way
    std::optional<GradeCuts> cuts;
    PuzzleSearch search;
    bool indexed = false;
    std::thread worker;

    ~Ahead() {
        stop = true;
        if (worker.joinable())
            worker.join();
    }
    void run() {
        // The index reads the list only, as the sampling's copy does, so the two are made side by
        // side, unless both at once would take more than an eighth of the machine's memory.
        const auto goOn = [this] { return !stop.load(std::memory_order_relaxed); };
        std::thread indexer;
        if (std::uint64_t(words->ListCount()) * kSideBySideBytes <= physicalMemory() / 8)
            indexer = std::thread([this, goOn] { indexed = search.prepare(*words, goOn); });
        sampling = std::make_unique<GradeSampling>(*words);
        cuts = sampling->run({}, [this](qint64 scores, qint64) {
            sampled.store(scores, std::memory_order_relaxed);
            return !stop.load(std::memory_order_relaxed);
        });
        if (cuts)
            sampling.reset(); // its copy of the list freed here, off the window's thread
        if (indexer.joinable())
            indexer.join();
        else if (cuts)
            indexed = search.prepare(*words, goOn);
        done.store(true, std::memory_order_release);
    }
};

void GradedSearch::prepareAhead(const clsSimpleArray& words) {
    m_ahead.reset();
    if (words.ListCount() == 0 || (m_sampled == &words && m_revision == words.Revision()))
        return;
    auto ahead = std::make_unique<Ahead>();
    ahead->words = &words;
    ahead->revision = words.Revision();
    Ahead* a = ahead.get();
    ahead->worker = std::thread([a] { a->run(); });
    m_ahead = std::move(ahead);
}

bool GradedSearch::takeAhead(const clsSimpleArray& words, const std::function<void()>& pumpEvents,
                             const std::function<bool(qint64, qint64)>& progress) {
    if (!m_ahead)
        return true;
    if (m_ahead->words != &words || m_ahead->revision != words.Revision()) {
        m_ahead.reset();
        return true;
    }
    bool stopped = false;
    while (!m_ahead->done.load(std::memory_order_acquire)) {
        if (pumpEvents)
            pumpEvents();
        if (progress && !progress(m_ahead->sampled.load(std::memory_order_relaxed), kGradeSample)) {
            stopped = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const std::unique_ptr<Ahead> ahead = std::move(m_ahead);
    ahead->stop = true;
    ahead->worker.join();
    if (ahead->indexed)
        m_search = std::move(ahead->search);
    if (ahead->cuts) {
        m_cuts = *ahead->cuts;
        m_sampled = &words;
        m_revision = words.Revision();
    } else if (ahead->sampling) {
        m_sampling = std::move(ahead->sampling); // taken up here where the thread stopped
        m_samplingOf = &words;
        m_samplingRevision = words.Revision();
    }
    return !stopped;
}

GradedSearch::GradedSearch() = default;
GradedSearch::~GradedSearch() = default;
GradedSearch::GradedSearch(GradedSearch&&) noexcept = default;
GradedSearch& GradedSearch::operator=(GradedSearch&&) noexcept = default;

bool GradedSearch::sample(const clsSimpleArray& words, const std::function<void()>& pumpEvents,
                          const std::function<bool(qint64, qint64)>& progress) {
    if (!takeAhead(words, pumpEvents, progress))
        return false;
    if (m_sampled == &words && m_revision == words.Revision())
        return true;
    if (!m_sampling || m_samplingOf != &words || m_samplingRevision != words.Revision()) {
        m_sampling.reset();
        m_sampling = std::make_unique<GradeSampling>(words);
        m_samplingOf = &words;
        m_samplingRevision = words.Revision();
    }
    const std::optional<GradeCuts> sampled = m_sampling->run(pumpEvents, progress);
    if (!sampled)
        return false; // taken up again at the next request
    m_sampling.reset();
    m_cuts = *sampled;
    m_sampled = &words;
    m_revision = words.Revision();
    return true;
}

const GradeCuts& GradedSearch::cuts(const clsSimpleArray& words,
                                    const std::function<void()>& pumpEvents) {
    sample(words, pumpEvents, {});
    return m_cuts;
}

std::optional<Puzzle> GradedSearch::create(clsSimpleArray& words, Grade grade,
                                           const std::function<void()>& pumpEvents,
                                           const std::function<bool(qint64, qint64)>& progress) {
    if (!sample(words, pumpEvents, progress))
        return std::nullopt;
    std::optional<Puzzle> puzzle =
        createGraded(m_search, words, grade, m_cuts, pumpEvents, progress);
    if (puzzle)
        m_revision = words.Revision(); // the list lost the root: still the list that was sampled
    return puzzle;
}
