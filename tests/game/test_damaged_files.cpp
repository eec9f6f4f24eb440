// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each file the game keeps for the player, damaged in each way files get damaged: what the damage
// did not touch is read, a file that could not be read whole is kept beside under a dated name
// before anything is written over it, and a file of a newer version is never replaced.
#include "game/daily_record.h"
#include "game/saved_game.h"
#include "game/statistics.h"
#include "settings/window_settings.h"
#include "test_files.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// One kind of file, through the game's own reader and writer.
struct Subject {
    QString name;
    // theRestIsKept compares against this limit through damaged(), so it has to match the reader's
    // own. Were it smaller than the reader's, "over the limit" could build a file that is still
    // read whole, and no copy would be made.
    qint64 limit; // the reader's, in bytes
    std::function<bool(const QString&)> writeSample;
    // What reading gives, as the writer's lines for it without the header.
    std::function<QStringList(const QString&)> read;
    // Reads the file and writes what it read over it.
    std::function<bool(const QString&)> writeBack;
    QByteArray damagedLine; // how the line a bad byte hits begins
};

// Three entries, so that a hit on b leaves a neighbour on each side and a cut at the end costs
// only c. theRestIsKept_data spells out the resulting lines by hand, so a change here needs the
// same change there.
Statistics sampleStatistics() {
    Statistics s;
    s.recordStarted({QStringLiteral("a"), QString()});
    s.recordStarted({QStringLiteral("b"), QString()});
    s.recordSolved({QStringLiteral("b"), QString()}, 5000, false);
    for (int i = 0; i < 3; ++i)
        s.recordStarted({QStringLiteral("c"), QString()});
    return s;
}

// Four days, 15 to 18 December. The bad byte falls on the 16th and the cut on the 18th, so both a
// gap and a shortened end are covered.
DailyRecord sampleDaily() {
    DailyRecord record;
    for (int day = 15; day <= 18; ++day)
        record.recordSolved(QDate(2026, 12, day));
    return record;
}

// The desktop flag is true and the grade is Hard because a lost line reads as 0 and as Any. With
// those values in the sample, losing the line would look the same as reading it.
const WindowSettings kSampleWindow{QSize(712, 818), false, true, QStringLiteral("Hard")};

QStringList windowLines(const std::optional<WindowSettings>& s) {
    if (!s)
        return {QStringLiteral("none")};
    return {QStringLiteral("size %1 %2").arg(s->size.width()).arg(s->size.height()),
            QStringLiteral("maximised %1").arg(s->maximised),
            QStringLiteral("follow-desktop %1").arg(s->followDesktop),
            QStringLiteral("grade ") + s->grade};
}

// The cursor stands on the middle of three positions, with one to undo and one to redo. Cutting
// the last position therefore loses only the redo and leaves the board in play alone.
SavedGame sampleGame() {
    SavedGame game;
    game.code = QStringLiteral("1ABCDEFGHJKMNPQRSTVWXYZ0123456");
    game.dictionary = QStringLiteral("english1.txt");
    game.grade = QStringLiteral("Medium");
    Position one, two;
    one.targetTags[3] = 5;
    two.targetTags[3] = 5;
    two.targetTags[1] = 1;
    game.history = {Position{}, one, two};
    game.cursor = 1;
    game.elapsedMs = 83512;
    return game;
}

// Formatting the read game again lets two games be compared line by line. "none" stands for a file
// that gave no game, which differs from the empty list the rows use for "the whole sample".
QStringList gameLines(const std::optional<SavedGame>& game) {
    return game ? formatSavedGame(*game).mid(1) : QStringList{QStringLiteral("none")};
}

