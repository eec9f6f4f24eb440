// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_lines.h"
#include "settings/config_file.h"
#include "settings_fixtures.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The four lines after the time stamp in a fresh file. The stamp changes from run to run, so tests
// compare the lines from the second on with this list.
const QStringList kDefaultFileTail{"xp.col", "english1.txt", "Arial", " 18 "};

// The final separator matters: tests append file names straight to this path, and "%DIR%words.txt"
// becomes a full path only because of it.
QString appDirOf(const QTemporaryDir& dir) {
    return dir.path() + u'/';
}

// A folder that is not there: nothing can be read from it or written to it, even as root.
QString missingAppDir(const QTemporaryDir& dir) {
    return dir.path() + QStringLiteral("/gone/");
}

} // namespace

// Tests of reading and saving the configuration file: five lines holding a time stamp, the scheme,
// the dictionary, the font and the font size. Qt Test runs a slot once for each row of the slot of
// the same name ending in _data. Each run works in a temporary folder of its own that plays the
// program folder, so no run sees another's file.
class ConfigFileTest : public QObject {
    Q_OBJECT
private slots:
    void missingFileWritesFreshDefaults();
    void read_data();
    void read();
    void inputField_data();
    void inputField();
    void saveRoundTripsAndChangesOnlyTheTimeStamp();
    void saveFailureKeepsOldFile_data();
    void saveFailureKeepsOldFile();
    void fallbackThatCannotWriteUsesDefaults_data();
    void fallbackThatCannotWriteUsesDefaults();
    void bareDictionaryNameIsInTheProgramFolder();
    void valueThatBreaksItsLineIsNotStored_data();
    void valueThatBreaksItsLineIsNotStored();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void firstStartDictionary_data();
    void firstStartDictionary();
    void firstStartSpeaksTheDefaultLocalesLanguage_data();
    void firstStartSpeaksTheDefaultLocalesLanguage();
};

// No file at all is a first start: the settings get the defaults and the same values go to disk.
// The expected english1.txt also rests on the default locale, since a German one would give
// german1.txt, as firstStartSpeaksTheDefaultLocalesLanguage shows.
void ConfigFileTest::missingFileWritesFreshDefaults() {
    QTemporaryDir dir;
    StoredSettings settings;
    QCOMPARE(ReadcfgFile(appDirOf(dir), settings), CfgReadOutcome::DefaultsWritten);
    QCOMPARE(settings.SchName, QStringLiteral("xp.col"));
    QCOMPARE(settings.DictionaryPath, QStringLiteral("english1.txt"));
    QCOMPARE(settings.BoardFontName, QStringLiteral("Arial"));
    QCOMPARE(settings.BoardFontSize, 18);

    const QByteArray bytes = readBytes(cfgFilePath(appDirOf(dir)));
    // Only the digits of the time stamp are left open. The rest is matched to the character, with
    // CR LF after every line and a blank on both sides of the size.
    static const QRegularExpression format(
        QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d\r\n"
                       "xp\\.col\r\nenglish1\\.txt\r\nArial\r\n 18 \r\n$"));
    QVERIFY2(format.match(QString::fromUtf8(bytes)).hasMatch(), bytes.constData());
}

