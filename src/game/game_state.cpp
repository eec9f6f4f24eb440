#include "game/game_state.h"

namespace {

// Character j (1-based, by code point) of the word; empty past its end.
QString characterAt(const QString& word, int j) {
    return firstCharacters(word, j).mid(firstCharacters(word, j - 1).size());
}

// Where each line's letters are read from when it is named, in the order of board::kLines.
constexpr std::array<const char*, board::kLineCount> kLineNames{
    "the line from the top point down to the left",
    "the line from the top point down to the right",
    "the line from the left point across to the right",
    "the line from the left point down to the bottom right",
    "the line from the right point down to the bottom left",
};

} // namespace

QString wrongBoardMessage(const BoardVerdict& verdict) {
    if (verdict.kind != BoardVerdict::Kind::Wrong || verdict.line < 0 ||
        verdict.line >= board::kLineCount)
        return {};
    return QStringLiteral("Not yet: %1 reads %2.")
        .arg(QLatin1String(kLineNames[std::size_t(verdict.line)]), verdict.reads);
}

void GameState::emptyWordCaptions() {
    for (int i = 1; i <= board::kWordCount; ++i)
        words[i].caption.clear();
}

void GameState::beginNewPuzzle() {
    Timer2 = false;
    boardAnnounced = false;
    // Whatever the search brings, nothing of the old board may stay placed or held: a failure
    // leaves the tray empty, and a stale tag would bring an old word back onto it.
    for (int k = 1; k <= board::kTargetCount; ++k)
        targetTags[k] = 0;
    SelectedWord = -1;
    for (int i = 1; i <= board::kWordCount; ++i) {
        words[i].caption.clear();
        words[i].tag = 0;
        words[i].flat = false;
        words[i].ink = WordLabel::Ink::Ink;
        words[i].struck = false;
        words[i].enabled = false;
    }
}

void GameState::offerPuzzle(const Puzzle& puzzle) {
    for (int k = 1; k <= board::kPointCount; ++k)
        SolutionLetters[k] = puzzle.letters[k - 1];
    for (int i = 1; i <= board::kWordCount; ++i) {
        WordLabel& label = words[i];
        label.caption = puzzle.words[i - 1];
        WordTexts[i] = label.caption;
        label.flat = false;
        label.ink = WordLabel::Ink::Ink;
        label.tag = 0;
        label.enabled = true;
        label.struck = false;
        DecoyFlags[i] = puzzle.decoyFlags[i - 1];
    }
    for (int k = 1; k <= board::kTargetCount; ++k) {
        points[k - 1].clear();
        targetTags[k] = 0;
    }
    SelectedWord = -1;
    Timer2 = true; // so that a player who never looks at the solution still hears "All Done!"
}

void GameState::failPuzzle() {
    for (int k = 1; k <= board::kPointCount; ++k) {
        points[k - 1].clear();
        SolutionLetters[k].clear();
        targetTags[k] = 0;
    }
    for (int i = 1; i <= board::kWordCount; ++i) {
        words[i].caption.clear();
        words[i].tag = 0;
        words[i].flat = false;
    }
    SelectedWord = -1;
    Timer2 = false;
    boardAnnounced = false;
}

// Every label three-dimensional in the offered look, placed ones in colour 2.
void GameState::restoreTrayLooks() {
    for (int j = 1; j <= board::kWordCount; ++j) {
        words[j].flat = false;
        words[j].ink = words[j].tag ? WordLabel::Ink::Board : WordLabel::Ink::Ink;
    }
}

void GameState::clickWord(int i) {
    if (words[i].caption.isEmpty() || words[i].tag != 0 || !words[i].enabled)
        return;
    restoreTrayLooks();
    SelectedWord = i;
    words[i].flat = true;
}

void GameState::placeSelected(int k) {
    const int s = SelectedWord;
    const QString word = words[s].caption;
    targetTags[k] = s;
    for (int j = 1; j <= 4; ++j)
        points[board::targetPoint(k, j)] = characterAt(word, j);
    words[s].flat = false;
    words[s].ink = WordLabel::Ink::Board;
    words[s].tag = k;
    SelectedWord = -1;
    boardAnnounced = false;
}

