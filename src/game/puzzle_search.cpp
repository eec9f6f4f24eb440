#include "game/puzzle_search.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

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

std::size_t PuzzleSearch::QueryHash::operator()(const Query& q) const {
    std::size_t h = 1469598103934665603ull;
    for (char32_t c : q.letters)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

void PuzzleSearch::syncIndex(const clsSimpleArray& words) {
    if (m_indexed == &words && m_revision == words.Revision())
        return;
    const std::vector<QString>& items = words.Items();
    const std::size_t n = items.size();
    m_letters.assign(n, Letters{kFree, kFree, kFree, kFree});
    m_long.assign(n, 0);
    for (auto& postings : m_postings)
        postings.clear();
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
            continue;
        m_long[i] = 1;
        for (int p = 0; p < 4; ++p)
            m_postings[p][m_letters[i][p]].push_back(int(i));
    }
    m_taken.assign(n, 0);
    m_cursors.clear();
    m_attempt = 0;
    m_indexed = &words;
    m_revision = words.Revision();
}

void PuzzleSearch::removeFromIndex(int position) {
    for (auto& postings : m_postings) {
        for (auto& [letter, list] : postings) {
            const auto at = std::lower_bound(list.begin(), list.end(), position);
            auto out = at;
            for (auto it = at; it != list.end(); ++it) {
                if (*it != position)
                    *out++ = *it - 1;
            }
            list.erase(out, list.end());
        }
    }
    m_letters.erase(m_letters.begin() + position);
    m_long.erase(m_long.begin() + position);
    m_taken.erase(m_taken.begin() + position);
    m_cursors.clear();
}

void PuzzleSearch::beginAttempt() {
    if (m_attempt == UINT32_MAX) {
        std::fill(m_taken.begin(), m_taken.end(), 0);
        m_cursors.clear();
        m_attempt = 0;
    }
    ++m_attempt;
}

int PuzzleSearch::find(const Query& query) {
    // Walk the shortest posting list among the fixed letters.
    const std::vector<int>* shortest = nullptr;
    static const std::vector<int> kNone;
    for (int p = 0; p < 4; ++p) {
        if (query.letters[p] == kFree)
            continue;
        const auto it = m_postings[p].find(query.letters[p]);
        const std::vector<int>* list = it == m_postings[p].end() ? &kNone : &it->second;
        if (!shortest || list->size() < shortest->size())
            shortest = list;
    }
    if (!shortest)
        return -1; // the game's patterns always fix a letter

    // Entries before the cursor are taken already: marks only grow within an attempt.
    Cursor& cursor = m_cursors[query];
    if (cursor.attempt != m_attempt) {
        cursor.attempt = m_attempt;
        cursor.next = 0;
    }
    for (std::size_t k = cursor.next; k < shortest->size(); ++k) {
        const int i = (*shortest)[k];
        if (m_taken[std::size_t(i)] == m_attempt)
            continue;
        const Letters& letters = m_letters[std::size_t(i)];
        bool fits = true;
        for (int p = 0; p < 4 && fits; ++p)
            fits = query.letters[p] == kFree || query.letters[p] == letters[p];
        if (!fits)
            continue;
        m_taken[std::size_t(i)] = m_attempt;
        cursor.next = k + 1;
        return i;
    }
    cursor.next = shortest->size();
    return -1;
}

bool PuzzleSearch::attempt(const clsSimpleArray& words, int root, Puzzle& puzzle) {
    const std::vector<QString>& items = words.Items();
    if (!m_long[std::size_t(root)])
        return false;
    const Letters& R = m_letters[std::size_t(root)];
    std::array<char32_t, board::kPointCount> L{};
    L[1] = R[0];
    L[2] = R[1];
    L[3] = R[2];
    L[4] = R[3];
    const char32_t F = kFree;

    int e2 = -1, e3 = -1, e4 = -1, e5 = -1;
    bool found = false;
    while (!found) {
        e2 = find({{F, L[2], F, F}});
        if (e2 < 0)
            return false;
        L[0] = m_letters[std::size_t(e2)][0];
        L[5] = m_letters[std::size_t(e2)][2];
        L[8] = m_letters[std::size_t(e2)][3];
        while (!found) {
            e3 = find({{L[0], L[3], F, F}});
            if (e3 < 0)
                break; // next second word
            L[6] = m_letters[std::size_t(e3)][2];
            L[9] = m_letters[std::size_t(e3)][3];
            e4 = find({{L[4], L[6], F, L[8]}});
            if (e4 < 0)
                continue; // next third word
            L[7] = m_letters[std::size_t(e4)][2];
            found = true;
        }
    }
    const int forward = find({{L[1], L[5], L[7], L[9]}});
    const int backward = find({{L[9], L[7], L[5], L[1]}});
    e5 = forward >= 0 ? forward : backward;
    if (e5 < 0)
        return false;

    ScratchList scratch;
    for (int e : {root, e2, e3, e4, e5}) {
        const QString text = plainText(items[std::size_t(e)]);
        if (scratch.contains(text))
            return false;
        scratch.add(text);
    }
    for (const Query& decoy :
         {Query{{L[0], F, F, L[8]}}, Query{{L[0], F, F, L[9]}}, Query{{L[1], F, F, L[4]}}}) {
        const int e = find(decoy);
        if (e < 0)
            return false;
        const QString text = plainText(items[std::size_t(e)]);
        if (scratch.contains(text))
            return false;
        scratch.add(text + QLatin1Char('*'));
    }

    puzzle.rootPosition = root;
    for (int p = 0; p < board::kPointCount; ++p)
        puzzle.letters[p] = QString::fromUcs4(&L[p], 1);
    for (int i = 0; i < board::kWordCount; ++i) {
        const QString& entry = scratch.entries()[std::size_t(i)];
        puzzle.words[i] = firstCharacters(entry, 4);
        puzzle.decoyFlags[i] = entry.endsWith(QLatin1Char('*')) ? 1 : 0;
    }
    return true;
}

std::optional<Puzzle> PuzzleSearch::create(clsSimpleArray& words,
                                           const std::function<void()>& pumpEvents) {
    syncIndex(words);
    Throttle throttle(pumpEvents);
    const int n = words.ListCount();
    for (int root = 0; root < n; ++root) {
        beginAttempt();
        throttle.tick();
        Puzzle puzzle;
        if (attempt(words, root, puzzle)) {
            words.RemoveItem(root);
            removeFromIndex(root);
            m_revision = words.Revision();
            return puzzle;
        }
    }
    return std::nullopt;
}
