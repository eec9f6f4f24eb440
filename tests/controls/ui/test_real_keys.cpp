// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message box and the main window's box buttons answered with the X server's own keys, the
// path a keyboard-only player's keys take: Tab, Space, Return, a button's first letter, and Alt
// with its key letter.
#include "controls/ui/box_control.h"
#include "controls/ui/msg_form.h"
#include "game/ui/board_widgets.h"
#include "game/ui/main_window.h"
#include "platform/translations.h"

#include "game_window.h"
#include "program_folder.h"
#include "real_input.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QtTest>

namespace {

// A window of the program that has the keys, as the main window has when it asks.
struct Owner {
    QWidget window;
    Owner() {
        window.setWindowTitle(QStringLiteral("owner"));
        window.setGeometry(200, 200, 500, 400);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

// Asks typ and plays input once the box has the keys; the answer, or -1 when the keys did not
// all reach the server.
int askByKeys(const QString& typ, RealInput& input) {
    bool played = false;
    QTimer::singleShot(0, [&] {
        if (QTest::qWaitFor([] { return msgForm()->isActiveWindow(); }))
            played = input.play();
        if (msgForm()->isVisible())
            msgForm()->hide(); // the keys left it open: end the wait, the answer tells
    });
    const int answer = MsgboxA(QStringLiteral("Exit?"), typ);
    return played ? answer : -1;
}

// Each key name as RealInput takes it, "Shift_L+Tab" with its modifier.
void addKeys(RealInput& input, const QStringList& keys) {
    for (const QString& key : keys) {
        QStringList parts = key.split(u'+');
        const QString name = parts.takeLast();
        input.key(name, parts);
    }
}

} // namespace

class TestRealKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!RealInput::available())
            QFAIL("these tests need an X server that takes faked input (run them through CTest)");
        applyMsgFormStartupLook();
    }

    // The box opens on Yes; Tab takes the focus and its mark to No; Escape and Return leave a
    // Yes/No box open as they always did; Space answers with the focused button.
    void tabMarkAndSpace() {
        Owner owner;
        MsgForm* box = msgForm();
        bool startedOnYes = false, tabbedToNo = false, marked = false, openAfterEscReturn = false;
        QImage plainNo;
        RealInput input;
        input.then([&] {
            startedOnYes = box->cmd(0)->hasFocus();
            plainNo = box->cmd(1)->grab().toImage();
        });
        input.key(QStringLiteral("Tab")).then([&] {
            tabbedToNo = box->cmd(1)->hasFocus();
            marked = box->cmd(1)->grab().toImage() != plainNo;
        });
        input.key(QStringLiteral("Escape")).key(QStringLiteral("Return")).then([&] {
            openAfterEscReturn = box->isVisible() && box->cmd(1)->hasFocus();
        });
        input.key(QStringLiteral("space"));
        QCOMPARE(askByKeys(QStringLiteral("vbQuestion + vbYesNo"), input), 7);
        QVERIFY(startedOnYes);
        QVERIFY(tabbedToNo);
        QVERIFY(marked);
        QVERIFY(openAfterEscReturn);
    }

    void answeredByKeys_data() {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("language");
        const QString yesNo = QStringLiteral("vbQuestion + vbYesNo");
        QTest::newRow("n") << yesNo << QStringList{"n"} << 7 << "en";
        QTest::newRow("y") << yesNo << QStringList{"y"} << 6 << "en";
        QTest::newRow("shift+tab round to No")
            << yesNo << QStringList{"Shift_L+Tab", "space"} << 7 << "en";
        QTest::newRow("tab round to Yes")
            << yesNo << QStringList{"Tab", "Tab", "space"} << 6 << "en";
        QTest::newRow("c on Ok Cancel") << "vbokcancel" << QStringList{"c"} << 2 << "en";
        QTest::newRow("return on Ok") << "vbok+vbinformation" << QStringList{"Return"} << 1 << "en";
        QTest::newRow("alt+n") << yesNo << QStringList{"Alt_L+n"} << 7 << "en";
        QTest::newRow("alt+i on Abort Retry Ignore")
            << "vbabortretryignore" << QStringList{"Alt_L+i"} << 5 << "en";
        // OK and Abbrechen: A is the key letter of Abbrechen.
        QTest::newRow("alt+a on OK Abbrechen")
            << "vbokcancel" << QStringList{"Alt_L+a"} << 2 << "de";
    }
    void answeredByKeys() {
        QFETCH(QString, typ);
        QFETCH(QStringList, keys);
        QFETCH(int, answer);
        QFETCH(QString, language);
        installTranslations(languageLocale(language));
        Owner owner;
        RealInput input;
        addKeys(input, keys);
        const int answered = askByKeys(typ, input);
        installTranslations(QLocale(QLocale::English));
        QCOMPARE(answered, answer);
    }

    // Ctrl+Q asks "Exit?"; N answers it and the game goes on.
    void exitQuestionAnsweredNo() {
        ProgramFolder fixture;
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        bool stuck = false;
        QTimer guard; // a box no key answers would hold the test up for good
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [&] {
            stuck = msgForm()->isVisible();
            msgForm()->hide();
        });
        guard.start(5000);
        RealInput input;
        input.key(QStringLiteral("q"), {QStringLiteral("Control_L")}).pause(300);
        input.key(QStringLiteral("n")).pause(100);
        QVERIFY(input.play());
        QVERIFY(!stuck);
        QCOMPARE(msgForm()->Label1()->text(), QStringLiteral("Exit?"));
        QCOMPARE(msgForm()->answer(), 7);
        QVERIFY(!msgForm()->isVisible());
        QVERIFY(window.isVisible());
    }

    // F10 opens the first menu; Alt and a menu's key letter open that menu, and an item's letter
    // runs it: Alt+E, then H, is a hint.
    void menusFromTheKeyboard() {
        ProgramFolder fixture;
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        QString afterF10, afterAlt;
        RealInput input;
        input.key(QStringLiteral("F10")).pause(300).then([&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                afterF10 = menu->objectName();
        });
        input.key(QStringLiteral("Escape")).key(QStringLiteral("Escape")).pause(200);
        input.key(QStringLiteral("e"), {QStringLiteral("Alt_L")}).pause(300).then([&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                afterAlt = menu->objectName();
        });
        input.key(QStringLiteral("h")).pause(300);
        QVERIFY(input.play());
        QCOMPARE(afterF10, QStringLiteral("mnumain"));
        QCOMPARE(afterAlt, QStringLiteral("mnuedit"));
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!window.state().position().isEmpty()); // the hint put a word down
    }

    // From the last target Tab goes on to the box buttons; Space on the reset button asks, and
    // the answer's letter decides.
    void tabToResetAndAnswer() {
        ProgramFolder fixture;
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        for (int i = 1; i <= 8; ++i) {
            if (const int k = window.state().homeTarget(i)) {
                window.play(Move::pickWord(i));
                window.play(Move::clickTarget(k));
                break;
            }
        }
        QVERIFY(!window.state().position().isEmpty());
        window.wn(3)->setFocus(Qt::TabFocusReason);
        QString firstStop, resetStop;
        bool keptByN = false;
        RealInput input;
        input.key(QStringLiteral("Tab")).then([&] {
            firstStop = QApplication::focusWidget()->objectName();
        });
        input.key(QStringLiteral("Tab")).key(QStringLiteral("Tab")).then([&] {
            resetStop = QApplication::focusWidget()->objectName();
        });
        input.key(QStringLiteral("space")).pause(300).key(QStringLiteral("n")).pause(100);
        input.then([&] { keptByN = !window.state().position().isEmpty(); });
        input.key(QStringLiteral("space")).pause(300).key(QStringLiteral("y")).pause(100);
        QVERIFY(input.play());
        QCOMPARE(firstStop, QStringLiteral("cmddict"));
        QCOMPARE(resetStop, QStringLiteral("cmdreset"));
        QVERIFY(keptByN);
        QVERIFY(window.state().position().isEmpty());
        QCOMPARE(msgForm()->Label1()->text(), QStringLiteral("Clear all User Entries?"));
    }
};

QTEST_MAIN(TestRealKeys)
#include "test_real_keys.moc"
