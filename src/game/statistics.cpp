// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/statistics.h"

#include "game/key_value_reader.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>

namespace {

// Version 2 added the days of the times, on lines of their own that version 1 never wrote.
const OwnFileFormat kFormat{QLatin1StringView("statistics"), 2};
// The first field of a key's days line: "@" is percent-encoded in a name, so no key's counts
// line begins so.
const QLatin1StringView kDaysTag("@days");
constexpr int kFixedFields = 8; // two names, five counts, the best time
// Larger counts or times than a player can reach are taken for damage.
constexpr qint64 kMaxNumber = 999'999'999'999'999;

QString encodedName(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("-");
    // "-" itself is encoded, so that the bare one only ever means empty.
    return QString::fromLatin1(QUrl::toPercentEncoding(name, QByteArray(), "-"));
}

std::optional<QString> decodedName(const QString& field) {
    if (field == u'-')
        return QString();
    // Not QString::fromUtf8(), which would drop a name's leading U+FEFF as a byte-order mark.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString name = utf8.decode(QByteArray::fromPercentEncoding(field.toLatin1()));
    // Only the one spelling this program writes: anything else is damage.
    if (name.isEmpty() || encodedName(name) != field)
        return std::nullopt;
    return name;
}

std::optional<qint64> number(QStringView field) {
    return readNumber(field, 0, kMaxNumber);
}

bool consistent(const PuzzleStatistics& s) {
    const auto kept = std::size_t(std::min<qint64>(s.solvedUnassisted, Statistics::kMaxTimes));
    return s.solvedUnassisted <= s.solved && s.currentStreak <= s.longestStreak &&
           s.longestStreak <= s.solvedUnassisted && s.timesMs.size() == kept &&
           s.bestMs.has_value() == (s.solvedUnassisted > 0) &&
           std::all_of(s.timesMs.begin(), s.timesMs.end(),
                       [&](qint64 t) { return *s.bestMs <= t; });
}

std::optional<std::pair<StatisticsKey, PuzzleStatistics>> recordOf(const QString& line) {
    const QStringList fields = line.split(u' ');
    if (fields.size() < kFixedFields)
        return std::nullopt;
    const auto dictionary = decodedName(fields[0]);
    const auto grade = decodedName(fields[1]);
    if (!dictionary || !grade)
        return std::nullopt;
    std::array<qint64, 5> counts{};
    for (int i = 0; i < 5; ++i) {
        const auto n = number(fields[2 + i]);
        if (!n)
            return std::nullopt;
        counts[std::size_t(i)] = *n;
    }
    PuzzleStatistics s;
    s.started = counts[0];
    s.solved = counts[1];
    s.solvedUnassisted = counts[2];
    s.currentStreak = counts[3];
    s.longestStreak = counts[4];
    if (fields[7] != u'-') {
        s.bestMs = number(fields[7]);
        if (!s.bestMs)
            return std::nullopt;
    }
    for (qsizetype i = kFixedFields; i < fields.size(); ++i) {
        const auto t = number(fields[i]);
        if (!t)
            return std::nullopt;
        s.timesMs.push_back(*t);
    }
    if (!consistent(s))
        return std::nullopt;
    return std::pair{StatisticsKey{*dictionary, *grade}, std::move(s)};
}

// A day of an ISO date, or "-" for none (an invalid date); nothing for damage.
std::optional<QDate> dayField(const QString& field) {
    if (field == u'-')
        return QDate();
    const QDate day = QDate::fromString(field, Qt::ISODate);
    if (!day.isValid() || day.toString(Qt::ISODate) != field)
        return std::nullopt;
    return day;
}

// A key's days line: the key, then the days of its last times.
std::optional<std::pair<StatisticsKey, std::vector<QDate>>> daysOf(const QString& line) {
    const QStringList fields = line.split(u' ');
    if (fields.size() < 4 || fields[0] != kDaysTag)
        return std::nullopt;
    const auto dictionary = decodedName(fields[1]);
    const auto grade = decodedName(fields[2]);
    if (!dictionary || !grade)
        return std::nullopt;
    std::vector<QDate> days;
    for (qsizetype i = 3; i < fields.size(); ++i) {
        const auto day = dayField(fields[i]);
        if (!day)
            return std::nullopt;
        days.push_back(*day);
    }
    return std::pair{StatisticsKey{*dictionary, *grade}, std::move(days)};
}

// A name as the file can hold it: UTF-8 has no lone surrogates, so none are kept.
QString storable(const QString& name) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(name.toUtf8());
}

