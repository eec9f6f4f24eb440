#include "settings/config_file.h"

#include "platform/files.h"
#include "settings/text_lines.h"

#include <QDateTime>

#include <optional>

namespace {

constexpr int kCfgLineCount = 5;

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// The font size line: one whole number with optional blanks around it.
std::optional<qint32> fontSizeField(const QString& line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isBlank(line.at(begin)))
        ++begin;
    while (end > begin && isBlank(line.at(end - 1)))
        --end;
    bool ok = false;
    const int size = line.mid(begin, end - begin).toInt(&ok);
    if (!ok || size < kMinBoardFontSize || size > kMaxBoardFontSize)
        return std::nullopt;
    return size;
}

QString numberWithSignPlace(qint32 n) {
    return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n);
}

} // namespace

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

CfgReadOutcome ReadcfgFile(const QString& AppDir, StoredSettings& settings) {
    const std::optional<QStringList> lines = readTextLines(cfgFilePath(AppDir));
    if (lines && lines->size() >= kCfgLineCount) {
        if (const std::optional<qint32> size = fontSizeField(lines->at(4))) {
            settings.SchName = lines->at(1);
            settings.DictionaryPath = lines->at(2);
            if (!FileExists(settings.DictionaryPath))
                settings.DictionaryPath = AppDir + QStringLiteral("english1.txt");
            settings.BoardFontName = inputField(lines->at(3));
            settings.BoardFontSize = *size;
            return CfgReadOutcome::Read;
        }
    }

    StoredSettings defaults;
    defaults.SchName = QStringLiteral("xp.col");
    defaults.DictionaryPath = QStringLiteral("english1.txt");
    // The fresh file keeps the size held so far; memory takes the default.
    StoredSettings fresh = defaults;
    fresh.BoardFontSize = settings.BoardFontSize;
    settings = defaults;
    // A folder we cannot write to must not stop the start-up; the defaults serve this run.
    return SavecfgFile(AppDir, fresh).ok ? CfgReadOutcome::DefaultsWritten
                                         : CfgReadOutcome::DefaultsNotWritten;
}

CfgSaveResult SavecfgFile(const QString& AppDir, const StoredSettings& settings) {
    const QString path = cfgFilePath(AppDir);
    const QStringList lines{
        QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-yyyy HH:mm:ss")),
        settings.SchName,
        settings.DictionaryPath,
        settings.BoardFontName,
        numberWithSignPlace(settings.BoardFontSize) + QStringLiteral(" "),
    };
    if (writeTextLines(path, lines))
        return {true, {}};
    return {false, QStringLiteral("Configuration file:\r\n") + path +
                       QStringLiteral("\r\ncould not be accessed, options not saved")};
}
