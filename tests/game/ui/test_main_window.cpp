// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window against fixture program folders: start-up, the new-puzzle command, play
// through the mouse, and leaving.
#include "controls/ui/box_control.h"
#include "controls/ui/msg_form.h"
#include "game/board_geometry.h"
#include "game/ui/board_widgets.h"
#include "game/ui/main_window.h"
#include "settings/colours.h"
#include "settings/scheme_file.h"
#include "settings/ui/options_window.h"
#include "settings/window_settings.h"

#include "modal.h"
#include "program_folder.h"
#include "test_files.h"
#include "word_lists.h"
#include "wrong_board.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

using Fixture = ProgramFolder;

// The macro keeps running the event loop while it waits, so the work the window has queued for
// start-up can go on. It looks at startupDone() again and again for up to 10000 ms and returns as
// soon as it is true.
void waitForStartUp(Form1& window) {
    QTRY_VERIFY_WITH_TIMEOUT(window.startupDone(), 10000);
}

// Reads the face from the palette and not from drawn pixels, so it also works on a window that was
// not shown. Tests that need what is really painted grab a picture and use strongestContrast.
QColor background(QWidget* w) {
    return w->palette().color(QPalette::Window);
}

// Luminance contrast of two colours (WCAG).
double contrast(const QColor& a, const QColor& b) {
    // Relative luminance runs from 0 for black to 1 for white. The three weights add up to 1, so
    // white, with each channel at 1, comes to exactly 1.
    auto lum = [](const QColor& c) {
        // A channel of 0 to 255 is first brought to 0 to 1, then freed of the screen's gamma; very
        // dark values take the straight branch. A channel of 255 becomes (1 + 0.055) / 1.055 = 1,
        // and 1 to any power stays 1.
        auto ch = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * ch(c.red()) + 0.7152 * ch(c.green()) + 0.0722 * ch(c.blue());
    };
    // The 0.05 on both sides keeps the divisor above zero even for black. White on black gives
    // 1.05 / 0.05 = 21, the highest ratio there is.
    const double x = lum(a) + 0.05, y = lum(b) + 0.05;
    // The lighter colour goes on top, so the order of the arguments does not matter and the result
    // is at least 1. Callers pass text and face either way round.
    return x > y ? x / y : y / x;
}

// Without a position QTest clicks the centre of the widget. Press and release are delivered before
// the call returns, so callers may check the direct results on the next line.
void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

// The strongest contrast any pixel of the picture has against the face: that of the text's
// core, where glyphs are drawn in full colour.
double strongestContrast(const QImage& picture, const QColor& face) {
    // A ratio of 1 is what two equal colours give, so a picture that is empty or filled with
    // nothing but the face returns 1 and fails the callers' limits.
    double strongest = 1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            strongest = std::max(strongest, contrast(picture.pixelColor(x, y), face));
    return strongest;
}

// A program folder whose configuration names the scheme.
void useScheme(const Fixture& fixture, const QString& scheme) {
    // The configuration is five lines, each ending in CR LF: the scheme is the second, the
    // dictionary the third, the board's font the fourth and its size, between spaces, the fifth.
    // The dictionary is given here with its full path. Write this before the window is built,
    // since start-up reads it.
    writeBytes(fixture.path("quintrel.cfg"), "x\r\n" + scheme.toUtf8() + "\r\n" +
                                                 fixture.path("english1.txt").toUtf8() +
                                                 "\r\nArial\r\n 18 \r\n");
}

// Sends the move straight to the widget and leaves the real pointer where it is, so the tests do
// not depend on where the desktop's pointer rests.
void hover(QWidget* w) {
    const QPointF at(w->rect().center());
    // No button is down, so this is a plain move and not a drag. The event needs the position
    // twice, in the widget's own coordinates and on the screen.
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

} // namespace

// Clicks the widget under a position of the window's inner area, as the pointer would.
QWidget* clickAt(Form1& window, QPointF at) {
    // Positions are relative to the central widget, the area below the menu bar. childAt finds the
    // innermost child there, so a target inside Picture2 is returned and not Picture2 itself. The
    // caller compares the returned widget with the piece it expected; nullptr means that nothing
    // was there and nothing was clicked.
    QWidget* inner = window.centralWidget();
    QWidget* hit = inner->childAt(at.toPoint());
    if (hit)
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(inner, at.toPoint()));
    return hit;
}

// Every text on the window against the face it is drawn on.
void checkTextsReadable(Form1& window) {
    // The text colour is taken from the Active group, so the result is the same whether or not the
    // window has the desktop's focus. A failed check leaves just this lambda, so the labels after
    // it are still checked and reported.
    auto check = [](QWidget* w, const QColor& face) {
        const QColor text = w->palette().color(QPalette::Active, QPalette::WindowText);
        QVERIFY2(
            contrast(text, face) >= 3.0,
            qPrintable(
                QStringLiteral("%1: %2 on %3").arg(w->objectName(), text.name(), face.name())));
    };
    // The numbering differs by kind: the points run from 0 to 9, the targets from 1 to 10 and the
    // words from 1 to 8. Loops throughout the tests depend on this.
    for (int p = 0; p < 10; ++p)
        check(window.Lts(p), background(window.Lts(p)));
    // A target's text is held against the face of Picture2 and not its own, because the board is
    // the surface it is drawn on.
    for (int k = 1; k <= 10; ++k)
        check(window.wn(k), background(window.Picture2()));
    for (int i = 1; i <= 8; ++i)
        check(window.pw(i), background(window.pw(i)));
    check(window.Label2(), background(window.Label2()));
}