StatisticsKey storable(const StatisticsKey& key) {
    return {storable(key.dictionary), storable(key.grade)};
}

QString recordLine(const StatisticsKey& key, const PuzzleStatistics& s) {
    QStringList fields{encodedName(key.dictionary),
                       encodedName(key.grade),
                       QString::number(s.started),
                       QString::number(s.solved),
                       QString::number(s.solvedUnassisted),
                       QString::number(s.currentStreak),
                       QString::number(s.longestStreak),
                       s.bestMs ? QString::number(*s.bestMs) : QStringLiteral("-")};
    for (const qint64 t : s.timesMs)
        fields << QString::number(t);
    return fields.join(u' ');
}

// The days of the times from the first one known; nothing when no time has its day.
std::optional<QString> daysLine(const StatisticsKey& key, const PuzzleStatistics& s) {
    const auto first = std::find_if(s.timeDays.begin(), s.timeDays.end(),
                                    [](const QDate& day) { return day.isValid(); });
    if (first == s.timeDays.end())
        return std::nullopt;
    QStringList fields{kDaysTag, encodedName(key.dictionary), encodedName(key.grade)};
    for (auto day = first; day != s.timeDays.end(); ++day)
        fields << (day->isValid() ? day->toString(Qt::ISODate) : QStringLiteral("-"));
    return fields.join(u' ');
}

// A day the file can name: ISO dates have four-digit years, and the calendar no year 0.
QDate storableDay(const QDate& day) {
    return day.isValid() && day.year() >= 1 && day.year() <= 9999 ? day : QDate();
}

} // namespace

bool operator<(const StatisticsKey& a, const StatisticsKey& b) {
    return a.dictionary != b.dictionary ? a.dictionary < b.dictionary : a.grade < b.grade;
}

QString statisticsDictionaryName(const QString& dictionaryPath) {
    return QFileInfo(dictionaryPath).fileName();
}

std::optional<qint64> PuzzleStatistics::medianMs() const {
    return medianOf(timesMs);
}

std::optional<qint64> medianOf(std::vector<qint64> sorted) {
    if (sorted.empty())
        return std::nullopt;
    const std::size_t middle = sorted.size() / 2;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(middle), sorted.end());
    const qint64 upper = sorted[middle];
    if (sorted.size() % 2)
        return upper;
    const qint64 lower = *std::max_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(middle));
    return lower + (upper - lower) / 2;
}

void Statistics::recordStarted(const StatisticsKey& key) {
    PuzzleStatistics& s = m_records[storable(key)];
    s.started = std::min(s.started + 1, kMaxNumber);
}

void Statistics::recordSolved(const StatisticsKey& key, qint64 ms, bool assisted,
                              const QDate& day) {
    PuzzleStatistics& s = m_records[storable(key)];
    s.solved = std::min(s.solved + 1, kMaxNumber);
    if (assisted) {
        s.currentStreak = 0;
        return;
    }
    const qint64 time = std::clamp<qint64>(ms, 0, kMaxNumber);
    s.solvedUnassisted = std::min(s.solvedUnassisted + 1, kMaxNumber);
    s.currentStreak = std::min(s.currentStreak + 1, s.solvedUnassisted);
    s.longestStreak = std::max(s.longestStreak, s.currentStreak);
    s.bestMs = s.bestMs ? std::min(*s.bestMs, time) : time;
    s.timesMs.push_back(time);
    s.timeDays.push_back(storableDay(day));
    if (s.timesMs.size() > kMaxTimes) {
        s.timesMs.erase(s.timesMs.begin());
        s.timeDays.erase(s.timeDays.begin());
    }
}

