// The saved game's file: what is written reads back exactly, and nothing else reads as one.
#include "game/saved_game.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

SavedGame sample() {
    SavedGame game;
    game.code = QStringLiteral("1ABCDEFGHJKMNPQRSTVWXYZ0123456");
    game.dictionary = QStringLiteral("english1.txt");
    game.grade = QStringLiteral("Medium");
    Position one;
    one.targetTags[3] = 5;
    Position two = one;
    two.targetTags[1] = 1;
    game.history = {Position{}, one, two};
    game.cursor = 1;
    game.elapsedMs = 83512;
    game.assisted = true;
    return game;
}

QByteArray bytesOf(const QStringList& lines) {
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

} // namespace

class TestSavedGame : public QObject {
    Q_OBJECT
private slots:
    void readsBackWhatWasWritten() {
        QTemporaryDir dir;
        const QString path = savedGamePath(dir.path() + QStringLiteral("/new/folder"));
        QVERIFY(writeSavedGame(path, sample()));
        const std::optional<SavedGame> read = readSavedGame(path);
        QVERIFY(read);
        QVERIFY(*read == sample());
        QVERIFY(removeSavedGame(path));
        QVERIFY(!readSavedGame(path));
        QVERIFY(removeSavedGame(path)); // nothing to remove is no failure
    }

    // One line changed at a time: every change below makes the file no saved game.
    void damagedFilesAreIgnored_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("another format") << 0 << "Quintrel saved game 2";
        QTest::newRow("no code") << 1 << "code ";
        QTest::newRow("a key misspelt") << 1 << "cod 1ABC";
        QTest::newRow("a negative clock") << 4 << "clock -5";
        QTest::newRow("a clock in words") << 4 << "clock soon";
        QTest::newRow("assisted twice") << 5 << "assisted 2";
        QTest::newRow("the cursor past the end") << 6 << "history 3 3";
        QTest::newRow("more positions said than given") << 6 << "history 1 4";
        QTest::newRow("fewer positions said than given") << 6 << "history 1 2";
        QTest::newRow("a word 9") << 8 << "0090000000";
        QTest::newRow("a short position") << 8 << "005000000";
        QTest::newRow("a letter in a position") << 8 << "00500000x0";
        QTest::newRow("no end") << 10 << "more";
    }
    void damagedFilesAreIgnored() {
        QFETCH(int, line);
        QFETCH(QString, text);
        QStringList lines = formatSavedGame(sample());
        QVERIFY(parseSavedGame(bytesOf(lines)));
        lines[line] = text;
        QVERIFY(!parseSavedGame(bytesOf(lines)));
    }

    void foreignFilesAreIgnored_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a configuration file")
            << QByteArray("x\r\nxp.col\r\nenglish1.txt\r\nArial\r\n 18\r\n");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01", 4);
        QTest::newRow("cut short") << bytesOf(formatSavedGame(sample())).left(60);
    }
    void foreignFilesAreIgnored() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!parseSavedGame(bytes));
    }
};

QTEST_GUILESS_MAIN(TestSavedGame)
#include "test_saved_game.moc"
