// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ui/about_form.h"
#include "controls/ui/box_control.h"
#include "controls/ui/help_window.h"
#include "display/board_colours.h"
#include "game/ui/main_window.h"
#include "settings/colours.h"

#include "modal.h"
#include "program_folder.h"
#include "test_files.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <sys/stat.h>

namespace {

// Tests the about window and the help window as a player meets them, with clicks, key presses and
// grabbed pixels, and holds the shipped help page against the menus of a real main window. Colour
// tests set the shared colours through useScheme before they open a window. Most help tests open
// the page copied by initTestCase through openHelp, and cleanup hides the help window after each
// test, so one form may serve several tests in a row. Tests of odd files and pictures build their
// own temporary folders with make.
void useScheme(ColourValue background, ColourValue button) {
    SharedColours& colours = sharedColours();
    colours.SchCol.fill(RGB(0, 0, 0));
    // The tests expect entry 2 as the window's background and, through BtnColIdx, entry 4 as the
    // button face. The other entries are black, so a colour taken from the wrong one shows up in
    // the comparisons.
    colours.SchCol[2] = background;
    colours.SchCol[4] = button;
    colours.BtnColIdx = 4;
    colours.InkCol = RGB(28, 28, 28);
}

// Renders the widget into an image, so other windows lying over it on the screen do not matter.
// The point counts pixels of that image, which match the widget's own coordinates at a display
// scale of 1.
QColor pixel(QWidget* widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at);
}

// What the about window looked like while it was open.
struct AboutSeen {
    QColor window;
    // The face behind the text, taken from the palette, where a grabbed pixel could land on a
    // letter; versionText below is the ink itself.
    QColor text;
    QColor button;
    QColor version;
    QColor versionText;
};

AboutSeen lookAt(AboutForm* form) {
    AboutSeen seen;
    // In a window of 410 by 177 this is the point 407, 108. It has to be bare window: a control
    // moved there would have its own colour read instead.
    seen.window = pixel(form, QPoint(form->width() - 3, form->height() / 2 + 20));
    seen.text = form->AboutText()->viewport()->palette().color(QPalette::Base);
    seen.button = pixel(form->aboutok(), QPoint(5, 5));
    seen.version = pixel(form->Label1(), QPoint(3, 3));
    seen.versionText = form->Label1()->palette().color(QPalette::WindowText);
    return seen;
}

// Clicks the link whose text is text in the browser, as the player would.
bool clickLink(QTextBrowser* browser, const QString& text) {
    const QTextCursor found = browser->document()->find(text);
    if (found.isNull())
        return false;
    QTextCursor middle = found;
    // Aims at the middle of the link, since a click at either end could fall beside it. Setting
    // the position also drops the selection, which leaves a plain caret whose rectangle can be
    // asked for.
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    browser->ensureCursorVisible();
    browser->setTextCursor(middle);
    // The rectangle below is in viewport coordinates, so the link has to be scrolled into view
    // first, or the click would land outside the viewport.
    browser->ensureCursorVisible();
    const QPoint at = browser->cursorRect(middle).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
    // Tells only that the click was sent. Callers wait for the new address themselves.
    return true;
}

// How a fixture file is made: a copy of the shipped page, a link, a FIFO, a folder, a sparse file.
enum class Made { Page, Link, Fifo, Folder, Huge, Picture };

// target is the text to write for Page and the goal of the link for Link; the other kinds leave it
// alone. A check that fails in here records the failure but returns from make only, so the calling
// test runs on.
void make(Made how, const QString& path, const QString& target = QString()) {
    switch (how) {
    case Made::Page:
        writeBytes(path, target.toUtf8());
        break;
    case Made::Link:
        QVERIFY(QFile::link(target, path));
        break;
    case Made::Fifo:
        // Nobody writes to this FIFO, so a plain blocking open for reading would wait for good and
        // hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Made::Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    case Made::Huge: {
        // Past the limit by one byte; the start reads as a page, so loading it would show text.
        writeBytes(path, "<html><body>huge</body></html>");
        QFile file(path);
        // 16 << 20 is 16777216, so the file ends up 16777217 bytes long. Only its end is moved,
        // which takes little room where the file system keeps sparse files.
        QVERIFY(file.resize((qint64(16) << 20) + 1));
        break;
    }
    case Made::Picture: {
        // Gives 400 pixels of pure red, the number helpPictures counts. PNG keeps the colour
        // exactly.
        QImage red(20, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path, "PNG"));
        break;
    }
    }
}

