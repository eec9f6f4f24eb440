// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puzzle > Print a Booklet... from the keyboard alone, with the X server's own keys: the dialog's
// mnemonics and Enter make a booklet of the chosen size and grade, and the board keeps its game.
#include "controls/ui/msg_form.h"
#include "display/booklet.h"
#include "game/puzzle_code.h"
#include "game/ui/main_window.h"

#include "program_folder.h"
#include "real_input.h"

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

class TestBookletKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!RealInput::available())
            QFAIL("these tests need an X server that takes faked input (run them through CTest)");
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL("pdftotext (poppler-utils) is missing");
            QSKIP("pdftotext (poppler-utils) is missing; scripts/dev.sh installs it");
        }
        QVERIFY(m_home.isValid());
        // The booklet goes to a file by default when there is no printer: none can be reached
        // through a socket nothing listens on. Its file is offered in the home folder.
        qputenv("CUPS_SERVER", QFile::encodeName(m_home.filePath(QStringLiteral("none.sock"))));
        qputenv("HOME", QFile::encodeName(m_home.path()));
    }

    void bookletByKeys() {
        ProgramFolder folder;
        Form1 window(folder.dir.path());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY_WITH_TIMEOUT(window.startupDone(), 10000);
        const QString onBoard = window.puzzleCode();

        // Seven puzzles (the count typed over), Easy (one down from Any), to the PDF file.
        RealInput dialogKeys;
        dialogKeys.key(QStringLiteral("a"), {QStringLiteral("Control_L")})
            .key(QStringLiteral("7"))
            .key(QStringLiteral("d"), {QStringLiteral("Alt_L")})
            .key(QStringLiteral("Down"))
            .key(QStringLiteral("f"), {QStringLiteral("Alt_L")})
            .then([&] {
                auto* dialog = QApplication::activeModalWidget();
                QVERIFY(dialog);
                QCOMPARE(dialog->findChild<QSpinBox*>(QStringLiteral("bookletCount"))->value(), 7);
                QCOMPARE(
                    dialog->findChild<QComboBox*>(QStringLiteral("bookletGrade"))->currentText(),
                    QStringLiteral("Easy"));
            })
            .key(QStringLiteral("Return"));
        bool dialogPlayed = false;
        bool savedTold = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isActiveWindow())
                return;
            if (modal->objectName() == QLatin1String("booklet") && !dialogPlayed) {
                dialogPlayed = true;
                QVERIFY(dialogKeys.play());
            } else if (modal == msgForm() && !savedTold) {
                savedTold = true;
                QVERIFY(RealInput().key(QStringLiteral("Return")).play());
            }
        });
        watch.start(20);
        window.action("mnubooklet")->trigger();
        watch.stop();
        QVERIFY(dialogPlayed);
        QVERIFY(savedTold);

        const QString pdf = m_home.filePath(QStringLiteral("Quintrel booklet.pdf"));
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        QProcess tool;
        tool.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(tool.waitForFinished(30000));
        const QString text = QString::fromUtf8(tool.readAllStandardOutput());
        int codes = 0;
        static const QRegularExpression code(QStringLiteral("Code ([0-9A-Z]+)"));
        for (const QRegularExpressionMatch& m : code.globalMatch(text)) {
            const PuzzleCodeResult decoded = decodePuzzleCode(m.captured(1));
            QVERIFY2(decoded.puzzle, qPrintable(m.captured(1)));
            QCOMPARE(gradeName(gradeOf(*decoded.puzzle)), QStringLiteral("Easy"));
            ++codes;
        }
        QCOMPARE(codes, 7);
        QCOMPARE(window.puzzleCode(), onBoard);
        QVERIFY(!window.busy());
    }

private:
    QTemporaryDir m_home;
};

QTEST_MAIN(TestBookletKeys)
#include "test_booklet_keys.moc"
