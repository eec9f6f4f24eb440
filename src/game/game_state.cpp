// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game_state.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Character j (1-based, by code point) of the word; empty past its end.
QString characterAt(const QString& word, int j) {
    // The first j characters less the first j - 1 leave character j: for "TAEN" and j = 3, "TAE"
    // loses "TA" and gives "E". Measuring the shorter prefix in QString units keeps a letter that
    // takes two units whole.
    return firstCharacters(word, j).mid(firstCharacters(word, j - 1).size());
}

// Where each line's letters are read from when it is named, in the order of board::kLines.
constexpr std::array<const char*, board::kLineCount> kLineNames{
    QT_TRANSLATE_NOOP("GameState", "the line from the top point down to the left"),
    QT_TRANSLATE_NOOP("GameState", "the line from the top point down to the right"),
    QT_TRANSLATE_NOOP("GameState", "the line from the left point across to the right"),
    QT_TRANSLATE_NOOP("GameState", "the line from the left point down to the bottom right"),
    QT_TRANSLATE_NOOP("GameState", "the line from the right point down to the bottom left"),
};

// The layout's letters along target k's line, read from that target.
QString readFrom(const SolutionLayout& layout, int k) {
    QString line;
    for (int j = 1; j <= 4; ++j)
        line += layout[std::size_t(board::targetPoint(k, j))];
    return line;
}

// Whether the word on target k stands where the layout has it.
bool keeps(const Puzzle& puzzle, const SolutionLayout& layout, int w, int k) {
    // The range test comes first because w is often an empty target's 0, which names no word. The
    // board is not consulted here: the caller says which word to try on target k.
    return w >= 1 && w <= board::kWordCount && readFrom(layout, k) == puzzle.WordTexts(w);
}

// The target solution word i reads from in the layout, 0 for a decoy or none.
int homeIn(const Puzzle& puzzle, const SolutionLayout& layout, int i) {
    if (i < 1 || i > board::kWordCount || puzzle.DecoyFlags(i) != 0)
        return 0;
    // Both ends of a line are targets, so a word that reads the same both ways would match twice;
    // the lower target number wins.
    for (int k = 1; k <= board::kTargetCount; ++k)
        if (keeps(puzzle, layout, i, k))
            return k;
    return 0;
}

} // namespace

SolutionLayout solutionLayout(const Puzzle& puzzle, int symmetry) {
    SolutionLayout layout;
    // The symmetry indexes the table unchecked, so callers must pass 0 to board::kSymmetryCount -
    // 1.
    const board::Symmetry& moved = board::kSymmetries[std::size_t(symmetry)];
    // The table says where each stored point moves to, so the letter is written at the moved
    // point, not read from it. Points count from 0 and SolutionLetters from 1, hence p + 1.
    for (int p = 0; p < board::kPointCount; ++p)
        layout[std::size_t(moved.points[std::size_t(p)])] = puzzle.SolutionLetters(p + 1);
    return layout;
}

int agreeingLayout(const Puzzle& puzzle, const Position& position) {
    int best = 0;
    // Starting below zero lets layout 0 win even when no placed word agrees with it, as on an
    // empty board.
    int mostKept = -1;
    for (int s = 0; s < board::kSymmetryCount; ++s) {
        const SolutionLayout layout = solutionLayout(puzzle, s);
        int kept = 0;
        for (int k = 1; k <= board::kTargetCount; ++k)
            kept += keeps(puzzle, layout, position.targetTags[std::size_t(k)], k) ? 1 : 0;
        // Strictly greater, so the earliest of equal layouts stays: counts of 0, 2, 2 for layouts
        // 0, 1, 2 give layout 1.
        if (kept > mostKept) {
            best = s;
            mostKept = kept;
        }
    }
    return best;
}

QString wrongBoardMessage(const BoardVerdict& verdict) {
    // The line is -1 unless a wrong line was found, so the range is checked before it indexes
    // kLineNames.
    if (verdict.kind != BoardVerdict::Kind::Wrong || verdict.line < 0 ||
        verdict.line >= board::kLineCount)
        return {};
    // The line's name is only marked for translation in the table and is translated here. Both
    // values go to one arg call, so a percent sign among the letters is not taken for a
    // placeholder.
    return QCoreApplication::translate("GameState", "Not yet: %1 reads %2.")
        .arg(QCoreApplication::translate("GameState", kLineNames[std::size_t(verdict.line)]),
             verdict.reads);
}