bool hasAnchor(const QTextBrowser* browser) {
    return browser->source().toString().contains(QLatin1Char('#'));
}

// Every command of a menu and of its submenus, by its path: "Puzzle > Copy to Clipboard >
// Solution".
void collectCommands(QMenu* menu, const QString& path, QList<QPair<QString, QAction*>>& commands) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        // text() returns a copy, so taking out the & leaves the menu itself unchanged.
        const QString here = path + QStringLiteral(" > ") + action->text().remove(u'&');
        // A submenu's own title is added as well, ahead of its commands, so callers meet it as one
        // more entry.
        commands.append({here, action});
        if (action->menu())
            collectCommands(action->menu(), here, commands);
    }
}

// Resolves tags and entities and folds line breaks and runs of blanks into one space, so a name
// broken over two lines in the page still equals the menu's text.
QString htmlText(const QString& html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

QString shippedPage() {
    return QString::fromUtf8(readBytes(dataFile(QStringLiteral("quintrel.htm"))));
}

// The page from an anchor to the next section heading.
QString pageSection(const QString& html, const QString& anchor) {
    const qsizetype from = html.indexOf(QStringLiteral("name=\"%1\"").arg(anchor));
    if (from < 0)
        return {};
    // The search starts at the anchor, so the anchor has to stand after the opening of its own
    // heading, or the section would end there at once. When no heading follows, indexOf gives -1
    // and the length turns negative, which mid takes as the rest of the page.
    return html.mid(from, html.indexOf(QLatin1String("<h2"), from) - from);
}

// The cells of every row of the first table after the anchor, as plain text.
QList<QStringList> tableRows(const QString& html, const QString& anchor) {
    const qsizetype from = html.indexOf(QStringLiteral("name=\"%1\"").arg(anchor));
    const qsizetype end = html.indexOf(QLatin1String("</table>"), from);
    if (from < 0 || end < 0)
        return {};
    // The lazy match stops at the first closing tag, so each match is one row, and the option lets
    // it run over line breaks. Both patterns want the bare tag: a row or cell with attributes is
    // not found.
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<td>(.*?)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QList<QStringList> rows;
    for (auto r = row.globalMatch(html.mid(from, end - from)); r.hasNext();) {
        QStringList cells;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
            cells << htmlText(c.next().captured(1));
        // A row without td cells, such as one of th headings, yields nothing and is dropped, so
        // callers get data rows only.
        if (!cells.isEmpty())
            rows << cells;
    }
    return rows;
}

} // namespace

class TestAboutHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void aboutText();
    void aboutColoursFollowTheScheme();
    void aboutClosing_data();
    void aboutClosing();

    void helpPageAnchors();
    void helpBackAndForward();
    void helpReloadsOnActivation();
    void helpColours();
    void helpReadableInEveryScheme_data();
    void helpReadableInEveryScheme();
    void helpResize();
    void helpMissingPage();
    void helpRefusesSpecialPages_data();
    void helpRefusesSpecialPages();
    void helpPictures_data();
    void helpPictures();
    void helpExitAndClose();
    void helpEscapeHides_data();
    void helpEscapeHides();
    void helpDescribesEveryMenuCommand();
    void helpKeyTableMatchesTheMenus();
    void folderNamesInThePage_data();
    void folderNamesInThePage();
    void helpNamesTheFoldersInUse();

private:
    Form4* openHelp(const QString& AppDir);

    QTemporaryDir m_dir;
    // The path of m_dir with a closing slash, as the tests append file names to it directly.
    QString m_appDir;
};

void TestAboutHelp::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_appDir = m_dir.path() + QLatin1Char('/');
    // Needs QUINTREL_DATA_DIR to name the folder of the shipped files. When it is unset, the page
    // is looked for at /quintrel.htm, and the message of a failed copy shows that path.
    const QString page = qEnvironmentVariable("QUINTREL_DATA_DIR") + "/quintrel.htm";
    QVERIFY2(QFile::copy(page, m_appDir + "quintrel.htm"), qPrintable(page));
    useScheme(RGB(200, 220, 240), RGB(240, 200, 160));
}

