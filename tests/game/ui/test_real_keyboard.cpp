// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window played with the X server's own keys, the path a keyboard-only player's keys
// take: a whole puzzle solved two keys a word, and a pause.
#include "game/ui/board_widgets.h"
#include "game/ui/main_window.h"

#include "game_window.h"
#include "modal.h"
#include "program_folder.h"
#include "real_input.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>

namespace {

// The X name of the digit that puts the held word on target k.
QString digitFor(int k) {
    const auto at = std::find(board::kClockwiseTargets.begin(), board::kClockwiseTargets.end(), k);
    return QString::number((at - board::kClockwiseTargets.begin() + 1) % 10);
}

} // namespace

class TestRealKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!RealInput::available())
            QFAIL("no X server that takes faked input");
    }

    // Each word by its number in the tray, then put down by the number of its target.
    void aWholePuzzleByItsNumbers() {
        ProgramFolder fixture;
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        window.pw(1)->setFocus();
        for (int i = 1; i <= 8; ++i) {
            const int k = window.state().homeTarget(i);
            if (!k || window.state().view().words[i].placed())
                continue;
            RealInput input;
            input.key(QString::number(i)).key(digitFor(k)).pause(30);
            QVERIFY(input.play());
            QTRY_COMPARE(window.state().position().targetTags[k], i);
            if (window.state().completionDue() ||
                script.texts.contains(QStringLiteral("All Done!")))
                break;
        }
        QTRY_VERIFY_WITH_TIMEOUT(script.texts.contains(QStringLiteral("All Done!")), 2000);
    }

    // The Pause key hides the board; any key goes on.
    void pauseAndGoOn() {
        ProgramFolder fixture;
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        window.pw(1)->setFocus();
        RealInput pause;
        pause.key(QStringLiteral("Pause")).pause(30);
        QVERIFY(pause.play());
        QTRY_VERIFY(window.clock().isHeld(GameClock::Paused));
        QVERIFY(window.pw(1)->text().isEmpty());
        RealInput goOn;
        goOn.key(QStringLiteral("x")).pause(30);
        QVERIFY(goOn.play());
        QTRY_VERIFY(!window.clock().isHeld(GameClock::Paused));
        QVERIFY(!window.pw(1)->text().isEmpty());
    }
};

QTEST_MAIN(TestRealKeyboard)
#include "test_real_keyboard.moc"
