// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/player_files.h"

#include "game/saved_game.h"

#include <QDir>
#include <QFile>

// Builds the paths of the player's records inside a given folder and moves files with older names
// to those same paths.
QString statisticsPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("statistics.dat"));
}

QString dailyRecordPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("daily.dat"));
}

void adoptOldPlayerFiles(const QString& folder) {
    const QDir dir(folder);
    const std::pair<const char*, QString> moves[] = {
        {"saved-game.txt", savedGamePath(folder)},
        {"statistics.txt", statisticsPath(folder)},
        {"daily.txt", dailyRecordPath(folder)},
    };
    for (const auto& [oldName, now] : moves) {
        const QString old = dir.filePath(QString::fromLatin1(oldName));
        // A record already under the new name wins and the old file stays, so a call after a
        // successful move does nothing.
        if (QFile::exists(now) || !QFile::exists(old))
            continue;
        // A word list that happens to have the old name stays where it is.
        QFile file(old);
        // Nine bytes cover "Quintrel" and its space; a shorter file fails the test.
        if (!file.open(QIODevice::ReadOnly) || !file.read(9).startsWith("Quintrel "))
            continue;
        // Windows can refuse to rename a file that is still open.
        file.close();
        QFile::rename(old, now);
    }
}
