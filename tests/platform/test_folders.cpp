// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the shipped files are read and the player's files are kept, for each kind of copy.
#include "dictionary/error_log.h"
#include "platform/folders.h"
#include "settings/config_file.h"
#include "settings/scheme_file.h"

#include "test_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <optional>

#include <unistd.h>

namespace {

QByteArray schemeFile(const QString& extraKey) {
    QByteArray bytes;
    for (const QString& key : {QStringLiteral("xp.col"), extraKey}) {
        bytes += key.toUtf8() + "\r\n";
        for (int i = 0; i < 13; ++i)
            bytes += " 10; 20; 30\r\n";
    }
    return bytes;
}

QByteArray crlfLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

QByteArray cfgFile(const QString& scheme) {
    return "stamp\r\n" + scheme.toUtf8() + "\r\nenglish1.txt\r\nArial\r\n 18 \r\n";
}

// Every file under folder with its bytes, so a test can see that nothing was written there.
QMap<QString, QByteArray> contents(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readBytes(path));
    }
    return files;
}

// The shipped files of one folder: a dictionary, the help page and a scheme file that names
// the folder it stands for.
void shipInto(const QString& folder, const QString& name) {
    QVERIFY(QDir().mkpath(folder));
    writeBytes(folder + QStringLiteral("/english1.txt"), "able\r\nbake\r\n");
    writeBytes(folder + QStringLiteral("/quintrel.htm"), "<html></html>");
    writeBytes(folder + QStringLiteral("/all.col"),
               schemeFile(QStringLiteral("from") + name + QStringLiteral(".col")));
}

} // namespace

