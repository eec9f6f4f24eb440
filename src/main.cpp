// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ui/app_setup.h"
#include "dictionary/error_log.h"
#include "game/ui/main_window.h"
#include "platform/folders.h"
#include "platform/translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ignoreRelativeXdgFolders();
    setUpApplication();
    const CommandLine commandLine = readCommandLine(argc, argv);
    QApplication app(argc, argv);
    // Before the first window, which takes its texts and direction from the translation.
    installTranslations(languageLocale(commandLine.language));

    // After the application's name is set: the per-user folders are named after it.
    const Folders folders = locateFolders(QApplication::applicationDirPath());
    errorlog::setLogFolder(folders.dataFolder);
    Form1 window(folders);
    window.setStartupPuzzleCode(commandLine.puzzleCode);
    window.show();
    return QApplication::exec();
}
