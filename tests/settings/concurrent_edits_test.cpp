// Copies of the program editing one scheme file at the same moment: every edit survives.
#include "settings/scheme_file.h"
#include "settings/text_lines.h"
#include "settings_fixtures.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class ConcurrentEditsTest : public QObject {
    Q_OBJECT
private slots:
    void twoProcessesAddingAtOnceKeepEveryScheme();
    void lockLeftByADeadCopyIsTakenOver();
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

QTEST_GUILESS_MAIN(ConcurrentEditsTest)
#include "concurrent_edits_test.moc"