void ConfigFileTest::read_data() {
    QTest::addColumn<QByteArray>("content"); // %DIR% stands for the program folder
    QTest::addColumn<CfgReadOutcome>("outcome");
    QTest::addColumn<QString>("schName");
    QTest::addColumn<QString>("dictionary");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("size");

    const auto read = CfgReadOutcome::Read;
    const auto fallback = CfgReadOutcome::DefaultsWritten;
    const QString words = QStringLiteral("%DIR%words.txt");
    const QString english = QStringLiteral("%DIR%english1.txt");
    // Builds a complete file of five lines, so that a row varies only the value it is about. The
    // scheme is sand.col, not the default xp.col, so a row shows whether the file was used or
    // given up.
    const auto file = [](const QByteArray& dict, const QByteArray& font, const QByteArray& size) {
        return "12-17-2010 14:05:09\r\nsand.col\r\n" + dict + "\r\n" + font + "\r\n" + size +
               "\r\n";
    };
    const auto withSize = [&](const QByteArray& size) {
        return file("%DIR%words.txt", "Arial", size);
    };

    QTest::newRow("as written, lower-case path kept")
        << withSize(" 18 ") << read << "sand.col" << words << "Arial" << 18;
    // The first line is empty here and "x" in the next row: the time stamp is not checked when
    // reading. The last line also counts without a line end.
    QTest::newRow("LF ends") << QByteArray("\nsand.col\n%DIR%words.txt\nArial\n 20 ") << read
                             << "sand.col" << words << "Arial" << 20;
    QTest::newRow("CR ends") << QByteArray("x\rsand.col\r%DIR%words.txt\rArial\r 20 \r") << read
                             << "sand.col" << words << "Arial" << 20;
    QTest::newRow("extra lines ignored") << withSize(" 18 ") + "more\r\nlines\r\n"
                                         << read << "sand.col" << words << "Arial" << 18;
    // A file with fewer than five lines is given up as a whole: its sand.col is lost too, and a
    // fresh default file takes its place.
    QTest::newRow("two lines only")
        << QByteArray("12-17-2010 14:05:09\r\nsand.col\r\n") << fallback << "xp.col"
        << "english1.txt"
        << "Arial" << 18;
    // Scheme, dictionary and font are all there and good, but the size line is missing, so none of
    // them is used.
    QTest::newRow("four lines only")
        << QByteArray("\r\nsand.col\r\n%DIR%words.txt\r\nArial\r\n") << fallback << "xp.col"
        << "english1.txt"
        << "Arial" << 18;
    // One bad value does not spoil the others: the scheme, font and size stay. The dictionary
    // becomes the full path of english1.txt in the program folder, while a file given up as a
    // whole yields the bare name.
    QTest::newRow("missing dictionary")
        << file("%DIR%gone.txt", "Arial", " 18 ") << read << "sand.col" << english << "Arial" << 18;
    QTest::newRow("empty dictionary") << file("%DIR%empty.txt", "Arial", " 18 ") << read
                                      << "sand.col" << english << "Arial" << 18;
    // The font line goes through the rules of inputField: a comma ends the value unless it stands
    // in quotes.
    QTest::newRow("font cut at comma") << file("%DIR%words.txt", "Times New Roman, Bold", " 18 ")
                                       << read << "sand.col" << words << "Times New Roman" << 18;
    QTest::newRow("quoted font keeps comma")
        << file("%DIR%words.txt", "  \"Sans, Narrow\" tail", " 18 ") << read << "sand.col" << words
        << "Sans, Narrow" << 18;
    QTest::newRow("blanks before font") << file("%DIR%words.txt", "   Arial", " 18 ") << read
                                        << "sand.col" << words << "Arial" << 18;
    // The byte E9 followed by a blank is not valid UTF-8, yet it must come out as the same letter
    // as the two bytes C3 A9 in the next row.
    QTest::newRow("Latin-1 font") << file("%DIR%words.txt", "Caf\xe9 Sans", " 18 ") << read
                                  << "sand.col" << words << QStringLiteral("Caf\u00e9 Sans") << 18;
    QTest::newRow("UTF-8 font") << file("%DIR%words.txt", "Caf\xc3\xa9 Sans", " 18 ") << read
                                << "sand.col" << words << QStringLiteral("Caf\u00e9 Sans") << 18;

    // Sizes round as the scheme file's numbers do, halves to even.
    const QList<std::pair<const char*, int>> goodSizes{
        {"1", 1},    {"\t32 ", 32}, {"72", 72}, {" 12.6 ", 13}, {" 12.5 ", 12}, {" 13.5 ", 14},
        {"+20", 20}, {" .9", 1},    {"1.5", 2}, {"72.5", 72},   {"017", 17},    {"20.", 20}};
    // The range of 1 to 72 applies to the rounded number. So ".9" passes as 1, and "72.5" goes to
    // the even 72 and passes, while "72.51" among the bad sizes becomes 73 and "0.4" becomes 0,
    // and both fail.
    for (const auto& [text, size] : goodSizes)
        QTest::addRow("size '%s'", text)
            << withSize(text) << read << "sand.col" << words << "Arial" << size;
    // An unreadable or out-of-range size gives the default size; the other settings stay.
    const QList<QByteArray> badSizes{"abc",
                                     "-5",
                                     "0",
                                     "0.4",
                                     "73",
                                     "72.51",
                                     " 100 ",
                                     "10000",
                                     "99999999999999999999",
                                     "",
                                     "12abc",
                                     "1 8",
                                     QByteArray(" 1\0 8 ", 6),
                                     QByteArray("18\0", 3),
                                     "1e1",
                                     "0x12",
                                     "1,5",
                                     "\xef\xbc\x91\xef\xbc\x98"};
    // Sizes with a zero byte inside are built with an explicit length, since a plain C string
    // would end at that byte and turn a bad size such as "18" plus zero into a good one.
    for (const QByteArray& text : badSizes) {
        // The row's name is a C string, so the text is percent-encoded: a zero byte appears as %00
        // instead of cutting the name short, and bytes outside ASCII stay readable in the test's
        // output.
        QTest::addRow("bad size '%s'", text.toPercentEncoding(" +.-,").constData())
            << withSize(text) << read << "sand.col" << words << "Arial" << 18;
    }
}

