// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The days on which today's puzzle was solved, with or without help, and the streak of days they
// make.
#pragma once

#include "game/own_files.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <set>

class DailyRecord {
public:
    // The oldest days go beyond this many: over two hundred years of puzzles.
    static constexpr std::size_t kMaxDays = 80'000;

    static constexpr qint64 kMaxFileBytes = 2 * 1024 * 1024;

    // A day of the years 1 to 9999, the ones the file can hold; any other is passed over. A day
    // counts as helped while every solve of it was helped.
    void recordSolved(const QDate& day, bool helped = false);
    bool isSolved(const QDate& day) const { return m_days.count(day) != 0; }
    bool isHelped(const QDate& day) const { return m_helped.count(day) != 0; }
    // The first day solved; invalid before any.
    QDate firstDay() const { return m_days.empty() ? QDate() : *m_days.begin(); }
    // Days solved in a row up to today, or up to yesterday while today is still open.
    int streak(const QDate& today) const;
    int longestStreak() const;
    int daysSolved() const { return int(m_days.size()); }
    void clear() {
        m_days.clear();
        m_helped.clear();
    }

    // A header line, then one ISO date a line, oldest first, " helped" after a helped day's.
    QStringList toLines() const;
    // The days of the lines, in any order; a damaged line costs only its day.
    static OwnFile<DailyRecord> fromLines(const OwnFileLines& file);
    // Refused for a file of a newer version, which is never replaced.
    bool save(const QString& path) const;
    // What the file holds; one that cannot be read whole is kept aside (see readOwnFile).
    static OwnFile<DailyRecord> read(const QString& path);
    static DailyRecord load(const QString& path) { return read(path).value; }

    bool operator==(const DailyRecord&) const = default;

private:
    std::set<QDate> m_days;
    std::set<QDate> m_helped; // of m_days
};
