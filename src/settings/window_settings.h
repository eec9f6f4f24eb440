// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings added beside quintrel.cfg: the main window's size, whether the colours follow
// the desktop, the difficulty of new puzzles, the word list's letters. Kept in a small file of
// their own, apart from quintrel.cfg and its fixed format.
#pragma once

#include "dictionary/letter_rule.h"
#include "game/own_files.h"

#include <QSize>
#include <QString>

#include <optional>

struct WindowSettings {
    QSize size; // the window's normal (not maximised) size; invalid when unknown
    bool maximised = false;
    bool followDesktop = false; // a light or a dark scheme picked from the desktop's colours
    QString grade = QStringLiteral("Any"); // of new puzzles: Any, Easy, Medium or Hard
    LetterRule letters{};                  // how the word list's letters are read
    friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

// The settings as the file holds them: a side of the size within 1 to 32768 pixels (an empty
// size is left out), a grade of those offered or else Any.
WindowSettings storableWindowSettings(const WindowSettings& settings);

// A header line (which files of the first version lack), then one "key value" line a setting.
// The header names the second version only when the letters are not the default, so that a
// version that does not know them reads the file without a word, and one that meets them keeps
// the file as a newer version's.
QStringList windowSettingsLines(const WindowSettings& settings);
// The settings of the lines, defaults for those missing; a damaged line costs only its setting.
OwnFile<WindowSettings> windowSettingsFromLines(const OwnFileLines& file);

// What the file holds; one that cannot be read whole is kept aside (see readOwnFile).
OwnFile<WindowSettings> readWindowSettingsFile(const QString& path);
// Nothing when the file is missing or nothing of it can be read.
std::optional<WindowSettings> readWindowSettings(const QString& path);

// Written whole through a temporary file; false when the folder or the file cannot be written,
// which an installed copy without a home folder may meet as a normal case, and for a file of a
// newer version, which is never replaced.
bool writeWindowSettings(const QString& path, const WindowSettings& settings);
