// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Print command in the main window, played with the X server's own keys and pointer against
// the print server that print_queue.sh starts, whose slow queue keeps a page for seconds: the
// window goes on meanwhile, and Exit and the close box end the program with the job left in its
// queue.
#include "display/ui/print_command.h"
#include "game/ui/main_window.h"

#include "../print_server.h"
#include "close_box.h"
#include "game_window.h"
#include "modal.h"
#include "program_folder.h"
#include "real_input.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStatusBar>
#include <QtTest>

namespace {

// A new puzzle is on the board and the search for it is over.
bool newPuzzleAfter(const Form1& window, const QString& code) {
    return QTest::qWaitFor(
        [&] { return window.puzzleCode() != code && !window.puzzleCode().isEmpty(); }, 20000);
}

// With no window manager on the test's X server, nothing gives the window the keys back once a
// box has gone; the test does what a window manager does.
void backToTheWindow(Form1& window) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Stops or continues the print server's process.
bool signalServer(const QString& signal) {
    return runCommand({QStringLiteral("kill"), QStringLiteral("-") + signal,
                       qEnvironmentVariable("QUINTREL_PRINT_SERVER_PID")});
}

const QStringList kControl{QStringLiteral("Control_L")};

} // namespace

class TestPrintWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowTakesKeysAndClicks();
    void programEnds_data();
    void programEnds();

private:
    QString m_slowQueue;
};

void TestPrintWindow::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    if (!RealInput::available())
        QFAIL("these tests need an X server that takes faked input (run them through CTest)");
    QVERIFY2(qEnvironmentVariableIsSet("CUPS_SERVER"), "run this program through print_queue.sh");
    m_slowQueue = qEnvironmentVariable("QUINTREL_SLOW_QUEUE");
    QVERIFY(!m_slowQueue.isEmpty());
    QVERIFY(qEnvironmentVariableIsSet("QUINTREL_PRINT_SERVER_PID"));
}

void TestPrintWindow::init() {
    QVERIFY(runCommand({QStringLiteral("lpadmin"), QStringLiteral("-d"), m_slowQueue}));
}

void TestPrintWindow::cleanup() {
    signalServer(QStringLiteral("CONT"));
    runCommand({QStringLiteral("cancel"), QStringLiteral("-a"), m_slowQueue});
}

// While the slow queue prints the page, the window takes the player's keys and clicks: Create
// by its key and by its button makes new puzzles. The status line says where the page is, and
// "Printed" comes once it has printed.
void TestPrintWindow::windowTakesKeysAndClicks() {
    ProgramFolder fixture;
    ModalScript script(messageBoxes({QStringLiteral("Yes"), QStringLiteral("Ok")}));
    Form1 window(fixture.dir.path());
    startWithPuzzle(window, WindowUp::Exposed);

    EventGaps gaps;
    QVERIFY(RealInput().key(QStringLiteral("p"), kControl).play());
    const qint64 handing = gaps.take();
    QCOMPARE(script.texts, QStringList{kQuestion});
    QVERIFY(jobWaitsIn(m_slowQueue));
    QTRY_COMPARE(shownNote(window), QStringLiteral("Queued on %1").arg(m_slowQueue));

    backToTheWindow(window);
    const QString first = window.puzzleCode();
    QVERIFY(RealInput().key(QStringLiteral("n"), kControl).play());
    QVERIFY(newPuzzleAfter(window, first));
    const qint64 createByKey = gaps.take();
    const QString second = window.puzzleCode();
    QVERIFY(RealInput().click(window.cmdcreate()).play());
    QVERIFY(newPuzzleAfter(window, second));
    const qint64 createByClick = gaps.take();
    QVERIFY2(jobWaitsIn(m_slowQueue), "the queue printed the page before the window went on");

    QCOMPARE(endOfPrint(PrintOutcome::Queued, &window), PrintOutcome::Printed);
    const qint64 following = gaps.take();
    QCOMPARE(script.texts, (QStringList{kQuestion, QStringLiteral("Printed")}));

    qInfo("longest wait of the window's events: %lld ms handing the page over, %lld ms and %lld "
          "ms making a puzzle by key and by click, %lld ms following the job to its end",
          handing, createByKey, createByClick, following);
    QVERIFY2(std::max({handing, createByKey, createByClick, following}) < 1000,
             "the window's events were held up");
}

void TestPrintWindow::programEnds_data() {
    QTest::addColumn<bool>("closeBox");     // else File > Exit, by its key
    QTest::addColumn<bool>("silentServer"); // the print server takes calls but answers none
    QTest::newRow("Exit") << false << false;
    QTest::newRow("close box") << true << false;
    QTest::newRow("Exit, print server silent") << false << true;
}

// Exit and the close box, used while the job is followed, end the program at once, and the job
// stays in its queue; so they do while a call to a silent print server waits for its answer.
void TestPrintWindow::programEnds() {
    QFETCH(bool, closeBox);
    QFETCH(bool, silentServer);
    ProgramFolder fixture;
    ModalScript script(messageBoxes({QStringLiteral("Yes"), QStringLiteral("Yes")}));
    Form1 window(fixture.dir.path());
    startWithPuzzle(window, WindowUp::Exposed);

    EventGaps gaps;
    bool played = false;
    QTimer::singleShot(0, &window, [&] {
        RealInput input;
        input.key(QStringLiteral("p"), kControl).pause(300).then([&] {
            backToTheWindow(window);
            if (silentServer)
                QVERIFY(signalServer(QStringLiteral("STOP")));
        });
        // Long enough for the watch to ask the server again.
        input.pause(600);
        if (closeBox)
            input.then([&] { QVERIFY(pressCloseBox(&window)); });
        else
            input.key(QStringLiteral("q"), kControl);
        played = input.play();
    });
    bool ended = true;
    QTimer::singleShot(30000, &window, [&] {
        ended = false;
        QCoreApplication::quit();
    });
    QApplication::exec();
    const qint64 longest = gaps.take();
    QVERIFY(signalServer(QStringLiteral("CONT")));
    QVERIFY(played);
    QVERIFY2(ended, "the program did not end");
    QVERIFY(!window.isVisible());
    QVERIFY2(jobWaitsIn(m_slowQueue), "the program ended only once the queue had printed");
    QCOMPARE(script.texts.first(), kQuestion);
    if (!closeBox)
        QCOMPARE(script.texts, (QStringList{kQuestion, QStringLiteral("Exit?")}));
    else
        QCOMPARE(script.texts.size(), 1);
    qInfo("longest wait of the window's events from Print to the end: %lld ms", longest);
}

QTEST_MAIN(TestPrintWindow)
#include "test_print_window.moc"
