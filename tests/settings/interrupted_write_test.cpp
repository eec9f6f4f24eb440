// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A writer killed with SIGKILL in the middle of its writes: every file it leaves is whole, the
// old content or the new, and what it leaves behind does not stop the next run.
#include "interrupted_write_content.h"
#include "settings_fixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

namespace {

constexpr int kKilledRuns = 40;
// A loaded machine can make the measured window too short or too long for a kill to land inside
// a write: runs go on, with the window widened, until they show what they must.
constexpr int kMostRuns = 400;

struct Steps {
    int cfg = 0;
    int col = 0;
    friend bool operator==(const Steps&, const Steps&) = default;
};

char* toString(const Steps& s) {
    return QTest::toString(QStringLiteral("cfg %1, all.col %2").arg(s.cfg).arg(s.col));
}

// A program folder holding both files at step 0.
struct WriterFolder {
    QTemporaryDir dir;
    QString appDir = dir.path() + u'/';
    WriterFolder() {
        writeBytes(cfgFilePath(appDir), "01-01-2000 00:00:00\r\n" + cfgBytesAfterStampAt(0));
        writeBytes(allColPath(appDir), allColBytesAt(0));
    }
    QString cox() const { return newAllCoxPath(allColPath(appDir)); }
};

// The steps the files hold; empty, with the reason, when any file present is not whole.
std::optional<Steps> inspect(const WriterFolder& f, QString& why) {
    const std::optional<int> cfg = cfgStep(readBytes(cfgFilePath(f.appDir)));
    const std::optional<int> col = allColStep(readBytes(allColPath(f.appDir)));
    if (!cfg || !col) {
        why = !cfg ? QStringLiteral("quintrel.cfg is not whole")
                   : QStringLiteral("all.col is not whole");
        return std::nullopt;
    }
    // The rewrite's copy is written whole too, at the replacing (even) steps.
    if (QFileInfo::exists(f.cox())) {
        const std::optional<int> cox = allColStep(readBytes(f.cox()));
        if (!cox || *cox % 2 != 0 || std::abs(*cox - *col) > 1) {
            why = QStringLiteral("newall.cox is not whole");
            return std::nullopt;
        }
    }
    return Steps{*cfg, *col};
}

class Writer {
public:
    explicit Writer(const WriterFolder& f, const QStringList& options = {}) {
        m_process.start(QStringLiteral(QUINTREL_INTERRUPTED_WRITER),
                        QStringList{f.dir.path()} + options);
    }
    ~Writer() {
        m_process.kill();
        m_process.waitForFinished();
    }

    // The steps the writer found on disk, read through the program's readers; empty when it
    // could not start from them.
    std::optional<Steps> ready() {
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(20'000))
                return std::nullopt;
        }
        const QList<QByteArray> words = m_process.readLine().trimmed().split(' ');
        if (words.size() != 3 || words.at(0) != "ready")
            return std::nullopt;
        return Steps{words.at(1).toInt(), words.at(2).toInt()};
    }

    void killAfter(std::chrono::microseconds delay) {
        std::this_thread::sleep_for(delay);
        m_process.kill(); // SIGKILL
        m_process.waitForFinished();
    }

    // Microseconds from "ready" to the end of a run that stops by itself.
    std::optional<qint64> timedRun() {
        if (!ready())
            return std::nullopt;
        QElapsedTimer clock;
        clock.start();
        if (!finishes())
            return std::nullopt;
        return clock.nsecsElapsed() / 1000;
    }

    bool finishes() {
        return m_process.waitForFinished(60'000) &&
               m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    QString errors() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    QProcess m_process;
};

QStringList leftovers(const WriterFolder& f) {
    QStringList names = QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden);
    for (const char* own : {"quintrel.cfg", "all.col", "newall.cox"})
        names.removeAll(QLatin1String(own));
    return names;
}

} // namespace

class InterruptedWriteTest : public QObject {
    Q_OBJECT
    quint32 m_seed = 0;

    // Kill moments spread over about three steps of this build's writer, fast or slow, so that
    // they land in every part of a step: either file's write, its rename, between the two.
    std::optional<std::chrono::microseconds> killWindow(const WriterFolder& folder) {
        Writer writer(folder, {QStringLiteral("--steps"), QStringLiteral("2")});
        const std::optional<qint64> twoSteps = writer.timedRun();
        if (!twoSteps)
            return std::nullopt;
        return std::chrono::microseconds(std::max<qint64>(3 * *twoSteps / 2, 1000));
    }

private slots:
    void initTestCase() {
        m_seed = QRandomGenerator::global()->generate();
        qInfo("kill moments drawn with seed %u", m_seed);
    }

