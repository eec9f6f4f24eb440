// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/window_settings.h"

#include "game/key_value_reader.h"

#include <QStringList>

namespace {

// Turns the window settings into lines of text and back, and reads and writes the file that holds
// them. On the way out, storableWindowSettings forces the values into what the reader accepts,
// windowSettingsLines makes the lines and writeOwnFile stores them. On the way in, readOwnFile is
// given windowSettingsFromLines, where one setter per key fills a WindowSettings that starts with
// its defaults. Both ways share the key names, kMaxSide and kGrades, so a change to one of these
// must suit both.
const OwnFileFormat kFormat{QLatin1StringView("window settings"), 2};
// What a file without the letter settings says it is.
const OwnFileFormat kFirstFormat{kFormat.kind, 1};
constexpr qint64 kMaxFileBytes = 4096;
// Larger than any screen; anything beyond is damage, not a size.
constexpr int kMaxSide = 32768;

constexpr QLatin1StringView kSizeKey("size");
constexpr QLatin1StringView kMaximisedKey("maximised");
constexpr QLatin1StringView kFollowKey("follow-desktop");
constexpr QLatin1StringView kGradeKey("grade");
constexpr QLatin1StringView kLettersKey("letters");
constexpr QLatin1StringView kLettersOnlyKey("letters-only");
const QStringList kGrades{QStringLiteral("Any"), QStringLiteral("Easy"), QStringLiteral("Medium"),
                          QStringLiteral("Hard")};

// The settings' keys, each read into settings.
KeyValueReader keysOf(WindowSettings& settings) {
    // Makes the setter for one bool. It keeps a reference to that bool, so the settings must
    // outlive the KeyValueReader built here.
    const auto flag = [](bool& into) {
        return [&into](QStringView value) {
            const std::optional<qint64> on = readNumber(value, 0, 1);
            if (!on)
                return false;
            into = *on == 1;
            return true;
        };
    };
    return KeyValueReader({
        {kSizeKey,
         [&settings](QStringView value) {
             const auto sides = readNumbers(value, 1, kMaxSide);
             // Both sides are needed: a line with one number or three is refused, and the size
             // stays as it was instead of being half filled.
             if (!sides || sides->size() != 2)
                 return false;
             settings.size = QSize(int((*sides)[0]), int((*sides)[1]));
             return true;
         }},
        {kMaximisedKey, flag(settings.maximised)},
        {kFollowKey, flag(settings.followDesktop)},
        {kGradeKey,
         [&settings](QStringView value) {
             if (!kGrades.contains(value))
                 return false;
             settings.grade = value.toString();
             return true;
         }},
        {kLettersKey,
         [&settings](QStringView value) {
             const std::optional<LetterCase> letterCase = letterCaseOfKey(value);
             if (!letterCase)
                 return false;
             settings.letters.letterCase = *letterCase;
             return true;
         }},
        {kLettersOnlyKey, flag(settings.letters.lettersOnly)},
    });
}

} // namespace

WindowSettings storableWindowSettings(const WindowSettings& settings) {
    WindowSettings storable = settings;
    // isEmpty holds when either side is below 1, so 0 by 600 becomes the invalid QSize() that
    // windowSettingsLines leaves out, while 40000 by 600 is cut to 32768 by 600.
    storable.size =
        settings.size.isEmpty() ? QSize() : settings.size.boundedTo(QSize(kMaxSide, kMaxSide));
    if (!kGrades.contains(settings.grade))
        storable.grade = WindowSettings().grade;
    return storable;
}

QStringList windowSettingsLines(const WindowSettings& settings) {
    const WindowSettings s = storableWindowSettings(settings);
    // Decides the header and the two letter lines together, so a file with the first header never
    // carries keys of the second version.
    const bool firstFormat = s.letters == LetterRule();
    QStringList lines{(firstFormat ? kFirstFormat : kFormat).header()};
    if (s.size.isValid())
        lines << QStringLiteral("%1 %2 %3").arg(kSizeKey).arg(s.size.width()).arg(s.size.height());
    lines << QStringLiteral("%1 %2").arg(kMaximisedKey).arg(s.maximised ? 1 : 0);
    lines << QStringLiteral("%1 %2").arg(kFollowKey).arg(s.followDesktop ? 1 : 0);
    lines << QStringLiteral("%1 %2").arg(kGradeKey, s.grade);
    if (!firstFormat) {
        lines << QStringLiteral("%1 %2").arg(kLettersKey, letterCaseKey(s.letters.letterCase));
        lines << QStringLiteral("%1 %2").arg(kLettersOnlyKey).arg(s.letters.lettersOnly ? 1 : 0);
    }
    return lines;
}

OwnFile<WindowSettings> windowSettingsFromLines(const OwnFileLines& file) {
    OwnFile<WindowSettings> result;
    // The reader writes into result.value through references, so result has to stay in place until
    // readLines is done.
    KeyValueReader reader = keysOf(result.value);
    // The header is new with this version's files; older ones begin with a setting.
    result.verdict =
        readLines(
            file, kFormat, [&](const QString& line) { return reader.take(line); }, Header::Optional)
            .verdict();
    return result;
}

OwnFile<WindowSettings> readWindowSettingsFile(const QString& path) {
    return readOwnFile<WindowSettings>(path, kMaxFileBytes, windowSettingsFromLines);
}

std::optional<WindowSettings> readWindowSettings(const QString& path) {
    const OwnFile<WindowSettings> file = readWindowSettingsFile(path);
    if (file.verdict == FileVerdict::Missing || file.verdict == FileVerdict::Unreadable)
        return std::nullopt;
    return file.value;
}

bool writeWindowSettings(const QString& path, const WindowSettings& settings) {
    // kFormat is passed even when the lines open with the first version's header: it carries the
    // highest version this code writes.
    return writeOwnFile(path, kFormat, windowSettingsLines(settings));
}
