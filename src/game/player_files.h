// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the player's own records live in the per-user data folder, under names the dictionary
// dialog does not offer as word lists.
#pragma once

#include <QString>

QString statisticsPath(const QString& folder);
QString dailyRecordPath(const QString& folder);

// Files that earlier versions kept under word-list names (saved-game.txt, statistics.txt,
// daily.txt) are taken over once: renamed to today's names when those do not exist yet and
// the file is one of the game's own. Nothing else is touched.
void adoptOldPlayerFiles(const QString& folder);
