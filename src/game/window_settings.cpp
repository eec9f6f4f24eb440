/*
 * Turns a WindowSettings into short lines of a key and its values, parted by single spaces, and
 * back again. Reading is all or nothing: one bad line discards the whole file, while a key that is
 * absent leaves its default in place. Keys may come in any order, and both directions share the
 * key constants, so a changed key makes files written earlier unreadable.
 */
#include "game/window_settings.h"

#include "settings/text_lines.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace {

constexpr qint64 kMaxFileBytes = 4096;
// Larger than any screen; anything beyond is damage, not a size.
constexpr int kMaxSide = 32768;

const QString kSizeKey = QStringLiteral("size");
const QString kMaximisedKey = QStringLiteral("maximised");
const QString kFollowKey = QStringLiteral("follow-desktop");
const QString kGradeKey = QStringLiteral("grade");
const QStringList kGrades{QStringLiteral("Any"), QStringLiteral("Easy"), QStringLiteral("Medium"),
                          QStringLiteral("Hard")};

// Both bounds are inclusive: with 1 and 32768, "32768" passes, while "0", "32769" and "12x" give
// nothing.
std::optional<int> number(const QString& text, int low, int high) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<WindowSettings> readWindowSettings(const QString& path) {
    const std::optional<QStringList> lines = readTextLines(path, kMaxFileBytes);
    if (!lines)
        return std::nullopt;
    WindowSettings settings;
    // A repeated key fails its branch's test and falls through to the final refusal, so no later
    // line overrides an earlier one.
    bool sawSize = false, sawMaximised = false, sawFollow = false, sawGrade = false;
    for (const QString& line : *lines) {
        if (line.isEmpty())
            continue;
        // Empty fields are kept, so "size 800  600" with two spaces splits into four fields and is
        // refused.
        const QStringList fields = line.split(QLatin1Char(' '));
        const QString& key = fields.at(0);
        if (key == kSizeKey && fields.size() == 3 && !sawSize) {
            const auto width = number(fields.at(1), 1, kMaxSide);
            const auto height = number(fields.at(2), 1, kMaxSide);
            if (!width || !height)
                return std::nullopt;
            settings.size = QSize(*width, *height);
            sawSize = true;
        } else if (key == kMaximisedKey && fields.size() == 2 && !sawMaximised) {
            const auto flag = number(fields.at(1), 0, 1);
            if (!flag)
                return std::nullopt;
            settings.maximised = *flag == 1;
            sawMaximised = true;
        } else if (key == kFollowKey && fields.size() == 2 && !sawFollow) {
            const auto flag = number(fields.at(1), 0, 1);
            if (!flag)
                return std::nullopt;
            settings.followDesktop = *flag == 1;
            sawFollow = true;
        } else if (key == kGradeKey && fields.size() == 2 && !sawGrade &&
                   kGrades.contains(fields.at(1))) {
            settings.grade = fields.at(1);
            sawGrade = true;
        } else {
            return std::nullopt;
        }
    }
    return settings;
}

bool writeWindowSettings(const QString& path, const WindowSettings& settings) {
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QStringList lines;
    // An unknown size is left out, since the reader would refuse the file over a negative side;
    // without the line it comes back invalid.
    if (settings.size.isValid())
        lines << QStringLiteral("%1 %2 %3")
                     .arg(kSizeKey)
                     .arg(settings.size.width())
                     .arg(settings.size.height());
    lines << QStringLiteral("%1 %2").arg(kMaximisedKey).arg(settings.maximised ? 1 : 0);
    lines << QStringLiteral("%1 %2").arg(kFollowKey).arg(settings.followDesktop ? 1 : 0);
    // Written unchecked: the grade must be one of kGrades, or the next read refuses every setting.
    lines << QStringLiteral("%1 %2").arg(kGradeKey, settings.grade);
    return writeTextLines(path, lines);
}