// Runs after each test, failed ones included. The form is hidden and not deleted, and there may be
// none at all after a test that closed it or never opened it.
void TestAboutHelp::cleanup() {
    if (Form4* form = helpWindow())
        form->hide();
}

void TestAboutHelp::aboutText() {
    // The :: picks the free function; without it the name would mean this test slot.
    const QString text = ::aboutText();
    QVERIFY(text.endsWith(QLatin1String("\r\n")));
    // The closing line break goes first, as split would otherwise add a ninth, empty line.
    const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 8);
    QVERIFY(lines[0].startsWith(QLatin1String("Quintrel - ")));
    QVERIFY(lines[2].isEmpty());
    QCOMPARE(lines[3], QStringLiteral("Place 5 4-letter words in a star grid"));
    QVERIFY(lines[4].isEmpty());

    AboutForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("About Quintrel"));
    QCOMPARE(form.Label1()->text(), QStringLiteral("Version 1.0"));
    QCOMPARE(form.aboutok()->Caption(), QStringLiteral("OK"));
    // toPlainText puts a bare \n between lines, so the window's text is split at \n where the
    // source was split at \r\n.
    QCOMPARE(form.AboutText()->toPlainText().split(QLatin1Char('\n')), lines);
    QCOMPARE(form.size(), QSize(410, 177));
}

// Each showing paints the window in the scheme of that moment.
void TestAboutHelp::aboutColoursFollowTheScheme() {
    struct Scheme {
        ColourValue background;
        ColourValue button;
        ColourValue buttonInk; // dark on a light face, light on a dark one
    };
    for (const Scheme scheme : {Scheme{RGB(200, 220, 240), RGB(240, 200, 160), RGB(28, 28, 28)},
                                Scheme{RGB(40, 90, 40), RGB(180, 30, 30), RGB(240, 240, 240)}}) {
        useScheme(scheme.background, scheme.button);
        AboutSeen seen;
        // The script has to stand before mnuabout is called, because the window is open only
        // during that call. seen is filled from inside it and compared afterwards.
        ModalScript modal(clickButton(QStringLiteral("OK"), [&seen](QWidget* window) {
            seen = lookAt(qobject_cast<AboutForm*>(window));
        }));
        mnuabout(nullptr);
        // Without this check, a window that never came up would leave seen with invalid colours
        // and look like a fault of the scheme.
        QVERIFY(modal.answered());
        QCOMPARE(seen.window, toQColor(scheme.background));
        QCOMPARE(seen.text, toQColor(scheme.background));
        QCOMPARE(seen.button, toQColor(scheme.button));
        QCOMPARE(seen.version, toQColor(scheme.button));
        // useScheme sets InkCol to 28, 28, 28 in both rounds, yet on the dark red face the text
        // has to come out as 240, 240, 240: the ink is fitted to the face it stands on.
        QCOMPARE(seen.versionText, toQColor(scheme.buttonInk));
    }
}

void TestAboutHelp::aboutClosing_data() {
    QTest::addColumn<QString>("how");
    // Tells the two ways of leaving apart: OK and Escape hide the form and keep it, while a press
    // on the text or the close box deletes it.
    QTest::addColumn<bool>("unloaded");
    QTest::newRow("OK") << "ok" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("press on the text") << "text" << true;
    QTest::newRow("close box") << "close" << true;
}

