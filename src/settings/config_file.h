// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The configuration file quintrel.cfg: the four settings kept between runs.
#pragma once

#include "platform/folders.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// A stored size outside this range would not fit the board or would vanish: it is read as
// unreadable, and the default size takes its place while the other settings are kept.
inline constexpr int kMinBoardFontSize = 1;
inline constexpr int kMaxBoardFontSize = 72;
inline constexpr int kDefaultBoardFontSize = 18;

struct StoredSettings {
    QString SchName;        // current scheme key, e.g. "xp.col"
    QString DictionaryPath; // dictionary file, in the case the player chose
    QString BoardFontName = QStringLiteral("Arial");
    qint32 BoardFontSize = kDefaultBoardFontSize;
};

enum class CfgReadOutcome {
    Read,              // all five lines were read
    DefaultsWritten,   // the file was missing or damaged; a fresh one holds the defaults
    DefaultsNotWritten // as above, but the fresh file could not be written either
};

// AppDir + "quintrel.cfg"; AppDir ends in "/".
QString cfgFilePath(const QString& AppDir);

// The dictionary a stored name stands for: a bare or relative name is a file of the program
// folder, never of the folder the program was started from. Empty stays empty.
QString dictionaryPathIn(const QString& AppDir, const QString& name);

// The font size line: one number with optional blanks and tabs around it, taken to the nearest
// whole number (halves to even) as the scheme file's numbers are; nothing when the field holds
// anything else or the size lies outside kMinBoardFontSize..kMaxBoardFontSize.
std::optional<qint32> fontSizeField(const QString& line);

// False for a value that would not stay on its own line of the file (it holds a line break).
bool storableInCfgLine(const QString& value);

// The dictionary of a first start, when no configuration names one yet: the shipped list of the
// first of the player's languages (QLocale::uiLanguages(), most wanted first) that has one,
// "english1.txt" when none has. A language is matched whatever its country or script.
QString firstStartDictionary(const QStringList& uiLanguages);

// Fills settings from the file. A size that cannot be read gives the default size alone. On any
// read error the defaults ("xp.col", the first-start dictionary of the default locale's languages,
// "Arial", 18) replace them and a fresh file is written; neither case shows anything.
CfgReadOutcome ReadcfgFile(const QString& AppDir, StoredSettings& settings);
// The same with the file in folders' configFolder (made when missing) and dictionary names
// taken as files of the shipped folder.
CfgReadOutcome ReadcfgFile(const Folders& folders, StoredSettings& settings);

struct CfgSaveResult {
    bool ok = false;
    QString message; // what to tell the player when the file could not be written
};

// Writes the five lines: time stamp, scheme, dictionary, font name, font size. A value that
// cannot be stored in its line leaves the file's old value of that line (or the default) in
// place; the other lines are written as usual.
CfgSaveResult SavecfgFile(const QString& AppDir, const StoredSettings& settings);
CfgSaveResult SavecfgFile(const Folders& folders, const StoredSettings& settings);

// The value of one input field: leading blanks skipped, ended by a comma or the end of the
// line; a field opening with a double quote runs to the next double quote, quotes dropped.
QString inputField(const QString& line);
