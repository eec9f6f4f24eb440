// Test helpers: the shipped data files, and whole files written and read back.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

// A file of the project's data folder (the shipped dictionary, schemes and help page).
inline QString dataFile(const QString& name) {
    return QDir(qEnvironmentVariable("QUINTREL_DATA_DIR")).filePath(name);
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
