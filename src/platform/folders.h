// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game reads the files it ships and where it keeps the player's own files.
#pragma once

#include <QString>

// A copy whose program folder can be written (a build folder, a portable copy) keeps every file
// in that folder. An installed copy reads what it ships from its data folder and keeps the
// player's files in the per-user folders, so every user of the computer has their own.
// Every folder ends in "/".
struct Folders {
    QString programFolder; // the executable's folder
    QString shippedFolder; // english1.txt, all.col, quintrel.htm as shipped
    QString configFolder;  // quintrel.cfg and the player's all.col
    QString dataFolder;    // ErrorLog.txt and the saved game
    bool perUser = false;  // the player's files are kept apart from the shipped ones
    // No home folder to keep the player's files in and no program folder to write: they live in
    // a temporary folder, for this run only.
    bool forThisRunOnly = false;

    // Everything in one folder, as a portable copy keeps it.
    static Folders portable(const QString& programFolder);

    QString shippedFile(const QString& name) const { return shippedFolder + name; }
    QString cfgFilePath() const { return configFolder + QStringLiteral("quintrel.cfg"); }
    QString errorLogPath() const { return dataFolder + QStringLiteral("ErrorLog.txt"); }

    // The player's scheme file, where every edit of the schemes goes.
    QString ownAllColPath() const { return configFolder + QStringLiteral("all.col"); }
    // The scheme file that stands now: the player's own once anything has that name, until then
    // the shipped one.
    QString allColPath() const;

    // Per-user copies: create the folder when it is missing; false when that fails.
    bool makeConfigFolder() const;
    bool makeDataFolder() const;
};

// The data folder of an installed copy: share/quintrel beside the executable's bin folder.
QString installedDataFolder(const QString& programFolder);

// True when the executable sits in a folder named bin with ../share/quintrel beside it. Such a
// copy counts as installed even when it could be written (as root, or in a prefix of the
// player's own), so no user's settings ever land in a shared bin folder.
bool isInstallLayout(const QString& programFolder);

// True when a file can be created in the folder: tried, not read from the permission bits,
// which say nothing about read-only mounts, access lists or root.
bool canCreateFilesIn(const QString& folder);

// The rule: an install layout, or a program folder that cannot be written, keeps the player's
// files in the given per-user folders; an install layout also reads the shipped files from its
// data folder. Any other copy keeps everything in its program folder.
Folders chooseFolders(const QString& programFolder, bool programFolderWritable,
                      const QString& userConfigFolder, const QString& userDataFolder);

// chooseFolders with the program folder tried for writing; an install layout is not tried, so
// nothing is ever created in a shared bin folder, not even for a moment.
Folders foldersFor(const QString& programFolder, const QString& userConfigFolder,
                   const QString& userDataFolder);

// The base-directory rules hold a relative XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME or
// XDG_STATE_HOME invalid, to be ignored; QStandardPaths would read it from the current folder and
// put the player's files wherever the game was started. Removes such a value from the
// environment, so that QStandardPaths and every program started from the game use the default.
// Called first in main(), before anything reads them.
void ignoreRelativeXdgFolders();

// foldersFor with the system's per-user folders (QStandardPaths' AppConfigLocation and
// AppDataLocation); the application's name must be set first, and ignoreRelativeXdgFolders()
// called. Without a usable home (HOME unset, empty, relative, the root or no folder) and no
// XDG_CONFIG_HOME or XDG_DATA_HOME to say otherwise, nothing is written at the top of the file
// system: the player's files stay beside the program when it can be written, else in a
// temporary folder for this run (forThisRunOnly).
Folders locateFolders(const QString& programFolder);
