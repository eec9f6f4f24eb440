// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ui/box_control.h"
#include "display/board_colours.h"
#include "platform/text_lines.h"
#include "settings/scheme_file.h"
#include "settings/ui/colour_picker.h"
#include "settings/ui/options_window.h"
#include "../settings_fixtures.h"

#include "modal.h"

#include <QDir>
#include <QFontDatabase>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using ColourList = QList<quint32>;
using Act = std::function<void(QWidget*)>;

// A colour to fill a table with before a step that should derive nothing: an entry still equal to
// it afterwards was not written.
constexpr ColourValue kMarker = 0x00ABCDEF;

const QStringList kSchemes = plainBlock("xp.col", 100) + plainBlock("sea.col", 1) +
                             plainBlock("Autumn.col", 40) + plainBlock("bravo.col", 70);

// Cuts a table to its first kStoredSchemeColours entries, so that comparisons leave out whatever a
// table holds beyond them, and gives a list that QCOMPARE can print entry by entry.
ColourList listOf(const SchemeTable& t) {
    return ColourList(t.begin(), t.begin() + kStoredSchemeColours);
}

QStringList itemTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Packs a palette colour into the form the scheme tables use, so that a painted face can be
// compared directly with a table entry. Alpha is dropped on the way.
ColourValue colourOf(const QWidget* widget, QPalette::ColorRole role) {
    const QColor c = widget->palette().color(role);
    return RGB(c.red(), c.green(), c.blue());
}

// Answers the modal windows that open one after another over host, each with the next act.
ModalPlan overHost(QWidget* host, QList<Act> acts) {
    // The acts are used up in order, one per window, so a test must list them in the order the
    // windows open: first the name prompt, then the message box.
    ModalPlan plan{std::move(acts)};
    plan.host = host;
    return plan;
}

// The texts of the message boxes answered, without the input boxes' prompts.
QStringList boxTexts(const ModalScript& modal) {
    // Works on a copy, so the script keeps its full record. The input prompts are told apart by a
    // leading bracket in their recorded text; modal.answered() still counts them, which is why
    // add() expects one more answer than there are messages.
    QStringList texts = modal.texts;
    texts.removeIf([](const QString& text) { return text.startsWith(u'['); });
    return texts;
}

// Builds the act that fills in the name prompt and accepts it. The name is captured by value
// because the act runs later, when the prompt opens, after the caller's string may be gone. A
// failed check leaves just the lambda, with the prompt not accepted by it.
Act typeName(const QString& name) {
    return [name](QWidget* window) {
        auto* dialog = qobject_cast<QInputDialog*>(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->labelText(), "Enter new Color Scheme name");
        dialog->findChild<QLineEdit*>()->setText(name);
        clickButton("OK")(window);
    };
}

// The longest the window's events waited while act ran and a moment after.
qint64 longestEventWait(const std::function<void()>& act) {
    EventWaitMeter meter;
    meter.start();
    act();
    // If act blocks, events run again only after it returns. This wait lets them run, so that a
    // delay caused by act can be measured, along with any that follows from work act has put off.
    QTest::qWait(200);
    return meter.longestMs();
}

// A program folder with all.col, the settings in memory and the options window, shown.
struct Options {
    // The order of the members matters: they are destroyed in reverse, so the form goes first,
    // while the settings it writes to on Apply and the folder with its scheme file still exist.
    QTemporaryDir dir;
    StoredSettings settings;
    std::unique_ptr<Form6> form;

    explicit Options(const QStringList& schemes = kSchemes) {
        writeBytes(path(), crlfLines(schemes));
        settings.SchName = "xp.col";
        // The colours are shared by the whole process, so they are reset here to keep one test's
        // table out of the next. A test that needs its own InkCol or table must therefore set it
        // after building its Options, not before.
        sharedColours() = SharedColours{};
        // The result is not checked, because some tests give a file without xp.col, as
        // schemeListOrder() does; the table then has no scheme loaded from it.
        LoadColScheme(path(), "xp.col", sharedColours().SchCol);
        // The window is filled but not yet shown. Title, colours, font and contrast bar are taken
        // from the settings and the shared table at each showing, so a test can still change both
        // between this constructor and show().
        form = std::make_unique<Form6>(dir.path() + '/', settings);
        form->fillFontList();
        form->fillSchemeList();
    }
    QString path() const { return dir.path() + "/all.col"; }
    QByteArray bytes() const { return readBytes(path()); }
    // Gives the live shared table, not a copy: writing through it changes what the window shows
    // next and what Add and Replace store. Take a copy before a step that previews another scheme.
    SchemeTable& SchCol() const { return sharedColours().SchCol; }

    void show() {
        form->show();
        // Mouse clicks and grabbed pictures need a window that is really on the screen, so wait
        // for that. A failure here ends this helper but not the calling test, which goes on with
        // the failure recorded.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void clickScheme(const QString& name) {
        QListWidget* list = form->List1();
        // The match is exact in letter case too, which lets listFollowsEdits() pick one of Bravo
        // and bravo.
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        // An entry scrolled out of sight has its rectangle outside the viewport, and a click at
        // its centre would miss it.
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found.first()).center());
    }
    void clickListBelowEntries() {
        QWidget* viewport = form->List1()->viewport();
        // The point lies three pixels above the bottom edge, so this holds only for lists short
        // enough to leave that space empty, such as the four entries of kSchemes.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(5, viewport->height() - 3));
    }
    // A click and what follows it, a scheme edit's writing included.
    void click(BoxControl* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        // Add, Replace and Delete finish after the click has returned, so file and list may be
        // compared only once the edit is over. The windows opened on the way must have a
        // ModalScript set up before this call. Tests that hold the file's lock click with QTest
        // directly, since this wait would run out.
        QTRY_VERIFY(!form->editRunning());
    }
};

} // namespace

// Qt Test runs the private slots as tests in the order declared here, and a slot named with _data
// fills the table of rows for the slot of the same name without it. Each test builds its own
// Options, so no test depends on what another left in the folder or in the shared colours.
class OptionsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void lists();
    void activation();
    void preview_data();
    void preview();
    void previewNotFound_data();
    void previewNotFound();
    void fontSizeSteps_data();
    void fontSizeSteps();
    void apply_data();
    void apply();
    void exitHidesAndKeepsState();
    void viewAndContrast();
    void pickerSetsBackgroundOnly();
    void schemeListOrder_data();
    void schemeListOrder();
    void add_data();
    void add();
    void anEditWaitingForTheFileLeavesTheWindowAlive();
    void theWindowNeverWaitsForAnEdit_data();
    void theWindowNeverWaitsForAnEdit();
    void addAfterDefaultPreview();
    void replace_data();
    void replace();
    void remove_data();
    void remove();

    // The readability of the scheme's text.
    void contrastLines_data();
    void contrastLines();
    void contrastFollowsEdits();
    void applyTakesEveryScheme_data();
    void applyTakesEveryScheme();
    void unselectedFirstSchemeLooksUnselected();
    void textTakesTheScheme_data();
    void textTakesTheScheme();
    void listFollowsEdits_data();
    void listFollowsEdits();
};

