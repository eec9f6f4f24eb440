// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program sets up before any window opens: its name, its command line, the error box.
#pragma once

#include <QString>

// The program's name and version, and the word list's error reports shown to the player. Needs
// no application object.
void setUpApplication();

// What the command line asks of the game.
struct CommandLine {
    QString puzzleCode; // --puzzle CODE: start with the puzzle this code holds
    QString language;   // --language CODE: speak this language, not the system's
};

// Reads the command line, before the application object exists: that object needs a display,
// and what only prints needs none. The help, the version or a mistyped option is printed as
// Qt's command-line parser prints it, in the language --language names or else the system's,
// and ends the process; otherwise the game starts with what this returns. The toolkit's own options
// (-platform, -style, -display, ...) are known here, so that they are not taken for mistyped ones,
// and left to the application object.
CommandLine readCommandLine(int argc, char* argv[]);

// The error box the word list's logger shows: critical icon, title, text and an OK button, over
// the window the player is using.
void showErrorBox(const QString& title, const QString& message);
