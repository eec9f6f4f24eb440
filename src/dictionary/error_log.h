// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The word list's error logger: a message to the player and a line in ErrorLog.txt.
#pragma once

#include <QString>

#include <functional>

namespace errorlog {

// Shows a critical message; the ui layer installs a message box, the core has none.
using ShowHook = std::function<void(const QString& title, const QString& message)>;

void setShowHook(ShowHook hook);
// The folder that holds ErrorLog.txt; the application's folder until set.
void setLogFolder(const QString& folder);
QString logFolder();

QString programTitle();
QString versionText(); // "Quintrel v1.0.0"

// What the box shows, in the player's language.
QString formatMessage(const QString& number, const QString& description, const QString& module,
                      const QString& function);
// The line of ErrorLog.txt: in English and the same format whatever the language.
QString formatLogLine(const QString& number, const QString& description, const QString& module,
                      const QString& function);

// Shows the message when asked to, then appends the log line. Never fails.
void report(bool show, const QString& number, const QString& description, const QString& module,
            const QString& function);

} // namespace errorlog
