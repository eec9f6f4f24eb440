// The game in progress as a small text file, so that it survives any exit: the puzzle by its
// code, the undo history of positions and where the game stands in it, and the clock.
#pragma once

#include "game/game_state.h"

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

    bool operator==(const SavedGame&) const = default;
};

// A position as ten digits, the word on each target 1..10, 0 for none; nothing for anything else.
QString formatPosition(const Position& position);
std::optional<Position> parsePosition(QStringView digits);

// The file's lines; the first names the format, so that another file is never taken for one.
QStringList formatSavedGame(const SavedGame& game);
// Nothing for anything that is not a whole saved game of this format: a damaged or foreign
// file is simply not a saved game.
std::optional<SavedGame> parseSavedGame(const QByteArray& bytes);

// "saved-game.dat" in the folder given; read and written whole, through a temporary file.
QString savedGamePath(const QString& folder);
std::optional<SavedGame> readSavedGame(const QString& path);
bool writeSavedGame(const QString& path, const SavedGame& game);
bool removeSavedGame(const QString& path);
