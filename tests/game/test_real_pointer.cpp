// The main window played with the X server's own pointer: presses, moves and releases take the
// path a player's mouse takes, drags included.
#include "game/board_widgets.h"
#include "game/main_window.h"

#include "message_script.h"
#include "program_folder.h"
#include "real_input.h"

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>

namespace {

void startWithPuzzle(Form1& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.startupDone(), 10000);
    window.action("mnucreate")->trigger();
    QTRY_VERIFY(window.state().hasPuzzle());
}

// A solution word and the target it reads from.
QPair<int, int> firstSolutionWord(const Form1& window) {
    for (int i = 1; i <= 8; ++i)
        if (const int k = window.state().homeTarget(i))
            return {i, k};
    return {0, 0};
}

// Presses on one widget, moves to another in a hand's steps and lets go there.
bool drag(const QWidget* from, const QWidget* to) {
    RealInput input;
    input.moveTo(from).press().moveTo(from, from->rect().center() + QPoint(12, 6)).moveTo(to);
    input.pause(60).release().pause(60);
    return input.play();
}

} // namespace

class TestRealPointer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!RealInput::available())
            QFAIL("these tests need an X server that takes faked input (run them through CTest)");
    }

    void clickWordThenTarget() {
        ProgramFolder fixture;
        MessageScript script;
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        const auto [i, k] = firstSolutionWord(window);
        QVERIFY(RealInput().click(window.pw(i)).click(window.wn(k)).play());
        QCOMPARE(window.state().position().targetTags[k], i);
    }

    void dragFromTheTrayOntoATarget() {
        ProgramFolder fixture;
        MessageScript script;
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        const auto [i, k] = firstSolutionWord(window);
        QVERIFY(drag(window.pw(i), window.wn(k)));
        QCOMPARE(window.state().position().targetTags[k], i);
        QCOMPARE(window.state().SelectedWord(), -1);
    }
};

QTEST_MAIN(TestRealPointer)
#include "test_real_pointer.moc"
