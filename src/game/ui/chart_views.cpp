// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ui/chart_views.h"

#include "display/board_colours.h"
#include "game/game_clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// The charts read both colours from the palette at each paint, so a change of palette needs no
// setter here.
QColor faceOf(const QWidget* widget) {
    return widget->palette().color(QPalette::Window);
}

QColor inkOf(const QWidget* widget) {
    return widget->palette().color(QPalette::WindowText);
}

// Text centred on x, kept inside the widget.
void drawTextAt(QPainter& painter, const QWidget* widget, double x, double top,
                const QString& text) {
    const QFontMetricsF metrics(widget->font());
    const double width = metrics.horizontalAdvance(text);
    // In a widget 200 wide, a text of 50 centred on 190 would start at 165 and is moved back to
    // 150. The inner max keeps the upper bound from falling below 0 when the text is wider than
    // the widget; clamp needs its bounds in order, and such a text starts at the left edge.
    const double left = std::clamp(x - width / 2, 0.0, std::max(0.0, widget->width() - width));
    painter.drawText(QRectF(left, top, width + 1, metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                     text);
}

QString binText(const TimeHistogram& histogram, int bin) {
    const bool last = bin + 1 == int(histogram.counts.size());
    if (last && histogram.lastIsOpen)
        return QCoreApplication::translate("Statistics", "%1 and longer")
            .arg(formatElapsed(histogram.binStart(bin)));
    // The last closed bin asks for the start of a bin one past the end of counts, which serves as
    // its upper edge.
    return QCoreApplication::translate("Statistics", "%1 to %2")
        .arg(formatElapsed(histogram.binStart(bin)), formatElapsed(histogram.binStart(bin + 1)));
}

QString stateName(DayState state) {
    switch (state) {
    case DayState::Solved:
        return QCoreApplication::translate("Statistics", "solved");
    case DayState::Helped:
        return QCoreApplication::translate("Statistics", "solved with help");
    case DayState::Missed:
        return QCoreApplication::translate("Statistics", "missed");
    case DayState::Open:
        return QCoreApplication::translate("Statistics", "today, open");
    case DayState::Coming:
        return QCoreApplication::translate("Statistics", "to come");
    // Leaves the switch for the text at the end. With no default case, a compiler can warn when a
    // new state is not handled here.
    case DayState::Unplayed:
        break;
    }
    return QCoreApplication::translate("Statistics", "before the first solved");
}

// Each state has a shape of its own, not only a shade, so that the calendar reads in any scheme:
// solved filled, helped half filled, missed an outline, today a heavy outline.
void drawDay(QPainter& painter, const QRectF& square, DayState state, const QColor& ink,
             const QColor& face) {
    const QColor dim = dimmedText(ink, face);
    // Half a pixel in on each side, a 1-pixel outline stays inside the square: at 16 wide it
    // covers 0 to 1 and 15 to 16.
    const QRectF inner = square.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setBrush(Qt::NoBrush);
    switch (state) {
    case DayState::Solved:
        painter.fillRect(square, ink);
        break;
    case DayState::Helped: {
        painter.setPen(QPen(ink, 1));
        painter.drawRect(inner);
        // The lower right half, filled without a pen so that the outline drawn just before stays
        // as it is.
        const QPolygonF half{square.bottomLeft(), square.topRight(), square.bottomRight()};
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(half);
        break;
    }
    case DayState::Missed:
        painter.setPen(QPen(dim, 1));
        painter.drawRect(inner);
        break;
    case DayState::Open:
        painter.setPen(QPen(ink, 2));
        // The pen is 2 wide, so the inset is 1 rather than a half.
        painter.drawRect(square.adjusted(1, 1, -1, -1));
        break;
    case DayState::Unplayed: {
        // A fifth of the square but at least 2 pixels: 4 for a square of 20, 2 for one of 8.
        const double dot = std::max(2.0, square.width() / 5);
        painter.fillRect(QRectF(square.center() - QPointF(dot / 2, dot / 2), QSizeF(dot, dot)),
                         dim);
        break;
    }
    // Days to come are left blank; only the tooltip names them.
    case DayState::Coming:
        break;
    }
    // The callers go on to write text with the same painter, so the pen is put back to ink after
    // the states that change or remove it.
    painter.setPen(ink);
    painter.setBrush(Qt::NoBrush);
}

// monthOrigin, sizeHint and the legend's row count all divide by this and must agree, or the
// legend would land on the months.
constexpr int kMonthColumns = 4;

} // namespace

