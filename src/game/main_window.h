// Form1, the main window: the star board, the word tray, the dictionary caption, the box
// buttons and the menus. It renders GameState and forwards the player's clicks to it.
#pragma once

#include "dictionary/simple_array.h"
#include "game/game_state.h"
#include "game/puzzle_search.h"
#include "platform/folders.h"
#include "settings/colours.h"
#include "settings/config_file.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <array>

class BoardLabel;
class BoardPicture;
class BoxControl;
class Form6;
class QAction;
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

    QString AppDir() const { return m_appDir; }
    const Folders& folders() const { return m_folders; }
    QString AllColPath() const;
    StoredSettings& settings() { return m_settings; }
    const GameState& state() const { return m_state; }
    const clsSimpleArray& wordList() const { return m_wordList; }
    bool startupDone() const { return !m_timer1.isActive(); }

    BoardLabel* Lts(int p) const { return m_lts.at(std::size_t(p)); }
    BoardLabel* wn(int k) const { return m_wn.at(std::size_t(k)); }
    BoardLabel* pw(int i) const { return m_pw.at(std::size_t(i)); }
    QLabel* Label2() const { return m_label2; }
    BoardPicture* Picture2() const { return m_picture2; }
    BoxControl* cmdcreate() const { return m_cmdcreate; }
    BoxControl* cmdshowsol() const { return m_cmdshowsol; }
    BoxControl* cmdreset() const { return m_cmdreset; }
    BoxControl* cmddict() const { return m_cmddict; }
    Form6* options() const { return m_form6; }
    QAction* action(const char* name) const;
    const QTimer& Timer2() const { return m_timer2; }
    PuzzleSheet sheet() const;

    // The scheme named SchName read again from the file, then painted (the options window's
    // Apply).
    void reloadAndApplyScheme();
    void SetCol();
    // False when the file could not be read; the player was told and the old list stays.
    bool LoadDictionary(const QString& path);
    void newPuzzle();
    void exitProgram();
    // The one way the player's input changes the game: clicks, keys and drops all come here.
    void play(const Move& move);
    // The last text given to screen readers.
    QString lastAnnouncement() const { return m_lastAnnouncement; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void buildBoard(QWidget* inner);
    void buildTray(QWidget* inner);
    void buildMenus();
    void startUp();
    void timer1Tick();
    void completionTick();
    void SetMenuCol(ColourValue colour);
    void render();
    void renderAccessibleNames(const BoardView& view);
    void feedback(const MoveOutcome& outcome);
    void announce(const QString& text);
    void flashTick();
    void setPreviewTarget(int k);
    bool boardKey(BoardLabel* label, QKeyEvent* event);
    bool solutionKey(QKeyEvent* event, bool pressed);
    void pickByTyping(const QString& letters);
    void focusWord(int i);
    void focusTarget(int k);
    void syncTimer2();
    void pumpEvents();
    void showSolution();
    void hideSolution();
    void resetEntries();
    void chooseDictionary();
    void showOptions();

    Folders m_folders;
    QString m_appDir;
    StoredSettings m_settings;
    GameState m_state;
    clsSimpleArray m_wordList;
    PuzzleSearch m_search;
    // A load or a search lets window events run; nothing may start another one meanwhile.
    bool m_busy = false;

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
    QTimer m_timer1;
    QTimer m_timer2;

    // Window-only state: what the pointer or the keyboard points at, a refused letter's
    // flash, the letters typed to pick a word.
    int m_previewTarget = 0;
    int m_flashPoint = -1;
    int m_flashesLeft = 0;
    QTimer m_flashTimer;
    QString m_typed;
    qint64 m_typedAt = 0;
    bool m_solutionKeyDown = false;
    QLabel* m_announcer = nullptr;
    QString m_lastAnnouncement;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
};