void TestAboutHelp::aboutClosing() {
    QFETCH(QString, how);
    QFETCH(bool, unloaded);
    // The QPointer turns null when the form is deleted, which is how a deleted form is told from a
    // hidden one.
    QPointer<AboutForm> form = aboutForm();
    ModalScript modal([how](QWidget* window) {
        auto* about = qobject_cast<AboutForm*>(window);
        if (how == "ok")
            QTest::mouseClick(about->aboutok(), Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(about, Qt::Key_Escape);
        else if (how == "text")
            QTest::mousePress(about->AboutText()->viewport(), Qt::LeftButton);
        else
            about->close();
    });
    mnuabout(nullptr);
    QVERIFY(modal.answered());
    if (unloaded) {
        // The deletion may come only once the event loop runs, so it is waited for. After it,
        // aboutForm() has to supply a form again.
        QTRY_VERIFY(form.isNull());
        QVERIFY(aboutForm() != nullptr);
    } else {
        // Gives a pending deletion time to happen, so that a form about to go is not mistaken for
        // one that is kept.
        QTest::qWait(20);
        QVERIFY(!form.isNull());
        QVERIFY(!form->isVisible());
        QCOMPARE(aboutForm(), form.data());
    }
}

void TestAboutHelp::folderNamesInThePage_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("shown");
    // Both marks and the words between them go, and the name held under the key config takes their
    // place.
    QTest::newRow("one folder") << QByteArray("<td><!--folder:config-->here<!--/folder--></td>")
                                << QByteArray("<td>/home/ann/.config/Quintrel/</td>");
    QTest::newRow("two in a line")
        << QByteArray("<!--folder:data-->a<!--/folder--> and <!--folder:shipped-->b<!--/folder-->")
        << QByteArray("/home/ann/.local/share/Quintrel/ and /usr/share/quintrel/");
    // The key other is not in the table of names, so the marks are taken out but the words between
    // them stay.
    QTest::newRow("an unknown key keeps its text")
        << QByteArray("<!--folder:other-->kept<!--/folder-->") << QByteArray("kept");
    QTest::newRow("an unclosed mark is left as it is")
        << QByteArray("x <!--folder:config-->y") << QByteArray("x <!--folder:config-->y");
    // The schemes folder in the test's table has &, < and > in its name, which would be read as
    // markup if they went into the page as they are.
    QTest::newRow("a folder name is escaped") << QByteArray("<!--folder:schemes--><!--/folder-->")
                                              << QByteArray("/home/a&amp;b/&lt;x&gt;/");
    QTest::newRow("no marks") << QByteArray("<p>plain</p>") << QByteArray("<p>plain</p>");
}

void TestAboutHelp::folderNamesInThePage() {
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, shown);
    const QHash<QString, QString> names{{"config", "/home/ann/.config/Quintrel/"},
                                        {"data", "/home/ann/.local/share/Quintrel/"},
                                        {"shipped", "/usr/share/quintrel/"},
                                        {"schemes", "/home/a&b/<x>/"}};
    QCOMPARE(withFolderNames(page, names), shown);
}

// An installed copy's help page is read from the data folder and names the player's folders.
void TestAboutHelp::helpNamesTheFoldersInUse() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Lays out an installed copy under a temporary root, with usr/bin beside usr/share/quintrel.
    // The config and data folders do not exist yet: their names have to appear in the page all the
    // same.
    QVERIFY(QDir().mkpath(root.filePath("usr/bin")));
    QVERIFY(QDir().mkpath(root.filePath("usr/share/quintrel")));
    QVERIFY(
        QFile::copy(m_appDir + "quintrel.htm", root.filePath("usr/share/quintrel/quintrel.htm")));
    QVERIFY(QFile::copy(dataFile("all.col"), root.filePath("usr/share/quintrel/all.col")));
    const Folders folders = chooseFolders(root.filePath("usr/bin"), false, root.filePath("config"),
                                          root.filePath("data"));
    mnuhelp(nullptr, folders);
    Form4* form = helpWindow();
    if (!QTest::qWaitForWindowActive(form))
        form->activate();
    QCOMPARE(form->PagePath(), root.filePath("usr/share/quintrel/quintrel.htm"));
    QTextBrowser* browser = form->WebBrowser1();
    QTRY_VERIFY(!browser->document()->isEmpty());
    const QString text = browser->toPlainText();
    QVERIFY2(text.contains(root.filePath("config") + "/"), qPrintable(text));
    QVERIFY(text.contains(root.filePath("data") + "/"));
    QVERIFY(text.contains(root.filePath("usr/share/quintrel") + "/"));
    QVERIFY(!text.contains("the program's folder"));
    // The schemes stand in the shipped folder until the player has a file of their own.
    QCOMPARE(helpFolderNames(folders)["schemes"], root.filePath("usr/share/quintrel") + "/");
    QVERIFY(QDir().mkpath(root.filePath("config")));
    QVERIFY(QFile::copy(dataFile("all.col"), root.filePath("config/all.col")));
    // The same folders value now gives another answer, so the presence of config/all.col has to be
    // looked up at each call and not once in chooseFolders.
    QCOMPARE(helpFolderNames(folders)["schemes"], root.filePath("config") + "/");
}

