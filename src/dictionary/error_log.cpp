// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionary/error_log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSysInfo>

namespace errorlog {
namespace {

// Holds the one hook that setShowHook replaces and report reads. As a function-local static it is
// built on first use, so it is ready even for a call made during static initialization.
ShowHook& showHook() {
    static ShowHook hook;
    return hook;
}

QString& folderSetting() {
    static QString folder;
    return folder;
}

QString quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

void setShowHook(ShowHook hook) {
    showHook() = std::move(hook);
}

void setLogFolder(const QString& folder) {
    folderSetting() = folder;
}

// The fallback is worked out on each call, so a folder set later applies from the next report, and
// setting an empty one goes back to the program's own directory.
QString logFolder() {
    return folderSetting().isEmpty() ? QCoreApplication::applicationDirPath() : folderSetting();
}

QString programTitle() {
    return QStringLiteral("Quintrel");
}

QString versionText() {
    return QStringLiteral("%1 v%2.%3.%4")
        .arg(programTitle())
        .arg(QUINTREL_VERSION_MAJOR)
        .arg(QUINTREL_VERSION_MINOR)
        .arg(QUINTREL_VERSION_PATCH);
}

// Empty parts lose their whole line, except the number, whose line stays. Number "5", no
// description, module "Board" and function "Load" give "Error occured: 5", "Module: Board" and
// "Function: Load" on three lines.
QString formatMessage(const QString& number, const QString& description, const QString& module,
                      const QString& function) {
    QString text = QCoreApplication::translate("ErrorLog", "Error occured: ");
    if (!number.isEmpty())
        text += number;
    text += QLatin1Char('\n');
    if (!description.isEmpty()) {
        // The description is itself the translation key. translate takes a char pointer, so this
        // array must outlive the call; a text without a translation comes back as it was.
        const QByteArray source = description.toUtf8();
        text += QCoreApplication::translate("ErrorLog", "Description: ") +
                QCoreApplication::translate("ErrorLog", source.constData()) + QLatin1Char('\n');
    }
    // The module and the function are the code's names, the same in every language.
    if (!module.isEmpty())
        text += QCoreApplication::translate("ErrorLog", "Module: ") + module + QLatin1Char('\n');
    if (!function.isEmpty())
        text += QCoreApplication::translate("ErrorLog", "Function: ") + function;
    return text;
}

// Unlike formatMessage, this keeps the description untranslated and writes empty values as "", so
// each field holds its position in the line.
QString formatLogLine(const QString& number, const QString& description, const QString& module,
                      const QString& function) {
    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("'#'yyyy-MM-dd HH:mm:ss'#'"));
    const QStringList fields{stamp,
                             quoted(number),
                             quoted(description),
                             quoted(module),
                             quoted(function),
                             quoted(versionText()),
                             quoted(qEnvironmentVariable("USER")),
                             quoted(QSysInfo::machineHostName())};
    return fields.join(QLatin1Char(','));
}

void report(bool show, const QString& number, const QString& description, const QString& module,
            const QString& function) {
    // The hook runs before the log is written, so one that blocks delays the entry. With show
    // false or no hook set, the entry is still logged.
    if (show && showHook())
        showHook()(QCoreApplication::translate("ErrorLog", "%1 - ERROR").arg(programTitle()),
                   formatMessage(number, description, module, function));
    // An installed copy keeps the log in a per-user folder that the first report creates.
    QDir().mkpath(logFolder());
    QFile log(QDir(logFolder()).filePath(QStringLiteral("ErrorLog.txt")));
    // Append keeps earlier entries. Without the Text flag the "\r\n" is written unchanged on every
    // platform.
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write((formatLogLine(number, description, module, function) + QStringLiteral("\r\n"))
                      .toUtf8());
}

} // namespace errorlog