bool Position::isEmpty() const {
    for (int tag : targetTags)
        if (tag != 0)
            return false;
    return true;
}

// Built from its arguments alone, in layers whose order matters: letters of the placed words, then
// the solution over them, then the pause, which blanks whatever came before.
BoardView deriveView(const Puzzle& puzzle, const Position& position, const PlayState& play) {
    BoardView view;
    for (int k = 1; k <= board::kTargetCount; ++k) {
        const int w = position.targetTags[std::size_t(k)];
        if (w == 0)
            continue;
        // Targets in index order, later ones writing last; placed words agree where they meet.
        for (int j = 1; j <= 4; ++j)
            view.points[std::size_t(board::targetPoint(k, j))] =
                characterAt(puzzle.WordTexts(w), j);
        view.words[std::size_t(w)].target = k;
    }
    // This replaces the letters only; the words keep the targets they stand on, so hiding the
    // solution brings the player's board back unchanged.
    if (play.solutionShown)
        view.points = solutionLayout(puzzle, agreeingLayout(puzzle, position));
    if (play.paused)
        view.points = {};
    for (int i = 1; i <= board::kWordCount; ++i) {
        WordLook& look = view.words[std::size_t(i)];
        look.caption = play.trayShown && !play.paused ? puzzle.WordTexts(i) : QString();
        look.held = play.SelectedWord == i;
        look.struck = play.solutionShown && puzzle.DecoyFlags(i) == 1;
        look.enabled = play.trayEnabled;
    }
    return view;
}

// Both halves are needed: beginNewPuzzle and ClearPuzzle leave the old words in m_puzzle and only
// hide the tray, while reset shows the tray even when there are no words. Word 1 stands for all
// eight.
bool GameState::hasPuzzle() const {
    return m_play.trayShown && !m_puzzle.WordTexts(1).isEmpty();
}

// The rules must judge what the player placed, so the view is derived from a copy of the play
// state with the solution and the pause switched off. Otherwise shown letters would count as
// placed ones.
std::array<QString, board::kPointCount> GameState::placedLetters() const {
    PlayState hidden = m_play;
    hidden.solutionShown = false;
    hidden.paused = false;
    return deriveView(m_puzzle, m_position, hidden).points;
}

// The word must be 1 to 8: asked for 0, this would answer with the first empty target.
int GameState::targetOf(int i) const {
    for (int k = 1; k <= board::kTargetCount; ++k)
        if (m_position.targetTags[std::size_t(k)] == i)
            return k;
    return 0;
}

// The history holds at least one entry from here on, which is what lets record read
// m_history[m_cursor] without a check. Call it after the position has been emptied, since it
// copies it.
void GameState::startHistory() {
    m_history.assign(1, m_position);
    m_cursor = 0;
}

void GameState::record() {
    m_play.boardAnnounced = false;
    // A move that ends where it began, such as a reset of an empty board, adds no undo step and
    // keeps redo.
    if (m_history[m_cursor] == m_position)
        return;
    // With four entries and the cursor at 1, the last two are dropped, the new position becomes
    // entry 2 and the cursor follows it.
    m_history.resize(m_cursor + 1);
    m_history.push_back(m_position);
    m_cursor = m_history.size() - 1;
}

// The saved game's puzzle must already be on the board, since its words are what the positions are
// checked against. Every position is checked before any member is written, so a refusal halfway
// through changes nothing.
bool GameState::restoreHistory(const std::vector<Position>& history, std::size_t cursor) {
    if (history.empty() || cursor >= history.size() || !hasPuzzle())
        return false;
    for (const Position& position : history) {
        // Each word once, on a line whose letters agree with the other words there.
        std::array<int, board::kWordCount + 1> standing{};
        std::array<QString, board::kPointCount> letters;
        for (int k = 1; k <= board::kTargetCount; ++k) {
            const int w = position.targetTags[std::size_t(k)];
            if (w == 0)
                continue;
            // The order matters: the range is tested before the word indexes its counter, and the
            // counter then refuses a word standing on two targets.
            if (w < 1 || w > board::kWordCount || ++standing[std::size_t(w)] > 1)
                return false;
            for (int j = 1; j <= 4; ++j) {
                QString& letter = letters[std::size_t(board::targetPoint(k, j))];
                const QString mine = characterAt(m_puzzle.WordTexts(w), j);
                // Two words may share a point only with the same letter there. The letters start
                // empty for each position, so entries of the history are not compared with one
                // another.
                if (!letter.isEmpty() && letter != mine)
                    return false;
                letter = mine;
            }
        }
    }
    m_history = history;
    m_cursor = cursor;
    m_position = history[cursor];
    m_play.SelectedWord = -1;
    m_play.boardAnnounced = false;
    return true;
}

