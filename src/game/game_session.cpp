// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game_session.h"

#include "game/player_files.h"
#include "game/puzzle_code.h"
#include "game/shared_result.h"
#include "platform/text_lines.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace {

// Runs one puzzle from its offer to its end and keeps the clock, the saved game, the statistics
// and the daily record in step with it. start or resume puts a puzzle into m_state with its code,
// grade and origin; play, setPaused and solutionSeen change that state and save it; completionTick
// ends the game once the board is solved. setFolder comes first, as the file paths are built from
// m_folder. Saving and finishing do nothing unless m_code is set and m_finished is false. A failed
// write leaves its path for takeUnwritten.
constexpr char kDailyGradePrefix[] = "daily ";

// A path the saved game's one line can hold.
bool fitsOneLine(const QString& text) {
    return !text.contains(u'\n') && !text.contains(u'\r');
}

} // namespace

GameSession::GameSession(GameClock::TimeSource now) : m_clock(std::move(now)) {}

void GameSession::setFolder(const QString& folder) {
    m_folder = folder;
    // Runs before the two loads, so that they read the folder as it leaves it.
    adoptOldPlayerFiles(folder);
    m_statistics = Statistics::load(statisticsPath());
    m_daily = DailyRecord::load(dailyPath());
}

QString GameSession::savedGamePath() const {
    return ::savedGamePath(m_folder);
}

QString GameSession::statisticsPath() const {
    return ::statisticsPath(m_folder);
}

QString GameSession::dailyPath() const {
    return dailyRecordPath(m_folder);
}

bool GameSession::isPlayingDaily(const QDate& day) const {
    return m_origin == Origin::Daily && m_dailyDate == day && m_state.hasPuzzle() && !m_finished;
}

void GameSession::start(const Puzzle& puzzle, Origin origin, const QString& dictionary,
                        const QDate& date, const GradeCuts& cuts) {
    m_state.beginNewPuzzle();
    m_state.offerPuzzle(puzzle);
    m_code = encodePuzzleCode(puzzle);
    m_grade = gradeOf(puzzle, cuts);
    m_origin = origin;
    m_dictionary = origin == Origin::Search ? dictionary : QString();
    m_dailyDate = origin == Origin::Daily ? date : QDate();
    m_finished = false;
    m_begun = true;
    m_clock.setHeld(GameClock::Paused, false);
    m_clock.start();
    // The key is built from the grade, origin and dictionary, so it can only be taken once all
    // three are those of the new puzzle.
    const StatisticsKey key = statisticsKey();
    changeStatistics([&](Statistics& s) { s.recordStarted(key); });
    // A new game: the saved game is this copy's from now on.
    m_lastSaved.reset();
    // With this false and no last save, savedGameIsOurs says yes without reading the file, so the
    // save below replaces whatever another copy left there.
    m_savedElsewhere = false;
    saveGame();
}

// Both failures return before any member is changed, so the session stays as it was. Unlike start,
// this records no new start in the statistics.
bool GameSession::resume(const QString& dictionary) {
    const std::optional<SavedGame> saved = readSavedGame(savedGamePath());
    if (!saved)
        return false;
    const PuzzleCodeResult decoded = decodePuzzleCode(saved->code);
    if (!decoded.puzzle)
        return false;
    const QLatin1StringView dailyPrefix(kDailyGradePrefix);
    // "daily 2026-03-05" loses its first six characters and the rest is read as a date. A grade
    // without the prefix, or with a date that cannot be read, leaves the day invalid, and the game
    // is then not a daily one.
    const QDate day = saved->grade.startsWith(dailyPrefix)
                          ? QDate::fromString(saved->grade.mid(dailyPrefix.size()), Qt::ISODate)
                          : QDate();
    // A game saved from another dictionary than the one given comes back as a code's, and from
    // then on counts under the key with no dictionary.
    m_origin = day.isValid()                                                     ? Origin::Daily
               : !saved->dictionary.isEmpty() && saved->dictionary == dictionary ? Origin::Search
                                                                                 : Origin::Code;
    m_state.beginNewPuzzle();
    m_state.offerPuzzle(*decoded.puzzle);
    m_code = encodePuzzleCode(*decoded.puzzle);
    m_grade = gradeOf(*decoded.puzzle);
    // Graded by the cut points of the list it came from, which need not be loaded now.
    for (Grade grade : {Grade::Easy, Grade::Medium, Grade::Hard}) {
        // A daily game's saved text matches none of the three names, so it keeps the grade just
        // measured with the shipped cut points.
        if (saved->grade == gradeName(grade))
            m_grade = grade;
    }
    m_dictionary = m_origin == Origin::Search ? dictionary : QString();
    m_dailyDate = day;
    m_finished = false;
    if (m_state.restoreHistory(saved->history, saved->cursor) && saved->assisted)
        m_state.markAssisted();
    m_begun = true;
    m_state.setPaused(saved->paused);
    // Held before the clock starts, so a game saved while paused counts no time on its return.
    m_clock.setHeld(GameClock::Paused, m_state.isPaused());
    m_clock.start(saved->elapsedMs);
    // Written once, with its history back: never first without it.
    m_lastSaved.reset();
    m_savedElsewhere = false;
    saveGame();
    return true;
}

