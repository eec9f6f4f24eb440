// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/daily_record.h"

#include <algorithm>

namespace {

// Version 2 added the helped days' mark.
const OwnFileFormat kFormat{QLatin1StringView("daily puzzles"), 2};
const QLatin1StringView kHelpedMark(" helped");
// A line takes at most 17 characters, 10 for the date and 7 for the mark, which leaves 2 for its
// end. A full record thus needs at most 80,000 * 19 + 64 = 1,520,064 bytes, below the 2,097,152
// that read accepts.
static_assert(DailyRecord::kMaxDays * 19 + 64 < DailyRecord::kMaxFileBytes);

std::optional<QDate> dayOf(const QString& line) {
    const QDate day = QDate::fromString(line, Qt::ISODate);
    // Qt also parses a date followed by other text, such as a time; writing the day back and
    // comparing rejects such a line.
    if (!day.isValid() || day.toString(Qt::ISODate) != line)
        return std::nullopt;
    return day;
}

} // namespace

void DailyRecord::recordSolved(const QDate& day, bool helped) {
    // ISO dates have four-digit years; the calendar has no year 0.
    if (!day.isValid() || day.year() < 1 || day.year() > 9999)
        return;
    const bool first = m_days.insert(day).second;
    // Only a day's first solve can set the mark, so a helped replay never marks a day solved
    // unaided.
    if (!helped)
        m_helped.erase(day);
    else if (first)
        m_helped.insert(day);
    // One call adds at most one day, so dropping one is enough. In a full record, a new day older
    // than the rest is itself dropped.
    if (m_days.size() > kMaxDays) {
        m_helped.erase(*m_days.begin());
        m_days.erase(m_days.begin());
    }
}

int DailyRecord::streak(const QDate& today) const {
    QDate day = isSolved(today) ? today : today.addDays(-1);
    int days = 0;
    while (isSolved(day)) {
        ++days;
        day = day.addDays(-1);
    }
    return days;
}

int DailyRecord::longestStreak() const {
    int longest = 0, run = 0;
    QDate previous;
    for (const QDate& day : m_days) {
        // Relies on the set's ascending order: days 1, 2, 3, 5, 6 give runs 1, 2, 3, 1, 2, so 3.
        run = previous.isValid() && previous.addDays(1) == day ? run + 1 : 1;
        longest = std::max(longest, run);
        previous = day;
    }
    return longest;
}

QStringList DailyRecord::toLines() const {
    QStringList lines{kFormat.header()};
    for (const QDate& day : m_days)
        lines << day.toString(Qt::ISODate) + (isHelped(day) ? QString(kHelpedMark) : QString());
    return lines;
}

OwnFile<DailyRecord> DailyRecord::fromLines(const OwnFileLines& file) {
    OwnFile<DailyRecord> result;
    const LineTally tally = readLines(file, kFormat, [&](const QString& line) {
        const bool helped = line.endsWith(kHelpedMark);
        const std::optional<QDate> day = dayOf(helped ? line.chopped(kHelpedMark.size()) : line);
        // Repeated dates merge here: one plain line clears the mark, whichever comes first.
        if (day)
            result.value.recordSolved(*day, helped);
        return day.has_value();
    });
    result.verdict = tally.verdict();
    return result;
}

bool DailyRecord::save(const QString& path) const {
    return writeOwnFile(path, kFormat, toLines());
}

OwnFile<DailyRecord> DailyRecord::read(const QString& path) {
    return readOwnFile<DailyRecord>(path, kMaxFileBytes, fromLines);
}
