// The configuration file quintrel.cfg: the four settings kept between runs.
#pragma once

#include <QString>
#include <QtGlobal>

// Sizes outside this range are read as a damaged file: the letters would not fit the board or
// would vanish, so the whole file falls back to the defaults like any other read error.
inline constexpr int kMinBoardFontSize = 1;
inline constexpr int kMaxBoardFontSize = 72;

struct StoredSettings {
    QString SchName;        // current scheme key, e.g. "xp.col"
    QString DictionaryPath; // dictionary file, in the case the player chose
    QString BoardFontName = QStringLiteral("Arial");
    qint32 BoardFontSize = 18;
};

enum class CfgReadOutcome {
    Read,              // all five lines were read
    DefaultsWritten,   // the file was missing or damaged; a fresh one holds the defaults
    DefaultsNotWritten // as above, but the fresh file could not be written either
};

// AppDir + "quintrel.cfg"; AppDir ends in "/".
QString cfgFilePath(const QString& AppDir);

// Fills settings from the file. On any read error the defaults ("xp.col", "english1.txt",
// "Arial", 18) replace them and a fresh file is written; neither case shows anything.
CfgReadOutcome ReadcfgFile(const QString& AppDir, StoredSettings& settings);

struct CfgSaveResult {
    bool ok = false;
    QString message; // what to tell the player when the file could not be written
};

// Writes the five lines: time stamp, scheme, dictionary, font name, font size.
CfgSaveResult SavecfgFile(const QString& AppDir, const StoredSettings& settings);

// The value of one input field: leading blanks skipped, ended by a comma or the end of the
// line; a field opening with a double quote runs to the next double quote, quotes dropped.
QString inputField(const QString& line);