// Only counts: the puzzle and its saved game stay as they are. Call it once, before start or
// clear, because start replaces the key it counts under and clear empties the code it checks.
void GameSession::abandon() {
    if (!m_state.hasPuzzle() || m_finished || m_code.isEmpty())
        return;
    const StatisticsKey key = statisticsKey();
    changeStatistics([&](Statistics& s) { s.recordAbandoned(key); });
}

// Emptying m_code is what closes the game: saveGame, finish and abandon then return at once, and
// the status and result texts are empty, though m_state may still hold the puzzle. The saved game
// goes without anything being counted.
void GameSession::clear() {
    dropSavedGame();
    m_code.clear();
    m_clock.clear();
    m_clock.setHeld(GameClock::Paused, false);
}

// Pausing needs an open game, but lifting a pause is allowed at any time.
void GameSession::setPaused(bool paused) {
    if (paused && (m_finished || m_code.isEmpty()))
        return;
    if (paused == m_state.isPaused())
        return;
    m_state.setPaused(paused);
    // Both holds are read back from m_state after the change, so the clock follows the state and
    // not the argument.
    m_clock.setHeld(GameClock::SolutionShown, m_state.play().solutionShown);
    m_clock.setHeld(GameClock::Paused, m_state.isPaused());
    saveGame(true);
}

MoveOutcome GameSession::play(const Move& move) {
    const MoveOutcome outcome = m_state.apply(move);
    m_clock.setHeld(GameClock::SolutionShown, m_state.play().solutionShown);
    // Saves after any move that had an effect; saveGame itself skips those that leave the stored
    // game the same.
    if (outcome.kind != MoveOutcome::Kind::Nothing)
        saveGame();
    return outcome;
}

// Only a solved verdict ends the game. Any other is handed to the caller and play goes on.
std::optional<BoardVerdict> GameSession::completionTick() {
    const std::optional<BoardVerdict> verdict = m_state.takeCompletionAnnouncement();
    if (verdict && verdict->kind == BoardVerdict::Kind::Solved)
        finish();
    return verdict;
}

void GameSession::finish() {
    if (m_finished || m_code.isEmpty())
        return;
    // Set first, so that a second call counts nothing and no later save can bring back the file
    // removed below.
    m_finished = true;
    // Stopped before elapsedMs is read, so the time recorded is the one the status line and the
    // result go on showing.
    m_clock.finish();
    const StatisticsKey key = statisticsKey();
    const qint64 ms = m_clock.elapsedMs();
    const bool assisted = m_state.play().assisted;
    const QDate today = QDate::currentDate();
    changeStatistics([&](Statistics& s) { s.recordSolved(key, ms, assisted, today); });
    if (m_origin == Origin::Daily) {
        // The daily record gets the puzzle's own day, the statistics the current one: the puzzle
        // of 4 May solved on 5 May is entered under 4 May in the record.
        const QDate day = m_dailyDate;
        changeDaily([&](DailyRecord& d) { d.recordSolved(day, assisted); });
    }
    dropSavedGame();
}

// Marks the game as helped once, and saves at once so that the mark survives a restart.
void GameSession::solutionSeen() {
    if (!m_state.hasPuzzle() || m_finished || m_state.play().assisted)
        return;
    m_state.markAssisted();
    saveGame();
}

