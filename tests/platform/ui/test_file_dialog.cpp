// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file-name dialog: which dialog, its filter and folder, the answer, the current folder.
#include "platform/files.h"
#include "platform/ui/file_dialog.h"

#include "modal.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

class TestFileDialog : public QObject {
    Q_OBJECT
private slots:
    void terminalIsRefusedWithoutBecomingOurs();
    void dialogKindAndSettings_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("save");
        QTest::newRow("SAVE") << "SAVE" << true;
        QTest::newRow("save in lower case") << "save" << true;
        QTest::newRow("save and a blank") << "SAVE " << false;
        QTest::newRow("OPEN") << "OPEN" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void dialogKindAndSettings() {
        QFETCH(QString, kind);
        QFETCH(bool, save);
        QTemporaryDir dir;
        FNDialog gf1(nullptr);
        gf1.FileTypes = QStringLiteral("*.txt;*.dic");
        gf1.FileTypesName = QStringLiteral("Dictionary File");
        gf1.DefaultDir = dir.path(); // no final separator: one is added
        QFileDialog::AcceptMode mode{};
        QStringList filters;
        QString folder, title;
        ModalScript answer([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            mode = dialog->acceptMode();
            filters = dialog->nameFilters();
            folder = dialog->directory().absolutePath();
            title = dialog->windowTitle();
            dialog->reject();
        });
        QCOMPARE(gf1.GetFileName(kind), QString());
        QVERIFY(answer.answered());
        QCOMPARE(mode == QFileDialog::AcceptSave, save);
        QCOMPARE(filters, QStringList({"Dictionary File (*.txt *.dic)"}));
        QCOMPARE(folder, QDir(dir.path()).absolutePath());
        QCOMPARE(title, QStringLiteral("0")); // a title never set
    }

