// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window: per grade the solve times in bins with the best and the median marked
// and the ten best times with their days, a calendar of the daily puzzles of the last twelve
// months with the streak, what the game session counted, listed, and a reset that asks first.
#pragma once

#include "game/daily_record.h"
#include "game/statistics.h"

#include <QDate>
#include <QDialog>
#include <QPalette>

#include <functional>

class GameSession;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class DailyCalendarView;

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget* parent = nullptr);

    // What the window shows; report is the session's listing of it.
    void showRecords(const Statistics& statistics, const DailyRecord& daily, const QDate& today,
                     const QString& report);
    QPushButton* resetButton() const { return m_reset; }

private:
    QTabWidget* m_tabs;
    DailyCalendarView* m_calendar;
    QLabel* m_streak;
    QPlainTextEdit* m_text;
    QPushButton* m_reset;
};

// Modal over parent, in the given colours; afterReset runs once the player reset everything.
void showStatisticsWindow(QWidget* parent, GameSession& session, const QPalette& looks,
                          const std::function<void()>& afterReset);