TimeHistogramView::TimeHistogramView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QCoreApplication::translate("Statistics", "Solve times"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TimeHistogramView::setHistogram(const TimeHistogram& histogram) {
    m_histogram = histogram;
    QStringList parts;
    if (histogram.counts.empty()) {
        parts << QCoreApplication::translate("Statistics", "No solves without help yet.");
    } else {
        // A histogram with bins must also carry its best and median times: both are read here and
        // in paintEvent without a test.
        parts << QCoreApplication::translate("Statistics", "Best %1, median %2.")
                     .arg(formatElapsed(*histogram.bestMs), formatElapsed(*histogram.medianMs));
        // Every bin gets a line in the description, the empty ones too, which the drawing skips.
        for (int bin = 0; bin < int(histogram.counts.size()); ++bin)
            parts << QStringLiteral("%1: %2")
                         .arg(binText(histogram, bin))
                         .arg(histogram.counts[std::size_t(bin)]);
    }
    setAccessibleDescription(parts.join(QStringLiteral("\n")));
    update();
}

// The plot's margins are measured in the widget's font, so labels and bars keep clear of each
// other at any font size. paintEvent and xOf both take the area from here, which keeps the marks
// in line with the bars.
QRectF TimeHistogramView::plotArea() const {
    const QFontMetricsF metrics(font());
    qint64 most = 0;
    for (const qint64 count : m_histogram.counts)
        most = std::max(most, count);
    const double left =
        metrics.horizontalAdvance(QString::number(most)) + metrics.averageCharWidth() * 1.5;
    // Room for the two names above the plot. With a line height of 20 the plot starts at 48; the
    // best's name takes 0 to 20 and the median's 22 to 42.
    const double top = metrics.height() * 2.4;
    const double right = metrics.averageCharWidth() * 3;
    const double bottom = metrics.height() * 1.6;
    // A widget smaller than its margins still gets a plot of 1 by 1, never a negative size.
    return QRectF(left, top, std::max(1.0, width() - left - right),
                  std::max(1.0, height() - top - bottom));
}

double TimeHistogramView::xOf(qint64 ms) const {
    const QRectF plot = plotArea();
    const double span = double(m_histogram.binMs) * double(m_histogram.counts.size());
    // Without bins the span is 0 and the division below would have no meaning.
    if (span <= 0)
        return plot.left();
    // With firstMs 60000 and four bins of 30000, a time of 90000 is 30000 / 120000 = 0.25 of the
    // way along. A time beyond the last bin, as an open one may hold, stays at the right edge.
    const double share = std::clamp(double(ms - m_histogram.firstMs) / span, 0.0, 1.0);
    return plot.left() + share * plot.width();
}

QSize TimeHistogramView::sizeHint() const {
    // Asked for in characters and lines, so that the chart grows with the font.
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 64, metrics.height() * 12};
}

QSize TimeHistogramView::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 36, metrics.height() * 8};
}

