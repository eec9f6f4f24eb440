// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile files in the program folder, and faults around the files the game reads and writes:
// the real main window for each case, what the player is told, and that play goes on with no
// file left cut short.
#include "controls/ui/box_control.h"
#include "controls/ui/help_window.h"
#include "game/board.h"
#include "game/puzzle_code.h"
#include "game/ui/board_widgets.h"
#include "game/ui/main_window.h"
#include "settings/colours.h"
#include "settings/scheme_file.h"
#include "settings/ui/options_window.h"

#include "modal.h"
#include "program_folder.h"
#include "test_files.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <csignal>
#include <malloc.h>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString kUnable = QStringLiteral("Unable to create a puzzle\n"
                                       "The Dictionary may not have enough words for this puzzle\n"
                                       "Will reinstate the words used already ...\n"
                                       "Please try again");
const QString kNoDictionary = QStringLiteral("No Dictioary Loaded");

QStringList linesOf(const QByteArray& bytes) {
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

QStringList itemTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList wordListItems(const Form1& window) {
    return QStringList(window.wordList().Items().begin(), window.wordList().Items().end());
}

// A program folder holding the shipped dictionary and scheme file.
struct Folder : ProgramFolder {
    QString folder() const { return dir.path(); }
};

void waitForStartUp(Form1& window) {
    QTRY_VERIFY_WITH_TIMEOUT(window.startupDone() && !window.Label2()->text().isEmpty(), 60000);
}

// The shipped scheme file with a block "hostile.col" after it: the xp.col colours with the
// line of entry 2 replaced.
QByteArray withHostileScheme(const QByteArray& entry2) {
    const QByteArray shipped = readBytes(dataFile(QStringLiteral("all.col")));
    QList<QByteArray> xp = shipped.split('\n').mid(0, kSchemeBlockLines);
    xp[0] = "hostile.col\r";
    xp[3] = entry2 + "\r";
    return shipped + xp.join('\n') + "\n";
}

// What the table puts in the program folder in place of the shipped file, by kind.
QByteArray hostileBytes(const QString& kind) {
    const QByteArray words = readBytes(dataFile(QStringLiteral("english1.txt")));
    const QByteArray schemes = readBytes(dataFile(QStringLiteral("all.col")));
    if (kind == QLatin1String("empty"))
        return {};
    if (kind == QLatin1String("binary")) {
        QByteArray bytes(1 << 16, Qt::Uninitialized);
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i & 0xFF);
        return bytes;
    }
    if (kind == QLatin1String("binary with words")) {
        const char garbage[] = {'\x89', 'P', 'N', 'G', '\x1a', '\0', '\xff', '\xfe', '\x01'};
        QByteArray bytes;
        for (const QByteArray& line : words.split('\n')) {
            if (!line.isEmpty())
                bytes += line + '\n' + QByteArray(garbage, sizeof garbage) + "\r\n";
        }
        return bytes;
    }
    if (kind == QLatin1String("NUL-filled"))
        return QByteArray(1 << 20, '\0');
    if (kind == QLatin1String("NUL words"))
        return QByteArray("\0\0\0\0\r\n", 6).repeated(100);
    if (kind == QLatin1String("invalid UTF-8"))
        return words + "caf\xe9\r\n\xc3(zz\r\n\xe2\x82";
    if (kind == QLatin1String("10 MB line")) {
        const qsizetype middle = words.indexOf("\r\n", words.size() / 2) + 2;
        return words.left(middle) + QByteArray(10 << 20, 'x') + "\r\n" + words.mid(middle);
    }
    if (kind == QLatin1String("no final line end"))
        return words.chopped(2);
    if (kind == QLatin1String("CR only"))
        return QByteArray(words).replace("\r\n", "\r");
    if (kind == QLatin1String("block cut short")) { // inside the line of xp.col's entry 6
        const QList<QByteArray> lines = schemes.split('\n');
        return lines.mid(0, 7).join('\n') + '\n' + lines[7].left(4);
    }
    if (kind == QLatin1String("huge number"))
        return withHostileScheme(" 99999999999999999999; 0; 0");
    if (kind == QLatin1String("negative number"))
        return withHostileScheme(" -5; 10; 10");
    if (kind == QLatin1String("empty fields"))
        return withHostileScheme(" 200; ; ");
    if (kind == QLatin1String("no xp.col"))
        return schemes.mid(schemes.indexOf("sand.col"));
    if (kind == QLatin1String("two lines"))
        return "12-17-2010 14:05:09\r\nsage.col\r\n";
    if (kind.startsWith(QLatin1String("font size ")))
        return "x\r\nsage.col\r\nenglish1.txt\r\nArial\r\n " + kind.mid(10).toUtf8() + " \r\n";
    if (kind == QLatin1String("no such font"))
        return "x\r\nsage.col\r\nenglish1.txt\r\nNo Such Font Family\r\n 18 \r\n";
    return {};
}

