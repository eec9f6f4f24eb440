#include "settings/window_settings.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

const OwnFileFormat kFormat{QLatin1StringView("window settings"), 2};
// What a file without the letter settings says it is.
const OwnFileFormat kFirstFormat{kFormat.kind, 1};
constexpr qint64 kMaxFileBytes = 4096;
// Larger than any screen; anything beyond is damage, not a size.
constexpr int kMaxSide = 32768;

const QString kSizeKey = QStringLiteral("size");
const QString kMaximisedKey = QStringLiteral("maximised");
const QString kFollowKey = QStringLiteral("follow-desktop");
const QString kGradeKey = QStringLiteral("grade");
const QString kLettersKey = QStringLiteral("letters");
const QString kLettersOnlyKey = QStringLiteral("letters-only");
const QStringList kGrades{QStringLiteral("Any"), QStringLiteral("Easy"), QStringLiteral("Medium"),
                          QStringLiteral("Hard")};

// Digits only, as the writer writes them: no sign, no leading zero.
std::optional<int> number(const QString& text, int low, int high) {
    if (text.isEmpty() || text.size() > 9 || (text.size() > 1 && text.front() == u'0') ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int value = text.toInt();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// Which settings a file named already: a second line for one is damage.
struct Seen {
    bool size = false, maximised = false, follow = false, grade = false, letters = false,
         lettersOnly = false;
};

// Takes one line into the settings; false when it is not a line the writer writes.
bool take(const QString& line, WindowSettings& settings, Seen& seen) {
    const QStringList fields = line.split(QLatin1Char(' '));
    const QString& key = fields.at(0);
    const auto flag = [&] {
        return fields.size() == 2 ? number(fields.at(1), 0, 1) : std::nullopt;
    };
    if (key == kSizeKey && fields.size() == 3 && !seen.size) {
        const auto width = number(fields.at(1), 1, kMaxSide);
        const auto height = number(fields.at(2), 1, kMaxSide);
        if (!width || !height)
            return false;
        settings.size = QSize(*width, *height);
        seen.size = true;
    } else if (key == kMaximisedKey && !seen.maximised) {
        const auto on = flag();
        if (!on)
            return false;
        settings.maximised = *on == 1;
        seen.maximised = true;
    } else if (key == kFollowKey && !seen.follow) {
        const auto on = flag();
        if (!on)
            return false;
        settings.followDesktop = *on == 1;
        seen.follow = true;
    } else if (key == kGradeKey && fields.size() == 2 && !seen.grade &&
               kGrades.contains(fields.at(1))) {
        settings.grade = fields.at(1);
        seen.grade = true;
    } else if (key == kLettersKey && fields.size() == 2 && !seen.letters) {
        const std::optional<LetterCase> letterCase = letterCaseOfKey(fields.at(1));
        if (!letterCase)
            return false;
        settings.letters.letterCase = *letterCase;
        seen.letters = true;
    } else if (key == kLettersOnlyKey && !seen.lettersOnly) {
        const auto on = flag();
        if (!on)
            return false;
        settings.letters.lettersOnly = *on == 1;
        seen.lettersOnly = true;
    } else {
        return false;
    }
    return true;
}

} // namespace

WindowSettings storableWindowSettings(const WindowSettings& settings) {
    WindowSettings storable = settings;
    storable.size =
        settings.size.isEmpty() ? QSize() : settings.size.boundedTo(QSize(kMaxSide, kMaxSide));
    if (!kGrades.contains(settings.grade))
        storable.grade = WindowSettings().grade;
    return storable;
}

QStringList windowSettingsLines(const WindowSettings& settings) {
    const WindowSettings s = storableWindowSettings(settings);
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
    LineTally tally(file);
    Seen seen;
    bool first = true;
    for (const std::optional<QString>& line : file.lines) {
        if (line && isBlankLine(*line))
            continue;
        // The header is new with this version's files; older ones begin with a setting.
        if (std::exchange(first, false) && line && kFormat.versionIn(*line)) {
            tally.header(line, kFormat);
            continue;
        }
        if (line && take(*line, result.value, seen))
            tally.read();
        else
            tally.damaged();
    }
    result.verdict = tally.verdict();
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
    return writeOwnFile(path, kFormat, windowSettingsLines(settings));
}