// The two frames and the buttons keep their places; the editor column lies beside the fonts
// frame, inside the window.
void OptionsWindowTest::layout() {
    Options o;
    Form6* f = o.form.get();
    QCOMPARE(f->windowTitle(), "Quintrel Options");
    // Equal minimum and maximum sizes mean the player cannot resize the window, so the fixed
    // places below hold.
    QCOMPARE(f->minimumSize(), f->maximumSize());
    QCOMPARE(f->size(), QSize(502, 266));
    QCOMPARE(f->Frame1()->geometry(), QRect(4, 6, 147, 200));
    QCOMPARE(f->List1()->geometry(), QRect(5, 16, 136, 172));
    QCOMPARE(f->Frame2()->geometry(), QRect(156, 6, 200, 257));
    QCOMPARE(f->List2()->geometry(), QRect(8, 16, 185, 186));
    QCOMPARE(f->Label1()->geometry(), QRect(82, 212, 37, 35));
    QCOMPARE(f->Command1()->geometry(), QRect(50, 214, 67, 22));
    QCOMPARE(f->Command2()->geometry(), QRect(50, 236, 67, 22));
    // The casts give the differing widget classes one common type, without which the braced list
    // could not be looped over.
    for (QWidget* editor :
         {static_cast<QWidget*>(f->ColPik1()), static_cast<QWidget*>(f->ContrastV()),
          static_cast<QWidget*>(f->ShowSch()), static_cast<QWidget*>(f->RepSch()),
          static_cast<QWidget*>(f->DelSch()), static_cast<QWidget*>(f->AddSch())}) {
        QVERIFY2(f->rect().contains(editor->geometry()), qPrintable(editor->objectName()));
        // The fonts frame spans 156 to 355, so an editor must start at 356 or later. With the
        // window 502 wide, the 137 wide picker then has the starts 356 to 365 to choose from.
        QVERIFY2(editor->x() > f->Frame2()->geometry().right(), qPrintable(editor->objectName()));
    }
    QCOMPARE(f->ColPik1()->size(), QSize(137, 109));

    QStringList chain; // the named widgets that take the focus, in tab order
    // The focus chain is a ring, so the walk starts at List1 and ends when it comes round to it
    // again. Widgets without a name, such as inner parts of the lists, are left out. A new named
    // control that takes the Tab key has to be added to the expected list at its place.
    QWidget* w = f->List1();
    do {
        if (w->focusPolicy() & Qt::TabFocus && !w->objectName().isEmpty())
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != f->List1());
    QCOMPARE(chain, (QStringList{"List1", "List2", "ContrastV", "hsrRed", "hsrGreen", "hsrBlue"}));
}

// By the names folded to one case, equal ones in the file's order.
void OptionsWindowTest::schemeListOrder_data() {
    QTest::addColumn<QStringList>("inFile");
    QTest::addColumn<QStringList>("listed");
    // Folded, the names compare as abcdefgh, abcdefgha, abcdefghij, abcdefghz. They differ only
    // from the ninth letter on, so a comparison that stopped at eight would leave them in the
    // file's order.
    QTest::newRow("names alike in their first eight letters")
        << QStringList{"abcdefghZ", "ABCDEFGHa", "abcdefgh", "abcdefghij"}
        << QStringList{"abcdefgh", "ABCDEFGHa", "abcdefghij", "abcdefghZ"};
    QTest::newRow("equal but for case, in file order")
        << QStringList{"Sea", "sea", "SEA", "bay"} << QStringList{"bay", "Sea", "sea", "SEA"};
    // A name that is the beginning of another sorts first: a, then ab, then abc.
    QTest::newRow("a name before its longer ones")
        << QStringList{"ab", "abc", "a"} << QStringList{"a", "ab", "abc"};
    // The names are spelt as UTF-8 bytes so that the test does not depend on the source file's
    // encoding. The accented letter has a higher code than z, so its name comes after Z and not
    // beside ete.
    QTest::newRow("letters past the basic ones")
        << QStringList{QString::fromUtf8("\xC3\xA9t\xC3\xA9"), "ete", "f", "Z"}
        << QStringList{"ete", "f", "Z", QString::fromUtf8("\xC3\xA9t\xC3\xA9")};
}

void OptionsWindowTest::schemeListOrder() {
    QFETCH(QStringList, inFile);
    QFETCH(QStringList, listed);
    QStringList schemes;
    for (const QString& name : inFile)
        schemes += plainBlock(name + ".col", 10);
    // These files hold just the row's schemes, so the list must come out exactly as the row says,
    // with nothing else in it.
    Options o(schemes);
    QCOMPARE(itemTexts(o.form->List1()), listed);
}

void OptionsWindowTest::lists() {
    // A name with a dot of its own shows that only the final .col is cut off: my.colours.col is
    // listed as my.colours.
    Options o(kSchemes + plainBlock("my.colours.col", 1));
    QCOMPARE(itemTexts(o.form->List1()),
             (QStringList{"Autumn", "bravo", "my.colours", "sea", "xp"}));
    // Filling again must replace the entries. If it appended, the count would be 10 and not 5.
    o.form->fillSchemeList();
    QCOMPARE(o.form->List1()->count(), 5);

    const QStringList fonts = itemTexts(o.form->List2());
    // With the number of families equal and each neighbouring pair in order without regard to
    // case, the list is the system's own set, sorted. Equal neighbours are allowed, hence the
    // less-or-equal below.
    QCOMPARE(fonts.size(), QFontDatabase::families().size());
    for (qsizetype i = 1; i < fonts.size(); ++i)
        QVERIFY(fonts.at(i - 1).compare(fonts.at(i), Qt::CaseInsensitive) <= 0);
}

void OptionsWindowTest::activation() {
    Options o;
    o.settings.SchName = "sea.col";
    o.settings.BoardFontName = "liberation SANS"; // found whatever its letter case
    o.settings.BoardFontSize = 14;
    // The bar has to be moved before the table is filled: moving it derives the scheme's colours
    // and would overwrite the markers.
    o.form->ContrastV()->setValue(40);
    o.SchCol().fill(kMarker);
    // Entry 2 is the board's face and entry 4 the buttons'. Both differ from the colours stored
    // for sea.col, which shows that the window paints from the table in memory and does not read
    // the scheme again on opening.
    o.SchCol()[2] = RGB(10, 20, 30);
    o.SchCol()[4] = RGB(40, 50, 60);
    o.show();

    Form6* f = o.form.get();
    // Opening puts the bar back from 40 to 100, and this must happen without the derivation that a
    // player's move causes; the untouched marker in entry 3 proves it.
    QCOMPARE(f->ContrastV()->value(), 100);
    QCOMPARE(o.SchCol()[3], kMarker); // resetting the bar derived nothing
    QCOMPARE(f->ColPik1()->SchemeColor(), RGB(10, 20, 30));
    // On opening, the title carries the stored name with its ending, sea.col. After a preview it
    // shows the list's name without it, as preview() expects.
    QCOMPARE(f->Frame1()->title(), "Colour Scheme: sea.col");
    QCOMPARE(colourOf(f, QPalette::Window), RGB(10, 20, 30));
    QCOMPARE(colourOf(f->List1(), QPalette::Base), RGB(10, 20, 30));
    QCOMPARE(colourOf(f->Label1(), QPalette::Window), RGB(10, 20, 30));
    QCOMPARE(f->Command2()->BackColor(), RGB(40, 50, 60));
    QCOMPARE(f->AddSch()->BackColor(), RGB(40, 50, 60));
    // The list gives the family as the system spells it, while the sample letter's font keeps the
    // spelling from the settings.
    QCOMPARE(f->List2()->currentItem()->text(), "Liberation Sans");
    QVERIFY(f->List2()->currentItem()->isSelected());
    QCOMPARE(f->Label1()->font().family(), "liberation SANS");
    QCOMPARE(f->Label1()->font().pointSize(), 14);

    // Every showing activates again.
    f->hide();
    o.SchCol()[2] = RGB(70, 80, 90);
    o.show();
    QCOMPARE(f->ColPik1()->SchemeColor(), RGB(70, 80, 90));
    QCOMPARE(colourOf(f, QPalette::Window), RGB(70, 80, 90));
}

