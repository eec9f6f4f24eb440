// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GameSession: a game beyond its board. Where the puzzle came from, its code, grade and clock,
// the statistics, the daily record and the saved game live here, below the window, which asks
// the session to start, resume, play or abandon and paints what it answers.
#pragma once

#include "game/daily_record.h"
#include "game/difficulty.h"
#include "game/game_clock.h"
#include "game/game_state.h"
#include "game/saved_game.h"
#include "game/statistics.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class GameSession {
public:
    enum class Origin { Search, Code, Daily };

    explicit GameSession(GameClock::TimeSource now = GameClock::steadyMilliseconds);

    // Where the saved game, the statistics and the daily record are kept; the last two are
    // read now, and records of earlier versions taken over.
    void setFolder(const QString& folder);
    QString folder() const { return m_folder; }
    QString savedGamePath() const;
    QString statisticsPath() const;
    QString dailyPath() const;

    GameState& state() { return m_state; }
    const GameState& state() const { return m_state; }
    // The puzzle's code; empty without a puzzle.
    QString code() const { return m_state.hasPuzzle() ? m_code : QString(); }
    Grade grade() const { return m_grade; }
    Origin origin() const { return m_origin; }
    QDate dailyDate() const { return m_dailyDate; }
    bool isFinished() const { return m_finished; }
    // A puzzle of today's date is on the board, unsolved.
    bool isPlayingDaily(const QDate& day) const;
    GameClock& clock() { return m_clock; }
    const GameClock& clock() const { return m_clock; }
    const Statistics& statistics() const { return m_statistics; }
    const DailyRecord& dailyRecord() const { return m_daily; }

    // A new puzzle on the board, counted as started; the game before it is abandoned. dictionary
    // is the list a search made it from (kept for the statistics and the saved game), date the
    // day of a daily puzzle, cuts the cut points it is graded by (that list's own for a search).
    void start(const Puzzle& puzzle, Origin origin, const QString& dictionary = {},
               const QDate& date = {}, const GradeCuts& cuts = kShippedGradeCuts);
    // The saved game put back, read, restored and written once; false when there is none to
    // use. dictionary is the list loaded now: a game made from another one comes back as a
    // code's. The game keeps the grade it was saved with.
    bool resume(const QString& dictionary);
    // The game on the board, unsolved, counts against the streak.
    void abandon();
    // No puzzle any more (a failed search, another dictionary): nothing kept of the game.
    void clear();

    // The one way the player changes the game; saved when what is saved changed.
    MoveOutcome play(const Move& move);
    // The completion check's tick: the verdict to announce, if one is due; a solved board ends
    // the game, counted and no longer saved.
    std::optional<BoardVerdict> completionTick();
    // The game paused or going on: the board hidden and the clock held meanwhile; kept in the
    // saved game, so that a game left paused comes back paused. Only a game in play pauses.
    void setPaused(bool paused);
    bool isPaused() const { return m_state.isPaused(); }
    // The solution printed or copied: help, as showing it is.
    void solutionSeen();
    // The clock written as it stands, when the window closes or goes out of sight.
    void keepClock();
    // The statistics and the daily record as the files hold them now, which another copy of the
    // game may have written.
    void refresh();
    // Every statistic and the daily record started afresh.
    void resetStatistics();

    // What the status line shows: "Medium · 1:23", "Daily 19 Dec 2026 · 0:18 · solved"; empty
    // without a puzzle.
    QString statusText() const;
    // The status line: statusText, or on a fresh start before any puzzle how to begin.
    QString statusLine() const;
    // The result of the solved game to share, which gives nothing of the solution away: "Quintrel
    // daily 19 Dec 2026 · 1:32 · no hints · streak 4"; another puzzle is named by its code when
    // withCode is asked for. Empty until the game is solved.
    QString resultText(bool withCode) const;

    // The statistics and the daily record as the statistics window lists them.
    QString statisticsReport(const QDate& today) const;

    // The first of the player's files that could not be written since the last call; empty
    // when every write went through.
    QString takeUnwritten();

private:
    StatisticsKey statisticsKey() const;
    void changeStatistics(const std::function<void(Statistics&)>& change);
    void changeDaily(const std::function<void(DailyRecord&)>& change);
    bool savedGameIsOurs() const;
    // withClock: written even when only the clock moved on.
    void saveGame(bool withClock = false);
    void dropSavedGame();
    void finish();
    void noteWrite(bool written, const QString& path);

    GameState m_state;
    GameClock m_clock;
    QString m_folder;
    QString m_code;
    QString m_dictionary;
    Grade m_grade = Grade::Any;
    Origin m_origin = Origin::Code;
    QDate m_dailyDate;
    bool m_finished = false; // solved: not saved, not resumed
    bool m_begun = false;    // a puzzle was on the board in this run
    Statistics m_statistics;
    DailyRecord m_daily;
    std::optional<SavedGame> m_lastSaved; // what this copy last wrote to the saved game
    bool m_savedElsewhere = false;        // another copy has written the saved game since
    QString m_unwritten;
};
