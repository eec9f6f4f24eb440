// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1's menus: every command in menu order, with its keys and what it does.
#include "game/ui/main_window.h"

#include "controls/mnemonics.h"
#include "controls/ui/about_form.h"
#include "controls/ui/help_window.h"
#include "display/puzzle_sheet.h"
#include "display/ui/clipboard_copy.h"
#include "display/ui/print_command.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <functional>
#include <map>
#include <vector>

// Builds the menu bar from one table of commands, then finishes the entries that need check marks,
// stored settings or groups. A loop turns each row into a separator, a submenu or an action, and
// later steps find actions again by object name through action(). The order matters: a submenu's
// row must precede the rows placed in it, and markMnemonics must run after the difficulty and
// letter entries exist, since it rewrites the texts it finds. The print and copy commands take
// their content from sheet().
void Form1::buildMenus() {
    // The platform's own bindings win; the fallback is used only where the platform defines none.
    // Without either, the command has no shortcut.
    auto standard = [](QKeySequence::StandardKey key, const QKeySequence& fallback = {}) {
        QList<QKeySequence> keys = QKeySequence::keyBindings(key);
        if (keys.isEmpty() && !fallback.isEmpty())
            keys << fallback;
        return keys;
    };
    auto keys = [](const char* text) { return QList{QKeySequence(QString::fromLatin1(text))}; };
    auto moveOf = [this](Move::Kind kind) { return [this, kind] { play(Move::of(kind)); }; };
    // Every command in menu order: the menu it belongs to, its name and text, its keys and what
    // it does. A name "-" is a separator, one beginning "menu:" a submenu of that name.
    struct Command {
        const char* menu;
        const char* name;
        const char* text;
        QList<QKeySequence> keys;
        std::function<void()> run;
    };
    // The texts here are only marked for translation; tr() in the loop below translates them, so
    // their context must stay Form1.
    const std::vector<Command> commands{
        {"mnumain", "mnucolsch", QT_TRANSLATE_NOOP("Form1", "Options"),
         standard(QKeySequence::Preferences, QKeySequence(QStringLiteral("Ctrl+,"))),
         [this] { showOptions(); }},
        {"mnumain",
         "mnufollow",
         QT_TRANSLATE_NOOP("Form1", "Follow the Desktop Colours"),
         {},
         nullptr},
        {"mnumain", "mnudict", QT_TRANSLATE_NOOP("Form1", "Load a Dictionary"),
         standard(QKeySequence::Open), [this] { chooseDictionary(); }},
        {"mnumain", "-", "", {}, nullptr},
        {"mnumain", "mnuhelp", QT_TRANSLATE_NOOP("Form1", "Help"),
         standard(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)),
         [this] { mnuhelp(this, m_folders); }},
        {"mnumain",
         "mnuabout",
         QT_TRANSLATE_NOOP("Form1", "About"),
         {},
         [this] { mnuabout(this); }},
        {"mnumain", "-", "", {}, nullptr},
        {"mnumain", "cmdexitx", QT_TRANSLATE_NOOP("Form1", "Exit"),
         standard(QKeySequence::Quit, QKeySequence(QStringLiteral("Ctrl+Q"))),
         [this] { exitProgram(); }},
        {"mnumain", "-", "", {}, nullptr},
        {"mnumain", "can1", QT_TRANSLATE_NOOP("Form1", "Cancel"), {}, nullptr},
        {"mnuedit", "mnuundo", QT_TRANSLATE_NOOP("Form1", "Undo"), standard(QKeySequence::Undo),
         moveOf(Move::Kind::Undo)},
        {"mnuedit", "mnuredo", QT_TRANSLATE_NOOP("Form1", "Redo"), standard(QKeySequence::Redo),
         moveOf(Move::Kind::Redo)},
        {"mnuedit", "-", "", {}, nullptr},
        {"mnuedit", "mnuhint", QT_TRANSLATE_NOOP("Form1", "Hint"), keys("Ctrl+H"),
         moveOf(Move::Kind::Hint)},
        {"mnuplay", "mnutoday", QT_TRANSLATE_NOOP("Form1", "Today's Puzzle"), keys("Ctrl+T"),
         [this] { playTodaysPuzzle(QDate::currentDate()); }},
        {"mnuplay", "mnuplaycode", QT_TRANSLATE_NOOP("Form1", "Play a Puzzle Code..."),
         keys("Ctrl+Shift+V"), [this] { askForCode(); }},
        {"mnuplay", "mnucopycode", QT_TRANSLATE_NOOP("Form1", "Copy Puzzle Code"),
         keys("Ctrl+Shift+K"), [this] { copyPuzzleCode(); }},
        {"mnuplay",
         "mnucopyresult",
         QT_TRANSLATE_NOOP("Form1", "Copy Result"),
         {},
         [this] { copyResult(); }},
        {"mnuplay", "-", "", {}, nullptr},
        {"mnuplay", "mnupause", QT_TRANSLATE_NOOP("Form1", "Pause"), keys("Pause"),
         [this] { setPaused(!m_session.isPaused()); }},
        {"mnuplay", "-", "", {}, nullptr},
        {"mnuplay", "menu:mnudifficulty", QT_TRANSLATE_NOOP("Form1", "Difficulty"), {}, nullptr},
        {"mnuplay", "-", "", {}, nullptr},
        {"mnuplay",
         "mnustats",
         QT_TRANSLATE_NOOP("Form1", "Statistics..."),
         {},
         [this] { showStatistics(); }},
        {"mnudictx", "mnucreate", QT_TRANSLATE_NOOP("Form1", "Create"), standard(QKeySequence::New),
         [this] { newPuzzle(); }},
        {"mnudictx", "mnuprint", QT_TRANSLATE_NOOP("Form1", "Print"), standard(QKeySequence::Print),
         [this] {
             // The sheet carries the solution, so these three outcomes count as having seen it.
             // Any other outcome leaves solutionSeen uncalled.
             const PrintOutcome printed = mnuprint(this, sheet());
             if (printed == PrintOutcome::Printed || printed == PrintOutcome::Queued ||
                 printed == PrintOutcome::SavedAsPdf)
                 solutionSeen();
         }},
        {"mnudictx",
         "mnubooklet",
         QT_TRANSLATE_NOOP("Form1", "Print a Booklet..."),
         {},
         [this] { printBooklet(); }},
        {"mnudictx", "-", "", {}, nullptr},
        {"mnudictx",
         "menu:mnucopy2clip",
         QT_TRANSLATE_NOOP("Form1", "Copy to Clipboard"),
         {},
         nullptr},
        {"mnucopy2clip", "mnu2clip0", QT_TRANSLATE_NOOP("Form1", "Puzzle"),
         standard(QKeySequence::Copy), [this] { mnu2clipClick(0, sheet()); }},
        {"mnucopy2clip", "mnu2clip1", QT_TRANSLATE_NOOP("Form1", "Solution"), keys("Ctrl+Shift+C"),
         [this] {
             // Copying the solution counts as seeing it, unlike copying the puzzle in the row
             // before.
             mnu2clipClick(1, sheet());
             solutionSeen();
         }},
        {"mnucopy2clip", "-", "", {}, nullptr},
        {"mnucopy2clip", "mnu2clip3", QT_TRANSLATE_NOOP("Form1", "Cancel"), {}, nullptr},
        {"mnudictx", "menu:mnuletters", QT_TRANSLATE_NOOP("Form1", "Letters"), {}, nullptr},
        {"mnudictx", "-", "", {}, nullptr},
        {"mnudictx", "can6", QT_TRANSLATE_NOOP("Form1", "Cancel"), {}, nullptr},
    };
    // Menus by object name. The four top menus go in first, and submenus join as the loop reaches
    // their rows.
    std::map<QString, QMenu*> menus;
    for (const auto& [name, text] :
         {std::pair{"mnumain", QT_TR_NOOP("File")}, std::pair{"mnuedit", QT_TR_NOOP("Edit")},
          std::pair{"mnuplay", QT_TR_NOOP("Play")}, std::pair{"mnudictx", QT_TR_NOOP("Puzzle")}}) {
        QMenu* menu = menuBar()->addMenu(tr(text));
        menu->setObjectName(QString::fromLatin1(name));
        menus[menu->objectName()] = menu;
    }
    for (const Command& command : commands) {
        // at() throws if the menu is not in the map yet, so a row may not come before its
        // submenu's own row.
        QMenu* menu = menus.at(QString::fromLatin1(command.menu));
        const QString name = QString::fromLatin1(command.name);
        if (name == QLatin1String("-")) {
            menu->addSeparator();
        } else if (name.startsWith(QLatin1String("menu:"))) {
            QMenu* sub = menu->addMenu(tr(command.text));
            // Drops the five characters of "menu:", so "menu:mnuletters" is filed as "mnuletters",
            // the name its rows and the code below use.
            sub->setObjectName(name.mid(5));
            menus[sub->objectName()] = sub;
        } else {
            QAction* a = menu->addAction(tr(command.text));
            // Names are more than labels: action() searches by them, and LongWork::begin leaves
            // actions enabled whose names start with "can". Renaming a row can change both.
            a->setObjectName(name);
            a->setShortcuts(command.keys);
            // Rows with a null run get no connection here; mnufollow is connected further down.
            if (command.run)
                connect(a, &QAction::triggered, this, command.run);
        }
    }
    // These lookups work only after the loop has created the actions; before it, action() would
    // return null.
    m_undo = action("mnuundo");
    m_redo = action("mnuredo");
    m_hint = action("mnuhint");
    m_copyCode = action("mnucopycode");
    m_copyResult = action("mnucopyresult");
    m_pause = action("mnupause");

    QAction* follow = action("mnufollow");
    follow->setCheckable(true);
    // Set before connecting, so restoring the stored choice neither writes the settings file nor
    // applies the desktop scheme.
    follow->setChecked(m_window.followDesktop);
    connect(follow, &QAction::toggled, this, [this](bool on) {
        m_window.followDesktop = on;
        // Saved for both on and off, but only switching on changes the colours at once.
        writeWindowSettings(windowSettingsFile(), m_window);
        if (on)
            applyDesktopScheme();
    });

    // An action group is exclusive by default, so checking one grade unchecks the others.
    m_grades = new QActionGroup(this);
    for (Grade grade : {Grade::Any, Grade::Easy, Grade::Medium, Grade::Hard}) {
        QAction* a = menus.at(QStringLiteral("mnudifficulty"))->addAction(gradeName(grade));
        a->setObjectName(QStringLiteral("mnugrade") + gradeName(grade));
        a->setCheckable(true);
        a->setChecked(grade == m_grade);
        a->setData(int(grade));
        m_grades->addAction(a);
        // triggered, unlike toggled, is not emitted by setChecked, so chooseGrade runs on the
        // player's choice and not when the check marks are set from code.
        connect(a, &QAction::triggered, this, [this, grade] { chooseGrade(grade); });
    }

    QMenu* letters = menus.at(QStringLiteral("mnuletters"));
    auto* cases = new QActionGroup(this);
    for (const auto& [letterCase, text] :
         {std::pair{LetterCase::AsWritten, QT_TR_NOOP("As Written")},
          std::pair{LetterCase::IgnoreCase, QT_TR_NOOP("Ignore Case")},
          std::pair{LetterCase::IgnoreAccents, QT_TR_NOOP("Ignore Case and Accents")}}) {
        QAction* a = letters->addAction(tr(text));
        a->setObjectName(QStringLiteral("mnuletters-") + letterCaseKey(letterCase));
        a->setCheckable(true);
        cases->addAction(a);
        connect(a, &QAction::triggered, this, [this, letterCase] {
            // The other half of the setting is read when the item is chosen, not when the menu is
            // built, so changing the case keeps the current Letters Only choice.
            chooseLetters({letterCase, m_window.letters.lettersOnly});
        });
        // The order matters to code that reads this list by position: the three cases as listed
        // above, then Letters Only.
        m_letterActions.push_back(a);
    }
    letters->addSeparator();
    // Left out of the cases group, so it switches on and off independently of the chosen case.
    QAction* only = letters->addAction(tr("Letters Only"));
    only->setObjectName(QStringLiteral("mnuletters-only"));
    only->setCheckable(true);
    connect(only, &QAction::triggered, this, [this](bool on) {
        chooseLetters({m_window.letters.letterCase, on});
    });
    m_letterActions.push_back(only);
    // None of the letter actions has been checked so far. The stored choice is passed on only now,
    // when all of them are in m_letterActions.
    chooseLetters(m_window.letters);

    markMnemonics(menuBar()->actions());
    // F10 opens the first menu, as on the desktops players know.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        // constFirst needs a non-empty list, hence the test before it.
        if (!menuBar()->actions().isEmpty())
            menuBar()->setActiveAction(menuBar()->actions().constFirst());
    });
}

