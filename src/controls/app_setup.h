// What the program sets up once its application object exists, before any window opens.
#pragma once

#include <QString>

// The program's name and version, and the word list's error reports shown to the player.
void setUpApplication();

// The error box the word list's logger shows: critical icon, title, text and an OK button, over
// the window the player is using.
void showErrorBox(const QString& title, const QString& message);
