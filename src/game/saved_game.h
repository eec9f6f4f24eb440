// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in progress as a small text file, so that it survives any exit: the puzzle by its
// code, the undo history of positions and where the game stands in it, and the clock.
#pragma once

#include "game/game_state.h"
#include "game/own_files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct SavedGame {
    QString code;       // the puzzle's code: no dictionary is needed to play it again
    QString dictionary; // the dictionary it came from, for the statistics; may be empty
    QString grade;      // the grade chosen when it was made; may be empty
    std::vector<Position> history{Position{}};
    std::size_t cursor = 0;
    qint64 elapsedMs = 0; // the clock
    bool assisted = false;
    bool paused = false; // left paused; older files have no such line

    bool operator==(const SavedGame&) const = default;
};

// A history longer than any game is played; a longer one is trimmed from its old end.
inline constexpr std::size_t kMaxSavedHistory = 100'000;
// Fifteen digits of milliseconds: over thirty thousand years.
inline constexpr qint64 kMaxSavedClockMs = 999'999'999'999'999;

// A position as ten digits, the word on each target 1..10, 0 for none; nothing for anything else.
QString formatPosition(const Position& position);
std::optional<Position> parsePosition(QStringView digits);

// The game as the file holds it: the clock within 0 and kMaxSavedClockMs; at most
// kMaxSavedHistory positions, the oldest dropped first but never the cursor's, which is within
// the history; word tags outside 0..8 taken for none; a dictionary or grade that no line can hold
// (a line end, a lone surrogate, far too long) left empty.
SavedGame storableSavedGame(const SavedGame& game);
// True for a code a line can hold; a game with any other code is not written.
bool isStorableCode(const QString& code);

// The file's lines, for the game as storableSavedGame() makes it; the first names the format, so
// that another file is never taken for one.
QStringList formatSavedGame(const SavedGame& game);
// The game the lines hold; a damaged line costs only itself: a damaged clock reads as 0, a
// damaged assisted flag as assisted, a damaged position leaves the history one shorter. No game
// without a code, nor from a file of a newer version, which this one leaves to that version.
OwnFile<std::optional<SavedGame>> savedGameFromLines(const OwnFileLines& file);
OwnFile<std::optional<SavedGame>> parseSavedGame(const QByteArray& bytes);

// "saved-game.dat" in the folder given; read and written whole, through a temporary file.
QString savedGamePath(const QString& folder);
// What the file holds; one that cannot be read whole is kept aside (see readOwnFile).
OwnFile<std::optional<SavedGame>> readSavedGameFile(const QString& path);
std::optional<SavedGame> readSavedGame(const QString& path);
// False for a code that cannot be stored, and for a file of a newer version, never replaced.
bool writeSavedGame(const QString& path, const SavedGame& game);
bool removeSavedGame(const QString& path);