// The kinds are matched by the exact strings listed in theRestIsKept_data. A string that matches
// none of the three tests gets the saved game, so a new kind needs its branch before the last
// return.
Subject subject(const QString& kind) {
    if (kind == u"statistics")
        return {QStringLiteral("statistics.txt"),
                Statistics::kMaxFileBytes,
                [](const QString& p) { return sampleStatistics().save(p); },
                [](const QString& p) { return Statistics::load(p).toLines().mid(1); },
                [](const QString& p) { return Statistics::load(p).save(p); },
                "b "};
    if (kind == u"daily")
        return {QStringLiteral("daily.txt"),
                DailyRecord::kMaxFileBytes,
                [](const QString& p) { return sampleDaily().save(p); },
                [](const QString& p) { return DailyRecord::load(p).toLines().mid(1); },
                [](const QString& p) { return DailyRecord::load(p).save(p); },
                "2026-12-16"};
    if (kind == u"window")
        return {QStringLiteral("window.cfg"),
                4096,
                [](const QString& p) { return writeWindowSettings(p, kSampleWindow); },
                [](const QString& p) { return windowLines(readWindowSettings(p)); },
                [](const QString& p) {
                    // The sample steps in when nothing could be read, so the writer is still
                    // called and has to decide for itself whether it may replace the file.
                    return writeWindowSettings(p, readWindowSettings(p).value_or(kSampleWindow));
                },
                "follow-desktop"};
    // A saved game of a newer version reads as none, so value_or hands the writer the sample game.
    // The refusal the test expects then comes from the writer and not from having nothing to
    // write.
    return {
        QStringLiteral("saved-game.txt"),
        4 * 1024 * 1024,
        [](const QString& p) { return writeSavedGame(p, sampleGame()); },
        [](const QString& p) { return gameLines(readSavedGame(p)); },
        [](const QString& p) { return writeSavedGame(p, readSavedGame(p).value_or(sampleGame())); },
        "grade"};
}

// Built in memory without touching a file, so comparing it with a read checks the writer and the
// reader together.
QStringList sampleLines(const QString& kind) {
    if (kind == u"statistics")
        return sampleStatistics().toLines().mid(1);
    if (kind == u"daily")
        return sampleDaily().toLines().mid(1);
    if (kind == u"window")
        return windowLines(kSampleWindow);
    return gameLines(sampleGame());
}

// Expects CR LF line ends and one after the last line: "x\r\ny\r\n" splits into "x\r", "y\r" and
// an empty piece, which is dropped. Without that final line end the last real line would be
// dropped instead.
QList<QByteArray> linesOf(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the last line end
    for (QByteArray& line : lines)
        line.chop(1); // its CR
    return lines;
}