void GameState::hideTray() {
    m_play.trayShown = false;
}

void GameState::setPaused(bool paused) {
    // Going on is allowed without a puzzle, so that a pause can be lifted whatever became of the
    // board.
    if (paused && !hasPuzzle())
        return;
    // While paused, apply refuses HideSolution too, so a solution left up would still be there
    // when the game goes on. Putting it away also rearms the check that ShowSolution stopped.
    if (paused && m_play.solutionShown) {
        m_play.solutionShown = false;
        m_play.completionCheckArmed = true;
    }
    m_play.paused = paused;
}

std::vector<int> GameState::targetsForHeldWord() const {
    std::vector<int> targets;
    if (m_play.SelectedWord < 1 || m_play.paused)
        return targets;
    for (int k : board::kClockwiseTargets) {
        // An empty target is not yet a free line: crossing words, or one standing at the other
        // end, may have put letters there. The preview below decides whether those agree.
        if (m_position.targetTags[std::size_t(k)] != 0)
            continue;
        const LinePreview line = preview(k);
        if (line.valid && std::none_of(line.points.begin(), line.points.end(),
                                       [](const LinePreview::Point& p) { return p.clash; }))
            targets.push_back(k);
    }
    return targets;
}

// First of two steps: offerPuzzle or failPuzzle follows. Until then m_puzzle still holds the old
// words, and it is the hidden tray that makes hasPuzzle false.
void GameState::beginNewPuzzle() {
    m_play.paused = false;
    m_play.completionCheckArmed = false;
    m_play.boardAnnounced = false;
    m_play.solutionShown = false;
    // Whatever the search brings, nothing of the old board may stay placed or held: a failure
    // leaves the tray empty, and a stale tag would bring an old word back onto it.
    m_position = Position{};
    m_play.SelectedWord = -1;
    m_play.trayShown = false;
    m_play.trayEnabled = false;
    startHistory();
}

void GameState::offerPuzzle(const Puzzle& puzzle) {
    m_puzzle = puzzle;
    m_position = Position{};
    // A fresh play state also unlocks the tray that beginNewPuzzle locked and forgets that the
    // last puzzle was helped.
    m_play = PlayState{};
    m_play.trayShown = true;
    m_play.completionCheckArmed =
        true; // so that a player who never looks at the solution still hears "All Done!"
    startHistory();
}

// The tray's lock is left as it is, so after beginNewPuzzle it stays locked until a reset or the
// next offered puzzle.
void GameState::failPuzzle() {
    m_puzzle.letters = {};
    m_position = Position{};
    m_play.SelectedWord = -1;
    m_play.trayShown = false;
    m_play.solutionShown = false;
    m_play.completionCheckArmed = false;
    m_play.boardAnnounced = false;
    m_play.paused = false;
    startHistory();
}

// The words and the check's switch stay as they were; with the tray hidden hasPuzzle is false, and
// checkArmed with it.
void GameState::ClearPuzzle() {
    m_position = Position{};
    m_play.trayShown = false;
    m_play.SelectedWord = -1;
    m_play.solutionShown = false;
    m_play.boardAnnounced = false;
    m_play.paused = false;
    startHistory();
}

