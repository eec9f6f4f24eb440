// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window drawn from records of known times and days: what each drawing holds, that
// its marks and days are drawn where they stand, in light and dark colours, and the keyboard.
#include "game/ui/chart_views.h"
#include "game/ui/statistics_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Handed to showRecords and dailyCalendar in place of the clock's date, so which days are missed
// or still to come does not change with the day the test is run.
const QDate kToday(2026, 12, 18);
const QString kEasy = QStringLiteral("Easy");

// Two dictionaries at one level, so the level's page has to merge their times. The five unhelped
// times are recorded out of order; sorted they are 31, 42, 45, 61 and 90 seconds, which makes the
// median 45.
Statistics sampleStatistics() {
    Statistics statistics;
    const StatisticsKey easy{QStringLiteral("english1.txt"), kEasy};
    const StatisticsKey other{QStringLiteral("other.txt"), kEasy};
    statistics.recordSolved(easy, 61000, false, QDate(2026, 12, 1));
    statistics.recordSolved(easy, 31000, false, QDate(2026, 12, 2));
    // Recorded without a day, which the list of best times shows as "-".
    statistics.recordSolved(other, 90000, false);
    statistics.recordSolved(easy, 45000, false, QDate(2026, 12, 4));
    statistics.recordSolved(easy, 20000, true, QDate(2026, 12, 5)); // helped: no time
    statistics.recordSolved(other, 42000, false, QDate(2026, 12, 6));
    return statistics;
}

// The 10th, the 12th with help and the 17th, the eve of kToday. No two of them adjoin, so no
// streak can be longer than one day.
DailyRecord sampleDaily() {
    DailyRecord daily;
    daily.recordSolved(QDate(2026, 12, 10));
    daily.recordSolved(QDate(2026, 12, 12), true);
    daily.recordSolved(QDate(2026, 12, 17));
    return daily;
}

// One flat colour for surfaces and one for writing, so a pixel can be compared exactly with
// either. setColor without a colour group sets the active, inactive and disabled colours alike, so
// they hold whether or not the window is active.
QPalette palette(const QColor& face, const QColor& ink) {
    QPalette p;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, face);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, ink);
    return p;
}

// The point is in the widget's own coordinates but the grabbed image is in device pixels, hence
// the scaling: at a ratio of 2, (10.5, 20) reads image pixel (21, 40). Each call renders the
// widget anew, so it sees the state of that moment.
QColor pixel(QWidget* widget, const QPointF& at) {
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor((at * ratio).toPoint());
}

} // namespace

class TestStatisticsWindow : public QObject {
    Q_OBJECT
private slots:
    void drawings_data() {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("light") << QColor(240, 240, 240) << QColor(28, 28, 28);
        QTest::newRow("dark") << QColor(30, 32, 40) << QColor(235, 235, 235);
    }
    void drawings() {
        QFETCH(QColor, face);
        QFETCH(QColor, ink);
        StatisticsWindow window;
        window.setPalette(palette(face, ink));
        window.showRecords(sampleStatistics(), sampleDaily(), kToday, QStringLiteral("report"));
        // The samples below step 2 and 4 pixels off a mark or a centre, so the drawings need room
        // enough for those steps to stay inside a bar or a day.
        window.resize(700, 650);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The Easy page: both dictionaries' times, binned as the core bins them.
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("statisticsTabs"));
        QCOMPARE(tabs->tabText(0), kEasy);
        QCOMPARE(tabs->currentIndex(), 0);
        auto* page = tabs->widget(0);
        auto* histogram = page->findChild<TimeHistogramView*>(QStringLiteral("timeHistogram"));
        QCOMPARE(histogram->histogram(), timeHistogram({61000, 31000, 45000, 90000, 42000}));
        // Bins of ten seconds starting at 0:30: 31 falls in the first, 42 and 45 in the second, 61
        // in the fourth and 90 in the seventh. The helped 20 seconds would have added a bin before
        // them.
        QCOMPARE(histogram->histogram().counts, std::vector<qint64>({1, 2, 0, 1, 0, 0, 1}));
        const QString description = histogram->accessibleDescription();
        QVERIFY2(description.contains(QStringLiteral("Best 0:31, median 0:45.")),
                 qPrintable(description));
        QVERIFY2(description.contains(QStringLiteral("0:40 to 0:50: 2")), qPrintable(description));
        // The best time's mark is drawn at its place across the bar it stands in, in the ink;
        // beside it lies the bar's face.
        const double best = histogram->xOf(31000);
        const double middle = histogram->plotArea().center().y();
        QCOMPARE(pixel(histogram, {best, middle}), ink);
        // 31 seconds lies a tenth of the way into the bar from 0:30 to 0:40, so the step goes
        // right, where most of the bar is. A colour that is neither ink nor face must be the bar's
        // own.
        QVERIFY(pixel(histogram, {best + 4, middle}) != ink);
        QVERIFY(pixel(histogram, {best + 4, middle}) != face);

