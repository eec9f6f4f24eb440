// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window played with the X server's own pointer: presses, moves and releases take the
// path a player's mouse takes, drags included.
#include "game/ui/board_widgets.h"
#include "game/ui/main_window.h"

#include "game_window.h"
#include "modal.h"
#include "program_folder.h"
#include "real_input.h"

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>

namespace {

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

// A free target whose line is empty but for the crossings with target k's line, where word
// i fits; 0 when there is none.
int otherTargetFor(const Form1& window, int i, int k) {
    for (int t = 1; t <= 10; ++t) {
        if (t == k || window.state().position().targetTags[t])
            continue;
        GameState probe = window.state();
        if (probe.apply(Move::moveWord(k, t)).kind == MoveOutcome::Kind::Placed &&
            probe.position().targetTags[t] == i)
            return t;
    }
    return 0;
}

QString lettersOf(const Form1& window) {
    QString out;
    for (int p = 0; p < 10; ++p) {
        const QString letter = window.Lts(p)->text();
        out += letter.isEmpty() ? QStringLiteral(".") : letter;
    }
    return out;
}

// Watches a drag while it runs (its own event loop holds the test's thread): the picture it
// carries and what the star shows under it.
struct DragWatch {
    QTimer timer;
    QImage picture;
    QStringList boards;
    explicit DragWatch(const Form1& window) {
        QObject::connect(&timer, &QTimer::timeout, [this, &window] {
            if (auto* drag = window.findChild<QDrag*>()) {
                if (picture.isNull())
                    picture = drag->pixmap().toImage();
                const QString board = lettersOf(window);
                if (boards.isEmpty() || boards.last() != board)
                    boards << board;
            }
        });
        timer.start(5);
    }
};

// The held word's letters shown along a line: faint where the board is empty, a red face where
// they clash.
bool previewShown(const Form1& window) {
    const BoardView view = window.state().view();
    for (int p = 0; p < 10; ++p) {
        const QLabel* label = window.Lts(p);
        if (label->text() != view.points[std::size_t(p)] ||
            label->palette().color(QPalette::Window) == QColor(198, 40, 40))
            return true;
    }
    return false;
}

// A free word and a free target where it clashes with the board.
QPair<int, int> clashingPair(const Form1& window) {
    for (int i = 1; i <= 8; ++i) {
        for (int t = 1; t <= 10; ++t) {
            GameState probe = window.state();
            if (probe.apply(Move::dropWord(i, t)).kind == MoveOutcome::Kind::Refused)
                return {i, t};
        }
    }
    return {0, 0};
}

// The window of a test, over a program folder of its own, its boxes answered.
struct Game {
    ProgramFolder fixture;
    ModalScript script{messageBoxes()};
    Form1 window{fixture.dir.path()};
};

// Word i put on target k with two clicks of the real pointer.
bool placeByClicks(Form1& window, int i, int k) {
    return RealInput().click(window.pw(i)).click(window.wn(k)).play() &&
           window.state().position().targetTags[std::size_t(k)] == i;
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
        Game game;
        Form1& window = game.window;
        startWithPuzzle(window, WindowUp::Exposed);
        const auto [i, k] = firstSolutionWord(window);
        QVERIFY(placeByClicks(window, i, k));
    }

    void dragFromTheTrayOntoATarget() {
        Game game;
        Form1& window = game.window;
        startWithPuzzle(window, WindowUp::Exposed);
        const auto [i, k] = firstSolutionWord(window);
        DragWatch watch(window);
        QVERIFY(drag(window.pw(i), window.wn(k)));
        QCOMPARE(window.state().position().targetTags[k], i);
        QCOMPARE(window.state().SelectedWord(), -1);
        // Over the target the word's letters showed along its line before it was dropped.
        const QString word = window.state().puzzle().WordTexts(i);
        QVERIFY2(std::any_of(watch.boards.cbegin(), watch.boards.cend(),
                             [&](const QString& b) {
                                 return std::all_of(word.cbegin(), word.cend(),
                                                    [&](QChar c) { return b.contains(c); });
                             }),
                 qPrintable(watch.boards.join(u' ')));
        QCOMPARE(window.state().history().size(), std::size_t(2));
    }