MoveOutcome GameState::apply(const Move& move) {
    using Kind = Move::Kind;
    // While the solution is shown the board is not the player's: only the release counts.
    if ((m_play.solutionShown && move.kind != Kind::HideSolution) || m_play.paused)
        return {};
    switch (move.kind) {
    case Kind::PickWord:
        return pickWord(move.word);
    case Kind::ClickTarget:
        return clickTarget(move.target);
    case Kind::DropWord: {
        // A drop is a pick followed by a click, so a drop refused for a clash leaves the word in
        // the player's hand.
        if (pickWord(move.word).kind != MoveOutcome::Kind::Picked)
            return {};
        return clickTarget(move.target);
    }
    case Kind::LiftWord:
        return liftWord(move.target);
    case Kind::MoveWord:
        return moveWord(move.from, move.target);
    case Kind::Release:
        if (m_play.SelectedWord == -1)
            return {};
        m_play.SelectedWord = -1;
        return {MoveOutcome::Kind::Released};
    case Kind::ShowSolution:
        if (!hasPuzzle())
            return {};
        m_play.completionCheckArmed = false;
        m_play.solutionShown = true;
        // This belongs to the play state, not the position, so neither undo nor reset takes it
        // back.
        m_play.assisted = true;
        return {MoveOutcome::Kind::SolutionShown};
    case Kind::HideSolution:
        if (!hasPuzzle())
            return {};
        m_play.solutionShown = false;
        // Rearming does not repeat a message: a board already announced stays so until it changes.
        m_play.completionCheckArmed = true;
        return {MoveOutcome::Kind::SolutionHidden};
    case Kind::Reset:
        return reset();
    case Kind::Undo:
        return stepHistory(-1);
    case Kind::Redo:
        return stepHistory(+1);
    case Kind::Hint:
        return hint();
    }
    return {};
}

MoveOutcome GameState::pickWord(int i) {
    // A word on the board must be taken off before it can be picked, which keeps each word on at
    // most one target. Picking while another word is held simply replaces it.
    if (i < 1 || i > board::kWordCount || !m_play.trayShown || !m_play.trayEnabled ||
        m_puzzle.WordTexts(i).isEmpty() || targetOf(i) != 0)
        return {};
    m_play.SelectedWord = i;
    return {MoveOutcome::Kind::Picked, i};
}

// The caller makes sure that a word is held and that target k is empty. The tag is written before
// the hand is emptied, as it is read from the hand.
void GameState::place(int k) {
    m_position.targetTags[std::size_t(k)] = m_play.SelectedWord;
    m_play.SelectedWord = -1;
    record();
}

MoveOutcome GameState::clickTarget(int k) {
    if (k < 1 || k > board::kTargetCount)
        return {};
    const std::array<QString, board::kPointCount> letters = placedLetters();
    bool lineFree = true;
    for (int j = 1; j <= 4; ++j)
        lineFree = lineFree && letters[std::size_t(board::targetPoint(k, j))].isEmpty();

    const int held = m_play.SelectedWord;
    // With no letter on the line nothing can clash, so the check below is skipped.
    if (lineFree && held != -1) {
        place(k);
        return {MoveOutcome::Kind::Placed, held, k};
    }
    // This comes before the clash check, so clicking an occupied target takes its word back even
    // while another is held; that other one returns to the tray.
    if (const int w = m_position.targetTags[std::size_t(k)]; w != 0) {
        // Taken back and held, so that the next click on a target puts it down again.
        m_position.targetTags[std::size_t(k)] = 0;
        m_play.SelectedWord = w;
        record();
        return {MoveOutcome::Kind::TookBack, w, k};
    }
    if (held == -1 || lineFree)
        return {};
    // Points count from 0, so 0 is a real clash and only -1 means the word fits.
    if (const int p = clashPoint(held, k); p >= 0)
        return {MoveOutcome::Kind::Refused, held, k, p};
    place(k);
    return {MoveOutcome::Kind::Placed, held, k};
}

int GameState::clashPoint(int i, int k) const {
    const std::array<QString, board::kPointCount> letters = placedLetters();
    const QString& word = m_puzzle.WordTexts(i);
    for (int j = 1; j <= 4; ++j) {
        const int p = board::targetPoint(k, j);
        const QString& letter = letters[std::size_t(p)];
        if (!letter.isEmpty() && letter != characterAt(word, j))
            return p;
    }
    return -1;
}

