// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/config_file.h"

#include "platform/files.h"
#include "platform/text_lines.h"
#include "settings/scheme_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>

#include <optional>

namespace {

constexpr int kCfgLineCount = 5;

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QString numberWithSignPlace(qint32 n) {
    return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n);
}

const QString kDefaultSchName = QStringLiteral("xp.col");
const QString kDefaultDictionary = QStringLiteral("english1.txt");
const QString kDefaultFontName = QStringLiteral("Arial");

// The settings the five lines hold; nothing when there are fewer lines.
std::optional<StoredSettings> parsedSettings(const QString& shippedFolder,
                                             const std::optional<QStringList>& lines) {
    if (!lines || lines->size() < kCfgLineCount)
        return std::nullopt;
    StoredSettings settings;
    settings.SchName = lines->at(1);
    settings.DictionaryPath = dictionaryPathIn(shippedFolder, lines->at(2));
    if (!FileExists(settings.DictionaryPath))
        settings.DictionaryPath = shippedFolder + kDefaultDictionary;
    settings.BoardFontName = inputField(lines->at(3));
    settings.BoardFontSize = fontSizeField(lines->at(4)).value_or(kDefaultBoardFontSize);
    return settings;
}

} // namespace

QString firstStartDictionary(const QStringList& uiLanguages) {
    static const QHash<QLocale::Language, QString> kShipped{
        {QLocale::English, kDefaultDictionary},
        {QLocale::German, QStringLiteral("german1.txt")},
        {QLocale::French, QStringLiteral("french1.txt")},
        {QLocale::Spanish, QStringLiteral("spanish1.txt")},
    };
    for (const QString& name : uiLanguages) {
        const auto shipped = kShipped.constFind(QLocale(name).language());
        if (shipped != kShipped.cend())
            return *shipped;
    }
    return kDefaultDictionary;
}

QString dictionaryPathIn(const QString& AppDir, const QString& name) {
    return name.isEmpty() ? name : QDir(AppDir).absoluteFilePath(name);
}

std::optional<qint32> fontSizeField(const QString& line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isBlank(line.at(begin)))
        ++begin;
    while (end > begin && isBlank(line.at(end - 1)))
        --end;
    const QString field = line.mid(begin, end - begin);
    // Only a whole number or a decimal fraction: a blank, a NUL or any other character inside
    // makes the field unreadable instead of cutting it short.
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!number.match(field).hasMatch())
        return std::nullopt;
    const std::optional<qint64> size = colourFieldValue(field);
    if (!size || *size < kMinBoardFontSize || *size > kMaxBoardFontSize)
        return std::nullopt;
    return qint32(*size);
}

bool storableInCfgLine(const QString& value) {
    return !value.contains(u'\r') && !value.contains(u'\n');
}

QString cfgFilePath(const QString& AppDir) {
    return AppDir + QStringLiteral("quintrel.cfg");
}

QString inputField(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && line.at(i) == u' ')
        ++i;
    if (i < line.size() && line.at(i) == u'"') {
        const qsizetype close = line.indexOf(u'"', i + 1);
        return close < 0 ? line.mid(i + 1) : line.mid(i + 1, close - i - 1);
    }
    const qsizetype comma = line.indexOf(u',', i);
    return comma < 0 ? line.mid(i) : line.mid(i, comma - i);
}

namespace {

// Writes the settings; a value that would break its line keeps what the old file held there.
bool writeCfgLines(const QString& path, const StoredSettings& settings,
                   const std::optional<QStringList>& old) {
    const bool oldWhole = old && old->size() >= kCfgLineCount;
    const auto kept = [&](const QString& value, int line, const QString& fallback) {
        if (storableInCfgLine(value))
            return value;
        return oldWhole ? old->at(line) : fallback;
    };
    const QStringList lines{
        QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-yyyy HH:mm:ss")),
        kept(settings.SchName, 1, kDefaultSchName),
        kept(settings.DictionaryPath, 2, kDefaultDictionary),
        kept(settings.BoardFontName, 3, kDefaultFontName),
        numberWithSignPlace(settings.BoardFontSize) + QStringLiteral(" "),
    };
    return writeTextLines(path, lines);
}

} // namespace

CfgReadOutcome ReadcfgFile(const QString& AppDir, StoredSettings& settings) {
    return ReadcfgFile(Folders::portable(AppDir), settings);
}

CfgReadOutcome ReadcfgFile(const Folders& folders, StoredSettings& settings) {
    const QString path = folders.cfgFilePath();
    const QString& shipped = folders.shippedFolder;
    if (const auto read = parsedSettings(shipped, readTextLines(path, kCfgFileLimit))) {
        settings = *read;
        return CfgReadOutcome::Read;
    }

    StoredSettings defaults;
    defaults.SchName = kDefaultSchName;
    // A first start speaks the player's language: the language set by --language, or the
    // system's, is the default locale by now.
    defaults.DictionaryPath = firstStartDictionary(QLocale().uiLanguages());
    // The fresh file keeps the size held so far; memory takes the default.
    StoredSettings fresh = defaults;
    fresh.BoardFontSize = settings.BoardFontSize;
    settings = defaults;
    // A folder we cannot write to must not stop the start-up; the defaults serve this run.
    folders.makeConfigFolder();
    FileEditLock lock(path);
    if (!lock.locked())
        return CfgReadOutcome::DefaultsNotWritten;
    // Another copy may have written the file while we waited for the lock.
    if (const auto read = parsedSettings(shipped, readTextLines(path, kCfgFileLimit))) {
        settings = *read;
        return CfgReadOutcome::Read;
    }
    return writeCfgLines(path, fresh, std::nullopt) ? CfgReadOutcome::DefaultsWritten
                                                    : CfgReadOutcome::DefaultsNotWritten;
}

CfgSaveResult SavecfgFile(const QString& AppDir, const StoredSettings& settings) {
    return SavecfgFile(Folders::portable(AppDir), settings);
}

CfgSaveResult SavecfgFile(const Folders& folders, const StoredSettings& settings) {
    const QString path = folders.cfgFilePath();
    folders.makeConfigFolder();
    FileEditLock lock(path);
    if (lock.locked() && writeCfgLines(path, settings, readTextLines(path, kCfgFileLimit)))
        return {true, {}};
    return {false,
            QCoreApplication::translate(
                "Settings", "Configuration file:\r\n%1\r\ncould not be accessed, options not saved")
                .arg(path)};
}
