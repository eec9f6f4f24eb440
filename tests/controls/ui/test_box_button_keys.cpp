// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's box buttons from the keyboard: reached by Tab after the star, pressed with
// Space, and the questions they ask answered with keys.
#include "controls/ui/box_control.h"
#include "controls/ui/msg_form.h"
#include "game/ui/board_widgets.h"
#include "game/ui/main_window.h"

#include "game_window.h"
#include "modal.h"
#include "program_folder.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

namespace {

QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// A solution word placed on the board.
void placeAWord(Form1& window) {
    for (int i = 1; i <= 8; ++i) {
        if (const int k = window.state().homeTarget(i)) {
            window.play(Move::pickWord(i));
            window.play(Move::clickTarget(k));
            QVERIFY(!window.state().position().isEmpty());
            return;
        }
    }
    QFAIL("no solution word");
}

} // namespace

class TestBoxButtonKeys : public QObject {
    Q_OBJECT
private slots:
    void tabGoesFromTheStarToTheButtons() {
        ProgramFolder fixture;
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        window.wn(3)->setFocus(); // the last target
        QStringList order;
        for (int n = 0; n < 5; ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << focusName();
        }
        // and on round to the tray
        QCOMPARE(order, (QStringList{"cmddict", "cmdshowsol", "cmdreset", "cmdcreate", "pw1"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("cmdcreate"));
        window.cmddict()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("wn3"));
    }

    // Space held on the show-solution button shows the solution until it is let go, as the
    // mouse button does.
    void spaceHoldsTheSolution() {
        ProgramFolder fixture;
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        window.cmdshowsol()->setFocus(Qt::TabFocusReason);
        QTest::keyPress(window.cmdshowsol(), Qt::Key_Space);
        QVERIFY(window.state().play().solutionShown);
        QVERIFY(!window.Lts(0)->text().isEmpty());
        QTest::keyRelease(window.cmdshowsol(), Qt::Key_Space);
        QVERIFY(!window.state().play().solutionShown);
        QVERIFY(window.Lts(0)->text().isEmpty());
    }

    // Space on the reset button asks first; N keeps the entries, Y clears them.
    void spaceOnResetIsAnsweredByKeys_data() {
        QTest::addColumn<Qt::Key>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("n keeps") << Qt::Key_N << false;
        QTest::newRow("y clears") << Qt::Key_Y << true;
    }
    void spaceOnResetIsAnsweredByKeys() {
        QFETCH(Qt::Key, answer);
        QFETCH(bool, cleared);
        ProgramFolder fixture;
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        placeAWord(window);
        window.cmdreset()->setFocus(Qt::TabFocusReason);
        QString asked;
        ModalScript modal([&](QWidget* box) {
            QTRY_VERIFY(box->isActiveWindow());
            asked = msgForm()->Label1()->text();
            QTest::keyClick(QApplication::focusWidget(), answer);
        });
        QTest::keyClick(window.cmdreset(), Qt::Key_Space);
        QVERIFY(modal.answered());
        QCOMPARE(asked, QStringLiteral("Clear all User Entries?"));
        QCOMPARE(window.state().position().isEmpty(), cleared);
    }
};

QTEST_MAIN(TestBoxButtonKeys)
#include "test_box_button_keys.moc"
