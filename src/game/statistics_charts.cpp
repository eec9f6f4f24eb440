// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/statistics_charts.h"

#include "game/difficulty.h"

#include <algorithm>
#include <array>

namespace {

// Turns the stored records into plain values to draw, changing none of them. A grade from
// chartGrades() selects its timed solves through solvesOfGrade(), and bestSolves() ranks such a
// list. timeHistogram() works on bare times: it settles how far the bins reach, then their width,
// then counts each time through binOf(). dailyCalendar() stands apart and reads only the daily
// record.
constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;

// Must stay in ascending order, since roundWidth() takes the first width that fits.
constexpr std::array kRoundWidths{
    kSecond, 2 * kSecond, 5 * kSecond, 10 * kSecond, 15 * kSecond, 20 * kSecond, 30 * kSecond,
    kMinute, 2 * kMinute, 5 * kMinute, 10 * kMinute, 15 * kMinute, 20 * kMinute, 30 * kMinute,
    kHour,   2 * kHour,   3 * kHour,   6 * kHour,    12 * kHour};

// The bins a width needs from the first multiple of it at or below lowest up to reach.
qint64 binsNeeded(qint64 lowest, qint64 reach, qint64 width) {
    return (reach - lowest / width * width) / width + 1;
}

// Times from 47 s to 130 s with 12 bins at most: widths of 1, 2 and 5 s need 84, 43 and 18 bins,
// while 10 s needs 10, counted from 40 s, and is taken.
qint64 roundWidth(qint64 lowest, qint64 reach, int maxBins) {
    for (const qint64 width : kRoundWidths) {
        if (binsNeeded(lowest, reach, width) <= maxBins)
            return width;
    }
    qint64 width = kDay;
    // Ends because a width above reach needs a single bin; this relies on maxBins being at least
    // 1, which timeHistogram() checks first.
    while (binsNeeded(lowest, reach, width) > maxBins)
        width *= 2;
    return width;
}

} // namespace

QStringList chartGrades(const Statistics& statistics) {
    QStringList grades{gradeName(Grade::Easy), gradeName(Grade::Medium), gradeName(Grade::Hard)};
    QStringList others;
    for (const auto& [key, s] : statistics.all()) {
        const QString grade = key.grade.isEmpty() ? gradeName(Grade::Any) : key.grade;
        if (!grades.contains(grade) && !others.contains(grade))
            others << grade;
    }
    // The records are ordered by dictionary before grade, so the other grades can turn up in any
    // order.
    others.sort();
    return grades + others;
}

std::vector<TimedSolve> solvesOfGrade(const Statistics& statistics, const QString& grade) {
    std::vector<TimedSolve> solves;
    for (const auto& [key, s] : statistics.all()) {
        // The same reading of an empty grade as in chartGrades(), so that each name listed there
        // finds its records.
        if ((key.grade.isEmpty() ? gradeName(Grade::Any) : key.grade) != grade)
            continue;
        for (std::size_t i = 0; i < s.timesMs.size(); ++i)
            solves.push_back({s.timesMs[i], i < s.timeDays.size() ? s.timeDays[i] : QDate()});
    }
    return solves;
}

std::vector<TimedSolve> bestSolves(std::vector<TimedSolve> solves, std::size_t count) {
    const auto before = [](const TimedSolve& a, const TimedSolve& b) {
        if (a.ms != b.ms)
            return a.ms < b.ms;
        // An invalid QDate compares as earlier than any valid one, so without this test undated
        // solves would win ties.
        if (a.day.isValid() != b.day.isValid())
            return a.day.isValid();
        return a.day < b.day;
    };
    const std::size_t kept = std::min(count, solves.size());
    std::partial_sort(solves.begin(), solves.begin() + std::ptrdiff_t(kept), solves.end(), before);
    solves.resize(kept);
    return solves;
}

int TimeHistogram::binOf(qint64 ms) const {
    if (counts.empty())
        return -1;
    // Times outside the bins go to the first or last one, so the result is always a valid index
    // while there are bins.
    const qint64 bin = ms < firstMs ? 0 : (ms - firstMs) / binMs;
    return int(std::min<qint64>(bin, qint64(counts.size()) - 1));
}

TimeHistogram timeHistogram(const std::vector<qint64>& times, int maxBins) {
    TimeHistogram histogram;
    if (times.empty() || maxBins < 1)
        return histogram;
    std::vector<qint64> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const qint64 lowest = sorted.front();
    const qint64 slowest = sorted.back();
    // The index rounds down: of ten times it is the ninth, of two the faster. Times of 10 s and 60
    // s thus give a reach of 30 s.
    const qint64 percentile90 = sorted[(sorted.size() - 1) * 9 / 10];
    const qint64 reach =
        percentile90 > 0 && slowest > 3 * percentile90 ? 3 * percentile90 : slowest;
    histogram.binMs = roundWidth(lowest, reach, maxBins);
    histogram.firstMs = lowest / histogram.binMs * histogram.binMs;
    histogram.counts.assign(std::size_t(binsNeeded(lowest, reach, histogram.binMs)), 0);
    const int last = int(histogram.counts.size()) - 1;
    // A bin excludes its own end, hence >=. The test uses the bin's end, not reach, because
    // rounding to whole bins can still cover the slowest time.
    histogram.lastIsOpen = slowest >= histogram.binStart(last) + histogram.binMs;
    for (const qint64 ms : sorted)
        ++histogram.counts[std::size_t(histogram.binOf(ms))];
    histogram.bestMs = lowest;
    histogram.medianMs = medianOf(sorted);
    return histogram;
}

DailyCalendar dailyCalendar(const DailyRecord& record, const QDate& today, int months) {
    DailyCalendar calendar;
    calendar.streak = record.streak(today);
    calendar.longestStreak = record.longestStreak();
    const QDate first = record.firstDay();
    // Counting back from the 1st keeps every start on a 1st; addMonths() from a 31st would land on
    // other days in shorter months.
    const QDate thisMonth(today.year(), today.month(), 1);
    for (int back = months - 1; back >= 0; --back) {
        const QDate start = thisMonth.addMonths(-back);
        CalendarMonth month{start.year(), start.month(), {}};
        // The first matching state wins, so today unsolved is Open, never Missed, and with no
        // first day nothing is Missed.
        for (QDate day = start; day.month() == start.month(); day = day.addDays(1)) {
            const DayState state = day > today                      ? DayState::Coming
                                   : record.isHelped(day)           ? DayState::Helped
                                   : record.isSolved(day)           ? DayState::Solved
                                   : day == today                   ? DayState::Open
                                   : first.isValid() && day > first ? DayState::Missed
                                                                    : DayState::Unplayed;
            // A helped day adds to both solved and helped.
            calendar.solved += state == DayState::Solved || state == DayState::Helped;
            calendar.helped += state == DayState::Helped;
            calendar.missed += state == DayState::Missed;
            month.days.push_back(state);
        }
        calendar.months.push_back(std::move(month));
    }
    return calendar;
}
