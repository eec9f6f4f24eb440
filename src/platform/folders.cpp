// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace {

QString withSlash(const QString& folder) {
    QString path = QDir(folder).absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// The per-user folder the system names, or empty when it would be made from a home folder
// that is not there to use.
QString userFolder(QStandardPaths::StandardLocation location, const char* xdgVariable) {
    const QString named = qEnvironmentVariable(xdgVariable);
    if (!named.startsWith(u'/')) {
        const QString home = qEnvironmentVariable("HOME");
        if (!home.startsWith(u'/') || QDir(home).isRoot() || !QFileInfo(home).isDir())
            return {};
    }
    return QStandardPaths::writableLocation(location);
}

// Removed when the program ends.
QString runOnlyFolder() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quintrel-XXXXXX"));
    return folder.isValid() ? withSlash(folder.path()) : QString();
}

} // namespace

Folders Folders::portable(const QString& programFolder) {
    const QString folder = withSlash(programFolder);
    return {folder, folder, folder, folder, false};
}

QString Folders::allColPath() const {
    const QString own = ownAllColPath();
    const QFileInfo info(own);
    // A dangling link counts as there: the player's file stands, even when it cannot be read.
    if (!perUser || info.exists() || info.isSymLink())
        return own;
    return shippedFile(QStringLiteral("all.col"));
}

// A portable copy's folder is the program's own: a missing one stays missing, so the write
// fails as it always has instead of creating a stray folder.
bool Folders::makeConfigFolder() const {
    return !perUser || QDir().mkpath(configFolder);
}

bool Folders::makeDataFolder() const {
    return !perUser || QDir().mkpath(dataFolder);
}

QString installedDataFolder(const QString& programFolder) {
    return withSlash(QDir(programFolder).filePath(QStringLiteral("../share/quintrel")));
}

bool isInstallLayout(const QString& programFolder) {
    const QDir program(programFolder);
    // Debian keeps games in games/, other systems in bin/.
    return (program.dirName() == QLatin1String("bin") ||
            program.dirName() == QLatin1String("games")) &&
           QFileInfo(installedDataFolder(programFolder)).isDir();
}

bool canCreateFilesIn(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".quintrel-probe-XXXXXX")));
    return probe.open();
}

Folders chooseFolders(const QString& programFolder, bool programFolderWritable,
                      const QString& userConfigFolder, const QString& userDataFolder) {
    const bool installed = isInstallLayout(programFolder);
    if (!installed && programFolderWritable)
        return Folders::portable(programFolder);
    Folders folders;
    folders.programFolder = withSlash(programFolder);
    folders.shippedFolder = installed ? installedDataFolder(programFolder) : folders.programFolder;
    folders.configFolder = withSlash(userConfigFolder);
    folders.dataFolder = withSlash(userDataFolder);
    folders.perUser = true;
    return folders;
}

Folders foldersFor(const QString& programFolder, const QString& userConfigFolder,
                   const QString& userDataFolder) {
    const bool writable = !isInstallLayout(programFolder) && canCreateFilesIn(programFolder);
    return chooseFolders(programFolder, writable, userConfigFolder, userDataFolder);
}

Folders locateFolders(const QString& programFolder) {
    QString config = userFolder(QStandardPaths::AppConfigLocation, "XDG_CONFIG_HOME");
    QString data = userFolder(QStandardPaths::AppDataLocation, "XDG_DATA_HOME");
    if (!config.isEmpty() && !data.isEmpty())
        return foldersFor(programFolder, config, data);
    if (!isInstallLayout(programFolder) && canCreateFilesIn(programFolder))
        return Folders::portable(programFolder);
    const QString run = runOnlyFolder();
    if (config.isEmpty())
        config = run + QStringLiteral("config");
    if (data.isEmpty())
        data = run + QStringLiteral("data");
    Folders folders = chooseFolders(programFolder, false, config, data);
    folders.forThisRunOnly = true;
    return folders;
}

void ignoreRelativeXdgFolders() {
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        // Absolute is what starts with '/' (QDir would count ":/" as absolute too, for resources).
        if (qEnvironmentVariableIsSet(name) && !qEnvironmentVariable(name).startsWith(u'/'))
            qunsetenv(name);
    }
}
