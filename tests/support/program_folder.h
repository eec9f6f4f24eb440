// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helper: a temporary folder standing in for the program folder, holding the shipped
// dictionary and scheme file unless told otherwise.
#pragma once

#include "test_files.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

struct ProgramFolder {
    QTemporaryDir dir;
    explicit ProgramFolder(bool dictionary = true, bool schemes = true) {
        if (dictionary)
            QFile::copy(dataFile(QStringLiteral("english1.txt")), path("english1.txt"));
        if (schemes)
            QFile::copy(dataFile(QStringLiteral("all.col")), path("all.col"));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};