void OptionsWindowTest::preview_data() {
    QTest::addColumn<int>("contrast"); // the bar before the click
    QTest::newRow("bar at 100: as stored") << 100;
    // With the bar at 40, going back to 100 is a real move and derives the colours from the
    // scheme's base. With the bar already at 100 nothing moves, so the colours stay as the file
    // has them.
    QTest::newRow("bar moved: derived again at 100") << 40;
}

void OptionsWindowTest::preview() {
    QFETCH(int, contrast);
    Options o;
    o.show();
    o.form->ContrastV()->setValue(contrast);
    o.clickScheme("sea");

    SchemeTable stored{};
    const ColourValue base = ReadScheme(o.path(), "sea.col", stored).base;
    SchemeTable expected = stored;
    // Starts from the stored entries and lets MakeScheme write over them, so an entry it does not
    // derive is still expected as stored.
    if (contrast != 100)
        MakeScheme(base, 100, expected);
    QCOMPARE(listOf(o.SchCol()), listOf(expected));
    QCOMPARE(o.form->ColPik1()->SchemeColor(), base);
    QCOMPARE(o.form->ContrastV()->value(), 100);
    QCOMPARE(o.form->Frame1()->title(), "Colour Scheme: sea");
    QCOMPARE(colourOf(o.form.get(), QPalette::Window), expected[2]);
    QCOMPARE(o.form->RepSch()->BackColor(), expected[4]);
    // A preview changes the colours in memory but not the chosen name; that waits for Apply.
    QCOMPARE(o.settings.SchName, "xp.col");

    // A click below the entries previews the selected scheme again.
    ModalScript modal(overHost(o.form.get(), {}));
    o.clickListBelowEntries();
    QCOMPARE(modal.answered(), 0);
    QCOMPARE(modal.titles, QStringList{});
    QCOMPARE(o.form->List1()->selectedItems().value(0)->text(), "sea");
    QCOMPARE(o.form->ContrastV()->value(), 100);
    // By now the bar stands at 100 whichever row is run, so this second preview gives the stored
    // colours, even where the first one derived them.
    QCOMPARE(listOf(o.SchCol()), listOf(stored));
}

void OptionsWindowTest::previewNotFound_data() {
    QTest::addColumn<QString>("clicked"); // empty: below the entries, with none selected
    QTest::addColumn<QStringList>("messages");
    // No entry selected names no scheme: nothing is previewed and nothing reported.
    QTest::newRow("nothing selected") << "" << QStringList{};
    QTest::newRow("gone from the file")
        << "bravo" << QStringList{"Color Scheme: bravo.col not found"};
}

void OptionsWindowTest::previewNotFound() {
    QFETCH(QString, clicked);
    QFETCH(QStringList, messages);
    Options o;
    o.settings.SchName = "sea.col";
    o.show();
    // The list was filled from four schemes and is not refilled here, so it still offers bravo
    // although the file now holds just xp.
    writeBytes(o.path(), crlfLines(plainBlock("xp.col", 100)));
    const SchemeTable before = o.SchCol();
    // Must exist before the click, because a message box keeps its own event loop running until it
    // is answered, and the click would not return.
    ModalScript modal(overHost(o.form.get(), {clickButton("OK")}));
    if (clicked.isEmpty())
        o.clickListBelowEntries();
    else
        o.clickScheme(clicked);
    QCOMPARE(boxTexts(modal), messages);
    // One title for each expected message, so with no messages the list must be empty as well.
    QCOMPARE(modal.titles, QStringList(messages.size(), "Quintrel"));
    if (messages.isEmpty()) {
        QCOMPARE(listOf(o.SchCol()), listOf(before));
        QVERIFY(o.form->List1()->selectedItems().isEmpty());
    }
    // What Exit will store stays as it was; only Apply changes it.
    QCOMPARE(o.settings.SchName, "sea.col");
    // xp is the one scheme still in the file, so it can be previewed. Apply then changes the
    // stored name from sea.col to xp.col, which shows that a failed preview does not block a later
    // choice.
    o.clickScheme("xp");
    o.click(o.form->Command1());
    QCOMPARE(o.settings.SchName, "xp.col");
}

void OptionsWindowTest::fontSizeSteps_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("size");
    // The size moves one point per click and stays within 8 to 32: ten steps up from 30 end at 32,
    // and a step down from 8 stays at 8.
    QTest::newRow("ten left clicks from 30") << 30 << int(Qt::LeftButton) << 10 << 32;
    QTest::newRow("right click at 8") << 8 << int(Qt::RightButton) << 1 << 8;
    QTest::newRow("left click") << 12 << int(Qt::LeftButton) << 1 << 13;
    QTest::newRow("right click") << 12 << int(Qt::RightButton) << 2 << 10;
    QTest::newRow("middle button") << 12 << int(Qt::MiddleButton) << 1 << 12;
    // A stored size beyond the range is brought back into it by the click: 40 and one step up
    // gives 32, not 41.
    QTest::newRow("from outside the range") << 40 << int(Qt::LeftButton) << 1 << 32;
}

// The sample letter's size is what Apply gives the board.
void OptionsWindowTest::fontSizeSteps() {
    QFETCH(int, start);
    QFETCH(int, button);
    QFETCH(int, clicks);
    QFETCH(int, size);
    Options o;
    o.settings.BoardFontSize = start;
    o.show();
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(o.form->Label1(), Qt::MouseButton(button));
    QCOMPARE(o.form->Label1()->font().pointSize(), size);
    o.click(o.form->Command1());
    // Apply stores the size shown by the sample letter after the limits were applied, not the
    // count of clicks.
    QCOMPARE(o.settings.BoardFontSize, size);
}

