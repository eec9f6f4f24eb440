#include "game/daily_record.h"

#include "settings/text_lines.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr char kHeader[] = "Quintrel daily puzzles 1";
constexpr qint64 kMaxFileBytes = 1024 * 1024;

} // namespace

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
        run = previous.isValid() && previous.addDays(1) == day ? run + 1 : 1;
        longest = std::max(longest, run);
        previous = day;
    }
    return longest;
}

QStringList DailyRecord::toLines() const {
    QStringList lines{QString::fromLatin1(kHeader)};
    for (const QDate& day : m_days)
        lines << day.toString(Qt::ISODate);
    return lines;
}

std::optional<DailyRecord> DailyRecord::fromLines(const QStringList& lines) {
    if (lines.isEmpty() || lines[0] != QLatin1String(kHeader))
        return std::nullopt;
    DailyRecord record;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QDate day = QDate::fromString(lines[i], Qt::ISODate);
        if (!day.isValid() || day.toString(Qt::ISODate) != lines[i])
            return std::nullopt;
        record.m_days.insert(day);
    }
    return record;
}

bool DailyRecord::save(const QString& path) const {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeTextLines(path, toLines());
}

DailyRecord DailyRecord::load(const QString& path) {
    const std::optional<QStringList> lines = readTextLines(path, kMaxFileBytes);
    return lines ? fromLines(*lines).value_or(DailyRecord{}) : DailyRecord{};
}