void GameSession::keepClock() {
    saveGame(true);
}

void GameSession::refresh() {
    m_statistics = Statistics::load(statisticsPath());
    m_daily = DailyRecord::load(dailyPath());
}

// Goes through the locked rewrites, so the files are emptied along with the copies in memory.
void GameSession::resetStatistics() {
    changeStatistics([](Statistics& s) { s.clear(); });
    changeDaily([](DailyRecord& d) { d.clear(); });
}

QString GameSession::statusText() const {
    if (!m_state.hasPuzzle() || m_code.isEmpty())
        return {};
    const QString kind = m_origin == Origin::Daily
                             ? QCoreApplication::translate("GameSession", "English daily %1")
                                   .arg(QLocale().toString(m_dailyDate, QLocale::ShortFormat))
                             : gradeTitle(m_grade);
    QString text = QStringLiteral("%1 \u00b7 %2").arg(kind, formatElapsed(m_clock.elapsedMs()));
    // One suffix at most, the first that applies: a helped game that is paused reads "paused", and
    // a helped one that is finished reads "solved".
    if (m_state.isPaused())
        text += QStringLiteral(" \u00b7 ") + QCoreApplication::translate("GameSession", "paused");
    else if (m_finished)
        text += QStringLiteral(" \u00b7 ") + QCoreApplication::translate("GameSession", "solved");
    else if (m_state.play().assisted)
        text += QStringLiteral(" \u00b7 ") + QCoreApplication::translate("GameSession", "helped");
    return text;
}

QString GameSession::statusLine() const {
    if (!m_begun && !m_state.hasPuzzle())
        return QCoreApplication::translate("GameSession",
                                           "Begin with Create (Ctrl+N) or Today's Puzzle (Ctrl+T)");
    return statusText();
}

QString GameSession::resultText(bool withCode) const {
    if (!m_finished || m_code.isEmpty())
        return {};
    ResultFacts facts;
    facts.daily = m_origin == Origin::Daily;
    facts.date = m_dailyDate;
    facts.elapsedMs = m_clock.elapsedMs();
    facts.helped = m_state.play().assisted;
    // Counted at the puzzle's date and not today's, so the text stays the same when it is asked
    // for on a later day.
    facts.streak = facts.daily ? m_daily.streak(m_dailyDate) : 0;
    // A daily result leaves the code out even when withCode is true.
    facts.code = withCode && !facts.daily ? m_code : QString();
    facts.grade = gradeTitle(m_grade);
    return shareableResult(facts);
}

QString GameSession::statisticsReport(const QDate& today) const {
    QStringList lines;
    lines << QCoreApplication::translate("GameSession",
                                         "Today's puzzle: %1 days solved, streak %2, longest %3")
                 .arg(m_daily.daysSolved())
                 .arg(m_daily.streak(today))
                 .arg(m_daily.longestStreak());
    // Each key adds five lines: an empty one, a heading and three of figures. An empty dictionary
    // stands for puzzle codes, as statisticsKey leaves it, and an empty grade is shown as Any.
    for (const auto& [key, s] : m_statistics.all()) {
        const QString where = key.dictionary.isEmpty()
                                  ? QCoreApplication::translate("GameSession", "Puzzle codes")
                                  : key.dictionary;
        const std::optional<qint64> median = s.medianMs();
        lines << QString()
              << QStringLiteral("%1, %2").arg(
                     where, gradeTitle(key.grade.isEmpty() ? gradeName(Grade::Any) : key.grade))
              << QCoreApplication::translate("GameSession",
                                             "  started %1, solved %2, without help %3")
                     .arg(s.started)
                     .arg(s.solved)
                     .arg(s.solvedUnassisted)
              << QCoreApplication::translate("GameSession", "  best %1, median %2")
                     .arg(s.bestMs ? formatElapsed(*s.bestMs) : QStringLiteral("-"),
                          median ? formatElapsed(*median) : QStringLiteral("-"))
              << QCoreApplication::translate("GameSession", "  streak %1, longest %2")
                     .arg(s.currentStreak)
                     .arg(s.longestStreak);
    }
    if (m_statistics.all().empty())
        lines << QString() << QCoreApplication::translate("GameSession", "No puzzles played yet.");
    return lines.join(u'\n');
}