// The home and XDG variables and the current folder as they were before a test changed them,
// put back when it ends.
struct HomeKept {
    std::map<QByteArray, std::optional<QByteArray>> saved;
    QString current = QDir::currentPath();
    HomeKept() {
        for (const QByteArray name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            saved[name] =
                qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    ~HomeKept() {
        for (const auto& [name, value] : saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
        QDir::setCurrent(current);
    }
    HomeKept(const HomeKept&) = delete;
    HomeKept& operator=(const HomeKept&) = delete;
};

class TestFolders : public QObject {
    Q_OBJECT
private slots:
    void installedCopy_data();
    void installedCopy();
    void whereFilesAreReadAndWritten_data();
    void whereFilesAreReadAndWritten();
    void programFolderIsTriedForWriting_data();
    void programFolderIsTriedForWriting();
    void writableInstallLayoutIsInstalled();
    void schemeCopyIsMadeOnceAndKeptByLaterEdits();
    void withoutAHome_data();
    void withoutAHome();
    void relativeXdgFoldersAreIgnored_data();
    void relativeXdgFoldersAreIgnored();
};

void TestFolders::whereFilesAreReadAndWritten_data() {
    QTest::addColumn<bool>("installLayout");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("ownFiles");      // the player's folders already hold files
    QTest::addColumn<QString>("settings");   // where quintrel.cfg is read and written
    QTest::addColumn<QString>("shipped");    // where english1.txt and quintrel.htm are read
    QTest::addColumn<QString>("schemes");    // the all.col read before any edit
    QTest::addColumn<QString>("editedFrom"); // what the edited all.col started from
    QTest::addColumn<QString>("log");        // where ErrorLog.txt goes

    QTest::newRow("writable program folder") << false << true << false << "program"
                                             << "program"
                                             << "program"
                                             << "program"
                                             << "program";
    QTest::newRow("writable program folder, the player's folders hold files")
        << false << true << true << "program"
        << "program"
        << "program"
        << "program"
        << "program";
    QTest::newRow("read-only program folder") << false << false << false << "user"
                                              << "program"
                                              << "program"
                                              << "program"
                                              << "user";
    QTest::newRow("read-only program folder, the player's folders hold files")
        << false << false << true << "user"
        << "program"
        << "user"
        << "user"
        << "user";
    QTest::newRow("install layout") << true << false << false << "user"
                                    << "share"
                                    << "share"
                                    << "share"
                                    << "user";
    QTest::newRow("install layout, the player's folders hold files")
        << true << false << true << "user"
        << "share"
        << "user"
        << "user"
        << "user";
    QTest::newRow("install layout that root could write") << true << true << false << "user"
                                                          << "share"
                                                          << "share"
                                                          << "share"
                                                          << "user";
}

void TestFolders::whereFilesAreReadAndWritten() {
    QFETCH(bool, installLayout);
    QFETCH(bool, writable);
    QFETCH(bool, ownFiles);
    QFETCH(QString, settings);
    QFETCH(QString, shipped);
    QFETCH(QString, schemes);
    QFETCH(QString, editedFrom);
    QFETCH(QString, log);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString base = root.path() + QLatin1Char('/');
    const QString program = base + (installLayout ? "usr/bin/" : "game/");
    const QString share = base + "usr/share/quintrel/";
    const QString config = base + "home/.config/Quintrel/";
    const QString data = base + "home/.local/share/Quintrel/";
    QVERIFY(QDir().mkpath(program));
    // A program folder of either kind holds files of its own, which only a portable copy uses.
    shipInto(program, QStringLiteral("program"));
    writeBytes(program + "quintrel.cfg", cfgFile(QStringLiteral("fromprogram.col")));
    if (installLayout)
        shipInto(share, QStringLiteral("share"));
    if (ownFiles) {
        QVERIFY(QDir().mkpath(config));
        writeBytes(config + "quintrel.cfg", cfgFile(QStringLiteral("fromuser.col")));
        writeBytes(config + "all.col", schemeFile(QStringLiteral("fromuser.col")));
    }
    const QMap<QString, QString> where{{"program", program}, {"share", share}, {"user", config}};
    const auto untouched = [&] {
        QMap<QString, QMap<QString, QByteArray>> before;
        for (const QString& folder : {program, share})
            before.insert(folder, contents(folder));
        return before;
    }();

    const Folders folders = chooseFolders(program, writable, config, data);
    QCOMPARE(folders.programFolder, program);
    QCOMPARE(folders.shippedFile("quintrel.htm"), where[shipped] + "quintrel.htm");

    // The settings: read from their place, or written there fresh; the dictionary they name is
    // a shipped file.
    StoredSettings stored;
    ReadcfgFile(folders, stored);
    const QString cfgPath = where[settings] + "quintrel.cfg";
    QCOMPARE(folders.cfgFilePath(), cfgPath);
    const bool cfgWasThere = settings == "program" || ownFiles;
    QCOMPARE(stored.SchName, cfgWasThere ? "from" + settings + ".col" : QStringLiteral("xp.col"));
    QVERIFY(QFileInfo(cfgPath).size() > 0);
    if (cfgWasThere)
        QCOMPARE(stored.DictionaryPath, where[shipped] + "english1.txt");
    stored.BoardFontSize = 20;
    QVERIFY(SavecfgFile(folders, stored).ok);
    QVERIFY(readBytes(cfgPath).endsWith(" 20 \r\n"));

    // The schemes: read from their place; an edit goes to the player's file, which starts as a
    // byte-exact copy of what was read.
    const QString readFrom = folders.allColPath();
    QCOMPARE(readFrom, where[schemes] + "all.col");
    QVERIFY(schemeNames(readFrom).contains("from" + schemes));
    const QByteArray original = readBytes(where[editedFrom] + "all.col");
    const QString edited = allColForEdit(folders);
    QCOMPARE(edited, where[settings] + "all.col");
    SchemeTable colours{};
    QVERIFY(AddScheme(edited, QStringLiteral("Mine"), colours).ok);
    QCOMPARE(readBytes(edited), original + crlfLines(schemeBlockLines("mine.col", colours)));
    QCOMPARE(folders.allColPath(), edited);

    // The error log.
    errorlog::setLogFolder(folders.dataFolder);
    errorlog::report(false, "0", "test", "TestFolders", "log");
    QCOMPARE(folders.errorLogPath(), (log == "user" ? data : program) + "ErrorLog.txt");
    QVERIFY(readBytes(folders.errorLogPath()).contains("TestFolders"));

    // A copy that keeps the player's files apart writes nothing where it is installed.
    if (folders.perUser) {
        for (auto it = untouched.begin(); it != untouched.end(); ++it)
            QCOMPARE(contents(it.key()), it.value());
    }
}

void TestFolders::programFolderIsTriedForWriting_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("writable");
    QTest::newRow("a folder of our own") << "temporary" << true;
    QTest::newRow("a missing folder") << "missing" << false;
    // Refused even to root, whom permission bits do not stop.
    QTest::newRow("a read-only file system") << "/proc" << false;
    if (geteuid() != 0)
        QTest::newRow("a folder without write permission") << "read-only" << false;
}

void TestFolders::programFolderIsTriedForWriting() {
    QFETCH(QString, folder);
    QFETCH(bool, writable);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QString path = folder;
    if (folder == "temporary" || folder == "read-only")
        path = root.path();
    else if (folder == "missing")
        path = root.filePath("missing");
    if (folder == "read-only")
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
    const QMap<QString, QByteArray> before = contents(root.path());
    QCOMPARE(canCreateFilesIn(path), writable);
    const Folders folders = foldersFor(path, root.filePath("config"), root.filePath("data"));
    QCOMPARE(folders.perUser, !writable);
    QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(contents(root.path()), before); // the trial leaves nothing behind
}

// As root an installed bin folder can be written; it still is an installed copy, so root's
// settings never land in a shared bin folder.
void TestFolders::writableInstallLayoutIsInstalled() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString bin = root.filePath("usr/bin");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir().mkpath(root.filePath("usr/share/quintrel")));
    QVERIFY(canCreateFilesIn(bin));
    const Folders folders = foldersFor(bin, root.filePath("config"), root.filePath("data"));
    QVERIFY(folders.perUser);
    QCOMPARE(folders.shippedFolder, root.filePath("usr/share/quintrel") + "/");

