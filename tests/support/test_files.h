// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helpers: the shipped data files, and whole files written and read back.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

// A file of the project's data folder (the shipped dictionary, schemes and help page).
// A test started without QUINTREL_DATA_DIR (set by CTest) stops at once, rather than wait on a
// box about a missing dictionary.
inline QString dataFile(const QString& name) {
    const QString folder = qEnvironmentVariable("QUINTREL_DATA_DIR");
    if (folder.isEmpty())
        qFatal("QUINTREL_DATA_DIR is not set: run the tests through CTest");
    return QDir(folder).filePath(name);
}

// Fails the running test when the file cannot be written whole.
inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Empty when the file cannot be read.
inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