void OptionsWindowTest::apply_data() {
    QTest::addColumn<QString>("scheme"); // empty: none selected
    QTest::addColumn<QString>("schName");
    QTest::newRow("scheme selected") << "sea"
                                     << "sea.col";
    // With nothing selected there is no scheme to take a name from, so Apply leaves SchName alone
    // and does not empty it.
    QTest::newRow("none selected keeps the name") << ""
                                                  << "xp.col";
}

void OptionsWindowTest::apply() {
    QFETCH(QString, scheme);
    QFETCH(QString, schName);
    Options o;
    o.show();
    QSignalSpy spy(o.form.get(), &Form6::applyRequested);
    if (!scheme.isEmpty())
        o.clickScheme(scheme);
    QListWidget* fonts = o.form->List2();
    QListWidgetItem* font = fonts->findItems("DejaVu Serif", Qt::MatchExactly).value(0);
    // The test needs the DejaVu Serif family installed; without it the run stops here, before a
    // null entry is used.
    QVERIFY(font);
    fonts->scrollToItem(font);
    QTest::mouseClick(fonts->viewport(), Qt::LeftButton, {}, fonts->visualItemRect(font).center());
    QCOMPARE(o.form->Label1()->font().family(), "DejaVu Serif");

    o.click(o.form->Command1());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(o.settings.SchName, schName);
    QCOMPARE(o.settings.BoardFontName, "DejaVu Serif");
    // Nothing clicked the sample letter, so choosing a family must leave the size where it
    // started.
    QCOMPARE(o.settings.BoardFontSize, 18);
    // Unlike Exit, Apply leaves the window open, so the player can go on trying schemes.
    QVERIFY(o.form->isVisible());
}

void OptionsWindowTest::exitHidesAndKeepsState() {
    Options o;
    int result = -1;
    // exec() does not return until the window closes, so the clicks are queued first. The timer
    // fires once exec() runs its event loop, with the window already showing.
    QTimer::singleShot(0, [&] {
        o.clickScheme("sea");
        o.click(o.form->Command2());
    });
    result = o.form->exec();
    // The value set at the start is still there only if exec() gave no result of its own.
    QVERIFY(result != -1);
    QVERIFY(!o.form->isVisible());

    // The second round closes the window itself instead of pressing Exit. Both ways must merely
    // hide it: the lists stay filled and sea, chosen in the first round, is still selected after
    // being shown again.
    QTimer::singleShot(0, [&] { o.form->close(); });
    o.form->exec();
    QVERIFY(!o.form->isVisible());
    QCOMPARE(o.form->List1()->count(), 4);
    QCOMPARE(o.form->List1()->selectedItems().value(0)->text(), "sea");
    QVERIFY(o.form->List2()->count() > 0);
}

void OptionsWindowTest::viewAndContrast() {
    Options o;
    o.show();
    Form6* f = o.form.get();
    f->ColPik1()->SetSchemeColor(RGB(200, 180, 140));
    // The picker's colour reaches entry 2 at once; the other entries follow when View is clicked.
    QCOMPARE(o.SchCol()[2], RGB(200, 180, 140));
    o.click(f->ShowSch());
    // The copy is taken after View, then derived again here. The comparison therefore tests the
    // entries MakeScheme writes, and others are taken as they are.
    SchemeTable expected = o.SchCol();
    MakeScheme(RGB(200, 180, 140), 100, expected);
    QCOMPARE(listOf(o.SchCol()), listOf(expected));
    QCOMPARE(colourOf(f, QPalette::Window), RGB(200, 180, 140));
    // At contrast 100 the buttons' face is 32 below the board's in each channel: 200, 180, 140
    // become 168, 148, 108.
    QCOMPARE(f->Command1()->BackColor(), RGB(168, 148, 108));

    f->ContrastV()->setFocus();
    // One arrow key moves the bar by 5, and the move derives the scheme again at once, without
    // View.
    QTest::keyClick(f->ContrastV(), Qt::Key_Right);
    QCOMPARE(f->ContrastV()->value(), 105);
    MakeScheme(RGB(200, 180, 140), 105, expected);
    QCOMPARE(listOf(o.SchCol()), listOf(expected));
}

// The picker's colour goes into the scheme at once, but nothing is repainted for it.
void OptionsWindowTest::pickerSetsBackgroundOnly() {
    Options o;
    o.show();
    const SchemeTable before = o.SchCol();
    const ColourValue window = colourOf(o.form.get(), QPalette::Window);
    ColPik* pik = o.form->ColPik1();
    QTest::mouseClick(pik, Qt::LeftButton, {}, QPoint(11, 23)); // palette column 2, row 1
    // The expected table differs from the old one in entry 2 alone, so a pick that derived the
    // other entries too would fail here. The window's own face must stay as it was before the
    // pick.
    SchemeTable expected = before;
    expected[2] = RGB(128, 128, 0);
    QCOMPARE(listOf(o.SchCol()), listOf(expected));
    QCOMPARE(colourOf(o.form.get(), QPalette::Window), window);
}

void OptionsWindowTest::add_data() {
    QTest::addColumn<QString>("typed"); // empty: the prompt is cancelled
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("added");
    QTest::newRow("new name") << "Mine" << QStringList{"Color Scheme: Mine added"} << true;
    // The name is compared with Autumn without regard to case, and the refusal repeats it as the
    // player typed it.
    QTest::newRow("exists in another case")
        << "AUTUMN" << QStringList{"Color Scheme: AUTUMN already exists"} << false;
    QTest::newRow("cancelled") << "" << QStringList{} << false;
}

void OptionsWindowTest::add() {
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    QFETCH(bool, added);
    Options o;
    o.show();
    // Add stores the table in memory, so it is given colours of its own here, unlike the loaded
    // scheme's.
    MakeScheme(RGB(1, 2, 3), 100, o.SchCol());
    const QByteArray before = o.bytes();
    const QStringList listBefore = itemTexts(o.form->List1());

    const Act prompt = typed.isEmpty() ? clickButton("Cancel") : typeName(typed);
    // The second act is for the message box. When the prompt is cancelled no box opens, and the
    // act is left over unused.
    ModalScript modal(overHost(o.form.get(), {prompt, clickButton("OK")}));
    o.click(o.form->AddSch());
    // One answer is the prompt, the rest are messages: 2 when a name is typed, 1 when the prompt
    // is cancelled.
    QCOMPARE(modal.answered(), 1 + messages.size());
    QCOMPARE(boxTexts(modal), messages);
    QCOMPARE(modal.titles.value(0), "Quintrel");
    if (!added) {
        QCOMPARE(o.bytes(), before);
        QCOMPARE(itemTexts(o.form->List1()), listBefore);
        return;
    }
    // The new block goes at the end and the bytes before it stay as they were. Its name is stored
    // in lower case, mine.col, while the message shows Mine as typed.
    QCOMPARE(o.bytes(), before + crlfLines(schemeBlockLines("mine.col", o.SchCol())));
    QVERIFY(itemTexts(o.form->List1()).contains("mine"));
    // Adding a scheme does not make it the chosen one.
    QCOMPARE(o.settings.SchName, "xp.col");
}

