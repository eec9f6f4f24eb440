// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cancel pressed with the X server's own pointer while the window works on a large word list: the
// work stops at once and the window is idle after.
#include "game/ui/main_window.h"

#include "program_folder.h"
#include "real_input.h"
#include "word_lists.h"

#include <QAbstractButton>
#include <QProgressDialog>
#include <QtTest>

#include <sys/resource.h>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QProgressDialog* shownProgress(const Form1& window) {
    for (auto* progress : window.findChildren<QProgressDialog*>(QStringLiteral("progress")))
        if (progress->isVisible())
            return progress;
    return nullptr;
}

} // namespace

class TestRealCancel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!RealInput::available())
            QFAIL("these tests need an X server that takes faked input (run them through CTest)");
    }

    void cancelDuringIndexBuild() {
        ProgramFolder folder;
        const QString list = folder.dir.filePath(QStringLiteral("large.txt"));
        // Large enough that building the search's index takes well over the half second after
        // which the progress window opens.
        QVERIFY(writeRandomWords(list, 6'000'000, 7));
        Form1 window(folder.dir.path());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(window.startupDone(), 10000);
        QVERIFY(window.LoadDictionary(list));
        QTest::qWait(100); // the load's progress window goes

        // The new puzzle's work runs under the test's own steps, which run from its events.
        bool clicked = false;
        QElapsedTimer sinceRelease, sinceCancel;
        qint64 answered = -1, pressedToStop = -1;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (clicked) {
                if (answered < 0 && !window.busy() && !shownProgress(window)) {
                    answered = sinceRelease.elapsed();
                    pressedToStop = sinceCancel.isValid() ? sinceCancel.elapsed() : -1;
                }
                return;
            }
            QProgressDialog* progress = shownProgress(window);
            if (!progress || !QTest::qWaitForWindowExposed(progress))
                return;
            clicked = true;
            connect(progress, &QProgressDialog::canceled, this, [&] { sinceCancel.start(); });
            auto* cancel = progress->findChild<QAbstractButton*>();
            QVERIFY(cancel);
            RealInput input;
            input.moveTo(cancel).press().release();
            QVERIFY(input.play());
            // The harness held the work while it played; from here it is the work's own answer.
            sinceRelease.start();
        });
        watch.start(10);
        QElapsedTimer work;
        work.start();
        window.action("mnucreate")->trigger();
        const qint64 workMs = work.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(answered >= 0, 5000);
        watch.stop();
        QVERIFY2(clicked, "the progress window did not open during the index build");
        QVERIFY(!window.state().hasPuzzle());
        qInfo("Cancel answered %lld ms after the click was taken (%lld ms after the button "
              "said so, the harness's own steps included); the work lasted %lld ms",
              answered, pressedToStop, workMs);
        QVERIFY2(answered < 1000, qPrintable(QStringLiteral("%1 ms").arg(answered)));

        // Idle after: a 10 ms timer keeps its pace for a second, and little time is spent.
        QElapsedTimer tick;
        qint64 longestGap = 0;
        QTimer pace;
        connect(&pace, &QTimer::timeout, this, [&] {
            if (tick.isValid())
                longestGap = std::max(longestGap, tick.restart());
            else
                tick.start();
        });
        const double cpuBefore = cpuSeconds();
        pace.start(10);
        QTest::qWait(1000);
        pace.stop();
        const double cpu = cpuSeconds() - cpuBefore;
        qInfo("idle after: longest gap %lld ms, %.0f ms of processor time in a second", longestGap,
              cpu * 1000);
        QVERIFY2(longestGap < 150, qPrintable(QStringLiteral("%1 ms").arg(longestGap)));
        QVERIFY2(cpu < 0.3, qPrintable(QStringLiteral("%1 s").arg(cpu)));
    }
};

QTEST_MAIN(TestRealCancel)
#include "test_real_cancel.moc"