QString GameSession::takeUnwritten() {
    // Emptied as it is read, so each failure is reported once and noteWrite can take the next.
    return std::exchange(m_unwritten, QString());
}

StatisticsKey GameSession::statisticsKey() const {
    // Shared codes come from no dictionary of ours; today's puzzle from the shipped list.
    QString dictionary;
    if (m_origin == Origin::Daily)
        dictionary = QStringLiteral("english1.txt");
    else if (m_origin == Origin::Search)
        dictionary = statisticsDictionaryName(m_dictionary);
    return {dictionary, gradeName(m_grade)};
}

void GameSession::noteWrite(bool written, const QString& path) {
    // The first failed path is kept until takeUnwritten; later failures before that are not noted.
    if (!written && m_unwritten.isEmpty())
        m_unwritten = path;
}

// Another copy of the game may have written since this one read: the change is made to what the
// file holds now, under the file's lock, so that neither copy loses the other's.
void GameSession::changeStatistics(const std::function<void(Statistics&)>& change) {
    // Held until the function returns, so that the load, the change and the save happen under one
    // lock.
    const FileEditLock lock(statisticsPath());
    refresh();
    change(m_statistics);
    noteWrite(m_statistics.save(statisticsPath()), statisticsPath());
}

void GameSession::changeDaily(const std::function<void(DailyRecord&)>& change) {
    const FileEditLock lock(dailyPath());
    m_daily = DailyRecord::load(dailyPath());
    change(m_daily);
    noteWrite(m_daily.save(dailyPath()), dailyPath());
}

// The saved game is the copy's that wrote it last: once another copy has written or removed
// it, this one leaves it alone, and never brings back a game solved there.
bool GameSession::savedGameIsOurs() const {
    // A game given up to another copy stays given up. Without a last save to compare, the file
    // counts as ours, as it must for the first save after start or resume.
    if (m_savedElsewhere || !m_lastSaved)
        return !m_savedElsewhere;
    // The whole content is compared, so a file that was removed, or that differs only in its
    // elapsed time, is no longer ours.
    return readSavedGame(savedGamePath()) == m_lastSaved;
}

void GameSession::saveGame(bool withClock) {
    if (!m_state.hasPuzzle() || m_finished || m_code.isEmpty())
        return;
    SavedGame game;
    game.code = m_code;
    // A path the file's one line cannot hold is left out: the game comes back as a code's.
    game.dictionary = fitsOneLine(m_dictionary) ? m_dictionary : QString();
    // The day is stored in place of the grade, as in "daily 2026-03-05", and resume needs this
    // very form to find it again.
    game.grade = m_origin == Origin::Daily
                     ? QLatin1StringView(kDailyGradePrefix) + m_dailyDate.toString(Qt::ISODate)
                     : gradeName(m_grade);
    game.history = m_state.history();
    game.cursor = m_state.historyCursor();
    game.elapsedMs = m_clock.elapsedMs();
    game.assisted = m_state.play().assisted;
    game.paused = m_state.isPaused();
    game = storableSavedGame(game); // as the file will hold it, to compare with what it holds
    // A click that changes nothing stored writes nothing; the clock alone is written when the
    // window goes.
    if (m_lastSaved && !withClock) {
        SavedGame same = game;
        // Takes the clock out of the comparison: the same board saved at 60,000 ms and seen again
        // at 65,000 ms writes nothing, unless withClock asks for it.
        same.elapsedMs = m_lastSaved->elapsedMs;
        if (same == *m_lastSaved)
            return;
    }
    if (!savedGameIsOurs()) {
        // Stays set until start or resume, so this copy writes nothing more for the current game.
        m_savedElsewhere = true;
        return;
    }
    const bool written = writeSavedGame(savedGamePath(), game);
    // After a failed write nothing is remembered, so the next call is not skipped as unchanged and
    // tries again.
    m_lastSaved = written ? std::optional(game) : std::nullopt;
    noteWrite(written, savedGamePath());
}

void GameSession::dropSavedGame() {
    // Asked before the reset, since without m_lastSaved the answer would be yes and another copy's
    // game could be removed.
    const bool ours = savedGameIsOurs();
    m_lastSaved.reset();
    if (!ours)
        return;
    noteWrite(removeSavedGame(savedGamePath()), savedGamePath());
}
