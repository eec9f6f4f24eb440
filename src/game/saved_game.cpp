#include "game/saved_game.h"

#include "settings/text_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kHeader[] = "Quintrel saved game 1";
// A history longer than any game is played; a larger file is not one of ours.
constexpr std::size_t kMaxHistory = 100000;
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

} // namespace

QString formatPosition(const Position& position) {
    QString digits;
    for (int k = 1; k <= board::kTargetCount; ++k)
        digits += QChar(u'0' + position.targetTags[std::size_t(k)]);
    return digits;
}

std::optional<Position> parsePosition(QStringView digits) {
    if (digits.size() != board::kTargetCount)
        return std::nullopt;
    Position position;
    for (int k = 1; k <= board::kTargetCount; ++k) {
        const QChar c = digits[k - 1];
        if (c < u'0' || c > QChar(u'0' + board::kWordCount))
            return std::nullopt;
        position.targetTags[std::size_t(k)] = c.unicode() - u'0';
    }
    return position;
}

namespace {

// A whole non-negative decimal number, nothing else.
std::optional<qint64> number(QStringView text) {
    if (text.isEmpty() || text.size() > 15)
        return std::nullopt;
    qint64 n = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// "key value" with the value after the first blank; nothing when the key differs.
std::optional<QStringView> field(QStringView line, QLatin1StringView key) {
    if (!line.startsWith(key) || line.size() < key.size() + 1 || line[key.size()] != u' ')
        return std::nullopt;
    return line.mid(key.size() + 1);
}

} // namespace

QStringList formatSavedGame(const SavedGame& game) {
    QStringList lines{QString::fromLatin1(kHeader),
                      QStringLiteral("code ") + game.code,
                      QStringLiteral("dictionary ") + game.dictionary,
                      QStringLiteral("grade ") + game.grade,
                      QStringLiteral("clock %1").arg(game.elapsedMs),
                      QStringLiteral("assisted %1").arg(game.assisted ? 1 : 0),
                      QStringLiteral("history %1 %2").arg(game.cursor).arg(game.history.size())};
    for (const Position& position : game.history)
        lines << formatPosition(position);
    lines << QStringLiteral("end");
    return lines;
}

std::optional<SavedGame> parseSavedGame(const QByteArray& bytes) {
    const QStringList lines = splitLines(decodeText(bytes));
    if (lines.size() < 8 || lines[0] != QLatin1String(kHeader))
        return std::nullopt;
    SavedGame game;
    const auto code = field(lines[1], QLatin1StringView("code"));
    const auto dictionary = field(lines[2], QLatin1StringView("dictionary"));
    const auto grade = field(lines[3], QLatin1StringView("grade"));
    const auto clock = field(lines[4], QLatin1StringView("clock"));
    const auto assisted = field(lines[5], QLatin1StringView("assisted"));
    const auto history = field(lines[6], QLatin1StringView("history"));
    if (!code || code->isEmpty() || !dictionary || !grade || !clock || !assisted || !history)
        return std::nullopt;
    game.code = code->toString();
    game.dictionary = dictionary->toString();
    game.grade = grade->toString();
    const auto elapsed = number(*clock);
    if (!elapsed || (*assisted != u'0' && *assisted != u'1'))
        return std::nullopt;
    game.elapsedMs = *elapsed;
    game.assisted = *assisted == u'1';
    const qsizetype blank = history->indexOf(u' ');
    const auto cursor = number(history->left(blank));
    const auto count = blank < 0 ? std::nullopt : number(history->mid(blank + 1));
    if (!cursor || !count || *count < 1 || std::size_t(*count) > kMaxHistory || *cursor >= *count)
        return std::nullopt;
    if (lines.size() != 7 + *count + 1 || lines.last() != QLatin1String("end"))
        return std::nullopt;
    game.history.clear();
    for (qsizetype i = 0; i < *count; ++i) {
        const std::optional<Position> position = parsePosition(lines[7 + i]);
        if (!position)
            return std::nullopt;
        game.history.push_back(*position);
    }
    game.cursor = std::size_t(*cursor);
    return game;
}

QString savedGamePath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("saved-game.dat"));
}

std::optional<SavedGame> readSavedGame(const QString& path) {
    const std::optional<QByteArray> bytes = readRegularFile(path, kMaxFileBytes);
    return bytes ? parseSavedGame(*bytes) : std::nullopt;
}

bool writeSavedGame(const QString& path, const SavedGame& game) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeTextLines(path, formatSavedGame(game));
}

bool removeSavedGame(const QString& path) {
    return !QFileInfo::exists(path) || QFile::remove(path);
}
