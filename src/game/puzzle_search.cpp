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
        const Letters& l = m_letters[i];
        m_bySecond[l[1]].ids.push_back(int(i));
        m_byFirstTwo[key2(l[0], l[1])].ids.push_back(int(i));
        m_byFirstTwoLast[key3(l[0], l[1], l[3])].ids.push_back(int(i));
        m_byEnds[key2(l[0], l[3])].ids.push_back(int(i));
    }
    m_taken.assign(n, 0);
    m_attempt = 0;
    forgetFailures();
    m_indexed = &words;
    m_revision = words.Revision();
}

void PuzzleSearch::forgetFailures() {
    m_failed.assign(m_letters.size(), 0);
    m_dependent.assign(m_letters.size(), {});
    m_dependentCount = 0;
}

void PuzzleSearch::remove(int id) {
    m_alive[std::size_t(id)] = 0;
    m_fits[std::size_t(id)] = 0;
    for (int root : m_dependent[std::size_t(id)])
        m_failed[std::size_t(root)] = 0;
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
}

void PuzzleSearch::taken(int id) {
    m_taken[std::size_t(id)] = m_attempt;
    m_returned.push_back(id);
}

int PuzzleSearch::take(Postings& postings, std::uint64_t key) {
    const auto it = postings.find(key);
    if (it == postings.end())
        return -1;
    Posting& posting = it->second;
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

bool PuzzleSearch::attempt(int rootId, int position, Puzzle& puzzle) {
    const Letters& R = m_letters[std::size_t(rootId)];
    std::array<char32_t, board::kPointCount> L{};
    L[1] = R[0];
    L[2] = R[1];
    L[3] = R[2];
    L[4] = R[3];

    int e2 = -1, e3 = -1, e4 = -1;
    bool found = false;
    while (!found) {
        e2 = take(m_bySecond, L[2]);
        if (e2 < 0)
            return false;
        L[0] = m_letters[std::size_t(e2)][0];
        L[5] = m_letters[std::size_t(e2)][2];
        L[8] = m_letters[std::size_t(e2)][3];
        while (!found) {
            e3 = take(m_byFirstTwo, key2(L[0], L[3]));
            if (e3 < 0)
                break; // next second word
            L[6] = m_letters[std::size_t(e3)][2];
            L[9] = m_letters[std::size_t(e3)][3];
            e4 = take(m_byFirstTwoLast, key3(L[4], L[6], L[8]));
            if (e4 < 0)
                continue; // next third word
            L[7] = m_letters[std::size_t(e4)][2];
            found = true;
        }
    }
    const int forward = takeFifth(L[1], L[5], L[7], L[9]);
    const int backward = takeFifth(L[9], L[7], L[5], L[1]);
    const int e5 = forward >= 0 ? forward : backward;
    if (e5 < 0)
        return false;

    ScratchList scratch;
    for (int e : {rootId, e2, e3, e4, e5}) {
        const QString text = m_plain[std::size_t(e)];
        if (scratch.contains(text))
            return false;
        scratch.add(text);
    }
    const std::array<std::uint64_t, 3> decoys{key2(L[0], L[8]), key2(L[0], L[9]), key2(L[1], L[4])};
    for (const std::uint64_t decoy : decoys) {
        const int e = take(m_byEnds, decoy);
        if (e < 0)
            return false;
        const QString text = m_plain[std::size_t(e)];
        if (scratch.contains(text))
            return false;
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
    return true;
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
        if (m_fits[id] && !m_failed[id]) {
            beginAttempt();
            throttle.tick();
            Puzzle puzzle;
            if (attempt(rootId, position, puzzle)) {
                words.RemoveItem(position);
                remove(rootId);
                m_revision = words.Revision();
                return puzzle;
            }
            rememberFailure(rootId);
        }
        ++position;
    }
    return std::nullopt;
}
