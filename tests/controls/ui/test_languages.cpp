// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's windows in every language it speaks: each key letter once in a menu or window,
// no text wider than its room, the keys of a message box and the help page in that language.
#include "controls/message_type.h"
#include "controls/mnemonics.h"
#include "controls/ui/box_control.h"
#include "controls/ui/help_window.h"
#include "controls/ui/msg_form.h"
#include "dictionary/error_log.h"
#include "dictionary/simple_array.h"
#include "display/ui/booklet_command.h"
#include "game/difficulty.h"
#include "game/game_clock.h"
#include "game/ui/main_window.h"
#include "game/ui/statistics_window.h"
#include "platform/translations.h"
#include "settings/config_file.h"
#include "settings/ui/options_window.h"

#include "modal.h"
#include "program_folder.h"
#include "test_files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QtTest>

namespace {

// English stands first because aHelpPageHasTheEnglishPagesParts leaves it out with mid(1). A code
// added here gives a further row to each test that takes its rows from languages().
const QStringList kLanguages{"en", "de", "fr", "es", "he"};

// Every key letter in texts once; else the texts that share one.
QString repeatedMnemonics(const QStringList& texts) {
    // Texts without a key letter are left out, so two plain texts never clash. "&Yes", "&Yellow"
    // and "No" give "&Yes / &Yellow"; an empty result means no letter is shared, and that is what
    // the callers test for.
    QMap<QChar, QStringList> byLetter;
    for (const QString& text : texts)
        if (const QChar letter = mnemonicOf(text); !letter.isNull())
            byLetter[letter] << text;
    QStringList clashes;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it->size() > 1)
            clashes << it->join(QStringLiteral(" / "));
    return clashes.join(QStringLiteral("; "));
}

// The texts of a window's buttons and of the labels that name a field.
QStringList windowTexts(const QWidget* window) {
    // The window need not be shown first: a child of a window that was never shown counts as
    // hidden only if it was hidden by its own call, so isHidden() works here where isVisible()
    // would drop everything.
    QStringList texts;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (!button->isHidden())
            texts << button->text();
    // A label passes its key letter on to its buddy; without a buddy the letter does nothing and
    // cannot clash.
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy())
            texts << label->text();
    return texts;
}

// One menu's entries, and in turn those of its submenus.
void checkMenu(const QMenu* menu, const QString& where) {
    // A key letter only has to be unique among the entries of one open menu, so each level gathers
    // its own texts and a submenu is checked by itself.
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << action->text();
        if (action->menu())
            checkMenu(action->menu(), where + QStringLiteral(" > ") + action->text());
    }
    const QString clashes = repeatedMnemonics(texts);
    // A failed QVERIFY2 returns from this call only. The failure is recorded and the menu above
    // still goes on to its remaining entries.
    QVERIFY2(clashes.isEmpty(), qPrintable(where + QStringLiteral(": ") + clashes));
}

// The tightest text of each language: how wide it is and how wide its room.
struct Fit {
    // Empty until the first text is recorded; checkFits takes that as a free entry.
    QString text;
    // Both measures are in pixels, and room - width is what is left over; it is negative when the
    // text is clipped.
    int width = 0;
    int room = 0;
};
QMap<QString, Fit>& tightest() {
    // The map is static so that it outlives the single data rows: noTextIsClipped fills it
    // language by language and cleanupTestCase prints it at the end. A key is the language and the
    // place with a tab between them.
    static QMap<QString, Fit> fits;
    return fits;
}

// Records the text if it is the tightest so far for its language and place, then fails the test if
// it doesn't fit. Recording comes first so that a text that is too wide also appears in the final
// table.
void checkFits(const QString& language, const QString& where, const QString& text, int width,
               int room) {
    Fit& fit = tightest()[language + u'\t' + where];
    // What counts is the room left over, not the width: after a text of 80 in 100 pixels (20
    // left), one of 95 in 110 (15 left) takes its place. On a tie the earlier one stays.
    if (fit.text.isEmpty() || room - width < fit.room - fit.width)
        fit = {text, width, room};
    // A text exactly as wide as its room still passes.
    QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 \"%2\" needs %3 pixels, has %4")
                                           .arg(where, text)
                                           .arg(width)
                                           .arg(room)));
}