// Each menu's items, and the menus on the bar, reached by a key letter of their own.
void Form1::markMnemonics(const QList<QAction*>& actions) {
    QList<QAction*> items;
    QStringList texts;
    for (QAction* a : actions) {
        // Separators and empty texts are left out of both lists, so items and texts stay in step
        // by index.
        if (a->isSeparator() || a->text().isEmpty())
            continue;
        items << a;
        texts << a->text();
        // Each submenu is handled by a call of its own, so its key letters are chosen apart from
        // those of the menu holding it.
        if (QMenu* sub = a->menu())
            markMnemonics(sub->actions());
    }
    // The loop below relies on getting one text back for each one passed in, in the same order.
    const QStringList marked = withMnemonics(texts);
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setText(marked[i]);
}

// What print and copy show: the offered words and the solution, never the player's letters.
PuzzleSheet Form1::sheet() const {
    // Starts from the state's puzzle, then replaces each word's text with the caption the board
    // view gives it. Words count from 1.
    PuzzleSheet sheet{.puzzle = m_state.puzzle()};
    const BoardView view = m_state.view();
    for (int i = 1; i <= board::kWordCount; ++i)
        sheet.puzzle.WordTexts(i) = view.words[std::size_t(i)].caption;
    // Without a puzzle on the board the letters of an old one would be a solution to nothing.
    if (!m_state.hasPuzzle())
        sheet.puzzle.letters = {};
    sheet.BoardFontName = m_settings.BoardFontName;
    return sheet;
}

QAction* Form1::action(const char* name) const {
    // findChild searches the whole tree below the window, so actions inside submenus are found
    // too. It returns null for an unknown name, and buildMenus uses the result for mnufollow
    // without a test, so that name must match its row.
    return findChild<QAction*>(QString::fromLatin1(name));
}
