// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files kept for the player: their lines, the copy kept of one that could not be read whole,
// the one message that tells the player, and the files that are never written over.
#include "game/own_files.h"
#include "game/statistics.h"
#include "test_files.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const OwnFileFormat kFormat{QLatin1StringView("statistics"), 1};

QString today() {
    return QDate::currentDate().toString(Qt::ISODate);
}

} // namespace

class TestOwnFiles : public QObject {
    Q_OBJECT
private slots:
    void init() { takeOwnFilesNotice(); }

    void lines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QStringList>("lines"); // "?" for a line that is not UTF-8
        QTest::newRow("every line end")
            << QByteArray("a\r\nb\nc\rd") << false << QStringList{"a", "b", "c", "d"};
        QTest::newRow("empty lines")
            << QByteArray("\r\n\n\r\r\n") << false << QStringList{"", "", "", ""};
        QTest::newRow("a mark at the start only")
            << QByteArray("\xEF\xBB\xBFx\r\n\xEF\xBB\xBFy\r\n") << false
            << QStringList{"x", QString(QChar(0xFEFF)) + u'y'};
        QTest::newRow("one line not UTF-8") << QByteArray("\xC3\xBC\r\n\xFC\r\nz\r\n") << false
                                            << QStringList{QStringLiteral("\u00FC"), "?", "z"};
        QTest::newRow("a sequence cut at the line end")
            << QByteArray("\xE2\x82\r\n\x82\xAC\r\n") << false << QStringList{"?", "?"};
        QTest::newRow("cut: the last line goes")
            << QByteArray("a\r\nbc") << true << QStringList{"a"};
        QTest::newRow("cut after a line end") << QByteArray("a\r\n") << true << QStringList{"a"};
    }
    void lines() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cut);
        QFETCH(QStringList, lines);
        QStringList read;
        for (const std::optional<QString>& line : ownFileLines(bytes, cut).lines)
            read << line.value_or(QStringLiteral("?"));
        QCOMPARE(read, lines);
    }

    // Never over another file: a name that is taken gets a number.
    void theCopyTakesAFreeName() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistics.txt"));
        const QString dated = path + QStringLiteral(".damaged-2026-12-19");
        writeBytes(dated, "another");
        writeBytes(dated + QStringLiteral("-2"), "and another");
        writeBytes(path, "damaged");
        const KeptCopy kept = keepAside(path, QDate(2026, 12, 19));
        QCOMPARE(kept.path, dated + QStringLiteral("-3"));
        QVERIFY(kept.isNew);
        QCOMPARE(readBytes(kept.path), QByteArray("damaged"));
        QCOMPARE(readBytes(dated), QByteArray("another"));
        // Kept already: by the link, or by the same bytes where files cannot be linked.
        QCOMPARE(keepAside(path, QDate(2026, 12, 20)).path, kept.path);
        QVERIFY(!keepAside(path).isNew);
        QFile::remove(kept.path);
        writeBytes(dated + QStringLiteral("-9"), "damaged");
        const KeptCopy copied = keepAside(path);
        QCOMPARE(copied.path, dated + QStringLiteral("-9"));
        QVERIFY(!copied.isNew);
    }

    // Told once: a damaged file read again before it was written over is kept already.
    void thePlayerIsToldOnce() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistics.txt"));
        writeBytes(path, "Quintrel statistics 1\r\na - 1 0 0 0 0 -\r\n\xFF\r\n");
        const OwnFile<Statistics> first = Statistics::read(path);
        const QString notice = takeOwnFilesNotice();
        QVERIFY2(notice.contains(QFileInfo(first.keptAs).fileName()), qPrintable(notice));
        QVERIFY(notice.contains(path));
        QCOMPARE(Statistics::read(path).keptAs, first.keptAs);
        QCOMPARE(takeOwnFilesNotice(), QString());
        // Two files at once make one message.
        writeBytes(path + QStringLiteral("2"), "Quintrel statistics 3\r\n");
        writeBytes(path + QStringLiteral("3"), "\xFF\r\n");
        Statistics::read(path + QStringLiteral("2"));
        Statistics::read(path + QStringLiteral("3"));
        const QStringList both = takeOwnFilesNotice().split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(both.size(), 2);
        QVERIFY2(both[0].contains(QStringLiteral("newer version")), qPrintable(both[0]));
        QVERIFY2(both[1].contains(QStringLiteral("statistics.txt3.damaged-") + today()),
                 qPrintable(both[1]));
    }

    // What could not be read, and could not be kept either, is never written over.
    void aFileThatCannotBeKeptIsNotWrittenOver() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistics.txt"));
        const QString dated = path + QStringLiteral(".damaged-") + today();
        writeBytes(dated, "taken");
        for (int n = 2; n <= 99; ++n)
            writeBytes(dated + QStringLiteral("-%1").arg(n), "taken");
        const QByteArray bytes = "Quintrel statistics 1\r\na - 1 0 0 0 0 -\r\nb - x\r\n";
        writeBytes(path, bytes);
        const OwnFile<Statistics> read = Statistics::read(path);
        QCOMPARE(read.verdict, FileVerdict::Damaged);
        QVERIFY(read.keptAs.isEmpty());
        QVERIFY(takeOwnFilesNotice().contains(QStringLiteral("leaves the file as it is")));
        QVERIFY(!read.value.save(path));
        QCOMPARE(readBytes(path), bytes);
    }

    void aNewerFileIsNeitherReplacedNorRemoved() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("own.txt"));
        QVERIFY(writeOwnFile(path, kFormat, {kFormat.header()}));
        QVERIFY(removeOwnFile(path, kFormat));
        QVERIFY(!QFile::exists(path));
        QVERIFY(removeOwnFile(path, kFormat)); // nothing to remove is no failure
        const QByteArray newer = "\xEF\xBB\xBF\r\n \r\nQuintrel statistics 12\r\nwhat it holds\r\n";
        writeBytes(path, newer);
        QVERIFY(!writeOwnFile(path, kFormat, {kFormat.header()}));
        QVERIFY(!removeOwnFile(path, kFormat));
        QCOMPARE(readBytes(path), newer);
        // Another kind of file, or no header at all, is this version's to write over.
        writeBytes(path, "Quintrel daily puzzles 12\r\n");
        QVERIFY(writeOwnFile(path, kFormat, {kFormat.header()}));
    }

    void headers_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("version"); // 0: not a header
        QTest::newRow("this version") << "Quintrel statistics 1" << 1;
        QTest::newRow("a newer one") << "Quintrel statistics 30" << 30;
        QTest::newRow("another kind") << "Quintrel saved game 1" << 0;
        QTest::newRow("no number") << "Quintrel statistics" << 0;
        QTest::newRow("a leading zero") << "Quintrel statistics 01" << 0;
        QTest::newRow("zero") << "Quintrel statistics 0" << 0;
        QTest::newRow("a blank after") << "Quintrel statistics 1 " << 0;
        QTest::newRow("too long") << "Quintrel statistics 9999999999" << 0;
    }
    void headers() {
        QFETCH(QString, line);
        QFETCH(int, version);
        QCOMPARE(kFormat.versionIn(line).value_or(0), version);
    }
};

QTEST_GUILESS_MAIN(TestOwnFiles)
#include "test_own_files.moc"