void TimeHistogramView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor face = faceOf(this), ink = inkOf(this);
    painter.fillRect(rect(), face);
    painter.setPen(ink);
    const TimeHistogram& h = m_histogram;
    // Everything below relies on there being a bin: the width divides by their number, the highest
    // count is read through an iterator, and the marks need their times.
    if (h.counts.empty()) {
        painter.drawText(rect(), Qt::AlignCenter,
                         QCoreApplication::translate("Statistics", "No solves without help yet."));
        return;
    }
    const QFontMetricsF metrics(font());
    const QRectF plot = plotArea();
    const int bins = int(h.counts.size());
    const qint64 most = *std::max_element(h.counts.begin(), h.counts.end());
    const double barWidth = plot.width() / bins;
    const QColor barFace = blendColours(face, ink, 0.35);
    for (int bin = 0; bin < bins; ++bin) {
        const qint64 count = h.counts[std::size_t(bin)];
        // Besides leaving no flat outline on the axis, this keeps 0 / 0 out of the height below
        // should every count be 0.
        if (count == 0)
            continue;
        // The highest bar fills the plot: where it stands for 12 in a plot 200 tall, a count of 3
        // gets 50.
        const double barHeight = plot.height() * double(count) / double(most);
        // A pixel is left free on each side, so a bin 20 wide has a bar of 18; very narrow bins
        // still show a bar 1 wide.
        const QRectF bar(plot.left() + bin * barWidth + 1, plot.bottom() - barHeight,
                         std::max(1.0, barWidth - 2), barHeight);
        painter.fillRect(bar, barFace);
        painter.drawRect(bar);
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    // The counts at the foot and the head of the axis.
    const double gap = metrics.averageCharWidth() * 0.5;
    painter.drawText(
        QRectF(0, plot.bottom() - metrics.height() / 2, plot.left() - gap, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    painter.drawText(
        QRectF(0, plot.top() - metrics.height() / 2, plot.left() - gap, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, QString::number(most));
    // The bins' edges, as many as fit side by side.
    double widest = 0;
    // There is one edge more than there are bins. The plus sign is measured with every edge, so
    // the open last one fits too.
    for (int edge = 0; edge <= bins; ++edge)
        widest =
            std::max(widest, metrics.horizontalAdvance(formatElapsed(h.binStart(edge)) + u'+'));
    // Rounded up, so that labels do not run into each other: a widest text of 40, characters of 6
    // and bins of 20 give (40 + 12) / 20 = 2.6, and every third edge is named. The last edge is
    // named only when the number of bins is a multiple of the step.
    const int step =
        std::max(1, int(std::ceil((widest + 2 * metrics.averageCharWidth()) / barWidth)));
    for (int edge = 0; edge <= bins; edge += step) {
        QString text = formatElapsed(h.binStart(edge));
        if (edge == bins && h.lastIsOpen)
            text += u'+';
        const double x = plot.left() + edge * barWidth;
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + gap));
        drawTextAt(painter, this, x, plot.bottom() + gap, text);
    }
    // The marks: the best a solid line, the median a dashed one, each named above the plot.
    const struct {
        qint64 ms;
        Qt::PenStyle style;
        QString name;
        // Where the name starts: the median's is 1.1 lines below the best's, so the two stay
        // readable even when both times are the same.
        double top;
    } marks[] = {{*h.bestMs, Qt::SolidLine, QCoreApplication::translate("Statistics", "best"), 0},
                 {*h.medianMs, Qt::DashLine, QCoreApplication::translate("Statistics", "median"),
                  metrics.height() * 1.1}};
    for (const auto& mark : marks) {
        const double x = xOf(mark.ms);
        painter.setPen(QPen(ink, 2, mark.style, Qt::FlatCap));
        // The line starts just under its own name and runs down to the axis.
        painter.drawLine(QPointF(x, mark.top + metrics.height()), QPointF(x, plot.bottom()));
        painter.setPen(ink);
        drawTextAt(painter, this, x, mark.top,
                   QStringLiteral("%1 %2").arg(mark.name, formatElapsed(mark.ms)));
    }
}

DailyCalendarView::DailyCalendarView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QCoreApplication::translate("Statistics", "Daily puzzles"));
    // The height is fixed to what sizeHint answers, which depends on the number of months; that is
    // why setCalendar calls updateGeometry.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void DailyCalendarView::setCalendar(const DailyCalendar& calendar) {
    m_calendar = calendar;
    QStringList lines;
    for (const CalendarMonth& month : calendar.months) {
        int solved = 0, helped = 0, missed = 0;
        for (const DayState day : month.days) {
            // Each comparison adds 0 or 1. A day solved with help counts twice, so ten solved
            // alone and two with help read as 12 solved, 2 with help.
            solved += day == DayState::Solved || day == DayState::Helped;
            helped += day == DayState::Helped;
            missed += day == DayState::Missed;
        }
        lines << QCoreApplication::translate("Statistics", "%1: %2 solved, %3 with help, %4 missed")
                     .arg(QLocale().toString(QDate(month.year, month.month, 1),
                                             QStringLiteral("MMMM yyyy")))
                     .arg(solved)
                     .arg(helped)
                     .arg(missed);
    }
    setAccessibleDescription(lines.join(u'\n'));
    updateGeometry();
    update();
}