// The 200 MB dictionary: the shipped words ten times over, each followed by a long line that is
// no word, so that few lines are accepted from a very large file. Returns the accepted words.
int writeLargeDictionary(const QString& path) {
    const QList<QByteArray> words = readBytes(dataFile(QStringLiteral("english1.txt"))).split('\n');
    const QByteArray filler = QByteArray("definition: ").repeated(837) + "\r\n"; // 10046 bytes
    QByteArray block;
    int count = 0;
    for (const QByteArray& line : words) {
        if (line.isEmpty())
            continue;
        block += line + '\n' + filler;
        ++count;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    constexpr int kCopies = 10;
    for (int i = 0; i < kCopies; ++i) {
        if (file.write(block) != block.size())
            return -1;
    }
    return count * kCopies;
}

// A field of /proc/self/status in kilobytes, -1 when it cannot be read.
qint64 statusKb(const char* field) {
    const QByteArray name = QByteArray(field) + ':';
    for (const QByteArray& line : readBytes(QStringLiteral("/proc/self/status")).split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// The peak resident size (VmHWM) starts again from the current one, after free heap memory went
// back to the system, so that the growth measured from here is memory newly taken.
bool resetPeakMemory() {
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true; // its quarantine and shadow memory skew any figure
#else
constexpr bool kAddressSanitizer = false;
#endif

// While it lives, every write to a regular file fails as on a full disk: the file size limit is
// 0, and the signal that would otherwise end the process is ignored.
class NoSpaceLeft {
public:
    NoSpaceLeft() {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoSpaceLeft() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    NoSpaceLeft(const NoSpaceLeft&) = delete;
    NoSpaceLeft& operator=(const NoSpaceLeft&) = delete;

private:
    rlimit m_old{};
    void (*m_handler)(int) = SIG_DFL;
};

// While it lives the folder may be read and entered but not written to.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(folder) {
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ReadOnlyFolder() {
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString m_folder;
};

// Root writes through any permission bits, so a read-only folder cannot be made that way.
bool permissionsBind() {
    return geteuid() != 0;
}

using Act = ModalAct;

// The options window's own boxes (QMessageBox, QInputDialog), each answered with the next act.
ModalPlan optionsBoxes(QList<Act> acts) {
    ModalPlan plan{std::move(acts)};
    plan.takes = [](QWidget* window) {
        return qobject_cast<QMessageBox*>(window) || qobject_cast<QInputDialog*>(window);
    };
    return plan;
}

Act typeName(const QString& name) {
    return [name](QWidget* window) {
        window->findChild<QLineEdit*>()->setText(name);
        clickButton(QStringLiteral("OK"))(window);
    };
}

void pickScheme(Form6* form, const QString& name) {
    QListWidget* list = form->List1();
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

// A click and what follows it: a scheme edit runs beside the options window, and what it did is
// seen once it is done.
void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
    if (const auto* form = qobject_cast<Form6*>(w->window()))
        QTRY_VERIFY(!form->editRunning());
}

// Runs act inside the options window, opened from the main window's menu, then closes it.
bool inOptions(Form1& window, const std::function<void(Form6*)>& act) {
    ModalPlan plan{{[&](QWidget* modal) {
        act(static_cast<Form6*>(modal));
        modal->hide();
    }}};
    plan.takes = [](QWidget* modal) { return qobject_cast<Form6*>(modal) != nullptr; };
    plan.afterLast = ModalPlan::AfterLast::Stop;
    plan.timeoutMs = 60000; // never shown, or the act hung: end the wait
    ModalScript options(plan);
    window.action("mnucolsch")->trigger();
    return options.answered() == 1;
}

} // namespace

class TestHostileInputs : public QObject {
    Q_OBJECT
private slots:
    // File names, folder names and words with markup in them are shown as the text they are,
    // in every label, tooltip and box of the main window and in the help page.
    void markupFromOutsideIsShownAsText() {
        const QString odd = QStringLiteral("<img src=/dev/zero>&amp;\"q'<a href=\"x\">l\nb");
        ProgramFolder shipped;
        QTemporaryDir root;
        const QString folder = root.filePath(odd);
        QVERIFY(QDir().mkpath(folder));
        const QString dictionary =
            QDir(folder).filePath(QString(odd).replace(u'/', u'_') + QStringLiteral(".txt"));
        QVERIFY(QFile::copy(shipped.path("english1.txt"), dictionary));
        QVERIFY(
            QFile::copy(dataFile(QStringLiteral("quintrel.htm")), shipped.path("quintrel.htm")));
        Folders folders = Folders::portable(shipped.dir.path());
        folders.configFolder = folder + u'/';
        folders.dataFolder = folder + u'/';
        ModalScript script(messageBoxes());
        Form1 window(folders);
        QTRY_VERIFY_WITH_TIMEOUT(window.startupDone(), 10000);
        QVERIFY(window.LoadDictionary(dictionary));
        QVERIFY(!window.LoadDictionary(dictionary + QStringLiteral("<b>missing</b>")));
        QTRY_VERIFY(!script.texts.isEmpty());
        QVERIFY2(script.texts.last().contains(QStringLiteral("<b>missing</b>")),
                 qPrintable(script.texts.join(u'|')));
        QVERIFY(msgForm()->Label1()->textFormat() == Qt::PlainText);

        // A star whose letters are markup characters.
        const QString latin = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const QString marks = QStringLiteral("<>&\"'/=;#!?()[]{}%+*@^~|$:,");
        window.newPuzzle();
        const Puzzle plain = decodePuzzleCode(window.puzzleCode()).puzzle.value();
        Puzzle marked = plain;
        auto mark = [&](const QString& text) {
            QString out;
            for (QChar c : text)
                out += marks.at(latin.indexOf(c.toUpper()));
            return out;
        };
        for (QString& letter : marked.letters)
            letter = mark(letter);
        for (QString& word : marked.words)
            word = mark(word);
        const QString code = encodePuzzleCode(marked);
        QVERIFY(!code.isEmpty());
        QVERIFY(window.playCode(code));
        window.play(Move::of(Move::Kind::Hint));

        // Every label that shows such text shows it plainly; every tooltip holding it is escaped.
        int seen = 0;
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (Qt::mightBeRichText(label->text())) {
                ++seen;
                QVERIFY2(label->textFormat() == Qt::PlainText,
                         qPrintable(label->objectName() + ": " + label->text()));
            }
        }
        QVERIFY(seen >= 1); // the caption at least
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(window.pw(i)->text(), marked.words[std::size_t(i - 1)]);
            QCOMPARE(window.pw(i)->textFormat(), Qt::PlainText);
        }
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            const QString tip = widget->toolTip();
            if (!Qt::mightBeRichText(tip) || !tip.contains(QStringLiteral("&amp;")))
                continue;
            QTextDocument shown;
            shown.setHtml(tip);
            QVERIFY2(shown.toPlainText().contains(QStringLiteral("<img src=/dev/zero>")) ||
                         shown.toPlainText().contains(code.left(8)),
                     qPrintable(widget->objectName() + ": " + tip));
        }
        const QString caption = window.Label2()->toolTip();
        QTextDocument captionShown;
        captionShown.setHtml(caption);
        QVERIFY2(captionShown.toPlainText().contains(dictionary), qPrintable(caption));

        // The help page's table of files names the folders as they are.
        window.action("mnuhelp")->trigger();
        QTRY_VERIFY(helpWindow()->isVisible());
        QVERIFY2(helpWindow()->WebBrowser1()->toPlainText().contains(
                     QString(folder).replace(u'\n', u' ')) ||
                     helpWindow()->WebBrowser1()->toPlainText().contains(folder),
                 qPrintable(helpWindow()->WebBrowser1()->toPlainText().left(2000)));
        helpWindow()->hide();
    }

    void hostileFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("words"); // -1: the shipped dictionary
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("colours");
        QTest::addColumn<QString>("font");

        const QString dictionary = QStringLiteral("english1.txt");
        const QString schemes = QStringLiteral("all.col");
        const QString cfg = QStringLiteral("quintrel.cfg");
        const QString puzzle = QStringLiteral("puzzle");
        const QString xp = QStringLiteral("xp.col");
        const QString palette = QStringLiteral("palette");
        const QString arial = QStringLiteral("Arial 18");
        const QStringList none;
        const QStringList noWords{QStringLiteral("no four-letter words found in english1.txt")};
        const QStringList notUtf8{QStringLiteral("Some lines of english1.txt are not UTF-8: they "
                                                 "were read as Windows-1252 (CP1252).")};
        const QStringList xpNotFound{QStringLiteral("Colour Scheme: xp.col not found")};
        const QStringList hostileNotFound{QStringLiteral("Colour Scheme: hostile.col not found")};

        auto row = [](const char* name, const QString& file, const char* kind) -> QTestData& {
            return QTest::newRow(name) << file << QString::fromLatin1(kind);
        };
        row("empty dictionary", dictionary, "empty")
            << noWords << 0 << kNoDictionary << xp << xp << arial;
        row("binary dictionary", dictionary, "binary")
            << noWords << 0 << kNoDictionary << xp << xp << arial;
        row("binary lines among the words", dictionary, "binary with words")
            << notUtf8 << -1 << puzzle << xp << xp << arial;
        row("NUL-filled dictionary", dictionary, "NUL-filled")
            << noWords << 0 << kNoDictionary << xp << xp << arial;
        row("words of four NULs", dictionary, "NUL words")
            << none << 100 << kUnable << xp << xp << arial;
        row("invalid UTF-8", dictionary, "invalid UTF-8")
            << notUtf8 << 1993 << puzzle << xp << xp << arial;
        row("a line of 10 MB", dictionary, "10 MB line")
            << none << -1 << puzzle << xp << xp << arial;
        row("no line end at the end", dictionary, "no final line end")
            << none << -1 << puzzle << xp << xp << arial;
        row("CR-only line ends", dictionary, "CR only")
            << none << -1 << puzzle << xp << xp << arial;
        row("a 200 MB dictionary", dictionary, "200 MB")
            << none << 19910 << puzzle << xp << xp << arial;

        row("scheme block cut short", schemes, "block cut short")
            << xpNotFound << -1 << puzzle << xp << palette << arial;
        row("a number too large to hold", schemes, "huge number")
            << hostileNotFound << -1 << puzzle << xp << xp << arial;
        row("a negative number", schemes, "negative number")
            << hostileNotFound << -1 << puzzle << xp << xp << arial;
        row("empty fields count as 0", schemes, "empty fields")
            << none << -1 << puzzle << QStringLiteral("hostile.col") << QStringLiteral("200,0,0")
            << arial;
        row("no xp.col", schemes, "no xp.col")
            << xpNotFound << -1 << puzzle << xp << palette << arial;

        row("configuration of two lines", cfg, "two lines")
            << none << -1 << puzzle << xp << xp << arial;
        row("font size abc", cfg, "font size abc")
            << none << -1 << puzzle << QStringLiteral("sage.col") << QStringLiteral("sage.col")
            << arial;
        row("font size -5", cfg, "font size -5")
            << none << -1 << puzzle << QStringLiteral("sage.col") << QStringLiteral("sage.col")
            << arial;
        row("font size 10000", cfg, "font size 10000")
            << none << -1 << puzzle << QStringLiteral("sage.col") << QStringLiteral("sage.col")
            << arial;
        row("a font that does not exist", cfg, "no such font")
            << none << -1 << puzzle << QStringLiteral("sage.col") << QStringLiteral("sage.col")
            << QStringLiteral("No Such Font Family 18");
    }
    void hostileFiles() {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QStringList, messages);
        QFETCH(int, words);
        QFETCH(QString, outcome);
        QFETCH(QString, scheme);
        QFETCH(QString, colours);
        QFETCH(QString, font);

        Folder folder;
        const QString target = folder.dir.filePath(file);
        const bool large = kind == QLatin1String("200 MB");
        if (large)
            QCOMPARE(writeLargeDictionary(target), words);
        else
            writeBytes(target, hostileBytes(kind));
        if (file == QLatin1String("all.col") && readBytes(target).contains("hostile.col"))
            writeBytes(folder.path("quintrel.cfg"),
                       "x\r\nhostile.col\r\nenglish1.txt\r\nArial\r\n 18 \r\n");
        if (words < 0)
            words = int(readBytes(dataFile(QStringLiteral("english1.txt"))).count('\n'));

        ModalScript script(messageBoxes());
        // Counts the timer ticks the window let through while it was reading the dictionary:
        // the start-up timer has fired, the caption is not yet there.
        std::unique_ptr<Form1> window;
        int ticksDuringLoad = 0;
        qint64 longestWait = 0;
        QElapsedTimer sinceTick;
        QTimer probe;
        probe.setInterval(1);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (!window || !window->startupDone() || !window->Label2()->text().isEmpty())
                return;
            if (ticksDuringLoad++ == 0) {
                // Nothing may start on a half-read dictionary. (Exit stops the load first and
                // then asks; the long-work tests hold that.)
                window->action("mnucreate")->trigger();
            } else {
                longestWait = std::max(longestWait, sinceTick.elapsed());
            }
            sinceTick.restart();
        });

        const bool peakReset = large && resetPeakMemory();
        const qint64 residentBefore = statusKb("VmRSS");
        window = std::make_unique<Form1>(folder.folder());
        probe.start();
        waitForStartUp(*window);
        probe.stop();
        const qint64 peakGrowthKb = statusKb("VmHWM") - residentBefore;

        QCOMPARE(script.texts, messages);
        QCOMPARE(window->Label2()->text(),
                 QStringLiteral("Dictionary: english1.txt (%1 words)").arg(words));
        QCOMPARE(window->wordList().ListCount(), 2 * words);
        if (kind == QLatin1String("invalid UTF-8")) // the line that is not UTF-8 as CP1252
            QVERIFY(wordListItems(*window).contains(QStringLiteral("caf\u00e9")));
        QCOMPARE(window->settings().SchName, scheme);
        QCOMPARE(QStringLiteral("%1 %2")
                     .arg(window->settings().BoardFontName)
                     .arg(window->settings().BoardFontSize),
                 font);
        const SchemeTable& SchCol = sharedColours().SchCol;
        SchemeTable expected{};
        if (colours == QLatin1String("palette")) {
            fillSchemeFromPalette(expected);
        } else if (colours.endsWith(QLatin1String(".col"))) {
            QVERIFY(LoadColScheme(dataFile(QStringLiteral("all.col")), colours, expected).ok);
        } else {
            const QStringList rgb = colours.split(QLatin1Char(','));
            QCOMPARE(SchCol[2], RGB(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()));
            expected = SchCol;
        }
        for (int i = 0; i < kStoredSchemeColours; ++i)
            QCOMPARE(SchCol[i], expected[i]);

        // Every file is whole: the configuration has its five lines, nothing else was left.
        const QStringList cfgLines = linesOf(readBytes(folder.path("quintrel.cfg")));
        QCOMPARE(cfgLines.size(), 5);
        if (file == QLatin1String("quintrel.cfg") && scheme == QLatin1String("xp.col")) {
            QCOMPARE(cfgLines[1], QStringLiteral("xp.col")); // read as damaged, written afresh
            QCOMPARE(cfgLines[4], QStringLiteral(" 18 "));
        }
        QCOMPARE(folderEntries(folder.folder()),
                 QStringList({"all.col", "english1.txt", "quintrel.cfg"}));

        if (large) {
            qInfo("200 MB dictionary: %d words, peak memory growth %lld KB, %d timer ticks during "
                  "the load, longest wait between them %lld ms",
                  words, peakGrowthKb, ticksDuringLoad, longestWait);
            QVERIFY2(ticksDuringLoad > 0, "the window let no timer run while it was loading");
            // Bounded by the words taken, not by the file: 200 MB held whole would break it.
            const qint64 boundKb = 32 * 1024 + qint64(words);
            if (!peakReset || kAddressSanitizer)
                qInfo("peak memory not checked here");
            else
                QVERIFY2(peakGrowthKb < boundKb, qPrintable(QString::number(peakGrowthKb)));
        }

        // The window goes on: a new puzzle where there are words enough, a message otherwise.
        QVERIFY(window->pw(1)->isEnabled());
        click(window->cmdcreate());
        if (outcome == QLatin1String("puzzle")) {
            QTRY_VERIFY(!window->pw(1)->text().isEmpty());
            QCOMPARE(script.texts, messages);
            const QString first = window->pw(1)->text();
            click(window->pw(1));
            click(window->wn(1));
            QCOMPARE(window->Lts(board::targetPoint(1, 1))->text(), first.left(1));
            QCOMPARE(window->Lts(board::targetPoint(1, 4))->text(), first.right(1));
            const QFontInfo shown(window->Lts(0)->font());
            QVERIFY(QFontDatabase::families().contains(shown.family()));
        } else {
            QTRY_COMPARE(script.texts, messages + QStringList{outcome});
            QCOMPARE(window->wordList().ListCount(), 2 * words); // reloaded, all back
            for (int i = 1; i <= board::kWordCount; ++i)
                QCOMPARE(window->pw(i)->text(), QString());
        }
    }

    void exitWithAnUnwritableConfiguration_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("no space left") << "no space left";
        QTest::newRow("a folder in the way of quintrel.cfg") << "folder in the way";
        QTest::newRow("read-only program folder") << "read-only";
    }
    void exitWithAnUnwritableConfiguration() {
        QFETCH(QString, fault);
        if (fault == QLatin1String("read-only") && !permissionsBind())
            QSKIP("running as root, where permissions do not stop writes; the other rows "
                  "make the write fail instead");
        Folder folder;
        const QString cfg = folder.path("quintrel.cfg");
        writeBytes(cfg, "stamp\r\nsage.col\r\nenglish1.txt\r\nArial\r\n 18 \r\n");
        ModalScript script(messageBoxes({"Yes", "Ok"}));
        Form1 window(folder.folder());
        window.show();
        waitForStartUp(window);
        QCOMPARE(script.texts, QStringList());
        window.settings().BoardFontSize = 20; // a change that Exit would save

        if (fault == QLatin1String("folder in the way")) {
            QVERIFY(QFile::remove(cfg));
            QVERIFY(QDir(folder.folder()).mkdir(QStringLiteral("quintrel.cfg")));
        }
        const QByteArray before = readBytes(cfg);
        const QStringList files = folderEntries(folder.folder());
        {
            std::optional<NoSpaceLeft> full;
            std::optional<ReadOnlyFolder> readOnly;
            if (fault == QLatin1String("no space left"))
                full.emplace();
            if (fault == QLatin1String("read-only"))
                readOnly.emplace(folder.folder());
            window.action("cmdexitx")->trigger();
        }
        QCOMPARE(script.texts, QStringList({"Exit?", "Configuration file:\n" + cfg +
                                                         "\ncould not be accessed, options "
                                                         "not saved"}));
        QVERIFY(!window.isVisible());                    // the exit went on
        QCOMPARE(folderEntries(folder.folder()), files); // no temporary file left behind
        if (fault == QLatin1String("folder in the way"))
            QVERIFY(QFileInfo(cfg).isDir());
        else
            QCOMPARE(readBytes(cfg), before);
    }

    void schemeEditorWriteFails_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        const QString addError = QStringLiteral("Error in adding Color Scheme:\nmine.col");
        const QString updateError = QStringLiteral("Error in updating Color Scheme:\nsage.col");
        QTest::newRow("add, no space left") << "add"
                                            << "no space left" << addError;
        QTest::newRow("add, read-only folder") << "add"
                                               << "read-only" << addError;
        QTest::newRow("replace, no space left") << "replace"
                                                << "no space left" << updateError;
        QTest::newRow("replace, newall.cox is a folder") << "replace"
                                                         << "newall.cox" << updateError;
        QTest::newRow("replace, read-only folder") << "replace"
                                                   << "read-only" << updateError;
        QTest::newRow("delete, no space left") << "delete"
                                               << "no space left" << updateError;
        QTest::newRow("delete, newall.cox is a folder") << "delete"
                                                        << "newall.cox" << updateError;
        QTest::newRow("delete, read-only folder") << "delete"
                                                  << "read-only" << updateError;
    }
    void schemeEditorWriteFails() {
        QFETCH(QString, edit);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        if (fault == QLatin1String("read-only") && !permissionsBind())
            QSKIP("running as root, where permissions do not stop writes; the other rows "
                  "make the write fail instead");
        Folder folder;
        const QString allCol = folder.path("all.col");
        const QString cox = folder.path("newall.cox");
        ModalScript script(messageBoxes());
        Form1 window(folder.folder());
        window.show();
        waitForStartUp(window);

        const Act yes = clickButton(QStringLiteral("Yes"));
        const Act ok = clickButton(QStringLiteral("OK"));
        const Act first = edit == QLatin1String("add") ? typeName(QStringLiteral("Mine")) : yes;
        ModalScript dialogs(optionsBoxes({first, ok, first, ok}));

        const QByteArray before = readBytes(allCol);
        QStringList filesBefore, filesAfterFault, listBefore, listAfterFault, listAfterRetry;
        QByteArray afterFault, afterRetry;
        SchemeTable written{};
        const bool opened = inOptions(window, [&](Form6* form) {
            pickScheme(form, QStringLiteral("sage"));
            form->ContrastV()->setValue(40); // colours that differ from those stored for sage
            written = sharedColours().SchCol;
            BoxControl* button = edit == QLatin1String("add")       ? form->AddSch()
                                 : edit == QLatin1String("replace") ? form->RepSch()
                                                                    : form->DelSch();
            if (fault == QLatin1String("newall.cox"))
                QDir(folder.folder()).mkdir(QStringLiteral("newall.cox"));
            filesBefore = folderEntries(folder.folder());
            listBefore = itemTexts(form->List1());
            {
                std::optional<NoSpaceLeft> full;
                std::optional<ReadOnlyFolder> readOnly;
                if (fault == QLatin1String("no space left"))
                    full.emplace();
                if (fault == QLatin1String("read-only"))
                    readOnly.emplace(folder.folder());
                click(button);
            }
            afterFault = readBytes(allCol);
            filesAfterFault = folderEntries(folder.folder());
            listAfterFault = itemTexts(form->List1());
            // The same edit once the folder can be written again.
            QDir(folder.folder()).rmdir(QStringLiteral("newall.cox"));
            click(button);
            afterRetry = readBytes(allCol);
            listAfterRetry = itemTexts(form->List1());
        });
        QVERIFY(opened);
        QCOMPARE(script.texts, QStringList());

        const QString prompt =
            edit == QLatin1String("add")       ? QStringLiteral("[Enter new Color Scheme name]")
            : edit == QLatin1String("replace") ? QStringLiteral("Replace color scheme: sage")
                                               : QStringLiteral("Delete color scheme: sage");
        const QString done =
            edit == QLatin1String("add")       ? QStringLiteral("Color Scheme: Mine added")
            : edit == QLatin1String("replace") ? QStringLiteral("Color Scheme: sage.col replaced")
                                               : QStringLiteral("Color Scheme: sage.col deleted");
        QCOMPARE(dialogs.texts, QStringList({prompt, message, prompt, done}));

        // The failed write left everything as it was: the file, the folder, the list.
        QCOMPARE(afterFault, before);
        QCOMPARE(filesAfterFault, filesBefore);
        QCOMPARE(listAfterFault, listBefore);

        // The retry wrote the whole new content.
        QStringList expected = linesOf(before);
        const qsizetype sage = expected.indexOf(QStringLiteral("sage.col"));
        if (edit == QLatin1String("add")) {
            expected += schemeBlockLines(QStringLiteral("mine.col"), written);
            QVERIFY(listAfterRetry.contains(QStringLiteral("mine")));
        } else if (edit == QLatin1String("replace")) {
            const QStringList block = schemeBlockLines(QStringLiteral("sage.col"), written);
            for (int i = 0; i < kSchemeBlockLines; ++i)
                expected[sage + i] = block[i];
            QVERIFY(afterRetry != before);
        } else {
            expected.remove(sage, kSchemeBlockLines);
            QVERIFY(!listAfterRetry.contains(QStringLiteral("sage")));
        }
        QCOMPARE(linesOf(afterRetry), expected);
        QVERIFY(afterRetry.endsWith("\r\n"));
        if (edit != QLatin1String("add"))
            QCOMPARE(readBytes(cox), afterRetry);

        click(window.cmdcreate());
        QTRY_VERIFY(!window.pw(1)->text().isEmpty());
    }

    void schemeFileDeletedWhileOptionsAreOpen() {
        Folder folder;
        const QString allCol = folder.path("all.col");
        ModalScript script(messageBoxes());
        Form1 window(folder.folder());
        window.show();
        waitForStartUp(window);

        const Act yes = clickButton(QStringLiteral("Yes"));
        const Act ok = clickButton(QStringLiteral("OK"));
        ModalScript dialogs(
            optionsBoxes({ok, yes, ok, yes, ok, typeName(QStringLiteral("Mine")), ok}));
        QStringList filesBeforeAdd, listAfterAdd;
        SchemeTable added{};
        const bool opened = inOptions(window, [&](Form6* form) {
            QVERIFY(QFile::remove(allCol));
            pickScheme(form, QStringLiteral("sage")); // the preview cannot read it
            click(form->Command1());                  // nor can Apply
            click(form->RepSch());
            click(form->DelSch());
            filesBeforeAdd = folderEntries(folder.folder());
            added = sharedColours().SchCol;
            click(form->AddSch()); // appending starts a new file
            listAfterAdd = itemTexts(form->List1());
        });
        QVERIFY(opened);
        QCOMPARE(
            dialogs.texts,
            QStringList({"Color Scheme: sage.col not found", "Replace color scheme: sage",
                         "Error in updating Color Scheme:\nsage.col", "Delete color scheme: sage",
                         "Error in updating Color Scheme:\nsage.col",
                         "[Enter new Color Scheme name]", "Color Scheme: Mine added"}));
        QCOMPARE(script.texts, QStringList({"Colour Scheme: sage.col not found"}));
        QCOMPARE(window.settings().SchName, QStringLiteral("xp.col"));
        QCOMPARE(filesBeforeAdd, QStringList({"english1.txt", "quintrel.cfg"})); // nothing written
        QCOMPARE(linesOf(readBytes(allCol)), schemeBlockLines(QStringLiteral("mine.col"), added));
        QCOMPARE(listAfterAdd, QStringList({"mine"}));

        click(window.cmdcreate());
        QTRY_VERIFY(!window.pw(1)->text().isEmpty());
    }

    void dictionaryRemovedBeforeAReload_data() {
        QTest::addColumn<QString>("reload");
        QTest::newRow("the new-puzzle command's reload after a failure") << "failure reload";
        QTest::newRow("LoadDictionary") << "LoadDictionary";
    }
    void dictionaryRemovedBeforeAReload() {
        QFETCH(QString, reload);
        const bool failing = reload == QLatin1String("failure reload");
        Folder folder;
        const QString path = folder.path("english1.txt");
        if (failing)
            writeBytes(path, "ABCD\r\nEFGH\r\nIJKL\r\n"); // too few for any puzzle
        ModalScript script(messageBoxes());
        Form1 window(folder.folder());
        window.show();
        waitForStartUp(window);
        if (!failing) {
            click(window.cmdcreate());
            QTRY_VERIFY(!window.pw(1)->text().isEmpty());
        }
        const QStringList entries = wordListItems(window);
        const QString caption = window.Label2()->text();
        const QString offered = window.pw(1)->text();
        const QStringList files = folderEntries(folder.folder());
        QVERIFY(QFile::remove(path));

        const QString cannotOpen = "Dictionary file:\n" + path + "\ncould not be opened";
        if (failing) {
            click(window.cmdcreate());
            QTRY_COMPARE(script.texts.size(), 2);
            QCOMPARE(script.texts[0], kUnable);
        } else {
            QVERIFY(!window.LoadDictionary(path));
            QCOMPARE(script.texts.size(), 1);
        }
        QVERIFY2(script.texts.last().startsWith(cannotOpen), qPrintable(script.texts.last()));

        // The old list stays, and so do the caption and the board.
        QCOMPARE(wordListItems(window), entries);
        QCOMPARE(window.Label2()->text(), caption);
        QCOMPARE(window.pw(1)->text(), offered);
        QStringList filesLeft = files;
        filesLeft.removeOne(QStringLiteral("english1.txt"));
        QCOMPARE(folderEntries(folder.folder()), filesLeft);

        // And the window goes on with it.
        const qsizetype shown = script.texts.size();
        click(window.cmdcreate());
        if (failing) {
            QTRY_COMPARE(script.texts.size(), shown + 2);
            QCOMPARE(script.texts[shown], kUnable);
        } else {
            QTRY_COMPARE(window.wordList().ListCount(), entries.size() - 1); // a root used
            QVERIFY(!window.pw(1)->text().isEmpty());
            QCOMPARE(script.texts.size(), shown);
        }
    }
};

QTEST_MAIN(TestHostileInputs)
#include "test_hostile_inputs.moc"
