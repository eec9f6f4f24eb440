// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options window driven with the X server's own pointer and keys while a scheme edit waits
// for another copy of the game: the window's events never wait for the edit.
#include "controls/ui/box_control.h"
#include "settings/scheme_file.h"
#include "settings/ui/options_window.h"
#include "../settings_fixtures.h"

#include "real_input.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class OptionsWindowRealTest : public QObject {
    Q_OBJECT
private slots:
    void exitWhileAnAddWaitsForAnotherCopy();
};

void OptionsWindowRealTest::exitWhileAnAddWaitsForAnotherCopy() {
    QTemporaryDir dir;
    const QString path = allColPath(dir.path() + u'/');
    writeBytes(path, crlfLines(plainBlock("xp.col", 100) + plainBlock("sea.col", 1)));
    const QByteArray before = readBytes(path);
    StoredSettings settings;
    settings.SchName = "xp.col";
    sharedColours() = SharedColours{};
    QVERIFY(LoadColScheme(path, "xp.col", sharedColours().SchCol).ok);
    SchemeTable sea{};
    QVERIFY(ReadScheme(path, "sea.col", sea).ok);

    QWidget mainWindow; // what the options window is opened over
    mainWindow.resize(600, 400);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    auto* form = new Form6(dir.path() + u'/', settings, &mainWindow);
    form->fillSchemeList();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const SchemeTable added = sharedColours().SchCol;

    OtherCopyHoldingLock otherCopy(QStringLiteral(QUINTREL_LOCK_HOLDER), path);
    QVERIFY(otherCopy.holds());
    QListWidget* list = form->List1();
    const QListWidgetItem* seaItem = list->findItems("sea", Qt::MatchExactly).value(0);
    QVERIFY(seaItem);

    // Every message box is answered with the Return key.
    QStringList texts;
    QPointer<QWidget> messageParent;
    QPointer<QMessageBox> current;
    QElapsedTimer shown;
    bool pressing = false;
    bool closedByHand = false; // the key never reached the box
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || pressing)
            return;
        if (box != current) {
            current = box;
            texts << box->text();
            messageParent = box->parentWidget();
            shown.start();
        }
        if (shown.elapsed() > 10'000) {
            closedByHand = true;
            box->reject();
        } else if (QApplication::activeWindow() == box) {
            pressing = true;
            RealInput().key(QStringLiteral("Return")).play();
            pressing = false;
        }
    });
    answer.start(20);

    EventWaitMeter meter;
    qint64 clickWait = 0;
    qint64 exitWait = 0;
    RealInput input;
    input.click(form->AddSch()).pause(300);
    input.key("m", {"Shift_L"});
    for (const char* key : {"i", "n", "e", "Return"})
        input.key(QString::fromLatin1(key));
    input.pause(300).then([&] {
        QVERIFY(form->editRunning());
        meter.start();
    });
    input.moveTo(list->viewport(), list->visualItemRect(seaItem).center()).press().release();
    input.pause(200).then([&] {
        clickWait = meter.longestMs();
        meter.start();
    });
    input.click(form->Command2()).pause(200).then([&] { exitWait = meter.longestMs(); });
    QVERIFY(input.play());
    qInfo("longest wait of the window's events: %lld ms at the click on a scheme, %lld ms at Exit",
          clickWait, exitWait);
    QCOMPARE(list->selectedItems().value(0), seaItem);
    QCOMPARE(sharedColours().SchCol, sea);
    // A freeze waits out the other copy's lock, seconds; the figure printed above is the measure.
    QVERIFY2(clickWait < 2000, qPrintable(QString::number(clickWait)));
    QVERIFY2(exitWait < 2000, qPrintable(QString::number(exitWait)));
    QVERIFY(!form->isVisible());
    QVERIFY(form->editRunning());
    QVERIFY(texts.isEmpty());

    // The edit's message comes over the main window once the other copy lets the file go.
    otherCopy.release();
    QTRY_VERIFY_WITH_TIMEOUT(!form->editRunning(), 20'000);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(texts, QStringList{"Color Scheme: Mine added"});
    QVERIFY(!closedByHand);
    QCOMPARE(messageParent.data(), &mainWindow);
    QCOMPARE(readBytes(path), before + crlfLines(schemeBlockLines("mine.col", added)));
}

QTEST_MAIN(OptionsWindowRealTest)
#include "options_window_real_test.moc"