    void killedWriterLeavesWholeFiles() {
        WriterFolder folder;
        const auto window = killWindow(folder);
        QVERIFY(window);
        QRandomGenerator rng(m_seed);
        Steps last{2, 2};
        int cfgAdvanced = 0, colAdvanced = 0;
        qint64 span = window->count();
        int run = 0;
        for (; run < kMostRuns && (run < kKilledRuns || cfgAdvanced == 0 || colAdvanced == 0);
             ++run) {
            if (run >= kKilledRuns && run % 20 == 0)
                span = span * 3 / 2;
            Writer writer(folder);
            const std::optional<Steps> ready = writer.ready();
            QVERIFY2(ready, qPrintable(writer.errors()));
            // The next run reads exactly what the last one left.
            QCOMPARE(*ready, last);
            writer.killAfter(std::chrono::microseconds(rng.bounded(quint32(span))));

            QString why;
            const std::optional<Steps> now = inspect(folder, why);
            QVERIFY2(now, qPrintable(QStringLiteral("run %1: %2").arg(run).arg(why)));
            QVERIFY(now->cfg >= last.cfg && now->col >= last.col);
            cfgAdvanced += now->cfg != last.cfg;
            colAdvanced += now->col != last.col;
            last = *now;
        }
        // Kills that always came before a file's first write would prove nothing for it.
        QVERIFY(cfgAdvanced > 0 && colAdvanced > 0);
        qInfo("%d kills within %lld us; quintrel.cfg advanced in %d runs to step %d, all.col in "
              "%d runs to step %d; left behind: %s",
              run, span, cfgAdvanced, last.cfg, colAdvanced, last.col,
              qPrintable(leftovers(folder).join(u' ')));
    }

    void leftoverFilesDoNotStopTheNextRun() {
        WriterFolder folder;
        // What writers killed part-way leave: temporary files cut short next to the real ones,
        // and a copy cut short where the rewrite keeps its copy.
        const QByteArray cfg = readBytes(cfgFilePath(folder.appDir));
        const QByteArray col = allColBytesAt(2);
        writeBytes(cfgFilePath(folder.appDir) + QStringLiteral(".k3Xq9Z"),
                   cfg.left(cfg.size() / 2));
        writeBytes(allColPath(folder.appDir) + QStringLiteral(".k3Xq9Z"), col.left(col.size() / 2));
        writeBytes(folder.cox() + QStringLiteral(".k3Xq9Z"), col.left(col.size() / 3));
        writeBytes(folder.cox(), col.left(col.size() / 2));

        Writer writer(folder, {QStringLiteral("--steps"), QStringLiteral("4")});
        const std::optional<Steps> ready = writer.ready();
        QVERIFY2(ready, qPrintable(writer.errors()));
        QCOMPARE(*ready, Steps{});
        QVERIFY2(writer.finishes(), qPrintable(writer.errors()));

        QString why;
        const std::optional<Steps> now = inspect(folder, why);
        QVERIFY2(now, qPrintable(why));
        QCOMPARE(*now, (Steps{4, 4}));
    }

    // The check itself: a writer that writes in place is caught leaving half a file.
    void halfFilesAreDetected() {
        WriterFolder folder;
        const auto window = killWindow(folder);
        QVERIFY(window);
        QRandomGenerator rng(m_seed);
        QString why;
        qint64 span = window->count();
        for (int run = 0; run < kMostRuns; ++run) {
            if (run >= kKilledRuns && run % 20 == 0)
                span = span * 3 / 2;
            Writer writer(folder, {QStringLiteral("--plain")});
            QVERIFY2(writer.ready(), qPrintable(writer.errors()));
            writer.killAfter(std::chrono::microseconds(rng.bounded(quint32(span))));
            if (!inspect(folder, why))
                return;
        }
        QFAIL("no half-written file seen from a writer that writes in place");
    }
};

QTEST_GUILESS_MAIN(InterruptedWriteTest)
#include "interrupted_write_test.moc"