// An edit waits for the disk, or for another copy of the game that holds the file: the window
// goes on meanwhile, takes no second edit, and reports the first when it is done.
void OptionsWindowTest::anEditWaitingForTheFileLeavesTheWindowAlive() {
    Options o;
    o.show();
    const QByteArray before = o.bytes();
    // This is the lock file the edit itself needs, so holding it stands for another running game.
    // A second QLockFile in the same process is kept out just as one from another process would
    // be.
    QLockFile otherCopy(o.path() + QStringLiteral(".lock"));
    QVERIFY(otherCopy.lock());

    ModalScript modal(overHost(o.form.get(), {typeName("Mine"), clickButton("OK")}));
    // Clicked directly and not through o.click(), which waits for the edit to end; with the lock
    // held by this very test, that could not happen.
    QTest::mouseClick(o.form->AddSch(), Qt::LeftButton);
    QVERIFY(o.form->editRunning());
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    QTest::qWait(300);
    // About 30 ticks fit into 300 ms at one per 10 ms. Asking for 10 leaves room for a slow
    // machine, while a window blocked by the edit would give next to none.
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    QCOMPARE(modal.answered(), 1); // the name, and nothing yet of the edit
    QTest::mouseClick(o.form->AddSch(), Qt::LeftButton);
    QCOMPARE(modal.answered(), 1); // no second prompt while the first edit runs
    QCOMPARE(o.bytes(), before);

    // The second act, OK, is still unused and answers the message that comes once the edit gets
    // the file.
    otherCopy.unlock();
    QTRY_VERIFY(!o.form->editRunning());
    QCOMPARE(boxTexts(modal), QStringList{"Color Scheme: Mine added"});
    QCOMPARE(o.bytes(), before + crlfLines(schemeBlockLines("mine.col", o.SchCol())));
    QVERIFY(itemTexts(o.form->List1()).contains("mine"));
}

void OptionsWindowTest::theWindowNeverWaitsForAnEdit_data() {
    QTest::addColumn<bool>("escape");    // closed by the Escape key, else by Exit
    QTest::addColumn<bool>("lockFreed"); // the other copy lets the file go before the edit gives up
    QTest::addColumn<QString>("outcome");
    QTest::newRow("Exit, edit done") << false << true << "Color Scheme: Mine added";
    // Escape and Exit are separate ways to close the window, and neither may wait for the edit.
    QTest::newRow("Escape, edit done") << true << true << "Color Scheme: Mine added";
    QTest::newRow("Exit, edit gives up")
        << false << false << "Error in adding Color Scheme:\nmine.col";
}

// Another copy of the game holds the scheme file while an Add waits for it: a click on a scheme
// shows it at once from what was read before, closing the window closes it at once, and the edit
// tells the player how it ended when it is over, the window closed by then.
void OptionsWindowTest::theWindowNeverWaitsForAnEdit() {
    QFETCH(bool, escape);
    QFETCH(bool, lockFreed);
    QFETCH(QString, outcome);
    Options o;
    o.show();
    const QByteArray before = o.bytes();
    SchemeTable sea{};
    // Read before the lock is taken, to have the colours the click on sea should show.
    QVERIFY(ReadScheme(o.path(), "sea.col", sea).ok);
    MakeScheme(RGB(1, 2, 3), 100, o.SchCol());
    // Kept aside because the preview of sea below overwrites the shared table. The edit must store
    // the colours as they were when Add was clicked, not those previewed while it waited.
    const SchemeTable added = o.SchCol();
    // Here the lock is held by a separate program, so the wait takes the same course as with a
    // second copy of the game.
    OtherCopyHoldingLock otherCopy(QStringLiteral(QUINTREL_LOCK_HOLDER), o.path());
    QVERIFY(otherCopy.holds());

    ModalScript modal(overHost(o.form.get(), {typeName("Mine"), clickButton("OK")}));
    QTest::mouseClick(o.form->AddSch(), Qt::LeftButton);
    QVERIFY(o.form->editRunning());
    QTest::qWait(200); // the edit is waiting for the lock by now
    const qint64 clickWait = longestEventWait([&] { o.clickScheme("sea"); });
    // The preview works while the file is locked and an edit is pending.
    QCOMPARE(listOf(o.SchCol()), listOf(sea));
    const qint64 closeWait = longestEventWait([&] {
        if (escape)
            QTest::keyClick(o.form.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(o.form->Command2(), Qt::LeftButton);
    });
    qInfo("longest wait of the window's events: %lld ms at the click on a scheme, %lld ms at "
          "closing the window",
          clickWait, closeWait);
    // A freeze waits out the other copy's lock, seconds; the figure printed above is the measure.
    QVERIFY2(clickWait < 2000, qPrintable(QString::number(clickWait)));
    QVERIFY2(closeWait < 2000, qPrintable(QString::number(closeWait)));
    QVERIFY(!o.form->isVisible());
    QVERIFY(o.form->editRunning());
    // Just the name prompt has been answered: closing the window must bring up no question and no
    // early message.
    QCOMPARE(modal.answered(), 1);

    if (lockFreed)
        otherCopy.release();
    // The long limit is for the row in which the lock is not released: the edit then has to use up
    // its own waiting time before it reports the failure.
    QTRY_VERIFY_WITH_TIMEOUT(!o.form->editRunning(), 20'000);
    // The message is waited for on its own, as it may be answered a moment after the edit has
    // stopped running.
    QTRY_COMPARE(modal.answered(), 2);
    QCOMPARE(boxTexts(modal), QStringList{outcome});
    QCOMPARE(o.bytes(),
             lockFreed ? before + crlfLines(schemeBlockLines("mine.col", added)) : before);
    // The list is brought up to date although the window is hidden, so it is right when shown
    // again; an edit that gave up adds no entry.
    QCOMPARE(itemTexts(o.form->List1()).contains("mine"), lockFreed);
    QVERIFY(!o.form->isVisible());
}

// The "default" preview leaves a system colour in the button entry; it is saved as its RGB.
void OptionsWindowTest::addAfterDefaultPreview() {
    Options o(kSchemes + plainBlock("default.col", 1));
    o.show();
    o.clickScheme("default");
    // Makes sure the case is really met: the flag in the button entry marks a system colour and
    // not a plain RGB value.
    QVERIFY(o.SchCol()[4] & kSystemColourFlag);

    ModalScript modal(overHost(o.form.get(), {typeName("Mine"), clickButton("OK")}));
    o.click(o.form->AddSch());
    QCOMPARE(boxTexts(modal), QStringList{"Color Scheme: Mine added"});
    SchemeTable saved{};
    QVERIFY(ReadScheme(o.path(), "mine.col", saved).ok);
    // The file gets the RGB that the system colour stands for at the moment of saving, so the
    // saved scheme no longer changes with the system. Entry 2 is compared with the table as it is.
    QCOMPARE(saved[4], OleToRgb(0x80000005));
    QCOMPARE(saved[2], o.SchCol()[2]);
}

void OptionsWindowTest::replace_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("answer"); // to the question; empty when none is asked
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("yes") << "sea"
                         << "Yes"
                         << ""
                         << QStringList{"Replace color scheme: sea",
                                        "Color Scheme: sea.col replaced"}
                         << true;
    QTest::newRow("no") << "sea"
                        << "No"
                        << "" << QStringList{"Replace color scheme: sea"} << false;
    QTest::newRow("nothing selected")
        << ""
        << ""
        << "" << QStringList{"Select a color scheme to replace"} << false;
    // The fault column names what is put in the way of the write; replace() acts on the value cox.
    QTest::newRow("write fails") << "sea"
                                 << "Yes"
                                 << "cox"
                                 << QStringList{"Replace color scheme: sea",
                                                "Error in updating Color Scheme:\nsea.col"}
                                 << false;
}

void OptionsWindowTest::replace() {
    QFETCH(QString, selected);
    QFETCH(QString, answer);
    QFETCH(QString, fault);
    QFETCH(QStringList, messages);
    QFETCH(bool, replaced);
    Options o;
    o.show();
    if (!selected.isEmpty())
        o.clickScheme(selected);
    // Done after the click on the scheme, which loads that scheme's own colours into the table. In
    // the other order Replace would write sea back over itself, and the test could not tell.
    MakeScheme(RGB(1, 2, 3), 100, o.SchCol());
    if (fault == "cox")
        QVERIFY(QDir(o.dir.path()).mkdir("newall.cox"));
    const QByteArray before = o.bytes();

    QList<Act> acts;
    // The question comes up only with a scheme selected. Without one, the first window is already
    // the message that OK answers.
    if (!answer.isEmpty())
        acts << clickButton(answer);
    acts << clickButton("OK");
    ModalScript modal(overHost(o.form.get(), acts));
    o.click(o.form->RepSch());
    QCOMPARE(boxTexts(modal), messages);
    if (!replaced) {
        QCOMPARE(o.bytes(), before);
        return;
    }
    const QStringList lines = readTextLines(o.path(), kSchemeFileLimit).value_or(QStringList{});
    QCOMPARE(lines.mid(14, 14), schemeBlockLines("sea.col", o.SchCol()));
    QCOMPARE(lines.size(), kSchemes.size());
}

void OptionsWindowTest::remove_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("another scheme")
        << "sea"
        << "Yes" << QStringList{"Delete color scheme: sea", "Color Scheme: sea.col deleted"}
        << true;
    // The refusal comes after the question has been answered with Yes, so two windows are
    // expected, and the file stays as it is.
    QTest::newRow("the scheme in use")
        << "xp"
        << "Yes"
        << QStringList{"Delete color scheme: xp", "Cannot delete currently active Color Scheme"}
        << false;
    QTest::newRow("no") << "sea"
                        << "No" << QStringList{"Delete color scheme: sea"} << false;
    QTest::newRow("nothing selected")
        << ""
        << "" << QStringList{"Select a color scheme to delete"} << false;
}