// Returns the program's own help window, shown and with its activation run, since activation is
// what loads the page afresh. Callers must not delete the form, and need a QPointer if they close
// it, because closing deletes it.
Form4* TestAboutHelp::openHelp(const QString& AppDir) {
    mnuhelp(nullptr, AppDir);
    Form4* form = helpWindow();
    if (!QTest::qWaitForWindowActive(form))
        form->activate(); // a window system that does not hand out activation
    return form;
}

// Every line of the contents leads to an anchor of the page.
void TestAboutHelp::helpPageAnchors() {
    QFile file(m_appDir + "quintrel.htm");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression link(QStringLiteral(R"re(href="#(\w+)")re"));
    QStringList targets;
    for (auto it = link.globalMatch(html); it.hasNext();)
        targets << it.next().captured(1);
    // Asks for a fair number of links, so that a page whose links no longer fit the pattern fails
    // here instead of passing through an empty loop.
    QVERIFY(targets.size() >= 10);
    for (const QString& target : targets)
        QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(target)), qPrintable(target));
}

void TestAboutHelp::helpBackAndForward() {
    Form4* form = openHelp(m_appDir);
    QTextBrowser* browser = form->WebBrowser1();
    QTRY_VERIFY(!browser->document()->isEmpty());
    const QUrl page = browser->source();
    QVERIFY(!hasAnchor(browser));

    // Right after opening there is no "#" in the address: Back does nothing.
    QTest::mouseClick(form->Command1(), Qt::LeftButton);
    QCOMPARE(browser->source(), page);

    QVERIFY(clickLink(browser, QStringLiteral("How to play")));
    // The address may change only when the event loop runs, so it is waited for; the scroll bar
    // then shows that the view moved along with it.
    QTRY_VERIFY(hasAnchor(browser));
    QCOMPARE(browser->source().fragment(), QStringLiteral("play"));
    QVERIFY(browser->verticalScrollBar()->value() > 0);
    QVERIFY(clickLink(browser, QStringLiteral("Back to the contents")));
    QTRY_COMPARE(browser->source().fragment(), QStringLiteral("contents"));

    // The pages visited are now the plain page, play and contents, with the last one showing. Back
    // leads to play, Forward returns to contents, and two more steps back lead over play to the
    // plain page.
    QTest::mouseClick(form->Command1(), Qt::LeftButton);
    QCOMPARE(browser->source().fragment(), QStringLiteral("play"));
    QTest::mouseClick(form->Command2(), Qt::LeftButton);
    QCOMPARE(browser->source().fragment(), QStringLiteral("contents"));
    QTest::mouseClick(form->Command1(), Qt::LeftButton);
    QTest::mouseClick(form->Command1(), Qt::LeftButton);
    QCOMPARE(browser->source(), page);

    // Back at the plain address, Forward does nothing either.
    QTest::mouseClick(form->Command2(), Qt::LeftButton);
    QCOMPARE(browser->source(), page);
}

// Coming back to the help window shows the page from its top, read afresh.
void TestAboutHelp::helpReloadsOnActivation() {
    Form4* form = openHelp(m_appDir);
    QTextBrowser* browser = form->WebBrowser1();
    QVERIFY(clickLink(browser, QStringLiteral("The files beside the program")));
    QTRY_VERIFY(hasAnchor(browser));
    QVERIFY(browser->verticalScrollBar()->value() > 0);

    QWidget other;
    other.show();
    other.activateWindow();
    // The other window must really become active first, or activating the form again would be no
    // change and reload nothing. Unlike openHelp, this test has no way round a window system that
    // does not hand out activation.
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTRY_VERIFY(!hasAnchor(browser));
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
}

void TestAboutHelp::helpColours() {
    useScheme(RGB(10, 60, 110), RGB(250, 240, 90));
    Form4* form = openHelp(m_appDir);
    QCOMPARE(form->palette().color(QPalette::Window), toQColor(RGB(10, 60, 110)));
    // This point near the top right corner has to be bare window, clear of the buttons and the
    // browser.
    QCOMPARE(pixel(form, QPoint(form->width() - 3, 10)), toQColor(RGB(10, 60, 110)));
    for (QPushButton* button : {form->Command1(), form->Command2(), form->Command3()})
        QCOMPARE(button->palette().color(QPalette::Button), toQColor(RGB(250, 240, 90)));
    // Puts back the scheme of initTestCase for the tests that set none of their own.
    useScheme(RGB(200, 220, 240), RGB(240, 200, 160));
}