// Off one line and onto another in one step: a refusal leaves the board, the hand and the
// history as they were.
MoveOutcome GameState::moveWord(int from, int to) {
    if (from < 1 || from > board::kTargetCount || to < 1 || to > board::kTargetCount ||
        from == to || !m_play.trayEnabled)
        return {};
    const int w = m_position.targetTags[std::size_t(from)];
    if (w == 0 || m_position.targetTags[std::size_t(to)] != 0)
        return {};
    // The word comes off before the check, or its own letters would count against it where the two
    // lines cross, or along the whole line when it is turned round to the opposite target.
    m_position.targetTags[std::size_t(from)] = 0;
    if (const int p = clashPoint(w, to); p >= 0) {
        m_position.targetTags[std::size_t(from)] = w;
        return {MoveOutcome::Kind::Refused, w, to, p};
    }
    m_position.targetTags[std::size_t(to)] = w;
    m_play.SelectedWord = -1;
    // Lifting and placing are recorded together, so one undo puts the word back on its old line.
    record();
    return {MoveOutcome::Kind::Placed, w, to};
}

MoveOutcome GameState::liftWord(int k) {
    if (k < 1 || k > board::kTargetCount || !m_play.trayEnabled)
        return {};
    const int w = m_position.targetTags[std::size_t(k)];
    if (w == 0)
        return {};
    m_position.targetTags[std::size_t(k)] = 0;
    // Unlike a click on the target, which leaves the word held, lifting empties the hand.
    m_play.SelectedWord = -1;
    record();
    return {MoveOutcome::Kind::TookBack, w, k};
}

MoveOutcome GameState::reset() {
    // Whatever WordTexts holds comes back, puzzle or not, and the check starts again: the board
    // is playable, so its completion must be noticed.
    m_play.trayShown = true;
    m_play.trayEnabled = true;
    m_play.SelectedWord = -1;
    m_position = Position{};
    // Recorded like any other move, so undo brings the cleared board back.
    record();
    m_play.completionCheckArmed = true;
    return {MoveOutcome::Kind::Reset};
}

MoveOutcome GameState::stepHistory(int step) {
    if (step < 0 ? !canUndo() : !canRedo())
        return {};
    // The sum is made in a signed type because step may be -1; the guard above keeps the result
    // within the history. The position is then copied without record, which would cut off redo.
    m_cursor = std::size_t(qsizetype(m_cursor) + step);
    m_position = m_history[m_cursor];
    // A held word may stand on the board again; holding nothing is always sound.
    m_play.SelectedWord = -1;
    m_play.boardAnnounced = false;
    return {step < 0 ? MoveOutcome::Kind::Undone : MoveOutcome::Kind::Redone};
}

// The layout is chosen anew from the present board, so a word's home can change as words are
// placed or taken off.
int GameState::homeTarget(int i) const {
    return homeIn(m_puzzle, solutionLayout(m_puzzle, agreeingLayout(m_puzzle, m_position)), i);
}

MoveOutcome GameState::hint() {
    if (!hasPuzzle() || !m_play.trayEnabled)
        return {};
    // The player's star is built on: words the layout keeps stay where they stand.
    const SolutionLayout solution = solutionLayout(m_puzzle, agreeingLayout(m_puzzle, m_position));
    for (int i = 1; i <= board::kWordCount; ++i) {
        const int home = homeIn(m_puzzle, solution, i);
        const int far = board::oppositeTarget(home);
        // Done when a word reads the layout's letters along the line, from either end.
        if (home == 0 ||
            keeps(m_puzzle, solution, m_position.targetTags[std::size_t(home)], home) ||
            keeps(m_puzzle, solution, m_position.targetTags[std::size_t(far)], far))
            continue;
        // Off the board: the word itself, wherever it stands, and every word that disagrees
        // with the layout on the home line or stands on that line.
        for (int k = 1; k <= board::kTargetCount; ++k) {
            const int w = m_position.targetTags[std::size_t(k)];
            if (w == 0)
                continue;
            bool blocks = w == i || k == far || k == home;
            for (int j = 1; j <= 4 && !blocks; ++j) {
                const int p = board::targetPoint(k, j);
                const bool onHomeLine = [&] {
                    for (int h = 1; h <= 4; ++h)
                        if (board::targetPoint(home, h) == p)
                            return true;
                    return false;
                }();
                // A crossing word stays if its letter at the shared point is the layout's, even
                // when it is wrong elsewhere: where the layout has "A", a word putting "A" there
                // stays and one putting "E" goes.
                blocks =
                    onHomeLine && characterAt(m_puzzle.WordTexts(w), j) != solution[std::size_t(p)];
            }
            if (blocks)
                m_position.targetTags[std::size_t(k)] = 0;
        }
        // No clash check is needed: any letter left on this line is the layout's, and word i reads
        // exactly those letters from its home.
        m_position.targetTags[std::size_t(home)] = i;
        m_play.SelectedWord = -1;
        m_play.assisted = true;
        // One entry covers the removals and the placing, so a single undo takes the whole hint
        // back.
        record();
        return {MoveOutcome::Kind::Hinted, i, home};
    }
    // Every solution word with a home already stands right, so nothing changed and the game is not
    // marked as helped.
    return {};
}