    // A folder named bin without the data folder beside it is an ordinary program folder.
    QVERIFY(QDir().rmdir(root.filePath("usr/share/quintrel")));
    QVERIFY(!foldersFor(bin, root.filePath("config"), root.filePath("data")).perUser);
}

// The copy is made from the shipped file only while the player has none: a second edit, or a
// second copy of the game editing, never puts the shipped schemes back.
void TestFolders::schemeCopyIsMadeOnceAndKeptByLaterEdits() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString bin = root.filePath("usr/bin");
    QVERIFY(QDir().mkpath(bin));
    shipInto(root.filePath("usr/share/quintrel"), QStringLiteral("share"));
    const QByteArray shipped = readBytes(root.filePath("usr/share/quintrel/all.col"));
    const Folders folders =
        chooseFolders(bin, false, root.filePath("config"), root.filePath("data"));
    SchemeTable colours{};
    QVERIFY(AddScheme(allColForEdit(folders), QStringLiteral("First"), colours).ok);
    const Folders second =
        chooseFolders(bin, false, root.filePath("config"), root.filePath("data"));
    QVERIFY(AddScheme(allColForEdit(second), QStringLiteral("Second"), colours).ok);
    QVERIFY(ReplaceScheme(allColForEdit(folders), QStringLiteral("fromshare"), colours).ok);
    const QStringList names = schemeNames(folders.allColPath());
    QCOMPARE(names, QStringList({"xp", "fromshare", "first", "second"}));
    QCOMPARE(readBytes(root.filePath("usr/share/quintrel/all.col")), shipped);
    // The rewrite's working copy lies beside the player's file, not beside the shipped one.
    QVERIFY(QFileInfo::exists(root.filePath("config/newall.cox")));
    QVERIFY(!QFileInfo::exists(root.filePath("usr/share/quintrel/newall.cox")));
}

void TestFolders::relativeXdgFoldersAreIgnored_data() {
    // A null value leaves the variable unset; "absolute" stands for a folder of the test's own.
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("config"); // where the player's files go: default, or absolute
    QTest::addColumn<QString>("data");
    QTest::newRow("unset") << QString() << QString() << "default"
                           << "default";
    QTest::newRow("absolute") << "absolute"
                              << "absolute"
                              << "absolute"
                              << "absolute";
    QTest::newRow("relative config folder") << "cfg"
                                            << "absolute"
                                            << "default"
                                            << "absolute";
    QTest::newRow("relative data folder") << "absolute"
                                          << "./data"
                                          << "absolute"
                                          << "default";
    QTest::newRow("both relative") << "a/b"
                                   << "../c"
                                   << "default"
                                   << "default";
    QTest::newRow("a tilde, which nothing expands") << "~/.config"
                                                    << "~/.local/share"
                                                    << "default"
                                                    << "default";
    QTest::newRow("empty") << ""
                           << ""
                           << "default"
                           << "default";
}