QByteArray bytesOf(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// Works on whole lines and puts them back together with bytesOf. A damage name that matches no
// branch falls through to the end and comes back undamaged, so the names here and in the rows must
// agree.
QByteArray damaged(const QByteArray& bytes, const QString& damage, const Subject& s) {
    QList<QByteArray> lines = linesOf(bytes);
    if (damage == u"blank line") {
        lines.insert(2, QByteArray());
    } else if (damage == u"bad byte") {
        // The byte FF cannot occur in valid UTF-8. It replaces the middle byte of the line, so the
        // start still tells which line it is: in the ten bytes of 2026-12-16 it lands on index 5,
        // the first digit of the month.
        for (QByteArray& line : lines) {
            if (line.startsWith(s.damagedLine))
                line[line.size() / 2] = '\xFF';
        }
    } else if (damage == u"newer version") {
        // A header names the kind of file and its version.
        if (lines.front().startsWith("Quintrel "))
            lines.front().back() = '9';
        else
            lines.prepend("Quintrel window settings 3");
    } else if (damage == u"over the limit") {
        // Filler goes after the sample, so the real lines stay at the front. Each filler line adds
        // 1002 bytes, and the loop stops only once the size is past the limit: 200 bytes against
        // 4096 take four, ending at 4208.
        QByteArray more = bytesOf(lines);
        while (more.size() <= s.limit)
            more += QByteArray(1000, '#') + "\r\n";
        return more;
    } else if (damage == u"cut mid-line") {
        // In the middle of the last line that holds a setting or an entry.
        qsizetype last = lines.size() - 1;
        // A closing "end" holds no data, so the cut moves to the line before it, and "end" is lost
        // with the rest of the file.
        if (lines[last] == "end")
            --last;
        // Earlier lines stay whole, and half of the chosen one follows with no line end:
        // 2026-12-18 becomes "2026-".
        const QByteArray whole = bytesOf(lines.mid(0, last));
        return whole + lines[last].left(lines[last].size() / 2);
    }
    return bytesOf(lines);
}

// Gives bare file names, not paths, so callers join them to the directory again before reading.
QStringList copiesOf(const QString& path) {
    const QFileInfo info(path);
    return info.dir().entryList({info.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
}

} // namespace

class TestDamagedFiles : public QObject {
    Q_OBJECT
private slots:
    void theRestIsKept_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("expected"); // empty: the whole sample
        // Four kinds under five damages make twenty rows: twelve from this loop and eight written
        // out below, where part of the sample is lost.
        const QStringList kinds{"statistics", "daily", "window", "saved game"};
        const QStringList whole{"blank line", "newer version", "over the limit"};
        for (const QString& kind : kinds) {
            for (const QString& damage : whole) {
                const bool left = kind == u"saved game" && damage == u"newer version";
                // A newer version's saved game is its own game in progress, left to it.
                QTest::addRow("%s, %s", qPrintable(kind), qPrintable(damage))
                    << kind << damage << (left ? QStringList{"none"} : QStringList{});
            }
        }
        const QString a = "a - 1 0 0 0 0 -", b = "b - 1 1 1 1 1 5000 5000", c = "c - 3 0 0 0 0 -";
        QTest::newRow("statistics, bad byte") << "statistics"
                                              << "bad byte" << QStringList{a, c};
        QTest::newRow("statistics, cut mid-line") << "statistics"
                                                  << "cut mid-line" << QStringList{a, b};
        QTest::newRow("daily, bad byte")
            << "daily"
            << "bad byte" << QStringList{"2026-12-15", "2026-12-17", "2026-12-18"};
        QTest::newRow("daily, cut mid-line")
            << "daily"
            << "cut mid-line" << QStringList{"2026-12-15", "2026-12-16", "2026-12-17"};
        QTest::newRow("window, bad byte")
            << "window"
            << "bad byte"
            << QStringList{"size 712 818", "maximised 0", "follow-desktop 0", "grade Hard"};
        QTest::newRow("window, cut mid-line")
            << "window"
            << "cut mid-line"
            << QStringList{"size 712 818", "maximised 0", "follow-desktop 1", "grade Any"};
        const QStringList game = gameLines(sampleGame());
        QStringList noGrade = game;
        // Index 2 is the grade line once the header is gone. Only the grade is emptied; the rest
        // of the game must still be read.
        noGrade[2] = "grade ";
        QTest::newRow("saved game, bad byte") << "saved game"
                                              << "bad byte" << noGrade;
        // The last position cut: the game stands where it stood, one redo fewer.
        QStringList shorter = game.mid(0, 5);
        shorter << "history 1 2" << game[6] << game[7] << "end";
        QTest::newRow("saved game, cut mid-line") << "saved game"
                                                  << "cut mid-line" << shorter;
    }
    void theRestIsKept() {
        QFETCH(QString, kind);
        QFETCH(QString, damage);
        QFETCH(QStringList, expected);
        if (expected.isEmpty())
            expected = sampleLines(kind);
        const Subject s = subject(kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(s.name);
        QVERIFY(s.writeSample(path));
        // Read once undamaged, so that a later mismatch can only come from the damage.
        QCOMPARE(s.read(path), sampleLines(kind));
        const QByteArray bytes = damaged(readBytes(path), damage, s);
        writeBytes(path, bytes);

        // The game has written nothing since the damage, so the copy looked for below has to come
        // from this read alone.
        QCOMPARE(s.read(path), expected);
        const bool newer = damage == u"newer version";
        if (newer || damage == u"blank line") {
            // Nothing lost: nothing to keep.
            QCOMPARE(copiesOf(path), QStringList());
        } else {
            const QString copy = s.name + ".damaged-" + QDate::currentDate().toString(Qt::ISODate);
            QCOMPARE(copiesOf(path), QStringList{copy});
            QCOMPARE(readBytes(dir.filePath(copy)), bytes);
            QCOMPARE(s.read(path), expected); // read again, kept already
            // Still exactly one copy: a second read of the same damage must not add another.
            QCOMPARE(copiesOf(path), QStringList{copy});
        }

        const bool written = s.writeBack(path);
        if (newer) {
            QVERIFY(!written);
            // Refusing is not enough; the newer file must also be unchanged byte for byte.
            QCOMPARE(readBytes(path), bytes);
            return;
        }
        QVERIFY(written);
        QCOMPARE(s.read(path), expected);
        // Writing back replaces the damaged file, so a kept copy is now the sole place its bytes
        // survive, and the write must not have altered it.
        for (const QString& copy : copiesOf(path))
            QCOMPARE(readBytes(dir.filePath(copy)), bytes);
    }
};

QTEST_GUILESS_MAIN(TestDamagedFiles)
#include "test_damaged_files.moc"
