// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copies of the program editing one scheme file at the same moment: every edit survives.
#include "platform/text_lines.h"
#include "settings/scheme_file.h"
#include "settings_fixtures.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

class ConcurrentEditsTest : public QObject {
    Q_OBJECT
private slots:
    void twoProcessesAddingAtOnceKeepEveryScheme();
    void lockLeftByADeadCopyIsTakenOver();
    void readsGoOnWhileAnEditWaitsForTheLock_data();
    void readsGoOnWhileAnEditWaitsForTheLock();
};

void ConcurrentEditsTest::twoProcessesAddingAtOnceKeepEveryScheme() {
    constexpr int kEach = 40;
    QTemporaryDir dir;
    const QString path = allColPath(dir.path() + u'/');
    writeBytes(path, crlfLines(plainBlock("xp.col", 1)));

    std::vector<std::unique_ptr<QProcess>> adders;
    for (const char* prefix : {"a", "b"}) {
        auto& adder = adders.emplace_back(std::make_unique<QProcess>());
        adder->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        adder->start(QStringLiteral(QUINTREL_SCHEME_ADDER),
                     {path, QString::fromLatin1(prefix), QString::number(kEach)});
        QVERIFY(adder->waitForStarted());
    }
    writeBytes(path + QStringLiteral(".go"), {});
    for (auto& adder : adders) {
        QVERIFY(adder->waitForFinished(60'000));
        QCOMPARE(adder->exitStatus(), QProcess::NormalExit);
        QCOMPARE(adder->exitCode(), 0);
    }

    QStringList expected{"xp"};
    for (const char* prefix : {"a", "b"}) {
        for (int i = 0; i < kEach; ++i)
            expected.append(QString::fromLatin1(prefix) + QString::number(i));
    }
    QStringList names = schemeNames(path);
    QCOMPARE(names.size(), expected.size());
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);
    // Whole blocks only: every scheme loads.
    SchemeTable t{};
    for (const QString& name : names)
        QVERIFY2(LoadColScheme(path, name + ".col", t).ok, qPrintable(name));
}

// A copy that died while holding the lock does not block the next edit.
void ConcurrentEditsTest::lockLeftByADeadCopyIsTakenOver() {
    QTemporaryDir dir;
    const QString path = allColPath(dir.path() + u'/');
    writeBytes(path, crlfLines(plainBlock("xp.col", 1)));
    QProcess dead;
    dead.start(QStringLiteral("true"));
    QVERIFY(dead.waitForFinished());
    const qint64 deadPid = dead.processId() > 0 ? dead.processId() : 999'999;
    // The format QLockFile writes: the owner's process id, its name and its host.
    writeBytes(path + QStringLiteral(".lock"), QByteArray::number(deadPid) + "\nscheme_adder\n" +
                                                   QSysInfo::machineHostName().toUtf8() + "\n");
    SchemeTable t{};
    MakeScheme(RGB(10, 20, 30), 100, t);
    const SchemeEditResult added = AddScheme(path, "After", t);
    QVERIFY2(added.ok, qPrintable(added.message));
    QCOMPARE(schemeNames(path), (QStringList{"xp", "after"}));
}

void ConcurrentEditsTest::readsGoOnWhileAnEditWaitsForTheLock_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("namesAfter");
    QTest::newRow("add") << "add" << QStringList{"xp", "sea", "mine"};
    QTest::newRow("replace") << "replace" << QStringList{"xp", "sea"};
    QTest::newRow("delete") << "delete" << QStringList{"xp"};
}

// An edit on a thread of its own waits for the lock another copy holds; meanwhile every reader
// answers from the file as it stands, and none waits for the edit.
void ConcurrentEditsTest::readsGoOnWhileAnEditWaitsForTheLock() {
    QFETCH(QString, edit);
    QFETCH(QStringList, namesAfter);
    QTemporaryDir dir;
    const QString path = allColPath(dir.path() + u'/');
    writeBytes(path, crlfLines(plainBlock("xp.col", 1) + plainBlock("sea.col", 40)));
    SchemeTable stored{};
    QVERIFY(ReadScheme(path, "sea.col", stored).ok);

    OtherCopyHoldingLock otherCopy(QStringLiteral(QUINTREL_LOCK_HOLDER), path);
    QVERIFY(otherCopy.holds());
    SchemeTable colours{};
    MakeScheme(RGB(10, 20, 30), 100, colours);
    SchemeEditResult result;
    const std::unique_ptr<QThread> editing(QThread::create([&] {
        if (edit == "add")
            result = AddScheme(path, "Mine", colours);
        else if (edit == "replace")
            result = ReplaceScheme(path, "sea", colours);
        else
            result = DeleteScheme(path, "sea", "xp.col");
    }));
    editing->start();
    QThread::msleep(200); // long enough for the edit to be waiting for the lock

    SchemeTable read{};
    QVERIFY(ReadScheme(path, "sea.col", read).ok);
    QCOMPARE(read, stored);
    QVERIFY(LoadColScheme(path, "xp.col", read).ok);
    QCOMPARE(schemeNames(path), (QStringList{"xp", "sea"}));
    QVERIFY2(editing->isRunning(), "the reads waited until the edit was over");

    otherCopy.release();
    QVERIFY(editing->wait(20'000));
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(schemeNames(path), namesAfter);
}

QTEST_GUILESS_MAIN(ConcurrentEditsTest)
#include "concurrent_edits_test.moc"
