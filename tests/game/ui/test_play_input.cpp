// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window played without the mouse's clicks: keys alone, drag and drop, and what a
// screen reader is told.
#include "controls/ui/box_control.h"
#include "game/announcements.h"
#include "game/ui/board_widgets.h"
#include "game/ui/main_window.h"

#include "accessibility.h"
#include "game_window.h"
#include "modal.h"
#include "program_folder.h"
#include "test_files.h"

#include <QAccessible>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Fixture = ProgramFolder;

QString lettersOf(const Form1& window) {
    QString out;
    for (int p = 0; p < 10; ++p) {
        const QString letter = window.Lts(p)->text();
        out += letter.isEmpty() ? QStringLiteral(".") : letter;
    }
    return out;
}

void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, k, modifiers);
}

// Each solution word and the target it reads from, in tray order.
QList<QPair<int, int>> solution(const Form1& window) {
    QList<QPair<int, int>> moves;
    for (int i = 1; i <= 8; ++i) {
        if (const int k = window.state().homeTarget(i))
            moves.append({i, k});
    }
    return moves;
}

// Every event screen readers were sent, as "kind: name".
QStringList g_events;
void recordEvent(QAccessibleEvent* event) {
    if (event->type() != QAccessible::Alert && event->type() != QAccessible::NameChanged)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    const QString name = iface ? iface->text(QAccessible::Name) : QString();
    g_events << QStringLiteral("%1: %2").arg(
        event->type() == QAccessible::Alert ? QStringLiteral("alert") : QStringLiteral("name"),
        name);
}

// A free word and a free target where it would clash with the board, and the point where it
// clashes first; nothing when no such pair exists.
struct Clash {
    int word = 0;
    int target = 0;
    int point = -1;
};
std::optional<Clash> findClash(const Form1& window) {
    for (int i = 1; i <= 8; ++i) {
        for (int t = 1; t <= 10; ++t) {
            if (window.state().view().words[i].placed() || window.state().position().targetTags[t])
                continue;
            GameState probe = window.state();
            probe.apply(Move::pickWord(i));
            const LinePreview preview = probe.preview(t);
            for (const LinePreview::Point& p : preview.points)
                if (p.clash)
                    return Clash{i, t, p.point};
        }
    }
    return std::nullopt;
}

// The window's scheme set in the configuration before it starts.
void useScheme(const Fixture& fixture, const QString& scheme) {
    QFile cfg(fixture.dir.filePath(QStringLiteral("quintrel.cfg")));
    QVERIFY(cfg.open(QIODevice::WriteOnly));
    cfg.write(QStringLiteral("x\r\n%1\r\nenglish1.txt\r\nArial\r\n 18\r\n").arg(scheme).toUtf8());
}

// The digit key that puts the held word on target k: 1 the top one, on clockwise, 0 the tenth.
Qt::Key digitFor(int k) {
    const auto at = std::find(board::kClockwiseTargets.begin(), board::kClockwiseTargets.end(), k);
    return Qt::Key(Qt::Key_0 + (at - board::kClockwiseTargets.begin() + 1) % 10);
}

} // namespace