void ConfigFileTest::read() {
    QFETCH(QByteArray, content);
    QFETCH(CfgReadOutcome, outcome);
    QFETCH(QString, schName);
    QFETCH(QString, dictionary);
    QFETCH(QString, font);
    QFETCH(int, size);

    QTemporaryDir dir;
    const QString appDir = appDirOf(dir);
    // The list needs some content, because an empty dictionary is treated like a missing one;
    // empty.txt covers that case. No english1.txt is made: the fallback path is handed out whether
    // or not the file exists.
    writeBytes(appDir + QStringLiteral("words.txt"), "word\r\n");
    writeBytes(appDir + QStringLiteral("empty.txt"), {});
    const QString path = cfgFilePath(appDir);
    // QByteArray::replace changes content itself, so from here on it holds the real folder and can
    // be compared with the file after the read.
    writeBytes(path, content.replace("%DIR%", appDir.toUtf8()));

    StoredSettings settings;
    QCOMPARE(ReadcfgFile(appDir, settings), outcome);
    QCOMPARE(settings.SchName, schName);
    // The bare default name contains no %DIR% and passes through the replacement unchanged.
    QCOMPARE(settings.DictionaryPath, dictionary.replace(QStringLiteral("%DIR%"), appDir));
    QCOMPARE(settings.BoardFontName, font);
    QCOMPARE(settings.BoardFontSize, size);

    // A file that could be read is left as it was, byte for byte, even when one of its values was
    // replaced by a default in memory. Only a file given up as a whole is written anew.
    if (outcome == CfgReadOutcome::Read) {
        QCOMPARE(readBytes(path), content);
    } else {
        const QStringList lines = splitLines(QString::fromUtf8(readBytes(path)));
        // The end of the last line does not count as the start of a sixth, empty one.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.mid(1), kDefaultFileTail);
    }
}

// Blanks before the value are dropped and those after it kept. Without quotes the first comma ends
// the value, so ",Arial" gives nothing; with quotes the closing quote ends it, or the end of the
// line when there is none.
void ConfigFileTest::inputField_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Arial"
                           << "Arial";
    QTest::newRow("trailing blanks kept") << "Arial  "
                                          << "Arial  ";
    QTest::newRow("first comma ends it") << "a,b,c"
                                         << "a";
    QTest::newRow("leading comma") << ",Arial"
                                   << "";
    QTest::newRow("quoted") << " \"a,b\",c"
                            << "a,b";
    QTest::newRow("unclosed quote") << "\"a,b"
                                    << "a,b";
    QTest::newRow("empty") << ""
                           << "";
}

