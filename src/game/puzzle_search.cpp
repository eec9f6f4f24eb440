#include "game/puzzle_search.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

// Past this many remembered links the memory is worth more than the time they save.
constexpr std::size_t kMaxDependents = std::size_t(1) << 24;

constexpr std::uint64_t key2(char32_t a, char32_t b) {
    return std::uint64_t(a) << 21 | b;
}
constexpr std::uint64_t key3(char32_t a, char32_t b, char32_t c) {
    return std::uint64_t(a) << 42 | std::uint64_t(b) << 21 | c;
}

// Lets the caller's pump run at most every few milliseconds.
class Throttle {
public:
    explicit Throttle(const std::function<void()>& pump) : m_pump(pump) { m_clock.start(); }
    void tick() {
        if (m_pump && m_clock.elapsed() >= 15) {
            m_pump();
            m_clock.restart();
        }
    }

private:
    const std::function<void()>& m_pump;
    QElapsedTimer m_clock;
};

// The indexes one attempt looked up, in a small table: the letters of second and third words
// recur, so most lookups of an attempt are answered here.
template <typename Postings> class RecentPostings {
public:
    using Posting = typename Postings::mapped_type;

    explicit RecentPostings(Postings& postings) : m_postings(postings) {}
    // The posting of key, or null when nothing fits it; fresh tells whether it was looked up.
    Posting* find(std::uint64_t key, bool* fresh = nullptr) {
        Slot& slot = m_slots[(key * 0x9E3779B97F4A7C15u) >> 58];
        const bool miss = slot.key != key;
        if (miss) {
            const auto it = m_postings.find(key);
            slot = {key, it == m_postings.end() ? nullptr : &it->second};
        }
        if (fresh)
            *fresh = miss;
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

} // namespace

void PuzzleSearch::syncIndex(const clsSimpleArray& words) {
    if (m_indexed == &words && m_revision == words.Revision())
        return;
    const std::vector<QString>& items = words.Items();
    const std::size_t n = items.size();
    m_letters.assign(n, Letters{});
    m_plain.assign(n, QString());
    m_fits.assign(n, 0);
    m_alive.assign(n, 1);
    for (Postings* postings : {&m_bySecond, &m_byFirstTwo, &m_byFirstTwoLast, &m_byEnds})
        postings->clear();
    for (std::size_t i = 0; i < n; ++i) {
        const QString& item = items[i];
        int place = 0;
        for (qsizetype u = 0; u < item.size() && place < 4; ++u, ++place) {
            char32_t c = item[u].unicode();
            if (item[u].isHighSurrogate() && u + 1 < item.size() && item[u + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(item[u], item[u + 1]);
                ++u;
            }
            m_letters[i][place] = c;
        }
        if (place < 4)
            continue; // too short for any pattern
        m_fits[i] = 1;
        m_plain[i] = plainText(item);
        for (Posting* posting : postingsOf(int(i))) {
            posting->ids.push_back(int(i));
            ++posting->live;
        }
    }
    m_taken.assign(n, 0);
    m_attempt = 0;
    forgetFailures();
    m_indexed = &words;
    m_revision = words.Revision();
}

std::array<PuzzleSearch::Posting*, 4> PuzzleSearch::postingsOf(int id) {
    const Letters& l = m_letters[std::size_t(id)];
    return {&m_bySecond[l[1]], &m_byFirstTwo[key2(l[0], l[1])],
            &m_byFirstTwoLast[key3(l[0], l[1], l[3])], &m_byEnds[key2(l[0], l[3])]};
}

void PuzzleSearch::forgetFailures() {
    m_failed.assign(m_letters.size(), 0);
    m_dependent.assign(m_letters.size(), {});
    m_dependentCount = 0;
    m_deadEnds.clear();
}

void PuzzleSearch::remove(int id) {
    m_alive[std::size_t(id)] = 0;
    if (m_fits[std::size_t(id)]) {
        for (Posting* posting : postingsOf(id))
            --posting->live;
    }
    m_fits[std::size_t(id)] = 0;
    for (const int root : m_dependent[std::size_t(id)])
        m_failed[std::size_t(root)] = 0;
    // Taking a third word away from a dead end only takes away what it was tried with, but
    // without one of its second words the third words fall to the second words after it.
    const char32_t second = m_letters[std::size_t(id)][1];
    const auto first = m_deadEnds.lower_bound({second, 0});
    const auto last = m_deadEnds.lower_bound({second + 1, 0});
    for (auto it = first; it != last; ++it) {
        for (const int root : it->second.roots)
            m_failed[std::size_t(root)] = 0;
    }
    m_deadEnds.erase(first, last);
    m_dependentCount -= m_dependent[std::size_t(id)].size();
    std::vector<int>().swap(m_dependent[std::size_t(id)]);
}

void PuzzleSearch::beginAttempt() {
    if (m_attempt == UINT32_MAX) {
        std::fill(m_taken.begin(), m_taken.end(), 0);
        for (Postings* postings : {&m_bySecond, &m_byFirstTwo, &m_byFirstTwoLast, &m_byEnds})
            for (auto& [key, posting] : *postings)
                posting.attempt = 0;
        m_attempt = 0;
    }
    ++m_attempt;
    m_returned.clear();
    m_fourthTried.clear();
}

void PuzzleSearch::taken(int id) {
    m_taken[std::size_t(id)] = m_attempt;
    m_returned.push_back(id);
}

PuzzleSearch::Posting* PuzzleSearch::find(Postings& postings, std::uint64_t key) {
    const auto it = postings.find(key);
    return it == postings.end() ? nullptr : &it->second;
}

int PuzzleSearch::take(Posting* fitting) {
    if (!fitting)
        return -1;
    Posting& posting = *fitting;
    if (posting.attempt != m_attempt) {
        posting.attempt = m_attempt;
        posting.next = 0;
    }
    // Entries before the cursor were taken already, and taken entries stay taken.
    const std::size_t size = posting.ids.size();
    for (std::size_t k = posting.next; k < size; ++k) {
        const int id = posting.ids[k];
        if (!m_fits[std::size_t(id)] || m_taken[std::size_t(id)] == m_attempt)
            continue;
        posting.next = std::uint32_t(k + 1);
        taken(id);
        return id;
    }
    posting.next = std::uint32_t(size);
    return -1;
}

// The fifth word's pattern fixes all four letters; it shares the fourth word's index and so
// must not use its cursor.
int PuzzleSearch::takeFifth(char32_t first, char32_t second, char32_t third, char32_t fourth) {
    const auto it = m_byFirstTwoLast.find(key3(first, second, fourth));
    if (it == m_byFirstTwoLast.end())
        return -1;
    for (const int id : it->second.ids) {
        if (m_fits[std::size_t(id)] && m_taken[std::size_t(id)] != m_attempt &&
            m_letters[std::size_t(id)][2] == third) {
            taken(id);
            return id;
        }
    }
    return -1;
}

PuzzleSearch::Outcome PuzzleSearch::attempt(int rootId, int position, Puzzle& puzzle) {
    const Letters& R = m_letters[std::size_t(rootId)];
    std::array<char32_t, board::kPointCount> L{};
    L[1] = R[0];
    L[2] = R[1];
    L[3] = R[2];
    L[4] = R[3];

    int e2 = -1, e3 = -1, e4 = -1;
    bool found = false;
    Posting* const seconds = find(m_bySecond, L[2]);
    RecentPostings thirdWords(m_byFirstTwo), fourthWords(m_byFirstTwoLast);
    while (!found) {
        e2 = take(seconds);
        if (e2 < 0)
            return Outcome::NoFourthWord;
        L[0] = m_letters[std::size_t(e2)][0];
        L[5] = m_letters[std::size_t(e2)][2];
        L[8] = m_letters[std::size_t(e2)][3];
        Posting* const thirds = thirdWords.find(key2(L[0], L[3]));
        while (!found) {
            e3 = take(thirds);
            if (e3 < 0)
                break; // next second word
            L[6] = m_letters[std::size_t(e3)][2];
            L[9] = m_letters[std::size_t(e3)][3];
            bool fresh = false;
            e4 = take(fourthWords.find(key3(L[4], L[6], L[8]), &fresh));
            if (e4 < 0) {
                if (fresh) // else it is on the list already
                    m_fourthTried.push_back(key2(L[6], L[8]));
                continue; // next third word
            }
            L[7] = m_letters[std::size_t(e4)][2];
            found = true;
        }
    }
    const int forward = takeFifth(L[1], L[5], L[7], L[9]);
    const int backward = takeFifth(L[9], L[7], L[5], L[1]);
    const int e5 = forward >= 0 ? forward : backward;
    if (e5 < 0)
        return Outcome::Failed;

    ScratchList scratch;
    for (int e : {rootId, e2, e3, e4, e5}) {
        const QString text = m_plain[std::size_t(e)];
        if (scratch.contains(text))
            return Outcome::Failed;
        scratch.add(text);
    }
    const std::array<std::uint64_t, 3> decoys{key2(L[0], L[8]), key2(L[0], L[9]), key2(L[1], L[4])};
    for (const std::uint64_t decoy : decoys) {
        const int e = take(find(m_byEnds, decoy));
        if (e < 0)
            return Outcome::Failed;
        const QString text = m_plain[std::size_t(e)];
        if (scratch.contains(text))
            return Outcome::Failed;
        scratch.add(text + QLatin1Char('*'));
    }

    puzzle.rootPosition = position;
    for (int p = 0; p < board::kPointCount; ++p)
        puzzle.letters[p] = QString::fromUcs4(&L[p], 1);
    for (int i = 0; i < board::kWordCount; ++i) {
        const QString& entry = scratch.entries()[std::size_t(i)];
        puzzle.words[i] = firstCharacters(entry, 4);
        puzzle.decoyFlags[i] = entry.endsWith(QLatin1Char('*')) ? 1 : 0;
    }
    return Outcome::Made;
}

// A dead end holds until one of its second words leaves the list (see remove), and a fourth-word
// pattern that matched nothing still matches nothing, since entries only ever leave.
bool PuzzleSearch::failsAtTheFourthWord(int rootId) {
    const Letters& root = m_letters[std::size_t(rootId)];
    const auto known = m_deadEnds.find({root[1], root[2]});
    if (known == m_deadEnds.end())
        return false;
    DeadEnd& end = known->second;
    if (!end.deadFourth.contains(root[3])) {
        for (const std::uint64_t crossing : end.fourthKeys) {
            const auto fourth = m_byFirstTwoLast.find(std::uint64_t(root[3]) << 42 | crossing);
            if (fourth != m_byFirstTwoLast.end() && fourth->second.live > 0)
                return false;
        }
        end.deadFourth.insert(root[3]);
    }
    m_failed[std::size_t(rootId)] = 1;
    end.roots.push_back(rootId);
    return true;
}

void PuzzleSearch::rememberDeadEnd(int rootId) {
    const Letters& root = m_letters[std::size_t(rootId)];
    const auto [known, added] = m_deadEnds.try_emplace({root[1], root[2]});
    DeadEnd& end = known->second;
    if (added) {
        std::sort(m_fourthTried.begin(), m_fourthTried.end());
        m_fourthTried.erase(std::unique(m_fourthTried.begin(), m_fourthTried.end()),
                            m_fourthTried.end());
        end.fourthKeys = m_fourthTried;
    }
    m_failed[std::size_t(rootId)] = 1;
    end.roots.push_back(rootId);
}

void PuzzleSearch::rememberFailure(int rootId) {
    if (m_dependentCount + m_returned.size() > kMaxDependents)
        forgetFailures();
    m_failed[std::size_t(rootId)] = 1;
    for (const int id : m_returned)
        m_dependent[std::size_t(id)].push_back(rootId);
    m_dependentCount += m_returned.size();
}

std::optional<Puzzle> PuzzleSearch::create(clsSimpleArray& words,
                                           const std::function<void()>& pumpEvents) {
    syncIndex(words);
    Throttle throttle(pumpEvents);
    int position = 0;
    for (std::size_t id = 0; id < m_letters.size(); ++id) {
        if (!m_alive[id])
            continue;
        const int rootId = int(id);
        if (m_fits[id] && !m_failed[id] && !failsAtTheFourthWord(rootId)) {
            beginAttempt();
            throttle.tick();
            Puzzle puzzle;
            const Outcome outcome = attempt(rootId, position, puzzle);
            if (outcome == Outcome::Made) {
                words.RemoveItem(position);
                remove(rootId);
                m_revision = words.Revision();
                return puzzle;
            }
            if (outcome == Outcome::NoFourthWord)
                rememberDeadEnd(rootId);
            else
                rememberFailure(rootId);
        }
        ++position;
    }
    return std::nullopt;
}
