// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window under a window manager, whose frame is known only once the window is up.
#include "game/ui/main_window.h"
#include "settings/window_settings.h"

#include "modal.h"
#include "program_folder.h"

#include <QScreen>
#include <QStatusBar>
#include <QtTest>

class TestWindowFrame : public QObject {
    Q_OBJECT
private slots:
    // A size kept from a larger screen: the window, frame and status line included, fits the
    // screen, and the size the screen cut it to is not written back as the player's.
    void aSizeLargerThanTheScreen() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QFAIL("needs an X server with a window manager (run it through CTest)");
        ProgramFolder fixture;
        WindowSettings kept;
        kept.size = QSize(4000, 3000);
        QVERIFY(writeWindowSettings(fixture.path("window.cfg"), kept));
        ModalScript script(messageBoxes());
        {
            Form1 window(fixture.dir.path());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_VERIFY_WITH_TIMEOUT(window.startupDone(), 10000);
            const QRect free = window.screen()->availableGeometry();
            QTRY_VERIFY2_WITH_TIMEOUT(window.frameGeometry().height() > window.height(),
                                      "no frame: is a window manager running?", 5000);
            QTRY_VERIFY2_WITH_TIMEOUT(free.contains(window.frameGeometry()),
                                      qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                                     .arg(window.frameGeometry().x())
                                                     .arg(window.frameGeometry().y())
                                                     .arg(window.frameGeometry().width())
                                                     .arg(window.frameGeometry().height())
                                                     .arg(free.width())
                                                     .arg(free.height())),
                                      3000);
            const QRect status(window.statusBar()->mapToGlobal(QPoint(0, 0)),
                               window.statusBar()->size());
            QVERIFY(free.contains(status));
            window.close();
        }
        const std::optional<WindowSettings> after = readWindowSettings(fixture.path("window.cfg"));
        QVERIFY(after);
        QCOMPARE(after->size, kept.size);
    }
};

QTEST_MAIN(TestWindowFrame)
#include "test_window_frame.moc"
