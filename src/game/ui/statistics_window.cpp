// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ui/statistics_window.h"

#include "controls/ui/msg_form.h"
#include "game/game_clock.h"
#include "game/game_session.h"
#include "game/statistics_charts.h"
#include "game/ui/chart_views.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// One grade's page: its solve times in bins and its ten best.
QWidget* gradePage(const QString& grade, const std::vector<TimedSolve>& solves) {
    // The page is created without a parent; inserting it as a tab hands it to the tab widget, and
    // showRecords deletes it before building a new set.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("grade") + grade);
    auto* layout = new QVBoxLayout(page);
    std::vector<qint64> times;
    for (const TimedSolve& solve : solves)
        times.push_back(solve.ms);
    auto* histogram = new TimeHistogramView(page);
    histogram->setObjectName(QStringLiteral("timeHistogram"));
    histogram->setHistogram(timeHistogram(times));
    // The stretch of 1 gives the histogram the spare height, while the list below keeps to what it
    // needs.
    layout->addWidget(histogram, 1);

    auto* title = new QLabel(QCoreApplication::translate("Statistics", "&Best times"), page);
    layout->addWidget(title);
    auto* best = new QTreeWidget(page);
    best->setObjectName(QStringLiteral("bestTimes"));
    best->setRootIsDecorated(false);
    best->setHeaderLabels({QStringLiteral("#"), QCoreApplication::translate("Statistics", "Time"),
                           QCoreApplication::translate("Statistics", "Day")});
    best->setAccessibleName(
        QCoreApplication::translate("Statistics", "Best times of %1").arg(gradeTitle(grade)));
    // The buddy makes the mnemonic in the title move the focus to the list.
    title->setBuddy(best);
    int rank = 0;
    // Ranks follow the order bestSolves returns, so equal times still get different numbers.
    for (const TimedSolve& solve : bestSolves(solves)) {
        // A solve without a valid day stays in the list, with a dash in place of the date.
        const QString day = solve.day.isValid()
                                ? QLocale().toString(solve.day, QLocale::ShortFormat)
                                : QStringLiteral("-");
        best->addTopLevelItem(
            new QTreeWidgetItem({QString::number(++rank), formatElapsed(solve.ms), day}));
    }
    best->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Ten rows, the header and the frame, without a scroll bar.
    const int row = best->fontMetrics().height() + 4;
    // Eleven rows are the ten solves plus the header. With a font height of 16 and a frame of 1, a
    // row is 20 and the minimum height 11 * 20 + 2 = 222.
    best->setMinimumHeight(row * 11 + 2 * best->frameWidth());
    layout->addWidget(best);
    return page;
}

} // namespace

// Builds only what stays for the window's lifetime: the daily page, the text page and the buttons.
// All of it is empty of data until showRecords is called, which may happen repeatedly.
StatisticsWindow::StatisticsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("statisticsWindow"));
    setWindowTitle(QCoreApplication::translate("Statistics", "Statistics"));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("statisticsTabs"));
    layout->addWidget(m_tabs);

    auto* daily = new QWidget;
    daily->setObjectName(QStringLiteral("dailyPage"));
    auto* dailyLayout = new QVBoxLayout(daily);
    m_streak = new QLabel(daily);
    m_streak->setObjectName(QStringLiteral("statisticsStreak"));
    m_streak->setWordWrap(true);
    dailyLayout->addWidget(m_streak);
    m_calendar = new DailyCalendarView(daily);
    m_calendar->setObjectName(QStringLiteral("dailyCalendar"));
    dailyLayout->addWidget(m_calendar);
    dailyLayout->addStretch();

    m_text = new QPlainTextEdit;
    m_text->setObjectName(QStringLiteral("statisticsText"));
    m_text->setReadOnly(true);
    // Tab moves the focus out of the text, so the keyboard can reach the buttons.
    m_text->setTabChangesFocus(true);

    m_tabs->addTab(daily, QCoreApplication::translate("Statistics", "Daily puzzles"));
    m_tabs->addTab(m_text, QCoreApplication::translate("Statistics", "All counts"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A button with the reset role neither accepts nor rejects the dialog, so the window stays
    // open after a click. Its action is connected in showStatisticsWindow through resetButton.
    m_reset = buttons->addButton(QCoreApplication::translate("Statistics", "&Reset..."),
                                 QDialogButtonBox::ResetRole);
    m_reset->setObjectName(QStringLiteral("statisticsReset"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void StatisticsWindow::showRecords(const Statistics& statistics, const DailyRecord& daily,
                                   const QDate& today, const QString& report) {
    // Remembered before the pages are removed, since removing and inserting tabs shifts the
    // current index.
    const int shown = m_tabs->currentIndex();
    // The grade pages come before the daily page and the counts, which stay.
    while (m_tabs->count() > 2) {
        QWidget* page = m_tabs->widget(0);
        m_tabs->removeTab(0);
        // removeTab only takes the page out of the tab widget without deleting it, so it is
        // deleted here.
        delete page;
    }
    const QStringList grades = chartGrades(statistics);
    // Inserting at 0, 1, 2 and so on keeps the order of chartGrades and pushes the daily page and
    // the counts behind the grades, where the loop above relies on finding them.
    for (int i = 0; i < grades.size(); ++i)
        m_tabs->insertTab(i, gradePage(grades[i], solvesOfGrade(statistics, grades[i])),
                          gradeTitle(grades[i]));
    const DailyCalendar calendar = dailyCalendar(daily, today);
    m_calendar->setCalendar(calendar);
    m_streak->setText(
        QCoreApplication::translate(
            "Statistics",
            "Streak %1, longest %2. In these twelve months %3 solved, %4 of them with "
            "help, %5 missed.")
            .arg(calendar.streak)
            .arg(calendar.longestStreak)
            .arg(calendar.solved)
            .arg(calendar.helped)
            .arg(calendar.missed));
    m_text->setPlainText(report);
    // The tab is restored by position and clamped to those left. With three grades the counts are
    // tab 4; after a reset that leaves no grades only two tabs remain, and min(4, 1) selects tab
    // 1, the counts again.
    m_tabs->setCurrentIndex(std::max(0, std::min(shown, m_tabs->count() - 1)));
}

void showStatisticsWindow(QWidget* parent, GameSession& session, const QPalette& looks,
                          const std::function<void()>& afterReset) {
    session.refresh(); // another copy of the game may have counted since
    StatisticsWindow dialog(parent);
    dialog.setPalette(looks);
    // Reads the session and the date afresh on each call, so the same lambda serves the first
    // showing and the one after a reset. It captures by reference, which holds because exec below
    // keeps this function running while the dialog is open.
    const auto show = [&] {
        const QDate today = QDate::currentDate();
        dialog.showRecords(session.statistics(), session.dailyRecord(), today,
                           session.statisticsReport(today));
    };
    show();
    QObject::connect(dialog.resetButton(), &QPushButton::clicked, &dialog, [&] {
        const int answer =
            MsgboxA(QCoreApplication::translate("Statistics", "Reset all statistics?"),
                    QStringLiteral("vbQuestion + vbYesNo"));
        // Pending window events, such as repaints, are handled before the answer is acted on.
        QCoreApplication::processEvents();
        // Anything but an explicit Yes leaves the statistics untouched.
        if (answer != kAnswerYes)
            return;
        // The order matters: the session is cleared first, then the caller's callback runs, and
        // only then is the dialog refilled, so both see the emptied records.
        session.resetStatistics();
        afterReset();
        show();
    });
    dialog.exec();
}