void OptionsWindowTest::remove() {
    QFETCH(QString, selected);
    QFETCH(QString, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, deleted);
    Options o;
    // The scheme in use is the one named in the settings, not the one previewed. That is why sea
    // can be deleted while its colours are on show.
    o.settings.SchName = "xp.col";
    o.show();
    if (!selected.isEmpty())
        o.clickScheme(selected);
    const SchemeTable previewed = o.SchCol();
    const QByteArray before = o.bytes();

    QList<Act> acts;
    if (!answer.isEmpty())
        acts << clickButton(answer);
    acts << clickButton("OK");
    ModalScript modal(overHost(o.form.get(), acts));
    o.click(o.form->DelSch());
    QCOMPARE(boxTexts(modal), messages);
    // Deleting a scheme leaves its colours in the table, so what the player sees does not change
    // under him.
    QCOMPARE(listOf(o.SchCol()), listOf(previewed));
    QCOMPARE(o.settings.SchName, "xp.col");
    if (!deleted) {
        QCOMPARE(o.bytes(), before);
        return;
    }
    QCOMPARE(itemTexts(o.form->List1()), (QStringList{"Autumn", "bravo", "xp"}));
    QCOMPARE(o.bytes(), crlfLines(kSchemes.mid(0, 14) + kSchemes.mid(28)));
}

// --- The readability of the scheme's text ---

namespace {

// A scheme of which only the faces matter: entry 1 the light text, 2 the board, 4 the buttons.
SchemeTable facesScheme(ColourValue board, ColourValue buttons) {
    SchemeTable table{};
    table[1] = RGB(240, 240, 240);
    table[2] = board;
    table[4] = buttons;
    return table;
}

// Collects the three lines in the order board, buttons, placed words, the same order as the
// expected lists in the rows.
QStringList contrastTexts(const Form6* form) {
    QStringList texts;
    for (auto line : {Form6::InkOnBoard, Form6::InkOnButtons, Form6::PlacedOnButtons})
        texts << form->ContrastRatio(line)->text();
    return texts;
}

const QStringList kReadableSchemes =
    schemeBlockLines("xp.col", facesScheme(RGB(236, 233, 216), RGB(204, 201, 184))) +
    schemeBlockLines("glare.col", facesScheme(RGB(255, 255, 255), RGB(40, 40, 40)));

} // namespace

void OptionsWindowTest::contrastLines_data() {
    QTest::addColumn<ColourValue>("board");
    QTest::addColumn<ColourValue>("buttons");
    QTest::addColumn<QStringList>("shown"); // ink on board, ink on buttons, placed words
    // Ratios worked out apart from the program, cut to one decimal.
    QTest::newRow("light, dark ink") << RGB(236, 233, 216) << RGB(204, 201, 184)
                                     << QStringList{"13.9:1 pass", "10.2:1 pass", "5.1:1 pass"};
    QTest::newRow("dark, light ink") << RGB(30, 32, 40) << RGB(62, 64, 72)
                                     << QStringList{"14.2:1 pass", "9.0:1 pass", "4.5:1 pass"};
    // The board against the dark ink comes to about 4.495. Rounded it would read 4.5 beside the
    // word fail, so the figure is cut, which gives 4.4.
    QTest::newRow("a hair below 4.5 is not shown as 4.5")
        << RGB(131, 131, 131) << RGB(240, 240, 240)
        << QStringList{"4.4:1 fail", "14.9:1 pass", "7.5:1 pass"};
    // In the rows above, the placed words have about half the ink's ratio, as 10.2 and 5.1. Half
    // of 5.0 would be 2.5, but 4.5 is expected: the fainter text is not let below the readable
    // limit.
    QTest::newRow("mid grey") << RGB(128, 128, 128) << RGB(140, 140, 140)
                              << QStringList{"4.3:1 fail", "5.0:1 pass", "4.5:1 pass"};
    // Each face its own ink: the light one on the near-black buttons.
    QTest::newRow("white board, near-black buttons")
        << RGB(255, 255, 255) << RGB(40, 40, 40)
        << QStringList{"17.0:1 pass", "12.9:1 pass", "6.4:1 pass"};
}

