// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The configuration reader on any file: it reads five good lines or falls back and rewrites,
// and what it writes reads back as written.
#include "fuzz_support.h"
#include "platform/files.h"
#include "settings/config_file.h"

#include <QFile>
#include <QRegularExpression>

#include <dirent.h>

namespace {

QStringList fileLines(const QByteArray& bytes) {
    return plainLines(plainDecoded(bytes));
}

// Blanks skipped, then up to a comma, or a double-quoted run without its quotes.
QString expectedField(const QString& line) {
    static const QRegularExpression field(QStringLiteral("^ *(?:\"([^\"]*)|([^,]*))"));
    const QRegularExpressionMatch m = field.match(line);
    return m.hasCaptured(1) ? m.captured(1) : m.captured(2);
}

QString describe(const StoredSettings& s) {
    return QStringLiteral("[%1] [%2] [%3] %4")
        .arg(s.SchName, s.DictionaryPath, s.BoardFontName)
        .arg(s.BoardFontSize);
}

QString expectedDictionary(const QString& AppDir, const QString& path) {
    const QString resolved = dictionaryPathIn(AppDir, path);
    return FileExists(resolved) ? resolved : AppDir + QStringLiteral("english1.txt");
}

// Read without Qt's file infos, which would cost more than the rest of an input.
void checkOnlyTheFile(const QString& AppDir) {
    QStringList left;
    if (DIR* dir = ::opendir(QFile::encodeName(AppDir).constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QString name = QFile::decodeName(entry->d_name);
            if (name != u"." && name != u"..")
                left << name;
        }
        ::closedir(dir);
    }
    FUZZ_CHECK(left == QStringList{QStringLiteral("quintrel.cfg")}, left.join(u' '));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InputCleanup cleanup;
    const QByteArray bytes = fuzzBytes(data, size);
    const QString AppDir = fuzzFolder();
    writeFuzzFile(cfgFilePath(AppDir), bytes);
    const QStringList lines = fileLines(bytes);

    StoredSettings settings;
    settings.BoardFontSize = 18 + int(size % 5); // the size held so far goes into a fresh file
    const qint32 heldSize = settings.BoardFontSize;
    const CfgReadOutcome outcome = ReadcfgFile(AppDir, settings);
    FUZZ_CHECK(outcome != CfgReadOutcome::DefaultsNotWritten, describe(settings));
    checkOnlyTheFile(AppDir);

    if (outcome == CfgReadOutcome::Read) {
        FUZZ_CHECK(lines.size() >= 5, QString::number(lines.size()));
        FUZZ_CHECK(settings.SchName == lines.at(1), describe(settings));
        FUZZ_CHECK(settings.DictionaryPath == expectedDictionary(AppDir, lines.at(2)),
                   describe(settings));
        FUZZ_CHECK(settings.BoardFontName == expectedField(lines.at(3)), describe(settings));
        FUZZ_CHECK(settings.BoardFontSize >= kMinBoardFontSize &&
                       settings.BoardFontSize <= kMaxBoardFontSize,
                   describe(settings));
        // An unreadable size gives the default size alone.
        FUZZ_CHECK(settings.BoardFontSize == fontSizeField(lines.at(4)).value_or(18),
                   describe(settings));
    } else {
        FUZZ_CHECK(lines.size() < 5, lines.join(u'|'));
        FUZZ_CHECK(settings.SchName == QLatin1String("xp.col") &&
                       settings.DictionaryPath == QLatin1String("english1.txt") &&
                       settings.BoardFontName == QLatin1String("Arial") &&
                       settings.BoardFontSize == 18,
                   describe(settings));
        const QStringList fresh = fileLines(readFuzzFile(cfgFilePath(AppDir)));
        FUZZ_CHECK(fresh.size() == 5 && fresh.at(1) == QLatin1String("xp.col") &&
                       fresh.at(3) == QLatin1String("Arial") &&
                       fresh.at(4) == QStringLiteral(" %1 ").arg(heldSize),
                   fresh.join(u'|'));
    }

    // What is saved reads back: the same settings, the font name read as one input field.
    const CfgSaveResult saved = SavecfgFile(AppDir, settings);
    FUZZ_CHECK(saved.ok && saved.message.isEmpty(), saved.message);
    checkOnlyTheFile(AppDir);
    StoredSettings again;
    FUZZ_CHECK(ReadcfgFile(AppDir, again) == CfgReadOutcome::Read, describe(settings));
    FUZZ_CHECK(again.SchName == settings.SchName, describe(again) + " / " + describe(settings));
    FUZZ_CHECK(again.DictionaryPath == expectedDictionary(AppDir, settings.DictionaryPath),
               describe(again) + " / " + describe(settings));
    FUZZ_CHECK(again.BoardFontName == expectedField(settings.BoardFontName),
               describe(again) + " / " + describe(settings));
    FUZZ_CHECK(again.BoardFontSize == settings.BoardFontSize,
               describe(again) + " / " + describe(settings));
    return 0;
}
