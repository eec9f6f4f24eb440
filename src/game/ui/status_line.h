// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// StatusLine: the line at the foot of the main window: the game's grade, time and state on the
// left, the puzzle's code on the right, kept up to date while the clock runs.
#pragma once

#include <QObject>
#include <QTimer>

class ElidedLabel;
class GameSession;
class QLabel;
class QStatusBar;

class StatusLine : public QObject {
    Q_OBJECT
public:
    explicit StatusLine(QStatusBar* bar);

    // The code's own font, which is read from the system only after the first paint.
    void setCodeFont();
    // text on the left, the session's code on the right; ticking again twice a second while
    // the session's clock runs.
    void show(const QString& text, const GameSession& session);

signals:
    void tick(); // the clock moved on: show it again

private:
    QLabel* m_status;
    ElidedLabel* m_code;
    QTimer m_timer;
};