// The lines show the ratios of the colours the main window paints with, in those colours.
void OptionsWindowTest::contrastLines() {
    QFETCH(ColourValue, board);
    QFETCH(ColourValue, buttons);
    QFETCH(QStringList, shown);
    Options o;
    // Set after Options, which resets the shared colours, and before the window is shown, when the
    // lines are worked out.
    sharedColours().InkCol = RGB(28, 28, 28);
    o.SchCol() = facesScheme(board, buttons);
    o.show();
    Form6* f = o.form.get();
    QCOMPARE(contrastTexts(f), shown);

    const BoardColours looks = boardColours(o.SchCol(), RGB(28, 28, 28));
    // The pairs are looked up by the line's enum value below, so they must stand in the enum's
    // order: ink on board, ink on buttons, placed on buttons.
    const QList<std::pair<QColor, QColor>> samples{
        {looks.ink, looks.board}, {looks.buttonInk, looks.button}, {looks.placed, looks.button}};
    for (auto line : {Form6::InkOnBoard, Form6::InkOnButtons, Form6::PlacedOnButtons}) {
        const QPalette palette = f->ContrastSample(line)->palette();
        QCOMPARE(palette.color(QPalette::WindowText), samples.at(line).first);
        QCOMPARE(palette.color(QPalette::Window), samples.at(line).second);
        // The figures themselves stand on the board, so they are written in the board's ink, also
        // for the two lines that describe the buttons.
        QCOMPARE(f->ContrastRatio(line)->palette().color(QPalette::WindowText), looks.ink);
        QVERIFY(f->rect().contains(f->ContrastRatio(line)->mapTo(f, QPoint(0, 0))));
    }
}

// Previewing a scheme, moving the contrast bar and picking a colour each show the new ratios.
void OptionsWindowTest::contrastFollowsEdits() {
    Options o(kReadableSchemes);
    sharedColours().InkCol = RGB(28, 28, 28);
    o.show();
    Form6* f = o.form.get();
    o.clickScheme("glare");
    QCOMPARE(contrastTexts(f), (QStringList{"17.0:1 pass", "12.9:1 pass", "6.4:1 pass"}));
    o.clickScheme("xp");
    QCOMPARE(contrastTexts(f), (QStringList{"13.9:1 pass", "10.2:1 pass", "5.1:1 pass"}));

    // Dark ink on this grey would give about 2.4, so the board's ink turns to the light one, for
    // 6.0. The two button lines keep their figures, as entry 4 has not changed yet.
    f->ColPik1()->SetSchemeColor(RGB(90, 90, 90)); // the board only, before View
    QCOMPARE(contrastTexts(f), (QStringList{"6.0:1 pass", "10.2:1 pass", "5.1:1 pass"}));
    o.click(f->ShowSch());
    const QStringList dark = contrastTexts(f);
    f->ContrastV()->setValue(300);
    // The bar changes the derived button face, so at least one figure must move; which one, and by
    // how much, is left open.
    QVERIFY(contrastTexts(f) != dark);
}

void OptionsWindowTest::applyTakesEveryScheme_data() {
    QTest::addColumn<QString>("scheme"); // empty: none selected, SchName is applied again
    QTest::addColumn<QString>("schName");
    QTest::newRow("light") << "xp"
                           << "xp.col";
    QTest::newRow("light board, near-black buttons") << "glare"
                                                     << "xp.col";
    QTest::newRow("none selected, board and buttons apart") << ""
                                                            << "glare.col";
}

// Each face takes the ink that reads on it, so no scheme leaves text below 3:1 and Apply has
// nothing to ask: it applies the stored scheme at once.
void OptionsWindowTest::applyTakesEveryScheme() {
    QFETCH(QString, scheme);
    QFETCH(QString, schName);
    Options o(kReadableSchemes);
    sharedColours().InkCol = RGB(28, 28, 28);
    o.settings.SchName = schName;
    o.settings.BoardFontName = "Liberation Sans";
    o.settings.BoardFontSize = 18;
    o.show();
    if (!scheme.isEmpty())
        o.clickScheme(scheme);
    QTest::mouseClick(o.form->Label1(), Qt::LeftButton); // the sample letter to 19 points
    // Apply must not touch the colours: the table is compared with this copy afterwards.
    const SchemeTable previewed = o.SchCol();
    QSignalSpy spy(o.form.get(), &Form6::applyRequested);

    ModalScript modal(overHost(o.form.get(), {}));
    o.click(o.form->Command1());
    QCOMPARE(modal.answered(), 0);
    QVERIFY(modal.titles.isEmpty());
    QCOMPARE(spy.count(), 1);
    // A selected scheme gives its name with the ending put back, glare as glare.col; without a
    // selection the old name stays.
    QCOMPARE(o.settings.SchName, scheme.isEmpty() ? schName : scheme + ".col");
    QCOMPARE(o.settings.BoardFontSize, 19);
    QCOMPARE(listOf(o.SchCol()), listOf(previewed));
    QVERIFY(o.form->isVisible());
}

// With nothing selected, no entry looks selected, also once the list has the focus.
void OptionsWindowTest::unselectedFirstSchemeLooksUnselected() {
    Options o;
    o.show();
    // A widget gets the focus only in an active window, so the window is activated and waited for
    // first.
    o.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(o.form.get()));
    QListWidget* list = o.form->List1();
    list->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(list->hasFocus());
    QVERIFY(list->selectedItems().isEmpty());
    // A Qt list can make its first entry current when the focus reaches it by the Tab key, and
    // would then draw that row as marked. No current entry must be set here.
    QCOMPARE(list->currentItem(), nullptr);

    // A point of the first row right of its text: the list's face unless the row is marked.
    const auto rowFace = [list](int row) {
        const QRect at = list->visualItemRect(list->item(row));
        // The list is drawn into a picture, as the selection model alone cannot tell how a row
        // looks.
        const QImage image = list->viewport()->grab().toImage();
        return image.pixelColor(at.right() - 4, at.center().y());
    };
    const QColor face = list->palette().color(QPalette::Base);
    QCOMPARE(rowFace(0), face);
    QCOMPARE(rowFace(1), face);
    o.clickScheme("Autumn");
    // The counter-check: once Autumn is selected, the same point of row 0 must have another
    // colour. Without this, a badly placed point would let the two checks above pass for nothing.
    QVERIFY(rowFace(0) != face);

    // The keyboard still starts at the first entry.
    o.form->fillSchemeList();
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->selectedItems().value(0)->text(), "Autumn");
}

namespace {

// The strongest contrast any pixel of the picture has against the face: that of the text's
// core, where glyphs are drawn in full colour.
double strongestContrast(const QImage& picture, const QColor& face) {
    // Equal colours have the ratio 1, the lowest there is, so a picture with no text on it gives
    // 1. Pixels at the edges of glyphs are blends with the face and score lower than the core, so
    // the highest value is the one to judge.
    double strongest = 1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            strongest = std::max(strongest, contrastRatio(picture.pixelColor(x, y), face));
    return strongest;
}

} // namespace

