// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_fixtures.h"

#include <QFile>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

// Builds the surroundings that settings tests run in: CR LF file contents, scheme blocks, folders
// that refuse writes, FIFOs, a child process holding a lock and a meter of event loop delays. The
// file helpers report failure through their result. The lock holder starts its child on
// construction and lets it go in release(), while the meter counts from start().
QByteArray crlfLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

QStringList plainBlock(const QString& key, int first) {
    QStringList block{key};
    for (int i = 0; i < 13; ++i) {
        const int n = first + 3 * i;
        block << QStringLiteral(" %1; %2; %3").arg(n).arg(n + 1).arg(n + 2);
    }
    return block;
}

bool makeReadOnly(const QString& folder) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    QFile probe(folder + QStringLiteral("/probe"));
    // Permission bits do not bind root, so only a real attempt to create a file tells whether
    // writes are refused. If it succeeds, the probe is deleted and the folder made writable again.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        makeWritable(folder);
        return false;
    }
    return true;
}

void makeWritable(const QString& folder) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool makeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

OtherCopyHoldingLock::OtherCopyHoldingLock(const QString& holder, const QString& file) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(holder, {file});
    // Waits for a whole line, up to 10 s per wait; a child that fails to start or stays silent
    // leaves m_holds false.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(10'000)) {
    }
    m_holds = m_process.readLine().trimmed() == "locked";
}

OtherCopyHoldingLock::~OtherCopyHoldingLock() {
    release();
}

void OtherCopyHoldingLock::release() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    m_process.waitForFinished(10'000);
}

EventWaitMeter::EventWaitMeter() {
    m_ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_ticker, &QTimer::timeout, [this] { longestMs(); });
}

void EventWaitMeter::start() {
    m_clock.start();
    m_last = 0;
    m_longest = 0;
    m_ticker.start(10);
}

qint64 EventWaitMeter::longestMs() {
    const qint64 now = m_clock.elapsed();
    // Ticks at 10, 20 and 95 ms give gaps of 10, 10 and 75, so 75 is kept. A caller's own call
    // also closes the current gap, which counts a delay whose tick has not yet fired.
    m_longest = std::max(m_longest, now - m_last);
    m_last = now;
    return m_longest;
}
