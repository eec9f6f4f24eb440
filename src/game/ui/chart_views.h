// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window's two drawings: solve times in bins with the best and the median marked,
// and the calendar of the daily puzzles. Both draw in their palette's window face and ink only,
// so any scheme, light or dark, reads; each tells what it shows in its accessible description.
#pragma once

#include "game/statistics_charts.h"

#include <QRectF>
#include <QWidget>

class TimeHistogramView : public QWidget {
    Q_OBJECT
public:
    explicit TimeHistogramView(QWidget* parent = nullptr);

    void setHistogram(const TimeHistogram& histogram);
    const TimeHistogram& histogram() const { return m_histogram; }
    // Where a time stands along the axis, in the widget's coordinates.
    double xOf(qint64 ms) const;
    QRectF plotArea() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TimeHistogram m_histogram;
};

class DailyCalendarView : public QWidget {
    Q_OBJECT
public:
    explicit DailyCalendarView(QWidget* parent = nullptr);

    void setCalendar(const DailyCalendar& calendar);
    const DailyCalendar& calendar() const { return m_calendar; }
    // The square of a day (from 1) of a month (from 0, the oldest shown).
    QRectF dayRect(int month, int day) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    double cell() const;
    QSizeF monthSize() const;
    QPointF monthOrigin(int month) const;
    int columnOf(int month, int day) const;

    DailyCalendar m_calendar;
};