void OptionsWindowTest::textTakesTheScheme_data() {
    QTest::addColumn<QString>("shown");   // the scheme the window opens with
    QTest::addColumn<QString>("clicked"); // the scheme previewed then
    QTest::newRow("night, then dusk") << "night"
                                      << "dusk";
    QTest::newRow("forest, then xp") << "forest"
                                     << "xp";
    QTest::newRow("xp, then night") << "xp"
                                    << "night";
}

// The lists, the frames' titles, the sample letter and the buttons' captions are written in the
// ink of the face they stand on, as the window opens and as a scheme is previewed.
void OptionsWindowTest::textTakesTheScheme() {
    QFETCH(QString, shown);
    QFETCH(QString, clicked);
    // The file that comes with the game is used here, so the test covers the real schemes; a
    // change to their colours can make it fail.
    const QStringList shipped =
        splitLines(QString::fromUtf8(readBytes(dataFile(QStringLiteral("all.col")))));
    Options o(shipped);
    sharedColours().InkCol = RGB(28, 28, 28);
    o.settings.SchName = shown + ".col";
    // Options has loaded xp, so the row's first scheme is loaded over it before the window opens
    // and paints from the table.
    QVERIFY(LoadColScheme(o.path(), o.settings.SchName, o.SchCol()).ok);
    o.show();
    Form6* f = o.form.get();
    for (const QString& scheme : {shown, clicked}) {
        // The first pass checks the window as it opened, the second after a click. The two names
        // in a row must differ, or the first pass would click as well.
        if (scheme == clicked)
            o.clickScheme(clicked);
        const QColor board = toQColor(o.SchCol()[2]);
        auto readable = [&](const QString& what, const QColor& text, const QColor& face) {
            // A failed check ends just this lambda, so the loop goes on; the message names the
            // part, the scheme and both colours.
            QVERIFY2(contrastRatio(text, face) >= kReadableContrast,
                     qPrintable(QStringLiteral("%1 in %2: %3 on %4")
                                    .arg(what, scheme, text.name(), face.name())));
        };
        for (QListWidget* list : {f->List1(), f->List2()}) {
            const QPalette palette = list->palette();
            QCOMPARE(palette.color(QPalette::Base), board);
            readable(list->objectName(), palette.color(QPalette::Text), board);
            // A selected entry has a face of its own, so its text is measured against the
            // highlight and not against the board.
            readable(list->objectName() + " selected", palette.color(QPalette::HighlightedText),
                     palette.color(QPalette::Highlight));
        }
        for (QWidget* part :
             {static_cast<QWidget*>(f->Frame1()), static_cast<QWidget*>(f->Frame2()),
              static_cast<QWidget*>(f->Label1())})
            readable(part->objectName(), part->palette().color(QPalette::WindowText), board);
        for (BoxControl* button :
             {f->Command1(), f->Command2(), f->ShowSch(), f->RepSch(), f->DelSch(), f->AddSch()})
            readable(button->objectName(), toQColor(button->ForeColor()),
                     toQColor(button->BackColor()));
        // What is drawn: the list's names stand out from its face as much as the ink does.
        QListWidget* list = f->List1();
        QListWidgetItem* item = list->itemAt(QPoint(2, 2)); // the top row shown, unselected
        // The selected row is drawn on the highlight, which would count as contrast against the
        // board by itself; the next row is taken instead.
        if (item->isSelected())
            item = list->item(list->row(item) + 1);
        const QRect row = list->visualItemRect(item);
        const QImage drawn = list->viewport()->grab(row).toImage();
        QVERIFY2(strongestContrast(drawn, board) >= kReadableContrast,
                 qPrintable(QString::number(strongestContrast(drawn, board))));
    }
}

// --- end of the readability of the scheme's text ---

void OptionsWindowTest::listFollowsEdits_data() {
    QTest::addColumn<QString>("outside"); // a change to the file before the edit, or none
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("add") << ""
                         << "add"
                         << "Cove" << QStringList{"Autumn", "bravo", "cove", "sea", "xp"};
    QTest::newRow("add between names")
        << ""
        << "add"
        << "Bravo2" << QStringList{"Autumn", "bravo", "bravo2", "sea", "xp"};
    // With twin the file holds bravo and, at its end, Bravo. The two tell apart only by case, so
    // Delete must remove exactly the one selected and leave the other listed.
    QTest::newRow("delete the second of two names equal but for case")
        << "twin"
        << "delete"
        << "Bravo" << QStringList{"Autumn", "bravo", "sea", "xp"};
    QTest::newRow("delete the first of two names equal but for case")
        << "twin"
        << "delete"
        << "bravo" << QStringList{"Autumn", "Bravo", "sea", "xp"};
    QTest::newRow("delete") << ""
                            << "delete"
                            << "bravo" << QStringList{"Autumn", "sea", "xp"};
    // Add must show the scheme that came from outside as well as its own, so it is not enough to
    // insert the new name into the old list.
    QTest::newRow("add after a change from outside")
        << "bytes"
        << "add"
        << "Cove" << QStringList{"Autumn", "bravo", "cove", "outside", "sea", "xp"};
    QTest::newRow("delete after an edit from outside")
        << "edit"
        << "delete"
        << "sea" << QStringList{"Autumn", "bravo", "outside", "xp"};
}

// After Add and Delete the list shows the file's names as a refill would, also when the file
// changed from outside since the list was filled ("twin": the file holds Bravo as well).
void OptionsWindowTest::listFollowsEdits() {
    QFETCH(QString, outside);
    QFETCH(QString, op);
    QFETCH(QString, name);
    QFETCH(QStringList, listed);
    Options o(outside == "twin" ? kSchemes + plainBlock("Bravo.col", 9) : kSchemes);
    o.show();
    if (outside == "bytes")
        writeBytes(o.path(), o.bytes() + crlfLines(plainBlock("outside.col", 7)));
    else if (outside == "edit")
        QVERIFY(AddScheme(o.path(), "Outside", o.SchCol()).ok);
    if (op == "add") {
        ModalScript modal(overHost(o.form.get(), {typeName(name), clickButton("OK")}));
        o.click(o.form->AddSch());
        QCOMPARE(modal.answered(), 2);
    } else {
        o.clickScheme(name);
        // The script is made after the click on the scheme, which should open no window, so both
        // acts are kept for Delete: Yes to the question, OK to the report.
        ModalScript modal(overHost(o.form.get(), {clickButton("Yes"), clickButton("OK")}));
        o.click(o.form->DelSch());
        QCOMPARE(modal.answered(), 2);
    }
    QCOMPARE(itemTexts(o.form->List1()), listed);
    // After an edit no entry is selected, neither the added one nor a neighbour of the deleted
    // one.
    QVERIFY(o.form->List1()->selectedItems().isEmpty());
    // A full refill from the file must give the same names in the same order, which shows that the
    // list had not drifted from the file.
    o.form->fillSchemeList();
    QCOMPARE(itemTexts(o.form->List1()), listed);
}

// The class is defined in this source file, so code elsewhere can get the test only through this
// function. The object has no parent, so it belongs to the caller.
QObject* newOptionsWindowTest() {
    return new OptionsWindowTest;
}

#include "options_window_test.moc"