void ConfigFileTest::inputField() {
    QFETCH(QString, line);
    QFETCH(QString, field);
    // The leading colons are needed: inside the class the plain name means this test slot, which
    // hides the function under test and takes no argument.
    QCOMPARE(::inputField(line), field);
}

void ConfigFileTest::saveRoundTripsAndChangesOnlyTheTimeStamp() {
    QTemporaryDir dir;
    const QString appDir = appDirOf(dir);
    // The path has a letter outside ASCII, lower-case letters and a blank, each of which must
    // survive the trip through the file.
    QVERIFY(QDir(appDir).mkdir(QStringLiteral("W\u00f6rter")));
    const QString dictionary = appDir + QStringLiteral("W\u00f6rter/lower case.txt");
    // The dictionary must exist and hold something, or reading would put the path of english1.txt
    // in its place and the round trip would fail.
    writeBytes(dictionary, "word\r\n");

    StoredSettings saved;
    saved.SchName = QStringLiteral("sand.col");
    saved.DictionaryPath = dictionary;
    saved.BoardFontName = QStringLiteral("DejaVu Sans");
    saved.BoardFontSize = 30;
    const CfgSaveResult first = SavecfgFile(appDir, saved);
    QVERIFY(first.ok);
    QVERIFY(first.message.isEmpty());
    const QByteArray firstBytes = readBytes(cfgFilePath(appDir));
    // The comparison starts at the end of the first line, because the time stamp before it cannot
    // be foreseen.
    QVERIFY(firstBytes.endsWith("\r\nsand.col\r\n" + dictionary.toUtf8() +
                                "\r\nDejaVu Sans\r\n 30 \r\n"));

    StoredSettings loaded;
    QCOMPARE(ReadcfgFile(appDir, loaded), CfgReadOutcome::Read);
    QCOMPARE(loaded.SchName, saved.SchName);
    QCOMPARE(loaded.DictionaryPath, saved.DictionaryPath);
    QCOMPARE(loaded.BoardFontName, saved.BoardFontName);
    QCOMPARE(loaded.BoardFontSize, saved.BoardFontSize);

    // Saves what was just loaded: if reading altered a value, or writing added to it, the second
    // file would differ from the first in more than its first line.
    QVERIFY(SavecfgFile(appDir, loaded).ok);
    const QStringList a = splitLines(QString::fromUtf8(firstBytes));
    const QStringList b = splitLines(QString::fromUtf8(readBytes(cfgFilePath(appDir))));
    QCOMPARE(b.size(), 5);
    QCOMPARE(b.mid(1), a.mid(1));
}

void ConfigFileTest::saveFailureKeepsOldFile_data() {
    QTest::addColumn<bool>("readOnly"); // else the folder does not exist
    QTest::newRow("missing folder") << false;
    QTest::newRow("read-only folder") << true;
}

void ConfigFileTest::saveFailureKeepsOldFile() {
    QFETCH(bool, readOnly);
    QTemporaryDir dir;
    const QString appDir = readOnly ? appDirOf(dir) : missingAppDir(dir);
    const QString path = cfgFilePath(appDir);
    const QByteArray old = "old\r\nxp.col\r\nenglish1.txt\r\nArial\r\n 18 \r\n";
    if (readOnly) {
        writeBytes(path, old);
        // Some users, root above all, may write despite the permissions. The save could not fail
        // for them, so the row is skipped.
        if (!makeReadOnly(dir.path()))
            QSKIP("permissions do not stop writes for this user");
    }

    StoredSettings settings;
    settings.SchName = QStringLiteral("sand.col");
    const CfgSaveResult result = SavecfgFile(appDir, settings);
    // Done before the first check: a failing check leaves the function at once, and the temporary
    // folder could not be emptied while read-only.
    makeWritable(dir.path());
    QVERIFY(!result.ok);
    QCOMPARE(result.message, QStringLiteral("Configuration file:\r\n") + path +
                                 QStringLiteral("\r\ncould not be accessed, options not saved"));
    if (readOnly)
        QCOMPARE(readBytes(path), old);
}

