// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the program speaks: its own translation and Qt's, from the system or a choice.
#pragma once

#include <QLocale>
#include <QString>

// The locale the program speaks. An empty code follows the system: QLocale::system() reads
// LANGUAGE, then LC_ALL, LC_MESSAGES and LANG. Otherwise the code names a language, with or
// without a country ("de", "fr_CA", "he-IL"); a code that names none gives English.
QLocale languageLocale(const QString& code);

// Makes locale the default one, so that whatever follows the player's language (the first
// dictionary, number formats) follows it too, and installs the program's own translation and
// with it Qt's (the file, print and progress windows' texts); where the program has no
// translation for the locale, it and Qt's windows speak English. The ones installed by an
// earlier call go. The application's layout direction follows: right to left for Hebrew, left
// to right for English. Needs an application object, and a QGuiApplication for the layout
// direction. Returns whether the program's own translation was found.
bool installTranslations(const QLocale& locale);

// The name of the language the program speaks, in that language: "Deutsch", "English".
QString languageName();

// The code of the language of the program's own translation in use ("de", "he"); empty while
// the program speaks English.
QString spokenLanguage();
