// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the statistics window draws, worked out from the records: the solve times of a grade in
// bins with the best and the median, the ten best times, and a calendar of the daily puzzles.
#pragma once

#include "game/daily_record.h"
#include "game/statistics.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One solve without help: its time and its day (invalid when the record kept none).
struct TimedSolve {
    qint64 ms = 0;
    QDate day;

    bool operator==(const TimedSolve&) const = default;
};

// The grades the window shows: Easy, Medium and Hard always, then any other the records hold,
// in order; a record not split by grade counts under "Any".
QStringList chartGrades(const Statistics& statistics);

// The timed solves of a grade, of every dictionary, oldest first within each.
std::vector<TimedSolve> solvesOfGrade(const Statistics& statistics, const QString& grade);

// The fastest solves first, at most count of them; of equal times the earlier day first, a
// solve without a day last.
std::vector<TimedSolve> bestSolves(std::vector<TimedSolve> solves, std::size_t count = 10);

struct TimeHistogram {
    qint64 firstMs = 0; // where the first bin starts
    qint64 binMs = 0;   // the width of every bin
    std::vector<qint64> counts;
    // The last bin also holds every time past its end: a few very slow solves would otherwise
    // squeeze all the others into one bin.
    bool lastIsOpen = false;
    std::optional<qint64> bestMs;
    std::optional<qint64> medianMs;

    // The bin a time falls in; -1 without bins.
    int binOf(qint64 ms) const;
    qint64 binStart(int bin) const { return firstMs + bin * binMs; }

    bool operator==(const TimeHistogram&) const = default;
};

// At most maxBins bins of a round width (1, 2, 5, 10, 15, 20 or 30 seconds or minutes, hours
// from 1, 2, 3, 6 and 12, then days doubling from 1), the first starting at a multiple of the
// width. The
// bins reach the slowest time, or, when that is more than three times the 90th percentile, three
// times that percentile, with the last bin open.
TimeHistogram timeHistogram(const std::vector<qint64>& times, int maxBins = 12);

enum class DayState {
    Unplayed, // before the first day solved
    Solved,
    Helped,
    Missed, // a day gone by unsolved
    Open,   // today, unsolved
    Coming, // after today
};

struct CalendarMonth {
    int year = 0;
    int month = 0;
    std::vector<DayState> days; // from the 1st

    bool operator==(const CalendarMonth&) const = default;
};

struct DailyCalendar {
    std::vector<CalendarMonth> months; // oldest first, the last of them today's
    int streak = 0;
    int longestStreak = 0;
    int solved = 0; // of the days shown, helped ones included
    int helped = 0;
    int missed = 0;

    bool operator==(const DailyCalendar&) const = default;
};

// The months up to today's, whole, as the daily record tells them.
DailyCalendar dailyCalendar(const DailyRecord& record, const QDate& today, int months = 12);
