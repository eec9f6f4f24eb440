// The days on which today's puzzle was solved, and the streak of days they make.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <set>

class DailyRecord {
public:
    void recordSolved(const QDate& day) { m_days.insert(day); }
    bool isSolved(const QDate& day) const { return m_days.count(day) != 0; }
    // Days solved in a row up to today, or up to yesterday while today is still open.
    int streak(const QDate& today) const;
    int longestStreak() const;
    int daysSolved() const { return int(m_days.size()); }
    void clear() { m_days.clear(); }

    // A header line, then one ISO date a line, oldest first.
    QStringList toLines() const;
    static std::optional<DailyRecord> fromLines(const QStringList& lines);
    bool save(const QString& path) const;
    // Empty when the file is missing, not a regular file, too large or damaged.
    static DailyRecord load(const QString& path);

private:
    std::set<QDate> m_days;
};
