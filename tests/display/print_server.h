// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Test helpers for the Print command against the print server that print_queue.sh starts: its
// commands, its jobs, and how long the window's events wait meanwhile.
#pragma once

#include "controls/ui/elided_label.h"
#include "display/ui/print_command.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

inline const QString kQuestion = QStringLiteral("Print Current Puzzle and its Solution on a page?");

// Runs one of the print system's commands against the test's server; false when it failed.
inline bool runCommand(const QStringList& command) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(command.join(QLatin1Char(' '))),
                 process.readAll().constData());
        return false;
    }
    return true;
}

// The output of one of the print system's commands, read while the window's events go on.
inline QString outputOf(const QStringList& command) {
    QProcess process;
    process.start(command.first(), command.mid(1));
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Whether queue still holds a job that has not printed or ended.
inline bool jobWaitsIn(const QString& queue) {
    return !outputOf({QStringLiteral("lpstat"), QStringLiteral("-W"),
                      QStringLiteral("not-completed"), QStringLiteral("-o"), queue})
                .trimmed()
                .isEmpty();
}

// What became of the page: mnuprint's own answer, or, when that was Queued, what the watch that
// follows the job tells the player in the end. Nothing when it told nothing in time.
inline std::optional<PrintOutcome> endOfPrint(PrintOutcome returned, QObject* owner) {
    if (returned != PrintOutcome::Queued)
        return returned;
    auto* watch = (owner ? owner : QCoreApplication::instance())
                      ->findChild<PrintJobWatch*>(QString(), Qt::FindDirectChildrenOnly);
    if (!watch)
        return std::nullopt;
    QSignalSpy ended(watch, &PrintJobWatch::ended);
    if (!ended.wait(60000))
        return std::nullopt;
    return ended.first().first().value<PrintOutcome>();
}

// The longest wait between two runs of a timer that should run every 10 ms: how long the
// window's events were held up.
class EventGaps {
public:
    EventGaps() {
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_clock.restart()); });
        m_clock.start();
        m_timer.start(10);
    }
    // The longest wait since the last call.
    qint64 take() {
        m_longest = std::max(m_longest, m_clock.restart());
        return std::exchange(m_longest, 0);
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// The note in window's status line that says where the page is, as far as it can be read: empty
// when there is none, or when it is cut.
inline QString shownNote(const QMainWindow& window) {
    const auto* note = window.statusBar()->findChild<ElidedLabel*>(QStringLiteral("printNote"));
    if (!note || !note->isVisible() || note->elided())
        return {};
    return note->text();
}