// The buttons' captions and the page read well on the scheme's faces; a dark scheme darkens the
// page too, rather than leaving a white page in a dark window.
void TestAboutHelp::helpReadableInEveryScheme_data() {
    QTest::addColumn<ColourValue>("background");
    QTest::addColumn<ColourValue>("button");
    QTest::addColumn<bool>("darkPage");
    QTest::newRow("light") << RGB(200, 220, 240) << RGB(240, 200, 160) << false;
    QTest::newRow("dark") << RGB(30, 32, 40) << RGB(60, 64, 72) << true;
    // Window and buttons pull apart here: the captions must be fitted to the light button face,
    // while the page still turns dark with the background.
    QTest::newRow("dark, light buttons") << RGB(26, 44, 34) << RGB(200, 210, 190) << true;
}

void TestAboutHelp::helpReadableInEveryScheme() {
    QFETCH(ColourValue, background);
    QFETCH(ColourValue, button);
    QFETCH(bool, darkPage);
    useScheme(background, button);
    Form4* form = openHelp(m_appDir);
    for (QPushButton* command : {form->Command1(), form->Command2(), form->Command3()}) {
        const QPalette palette = command->palette();
        QCOMPARE(palette.color(QPalette::Button), toQColor(button));
        // Asks for enough contrast and not for a fixed ink, so the ink is free to differ from
        // scheme to scheme.
        QVERIFY2(contrastRatio(palette.color(QPalette::ButtonText), toQColor(button)) >=
                     kReadableContrast,
                 qPrintable(command->text()));
    }
    const QPalette page = form->WebBrowser1()->viewport()->palette();
    const QColor base = page.color(QPalette::Base);
    // In a dark scheme the page's base must be the scheme's background itself; in a light one it
    // must differ from it.
    QCOMPARE(base == toQColor(background), darkPage);
    QVERIFY(contrastRatio(page.color(QPalette::Text), base) >= kReadableContrast);
    QTextBrowser* browser = form->WebBrowser1();
    QTRY_VERIFY(!browser->document()->isEmpty());
    // The cursor ends behind the found text, so charFormat gives the format of the link's last
    // character. If the text is not found, the format is no anchor and the next check fails.
    const QTextCursor link = browser->document()->find(QStringLiteral("How to play"));
    QVERIFY(link.charFormat().isAnchor());
    const QColor linkColour = link.charFormat().foreground().color();
    QVERIFY2(contrastRatio(linkColour, base) >= kReadableContrast, qPrintable(linkColour.name()));
    useScheme(RGB(200, 220, 240), RGB(240, 200, 160));
    form->activate();
}

void TestAboutHelp::helpResize() {
    Form4* form = openHelp(m_appDir);
    QTextBrowser* browser = form->WebBrowser1();
    form->resize(600, 500);
    QTRY_COMPARE(form->size(), QSize(600, 500));
    const QSize outer = form->frameGeometry().size();
    // The frame's size depends on the window system, so the outer size is measured. With a frame
    // that adds nothing, 600 by 500 leaves a browser of 592 by 440.
    QCOMPARE(browser->size(), QSize(outer.width() - 8, outer.height() - 32 - 28));

    // Shrunk below the browser's margins, the browser keeps its last size, and nothing is shown.
    const QSize before = browser->size();
    form->resize(1, 1);
    QTest::qWait(50);
    QCOMPARE(browser->size(), before);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Later tests may get this same form, so it goes back to an ordinary size.
    form->resize(479, 375);
}