    // A placed word dragged to another target: one step of undo, the word's own picture under
    // the pointer.
    void dragFromTargetToTarget() {
        Game game;
        Form1& window = game.window;
        startWithPuzzle(window, WindowUp::Exposed);
        const auto [i, k] = firstSolutionWord(window);
        QVERIFY(placeByClicks(window, i, k));
        const int t = otherTargetFor(window, i, k);
        QVERIFY(t);
        const QImage wordLook = window.pw(i)->grab().toImage();
        DragWatch watch(window);
        QVERIFY(drag(window.wn(k), window.wn(t)));
        QCOMPARE(window.state().position().targetTags[t], i);
        QCOMPARE(window.state().position().targetTags[k], 0);
        QCOMPARE(watch.picture.size(), wordLook.size());
        QCOMPARE(watch.picture.convertToFormat(QImage::Format_RGB32),
                 wordLook.convertToFormat(QImage::Format_RGB32));
        window.action("mnuundo")->trigger();
        QCOMPARE(window.state().position().targetTags[k], i);
        QCOMPARE(window.state().position().targetTags[t], 0);
    }

    // After a refused click the target keeps the focus, but its preview goes with the pointer;
    // the keys bring it back for the target they reach.
    void previewFollowsThePointer() {
        Game game;
        Form1& window = game.window;
        startWithPuzzle(window, WindowUp::Exposed);
        const auto [i, k] = firstSolutionWord(window);
        QVERIFY(RealInput().click(window.pw(i)).click(window.wn(k)).play());
        const auto [j, t] = clashingPair(window);
        QVERIFY(j);
        QVERIFY(RealInput().click(window.pw(j)).click(window.wn(t)).play());
        QCOMPARE(window.state().SelectedWord(), j);
        QVERIFY(window.wn(t)->hasFocus());
        QTest::qWait(800);                 // the refused point's flash is over
        QTRY_VERIFY(previewShown(window)); // under the pointer
        QVERIFY(RealInput().moveTo(window.Label2()).play());
        QTRY_VERIFY(!previewShown(window));
        QVERIFY(RealInput().key(QStringLiteral("Right")).play());
        QVERIFY(!window.wn(t)->hasFocus());
        QTRY_VERIFY(previewShown(window));
    }

    // Off the star anywhere in the window, the word goes back to the tray.
    void dragOffTheBoard_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("dictionary caption") << QStringLiteral("Label2");
        QTest::newRow("board between targets") << QStringLiteral("Picture2");
        QTest::newRow("status line") << QStringLiteral("status");
        QTest::newRow("menu bar") << QStringLiteral("menubar");
        QTest::newRow("tray word") << QStringLiteral("pw8");
    }
    void dragOffTheBoard() {
        QFETCH(QString, where);
        Game game;
        Form1& window = game.window;
        startWithPuzzle(window, WindowUp::Exposed);
        const auto [i, k] = firstSolutionWord(window);
        QVERIFY(placeByClicks(window, i, k));
        QWidget* onto = where == QLatin1String("menubar") ? static_cast<QWidget*>(window.menuBar())
                                                          : window.findChild<QWidget*>(where);
        QVERIFY(onto);
        RealInput input;
        input.moveTo(window.wn(k)).press().moveTo(window.wn(k), QPoint(20, 18));
        // The board's own picture: a point of it away from any target or letter.
        if (where == QLatin1String("Picture2"))
            input.moveTo(onto, QPoint(8, onto->height() / 2));
        else if (where == QLatin1String("menubar"))
            input.moveTo(onto, QPoint(onto->width() - 10, onto->height() / 2));
        else
            input.moveTo(onto);
        QVERIFY(input.pause(60).release().pause(60).play());
        QCOMPARE(window.state().position().targetTags[k], 0);
        QCOMPARE(window.state().SelectedWord(), -1);
    }
};

QTEST_MAIN(TestRealPointer)
#include "test_real_pointer.moc"
