// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/saved_game.h"

#include "game/key_value_reader.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace {

const OwnFileFormat kFormat{QLatin1StringView("saved game"), 1};
// Room for the longest history and three texts of the longest.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
// No code, dictionary path or grade of this program's is longer.
constexpr qsizetype kMaxText = 64 * 1024;
static_assert(kMaxSavedHistory * 12 + 3 * 3 * kMaxText + 1024 < kMaxFileBytes);

// Fifteen digits, as in the clock.
constexpr qint64 kMaxNumber = 999'999'999'999'999;

bool fitsLine(const QString& text) {
    return text.size() <= kMaxText && text.isValidUtf16() && !text.contains(u'\r') &&
           !text.contains(u'\n');
}

// Goes through a saved game's lines, in any order but for the positions and the end.
class SavedGameReader {
public:
    SavedGameReader() {
        m_game.history.clear();
        m_game.assisted = true; // only a file that says so makes a solve unassisted
    }
    SavedGameReader(const SavedGameReader&) = delete;
    SavedGameReader& operator=(const SavedGameReader&) = delete;

    // False for a damaged line: one that is none of the writer's, or a second of its kind.
    bool take(QStringView line) {
        if (m_end)
            return false;
        if (line == u"end")
            return m_end = true;
        if (const std::optional<Position> position = parsePosition(line)) {
            if (m_game.history.size() >= kMaxSavedHistory)
                return false;
            m_game.history.push_back(*position);
            return true;
        }
        return m_keys.take(line);
    }

    // Every line the writer writes was there.
    bool complete() const {
        return m_keys.missing().isEmpty() && m_end && m_history &&
               m_history->second == qint64(m_game.history.size());
    }

    std::optional<SavedGame> game() const {
        if (m_game.code.isEmpty())
            return std::nullopt;
        SavedGame game = m_game;
        if (game.history.empty())
            game.history.push_back(Position{});
        // Where positions were lost the cursor stays within what is left.
        const std::size_t last = game.history.size() - 1;
        game.cursor = m_history ? std::min(std::size_t(m_history->first), last) : last;
        return game;
    }

private:
    SavedGame m_game;
    bool m_end = false;
    std::optional<std::pair<qint64, qint64>> m_history; // the cursor and the count
    KeyValueReader m_keys{{
        {QLatin1StringView("code"),
         [this](QStringView value) {
             if (value.isEmpty())
                 return false;
             m_game.code = value.toString();
             return true;
         }},
        {QLatin1StringView("dictionary"),
         [this](QStringView value) {
             m_game.dictionary = value.toString();
             return true;
         }},
        {QLatin1StringView("grade"),
         [this](QStringView value) {
             m_game.grade = value.toString();
             return true;
         }},
        {QLatin1StringView("clock"),
         [this](QStringView value) {
             const auto ms = readNumber(value, 0, kMaxSavedClockMs, LeadingZeros::Allowed);
             if (!ms)
                 return false;
             m_game.elapsedMs = *ms;
             return true;
         }},
        {QLatin1StringView("assisted"),
         [this](QStringView value) {
             if (value != u"0" && value != u"1")
                 return false;
             m_game.assisted = value == u"1";
             return true;
         }},
        // Only a game left paused has the line; earlier versions never wrote it.
        {QLatin1StringView("paused"),
         [this](QStringView value) {
             if (value != u"0" && value != u"1")
                 return false;
             m_game.paused = value == u"1";
             return true;
         },
         KeyValueReader::Presence::Optional},
        {QLatin1StringView("history"),
         [this](QStringView value) {
             const auto numbers = readNumbers(value, 0, kMaxNumber, LeadingZeros::Allowed);
             if (!numbers || numbers->size() != 2 || (*numbers)[0] >= (*numbers)[1])
                 return false;
             m_history = {(*numbers)[0], (*numbers)[1]};
             return true;
         }},
    }};
};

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

SavedGame storableSavedGame(const SavedGame& game) {
    SavedGame s = game;
    s.elapsedMs = std::clamp<qint64>(game.elapsedMs, 0, kMaxSavedClockMs);
    if (s.history.empty())
        s.history.push_back(Position{});
    s.cursor = std::min(s.cursor, s.history.size() - 1);
    if (s.history.size() > kMaxSavedHistory) {
        const std::size_t first = std::min(s.cursor, s.history.size() - kMaxSavedHistory);
        s.history =
            std::vector<Position>(s.history.begin() + std::ptrdiff_t(first),
                                  s.history.begin() + std::ptrdiff_t(first + kMaxSavedHistory));
        s.cursor -= first;
    }
    for (Position& position : s.history) {
        for (int& tag : position.targetTags) {
            if (tag < 0 || tag > board::kWordCount)
                tag = 0;
        }
    }
    for (QString* text : {&s.dictionary, &s.grade}) {
        if (!fitsLine(*text))
            text->clear();
    }
    return s;
}

bool isStorableCode(const QString& code) {
    return !code.isEmpty() && fitsLine(code);
}

QStringList formatSavedGame(const SavedGame& game) {
    const SavedGame s = storableSavedGame(game);
    QStringList lines{kFormat.header(),
                      QStringLiteral("code ") + s.code,
                      QStringLiteral("dictionary ") + s.dictionary,
                      QStringLiteral("grade ") + s.grade,
                      QStringLiteral("clock %1").arg(s.elapsedMs),
                      QStringLiteral("assisted %1").arg(s.assisted ? 1 : 0),
                      QStringLiteral("history %1 %2").arg(s.cursor).arg(s.history.size())};
    // Only a paused game says so, so that a game in play reads as before in older versions.
    if (s.paused)
        lines.insert(lines.size() - 1, QStringLiteral("paused 1"));
    for (const Position& position : s.history)
        lines << formatPosition(position);
    lines << QStringLiteral("end");
    return lines;
}

OwnFile<std::optional<SavedGame>> savedGameFromLines(const OwnFileLines& file) {
    OwnFile<std::optional<SavedGame>> result;
    SavedGameReader reader;
    LineTally tally =
        readLines(file, kFormat, [&](const QString& line) { return reader.take(line); });
    // A line missing, or a position: damage that no line shows.
    if (tally.verdict() != FileVerdict::Missing && !reader.complete())
        tally.damaged();
    result.verdict = tally.verdict();
    // A newer version's game is left to it.
    if (!tally.isNewer())
        result.value = reader.game();
    return result;
}

OwnFile<std::optional<SavedGame>> parseSavedGame(const QByteArray& bytes) {
    return savedGameFromLines(ownFileLines(bytes));
}

QString savedGamePath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("saved-game.dat"));
}

OwnFile<std::optional<SavedGame>> readSavedGameFile(const QString& path) {
    return readOwnFile<std::optional<SavedGame>>(path, kMaxFileBytes, savedGameFromLines);
}

std::optional<SavedGame> readSavedGame(const QString& path) {
    return readSavedGameFile(path).value;
}

bool writeSavedGame(const QString& path, const SavedGame& game) {
    if (!isStorableCode(game.code))
        return false;
    // A game begun from a code at start-up replaces a saved game that was never read: it is read
    // now, so that one that cannot be read whole is kept aside first.
    if (!isSettled(path))
        readSavedGameFile(path);
    return writeOwnFile(path, kFormat, formatSavedGame(game));
}

bool removeSavedGame(const QString& path) {
    return removeOwnFile(path, kFormat);
}