// A missing page shows the browser's empty page and no message.
void TestAboutHelp::helpMissingPage() {
    QTemporaryDir empty;
    // Has to come before the page is opened. It also makes the warning a demand: the test fails if
    // no such message arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No document for")));
    Form4* form = openHelp(empty.path() + QLatin1Char('/'));
    QVERIFY(form->WebBrowser1()->document()->isEmpty());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // A message box opened by a queued call would not be up at the first check, so the event loop
    // runs for a moment before the second.
    QTest::qWait(20);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// A page that is not a plain file of at most 16 MB takes the missing page's way: empty, no message.
void TestAboutHelp::helpRefusesSpecialPages_data() {
    QTest::addColumn<Made>("how");
    QTest::addColumn<QString>("target");
    // Reading /dev/zero never comes to an end, so a loader that read until the end of the file
    // would not return.
    QTest::newRow("linked to /dev/zero") << Made::Link << "/dev/zero";
    QTest::newRow("a FIFO") << Made::Fifo << "";
    QTest::newRow("a folder") << Made::Folder << "";
    QTest::newRow("one byte over 16 MB") << Made::Huge << "";
}

void TestAboutHelp::helpRefusesSpecialPages() {
    QFETCH(Made, how);
    QFETCH(QString, target);
    QTemporaryDir dir;
    make(how, dir.filePath("quintrel.htm"), target);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No document for")));
    Form4* form = openHelp(dir.path() + QLatin1Char('/'));
    QVERIFY(form->WebBrowser1()->document()->isEmpty());
    QTest::qWait(20);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// Pictures come only from plain files of the program folder; the page shows without the others.
void TestAboutHelp::helpPictures_data() {
    QTest::addColumn<QString>("src");
    QTest::addColumn<Made>("how");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("shown");
    QTest::newRow("in the folder") << "red.png" << Made::Picture << "" << true;
    // The @ stands for the program folder, whose temporary path is known only when the test runs.
    QTest::newRow("in the folder, by full path") << "@/red.png" << Made::Picture << "" << true;
    // The kind goes unused in this row, because helpPictures makes no file for a name under /dev/.
    QTest::newRow("/dev/zero") << "/dev/zero" << Made::Page << "" << false;
    QTest::newRow("linked to /dev/zero") << "zero.png" << Made::Link << "/dev/zero" << false;
    QTest::newRow("a FIFO") << "fifo.png" << Made::Fifo << "" << false;
    // The picture itself is a good one, so it can be left out only for where it lies.
    QTest::newRow("outside the folder") << "../red.png" << Made::Picture << "" << false;
}

void TestAboutHelp::helpPictures() {
    QFETCH(QString, src);
    QFETCH(Made, how);
    QFETCH(QString, target);
    QFETCH(bool, shown);
    QTemporaryDir root;
    // One level below root, so that ../red.png lands in root and is removed along with it.
    const QString folder = root.filePath("program");
    QVERIFY(QDir().mkpath(folder));
    src.replace(QLatin1Char('@'), folder);
    if (!src.startsWith(QLatin1String("/dev/")))
        make(how, QDir::cleanPath(QDir(folder).absoluteFilePath(src)), target);
    make(Made::Page, folder + "/quintrel.htm",
         QStringLiteral("<html><body><p>Pictures</p><img src=\"%1\"></body></html>").arg(src));

    // Started from its own folder, as the game usually is: a relative name is found from there too.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    Form4* form = openHelp(folder + QLatin1Char('/'));
    QTextBrowser* browser = form->WebBrowser1();
    QTRY_VERIFY(!browser->document()->isEmpty());
    const QImage page = browser->grab().toImage(); // lays the page out, which loads its pictures
    // The current folder belongs to the whole process, so it is put back, but only after the grab:
    // relative names are looked up while the page is laid out.
    QVERIFY(QDir::setCurrent(before));

    int red = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            red += page.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
    }
    // 400 pixels of pure red are the whole picture at its own size; any other count reads as not
    // shown.
    QCOMPARE(red == 20 * 20, shown);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestAboutHelp::helpExitAndClose() {
    QPointer<Form4> form = openHelp(m_appDir);
    QTest::mouseClick(form->Command3(), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    // Exit only hides the form, so the next opening brings back the same one. Closing deletes it,
    // and the opening after that has to build a new form with its page loaded.
    QCOMPARE(helpWindow(), form.data());

    openHelp(m_appDir);
    QCOMPARE(helpWindow(), form.data());
    form->close();
    QTRY_VERIFY(form.isNull());
    QVERIFY(openHelp(m_appDir) != nullptr);
    QVERIFY(!helpWindow()->WebBrowser1()->document()->isEmpty());
}

// Escape leaves the help window as Exit does, wherever the keyboard is in it.
void TestAboutHelp::helpEscapeHides_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("the page") << "page";
    QTest::newRow("the Forward button") << "forward";
}

void TestAboutHelp::helpEscapeHides() {
    QFETCH(QString, focus);
    QPointer<Form4> form = openHelp(m_appDir);
    // The conditional needs one pointer type for both branches, hence the casts to QWidget.
    QWidget* target = focus == "page" ? static_cast<QWidget*>(form->WebBrowser1())
                                      : static_cast<QWidget*>(form->Command2());
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
    // Time for a pending deletion to come through: Escape has to keep the form, as Exit does.
    QTest::qWait(20);
    QCOMPARE(helpWindow(), form.data());
}

// Each menu has its part of the page, which names every command in it, submenus included.
void TestAboutHelp::helpDescribesEveryMenuCommand() {
    // Declared before the window so that it is destroyed after it: the window's folder stays in
    // place as long as the window lives.
    ProgramFolder fixture;
    Form1 window(fixture.dir.path());
    const QString menus = pageSection(shippedPage(), QStringLiteral("menus"));
    QVERIFY(!menus.isEmpty());
    static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QList<QAction*> titles = window.menuBar()->actions();
    QVERIFY(titles.size() >= 4);
    for (QAction* title : titles) {
        const qsizetype from = menus.indexOf(QStringLiteral("<h3>%1</h3>").arg(title->text().remove(u'&')));
        QVERIFY2(from >= 0, qPrintable(title->text().remove(u'&')));
        // Runs up to the next menu's heading; the + 1 keeps the search from finding this heading
        // again. After the last menu indexOf gives -1, and mid takes the negative length as the
        // rest of the section.
        const QString part = menus.mid(from, menus.indexOf(QLatin1String("<h3>"), from + 1) - from);
        QStringList named;
        for (auto it = bold.globalMatch(part); it.hasNext();)
            named << htmlText(it.next().captured(1));
        QList<QPair<QString, QAction*>> commands;
        // Submenu titles are in this list too, so the page has to name them in bold like the
        // commands.
        collectCommands(title->menu(), title->text().remove(u'&'), commands);
        for (const auto& [path, action] : commands)
            QVERIFY2(named.contains(action->text().remove(u'&')), qPrintable(path));
    }
}

// The page's table of menu keys holds every key a menu command has, and no key it has not.
void TestAboutHelp::helpKeyTableMatchesTheMenus() {
    ProgramFolder fixture;
    Form1 window(fixture.dir.path());
    QList<QPair<QString, QAction*>> commands;
    for (QAction* title : window.menuBar()->actions())
        collectCommands(title->menu(), title->text().remove(u'&'), commands);
    QHash<QString, QKeySequence> table;
    for (const QStringList& cells : tableRows(shippedPage(), QStringLiteral("menukeys"))) {
        // Stops at a row without exactly two cells, before cells[1] is used: the key stands first,
        // the command's path second.
        QCOMPARE(cells.size(), 2);
        // insert would silently replace the key of a path listed twice, so a repeated path fails
        // here.
        QVERIFY2(!table.contains(cells[1]), qPrintable(cells[1]));
        table.insert(cells[1], QKeySequence::fromString(cells[0], QKeySequence::PortableText));
    }
    QHash<QString, QAction*> byPath;
    for (const auto& [path, action] : commands) {
        // Commands without a key are kept as well, so the last loop can tell a path that does not
        // exist from a command that has no such key.
        byPath.insert(path, action);
        if (action->shortcuts().isEmpty())
            continue;
        // Some desktops give a standard command more than one key; the page names one of them.
        QVERIFY2(table.contains(path), qPrintable(path));
        QVERIFY2(action->shortcuts().contains(table[path]),
                 qPrintable(path + ": " + table[path].toString()));
    }
    for (auto row = table.cbegin(); row != table.cend(); ++row) {
        // The way back, from the table to the menus. The path has to be checked first, because
        // byPath[] would add a null pointer for an unknown one and the next line would follow it.
        QVERIFY2(byPath.contains(row.key()), qPrintable(row.key()));
        QVERIFY2(byPath[row.key()]->shortcuts().contains(row.value()), qPrintable(row.key()));
    }
}

// Sets up a QApplication, which the widgets need, so the tests have to run on a display or an
// offscreen platform.
QTEST_MAIN(TestAboutHelp)
#include "test_about_help.moc"
