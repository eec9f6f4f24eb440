// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers shared by the settings tests: fixture files and folders that refuse writes.
#pragma once

#include "test_files.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

class QObject;

// The lines joined with CR LF after each, as the program writes them.
QByteArray crlfLines(const QStringList& lines);

// A scheme block of 13 distinct plain colours, " n; n+1; n+2" with n = first, first + 3, ...
QStringList plainBlock(const QString& key, int first);

// A FIFO at path; false when it cannot be made.
bool makeFifo(const QString& path);

// Makes folder read-only; false when writes still succeed there (running as root).
bool makeReadOnly(const QString& folder);
void makeWritable(const QString& folder);

// The test objects of this executable.
QObject* newConfigFileTest();
QObject* newSchemeFileTest();
QObject* newShippedSchemesTest();
QObject* newColourPickerTest();
QObject* newOptionsWindowTest();

// Another copy of the game holding the edit lock of a file (the lock_holder program given) until
// release() or its end.
class OtherCopyHoldingLock {
public:
    OtherCopyHoldingLock(const QString& holder, const QString& file);
    ~OtherCopyHoldingLock();
    bool holds() const { return m_holds; }
    void release();

private:
    QProcess m_process;
    bool m_holds = false;
};

// The longest the window's events have waited since start(): the longest gap between the ticks
// of a timer that is to fire every 10 ms.
class EventWaitMeter {
public:
    EventWaitMeter();
    void start();
    qint64 longestMs();

private:
    QTimer m_ticker;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};
