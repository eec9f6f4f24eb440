// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puzzle > Print a Booklet... in the main window: the work under its progress window, stopped by
// Cancel, and a dictionary without puzzles; the game on the board is left alone throughout.
#include "display/ui/booklet_command.h"
#include "game/ui/main_window.h"

#include "modal.h"
#include "program_folder.h"
#include "word_lists.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Fills in the booklet dialog once it is up and makes the booklet.
struct DialogAnswer {
    QTimer timer;
    bool answered = false;
    DialogAnswer(int count, const QString& grade, const QString& path) {
        QObject::connect(&timer, &QTimer::timeout, [this, count, grade, path] {
            auto* dialog = qobject_cast<BookletDialog*>(QApplication::activeModalWidget());
            if (answered || !dialog || !dialog->isVisible())
                return;
            answered = true;
            dialog->findChild<QSpinBox*>(QStringLiteral("bookletCount"))->setValue(count);
            auto* grades = dialog->findChild<QComboBox*>(QStringLiteral("bookletGrade"));
            grades->setCurrentIndex(grades->findText(grade));
            dialog->findChild<QRadioButton*>(QStringLiteral("bookletFile"))->setChecked(true);
            dialog->findChild<QLineEdit*>(QStringLiteral("bookletPath"))->setText(path);
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        timer.start(5);
    }
};

struct Window {
    ProgramFolder folder;
    Form1 form{folder.dir.path()};
    QString code; // of the puzzle on the board
    Window() {
        qputenv("CUPS_SERVER", QFile::encodeName(folder.path("none.sock")));
        form.show();
        QTRY_VERIFY_WITH_TIMEOUT(form.startupDone(), 10000);
        form.newPuzzle();
        code = form.puzzleCode();
        QVERIFY(!code.isEmpty());
    }
};

} // namespace

class TestBookletWindow : public QObject {
    Q_OBJECT
private slots:
    // A list without a puzzle in it, large enough for the search to outlast the half second after
    // which the progress window comes.
    void cancelStopsTheBooklet() {
        Window window;
        QByteArray text;
        for (const QString& word : wordsWithoutPuzzle(1500000, 5, 100))
            text += word.toUtf8() + "\r\n";
        QFile list(window.folder.path("nopuzzle.txt"));
        QVERIFY(list.open(QIODevice::WriteOnly) && list.write(text) == text.size());
        list.close();
        QVERIFY(window.form.LoadDictionary(list.fileName()));

        const QString pdf = window.folder.path("booklet.pdf");
        ModalScript script(messageBoxes());
        DialogAnswer dialog(60, QStringLiteral("Any"), pdf);
        bool cancelled = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* progress = window.form.findChild<QProgressDialog*>(QStringLiteral("progress"));
            if (cancelled || !progress || !progress->isVisible())
                return;
            cancelled = true;
            QVERIFY(!window.form.action("mnucreate")->isEnabled());
            QVERIFY(!window.form.action("mnubooklet")->isEnabled());
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        });
        watch.start(5);
        window.form.action("mnubooklet")->trigger();
        QVERIFY(dialog.answered);
        QVERIFY2(cancelled, "no progress window came");
        QCOMPARE(script.texts, QStringList());
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!window.form.busy());
        QVERIFY(window.form.action("mnubooklet")->isEnabled());
        QCOMPARE(window.form.puzzleCode(), window.code);
    }

    // A list without a puzzle in it makes no booklet: the player is told, and no file is written.
    void aListWithoutPuzzlesMakesNothing() {
        Window window;
        QByteArray text;
        for (const QString& word : wordsWithoutPuzzle(2000, 5, 100))
            text += word.toUtf8() + "\r\n";
        QFile list(window.folder.path("nopuzzle.txt"));
        QVERIFY(list.open(QIODevice::WriteOnly) && list.write(text) == text.size());
        list.close();
        QVERIFY(window.form.LoadDictionary(list.fileName()));

        const QString pdf = window.folder.path("booklet.pdf");
        ModalScript script(messageBoxes());
        DialogAnswer dialog(6, QStringLiteral("Any"), pdf);
        window.form.action("mnubooklet")->trigger();
        QVERIFY(dialog.answered);
        QCOMPARE(script.texts.size(), 1);
        QVERIFY2(script.texts[0].startsWith(QStringLiteral("Unable to create a puzzle")),
                 qPrintable(script.texts[0]));
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(window.form.puzzleCode(), window.code);
    }
};

QTEST_MAIN(TestBookletWindow)
#include "test_booklet_window.moc"