void Statistics::recordAbandoned(const StatisticsKey& key) {
    m_records[storable(key)].currentStreak = 0;
}

PuzzleStatistics Statistics::of(const StatisticsKey& key) const {
    const auto found = m_records.find(storable(key));
    return found == m_records.end() ? PuzzleStatistics() : found->second;
}

QStringList Statistics::toLines(qint64 maxBytes) const {
    // A key's lines are kept or left out together.
    std::vector<QStringList> keyLines;
    std::vector<qint64> started;
    for (const auto& [key, s] : m_records) {
        QStringList lines{recordLine(key, s)};
        if (const std::optional<QString> days = daysLine(key, s))
            lines << *days;
        keyLines.push_back(lines);
        started.push_back(s.started);
    }
    // Each line ends in CR LF; the names are percent-encoded, so every character is one byte.
    const auto length = [](const QStringList& lines) {
        qint64 bytes = 0;
        for (const QString& line : lines)
            bytes += qint64(line.size()) + 2;
        return bytes;
    };
    const QString header = kFormat.header();
    qint64 total = length({header});
    for (const QStringList& lines : keyLines)
        total += length(lines);
    std::vector<bool> kept(keyLines.size(), true);
    if (total > maxBytes) {
        // Only absurdly many keys, or names, come this far: the least played keys stay out.
        std::vector<std::size_t> order(started.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return started[a] > started[b]; });
        total = length({header});
        for (const std::size_t i : order) {
            const qint64 more = length(keyLines[i]);
            kept[i] = total + more <= maxBytes;
            if (kept[i])
                total += more;
        }
    }
    QStringList fitting{header};
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i])
            fitting << keyLines[i];
    }
    return fitting;
}

OwnFile<Statistics> Statistics::fromLines(const OwnFileLines& file) {
    OwnFile<Statistics> result;
    std::vector<std::pair<StatisticsKey, std::vector<QDate>>> days;
    LineTally tally = readLines(file, kFormat, [&](const QString& line) {
        // A key's days are taken once its counts are known, which may come after them.
        if (line.startsWith(QString(kDaysTag) + u' ')) {
            auto keyDays = daysOf(line);
            if (!keyDays)
                return LineUse::Damaged;
            days.push_back(std::move(*keyDays));
            return LineUse::Later;
        }
        auto record = recordOf(line);
        return record && result.value.m_records.insert(std::move(*record)).second
                   ? LineUse::Read
                   : LineUse::Damaged;
    });
    result.value.takeDays(days, tally);
    result.verdict = tally.verdict();
    return result;
}

// The days lines, in any order against the counts lines: each belongs to the last times of its
// key. One without its key, with more days than the key has times, or a key's second, is damage.
void Statistics::takeDays(const std::vector<std::pair<StatisticsKey, std::vector<QDate>>>& days,
                          LineTally& tally) {
    for (auto& [key, s] : m_records)
        s.timeDays.assign(s.timesMs.size(), QDate());
    std::set<StatisticsKey> dated;
    for (const auto& [key, keyDays] : days) {
        const auto found = m_records.find(key);
        if (found == m_records.end() || keyDays.size() > found->second.timesMs.size() ||
            !dated.insert(key).second) {
            tally.damaged();
            continue;
        }
        std::vector<QDate>& timeDays = found->second.timeDays;
        std::copy(keyDays.begin(), keyDays.end(), timeDays.end() - std::ptrdiff_t(keyDays.size()));
        tally.read();
    }
}

bool Statistics::save(const QString& path) const {
    return writeOwnFile(path, kFormat, toLines());
}

OwnFile<Statistics> Statistics::read(const QString& path) {
    return readOwnFile<Statistics>(path, kMaxFileBytes, fromLines);
}