LinePreview GameState::preview(int k) const {
    LinePreview preview;
    const int held = m_play.SelectedWord;
    if (held < 1 || k < 1 || k > board::kTargetCount || m_play.solutionShown)
        return preview;
    const std::array<QString, board::kPointCount> letters = placedLetters();
    const QString& word = m_puzzle.WordTexts(held);
    for (int j = 1; j <= 4; ++j) {
        LinePreview::Point& point = preview.points[std::size_t(j - 1)];
        point.point = board::targetPoint(k, j);
        point.letter = characterAt(word, j);
        const QString& there = letters[std::size_t(point.point)];
        point.empty = there.isEmpty();
        // An empty point never clashes; only a different letter already there does.
        point.clash = !point.empty && there != point.letter;
    }
    preview.valid = true;
    return preview;
}

LinePreview GameState::preview(const Move& drag, int k) const {
    // The pick or lift is tried on a copy, so hovering during a drag leaves the board, the hand
    // and the history alone.
    GameState probe = *this;
    switch (drag.kind) {
    case Move::Kind::PickWord:
        if (probe.pickWord(drag.word).kind != MoveOutcome::Kind::Picked)
            return {};
        break;
    case Move::Kind::LiftWord: {
        // Clamped because liftWord has not yet checked the target: 99 reads slot 10 here and is
        // then refused. The word is noted before the lift, which empties its tag.
        const int w =
            m_position.targetTags[std::size_t(std::clamp(drag.target, 0, board::kTargetCount))];
        if (probe.liftWord(drag.target).kind != MoveOutcome::Kind::TookBack ||
            probe.pickWord(w).kind != MoveOutcome::Kind::Picked)
            return {};
        break;
    }
    default:
        return {};
    }
    return probe.preview(k);
}

bool GameState::checkArmed() const {
    return m_play.completionCheckArmed && !m_play.boardAnnounced && !m_play.solutionShown &&
           !m_play.paused && hasPuzzle();
}

// Asks without marking anything, so it can be called repeatedly; takeCompletionAnnouncement is the
// one that uses the announcement up.
bool GameState::completionDue() const {
    return checkArmed() && boardVerdict().kind != BoardVerdict::Kind::NotFull;
}

BoardVerdict GameState::boardVerdict() const {
    BoardVerdict verdict;
    const std::array<QString, board::kPointCount> letters = placedLetters();
    // Fullness is judged by letters, not by words placed: crossing words can fill a line that has
    // no word of its own, and the loop below reads that line like the others.
    for (const QString& letter : letters)
        if (letter.isEmpty())
            return verdict;
    for (int l = 0; l < board::kLineCount; ++l) {
        QString forwards, backwards;
        // Points holding T, A, E, N give "TAEN" forwards and "NEAT" backwards; either one being an
        // offered word is enough.
        for (int p : board::kLines[std::size_t(l)].points) {
            forwards += letters[std::size_t(p)];
            backwards.prepend(letters[std::size_t(p)]);
        }
        bool reads = false;
        // All eight words are tried, decoys included, and whether a word was already used for
        // another line is not asked.
        for (int i = 1; i <= board::kWordCount && !reads; ++i) {
            const QString& word = m_puzzle.WordTexts(i);
            reads = !word.isEmpty() && (word == forwards || word == backwards);
        }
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
    if (!checkArmed())
        return std::nullopt;
    const BoardVerdict verdict = boardVerdict();
    if (verdict.kind == BoardVerdict::Kind::NotFull)
        return std::nullopt;
    // Marked only once the board is full, so a part-filled one keeps the check waiting. After a
    // wrong board the check stays armed, and the next change clears this mark, so a corrected
    // board is announced in its turn.
    m_play.boardAnnounced = true;
    if (verdict.kind == BoardVerdict::Kind::Solved)
        m_play.completionCheckArmed =
            false; // one message per completed board: the check is off until switched on
    return verdict;
}