void ConfigFileTest::fallbackThatCannotWriteUsesDefaults_data() {
    // Called from here, the function adds its rows to this test's table, so both tests run through
    // the same two kinds of folder.
    saveFailureKeepsOldFile_data();
}

void ConfigFileTest::fallbackThatCannotWriteUsesDefaults() {
    QFETCH(bool, readOnly);
    QTemporaryDir dir;
    const QString appDir = readOnly ? appDirOf(dir) : missingAppDir(dir);
    if (readOnly && !makeReadOnly(dir.path()))
        QSKIP("permissions do not stop writes for this user");

    StoredSettings settings;
    // The settings start with values other than the defaults, to show that ReadcfgFile overwrites
    // them even when the fresh file cannot be written. In both rows there is no configuration file
    // to read.
    settings.SchName = QStringLiteral("sand.col");
    settings.BoardFontName = QStringLiteral("Courier New");
    const CfgReadOutcome outcome = ReadcfgFile(appDir, settings);
    makeWritable(dir.path());
    QCOMPARE(outcome, CfgReadOutcome::DefaultsNotWritten);
    QCOMPARE(settings.SchName, QStringLiteral("xp.col"));
    QCOMPARE(settings.DictionaryPath, QStringLiteral("english1.txt"));
    QCOMPARE(settings.BoardFontName, QStringLiteral("Arial"));
    QCOMPARE(settings.BoardFontSize, 18);
    // The failed write must not leave an empty or partial file behind, which the next start would
    // try to read.
    QVERIFY(!QFile::exists(cfgFilePath(appDir)));
}

// Whatever folder the program was started from, a bare name means the program folder's file.
void ConfigFileTest::bareDictionaryNameIsInTheProgramFolder() {
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString appDir = appDirOf(dir);
    writeBytes(appDir + QStringLiteral("words.txt"), "word\r\n");
    // This list exists only in the folder the program is "started" from. A name looked up in the
    // current folder would find it and wrongly count as present.
    writeBytes(elsewhere.filePath(QStringLiteral("started.txt")), "word\r\n");
    const QString startedIn = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    const auto readWith = [&](const QByteArray& dictionary) {
        writeBytes(cfgFilePath(appDir), "x\r\nsand.col\r\n" + dictionary + "\r\nArial\r\n 18 \r\n");
        StoredSettings settings;
        ReadcfgFile(appDir, settings);
        return settings.DictionaryPath;
    };
    const QString inProgramFolder = readWith("words.txt");
    const QString inStartFolder = readWith("started.txt");
    // Both reads are over and the old folder is set again before anything is compared. A failing
    // check would otherwise leave later tests in a temporary folder that has been removed.
    QVERIFY(QDir::setCurrent(startedIn));
    QCOMPARE(inProgramFolder, appDir + QStringLiteral("words.txt"));
    // The program folder holds no started.txt, so the name counts as a missing dictionary and
    // gives the default's path.
    QCOMPARE(inStartFolder, appDir + QStringLiteral("english1.txt"));
    QCOMPARE(dictionaryPathIn(appDir, QStringLiteral("words.txt")), inProgramFolder);
}

void ConfigFileTest::valueThatBreaksItsLineIsNotStored_data() {
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<QString>("storedDictionary");
    // No such file exists: the old value is carried over as text, without asking whether it still
    // names a dictionary.
    QTest::newRow("the old file's value stays") << true << "/old/words.txt";
    QTest::newRow("no old file: the default") << false << "english1.txt";
}