    // The dictionary dialog also offers the files without an extension, as the system's word
    // lists are named, and all files; the player picks them in the filter box.
    void wordListFilters_data() {
        QTest::addColumn<int>("downs");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("dictionary files") << 0 << QStringList{"list.dic", "notes.txt", "sub"};
        QTest::newRow("word lists") << 1 << QStringList{"ngerman", "sub", "words"};
        QTest::newRow("all files") << 2 << QStringList{"archive.tar.gz", "list.dic", "ngerman",
                                                       "notes.txt",      "sub",      "words"};
    }
    void wordListFilters() {
        QFETCH(int, downs);
        QFETCH(QStringList, shown);
        QTemporaryDir dir;
        for (const char* name : {"words", "ngerman", "notes.txt", "list.dic", "archive.tar.gz"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        FNDialog gf1(nullptr);
        gf1.FileTypes = QStringLiteral("*.txt;*.dic");
        gf1.FileTypesName = QStringLiteral("Dictionary File");
        gf1.MoreFilters = {FNDialog::Filter::WordLists, FNDialog::Filter::AllFiles};
        gf1.DefaultDir = dir.path();
        QStringList filters;
        ModalScript answer([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            filters = dialog->nameFilters();
            auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(combo);
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(combo, Qt::Key_Down);
            const auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
            const auto names = [list] {
                QStringList out;
                for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                    out << list->model()->index(row, 0, list->rootIndex()).data().toString();
                out.sort();
                return out;
            };
            QTRY_COMPARE(names(), shown);
            dialog->reject();
        });
        QCOMPARE(gf1.GetFileName(QStringLiteral("OPEN")), QString());
        QVERIFY(answer.answered());
        QCOMPARE(filters, QStringList({"Dictionary File (*.txt *.dic)", "Word lists (no extension)",
                                       "All files (*)"}));
    }

    // The dialog starts where the lists are: the program's folder, or the system's word lists
    // when the program's folder holds none.
    void dictionaryDialogStartsWhereTheListsAre_data() {
        QTest::addColumn<QString>("programHolds");
        QTest::addColumn<bool>("systemFolder");
        QTest::addColumn<QString>("start");
        QTest::newRow("a .txt list") << "english1.txt" << true << "program";
        QTest::newRow("a .dic list") << "de_DE.dic" << true << "program";
        QTest::newRow("no list") << "all.col" << true << "system";
        QTest::newRow("no list and no system folder") << "all.col" << false << "program";
    }
    void dictionaryDialogStartsWhereTheListsAre() {
        QFETCH(QString, programHolds);
        QFETCH(bool, systemFolder);
        QFETCH(QString, start);
        QTemporaryDir program, system;
        QFile f(program.filePath(programHolds));
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QString systemPath = systemFolder ? system.path() : system.filePath("none");
        QCOMPARE(dictionaryDialogFolder(program.path(), systemPath),
                 start == u"system" ? systemPath : program.path());
    }

    // The first filter chosen at the start is in force: the system's lists show at once.
    void aFilterChosenAtTheStart() {
        QTemporaryDir dir;
        for (const char* name : {"words", "notes.txt"}) {
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        FNDialog gf1(nullptr);
        gf1.FileTypes = QStringLiteral("*.txt;*.dic");
        gf1.FileTypesName = QStringLiteral("Dictionary File");
        gf1.MoreFilters = {FNDialog::Filter::WordLists, FNDialog::Filter::AllFiles};
        gf1.SelectedFilter = FNDialog::Filter::WordLists;
        gf1.DefaultDir = dir.path();
        ModalScript answer([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Word lists (no extension)"));
            const auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
            QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 1);
            QCOMPARE(list->model()->index(0, 0, list->rootIndex()).data().toString(),
                     QStringLiteral("words"));
            dialog->reject();
        });
        gf1.GetFileName(QStringLiteral("OPEN"));
        QVERIFY(answer.answered());
    }

    // Names are kept exactly as chosen: a blank at either end is part of another file's name.
    void chosenFileAndCurrentFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "words.dic";
        QTest::newRow("a trailing blank") << "two.txt ";
        QTest::newRow("a leading blank") << " two.txt";
    }
    void chosenFileAndCurrentFolder() {
        QFETCH(QString, name);
        QTemporaryDir dir, elsewhere;
        // The name without its blanks exists too, so that dropping them would find a file.
        QFile trimmed(dir.filePath(name.trimmed()));
        QVERIFY(trimmed.open(QIODevice::WriteOnly));
        trimmed.close();
        const QString path = dir.filePath(name);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString before = QDir::currentPath();
        FNDialog gf1(nullptr);
        gf1.title = QStringLiteral("Select a Dictionary file");
        gf1.DefaultDir = dir.path() + QLatin1Char('/');
        ModalScript answer([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QDir::setCurrent(elsewhere.path()); // as if the dialog had wandered off
            acceptFileDialog(dialog, path);
        });
        QCOMPARE(gf1.GetFileName(QStringLiteral("open")), path);
        QCOMPARE(QDir::currentPath(), before);
    }
};

// Naming a terminal must not make it the program's controlling terminal: a process without one
// (the game started from a desktop) would otherwise take over the first terminal it opens.
void TestFileDialog::terminalIsRefusedWithoutBecomingOurs() {
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // A fresh session has no controlling terminal, as a program started from a desktop.
        if (::setsid() < 0)
            ::_exit(10);
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            ::_exit(11);
        const char* slave = ::ptsname(master);
        if (!slave)
            ::_exit(12);
        QFile file;
        if (openRegularFile(file, QString::fromLocal8Bit(slave), 1 << 20) !=
            RegularFileError::NotRegular)
            ::_exit(13);
        // Opening /dev/tty succeeds only for a process that has a controlling terminal.
        ::_exit(::open("/dev/tty", O_RDWR | O_NOCTTY) < 0 ? 0 : 14);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_MAIN(TestFileDialog)
#include "test_file_dialog.moc"
