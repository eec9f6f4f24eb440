// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1, the main window: the star board, the word tray, the dictionary caption, the box
// buttons and the menus. It renders GameState and forwards the player's clicks to it.
#pragma once

#include "dictionary/simple_array.h"
#include "game/board_geometry.h"
#include "game/daily_record.h"
#include "game/difficulty.h"
#include "game/game_clock.h"
#include "game/game_session.h"
#include "game/game_state.h"
#include "game/player_files.h"
#include "game/puzzle_search.h"
#include "game/saved_game.h"
#include "game/statistics.h"
#include "platform/folders.h"
#include "settings/colours.h"
#include "settings/config_file.h"
#include "settings/window_settings.h"

#include <QDate>
#include <QDir>
#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <array>
#include <memory>
#include <vector>

class BoardLabel;
class BoardLayout;
class BoardPainter;
class BoardPicture;
class BoxControl;
class Form6;
class KeyboardPlay;
class LongWork;
class PausePanel;
class PointerPlay;
class StatusLine;
class WindowPlacement;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
struct PuzzleSheet;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // programFolder is where the game keeps its files (configuration, schemes, dictionary).
    explicit Form1(const QString& programFolder, QWidget* parent = nullptr);
    // The files where folders puts them: shipped ones read from one place, the player's kept in
    // another.
    explicit Form1(const Folders& folders, QWidget* parent = nullptr);
    ~Form1() override;

    QString AllColPath() const;
    StoredSettings& settings() { return m_settings; }
    const GameState& state() const { return m_state; }
    const clsSimpleArray& wordList() const { return m_wordList; }
    bool startupDone() const { return !m_timer1.isActive(); }
    bool busy() const; // a load or a search under way

    BoardLabel* Lts(int p) const { return m_lts.at(std::size_t(p)); }
    BoardLabel* wn(int k) const { return m_wn.at(std::size_t(k)); }
    BoardLabel* pw(int i) const { return m_pw.at(std::size_t(i)); }
    QLabel* Label2() const { return m_label2; }
    BoardPicture* Picture2() const { return m_picture2; }
    BoxControl* cmdcreate() const { return m_cmdcreate; }
    BoxControl* cmdshowsol() const { return m_cmdshowsol; }
    BoxControl* cmdreset() const { return m_cmdreset; }
    BoxControl* cmddict() const { return m_cmddict; }
    // The options window, built on first use and afterwards only hidden and shown again.
    Form6* optionsWindow();
    QAction* action(const char* name) const;
    const QTimer& Timer2() const { return m_timer2; }
    PuzzleSheet sheet() const;

    // The scheme named SchName read again from the file, then painted (the options window's
    // Apply).
    void reloadAndApplyScheme();
    // False when the file could not be read; the player was told and the old list stays.
    bool LoadDictionary(const QString& path);
    void newPuzzle();
    void exitProgram();
    // The one way the player's input changes the game: clicks, keys and drops all come here.
    void play(const Move& move);
    // The last text given to screen readers.
    QString lastAnnouncement() const;

    // A puzzle to start with instead of a saved game, from the command line.
    void setStartupPuzzleCode(const QString& code) { m_startupCode = code; }
    // Where the game in progress, the statistics and the daily record are kept.
    void setUserDataFolder(const QString& folder);
    QString userDataFolder() const { return m_session.folder(); }
    // The current puzzle's code; empty without a puzzle.
    QString puzzleCode() const { return m_session.code(); }
    Grade puzzleGrade() const { return m_session.grade(); }
    Grade chosenGrade() const { return m_grade; }
    void chooseGrade(Grade grade);
    // The Word List letter setting, kept with the window settings; a change reloads the list.
    const LetterRule& chosenLetters() const { return m_window.letters; }
    void chooseLetters(const LetterRule& letters);
    const GameClock& clock() const { return m_session.clock(); }
    const Statistics& statistics() const { return m_session.statistics(); }
    const DailyRecord& dailyRecord() const { return m_session.dailyRecord(); }
    // Plays the puzzle a code holds; false, with the player told why and nothing changed, for a
    // code that is mistyped, damaged or no star.
    bool playCode(const QString& code);
    void playTodaysPuzzle(const QDate& today);
    // What the status line shows.
    QString statusText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildBoard(QWidget* inner);
    void buildTray(QWidget* inner);
    void buildMenus();
    static void markMnemonics(const QList<QAction*>& actions);
    // Every control's rectangle and font from the design table at the inner area's factor.
    void layoutBoard();
    void applyBoardFonts();
    void applyDesktopScheme();
    void startUp();
    void timer1Tick();
    void finishStartUp();
    void completionTick();
    // SetCol on the window's parts, then the board's fonts and ink from the scheme.
    void applyScheme();
    void render();
    void kept(bool written, const QString& path);
    void tellUnkept();
    // A record of the session that could not be written, told once a run.
    void tellIfUnwritten();
    QString windowSettingsFile() const {
        return m_folders.configFolder + QStringLiteral("window.cfg");
    }
    bool resumeGame();
    void solutionSeen();
    void updateStatus();
    void copyPuzzleCode();
    void copyResult();
    void setPaused(bool paused);
    void askForCode();
    void showStatistics();
    void printBooklet();
    // Long work (a load, a search) ends: a request to leave made during it is carried out.
    void endWork();
    std::vector<QWidget*> boxButtons() const;
    void feedback(const MoveOutcome& outcome);
    void syncTimer2();
    void pumpEvents();
    int tell(const QString& text, const QString& type);
    void showSolution();
    void hideSolution();
    void resetEntries();
    void chooseDictionary();
    void showOptions();

    Folders m_folders;
    StoredSettings m_settings;
    // The game beyond its board: its origin, code, grade, clock, and what is kept of it.
    GameSession m_session;
    GameState& m_state = m_session.state();
    clsSimpleArray m_wordList;
    GradedSearch m_search;
    // A load or a search lets window events run; nothing may start another one meanwhile.
    LongWork* m_work = nullptr;
    BoardPainter* m_painter = nullptr;
    KeyboardPlay* m_keys = nullptr;
    PointerPlay* m_pointer = nullptr;

    BoardPicture* m_picture2 = nullptr;
    std::array<BoardLabel*, board::kPointCount> m_lts{};
    std::array<BoardLabel*, board::kTargetCount + 1> m_wn{};
    std::array<BoardLabel*, board::kWordCount + 1> m_pw{};
    QLabel* m_label2 = nullptr;
    BoxControl* m_cmddict = nullptr;
    BoxControl* m_cmdshowsol = nullptr;
    BoxControl* m_cmdreset = nullptr;
    BoxControl* m_cmdcreate = nullptr;
    Form6* m_form6 = nullptr; // one instance, hidden between showings
    std::unique_ptr<BoardLayout> m_boardLayout;
    WindowSettings m_window; // as read at start-up; written back when the player changed it
    WindowPlacement* m_placement = nullptr;
    QTimer m_timer1;
    bool m_startUpRead = false;     // startUp has read every setting
    bool m_startUpFinished = false; // finishStartUp has run
    bool m_startUpCursor = false;   // the busy pointer shown until the dictionary is loaded
    QTimer m_timer2;

    QLabel* m_announcer = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_hint = nullptr;
    QAction* m_copyCode = nullptr;
    QAction* m_copyResult = nullptr;
    QAction* m_pause = nullptr;
    PausePanel* m_pausePanel = nullptr;
    QActionGroup* m_grades = nullptr;
    std::vector<QAction*> m_letterActions; // the letter cases, then Letters Only
    QString
        m_letterOffer; // shown on an empty status line once a mixed-case list is read as written
    bool m_letterOffered = false;

    QString m_startupCode;
    Grade m_grade = Grade::Any; // of new puzzles
    bool m_toldUnkept = false;  // the player heard that the records cannot be written
    QString m_unkeptText;
    StatusLine* m_status = nullptr;
};