void ConfigFileTest::valueThatBreaksItsLineIsNotStored() {
    QFETCH(bool, oldFile);
    QFETCH(QString, storedDictionary);
    QTemporaryDir dir;
    const QString appDir = appDirOf(dir);
    if (oldFile)
        writeBytes(cfgFilePath(appDir), "x\r\nxp.col\r\n/old/words.txt\r\nArial\r\n 18 \r\n");
    // From the second pass on, the save finds the file written by the pass before. The dictionary
    // line must come through all three unchanged, be it the old path or the default.
    for (const char* brokenBy : {"\n", "\r", "\r\n"}) {
        StoredSettings settings;
        settings.SchName = QStringLiteral("sand.col");
        settings.DictionaryPath =
            appDir + QStringLiteral("two") + QLatin1String(brokenBy) + QStringLiteral("lines.txt");
        settings.BoardFontName = QStringLiteral("Courier New");
        settings.BoardFontSize = 24;
        QVERIFY(!storableInCfgLine(settings.DictionaryPath));
        // Leaving out one value is no failure: the save succeeds, and the scheme, font and size
        // next to it are stored.
        QVERIFY(SavecfgFile(appDir, settings).ok);
        const QStringList lines = splitLines(QString::fromUtf8(readBytes(cfgFilePath(appDir))));
        QCOMPARE(lines.mid(1), (QStringList{"sand.col", storedDictionary, "Courier New", " 24 "}));
    }
    // Only a line break makes a value unfit for its line; blanks inside or at the ends do not.
    QVERIFY(storableInCfgLine(QStringLiteral("/a folder/ trailing blank .txt ")));
}

void ConfigFileTest::onlyRegularFilesAreRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<CfgReadOutcome>("outcome"); // a fresh file replaces only a regular one
    // Opening a FIFO for reading normally waits for a writer and /dev/zero never ends, so a reader
    // that did not check the kind of file first would hang here instead of failing.
    QTest::newRow("FIFO") << "fifo" << CfgReadOutcome::DefaultsNotWritten;
    QTest::newRow("link to /dev/zero") << "zero" << CfgReadOutcome::DefaultsNotWritten;
    QTest::newRow("link to a FIFO") << "fifo link" << CfgReadOutcome::DefaultsNotWritten;
    QTest::newRow("folder") << "folder" << CfgReadOutcome::DefaultsNotWritten;
    // The five lines at its start are good and name sand.col; the blanks after them take the file
    // past kCfgFileLimit. So its size alone makes the reader give it up, and being a regular file
    // it is replaced.
    QTest::newRow("over 1 MB") << "large" << CfgReadOutcome::DefaultsWritten;
}

