// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's record: puzzles started and solved, times and streaks, per dictionary.
#pragma once

#include "game/own_files.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <map>
#include <optional>
#include <utility>
#include <vector>

// Statistics are kept per dictionary, and may be split further by a grade of puzzle.
struct StatisticsKey {
    QString dictionary; // the dictionary's file name, see statisticsDictionaryName()
    QString grade;      // empty: not split by grade

    bool operator==(const StatisticsKey&) const = default;
};
bool operator<(const StatisticsKey& a, const StatisticsKey& b);

// The file name of the dictionary without its folder: the same word list counts as one when the
// program folder moves or another copy of the game is run.
QString statisticsDictionaryName(const QString& dictionaryPath);

struct PuzzleStatistics {
    qint64 started = 0;
    qint64 solved = 0;
    qint64 solvedUnassisted = 0;
    qint64 currentStreak = 0; // unassisted solves since the last assisted or abandoned game
    qint64 longestStreak = 0;
    // Times are of unassisted solves only: a solve with the solution seen times nothing.
    std::optional<qint64> bestMs;
    std::vector<qint64> timesMs; // oldest first; the last kMaxTimes of them
    // The day of each of timesMs, in the same order: invalid for a time kept by a version of the
    // game that kept no days.
    std::vector<QDate> timeDays;

    // The middle time, or the mean of the two middle ones (rounded down); none before a solve.
    std::optional<qint64> medianMs() const;

    bool operator==(const PuzzleStatistics&) const = default;
};

// The middle time, or the mean of the two middle ones (rounded down); none of no times.
std::optional<qint64> medianOf(std::vector<qint64> times);

class Statistics {
public:
    // The file stays far below the read limit: times beyond this many are dropped, oldest first.
    static constexpr std::size_t kMaxTimes = 100'000;
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

    void recordStarted(const StatisticsKey& key);
    // day: when it was solved, kept with the time.
    void recordSolved(const StatisticsKey& key, qint64 ms, bool assisted, const QDate& day = {});
    // A game left unsolved (a new puzzle, another dictionary) ends the streak.
    void recordAbandoned(const StatisticsKey& key);

    // Zero counts for a key without a record.
    PuzzleStatistics of(const StatisticsKey& key) const;
    const std::map<StatisticsKey, PuzzleStatistics>& all() const { return m_records; }
    void clear() { m_records.clear(); }

    // A header line, then one line per key: the names percent-encoded ("-" when empty), the
    // counts, the best time or "-", the times. A key with days of its times has a second line:
    // "@days", the names, then the ISO days of its last times ("-" for one without), so that
    // the first lines read as they always have. The lines stay within maxBytes (with their line
    // ends): the least played keys are left out of lines that would not.
    QStringList toLines(qint64 maxBytes = kMaxFileBytes) const;
    // The lines toLines() writes, in any order; a damaged line, or a key's second line, costs
    // only itself.
    static OwnFile<Statistics> fromLines(const OwnFileLines& file);

    // Through a temporary file renamed over the old one; creates the folder. False on failure,
    // the old file kept, and for a file of a newer version, which is never replaced.
    bool save(const QString& path) const;
    // What the file holds; one that cannot be read whole is kept aside (see readOwnFile).
    static OwnFile<Statistics> read(const QString& path);
    static Statistics load(const QString& path) { return read(path).value; }

    bool operator==(const Statistics&) const = default;

private:
    void takeDays(const std::vector<std::pair<StatisticsKey, std::vector<QDate>>>& days,
                  LineTally& tally);

    std::map<StatisticsKey, PuzzleStatistics> m_records;
};