class TestPlayInput : public QObject {
    Q_OBJECT
private slots:
    // Typing a word's letters picks it, Tab and the arrows reach the target, Enter puts it
    // down; then every move undone and redone from the keyboard, the board checked each time.
    void aWholePuzzleFromTheKeyboard() {
        Fixture fixture;
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        window.pw(1)->setFocus();
        QStringList boards{lettersOf(window)};
        for (const auto& [i, k] : solution(window)) {
            if (window.state().view().words[i].placed())
                continue;
            QTest::keyClicks(QApplication::focusWidget(),
                             window.state().puzzle().WordTexts(i).toLower());
            QCOMPARE(window.state().SelectedWord(), i);
            QCOMPARE(QApplication::focusWidget(), window.pw(i));
            // Tab to the star, then the arrows around it to the target.
            for (int n = 0; n < 20 && QApplication::focusWidget() != window.wn(1); ++n)
                key(Qt::Key_Tab);
            for (int n = 0; n < 10 && QApplication::focusWidget() != window.wn(k); ++n)
                key(Qt::Key_Right);
            QCOMPARE(QApplication::focusWidget(), window.wn(k));
            key(Qt::Key_Return);
            QCOMPARE(window.state().position().targetTags[k], i);
            boards << lettersOf(window);
            if (!lettersOf(window).contains(u'.'))
                break;
        }
        QString solved;
        for (int p = 1; p <= 10; ++p)
            solved += window.state().puzzle().SolutionLetters(p);
        QCOMPARE(boards.last(), solved);
        QTRY_VERIFY_WITH_TIMEOUT(script.texts.contains(QStringLiteral("All Done!")), 1500);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // With no window manager here, the main window is made active again by hand.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(QApplication::focusWidget());

        // Back to the empty board one move at a time, and forward again.
        for (qsizetype n = boards.size() - 2; n >= 0; --n) {
            key(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(lettersOf(window), boards[n]);
        }
        QVERIFY(!window.action("mnuundo")->isEnabled());
        for (qsizetype n = 1; n < boards.size(); ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                            Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(lettersOf(window), boards[n]);
        }
        QVERIFY(!window.action("mnuredo")->isEnabled());
    }

    // A whole puzzle the short way: a word picked by its first letter, or by its number where
    // other words share the letter, then put down by the digit of its target. Three keys a word
    // at most, on average.
    void aWholePuzzleInFewKeys() {
        Fixture fixture;
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        window.pw(1)->setFocus();
        int keys = 0, words = 0;
        auto press = [&keys](Qt::Key k) {
            key(k);
            ++keys;
        };
        for (const auto& [i, k] : solution(window)) {
            if (window.state().view().words[i].placed())
                continue;
            const QChar letter = window.state().puzzle().WordTexts(i).at(0).toUpper();
            const bool byLetter =
                wordToPick(window.state().view(), letter) == i && letter >= u'A' && letter <= u'Z';
            press(byLetter ? Qt::Key(Qt::Key_A + (letter.unicode() - u'A'))
                           : Qt::Key(Qt::Key_0 + i));
            QCOMPARE(window.state().SelectedWord(), i);
            press(digitFor(k));
            QCOMPARE(window.state().position().targetTags[k], i);
            ++words;
            if (!lettersOf(window).contains(u'.'))
                break;
        }
        QTRY_VERIFY_WITH_TIMEOUT(script.texts.contains(QStringLiteral("All Done!")), 1500);
        qInfo("%d keys for %d words", keys, words);
        QVERIFY2(keys <= 3 * words, qPrintable(QStringLiteral("%1 keys").arg(keys)));
    }

    // Holding a word, Tab, Shift+Tab and the arrows go round the targets where it fits, and
    // nowhere else, from the tray as from the star.
    void theKeysVisitOnlyWhereTheHeldWordFits_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("forwards");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << true;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << false;
        QTest::newRow("Right") << int(Qt::Key_Right) << true;
        QTest::newRow("Up") << int(Qt::Key_Up) << false;
    }
    void theKeysVisitOnlyWhereTheHeldWordFits() {
        QFETCH(int, key);
        QFETCH(bool, forwards);
        Fixture fixture;
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        window.playTodaysPuzzle(QDate(2026, 12, 19)); // the same star on every run
        const auto moves = solution(window);
        window.play(Move::dropWord(moves[0].first, moves[0].second));
        // A word that fits in some places, but not everywhere.
        int held = 0;
        for (int i = 1; i <= 8 && !held; ++i) {
            GameState probe = window.state();
            probe.apply(Move::pickWord(i));
            const std::size_t n = probe.targetsForHeldWord().size();
            if (n >= 2 && n <= 8)
                held = i;
        }
        QVERIFY(held);
        window.pw(held)->setFocus();
        ::key(Qt::Key_Space);
        std::vector<int> fitting = window.state().targetsForHeldWord();
        if (!forwards)
            std::reverse(fitting.begin(), fitting.end());
        QStringList expected, visited;
        for (std::size_t n = 0; n <= fitting.size(); ++n) {
            expected << window.wn(fitting[n % fitting.size()])->objectName();
            ::key(Qt::Key(key));
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
        ::key(Qt::Key_Return);
        QCOMPARE(window.state().position().targetTags[fitting[0]], held);
    }

    // Paused, the board and the tray are behind a panel in the scheme's colours and hold no
    // letter, the clock stands, and a key or a click goes on. Pictures of it go to the folder
    // QUINTREL_SHOTS names, when it is set.
    void aPausedBoardShowsNothing_data() {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("light") << "xp.col";
        QTest::newRow("dark") << "night.col";
    }
    void aPausedBoardShowsNothing() {
        QFETCH(QString, scheme);
        Fixture fixture;
        useScheme(fixture, scheme);
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        const auto moves = solution(window);
        window.play(Move::dropWord(moves[0].first, moves[0].second));
        window.play(Move::pickWord(moves[1].first));
        const QString shown = lettersOf(window);
        window.action("mnupause")->trigger();
        QVERIFY(window.clock().isHeld(GameClock::Paused));
        QVERIFY(!window.clock().isRunning());
        QVERIFY(window.statusText().endsWith(QStringLiteral("paused")));
        auto* panel = window.findChild<QLabel*>(QStringLiteral("pausePanel"));
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->text(), QStringLiteral("Paused"));
        QVERIFY(panel->geometry().contains(window.Picture2()->geometry()));
        for (int i = 1; i <= 8; ++i)
            QVERIFY(panel->geometry().contains(window.pw(i)->geometry()));
        QCOMPARE(panel->palette().color(QPalette::Window),
                 window.Picture2()->palette().color(QPalette::Window));
        QCOMPARE(lettersOf(window), QStringLiteral(".........."));
        for (int i = 1; i <= 8; ++i) {
            QVERIFY(window.pw(i)->text().isEmpty());
            QCOMPARE(window.pw(i)->accessibleName(), QStringLiteral("Word %1, empty").arg(i));
        }
        for (int p = 0; p < 10; ++p)
            QCOMPARE(window.Lts(p)->accessibleName(), QStringLiteral("Point %1, empty").arg(p + 1));
        // The picture is the same whatever stands on the board.
        const QImage paused = window.centralWidget()->grab().toImage();
        const QString shots = qEnvironmentVariable("QUINTREL_SHOTS");
        if (!shots.isEmpty())
            QVERIFY(window.grab().save(
                QStringLiteral("%1/paused-%2.png").arg(shots, QTest::currentDataTag())));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
        QVERIFY(!window.clock().isHeld(GameClock::Paused));
        QVERIFY(panel->isHidden());
        QCOMPARE(lettersOf(window), shown);
        QCOMPARE(window.state().SelectedWord(), moves[1].first); // the key did nothing else
        window.play(Move::of(Move::Kind::Undo));
        QVERIFY(lettersOf(window) != shown);
        window.action("mnupause")->trigger();
        QCOMPARE(window.centralWidget()->grab().toImage(), paused);
        QTest::mouseClick(panel, Qt::LeftButton);
        QVERIFY(panel->isHidden());
        QVERIFY(window.clock().isRunning());
    }