void ConfigFileTest::onlyRegularFilesAreRead() {
    QFETCH(QString, kind);
    QFETCH(CfgReadOutcome, outcome);
    QTemporaryDir dir;
    const QString appDir = appDirOf(dir);
    const QString path = cfgFilePath(appDir);
    const QString fifo = appDir + QStringLiteral("fifo");
    QVERIFY(makeFifo(fifo));
    if (kind == "fifo")
        QVERIFY(QFile::rename(fifo, path));
    else if (kind == "zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == "fifo link")
        QVERIFY(QFile::link(fifo, path));
    else if (kind == "folder")
        QVERIFY(QDir(appDir).mkdir(QStringLiteral("quintrel.cfg")));
    else
        writeBytes(path, "x\r\nsand.col\r\nenglish1.txt\r\nArial\r\n 18 \r\n" +
                             QByteArray(kCfgFileLimit, ' '));
    const QFileInfo before(path);

    StoredSettings settings;
    settings.SchName = QStringLiteral("sand.col");
    QCOMPARE(ReadcfgFile(appDir, settings), outcome);
    QCOMPARE(settings.SchName, QStringLiteral("xp.col"));
    QCOMPARE(settings.BoardFontSize, 18);
    // What is not a regular file is neither replaced nor written into.
    const QFileInfo after(path);
    if (outcome == CfgReadOutcome::DefaultsNotWritten) {
        QCOMPARE(after.isSymLink(), before.isSymLink());
        // QFileInfo::isFile follows links, so a link to a device or to a FIFO answers false as
        // well.
        QCOMPARE(after.isFile(), false);
        QVERIFY(!SavecfgFile(appDir, settings).ok);
        // Asks through a new QFileInfo, because one that has already answered may keep its old
        // answers, and the save just tried has to show if it put a file there.
        QCOMPARE(QFileInfo(path).isFile(), false);
    } else {
        // A fresh default file takes 56 bytes with xp.col, english1.txt, Arial and size 18, so
        // anything near the limit means the old file is still there.
        QVERIFY(after.size() < 100);
    }
}

void ConfigFileTest::firstStartDictionary_data() {
    QTest::addColumn<QStringList>("languages"); // the player's, most wanted first
    QTest::addColumn<QString>("dictionary");
    QTest::newRow("German") << QStringList{"de"} << "german1.txt";
    QTest::newRow("German of Switzerland") << QStringList{"de-CH", "de"} << "german1.txt";
    QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "french1.txt";
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX", "es"} << "spanish1.txt";
    QTest::newRow("written with an underscore") << QStringList{"es_ES"} << "spanish1.txt";
    QTest::newRow("English") << QStringList{"en-US", "en"} << "english1.txt";
    QTest::newRow("Hebrew: no list of its own") << QStringList{"he-IL"} << "english1.txt";
    // Japanese has no list and is passed over; French comes next and wins over German, which also
    // has one.
    QTest::newRow("the first language with a list")
        << QStringList{"ja", "fr", "de"} << "french1.txt";
    // English counts as a language with a list, not merely as the last resort: the search stops at
    // it and never gets to German.
    QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "english1.txt";
    QTest::newRow("the C locale") << QStringList{"C"} << "english1.txt";
    QTest::newRow("no language") << QStringList{} << "english1.txt";
}

void ConfigFileTest::firstStartDictionary() {
    QFETCH(QStringList, languages);
    QFETCH(QString, dictionary);
    QCOMPARE(::firstStartDictionary(languages), dictionary);
}

// The fresh file of a first start names the list of the language the program speaks, and so
// does every start after it.
void ConfigFileTest::firstStartSpeaksTheDefaultLocalesLanguage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("dictionary");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Austria) << "german1.txt";
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish) << "spanish1.txt";
    QTest::newRow("Dutch") << QLocale(QLocale::Dutch) << "english1.txt";
}

void ConfigFileTest::firstStartSpeaksTheDefaultLocalesLanguage() {
    QFETCH(QLocale, locale);
    QFETCH(QString, dictionary);
    // A QLocale made without arguments is a copy of the current default. It is set again before
    // the first check, since the default holds for the whole process and would change what later
    // tests expect.
    const QLocale before;
    QLocale::setDefault(locale);
    QTemporaryDir dir;
    StoredSettings settings;
    const CfgReadOutcome outcome = ReadcfgFile(appDirOf(dir), settings);
    QLocale::setDefault(before);
    QCOMPARE(outcome, CfgReadOutcome::DefaultsWritten);
    QCOMPARE(settings.DictionaryPath, dictionary);
    // Splitting at LF leaves the CR at the end of each piece, hence the '\r' expected below. Index
    // 2 is the dictionary, after the time stamp and the scheme; value() gives an empty array if
    // the file is too short, so the check fails instead of the program.
    const QList<QByteArray> lines = readBytes(cfgFilePath(appDirOf(dir))).split('\n');
    QCOMPARE(lines.value(2), dictionary.toUtf8() + '\r');
}

// The class is defined in this source file alone, so this function is the way for other code to
// get the test. The object has no parent: whoever calls this must delete it.
QObject* newConfigFileTest() {
    return new ConfigFileTest;
}

#include "config_file_test.moc"