void GameState::clickTarget(int k) {
    bool lineFree = true;
    for (int j = 1; j <= 4; ++j)
        lineFree = lineFree && points[board::targetPoint(k, j)].isEmpty();

    if (lineFree && SelectedWord != -1) {
        placeSelected(k);
        return;
    }
    if (targetTags[k] != 0) {
        const int w = targetTags[k];
        words[w].caption = WordTexts[w];
        targetTags[k] = 0;
        for (int j = 1; j <= 4; ++j)
            points[board::targetPoint(k, j)].clear();
        SelectedWord = w;
        restoreTrayLooks();
        words[w].flat = false;
        words[w].tag = 0;
        words[w].ink = WordLabel::Ink::Ink;
        RedrawPlacedWords();
        boardAnnounced = false;
        return;
    }
    if (SelectedWord == -1 || lineFree)
        return;
    const QString word = words[SelectedWord].caption;
    for (int j = 1; j <= 4; ++j) {
        const QString& letter = points[board::targetPoint(k, j)];
        if (!letter.isEmpty() && letter != characterAt(word, j))
            return;
    }
    placeSelected(k);
}

void GameState::RedrawPlacedWords() {
    for (int k = 1; k <= board::kTargetCount; ++k) {
        const int w = targetTags[k];
        if (w == 0)
            continue;
        for (int j = 1; j <= 4; ++j)
            points[board::targetPoint(k, j)] = characterAt(words[w].caption, j);
    }
}

void GameState::showSolution() {
    if (!hasPuzzle())
        return;
    Timer2 = false;
    for (int p = 0; p < board::kPointCount; ++p) {
        SavedEntries[p + 1] = points[p];
        points[p] = SolutionLetters[p + 1];
    }
    for (int i = 1; i <= board::kWordCount; ++i)
        words[i].struck = DecoyFlags[i] == 1;
}

void GameState::hideSolution() {
    if (!hasPuzzle())
        return;
    for (int p = 0; p < board::kPointCount; ++p)
        points[p] = SavedEntries[p + 1];
    for (int i = 1; i <= board::kWordCount; ++i) {
        words[i].flat = false;
        words[i].struck = false;
        if (words[i].tag)
            words[i].ink = WordLabel::Ink::Board;
    }
    Timer2 = true;
}

void GameState::resetEntries() {
    Timer2 = false;
    for (int i = 1; i <= board::kWordCount; ++i) {
        WordLabel& label = words[i];
        label.flat = false;
        label.tag = 0;
        label.ink = WordLabel::Ink::Ink;
        label.enabled = true;
        label.caption = WordTexts[i];
    }
    SelectedWord = -1;
    for (int p = 0; p < board::kPointCount; ++p) {
        points[p].clear();
        targetTags[p + 1] = 0;
    }
    boardAnnounced = false;
    Timer2 = true; // the board is playable again, so its completion must be noticed
}

void GameState::ClearPuzzle() {
    for (int p = 0; p < board::kPointCount; ++p) {
        points[p].clear();
        targetTags[p + 1] = 0;
    }
    for (int i = 1; i <= board::kWordCount; ++i) {
        words[i].tag = 0;
        words[i].caption.clear();
        words[i].flat = false;
    }
    SelectedWord = -1;
    boardAnnounced = false;
}

bool GameState::completionDue() const {
    if (!Timer2 || boardAnnounced)
        return false;
    for (const QString& letter : points)
        if (letter.isEmpty())
            return false;
    return hasPuzzle();
}

BoardVerdict GameState::boardVerdict() const {
    BoardVerdict verdict;
    for (const QString& letter : points)
        if (letter.isEmpty())
            return verdict;
    for (int l = 0; l < board::kLineCount; ++l) {
        QString forwards, backwards;
        for (int p : board::kLines[std::size_t(l)].points) {
            forwards += points[std::size_t(p)];
            backwards.prepend(points[std::size_t(p)]);
        }
        bool reads = false;
        for (int i = 1; i <= board::kWordCount && !reads; ++i)
            reads =
                !WordTexts[i].isEmpty() && (WordTexts[i] == forwards || WordTexts[i] == backwards);
        if (!reads) {
            verdict.kind = BoardVerdict::Kind::Wrong;
            verdict.line = l;
            verdict.reads = forwards;
            return verdict;
        }
    }
    verdict.kind = BoardVerdict::Kind::Solved;
    return verdict;
}

std::optional<BoardVerdict> GameState::takeCompletionAnnouncement() {
    if (!completionDue())
        return std::nullopt;
    const BoardVerdict verdict = boardVerdict();
    boardAnnounced = true;
    if (verdict.kind == BoardVerdict::Kind::Solved)
        Timer2 = false; // one message per completed board: the check is off until switched on
    return verdict;
}