// QtTest runs each private slot as a test in the order of declaration, with initTestCase before
// them wherever it stands, and a slot ending in _data fills the rows for its namesake. Each test
// makes its own program folder and window. The fixture is declared first, so the folder outlives
// the window, and a ModalScript comes before the window where start-up itself may open a box. The
// clipboard, the application palette and the shared colours outlast a single test.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // A fresh start makes no puzzle, and the status line says how to make one, until the first.
    void aFreshStartSaysHowToBegin() {
        Fixture fixture;
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        QVERIFY(!window.state().hasPuzzle());
        // The label is looked up by its object name, so renaming it in the window makes this
        // return nullptr.
        auto* status = window.findChild<QLabel*>(QStringLiteral("status"));
        // Each of the three ways to begin must be named, and the failure message prints the whole
        // status text, so a missing one can be seen at once.
        for (const char* way : {"Create", "Ctrl+N", "Today's Puzzle"})
            QVERIFY2(status->text().contains(QLatin1String(way)), qPrintable(status->text()));
        window.newPuzzle();
        // The puzzle need not be there when newPuzzle() returns, so the test waits for it while
        // events run.
        QTRY_VERIFY(window.state().hasPuzzle());
        QCOMPARE(status->text(), window.statusText());
        QVERIFY(!status->text().contains(QLatin1String("Create")));
    }

    // Copy Result waits for the solve, then puts the line to share on the clipboard.
    void copyResultAfterTheDailySolve() {
        Fixture fixture;
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        // A fixed day is passed in, so the shared line can be compared with a constant text
        // whatever day the test runs on.
        const QDate day(2026, 12, 19);
        window.playTodaysPuzzle(day);
        QAction* copy = window.action("mnucopyresult");
        QVERIFY(!copy->isEnabled());
        // homeTarget gives the target a word belongs on, and a zero skips the word. The moves go
        // through play() and not the mouse, since the test is about the result and not the clicks.
        for (int i = 1; i <= 8; ++i)
            if (const int k = window.state().homeTarget(i))
                window.play(Move::dropWord(i, k));
        QTRY_VERIFY_WITH_TIMEOUT(script.texts.contains(QStringLiteral("All Done!")), 1500);
        QTRY_VERIFY(copy->isEnabled());
        // The clipboard belongs to the whole application. Emptying it first means that the text
        // read afterwards can have come from Copy Result and from nothing earlier.
        QGuiApplication::clipboard()->clear();
        copy->trigger();
        const QString text = QGuiApplication::clipboard()->text();
        // Start and end of the line are fixed and are compared separately; what stands between
        // them is left open.
        QVERIFY2(text.startsWith(QStringLiteral("Quintrel daily 19 Dec 2026 · ")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral(" · no hints · streak 1")), qPrintable(text));
    }

    // Nothing a test does may reach the player's own per-user folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // At any size the board keeps the design's proportions: every rectangle the design's times
    // one factor, centred, the fonts with it, and a click lands on the piece drawn under it.
    void theBoardScalesWithTheWindow_data() {
        // Sizes of the inner area. The first is 2 x 356 by 2 x 409, so the factor is exactly 2 and
        // the board fills it. In the other two the height is the limit: 600 / 409 is about 1.47,
        // while 1200 / 356 would be about 3.37.
        QTest::addColumn<QSize>("inner");
        QTest::newRow("twice the design") << QSize(712, 818);
        QTest::newRow("wide") << QSize(1200, 600);
        QTest::newRow("2560 x 1440") << QSize(2560, 1380);
    }
    void theBoardScalesWithTheWindow() {
        QFETCH(QSize, inner);
        Fixture fixture;
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window is larger than its inner area by the menu bar and the status bar. This
        // difference is added to the wanted size, because resize() sets the size of the whole
        // window. It is measured after the window is exposed, when the layout has settled.
        const QSize chrome = window.size() - window.centralWidget()->size();
        window.resize(inner + chrome);
        // A window system may carry out a resize later, so the size is awaited. The geometry
        // checks below would otherwise compare against the old layout.
        QTRY_COMPARE(window.centralWidget()->size(), inner);
        const board::ScaledLayout layout(inner);
        // The smallest factor among the rows is 600 / 409, about 1.47. The limit makes sure that
        // the board really is enlarged and that the checks below are not made at the design size.
        QVERIFY(layout.factor() > 1.4);
        QCOMPARE(window.Picture2()->geometry(), layout.toPixels(board::kBoardRect));
        // Points and targets are children of Picture2, so their geometry counts from the board's
        // corner and needs toBoardPixels. The words, the caption and the buttons lie directly in
        // the inner area and use toPixels.
        for (int p = 0; p < 10; ++p)
            QCOMPARE(window.Lts(p)->geometry(), layout.toBoardPixels(board::pointRect(p)));
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(window.wn(k)->geometry(), layout.toBoardPixels(board::targetRect(k)));
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(window.pw(i)->geometry(), layout.toPixels(board::wordRect(i)));
        QCOMPARE(window.Label2()->geometry(), layout.toPixels(board::kLabel2Rect));
        QCOMPARE(window.cmdcreate()->geometry(),
                 layout.toPixels(board::buttonRect(board::Button::Create)));
        // The button pictures are drawn afresh at the new size, on the screen's own pixels.
        const QPixmap picture = window.cmdcreate()->Picture();
        QCOMPARE(picture.devicePixelRatio(), window.devicePixelRatioF());
        // The design's picture is 16 by 16. At factor 2 on a screen with a pixel ratio of 1 it
        // must be 32 by 32, and with a ratio of 2 it must be 64 by 64.
        QCOMPARE(picture.size(),
                 (QSizeF(16, 16) * layout.factor() * window.devicePixelRatioF()).toSize());
        // Words are designed at 12 points and the board's letters at 18. At factor 2 they must
        // come to 24 and 36 points.
        QCOMPARE(window.pw(1)->font().pointSizeF(), 12 * layout.factor());
        QCOMPARE(window.Lts(0)->font().pointSizeF(), 18 * layout.factor());

        // Clicks at the design positions, mapped through the layout, reach the right pieces.
        QTRY_VERIFY(!window.pw(1)->text().isEmpty() || window.startupDone());
        click(window.cmdcreate());
        QTRY_VERIFY(!window.pw(2)->text().isEmpty());
        const QPointF word = QRectF(layout.toPixels(board::wordRect(2))).center();
        QCOMPARE(clickAt(window, word), window.pw(2));
        QCOMPARE(window.state().SelectedWord(), 2);
        // targetRect counts from the board's corner, so it is moved by the corner of kBoardRect
        // first and scaled after that. Scaling first and adding the unscaled corner would miss the
        // target as soon as the factor is not 1.
        const QPointF target = layout.transform().map(
            QRectF(board::targetRect(3).translated(board::kBoardRect.topLeft())).center());
        // The layout's own hit test and the real widget under the pointer must agree on the same
        // position, since both are asked about what lies there.
        QCOMPARE(layout.hitAt(target), (board::Hit{board::Hit::Kind::Target, 3}));
        QCOMPARE(clickAt(window, target), window.wn(3));
        QString along;
        // The line of target 3 covers the points 1, 2, 3 and 4, so the dropped word must be
        // readable there in this order. Word 2 is the one picked up by the click before.
        for (int p : {1, 2, 3, 4})
            along += window.Lts(p)->text();
        QCOMPARE(along, window.pw(2)->text());
    }

    // The design size is the smallest the window goes; the size the player left it at comes
    // back at the next start, and a damaged file is kept aside.
    void theWindowKeepsItsSize() {
        Fixture fixture;
        // Declared outside the blocks, because the difference measured in the first window is
        // needed again to check the full size of the second.
        QSize chrome;
        {
            // The block ends this window before the next one is built, so the second can learn the
            // size only from what was kept in the program folder.
            Form1 window(fixture.dir.path());
            waitForStartUp(window);
            QCOMPARE(window.centralWidget()->size(), QSize(356, 409));
            // Before the player has resized anything, the window stands exactly at its minimum,
            // which is the design size plus its bars.
            QCOMPARE(window.minimumSizeHint(), window.size());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            chrome = window.size() - window.centralWidget()->size();
            window.resize(QSize(500, 600) + chrome);
            QTRY_COMPARE(window.centralWidget()->size(), QSize(500, 600));
            window.close();
        }
        {
            Form1 window(fixture.dir.path());
            waitForStartUp(window);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_COMPARE(window.centralWidget()->size(), QSize(500, 600));
            QCOMPARE(window.size(), QSize(500, 600) + chrome);
        }
        // Opening for writing cuts the file to nothing, so the size kept by the blocks above is
        // gone and the line below is its whole content.
        QFile damaged(fixture.dir.filePath(QStringLiteral("window.cfg")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("size 9x9\r\n");
        damaged.close();
        {
            ModalScript script(messageBoxes());
            Form1 window(fixture.dir.path());
            waitForStartUp(window);
            // The inner area is back at the design size. Had the damaged file been passed over in
            // favour of the earlier size, this would be 500 by 600.
            QCOMPARE(window.centralWidget()->size(), QSize(356, 409));
            // The player hears once where the file as it was is kept.
            QTRY_COMPARE(script.texts.size(), 1);
            // Only the beginning of the kept file's name is compared; the rest after the dash is
            // left open.
            QVERIFY2(script.texts[0].contains(QStringLiteral("window.cfg.damaged-")),
                     qPrintable(script.texts[0]));
        }
    }

    // No palette, light or dark, shows through: every text keeps its contrast on its face,
    // in a light and in a dark scheme.
    void textsStayReadableUnderAnyPalette_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("darkPalette");
        QTest::newRow("xp, light desktop") << "xp.col" << false;
        QTest::newRow("xp, dark desktop") << "xp.col" << true;
        QTest::newRow("night, light desktop") << "night.col" << false;
        QTest::newRow("night, dark desktop") << "night.col" << true;
    }
    void textsStayReadableUnderAnyPalette() {
        QFETCH(QString, scheme);
        QFETCH(bool, darkPalette);
        // The palette belongs to the whole application and would colour the windows of later
        // tests, so the old one is kept here and set again at the end.
        const QPalette before = QApplication::palette();
        if (darkPalette) {
            QPalette dark;
            // Faces become nearly black and texts nearly white. A widget that takes just one of
            // the two from the desktop and the other from the scheme ends up with too little
            // contrast and is found.
            for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                dark.setColor(role, QColor(40, 40, 40));
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                dark.setColor(role, QColor(235, 235, 235));
            // This has to come before the window is built, so that its widgets start out from the
            // dark palette as they would on a dark desktop.
            QApplication::setPalette(dark);
        }
        Fixture fixture;
        writeBytes(fixture.path("quintrel.cfg"), "x\r\n" + scheme.toUtf8() + "\r\n" +
                                                     fixture.path("english1.txt").toUtf8() +
                                                     "\r\nArial\r\n 18 \r\n");
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        // Makes sure that the named scheme is really in use. If start-up had fallen back to
        // another one, the contrast checks would prove nothing about this row.
        QCOMPARE(window.settings().SchName, scheme);
        checkTextsReadable(window);
        click(window.cmdcreate());
        QTRY_VERIFY(!window.pw(1)->text().isEmpty());
        // The texts are checked twice, first on the empty board and then with a puzzle on it and
        // word 1 picked up, because a picked word has a look of its own.
        click(window.pw(1));
        checkTextsReadable(window);
        QApplication::setPalette(before);
    }

    void layoutFollowsTheDesign() {
        Fixture fixture;
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        // The two spaces at the end belong to the title and are compared with it.
        QCOMPARE(window.windowTitle(), QStringLiteral("Quintrel  "));
        QCOMPARE(window.centralWidget()->size(), QSize(356, 409));
        QCOMPARE(window.Picture2()->geometry(), QRect(2, 4, 351, 317));
        QCOMPARE(window.pw(5)->geometry(), QRect(2, 354, 80, 25));
        QCOMPARE(window.cmdcreate()->geometry(), QRect(330, 382, 22, 22));
        QCOMPARE(window.cmdcreate()->toolTip(), QStringLiteral("Create a New Puzzle"));
        QStringList menus;
        // The items of the menus are run together into one list, in order, with a dash for each
        // separator. Nothing marks where one menu ends, so the titles are compared separately
        // below. The ampersand that marks the access key is taken out, which lets a key change
        // without breaking the test.
        for (QAction* a : window.menuBar()->actions())
            for (QAction* item : a->menu()->actions())
                menus << (item->isSeparator() ? QStringLiteral("-") : item->text().remove(u'&'));
        // The File and Puzzle menus as they always were, the Edit and Play menus between them, the
        // desktop's colours a choice beside the options, the booklet beside Print.
        QCOMPARE(menus, QStringList({"Options",
                                     "Follow the Desktop Colours",
                                     "Load a Dictionary",
                                     "-",
                                     "Help",
                                     "About",
                                     "-",
                                     "Exit",
                                     "-",
                                     "Cancel",
                                     "Undo",
                                     "Redo",
                                     "-",
                                     "Hint",
                                     "Today's Puzzle",
                                     "Play a Puzzle Code...",
                                     "Copy Puzzle Code",
                                     "Copy Result",
                                     "-",
                                     "Pause",
                                     "-",
                                     "Difficulty",
                                     "-",
                                     "Statistics...",
                                     "Create",
                                     "Print",
                                     "Print a Booklet...",
                                     "-",
                                     "Copy to Clipboard",
                                     "Letters",
                                     "-",
                                     "Cancel"}));
        QStringList titles;
        for (QAction* a : window.menuBar()->actions())
            titles << a->text().remove(u'&');
        QCOMPARE(titles, QStringList({"File", "Edit", "Play", "Puzzle"}));
    }

    // The targets and words take the keyboard's focus, yet draw their text where a label
    // without focus draws it.
    void labelsDrawTheirTextAsDesigned() {
        Fixture fixture;
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        click(window.cmdcreate());
        QTRY_VERIFY(window.state().hasPuzzle());
        // One label of each kind is enough: a target, whose parent is the board, and a word, which
        // lies outside it.
        for (QLabel* label :
             {static_cast<QLabel*>(window.wn(3)), static_cast<QLabel*>(window.pw(2))}) {
            // The comparison holds only without focus, since a focused label may be drawn with a
            // mark that the plain one lacks.
            QVERIFY(!label->hasFocus());
            // The plain label gets the same parent, so that it inherits the same style and
            // surroundings, and then takes over what affects the drawing. It is a local object, so
            // it leaves the parent again at the end of each turn.
            QLabel plain(label->parentWidget());
            plain.setFocusPolicy(Qt::NoFocus);
            plain.setAlignment(label->alignment());
            plain.setFrameStyle(label->frameStyle());
            plain.setLineWidth(label->lineWidth());
            plain.setFont(label->font());
            plain.setPalette(label->palette());
            plain.setAutoFillBackground(label->autoFillBackground());
            plain.setText(label->text());
            plain.setGeometry(label->geometry());
            // Compared pixel by pixel, so a text moved by a single pixel fails. grab() draws a
            // widget into a picture even when it is not on the screen, so the plain label need not
            // be shown.
            QCOMPARE(label->grab().toImage(), plain.grab().toImage());
        }
    }

    void shortcutsOnTheCommands_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        // Standard keys such as New or Copy stand for whatever the platform uses, so these rows
        // hold on each desktop. Commands without a standard key are given as text.
        QTest::newRow("new puzzle") << "mnucreate" << QKeySequence(QKeySequence::New);
        QTest::newRow("load a dictionary") << "mnudict" << QKeySequence(QKeySequence::Open);
        QTest::newRow("print") << "mnuprint" << QKeySequence(QKeySequence::Print);
        QTest::newRow("copy the puzzle") << "mnu2clip0" << QKeySequence(QKeySequence::Copy);
        QTest::newRow("copy the solution")
            << "mnu2clip1" << QKeySequence(QStringLiteral("Ctrl+Shift+C"));
        QTest::newRow("help") << "mnuhelp" << QKeySequence(Qt::Key_F1);
        QTest::newRow("exit") << "cmdexitx" << QKeySequence(QStringLiteral("Ctrl+Q"));
        QTest::newRow("options") << "mnucolsch" << QKeySequence(QStringLiteral("Ctrl+,"));
        QTest::newRow("undo") << "mnuundo" << QKeySequence(QKeySequence::Undo);
        QTest::newRow("redo") << "mnuredo" << QKeySequence(QKeySequence::Redo);
        QTest::newRow("hint") << "mnuhint" << QKeySequence(QStringLiteral("Ctrl+H"));
    }
    void shortcutsOnTheCommands() {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        Fixture fixture;
        Form1 window(fixture.dir.path());
        // There is no wait for start-up here: the actions and their keys must exist as soon as the
        // constructor has returned.
        QAction* a = window.action(qPrintable(action));
        QVERIFY(a);
        // An action may carry several shortcuts, as standard keys have more than one on some
        // platforms. The expected one must be among them and need not be the first.
        QVERIFY2(a->shortcuts().contains(keys),
                 qPrintable(QKeySequence::listToString(a->shortcuts())));
    }

    // Each row names a way to prepare the folder, the start of the one message expected, and the
    // dictionary caption at the end. An empty message means that no box may open, and an empty
    // caption that no dictionary is loaded.
    void startUp_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no configuration") << ""
                                          << ""
                                          << "Dictionary: english1.txt (1991 words)";
        // A configured dictionary that is gone is replaced by english1.txt without a message.
        QTest::newRow("configured dictionary missing") << "cfg-missing-dictionary"
                                                       << ""
                                                       << "Dictionary: english1.txt (1991 words)";
        QTest::newRow("configured dictionary kept") << "cfg-small-dictionary"
                                                    << ""
                                                    << "Dictionary: small.txt (2 words)";
        QTest::newRow("no scheme file") << "no-all.col"
                                        << "Colour Scheme: xp.col not found"
                                        << "Dictionary: english1.txt (1991 words)";
        QTest::newRow("scheme block cut short") << "short-all.col"
                                                << "Colour Scheme: xp.col not found"
                                                << "Dictionary: english1.txt (1991 words)";
        QTest::newRow("configuration cannot be written") << "cfg-is-a-folder"
                                                         << ""
                                                         << "Dictionary: english1.txt (1991 words)";
        // The @ stands for the fixture's folder, which is known only when the test runs and is put
        // in there.
        QTest::newRow("no dictionary") << "no-dictionary"
                                       << "Dictionary file:\n@/english1.txt\ncould not be opened"
                                       << "";
    }
    void startUp() {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        // The two arguments say whether the folder gets its english1.txt and its all.col. With
        // false the file is left out, so these two setups need nothing more.
        Fixture fixture(setup != QLatin1String("no-dictionary"),
                        setup != QLatin1String("no-all.col"));
        const QString cfg = fixture.path("quintrel.cfg");
        if (setup == QLatin1String("cfg-missing-dictionary"))
            writeBytes(cfg, "x\r\nxp.col\r\n" + fixture.path("gone.txt").toUtf8() +
                                "\r\nArial\r\n 18 \r\n");
        if (setup == QLatin1String("cfg-small-dictionary")) {
            writeBytes(fixture.path("small.txt"), "WORD\r\nSHIP\r\n");
            writeBytes(cfg, "x\r\nxp.col\r\n" + fixture.path("small.txt").toUtf8() +
                                "\r\nArial\r\n 18 \r\n");
        }
        // A full block is the scheme's name and 13 colour lines. This one stops after two, so the
        // scheme counts as not found although its name is there.
        if (setup == QLatin1String("short-all.col"))
            writeBytes(fixture.path("all.col"), "xp.col\r\n1;1;1\r\n2;2;2\r\n");
        // A folder of that name stands in the way of the file, so it can be neither read nor
        // written. This works even for a user whom file permissions would not stop.
        if (setup == QLatin1String("cfg-is-a-folder"))
            QDir(fixture.dir.path()).mkdir(QStringLiteral("quintrel.cfg"));

        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        QTRY_VERIFY(script.texts.size() == (message.isEmpty() ? 0 : 1) || !message.isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(script.texts, QStringList());
        } else {
            QTRY_COMPARE(script.texts.size(), 1);
            // Only the start is compared, so the message may go on with further details after it.
            QVERIFY2(script.texts[0].startsWith(QString(message).replace("@", fixture.dir.path())),
                     qPrintable(script.texts[0]));
        }
        QCOMPARE(window.Label2()->text(), caption);
        // The second word of the caption is the file name, for example small.txt in "Dictionary:
        // small.txt (2 words)". The tooltip holds the path, which must end in that name.
        if (!caption.isEmpty())
            QVERIFY(window.Label2()->toolTip().endsWith(caption.section(' ', 1, 1)));
        // What waits for the first paint came all the same, and the busy pointer went.
        QVERIFY(!window.windowIcon().isNull());
        QVERIFY(QFontInfo(window.findChild<QLabel*>("statusCode")->font()).fixedPitch());
        // An override pointer applies to the whole application and stays until it is restored, so
        // one left behind would show over each window. nullptr means that none is set.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

        // Whatever happened, the window is readable: ink on the background and on the buttons.
        const QColor ink = toQColor(sharedColours().InkCol);
        // The background must reach 4.5:1 with the ink and the button face 3:1. This also runs for
        // the rows without a usable scheme, where the colours cannot come from the file.
        QVERIFY(contrast(background(window.centralWidget()), ink) >= 4.5);
        QVERIFY(contrast(background(window.pw(1)), ink) >= 3.0);

        if (setup.isEmpty()) {
            // Each line ends in CR LF, so splitting at LF leaves the CR on every part and an empty
            // sixth part after the last line. No configuration existed in this row, so the file
            // read here was written by the start itself, with the dictionary as a bare name.
            const QList<QByteArray> lines = readBytes(cfg).split('\n');
            QCOMPARE(lines.size(), 6); // five lines, each ending in CR LF
            QCOMPARE(lines[1], QByteArray("xp.col\r"));
            QCOMPARE(lines[2], QByteArray("english1.txt\r"));
        }
    }

    // Shown, the window comes up before the rest of start-up: icon, busy pointer and the code's
    // font follow its first paint, once.
    void startUpAfterTheFirstPaint() {
        Fixture fixture(true, true);
        Form1 window(fixture.dir.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window is exposed before the icon is asked for, so here the icon has to come through
        // the first paint. The startUp test never shows its window and covers the other way.
        QTRY_VERIFY(!window.windowIcon().isNull());
        waitForStartUp(window);
        QVERIFY(QFontInfo(window.findChild<QLabel*>("statusCode")->font()).fixedPitch());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // A second paint must not start the work of the first one again. The short wait gives the
        // paint time to happen, and a busy pointer set anew would still be there afterwards.
        window.update();
        QTest::qWait(50);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // The player takes a while to answer a start-up message: the dictionary is still loaded
    // from where the settings name it, once they are all read.
    void aSlowAnswerAtStartUp() {
        Fixture fixture(true, false); // no scheme file: "Colour Scheme: xp.col not found"
        // Started from a folder that holds no dictionary of that name.
        QTemporaryDir elsewhere;
        const QString before = QDir::currentPath();
        // The configuration may name the dictionary without a folder. From this empty directory
        // such a name finds nothing unless it is taken relative to the program folder, so a wrong
        // base shows at once.
        QDir::setCurrent(elsewhere.path());
        // The guard sets the directory back however the test ends, also when a failed check
        // returns early. The current directory belongs to the whole process.
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        QStringList texts;
        ModalScript answer([&](QWidget* modal) {
            auto* box = qobject_cast<MsgForm*>(modal);
            QVERIFY(box);
            texts << box->Label1()->text();
            // The box stays open for 400 ms before its first button is clicked, and events go on
            // in that time, so the rest of start-up could run on too early. The box is the timer's
            // context: if it is gone by then, the click is dropped.
            QTimer::singleShot(400, box, [box] { QTest::mouseClick(box->cmd(0), Qt::LeftButton); });
        });
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        QTRY_VERIFY(answer.answered());
        // Exactly one message: a dictionary looked for in the wrong place would have added a
        // second one here.
        QCOMPARE(texts, QStringList({"Colour Scheme: xp.col not found"}));
        QCOMPARE(window.Label2()->text(), QStringLiteral("Dictionary: english1.txt (1991 words)"));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void menuColourUnlessTheSchemeSaysDefault_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("painted");
        QTest::newRow("xp.col") << "xp.col" << true;
        // The rows with DEFAULT.col and mydefault.col show that case does not matter and that the
        // word may stand anywhere in the name.
        QTest::newRow("default.col") << "DEFAULT.col" << false;
        QTest::newRow("a name holding default") << "mydefault.col" << false;
    }
    void menuColourUnlessTheSchemeSaysDefault() {
        QFETCH(QString, scheme);
        QFETCH(bool, painted);
        Fixture fixture;
        // The xp block again under the scheme's own name.
        QByteArray schemes = readBytes(fixture.path("all.col"));
        const QList<QByteArray> lines = schemes.split('\n');
        schemes += scheme.toUtf8() + "\r\n";
        for (int i = 1; i <= 13; ++i)
            schemes += lines[i] + "\n";
        writeBytes(fixture.path("all.col"), schemes);
        writeBytes(fixture.path("quintrel.cfg"),
                   "x\r\n" + scheme.toUtf8() + "\r\nenglish1.txt\r\nArial\r\n 18 \r\n");
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        // No message means that the added block was found. The check of the menu bar would
        // otherwise speak about a fallback.
        QCOMPARE(script.texts, QStringList());
        QCOMPARE(window.settings().SchName, scheme);
        // The menu bar is coloured through a style sheet, so an empty one means that the desktop's
        // own colours are left in place.
        QCOMPARE(!window.menuBar()->styleSheet().isEmpty(), painted);
    }

    // A menu item that cannot be chosen is drawn dimmed, 3:1 on the menu's face and well
    // apart from the items that can; Hint is one of them while no puzzle is on the board.
    void disabledMenuItemsAreDimmed_data() {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("xp") << "xp.col";
        QTest::newRow("night") << "night.col";
        QTest::newRow("dusk") << "dusk.col";
    }
    void disabledMenuItemsAreDimmed() {
        QFETCH(QString, scheme);
        Fixture fixture;
        useScheme(fixture, scheme);
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.action("mnuhint")->isEnabled());
        QVERIFY(!window.action("mnucopycode")->isEnabled());

        auto* menu = window.findChild<QMenu*>(QStringLiteral("mnuplay"));
        // popup() returns at once, unlike exec(), so the test can go on and take the picture while
        // the menu is open.
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QImage drawn = menu->grab().toImage();
        menu->hide();
        const QColor face = toQColor(sharedColours().SchCol[3]);
        auto textContrast = [&](const char* name) {
            // The action's place is given in logical pixels and the picture is in device pixels,
            // so both corner and size are multiplied by the ratio. With a ratio of 2 an item at
            // (0, 20) is cut out from (0, 40).
            const QRect at = menu->actionGeometry(window.action(name));
            return strongestContrast(drawn.copy(QRect(at.topLeft() * drawn.devicePixelRatio(),
                                                      at.size() * drawn.devicePixelRatio())),
                                     face);
        };
        const double enabled = textContrast("mnutoday");
        const double disabled = textContrast("mnucopycode");
        QVERIFY2(enabled >= 4.5, qPrintable(QString::number(enabled)));
        // The dimmed text has a lower and an upper limit. If the enabled item reaches 9:1, the
        // disabled one must lie between 3:1 and 6:1, which is readable and still clearly
        // different.
        QVERIFY2(disabled >= 3.0 && disabled <= enabled / 1.5,
                 qPrintable(QStringLiteral("%1 beside %2").arg(disabled).arg(enabled)));

        // With a puzzle on the board the same Hint action must become available, which shows that
        // its state follows the board.
        click(window.cmdcreate());
        QTRY_VERIFY(!window.pw(1)->text().isEmpty());
        QVERIFY(window.action("mnuhint")->isEnabled());
    }

    // The status bar takes the scheme's face and ink, as the rest of the window does.
    void statusBarTakesTheScheme_data() {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("xp") << "xp.col";
        QTest::newRow("night") << "night.col";
        QTest::newRow("dusk") << "dusk.col";
    }
    void statusBarTakesTheScheme() {
        QFETCH(QString, scheme);
        Fixture fixture;
        useScheme(fixture, scheme);
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        click(window.cmdcreate());
        QTRY_VERIFY(!window.pw(1)->text().isEmpty());
        // Entry 2 of the scheme is the face of the window and the board, entry 3 that of the menus
        // and entry 4 that of the buttons.
        const QColor board = toQColor(sharedColours().SchCol[2]);
        auto* status = window.findChild<QLabel*>(QStringLiteral("status"));
        QVERIFY(!status->text().isEmpty());
        // One pixel in the middle of the bar stands for its face, so that spot has to be free of
        // text. The colours are compared as plain RGB values.
        const QImage bar = window.statusBar()->grab().toImage();
        QCOMPARE(bar.pixelColor(bar.width() / 2, bar.height() / 2).rgb(), board.rgb());
        const double text = strongestContrast(status->grab().toImage(), board);
        QVERIFY2(text >= 4.5, qPrintable(QString::number(text)));
    }

    // The statistics window and the code's box take the scheme too: text at 4.5:1 or better.
    void dialogsTakeTheScheme_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("action");
        // Two schemes and two commands give four rows, each with a name of its own, such as
        // "night.col code".
        for (const char* scheme : {"xp.col", "night.col"}) {
            QTest::addRow("%s statistics", scheme) << scheme << "mnustats";
            QTest::addRow("%s code", scheme) << scheme << "mnuplaycode";
        }
    }
    void dialogsTakeTheScheme() {
        QFETCH(QString, scheme);
        QFETCH(QString, action);
        Fixture fixture;
        useScheme(fixture, scheme);
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        const QColor board = toQColor(sharedColours().SchCol[2]);
        QPalette seen;
        // The palette is copied while the dialog is open, because the dialog may be gone after it
        // closes. The checks are made later, outside the handler.
        ModalScript answer([&](QWidget* dialog) {
            seen = dialog->palette();
            dialog->close();
        });
        // The commands open their dialogs modally, so trigger() returns only after the handler has
        // closed it. That is why answered() can be checked without waiting.
        window.action(qPrintable(action))->trigger();
        QVERIFY(answer.answered());
        QCOMPARE(seen.color(QPalette::Window), board);
        QVERIFY(contrast(seen.color(QPalette::WindowText), seen.color(QPalette::Window)) >= 4.5);
        QVERIFY(contrast(seen.color(QPalette::Text), seen.color(QPalette::Base)) >= 4.5);
        QVERIFY(contrast(seen.color(QPalette::ButtonText), seen.color(QPalette::Button)) >= 4.5);
    }

    void newPuzzleWithoutDictionary() {
        Fixture fixture(false);
        // One line is too long and the other too short, so the file opens and loads but yields no
        // word. This is a different case from a file that cannot be opened.
        writeBytes(fixture.path("english1.txt"), "TOO LONG\r\nNO\r\n");
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        QCOMPARE(window.Label2()->text(), QStringLiteral("Dictionary: english1.txt (0 words)"));
        QCOMPARE(script.texts, QStringList({"no four-letter words found in english1.txt"}));
        click(window.cmdcreate());
        QTRY_COMPARE(script.texts, QStringList({"no four-letter words found in english1.txt",
                                                "No Dictioary Loaded"}));
        // The words stay enabled, since the command ends with its message before it touches the
        // board. After a search that fails they are disabled, as newPuzzleFailureReloads shows.
        QVERIFY(window.pw(1)->isEnabled());
    }

    // A list that mixes cases, read as written, is offered the letter setting on the status
    // line; choosing it reloads the list, and the choice is there at the next start.
    void theLetterSettingReloadsTheList() {
        Fixture fixture(false);
        // As written these are three different words. With case ignored, Anna and anna become one
        // and two are left, so the caption's count tells which setting the list was read with.
        writeBytes(fixture.path("english1.txt"), "Anna\r\nanna\r\nable\r\n");
        {
            Form1 window(fixture.dir.path());
            waitForStartUp(window);
            QCOMPARE(window.Label2()->text(), QStringLiteral("Dictionary: english1.txt (3 words)"));
            auto* status = window.findChild<QLabel*>(QStringLiteral("status"));
            QVERIFY(status->text().contains(QLatin1String("Puzzle > Letters > Ignore Case")));
            QVERIFY(window.action("mnuletters-as-written")->isChecked());
            window.action("mnuletters-ignore-case")->trigger();
            // The caption is compared without waiting: the choice reloads the list before
            // trigger() returns.
            QCOMPARE(window.Label2()->text(), QStringLiteral("Dictionary: english1.txt (2 words)"));
            // The offer is gone; the empty board's line says how to begin.
            QVERIFY2(!status->text().contains(QLatin1String("Letters")),
                     qPrintable(status->text()));
            QVERIFY(window.action("mnuletters-ignore-case")->isChecked());
            QVERIFY(!window.action("mnuletters-as-written")->isChecked());
        }
        // The first window is gone by now, so the choice can only come from what it stored in the
        // folder.
        Form1 again(fixture.dir.path());
        waitForStartUp(again);
        QCOMPARE(again.chosenLetters().letterCase, LetterCase::IgnoreCase);
        QVERIFY(again.action("mnuletters-ignore-case")->isChecked());
        QCOMPARE(again.Label2()->text(), QStringLiteral("Dictionary: english1.txt (2 words)"));
        QVERIFY(!again.findChild<QLabel*>(QStringLiteral("status"))
                     ->text()
                     .contains(QLatin1String("Letters")));
    }

    // A choice that leaves no word is taken back by the next one.
    void theLetterSettingReloadsAListItEmptied() {
        Fixture fixture(false);
        // Read as written the apostrophe counts, so o'er has four characters and is a word. With
        // letters only it has three and drops out, which leaves the list empty.
        writeBytes(fixture.path("english1.txt"), "o'er\r\n");
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        QCOMPARE(window.Label2()->text(), QStringLiteral("Dictionary: english1.txt (1 words)"));
        window.action("mnuletters-only")->trigger();
        QTRY_COMPARE(window.Label2()->text(), QStringLiteral("Dictionary: english1.txt (0 words)"));
        QCOMPARE(script.texts, QStringList({"no four-letter words found in english1.txt"}));
        // The same action is triggered a second time and so switches the setting back. The list
        // must be read again from the file, as there is nothing left in memory to restore the word
        // from.
        window.action("mnuletters-only")->trigger();
        QTRY_COMPARE(window.Label2()->text(), QStringLiteral("Dictionary: english1.txt (1 words)"));
    }

    void newPuzzleFailureReloads() {
        Fixture fixture(false);
        // The three words share no letter, so no two of them can cross, and there are fewer of
        // them than the eight words a puzzle offers. The search has to fail.
        writeBytes(fixture.path("english1.txt"), "ABCD\r\nEFGH\r\nIJKL\r\n");
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        window.action("mnucreate")->trigger();
        QTRY_COMPARE(script.texts.size(), 1);
        QCOMPARE(script.texts[0], QStringLiteral("Unable to create a puzzle\n"
                                                 "The Dictionary may not have enough words for "
                                                 "this puzzle\nWill reinstate the words used "
                                                 "already ...\nPlease try again"));
        // The list holds six entries although the file has three words, so this number must not be
        // mistaken for the count in the caption. It shows that the words were put back after the
        // failure.
        QCOMPARE(window.wordList().ListCount(), 6);
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(window.pw(i)->text(), QString());
            QVERIFY(!window.pw(i)->isEnabled());
        }
    }

    // After a failed new puzzle, clicks on the old targets bring back neither a word nor its
    // letters.
    void aFailedPuzzleLeavesNothingToClick() {
        // Just eight words, all of which a puzzle would need, so a request soon fails after some
        // have succeeded. The test depends on that change from a filled board to a failed one.
        Fixture fixture(false);
        writeBytes(fixture.path("english1.txt"),
                   "CHAT\r\nCOPS\r\nSHOO\r\nTYPO\r\nSAYS\r\nCOAT\r\nCATS\r\nOPUS\r\n");
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        // Each puzzle gets two words placed and a third held, as a player leaves a board, until
        // the next request fails.
        for (int tries = 0; tries < 20 && script.texts.isEmpty(); ++tries) {
            click(window.cmdcreate());
            // Either outcome ends the wait: a new puzzle, or the message that none could be made.
            QTRY_VERIFY(window.state().hasPuzzle() || !script.texts.isEmpty());
            if (!window.state().hasPuzzle())
                break;
            int placed = 0;
            for (int i = 1; i <= 8 && placed < 2; ++i) {
                // Each word is tried on one target after another until it stays on one. A target
                // may refuse it when its letters do not suit those already on the board, so the
                // click alone says nothing and the view is asked.
                for (int k = 1; k <= 10 && !window.state().view().words[i].target; ++k) {
                    click(window.pw(i));
                    click(window.wn(k));
                    // A click on an occupied target picks up the word lying there. If word i has
                    // no target and is no longer the held one, that is what happened, and a second
                    // click puts the other word back.
                    if (!window.state().view().words[i].target &&
                        window.state().SelectedWord() != i)
                        click(window.wn(k)); // took a word back: put it down again
                }
                placed += window.state().view().words[i].target != 0;
            }
            // The first word still in the tray is picked up and held, so the next request meets a
            // board with a selection on it.
            for (int i = 1; i <= 8; ++i) {
                if (!window.state().view().words[i].target) {
                    click(window.pw(i));
                    break;
                }
            }
            // -1 means that no word is held.
            QVERIFY(window.state().SelectedWord() != -1);
        }
        QTRY_VERIFY(script.texts.size() >= 1);
        QVERIFY(script.texts.last().startsWith(QStringLiteral("Unable to create a puzzle")));
        QTRY_VERIFY(window.startupDone());
        // Each target is clicked and the whole board read again after each click, so a tag left
        // behind on any one of them would show as letters, as a word or as a selection.
        for (int k = 1; k <= 10; ++k) {
            click(window.wn(k));
            for (int p = 0; p < 10; ++p)
                QCOMPARE(window.Lts(p)->text(), QString());
            for (int i = 1; i <= 8; ++i)
                QCOMPARE(window.pw(i)->text(), QString());
            QCOMPARE(window.state().SelectedWord(), -1);
        }
    }

    // A full board with a line that reads no offered word is told so, and not "All Done!";
    // put right, it is.
    void aWrongFullBoardIsNotDone() {
        Fixture fixture;
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        QStringList clicks;
        Puzzle puzzle;
        // Not every puzzle can be filled wrongly, so new ones are made until the finder has a
        // sequence, at most 50 times.
        for (int tries = 0; tries < 50 && clicks.isEmpty(); ++tries) {
            click(window.cmdcreate());
            QTRY_VERIFY(window.state().hasPuzzle());
            for (int i = 1; i <= 8; ++i) {
                // The window counts words from 1 and the arrays of Puzzle from 0, so word 8 goes
                // to index 7.
                puzzle.words[std::size_t(i - 1)] = window.state().puzzle().WordTexts(i);
                puzzle.decoyFlags[std::size_t(i - 1)] = window.state().puzzle().DecoyFlags(i);
            }
            WrongBoardFinder(puzzle).find(clicks);
        }
        QVERIFY(!clicks.isEmpty());
        for (const QString& step : clicks) {
            // A step is a letter and a number: w3 means a click on word 3, and any other letter a
            // click on the target of that number.
            const int n = step.mid(1).toInt();
            click(step[0] == u'w' ? window.pw(n) : window.wn(n));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!script.texts.isEmpty(), 1500);
        QVERIFY2(script.texts.last().startsWith(QStringLiteral("Not yet: the line from ")),
                 qPrintable(script.texts.last()));
        // Long enough for a second message to appear if the check were repeated; the first one had
        // to come within 1500 ms.
        QTest::qWait(1200);
        QCOMPARE(script.texts.size(), 1); // once per full board
        // The clock runs on, since a wrong board is not a solve. playingThroughTheMouse finds the
        // same timer stopped after a right one.
        QVERIFY(window.Timer2().isActive());

        // Everything off, then every solution word where its line reads: "All Done!", once,
        // and not again when the solution is shown and hidden.
        script.expect(boxAnswers({"Yes"}));
        click(window.cmdreset());
        QTRY_COMPARE(script.texts.size(), 2);
        // Decoys belong on no line and are left out. For the others the target is searched whose
        // four solution letters spell the word.
        for (int i = 1; i <= 8; ++i) {
            if (window.state().puzzle().DecoyFlags(i))
                continue;
            for (int k = 1; k <= 10 && !window.state().view().words[i].target; ++k) {
                QString line;
                // targetPoint counts points from 0 and SolutionLetters from 1, hence the added
                // one. Point 0 is read as letter 1.
                for (int j = 1; j <= 4; ++j)
                    line += window.state().puzzle().SolutionLetters(board::targetPoint(k, j) + 1);
                // The same text could fit a target that is already taken, so the target's tag must
                // be zero as well. Clicking a taken one would pick up its word again.
                if (line == window.state().puzzle().WordTexts(i) &&
                    !window.state().position().targetTags[k]) {
                    click(window.pw(i));
                    click(window.wn(k));
                }
            }
        }
        // The messages so far are the wrong board, the question from Reset and now the third, so
        // the count also shows that nothing else was reported in between.
        QTRY_VERIFY_WITH_TIMEOUT(script.texts.size() == 3, 1500);
        QCOMPARE(script.texts.last(), QStringLiteral("All Done!"));
        QTest::mousePress(window.cmdshowsol(), Qt::LeftButton);
        QTest::mouseRelease(window.cmdshowsol(), Qt::LeftButton);
        QTest::qWait(1200);
        QCOMPARE(script.texts.size(), 3);
    }

    // A load that takes long shows its progress; Cancel keeps the list there was, and Exit
    // stops the load first, then asks as it always does.
    // While a load runs, no command that opens a box or starts other work can be reached: the
    // box buttons and the menus' commands are disabled, all but Exit; afterwards they are back.
    void longWorkHoldsTheCommands() {
        Fixture fixture;
        // Lines too long to be words: slow to read, nothing in it; stopped once checked.
        QFile big(fixture.path("big.txt"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QByteArray block;
        // 1 << 20 lines of eight bytes make a block of 8 MiB, and 30 of them give a file of 240
        // MiB. Writing block by block keeps just one of them in memory.
        for (int n = 0; n < (1 << 20); ++n)
            block += "ABCDEFG\n";
        for (int n = 0; n < 30; ++n)
            QCOMPARE(big.write(block), block.size());
        big.close();
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        waitForStartUp(window);
        // With a puzzle on the board the commands that need one, such as Hint, would be available,
        // so finding them disabled is due to the load.
        click(window.cmdcreate());
        QTRY_VERIFY(window.state().hasPuzzle());
        const QStringList held{"mnucreate", "mnuprint", "mnu2clip0",   "mnu2clip1", "mnustats",
                               "mnuabout",  "mnuhelp",  "mnucolsch",   "mnufollow", "mnudict",
                               "mnutoday",  "mnuundo",  "mnuplaycode", "mnuhint"};
        QStringList enabledDuring;
        // The first tick that sees the progress window makes the checks, and a later one presses
        // Cancel. Keeping these apart lets events run after the clicks, so a box opened by one of
        // them would have time to show.
        bool tried = false;
        QTimer during;
        QObject::connect(&during, &QTimer::timeout, [&] {
            auto* progress = window.findChild<QProgressDialog*>(QStringLiteral("progress"));
            if (!progress || !progress->isVisible())
                return;
            if (!tried) {
                tried = true;
                for (const QString& name : held)
                    if (window.action(qPrintable(name))->isEnabled())
                        enabledDuring << name;
                for (BoxControl* button : {window.cmdcreate(), window.cmdreset(), window.cmddict(),
                                           window.cmdshowsol()}) {
                    if (button->isEnabled())
                        enabledDuring << button->objectName();
                    // The disabled buttons are clicked as well. If one reacted, a box would show
                    // up in script.texts or Reset would have cleared the board, both of which are
                    // checked after the load.
                    QTest::mouseClick(button, Qt::LeftButton);
                }
                QVERIFY(window.action("cmdexitx")->isEnabled());
                return;
            }
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        });
        during.start(20);
        QTimer slow;
        // Each time the load lets events run, this timer holds it up for 40 ms. That stretches the
        // load far enough for the progress window to appear on a fast machine too.
        QObject::connect(&slow, &QTimer::timeout, [] { QThread::msleep(40); });
        slow.start(5);
        // The call blocks until the load ends, while the timers above act from inside it. It
        // returns false because the load was cancelled.
        QVERIFY(!window.LoadDictionary(fixture.path("big.txt")));
        slow.stop();
        during.stop();
        QVERIFY(tried);
        QCOMPARE(enabledDuring, QStringList());
        QCOMPARE(script.texts, QStringList()); // no box opened inside the load
        // Undo is left out: no word has been placed yet, so there is nothing to undo and it is
        // rightly still disabled.
        for (const QString& name : held)
            if (name != QLatin1String("mnuundo"))
                QVERIFY2(window.action(qPrintable(name))->isEnabled(), qPrintable(name));
        QVERIFY(window.cmdreset()->isEnabled());
        QVERIFY(window.state().hasPuzzle()); // Reset cleared nothing
    }

    void longWorkCanBeStopped_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("scheme");
        QTest::newRow("cancel, night") << "cancel"
                                       << "night.col";
        QTest::newRow("exit, xp") << "exit"
                                  << "xp.col";
    }
    void longWorkCanBeStopped() {
        QFETCH(QString, how);
        QFETCH(QString, scheme);
        Fixture fixture;
        useScheme(fixture, scheme);
        // 240 MB of lines too long to be words: slow to read, nothing in it.
        QFile big(fixture.path("big.txt"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QByteArray block;
        for (int n = 0; n < (1 << 20); ++n)
            block += "ABCDEFG\n";
        for (int n = 0; n < 30; ++n)
            QCOMPARE(big.write(block), block.size());
        big.close();
        // The answer No keeps the window open after Exit has asked, so the dictionary and the
        // caption can still be examined. The row that cancels never needs it.
        ModalScript script(messageBoxes({"No"}));
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        // Caption and entry count are taken before the load and compared afterwards. Equal values
        // show that the half-read file replaced nothing.
        const QString caption = window.Label2()->text();
        const int entries = window.wordList().ListCount();
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* progress = window.findChild<QProgressDialog*>(QStringLiteral("progress"));
            // The checks and the stop happen once; later ticks return here, also while the
            // progress window is still closing.
            if (seen || !progress || !progress->isVisible())
                return;
            seen = true;
            QVERIFY(progress->labelText().contains(QStringLiteral("big.txt")));
            // In the scheme's colours, its text readable on them.
            const QPalette looks = progress->palette();
            QCOMPARE(looks.color(QPalette::Window), toQColor(sharedColours().SchCol[2]));
            QCOMPARE(looks.color(QPalette::Button), toQColor(sharedColours().SchCol[4]));
            QVERIFY(contrast(looks.color(QPalette::WindowText), looks.color(QPalette::Window)) >=
                    4.5);
            QVERIFY(contrast(looks.color(QPalette::ButtonText), looks.color(QPalette::Button)) >=
                    4.5);
            if (how == QLatin1String("cancel"))
                QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
            else
                window.action("cmdexitx")->trigger();
        });
        poll.start(20);
        // Each time the load lets events run, this one takes a while: the load lasts past the
        // half second after which its progress shows, however fast the machine.
        QTimer slow;
        QObject::connect(&slow, &QTimer::timeout, [] { QThread::msleep(40); });
        slow.start(5);
        QVERIFY(!window.LoadDictionary(fixture.path("big.txt")));
        slow.stop();
        poll.stop();
        QVERIFY(seen);
        QCOMPARE(window.Label2()->text(), caption);
        QCOMPARE(window.wordList().ListCount(), entries);
        // The question follows after the load has unwound, so it is awaited. It must be the single
        // message: stopping a load through Exit is not reported as an error either.
        if (how == QLatin1String("exit"))
            QTRY_COMPARE(script.texts, QStringList({"Exit?"}));
        else
            QVERIFY(script.texts.isEmpty()); // the player stopped it: nothing to report
    }

    void playingThroughTheMouse() {
        Fixture fixture;
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        waitForStartUp(window);
        click(window.cmdcreate());
        QTRY_VERIFY(!window.pw(1)->text().isEmpty());
        QVERIFY(window.Timer2().isActive());
        QStringList offered;
        for (int i = 1; i <= 8; ++i) {
            offered << window.pw(i)->text();
            QVERIFY(window.pw(i)->isEnabled());
        }
        QStringList sorted = offered;
        // The words are offered in alphabetical order regardless of case, so their order gives no
        // hint about which of them are decoys.
        sorted.sort(Qt::CaseInsensitive);
        QCOMPARE(offered, sorted);

        // Pick a word: flat border; over a target the pointer becomes a cross-hair.
        click(window.pw(2));
        QCOMPARE(window.pw(2)->frameStyle(), int(QFrame::Box | QFrame::Plain));
        hover(window.wn(3));
        QCOMPARE(window.cursor().shape(), Qt::CrossCursor);
        hover(window.Lts(4)); // the letters leave the pointer alone
        QCOMPARE(window.cursor().shape(), Qt::CrossCursor);
        hover(window.pw(7));
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);

        // Drop it: its letters appear along the line, its label takes the placed look: fainter
        // than an offered word and in italics, still readable on the button face.
        click(window.wn(3));
        QString along;
        for (int p : {1, 2, 3, 4})
            along += window.Lts(p)->text();
        QCOMPARE(along, window.pw(2)->text());
        const QColor placed = window.pw(2)->palette().color(QPalette::Active, QPalette::WindowText);
        const QColor offeredText =
            window.pw(3)->palette().color(QPalette::Active, QPalette::WindowText);
        const QColor face = background(window.pw(2));
        QVERIFY(contrast(placed, face) >= 4.5);
        // The placed word may have at most three quarters of the offered word's contrast. If an
        // offered word has 10:1, the placed one must lie between 4.5:1 and 7.5:1.
        QVERIFY(contrast(placed, face) < contrast(offeredText, face) * 0.75);
        QVERIFY(window.pw(2)->font().italic());
        QVERIFY(!window.pw(3)->font().italic());

        // Holding the solution button shows the solution and strikes the decoys.
        QTest::mousePress(window.cmdshowsol(), Qt::LeftButton);
        QString shown;
        for (int p = 0; p < 10; ++p)
            shown += window.Lts(p)->text();
        // Ten points with one letter each; an empty point or a doubled letter would change the
        // length.
        QCOMPARE(shown.size(), 10);
        // Each bold or struck flag is a bool and adds 0 or 1. Three of the eight words are decoys,
        // which leaves five for the star's lines.
        int struck = 0;
        for (int i = 1; i <= 8; ++i)
            struck += window.pw(i)->font().strikeOut();
        QCOMPARE(struck, 3);
        QTest::mouseRelease(window.cmdshowsol(), Qt::LeftButton);
        // After the release the board shows the player's own letters again. Point 2 is the second
        // on the line of target 3, so it must hold the second letter of the placed word.
        QCOMPARE(window.Lts(0)->text(), window.state().view().points[0]);
        QCOMPARE(window.Lts(2)->text(), along.mid(1, 1));

        // Take the word back, then drop every solution word at the target its line reads from:
        // a full star gets "All Done!" once.
        click(window.wn(3));
        // Clicking an occupied target picks its word up, so word 2 is held again, although it was
        // not clicked in the tray.
        QCOMPARE(window.state().SelectedWord(), 2);
        for (int i = 1; i <= 8; ++i) {
            if (window.state().puzzle().DecoyFlags(i))
                continue;
            // This loop runs over all targets even after the word was placed. The test for the
            // word's own target inside it prevents a second pair of clicks, which would take up
            // the word again.
            for (int k = 1; k <= 10; ++k) {
                QString line;
                for (int j = 1; j <= 4; ++j)
                    line += window.state().puzzle().SolutionLetters(board::targetPoint(k, j) + 1);
                if (line == window.state().puzzle().WordTexts(i) &&
                    !window.state().position().targetTags[k] &&
                    !window.state().view().words[i].target) {
                    click(window.pw(i));
                    click(window.wn(k));
                }
            }
            QVERIFY(window.state().view().words[i].target);
        }
        QTRY_VERIFY_WITH_TIMEOUT(script.texts.contains(QStringLiteral("All Done!")), 1500);
        // A take-back and the same word put down again: the check is off, no second message.
        // Words 1 and 2 may both be decoys, which stay in the tray: take the first word placed.
        int k = 0;
        for (int i = 1; i <= 8 && !k; ++i)
            k = window.state().view().words[i].target;
        QVERIFY(k);
        // The first click takes the word up and the second puts it back on the same target, so the
        // board is full and right again.
        click(window.wn(k));
        click(window.wn(k));
        QTest::qWait(1200);
        QCOMPARE(script.texts.count(QStringLiteral("All Done!")), 1);
        QVERIFY(!window.Timer2().isActive());

        // Reset: No keeps the board, Yes clears it.
        script.expect(boxAnswers({"No", "Yes"}));
        // Messages are counted from here on relative to what was reported before, so the checks do
        // not depend on the earlier part of the test.
        const qsizetype messages = script.texts.size();
        click(window.cmdreset());
        QTRY_COMPARE(script.texts.size(), messages + 1);
        QVERIFY(!window.Lts(1)->text().isEmpty());
        click(window.cmdreset());
        QTRY_COMPARE(script.texts.size(), messages + 2);
        QCOMPARE(script.texts.last(), QStringLiteral("Clear all User Entries?"));
        for (int p = 0; p < 10; ++p)
            QCOMPARE(window.Lts(p)->text(), QString());
        // Clearing the board starts the clock again, which the solve had stopped.
        QVERIFY(window.Timer2().isActive());
    }

    void choosingADictionary_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("caption");
        QTest::newRow("chosen") << "Small.TXT"
                                << "Dictionary: Small.TXT (2 words)";
        QTest::newRow("cancelled") << ""
                                   << "";
    }
    void choosingADictionary() {
        QFETCH(QString, choice);
        QFETCH(QString, caption);
        Fixture fixture;
        writeBytes(fixture.path("Small.TXT"), "WORD\r\nSHIP\r\n");
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        window.show();
        waitForStartUp(window);
        click(window.cmdcreate());
        QTRY_VERIFY(!window.pw(1)->text().isEmpty());
        const QString before = window.Label2()->text();
        // A file dialog can change the directory of the process, and relative names would then
        // point elsewhere. The directory is compared after the dialog has closed.
        const QString folder = QDir::currentPath();
        const QString words = window.pw(1)->text();

        const QString path =
            choice.startsWith(QLatin1Char('/')) ? choice : fixture.dir.filePath(choice);
        ModalScript answer([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Select a Dictionary file"));
            if (choice.isEmpty()) {
                dialog->reject();
                return;
            }
            acceptFileDialog(dialog, path);
        });
        click(window.cmddict());
        QVERIFY(answer.answered());
        QCOMPARE(QDir::currentPath(), folder);
        QCOMPARE(script.texts, QStringList());
        if (caption.isEmpty()) {
            QCOMPARE(window.Label2()->text(), before);
            QCOMPARE(window.pw(1)->text(), words); // the board stays
            QVERIFY(window.Timer2().isActive());
        } else {
            QCOMPARE(window.Label2()->text(), caption);
            QCOMPARE(window.Label2()->toolTip(), path);
            // The path is kept exactly as chosen. A name changed to small.txt would not be found
            // again on a file system that tells cases apart.
            QCOMPARE(window.settings().DictionaryPath, path); // the case as chosen
            // A new dictionary ends the puzzle made from the old one: the words are emptied and
            // the clock stops. Cancelling, in the branch above, changes neither.
            QCOMPARE(window.pw(1)->text(), QString());
            QVERIFY(!window.Timer2().isActive());
        }
    }

    void unreadableDictionaryKeepsEverything() {
        Fixture fixture;
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        waitForStartUp(window);
        click(window.cmdcreate());
        QTRY_VERIFY(!window.pw(1)->text().isEmpty());
        // A copy of the entries and not a reference, so that the comparison after the failed load
        // is with the earlier state.
        const QStringList entries(window.wordList().Items().begin(),
                                  window.wordList().Items().end());
        QVERIFY(!window.LoadDictionary(fixture.dir.path())); // a folder, not a file
        QCOMPARE(script.texts.size(), 1);
        QVERIFY(script.texts[0].contains(fixture.dir.path()));
        // The content is compared and not just the count, so a list that was emptied and filled
        // with something else would be noticed.
        QCOMPARE(QStringList(window.wordList().Items().begin(), window.wordList().Items().end()),
                 entries);
        QVERIFY(!window.pw(1)->text().isEmpty());
    }

    // A dictionary in which no puzzle exists, large enough for the search to take a while: the
    // window keeps painting and shows the busy pointer while the search runs (the board is
    // disabled just as long).
    void aLongSearchKeepsTheWindowAlive() {
        Fixture fixture(false);
        QByteArray text;
        for (const QString& word : wordsWithoutPuzzle(50000, 5, 100))
            text += word.toUtf8() + "\r\n";
        writeBytes(fixture.path("english1.txt"), text);
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        window.show();
        waitForStartUp(window);

        QWidget* const board = window.Picture2();
        // Counts paint events only while the board is disabled, which is the time of the search.
        // It returns false, so the board still gets each event and is painted as usual.
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint && !static_cast<QWidget*>(watched)->isEnabled())
                    ++paints;
                return false;
            }
        } counter;
        board->installEventFilter(&counter);
        int ticks = 0, busyTicks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] {
            // Ticks before and after the search are passed over, so both counters speak about the
            // search alone.
            if (board->isEnabled())
                return;
            ++ticks;
            const QCursor* pointer = QGuiApplication::overrideCursor();
            // Adds 1 when an override pointer is set and is the busy one. Comparing this count
            // with all the ticks shows that the pointer was there for the whole search and not
            // just at times.
            busyTicks += pointer && pointer->shape() == Qt::BusyCursor;
            // Asks for a repaint, without which an idle board might get no paint event at all and
            // the counter would stay at zero.
            board->update();
        });
        ticker.start(5);
        window.action("mnucreate")->trigger(); // returns once the message has been answered
        ticker.stop();

        QCOMPARE(script.texts.size(), 1);
        QVERIFY(script.texts[0].startsWith(QStringLiteral("Unable to create a puzzle")));
        // Without a single tick the comparison of the two counters would hold as 0 = 0 and prove
        // nothing.
        QVERIFY2(ticks > 0, "no timer ran during the search");
        QCOMPARE(busyTicks, ticks);
        QVERIFY(counter.paints > 0);
    }

    void pointerFollowsTheTable() {
        Fixture fixture;
        Form1 window(fixture.dir.path());
        window.show();
        waitForStartUp(window);
        click(window.cmdcreate());
        QTRY_VERIFY(!window.pw(1)->text().isEmpty());
        hover(window.wn(1)); // nothing held: unchanged
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        click(window.pw(1));
        hover(window.wn(1));
        QCOMPARE(window.cursor().shape(), Qt::CrossCursor);
        hover(window.Lts(0));
        QCOMPARE(window.cursor().shape(), Qt::CrossCursor);
        hover(window.Picture2());
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        hover(window.wn(2));
        QCOMPARE(window.cursor().shape(), Qt::CrossCursor);
        click(window.wn(2)); // placed: nothing held, the pointer stays until it moves
        QCOMPARE(window.cursor().shape(), Qt::CrossCursor);
        // Nothing is held, and a target then leaves the pointer as it is. That kept the arrow at
        // the first hover of this test and keeps the cross-hair here.
        hover(window.wn(5));
        QCOMPARE(window.cursor().shape(), Qt::CrossCursor);
        hover(window.centralWidget());
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        // A word picked up from a target is held without the flat border: cross-hair again.
        click(window.wn(2));
        hover(window.wn(7));
        QCOMPARE(window.cursor().shape(), Qt::CrossCursor);
    }

    void optionsApplyRepaintsAndExitKeepsThem() {
        Fixture fixture;
        ModalScript script(messageBoxes({"Yes"}));
        Form1 window(fixture.dir.path());
        window.show();
        waitForStartUp(window);
        // The scheme is read from the same file independently of the window, so the expected
        // colours are not written down twice.
        SchemeTable sage{};
        QVERIFY(LoadColScheme(fixture.path("all.col"), QStringLiteral("sage.col"), sage).ok);

        QString font;
        ModalScript answer([&](QWidget* w) {
            auto* form = qobject_cast<Form6*>(w);
            QVERIFY(form);
            auto pick = [](QListWidget* list, int row) {
                // The row must be scrolled into view first, because the click goes to a position
                // in the viewport. A row outside it has a rectangle that no click can reach.
                list->scrollToItem(list->item(row));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(row)).center());
            };
            // The list shows the schemes without their ending, so sage here becomes sage.col in
            // the settings.
            const auto schemes = form->List1()->findItems(QStringLiteral("sage"), Qt::MatchExactly);
            QCOMPARE(schemes.size(), 1);
            pick(form->List1(), form->List1()->row(schemes[0]));
            const auto fonts =
                form->List2()->findItems(QStringLiteral("Liberation Serif"), Qt::MatchStartsWith);
            QVERIFY(!fonts.isEmpty());
            pick(form->List2(), form->List2()->row(fonts[0]));
            // The family is read from the form after the choice and used for the later
            // comparisons, because the match is by beginning and the exact name may differ between
            // systems.
            font = form->Label1()->font().family();
            QTest::mouseClick(form->Command1(), Qt::LeftButton); // Apply
            QTest::mouseClick(form->Command2(), Qt::LeftButton); // Exit
        });
        window.action("mnucolsch")->trigger();
        QVERIFY(answer.answered());
        QCOMPARE(window.settings().SchName, QStringLiteral("sage.col"));
        QCOMPARE(background(window.centralWidget()), toQColor(sage[2]));
        QCOMPARE(background(window.Picture2()), toQColor(sage[2]));
        QVERIFY(window.menuBar()->styleSheet().contains(toQColor(sage[3]).name()));
        // The message form is shared by the program, so the new colours must reach it as well as
        // the window.
        QCOMPARE(msgForm()->BackColor(), sage[2]);
        QCOMPARE(msgForm()->ButtonColor(), sage[4]);
        QCOMPARE(window.Lts(0)->font().family(), font);

        window.action("cmdexitx")->trigger();
        QTRY_COMPARE(script.texts, QStringList({"Exit?"}));
        const QList<QByteArray> lines = readBytes(fixture.path("quintrel.cfg")).split('\n');
        QCOMPARE(lines[1], QByteArray("sage.col\r"));
        QCOMPARE(lines[3], font.toUtf8() + "\r");
    }

    void leaving_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("written");
        QTest::newRow("exit, yes") << "Yes" << true;
        QTest::newRow("exit, no") << "No" << false;
        QTest::newRow("close control") << "close" << false;
    }
    void leaving() {
        QFETCH(QString, how);
        QFETCH(bool, written);
        Fixture fixture;
        writeBytes(fixture.path("quintrel.cfg"),
                   "stamp\r\nxp.col\r\nenglish1.txt\r\nArial\r\n 18 \r\n");
        const QByteArray before = readBytes(fixture.path("quintrel.cfg"));
        // Closing the window asks nothing, so no answer is prepared in that row. The two Exit rows
        // answer with their own name.
        ModalScript script(
            messageBoxes(how == QLatin1String("close") ? QStringList() : QStringList{how}));
        Form1 window(fixture.dir.path());
        window.show();
        waitForStartUp(window);
        // A setting is changed in memory, so that writing the configuration must make the file
        // differ from before. Without this an unchanged file could also mean that the same content
        // was written again.
        window.settings().BoardFontSize = 20;
        if (how == QLatin1String("close")) {
            window.close();
        } else {
            window.action("cmdexitx")->trigger();
            QTRY_COMPARE(script.texts, QStringList({"Exit?"}));
        }
        const QByteArray after = readBytes(fixture.path("quintrel.cfg"));
        QCOMPARE(after != before, written);
        // The size is the last line and is written between two spaces, in the form the file had at
        // the start.
        if (written)
            QVERIFY(after.endsWith(" 20 \r\n"));
    }
};

// Provides main() with a QApplication, which the widgets need. The class is declared in a source
// file and not in a header, so the output of moc has to be included after it.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