void TestFolders::relativeXdgFoldersAreIgnored() {
    QFETCH(QString, configHome);
    QFETCH(QString, dataHome);
    QFETCH(QString, config);
    QFETCH(QString, data);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString home = root.filePath("home");
    QVERIFY(QDir().mkpath(home));
    const QString started = root.filePath("started-here");
    QVERIFY(QDir().mkpath(started));
    // An installed copy, so the player's files go to the per-user folders.
    const QString bin = root.filePath("usr/bin");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir().mkpath(root.filePath("usr/share/quintrel")));

    const HomeKept kept;
    qputenv("HOME", QFile::encodeName(home));
    const auto setOrUnset = [&](const char* name, const QString& value, const QString& absolute) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value == "absolute" ? absolute : value));
    };
    setOrUnset("XDG_CONFIG_HOME", configHome, root.filePath("xdg-config"));
    setOrUnset("XDG_DATA_HOME", dataHome, root.filePath("xdg-data"));
    QVERIFY(QDir::setCurrent(started));

    ignoreRelativeXdgFolders();
    const Folders folders = locateFolders(bin);
    QVERIFY(folders.perUser);
    const QString app = QCoreApplication::applicationName() + "/";
    QCOMPARE(folders.configFolder,
             config == "default" ? home + "/.config/" + app : root.filePath("xdg-config/") + app);
    QCOMPARE(folders.dataFolder,
             data == "default" ? home + "/.local/share/" + app : root.filePath("xdg-data/") + app);
    // Gone for every later reader too, such as a program started from the game; an absolute
    // value stays as it was.
    QCOMPARE(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"), config == "absolute");
    QCOMPARE(qEnvironmentVariableIsSet("XDG_DATA_HOME"), data == "absolute");
}

// Without a home folder nothing is written at the top of the file system: a copy that can write
// its own folder keeps everything there, an installed one keeps the player's files for this run.
void TestFolders::withoutAHome_data() {
    QTest::addColumn<QString>("home");
    QTest::addColumn<bool>("installed");
    for (const char* home : {"unset", "", "/", "relative", "missing"}) {
        QTest::addRow("home %s, installed", *home ? home : "empty")
            << QString::fromLatin1(home) << true;
        QTest::addRow("home %s, portable", *home ? home : "empty")
            << QString::fromLatin1(home) << false;
    }
}

void TestFolders::withoutAHome() {
    QFETCH(QString, home);
    QFETCH(bool, installed);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString bin = root.filePath("usr/bin");
    QVERIFY(QDir().mkpath(bin));
    if (installed)
        QVERIFY(QDir().mkpath(root.filePath("usr/share/quintrel")));
    const HomeKept kept;
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    if (home == "unset")
        qunsetenv("HOME");
    else if (home == "missing")
        qputenv("HOME", QFile::encodeName(root.filePath("no such home")));
    else if (home == "relative")
        qputenv("HOME", "home");
    else
        qputenv("HOME", QFile::encodeName(home));

    const Folders folders = locateFolders(bin);
    for (const QString& folder : {folders.configFolder, folders.dataFolder}) {
        QVERIFY2(!folder.startsWith("/.") && QDir::isAbsolutePath(folder), qPrintable(folder));
        QVERIFY2(!folder.startsWith(QDir::currentPath() + "/home"), qPrintable(folder));
    }
    QCOMPARE(folders.forThisRunOnly, installed);
    if (installed) {
        QVERIFY(folders.perUser);
        QVERIFY(folders.makeConfigFolder() && folders.makeDataFolder());
        QVERIFY(canCreateFilesIn(folders.configFolder));
    } else {
        QCOMPARE(folders.dataFolder, bin + "/");
    }
}

// An installed copy is a program in bin/ or games/ with its data in ../share/quintrel.
void TestFolders::installedCopy_data() {
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<bool>("withShare");
    QTest::addColumn<bool>("installed");
    QTest::newRow("bin") << "usr/bin" << true << true;
    QTest::newRow("games") << "usr/games" << true << true;
    QTest::newRow("bin without its data") << "usr/bin" << false << false;
    QTest::newRow("games without its data") << "usr/games" << false << false;
    QTest::newRow("a folder of its own") << "usr/quintrel" << true << false;
}

void TestFolders::installedCopy() {
    QFETCH(QString, programFolder);
    QFETCH(bool, withShare);
    QFETCH(bool, installed);
    QTemporaryDir root;
    const QString program = root.filePath(programFolder);
    QVERIFY(QDir().mkpath(program));
    if (withShare)
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("usr/share/quintrel"))));
    QCOMPARE(isInstallLayout(program), installed);
}

QTEST_GUILESS_MAIN(TestFolders)
#include "test_folders.moc"
