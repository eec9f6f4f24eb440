// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LongWork: the one piece of long work (a dictionary load, a puzzle search) under way, and what
// it owns meanwhile: the busy pointer, the commands it disables, the progress window, Cancel,
// and a request to leave that waits until the work has stopped.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QProgressDialog;
class QWidget;

class LongWork : public QObject {
    Q_OBJECT
public:
    enum class After { Nothing, Exit, Close };

    // window's actions are disabled during the work, but for the one named keepName and the
    // Cancel entries (named "can...").
    LongWork(QWidget* window, QString keepName);

    bool busy() const { return m_busy; }
    bool cancelRequested() const { return m_cancelRequested; }
    // The player asked to stop: the work ends at its next step, then after is carried out.
    void cancel(After after);

    // buttons are disabled with the actions, those that are enabled now.
    void begin(const QString& what, const std::vector<QWidget*>& buttons);
    // The work's progress; false once the player cancelled. The progress window comes once the
    // work has taken half a second.
    bool keepGoing(qint64 done, qint64 total);
    // What was disabled comes back; the answer is what the player asked for meanwhile.
    After end();

private:
    QWidget* m_window;
    QString m_keepName;
    bool m_busy = false;
    QProgressDialog* m_progress = nullptr;
    QElapsedTimer m_clock;
    QString m_label;
    bool m_cancelRequested = false;
    After m_after = After::Nothing;
    std::vector<QPointer<QObject>> m_held; // the commands the work disabled
};