double DailyCalendarView::cell() const {
    // Whole pixels, so that the squares' sides are not blurred by a fraction of their own.
    return std::round(QFontMetricsF(font()).height());
}

QSizeF DailyCalendarView::monthSize() const {
    // A quarter of a cell lies between neighbours: cells of 16 stand 20 apart. dayRect and
    // paintEvent use the same factor, and a change here must be made there too.
    const double pitch = cell() * 1.25;
    const double line = QFontMetricsF(font()).height();
    // The 2.6 lines hold the month's name and the weekday letters. Six rows are the most a month
    // can need: 31 days starting in the last column reach slot 36, which is in the sixth row.
    return {7 * pitch, line * 2.6 + 6 * pitch};
}

QPointF DailyCalendarView::monthOrigin(int month) const {
    const QSizeF size = monthSize();
    const double margin = cell() / 2;
    // Months fill the rows from the left: month 5, counted from 0, stands in column 1 of row 1.
    // Columns are a cell apart, rows half a cell.
    return {margin + (month % kMonthColumns) * (size.width() + cell()),
            margin + (month / kMonthColumns) * (size.height() + cell() / 2)};
}

int DailyCalendarView::columnOf(int month, int day) const {
    const CalendarMonth& m = m_calendar.months[std::size_t(month)];
    const int weekday = QDate(m.year, m.month, day).dayOfWeek();
    // Qt counts Monday as 1 and Sunday as 7. In a week that starts on Sunday, Monday gives (1 - 7
    // + 7) % 7 = 1; without the added 7 the remainder would be negative.
    return (weekday - int(QLocale().firstDayOfWeek()) + 7) % 7;
}

// Both the painting and the tooltips take a day's square from here, so the pointer finds a day
// just where it is drawn.
QRectF DailyCalendarView::dayRect(int month, int day) const {
    const double pitch = cell() * 1.25;
    const double line = QFontMetricsF(font()).height();
    // The day's place counted from the first column of the first row. In a month that starts in
    // column 3, day 10 has slot 12: column 5 of the second row.
    const int slot = columnOf(month, 1) + day - 1;
    const QPointF origin = monthOrigin(month);
    return {origin.x() + (slot % 7) * pitch, origin.y() + line * 2.6 + (slot / 7) * pitch, cell(),
            cell()};
}

QSize DailyCalendarView::sizeHint() const {
    // An empty calendar is measured as one month, which keeps room for the legend and the number
    // of gaps from going below 0.
    const int months = std::max<int>(1, int(m_calendar.months.size()));
    // Rounded up: six months take two rows, four take one.
    const int rows = (months + kMonthColumns - 1) / kMonthColumns;
    const int columns = std::min(months, kMonthColumns);
    const QSizeF size = monthSize();
    const double margin = cell() / 2;
    const double legend = QFontMetricsF(font()).height() * 1.8;
    // There is one gap fewer than columns or rows, with the same spacing as in monthOrigin: four
    // columns have three gaps of a cell each.
    return QSizeF(2 * margin + columns * size.width() + (columns - 1) * cell(),
                  2 * margin + rows * size.height() + (rows - 1) * cell() / 2 + legend)
        .toSize();
}

