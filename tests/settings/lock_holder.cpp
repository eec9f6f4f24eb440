// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds a file's edit lock as another copy of the game does while it edits, for the tests of
// edits that have to wait for it.
//   lock_holder <file>
// Takes "<file>.lock", writes "locked" and a line end, and lets the lock go when its input ends.
#include "platform/text_lines.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: lock_holder <file>\n");
        return 2;
    }
    const FileEditLock lock(args.at(1));
    if (!lock.locked())
        return 1;
    std::puts("locked");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