int linesWidth(const QFontMetrics& metrics, const QString& text) {
    // horizontalAdvance measures a string as one line, so a text with line breaks has to be split
    // first. The widest line decides, and an empty text gives 0.
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The push buttons of a window: the caption against the room the style leaves inside.
void checkButtons(const QString& language, const QWidget* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // Buttons that are hidden or have no caption have nothing to clip.
        if (button->isHidden() || button->text().isEmpty())
            continue;
        // The style works out the inner room from this option, so it has to carry the button's own
        // state and rectangle.
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The window's object name becomes part of the place in the table, so the caller should
        // set it beforehand. The "&" is taken out because it isn't drawn and would make the
        // caption seem wider.
        checkFits(language, window->objectName() + QStringLiteral(" button"),
                  withoutMnemonic(button->text()),
                  button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text())),
                  room.width());
    }
}

// Every type of box with more than one button.
const QStringList kBoxTypes{"vbokcancel", "vbabortretryignore", "vbretrycancel", "vbyesno",
                            "vbyesnocancel"};

// The captions of the buttons a box of type typ shows.
QStringList boxCaptions(const QString& typ) {
    QStringList captions;
    // The script has to exist before MsgboxA is called, since that call comes back only when the
    // box is closed. The lambda reads the captions while the box is open.
    ModalScript modal([&](QWidget* window) {
        auto* form = qobject_cast<MsgForm*>(window);
        for (int i = 0; i < kMessageButtonCount; ++i) {
            // The form has a fixed row of kMessageButtonCount buttons, and those that the type
            // doesn't use are hidden.
            if (!form->cmd(i)->isHidden())
                captions << form->cmd(i)->Caption();
        }
        // Hiding the form ends the box without pressing a button; the answer isn't used here.
        form->hide();
    });
    MsgboxA(QStringLiteral("Exit?"), typ);
    return captions;
}

// Alt and the key letter of caption, as the player presses them on window's focused widget (or
// on window); the letter's key is the letter itself, in any script.
void pressKeyLetter(QWidget* window, const QString& caption) {
    // Qt's key codes for A to Z are the codes of the capital letters, hence toUpper(): "y" (0x79)
    // becomes "Y" (0x59), which is Qt::Key_Y. Hebrew letters have no case and stay as they are.
    const QChar letter = mnemonicOf(caption).toUpper();
    // The focused widget gets the key only if it belongs to this window. With no focus, or with
    // the focus in another window, the key goes to window itself.
    QWidget* focus = QApplication::focusWidget();
    QTest::sendKeyEvent(QTest::Click, focus && focus->window() == window ? focus : window,
                        Qt::Key(letter.unicode()), QString(mnemonicOf(caption)), Qt::AltModifier);
}

} // namespace

