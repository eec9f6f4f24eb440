#include "game/statistics.h"

#include "game/key_value_reader.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

const OwnFileFormat kFormat{QLatin1StringView("statistics"), 1};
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

} // namespace

bool operator<(const StatisticsKey& a, const StatisticsKey& b) {
    return a.dictionary != b.dictionary ? a.dictionary < b.dictionary : a.grade < b.grade;
}

QString statisticsDictionaryName(const QString& dictionaryPath) {
    return QFileInfo(dictionaryPath).fileName();
}

std::optional<qint64> PuzzleStatistics::medianMs() const {
    if (timesMs.empty())
        return std::nullopt;
    std::vector<qint64> sorted = timesMs;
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

void Statistics::recordSolved(const StatisticsKey& key, qint64 ms, bool assisted) {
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
    if (s.timesMs.size() > kMaxTimes)
        s.timesMs.erase(s.timesMs.begin());
}

void Statistics::recordAbandoned(const StatisticsKey& key) {
    m_records[storable(key)].currentStreak = 0;
}

PuzzleStatistics Statistics::of(const StatisticsKey& key) const {
    const auto found = m_records.find(storable(key));
    return found == m_records.end() ? PuzzleStatistics() : found->second;
}

QStringList Statistics::toLines(qint64 maxBytes) const {
    QStringList lines{kFormat.header()};
    std::vector<qint64> started;
    for (const auto& [key, s] : m_records) {
        lines << recordLine(key, s);
        started.push_back(s.started);
    }
    // Each line ends in CR LF; the names are percent-encoded, so every character is one byte.
    const auto length = [](const QString& line) { return qint64(line.size()) + 2; };
    qint64 total = 0;
    for (const QString& line : lines)
        total += length(line);
    if (total <= maxBytes)
        return lines;
    // Only absurdly many keys, or names, come this far: the least played keys stay out.
    std::vector<std::size_t> order(started.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return started[a] > started[b]; });
    std::vector<bool> kept(started.size());
    total = length(lines.front());
    for (const std::size_t i : order) {
        const qint64 more = length(lines[qsizetype(i) + 1]);
        if (total + more <= maxBytes) {
            total += more;
            kept[i] = true;
        }
    }
    QStringList fitting{lines.front()};
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i])
            fitting << lines[qsizetype(i) + 1];
    }
    return fitting;
}

OwnFile<Statistics> Statistics::fromLines(const OwnFileLines& file) {
    OwnFile<Statistics> result;
    const LineTally tally = readLines(file, kFormat, [&](const QString& line) {
        auto record = recordOf(line);
        return record && result.value.m_records.insert(std::move(*record)).second;
    });
    result.verdict = tally.verdict();
    return result;
}

bool Statistics::save(const QString& path) const {
    return writeOwnFile(path, kFormat, toLines());
}

OwnFile<Statistics> Statistics::read(const QString& path) {
    return readOwnFile<Statistics>(path, kMaxFileBytes, fromLines);
}