    // P pauses when it picks no word; where a word of the tray begins with it, it picks that.
    void theLetterP_data() {
        QTest::addColumn<bool>("aWordBeginsWithP");
        QTest::newRow("no word begins with P") << false;
        QTest::newRow("a word begins with P") << true;
    }
    void theLetterP() {
        QFETCH(bool, aWordBeginsWithP);
        Fixture fixture;
        Form1 window(fixture.dir.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY_WITH_TIMEOUT(window.startupDone(), 10000);
        // A daily puzzle with or without such a word: the same on every run.
        QDate day(2026, 12, 19);
        for (;; day = day.addDays(1)) {
            window.playTodaysPuzzle(day);
            if ((wordToPick(window.state().view(), QStringLiteral("p")) != 0) == aWordBeginsWithP)
                break;
        }
        window.pw(1)->setFocus();
        key(Qt::Key_P);
        QCOMPARE(window.clock().isHeld(GameClock::Paused), !aWordBeginsWithP);
        QCOMPARE(window.state().SelectedWord() != -1, aWordBeginsWithP);
    }

    void keysWithinTheTrayAndAroundTheStar_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("end");
        QTest::newRow("right in the tray") << "pw1" << int(Qt::Key_Right) << "pw2";
        QTest::newRow("left wraps") << "pw1" << int(Qt::Key_Left) << "pw8";
        QTest::newRow("down a row") << "pw2" << int(Qt::Key_Down) << "pw6";
        QTest::newRow("clockwise from the top") << "wn2" << int(Qt::Key_Right) << "wn4";
        QTest::newRow("back past the top") << "wn1" << int(Qt::Key_Left) << "wn3";
        QTest::newRow("tab from the tray to the star") << "pw8" << int(Qt::Key_Tab) << "wn1";
    }
    void keysWithinTheTrayAndAroundTheStar() {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QString, end);
        Fixture fixture;
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        window.findChild<QWidget*>(start)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget()->objectName(), end);
    }

    // Escape puts the held word down; the / key shows the solution while it is held.
    void escapeAndTheSolutionKey() {
        Fixture fixture;
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        window.pw(3)->setFocus();
        key(Qt::Key_Space);
        QCOMPARE(window.state().SelectedWord(), 3);
        key(Qt::Key_Escape);
        QCOMPARE(window.state().SelectedWord(), -1);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Slash);
        QVERIFY(window.state().play().solutionShown);
        QVERIFY(!lettersOf(window).contains(u'.'));
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Slash);
        QVERIFY(!window.state().play().solutionShown);
        QCOMPARE(lettersOf(window), QStringLiteral(".........."));
    }

    // Words dragged onto their targets, one dragged back off, then undone and redone.
    void dragAndDrop() {
        Fixture fixture;
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        auto drop = [](QWidget* on, const QString& move) {
            std::unique_ptr<QMimeData> data(wordDragData(move, QString()));
            const QPointF at(on->rect().center());
            QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, data.get(), Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(on, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent dropped(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(on, &dropped);
        };
        QStringList boards{lettersOf(window)};
        for (const auto& [i, k] : solution(window)) {
            if (!lettersOf(window).contains(u'.'))
                break;
            drop(window.wn(k), Move::pickWord(i).format());
            QCOMPARE(window.state().position().targetTags[k], i);
            boards << lettersOf(window);
        }
        QTRY_VERIFY_WITH_TIMEOUT(script.texts.contains(QStringLiteral("All Done!")), 1500);
        const int k = solution(window).first().second;
        drop(window.centralWidget(), Move::liftWord(k).format());
        QCOMPARE(window.state().position().targetTags[k], 0);
        QCOMPARE(window.state().SelectedWord(), -1); // a drag back holds nothing
        window.action("mnuundo")->trigger();
        QCOMPARE(lettersOf(window), boards.last());
        for (qsizetype n = boards.size() - 2; n >= 0; --n) {
            window.action("mnuundo")->trigger();
            QCOMPARE(lettersOf(window), boards[n]);
        }
        for (qsizetype n = 1; n < boards.size(); ++n) {
            window.action("mnuredo")->trigger();
            QCOMPARE(lettersOf(window), boards[n]);
        }
    }

    // The held word along a target's line: its letters faint where the board is empty, a
    // clash in a colour of its own; a refused click flashes it.
    void previewAndRefusal() {
        Fixture fixture;
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        const auto moves = solution(window);
        const auto [first, k] = moves.first();
        window.pw(first)->setFocus();
        key(Qt::Key_Space);
        const QColor ink = window.Lts(0)->palette().color(QPalette::Active, QPalette::WindowText);
        window.wn(k)->setFocus();
        for (int j = 1; j <= 4; ++j) {
            BoardLabel* point = window.Lts(board::targetPoint(k, j));
            QCOMPARE(point->text(),
                     window.state().puzzle().SolutionLetters(board::targetPoint(k, j) + 1));
            QVERIFY(point->palette().color(QPalette::Active, QPalette::WindowText) != ink);
        }
        key(Qt::Key_Return);
        // A word that disagrees somewhere on a free line, found among the others.
        const std::optional<Clash> clash = findClash(window);
        QVERIFY2(clash, "no word clashes anywhere on this board");
        const int i = clash->word, t = clash->target;
        window.pw(i)->setFocus();
        key(Qt::Key_Space);
        window.wn(t)->setFocus();
        BoardLabel* point = window.Lts(clash->point);
        const QColor boardColour = window.Picture2()->palette().color(QPalette::Window);
        QVERIFY(point->palette().color(QPalette::Window) != boardColour);
        const QString before = lettersOf(window);
        key(Qt::Key_Return); // refused
        QCOMPARE(window.state().SelectedWord(), i);
        QCOMPARE(lettersOf(window), before);
        QVERIFY(window.lastAnnouncement().contains(QStringLiteral("does not fit")));
        // The flash comes and goes, and leaves the point as it was.
        window.wn(t)->clearFocus();
        QTRY_VERIFY(point->palette().color(QPalette::Window) == boardColour);
    }

    // The focus mark, the held word and a preview with a clash, in two schemes; saved as
    // pictures in the folder QUINTREL_SHOTS names, when it is set.
    void looksInTwoSchemes_data() {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("xp") << "xp.col";
        QTest::newRow("slate") << "slate.col";
    }
    void looksInTwoSchemes() {
        QFETCH(QString, scheme);
        Fixture fixture;
        QFile cfg(fixture.dir.filePath(QStringLiteral("quintrel.cfg")));
        QVERIFY(cfg.open(QIODevice::WriteOnly));
        cfg.write(
            QStringLiteral("x\r\n%1\r\nenglish1.txt\r\nArial\r\n 18\r\n").arg(scheme).toUtf8());
        cfg.close();
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        const auto [first, k] = solution(window).first();
        window.play(Move::pickWord(first));
        window.play(Move::clickTarget(k));
        // A held word and a target where it clashes, found among the others.
        const std::optional<Clash> clash = findClash(window);
        QVERIFY2(clash, "no word clashes anywhere on this board");
        const int i = clash->word;
        window.pw(i)->setFocus();
        key(Qt::Key_Space);
        // The held word's colours are the other words' turned round.
        int other = 1;
        while (other == i || window.state().view().words[other].placed())
            ++other;
        const QPalette held = window.pw(i)->palette();
        const QPalette offered = window.pw(other)->palette();
        QCOMPARE(held.color(QPalette::Window),
                 offered.color(QPalette::Active, QPalette::WindowText));
        QCOMPARE(held.color(QPalette::Active, QPalette::WindowText),
                 offered.color(QPalette::Window));
        window.wn(clash->target)->setFocus();
        const QString shots = qEnvironmentVariable("QUINTREL_SHOTS");
        if (!shots.isEmpty())
            QVERIFY(window.grab().save(
                QStringLiteral("%1/%2.png")
                    .arg(shots, QString(scheme).remove(QStringLiteral(".col")))));
    }

    // Names and roles of every piece, the focus order, and what is announced.
    void screenReaders() {
        Fixture fixture;
        ModalScript script(messageBoxes());
        Form1 window(fixture.dir.path());
        startWithPuzzle(window);
        activateAccessibility(recordEvent);
        g_events.clear();

        QStringList dump;
        auto describe = [&](QWidget* w) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            QVERIFY(iface);
            QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
            dump << QStringLiteral("%1 [%2] %3")
                        .arg(w->objectName())
                        .arg(iface->role() == QAccessible::Button ? QStringLiteral("button")
                             : iface->role() == QAccessible::StaticText
                                 ? QStringLiteral("text")
                                 : QString::number(iface->role()))
                        .arg(iface->text(QAccessible::Name));
        };
        for (int p = 0; p < 10; ++p)
            describe(window.Lts(p));
        for (int i = 1; i <= 8; ++i)
            describe(window.pw(i));
        for (int k = 1; k <= 10; ++k)
            describe(window.wn(k));
        for (BoxControl* b :
             {window.cmddict(), window.cmdshowsol(), window.cmdreset(), window.cmdcreate()})
            describe(b);
        QCOMPARE(QAccessible::queryAccessibleInterface(window.wn(1))->role(), QAccessible::Button);
        QCOMPARE(QAccessible::queryAccessibleInterface(window.Lts(1))->role(),
                 QAccessible::StaticText);
        QCOMPARE(window.Lts(2)->accessibleName(), QStringLiteral("Point 3, empty"));
        QCOMPARE(window.wn(1)->accessibleName(),
                 QStringLiteral("Target: top point, line going down to the left, empty"));
        QCOMPARE(window.cmdcreate()->accessibleName(), QStringLiteral("Create a New Puzzle"));

        QStringList order;
        window.pw(1)->setFocus();
        for (int n = 0; n < 18; ++n) {
            order << QApplication::focusWidget()->objectName();
            key(Qt::Key_Tab);
        }
        QCOMPARE(order.join(u' '), QStringLiteral("pw1 pw2 pw3 pw4 pw5 pw6 pw7 pw8 wn1 wn2 wn4 wn6 "
                                                  "wn8 wn10 wn9 wn7 wn5 wn3"));
        qInfo("%s", qPrintable(dump.join(u'\n')));
        qInfo("focus order: %s", qPrintable(order.join(u' ')));

        const auto [i, k] = solution(window).first();
        window.play(Move::pickWord(i));
        window.play(Move::clickTarget(k));
        const QString word = window.state().puzzle().WordTexts(i);
        QCOMPARE(window.pw(i)->accessibleName(), QStringLiteral("Word %1, placed").arg(word));
        QVERIFY(window.wn(k)->accessibleName().endsWith(QStringLiteral("holds ") + word));
        QVERIFY(window.Lts(board::targetPoint(k, 1))
                    ->accessibleName()
                    .contains(QStringLiteral(", letter ")));
        window.play(Move::clickTarget(k));
        QCOMPARE(window.pw(i)->accessibleName(), QStringLiteral("Word %1, held").arg(word));
        QVERIFY(std::any_of(g_events.begin(), g_events.end(), [&](const QString& e) {
            return e.startsWith(QStringLiteral("alert: %1 placed at ").arg(word));
        }));
        QVERIFY(g_events.contains(QStringLiteral("alert: %1 taken back").arg(word)));
        qInfo("events: %s", qPrintable(g_events.join(u" | ")));
        QAccessible::installUpdateHandler(nullptr);
    }
};

QTEST_MAIN(TestPlayInput)
#include "test_play_input.moc"