void DailyCalendarView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor face = faceOf(this), ink = inkOf(this);
    painter.fillRect(rect(), face);
    painter.setPen(ink);
    const QFontMetricsF metrics(font());
    const QLocale locale;
    for (int m = 0; m < int(m_calendar.months.size()); ++m) {
        const CalendarMonth& month = m_calendar.months[std::size_t(m)];
        const QPointF origin = monthOrigin(m);
        const double pitch = cell() * 1.25;
        painter.drawText(
            QRectF(origin, QSizeF(monthSize().width(), metrics.height())),
            Qt::AlignLeft | Qt::AlignTop,
            locale.toString(QDate(month.year, month.month, 1), QStringLiteral("MMM yyyy")));
        for (int column = 0; column < 7; ++column) {
            // The reverse of columnOf, back to Qt's 1 to 7: when the week starts on Sunday, column
            // 0 gives 7 and column 1 gives 1, Monday. The two must match or the letters would
            // stand over the wrong days.
            const int weekday = (int(locale.firstDayOfWeek()) - 1 + column) % 7 + 1;
            painter.drawText(QRectF(origin.x() + column * pitch,
                                    origin.y() + metrics.height() * 1.3, cell(), metrics.height()),
                             Qt::AlignCenter,
                             locale.dayName(weekday, QLocale::ShortFormat).left(1));
        }
        for (int day = 1; day <= int(month.days.size()); ++day)
            drawDay(painter, dayRect(m, day), month.days[std::size_t(day - 1)], ink, face);
    }
    // The legend under the months.
    const int rows = (int(m_calendar.months.size()) + kMonthColumns - 1) / kMonthColumns;
    double x = cell() / 2;
    // Where monthOrigin would start the next row of months. With no months the rows are 0 and the
    // legend stands at the top margin.
    const double y = cell() / 2 + rows * (monthSize().height() + cell() / 2);
    // The two states left out have no entry in the legend; their names are told by the tooltips
    // alone.
    for (const DayState state :
         {DayState::Solved, DayState::Helped, DayState::Missed, DayState::Open}) {
        drawDay(painter, QRectF(x, y, cell(), cell()), state, ink, face);
        x += cell() * 1.4;
        const QString name = stateName(state);
        painter.drawText(QRectF(x, y, metrics.horizontalAdvance(name) + 1, cell()),
                         Qt::AlignLeft | Qt::AlignVCenter, name);
        // The step follows the measured name, because translations differ in length.
        x += metrics.horizontalAdvance(name) + cell() * 1.2;
    }
}

bool DailyCalendarView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    for (int m = 0; m < int(m_calendar.months.size()); ++m) {
        const CalendarMonth& month = m_calendar.months[std::size_t(m)];
        for (int day = 1; day <= int(month.days.size()); ++day) {
            // The gaps between the squares belong to no day, so the pointer there gets no tooltip.
            if (dayRect(m, day).contains(help->pos())) {
                QToolTip::showText(help->globalPos(),
                                   QStringLiteral("%1: %2").arg(
                                       QLocale().toString(QDate(month.year, month.month, day),
                                                          QLocale::ShortFormat),
                                       stateName(month.days[std::size_t(day - 1)])),
                                   this);
                return true;
            }
        }
    }
    // Off the days, the tip of the last day is taken away. Ignoring the event lets it go on to the
    // parent widget, while true says that it has been dealt with here.
    QToolTip::hideText();
    event->ignore();
    return true;
}