// Runs the program's windows and boxes once for each language row. Each test has a _data partner
// whose "language" column init() reads to install the translation before the test builds its
// windows, and cleanup() goes back to English afterwards. Boxes that block their caller are driven
// by a ModalScript set up just before the call that opens them. The widths that checkFits gathers
// are shared by all rows and printed as one table when the last test is over.
class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Qt Test calls this before each data row, so a new test here needs a "language" column
        // even if its own body doesn't use it.
        QFETCH(QString, language);
        // The installation is tried for English too, but there its result doesn't matter, as the
        // source texts are already English. For the other languages a failure stops the row before
        // its test runs.
        QVERIFY(installTranslations(languageLocale(language)) || language == u"en");
    }
    // Runs after each row, also after a failed one, so that no language is carried over into the
    // next.
    void cleanup() { installTranslations(QLocale(QLocale::English)); }
    void cleanupTestCase() {
        // The column widths here have to match those of the rows printed below.
        std::printf("%-9s %-17s %-6s %-5s %s\n", "language", "where", "width", "room",
                    "tightest text");
        // QMap goes through its keys in order, so the rows of one language stand together.
        for (auto it = tightest().cbegin(); it != tightest().cend(); ++it) {
            // Takes apart the key that checkFits put together: the language first, then the place.
            const QStringList key = it.key().split(u'\t');
            std::printf("%-9s %-17s %-6d %-5d %s\n", qPrintable(key.at(0)), qPrintable(key.at(1)),
                        it->width, it->room, qPrintable(it->text));
        }
    }

    void eachKeyLetterOnceInAWindow_data() { languages(); }
    void eachKeyLetterOnceInAWindow() {
        // A box's buttons answer to their first letters.
        for (const QString& typ : kBoxTypes) {
            // The "&" put in front makes the first letter the key letter, so that
            // repeatedMnemonics can check it: "Yes" becomes "&Yes" and counts as Y.
            QStringList firsts;
            for (const MessageButton& button : parseMessageType(typ).buttons)
                firsts << QStringLiteral("&") + button.caption;
            const QString clashes = repeatedMnemonics(firsts);
            QVERIFY2(clashes.isEmpty(), qPrintable(typ + QStringLiteral(": ") + clashes));
        }
        // A box's buttons as it shows them, each with a key letter of its own.
        for (const QString& typ : kBoxTypes) {
            const QStringList captions = boxCaptions(typ);
            // This has to be checked separately, because repeatedMnemonics skips a caption without
            // a key letter and would let it through.
            for (const QString& caption : captions)
                QVERIFY2(!mnemonicOf(caption).isNull(), qPrintable(typ + u' ' + caption));
            const QString clashes = repeatedMnemonics(captions);
            QVERIFY2(clashes.isEmpty(), qPrintable(typ + QStringLiteral(": ") + clashes));
        }
        // The options window's box buttons beside its other texts.
        {
            // Declared before the form so that it is destroyed after it: the folder has to stay as
            // long as the window may use it. The other tests keep the same order.
            ProgramFolder options;
            StoredSettings settings;
            settings.SchName = QStringLiteral("xp.col");
            Form6 form(options.dir.path() + u'/', settings);
            QStringList texts = windowTexts(&form);
            for (const BoxControl* button : form.findChildren<BoxControl*>()) {
                QVERIFY2(!mnemonicOf(button->Caption()).isNull(), qPrintable(button->Caption()));
                texts << button->Caption();
            }
            // The exact number guards the search itself. If a button or label were no longer
            // found, the check for clashes would still pass on the shorter list. Change it when
            // the window gains or loses such a text.
            QCOMPARE(texts.size(), 6);
            const QString clashes = repeatedMnemonics(texts);
            QVERIFY2(clashes.isEmpty(), qPrintable(QStringLiteral("options: ") + clashes));
        }

        BookletDialog booklet(Grade::Any, QStringLiteral("Office"));
        BookletDialog noPrinter(Grade::Any, QString());
        Form4 help;
        StatisticsWindow statistics;
        for (const auto& [name, texts] :
             {std::pair{"booklet", windowTexts(&booklet)},
              std::pair{"booklet without a printer", windowTexts(&noPrinter)},
              std::pair{"help", windowTexts(&help)},
              std::pair{"statistics", windowTexts(&statistics)}}) {
            // Unlike a box button, a text here may do without a key letter. If it has an "&",
            // though, that must yield one.
            for (const QString& text : texts)
                QVERIFY2(!mnemonicOf(text).isNull() || !text.contains(u'&'), qPrintable(text));
            const QString clashes = repeatedMnemonics(texts);
            QVERIFY2(clashes.isEmpty(), qPrintable(QString::fromLatin1(name) + ": " + clashes));
        }

        // The main window's menu bar and each of its menus.
        ProgramFolder fixture;
        Form1 window(fixture.dir.path());
        // Startup goes on after the constructor returns, so the test lets events run until it is
        // done, for ten seconds at most.
        QTRY_VERIFY_WITH_TIMEOUT(window.startupDone(), 10000);
        // The titles form a set of their own: a letter on the menu bar may appear again inside one
        // of the menus.
        QStringList titles;
        for (const QAction* action : window.menuBar()->actions()) {
            titles << action->text();
            if (action->menu())
                checkMenu(action->menu(), action->text());
        }
        const QString clashes = repeatedMnemonics(titles);
        QVERIFY2(clashes.isEmpty(), qPrintable(QStringLiteral("menu bar: ") + clashes));
    }

    // The words the player reads are the program's own texts in this language.
    void theTextsAreTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("yes");
        QTest::newRow("en") << "en"
                            << "Yes";
        QTest::newRow("de") << "de"
                            << "Ja";
        QTest::newRow("fr") << "fr"
                            << "Oui";
        QTest::newRow("es") << "es"
                            << "Sí";
        QTest::newRow("he") << "he"
                            << "כן";
    }
    void theTextsAreTranslated() {
        QFETCH(QString, yes);
        // The caption of a parsed type is compared as a whole, so it must come without an "&"; the
        // key letter is looked for only in what the box shows.
        QCOMPARE(parseMessageType(QStringLiteral("vbyesno")).buttons.first().caption, yes);
    }

    void noTextIsClipped_data() { languages(); }
    void noTextIsClipped() {
        QFETCH(QString, language);
        // Each box's buttons and its message.
        for (const QString& typ : kBoxTypes + QStringList{"vbok"}) {
            // The measuring happens inside the open box, with the fonts and sizes it really has.
            ModalScript modal([&](QWidget* window) {
                auto* form = qobject_cast<MsgForm*>(window);
                for (int i = 0; i < kMessageButtonCount; ++i) {
                    const BoxControl* button = form->cmd(i);
                    if (button->isHidden())
                        continue;
                    const QString caption = withoutMnemonic(button->Caption());
                    // A box button's caption can have several lines, so its widest line is what
                    // has to fit.
                    checkFits(language, QStringLiteral("box button"), caption,
                              linesWidth(QFontMetrics(button->Font()), caption),
                              button->contentsRect().width());
                }
                const QLabel* label = form->Label1();
                checkFits(language, QStringLiteral("box message"), label->text(),
                          linesWidth(label->fontMetrics(), label->text()), label->width());
                // Here the label's right edge stands for the width. A label at x = 60 and 200 wide
                // has its right edge at 259, so the form must be at least 259 wide. This finds a
                // label that holds its text but reaches past the box.
                checkFits(language, QStringLiteral("box window"), label->text(),
                          label->geometry().right(), form->width());
                // Reached even after a text that didn't fit, as a failed checkFits returns only
                // from itself. MsgboxA can then come back.
                form->hide();
            });
            MsgboxA(QCoreApplication::translate("Print",
                                                "Print Current Puzzle and its Solution on a page?"),
                    typ);
            QVERIFY(modal.answered());
            // Failures inside the script don't leave this function, so without this test the
            // remaining types would still be opened after one has failed.
            if (QTest::currentTestFailed())
                return;
        }

        // The statistics window at the size it opens with.
        StatisticsWindow statistics;
        // checkButtons uses this name for its place in the table, "statistics button".
        statistics.setObjectName(QStringLiteral("statistics"));
        statistics.showRecords({}, {}, QDate(2026, 12, 19), QString());
        statistics.show();
        // The sizes are measured only once the window is on the screen and its layout has been
        // carried out.
        QVERIFY(QTest::qWaitForWindowExposed(&statistics));
        checkButtons(language, &statistics);
        for (const QLabel* label : statistics.findChildren<QLabel*>()) {
            // Labels that wrap are left out because they break a long text into lines instead of
            // clipping it, and so are labels on parts of the window that are hidden at the moment.
            if (label->isVisibleTo(&statistics) && !label->wordWrap() && !label->text().isEmpty())
                checkFits(language, QStringLiteral("statistics label"),
                          withoutMnemonic(label->text()),
                          label->fontMetrics().horizontalAdvance(withoutMnemonic(label->text())),
                          label->contentsRect().width());
        }
        // The room is the tab's whole rectangle, including the space the style leaves around the
        // text.
        const QTabBar* tabs = statistics.findChild<QTabBar*>();
        for (int i = 0; i < tabs->count(); ++i)
            checkFits(language, QStringLiteral("statistics tab"), tabs->tabText(i),
                      tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)),
                      tabs->tabRect(i).width());

        // The options window's box buttons.
        ProgramFolder options;
        StoredSettings settings;
        settings.SchName = QStringLiteral("xp.col");
        Form6 form(options.dir.path() + u'/', settings);
        for (const BoxControl* button : form.findChildren<BoxControl*>()) {
            const QString caption = withoutMnemonic(button->Caption());
            if (!caption.isEmpty())
                checkFits(language, QStringLiteral("options button"), caption,
                          linesWidth(QFontMetrics(button->Font()), caption),
                          button->contentsRect().width());
        }
        // The contrast lines beside them: each name and ratio within its part of the line.
        auto* contrast = form.findChild<QWidget*>(QStringLiteral("ContrastLines"));
        QVERIFY(contrast && contrast->layout());
        // This form is never shown, so its layout has to be carried out by hand; before that the
        // labels don't have their real widths.
        contrast->layout()->activate();
        for (const QLabel* label : contrast->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                checkFits(language, QStringLiteral("contrast line"), label->text(),
                          label->fontMetrics().horizontalAdvance(label->text()),
                          label->contentsRect().width());
        }

        // The status line at the main window's first size, with its longest texts.
        ProgramFolder fixture;
        Form1 window(fixture.dir.path());
        QTRY_VERIFY_WITH_TIMEOUT(window.startupDone(), 10000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* status = window.findChild<QLabel*>(QStringLiteral("status"));
        QVERIFY(status);
        // 3,540,000 + 59,000 = 3,599,000 milliseconds, or 59 minutes and 59 seconds: one second
        // short of an hour.
        const QString time = formatElapsed(59 * 60'000 + 59'000);
        // The 28th of December gives two digits to both day and month, so the short date is as
        // long as the language's format makes it.
        const QString daily =
            QCoreApplication::translate("GameSession", "English daily %1")
                .arg(QLocale().toString(QDate(2026, 12, 28), QLocale::ShortFormat));
        // Holds five texts in the end: this one, and the two kinds of puzzle each with the two
        // endings.
        QStringList texts{QCoreApplication::translate(
            "GameSession", "Begin with Create (Ctrl+N) or Today's Puzzle (Ctrl+T)")};
        for (const QString& kind : {daily, gradeTitle(Grade::Medium)}) {
            for (const char* end : {"solved", "helped"}) {
                // One arg() call with three values replaces all the markers at once, so a "%"
                // inside one of the translated parts isn't taken for another marker.
                const QString text =
                    QStringLiteral("%1 \u00b7 %2 \u00b7 %3")
                        .arg(kind, time, QCoreApplication::translate("GameSession", end));
                texts << text;
            }
        }
        for (const QString& text : texts) {
            status->setText(text);
            // Carries the layout out at once for the new text; otherwise the label would still
            // have the width it got for the one before.
            window.statusBar()->layout()->activate();
            checkFits(language, QStringLiteral("status line"), text,
                      status->fontMetrics().horizontalAdvance(text),
                      status->contentsRect().width());
        }
    }

    // A box button draws its caption inside itself in either direction of the layout.
    void aBoxButtonShowsItsCaption_data() { languages(); }
    void aBoxButtonShowsItsCaption() {
        int inked = 0;
        QString caption;
        ModalScript modal([&](QWidget* window) {
            BoxControl* button = qobject_cast<MsgForm*>(window)->cmd(1); // without the focus mark
            caption = button->Caption();
            // Three pixels are left off on each side to keep the button's border out of the count.
            const QRect inside = button->contentsRect().adjusted(3, 3, -3, -3);
            const QImage face = button->grab(inside).toImage();
            // The corner pixel serves as the background, so the test needs no fixed colours; any
            // pixel that differs from it counts as ink.
            const QRgb background = face.pixel(0, 0);
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x)
                    inked += face.pixel(x, y) != background;
            window->hide();
        });
        MsgboxA(QStringLiteral("All Done!"), QStringLiteral("vbyesno"));
        QVERIFY(modal.answered());
        // Asking for more than 40 pixels, and not just one, keeps a few stray ones from passing as
        // a caption.
        QVERIFY2(inked > 40, qPrintable(QStringLiteral("%1: %2").arg(caption).arg(inked)));
    }

    // A box in a right-to-left language has its picture and its first button on the right, the
    // options window its scheme list.
    void aBoxReadsInTheLanguagesDirection_data() { languages(); }
    void aBoxReadsInTheLanguagesDirection() {
        QFETCH(QString, language);
        // The comparisons below are made against this value, so they check both directions: where
        // it is false, the same parts must not stand the other way round.
        const bool fromTheRight = language == u"he";
        ModalScript modal([&](QWidget* window) {
            auto* form = qobject_cast<MsgForm*>(window);
            const QRect icon = form->icons(kIconQuestion)->geometry();
            const QRect text = form->Label1()->geometry();
            QCOMPARE(icon.left() > text.left(), fromTheRight);
            QCOMPARE(form->cmd(0)->x() > form->cmd(1)->x(), fromTheRight);
            // Mirroring must not push the text out of the box on either side.
            QVERIFY(text.left() >= 0 && text.right() < form->width());
            window->hide();
        });
        MsgboxA(QStringLiteral("All Done!"), QStringLiteral("vbquestion+vbyesno"));
        QVERIFY(modal.answered());

        // The options window: the scheme list and its Apply and Exit on the right, the editor
        // on the left, each part within the window or frame that holds it.
        ProgramFolder options;
        StoredSettings settings;
        settings.SchName = QStringLiteral("xp.col");
        Form6 form(options.dir.path() + u'/', settings);
        QCOMPARE(form.Frame1()->x() > form.ShowSch()->x(), fromTheRight);
        QCOMPARE(form.Command1()->x() > form.Frame2()->x(), fromTheRight);
        // The comparison is turned round here: read from the left, AddSch comes before DelSch only
        // in the right-to-left layout.
        QCOMPARE(form.AddSch()->x() < form.DelSch()->x(), fromTheRight);
        for (const QWidget* part : form.findChildren<QWidget*>()) {
            const QWidget* holder = part->parentWidget();
            // A widget's geometry is given in its parent's coordinates, so it can be compared only
            // with the rectangle of its own parent. Parts nested deeper than the form and its two
            // frames are skipped.
            if (holder == &form || holder == form.Frame1() || holder == form.Frame2())
                QVERIFY2(holder->rect().contains(part->geometry()), qPrintable(part->objectName()));
        }

        Form4 help;
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        const QList<QPushButton*> buttons = help.findChildren<QPushButton*>();
        // The indices below rely on the order in which the window's buttons were added. The count
        // fails first if a button is added or removed.
        QCOMPARE(buttons.size(), 3); // Back, Forward, Exit
        QCOMPARE(buttons.at(0)->x() > buttons.at(2)->x(), fromTheRight);
        QVERIFY(buttons.at(0)->geometry().right() < help.width());
    }

    // Alt and a button's key letter press that button, in a box and in the options window.
    void keyLettersPressTheBoxButtons_data() { languages(); }
    void keyLettersPressTheBoxButtons() {
        // A window of the program has the keys when a box opens, as the main window has.
        QWidget owner;
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        for (const QString& typ : kBoxTypes) {
            const QList<MessageButton> buttons = parseMessageType(typ).buttons;
            for (const MessageButton& button : buttons) {
                // Window activation arrives as an event some time after a box has closed, so this
                // waits instead of testing once.
                QTRY_VERIFY(owner.isActiveWindow()); // as the last box left it
                QString caption;
                ModalScript modal([&](QWidget* window) {
                    // Before the box is active, the focused widget may still be one of another
                    // window.
                    QTRY_VERIFY(window->isActiveWindow());
                    auto* form = qobject_cast<MsgForm*>(window);
                    // The parsed caption has no key letter mark, so the button is found by its
                    // bare caption; the caption as shown then tells which letter to press.
                    for (int i = 0; i < buttons.size(); ++i) {
                        if (withoutMnemonic(form->cmd(i)->Caption()) == button.caption)
                            caption = form->cmd(i)->Caption();
                    }
                    pressKeyLetter(window, caption);
                });
                // Nothing hides the box here: the key alone has to close it, and the answer shows
                // which button it pressed.
                QCOMPARE(MsgboxA(QStringLiteral("Exit?"), typ), button.answer);
                QVERIFY2(modal.answered(), qPrintable(typ + u' ' + caption));
            }
        }

        ProgramFolder options;
        StoredSettings settings;
        settings.SchName = QStringLiteral("xp.col");
        Form6 form(options.dir.path() + u'/', settings);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QList<BoxControl*> buttons = form.findChildren<BoxControl*>();
        QList<QSharedPointer<QSignalSpy>> clicks;
        for (BoxControl* button : buttons) {
            // Only the press is looked at here: what each button does is another test's.
            QObject::disconnect(button, nullptr, &form, nullptr);
            // QSignalSpy can't be copied, so the list holds shared pointers to the spies.
            clicks << QSharedPointer<QSignalSpy>::create(button, &BoxControl::Click);
        }
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            pressKeyLetter(&form, buttons.at(i)->Caption());
            // After button i, the buttons up to i must have exactly one click and the later ones
            // none: with three buttons and i = 1 the counts are 1, 1, 0. This catches a letter
            // that presses the wrong button, two buttons, or the same one twice.
            for (qsizetype j = 0; j < buttons.size(); ++j)
                QVERIFY2(clicks.at(j)->size() == (j <= i ? 1 : 0),
                         qPrintable(buttons.at(i)->Caption() + QStringLiteral(" pressed ") +
                                    buttons.at(j)->Caption()));
        }
    }

    // The word list's error box speaks the player's language; its line in the log stays as it
    // always was, in English.
    void theErrorBoxSpeaksTheLanguage_data() {
        // The number, the module name and the function name are the same in all rows; only the
        // words around them are translated.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en"
                            << "Quintrel - ERROR"
                            << "Error occured: 0\nDescription: The selected index number exceeds "
                               "the number of elements dimensioned in the array!\nModule: "
                               "clsSimpleArray\nFunction: Get List";
        QTest::newRow("de") << "de"
                            << "Quintrel - FEHLER"
                            << "Fehler aufgetreten: 0\nBeschreibung: Die gewählte Indexnummer "
                               "übersteigt die Anzahl der Elemente, für die das Feld bemessen "
                               "ist!\nModul: clsSimpleArray\nFunktion: Get List";
        QTest::newRow("fr") << "fr"
                            << "Quintrel - ERREUR"
                            << "Une erreur s’est produite : 0\nDescription : Le numéro d’index "
                               "choisi dépasse le nombre d’éléments prévus dans le tableau "
                               "!\nModule : clsSimpleArray\nFonction : Get List";
        QTest::newRow("es") << "es"
                            << "Quintrel - ERROR"
                            << "Se produjo un error: 0\nDescripción: ¡El número de índice elegido "
                               "supera el número de elementos dimensionados en la "
                               "matriz!\nMódulo: clsSimpleArray\nFunción: Get List";
        QTest::newRow("he") << "he"
                            << "Quintrel - שגיאה"
                            << "אירעה שגיאה: 0\nתיאור: מספר האינדקס שנבחר חורג ממספר האיברים "
                               "שהוקצו במערך!\nמודול: clsSimpleArray\nפונקציה: Get List";
    }
    void theErrorBoxSpeaksTheLanguage() {
        QFETCH(QString, title);
        QFETCH(QString, text);
        // The log goes into a folder of its own, so that the file read below holds only what this
        // row wrote.
        QTemporaryDir folder;
        errorlog::setLogFolder(folder.path());
        QStringList shown;
        // Title and text are added one after the other, so a single error gives exactly two
        // entries; a second error would make the comparison below fail.
        errorlog::setShowHook(
            [&](const QString& boxTitle, const QString& message) { shown << boxTitle << message; });
        clsSimpleArray list;
        // The list has no elements, so index 5 is out of range: the call reports the error and
        // returns an empty string.
        QCOMPARE(list.List(5), QString());
        // The hook holds a reference to the local shown, so it has to be gone before the function
        // ends. It is taken out before the comparison that follows, because a failed QCOMPARE
        // returns at once.
        errorlog::setShowHook({});
        errorlog::setLogFolder(QString());
        QCOMPARE(shown, (QStringList{title, text}));
        // Cutting at the commas works because none of the fields compared contains one.
        const QStringList fields =
            QString::fromUtf8(readBytes(folder.filePath("ErrorLog.txt"))).trimmed().split(u',');
        // The first field is left out; the next five are compared with their quotation marks. The
        // expected words are the same for all languages.
        QCOMPARE(fields.mid(1, 5),
                 (QStringList{"\"0\"",
                              "\"The selected index number exceeds the number of elements "
                              "dimensioned in the array!\"",
                              "\"clsSimpleArray\"", "\"Get List\"", "\"Quintrel v1.0.0\""}));
    }

    // The dictionary dialog names its filters in the player's language, and the word lists'
    // filter still shows the files without an extension.
    void theDictionaryDialogSpeaksTheLanguage_data() {
        // The middle filter carries no file pattern, only words, so which files it shows can't be
        // read from its name; the test looks at the list itself.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("en") << "en"
                            << QStringList{"Dictionary File (*.txt *.dic)",
                                           "Word lists (no extension)", "All files (*)"};
        QTest::newRow("de") << "de"
                            << QStringList{"Wörterbuchdatei (*.txt *.dic)",
                                           "Wortlisten (ohne Dateiendung)", "Alle Dateien (*)"};
        QTest::newRow("fr") << "fr"
                            << QStringList{"Fichier dictionnaire (*.txt *.dic)",
                                           "Listes de mots (sans extension)",
                                           "Tous les fichiers (*)"};
        QTest::newRow("es") << "es"
                            << QStringList{"Archivo de diccionario (*.txt *.dic)",
                                           "Listas de palabras (sin extensión)",
                                           "Todos los archivos (*)"};
        QTest::newRow("he") << "he"
                            << QStringList{"קובץ מילון (*.txt *.dic)", "רשימות מילים (ללא סיומת)",
                                           "כל הקבצים (*)"};
    }
    void theDictionaryDialogSpeaksTheLanguage() {
        QFETCH(QStringList, filters);
        ProgramFolder fixture;
        QTemporaryDir lists;
        // Only the first name has no extension; the other two must vanish from the list, the last
        // one in spite of its two dots.
        for (const char* name : {"ngerman", "notes.txt", "archive.tar.gz"})
            writeBytes(lists.filePath(QString::fromLatin1(name)), "WORD\n");
        Form1 window(fixture.dir.path());
        QTRY_VERIFY_WITH_TIMEOUT(window.startupDone(), 10000);
        QStringList offered, shown;
        ModalScript modal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            offered = dialog->nameFilters();
            dialog->setDirectory(lists.path());
            // fileTypeCombo and listView are the object names inside Qt's own file dialog. The
            // system's native dialog has no such widgets, so the test needs Qt's.
            auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(combo);
            QTest::keyClick(combo, Qt::Key_Down); // to the word lists
            const auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
            // Qt's file model reads a folder in the background, so the one expected row may appear
            // only after a while.
            QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 1);
            shown << view->model()->index(0, 0, view->rootIndex()).data().toString();
            // Closes the dialog without choosing a file, so that the click below can return.
            dialog->reject();
        });
        QTest::mouseClick(window.cmddict(), Qt::LeftButton);
        QVERIFY(modal.answered());
        // Compared after the dialog has closed, from values the script has copied out of it.
        QCOMPARE(offered, filters);
        QCOMPARE(shown, QStringList{"ngerman"});
    }

    // Return answers a box whose first button is Ok, whatever the button is called.
    void returnAnswersOk_data() { languages(); }
    void returnAnswersOk() {
        // The key goes to the box and not to a button picked by its caption, so the test doesn't
        // depend on the translation.
        ModalScript modal([](QWidget* window) { QTest::keyClick(window, Qt::Key_Return); });
        QCOMPARE(MsgboxA(QStringLiteral("All Done!"), QStringLiteral("vbokcancel")), kAnswerOk);
        QVERIFY(modal.answered());
    }

    // The help window opens the page in the program's language, the English one where a
    // language has none.
    void theHelpPageSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::newRow("en") << "en"
                            << "quintrel.htm";
        QTest::newRow("de") << "de"
                            << "quintrel_de.htm";
        QTest::newRow("fr") << "fr"
                            << "quintrel_fr.htm";
        QTest::newRow("es") << "es"
                            << "quintrel_es.htm";
        QTest::newRow("he") << "he"
                            << "quintrel_he.htm";
        // German is installed, but the page column names the English file, so the test doesn't
        // copy a German one and the English page is expected.
        QTest::newRow("de without its page") << "de"
                                             << "quintrel.htm";
    }
    void theHelpPageSpeaksTheLanguage() {
        QFETCH(QString, page);
        QTemporaryDir folder;
        const Folders folders = Folders::portable(folder.path() + u'/');
        // When page is the English page itself, the second copy fails because QFile::copy doesn't
        // overwrite. That does no harm, as the file is already there.
        for (const QString& name : {QStringLiteral("quintrel.htm"), page})
            QFile::copy(dataFile(name), folders.shippedFile(name));
        QCOMPARE(helpPagePath(folders), folders.shippedFile(page));
    }

    // Each translated help page has the English page's sections, links and folder names, so
    // that the contents, Back and the folders of this copy work the same in it.
    void aHelpPageHasTheEnglishPagesParts_data() {
        QTest::addColumn<QString>("language");
        // English is left out, since it is what the others are compared with.
        for (const QString& language : kLanguages.mid(1))
            QTest::newRow(qPrintable(language)) << language;
    }
    void aHelpPageHasTheEnglishPagesParts() {
        QFETCH(QString, language);
        const auto parts = [](const QString& name) {
            const QString page = QString::fromUtf8(readBytes(dataFile(name)));
            // Matches the section names, the links that lead into the page itself, and the opening
            // and closing folder comments. Links to other places and the visible text aren't
            // compared.
            static const QRegularExpression part(
                QStringLiteral("name=\"[^\"]+\"|href=\"#[^\"]+\"|<!--/?folder[^>]*-->"));
            QStringList found;
            for (auto it = part.globalMatch(page); it.hasNext();)
                found << it.next().captured();
            return found;
        };
        // The lists must agree in order too: a translated page can't move a section or a link, nor
        // translate its name.
        QCOMPARE(parts(QStringLiteral("quintrel_%1.htm").arg(language)),
                 parts(QStringLiteral("quintrel.htm")));
    }

private:
    // The rows for tests that need nothing but the language. It stands under private and not under
    // private slots, as Qt Test would otherwise run it as a test of its own.
    static void languages() {
        QTest::addColumn<QString>("language");
        for (const QString& language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }
};

// Makes the QApplication that the windows need, then runs the tests. The include after it is
// needed because a class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