        // The ten best: here all five, fastest first, with their days.
        auto* best10 = page->findChild<QTreeWidget*>(QStringLiteral("bestTimes"));
        // Each row is joined as rank, time and day, so one comparison covers the order, the
        // rounding to seconds and the undated entry.
        QStringList rows;
        for (int i = 0; i < best10->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = best10->topLevelItem(i);
            rows << item->text(0) + u' ' + item->text(1) + u' ' + item->text(2);
        }
        QCOMPARE(rows, QStringList({"1 0:31 2 Dec 2026", "2 0:42 6 Dec 2026", "3 0:45 4 Dec 2026",
                                    "4 1:01 1 Dec 2026", "5 1:30 -"}));

        // The calendar: the core's months, the days drawn in the shape of their state.
        auto* calendar = window.findChild<DailyCalendarView*>(QStringLiteral("dailyCalendar"));
        QCOMPARE(calendar->calendar(), dailyCalendar(sampleDaily(), kToday));
        // The calendar's parent is the tab page itself, which is what setCurrentWidget needs.
        tabs->setCurrentWidget(calendar->parentWidget());
        // dayRect takes the month as an index from 0 but the day as its number in the month.
        const int december = 11;
        const auto centre = [&](int day) { return calendar->dayRect(december, day).center(); };
        QCOMPARE(pixel(calendar, centre(10)), ink);  // solved: filled
        QCOMPARE(pixel(calendar, centre(11)), face); // missed: an outline
        // The centre lies on the edge between the two halves, so the samples are taken to its
        // lower right and upper left.
        const QRectF helped = calendar->dayRect(december, 12);
        QCOMPARE(pixel(calendar, helped.center() + QPointF(2, 2)), ink); // helped: half filled
        QCOMPARE(pixel(calendar, helped.center() - QPointF(2, 2)), face);
        QCOMPARE(pixel(calendar, centre(19)), face); // to come
        // The three solved include the helped one. Missed days run from the first record to
        // yesterday: the 11th and the 13th to the 16th make five, and neither today nor the days
        // before the 10th count.
        QVERIFY2(calendar->accessibleDescription().contains(
                     QStringLiteral("December 2026: 3 solved, 1 with help, 5 missed")),
                 qPrintable(calendar->accessibleDescription()));
        // Today is unsolved but not yet over, so the streak that ended yesterday still stands at
        // 1.
        auto* streak = window.findChild<QLabel*>(QStringLiteral("statisticsStreak"));
        QVERIFY2(streak->text().startsWith(QStringLiteral("Streak 1, longest 1.")),
                 qPrintable(streak->text()));
    }

    // Tab walks every control and comes round, Ctrl+Tab turns the pages, Escape closes.
    void keyboard() {
        StatisticsWindow window;
        window.showRecords(sampleStatistics(), sampleDaily(), kToday, QStringLiteral("report"));
        window.show();
        // Without an active window focusWidget() may be null, and the key clicks below would have
        // no target.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("statisticsTabs"));
        auto* best10 = tabs->widget(0)->findChild<QTreeWidget*>(QStringLiteral("bestTimes"));
        auto* reset = window.resetButton();
        QSet<QWidget*> reached;
        // The focused widget is noted before each Tab, so the one focused at the start counts too.
        for (int i = 0; i < 8; ++i) {
            reached.insert(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QVERIFY(reached.contains(best10));
        QVERIFY(reached.contains(reset));
        QVERIFY(reached.contains(tabs->tabBar()));
        const int pages = tabs->count();
        // The remainder brings the last step back to the first page: three pages would give 1, 2,
        // 0.
        for (int page = 1; page <= pages; ++page) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(tabs->currentIndex(), page % pages);
        }
        tabs->setCurrentIndex(pages - 1);
        auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("statisticsText"));
        text->setFocus();
        // A plain text edit by default takes Tab as a character, which would hold the focus here;
        // it has to pass the key on instead.
        QTest::keyClick(text, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestStatisticsWindow)
#include "test_statistics_window.moc"
