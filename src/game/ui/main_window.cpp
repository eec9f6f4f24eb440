// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ui/main_window.h"

#include "controls/ui/box_control.h"
#include "controls/ui/msg_form.h"
#include "controls/ui/plain_text.h"
#include "dictionary/dictionary_loader.h"
#include "display/board_colours.h"
#include "display/ui/booklet_command.h"
#include "game/announcements.h"
#include "game/daily_puzzle.h"
#include "game/puzzle_code.h"
#include "game/ui/board_layout.h"
#include "game/ui/board_painter.h"
#include "game/ui/board_widgets.h"
#include "game/ui/keyboard_play.h"
#include "game/ui/long_work.h"
#include "game/ui/pause_panel.h"
#include "game/ui/pointer_play.h"
#include "game/ui/statistics_window.h"
#include "game/ui/status_line.h"
#include "game/ui/window_placement.h"
#include "platform/files.h"
#include "platform/twips.h"
#include "platform/ui/file_dialog.h"
#include "resources/pictures.h"
#include "settings/colours.h"
#include "settings/desktop_scheme.h"
#include "settings/scheme_file.h"
#include "settings/ui/options_window.h"
#include "settings/ui/window_colours.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QStatusBar>

#include <utility>
#include <vector>

namespace {

// Silent unless turned on (QT_LOGGING_RULES="quintrel.startup.info=true"), so that the end of
// the start-up can be timed from outside.
Q_LOGGING_CATEGORY(lcStartup, "quintrel.startup", QtWarningMsg)

using twips::px;

// The scheme's faces and inks for a window of the game's own.
QPalette schemeLooks(const QPalette& palette) {
    const SharedColours& colours = sharedColours();
    return schemePalette(boardColours(colours.SchCol, colours.InkCol), palette);
}

QString withSlash(const QString& folder) {
    QString path = QDir(folder).absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

Form1::Form1(const QString& programFolder, QWidget* parent)
    : Form1(Folders::portable(withSlash(programFolder)), parent) {}

Form1::Form1(const Folders& folders, QWidget* parent) : QMainWindow(parent), m_folders(folders) {
    // Timer1 is enabled from the window's creation, so its interval runs while the window is
    // built rather than after it.
    m_timer1.setSingleShot(true);
    m_timer1.setInterval(50);
    connect(&m_timer1, &QTimer::timeout, this, &Form1::timer1Tick);
    m_timer1.start();

    setWindowTitle(QStringLiteral("Quintrel  "));
    setMouseTracking(true);

    installBoardAccessibility();
    m_window = readWindowSettings(windowSettingsFile()).value_or(WindowSettings{});
    // A placed word dropped anywhere off the star goes back to the tray: drops on the caption,
    // the menus or the status line come to the window itself.
    setAcceptDrops(true);
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("inner"));
    // The design size is the smallest; any larger window enlarges the whole board.
    inner->setMinimumSize(px(board::kDesignSize.width()), px(board::kDesignSize.height()));
    inner->setMouseTracking(true);
    // The words read left to right on the star in every language: the board never mirrors.
    inner->setLayoutDirection(Qt::LeftToRight);
    inner->installEventFilter(this);
    setCentralWidget(inner);
    buildBoard(inner);
    buildTray(inner);
    m_boardLayout = std::make_unique<BoardLayout>(
        BoardPieces{m_picture2,
                    {m_lts, m_wn, m_pw},
                    m_label2,
                    {m_cmddict, m_cmdshowsol, m_cmdreset, m_cmdcreate}});
    m_painter = new BoardPainter({m_lts, m_wn, m_pw}, m_announcer, this);
    connect(m_painter, &BoardPainter::repaintWanted, this, &Form1::render);
    m_keys = new KeyboardPlay(
        {m_lts, m_wn, m_pw}, m_state, [this](const Move& move) { play(move); },
        [this] { setPaused(true); }, this);
    m_pausePanel = new PausePanel(inner);
    connect(m_pausePanel, &PausePanel::goOn, this, [this] { setPaused(false); });
    m_pointer = new PointerPlay(
        {m_lts, m_wn, m_pw}, m_state, [this](const Move& move) { play(move); }, this);
    connect(m_pointer, &PointerPlay::previewChanged, this, &Form1::render);
    m_work = new LongWork(this, QStringLiteral("cmdexitx"));
    buildMenus();
    // The puzzle's code, grade and time, out of the board's way.
    m_status = new StatusLine(statusBar());
    connect(m_status, &StatusLine::tick, this, &Form1::updateStatus);
    // Beside the player's other files: the program folder of a copy that can write there.
    setUserDataFolder(m_folders.dataFolder);
    m_placement = new WindowPlacement(this);
    m_placement->restore(m_window);
    layoutBoard();
    for (Grade grade : {Grade::Any, Grade::Easy, Grade::Medium, Grade::Hard})
        if (gradeName(grade) == m_window.grade)
            chooseGrade(grade);

    m_timer2.setInterval(500);
    connect(&m_timer2, &QTimer::timeout, this, &Form1::completionTick);
    // However the program ends, the game's clock is kept as it stands.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_session.keepClock(); });

    startUp();
}

Form1::~Form1() {
    if (m_startUpCursor)
        QGuiApplication::restoreOverrideCursor();
}

bool Form1::busy() const {
    return m_work && m_work->busy();
}

QString Form1::lastAnnouncement() const {
    return m_painter->lastAnnouncement();
}

std::vector<QWidget*> Form1::boxButtons() const {
    return {m_cmddict, m_cmdshowsol, m_cmdreset, m_cmdcreate};
}

QString Form1::AllColPath() const {
    return m_folders.allColPath();
}

void Form1::buildBoard(QWidget* inner) {
    m_picture2 = new BoardPicture(inner);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    m_picture2->setMouseTracking(true);
    m_picture2->installEventFilter(this);

    for (int k = 1; k <= board::kTargetCount; ++k) {
        auto* target = new BoardLabel(BoardLabel::Kind::Target, m_picture2);
        target->setObjectName(QStringLiteral("wn%1").arg(k));
        target->setText(QStringLiteral("O"));
        target->installEventFilter(this);
        m_wn[k] = target;
    }
    for (int p = 0; p < board::kPointCount; ++p) {
        auto* point = new BoardLabel(BoardLabel::Kind::Point, m_picture2);
        point->setObjectName(QStringLiteral("Lts%1").arg(p));
        point->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        point->installEventFilter(this);
        m_lts[p] = point;
    }
}

void Form1::buildTray(QWidget* inner) {
    for (int i = 1; i <= board::kWordCount; ++i) {
        auto* word = new BoardLabel(BoardLabel::Kind::Word, inner);
        word->setObjectName(QStringLiteral("pw%1").arg(i));
        word->setAutoFillBackground(true);
        word->installEventFilter(this);
        m_pw[i] = word;
    }
    // Tab goes through the tray, then around the star.
    QWidget* previous = m_pw[1];
    for (int i = 2; i <= board::kWordCount; ++i) {
        setTabOrder(previous, m_pw[i]);
        previous = m_pw[i];
    }
    for (int k : kStarOrder) {
        setTabOrder(previous, m_wn[k]);
        previous = m_wn[k];
    }

    // Says what happened to screen readers; it takes no room on the screen.
    m_announcer = new QLabel(inner);
    m_announcer->setObjectName(QStringLiteral("announcer"));
    m_announcer->setTextFormat(Qt::PlainText);
    m_announcer->setGeometry(0, 0, 0, 0);

    m_label2 = new QLabel(inner);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setTextFormat(Qt::PlainText);
    m_label2->setAutoFillBackground(true);

    auto makeButton = [&](const char* name, const char* picture, const char* tip) {
        auto* button = new BoxControl(inner);
        button->setObjectName(QString::fromLatin1(name));
        BoardLayout::setPicture(button, picture);
        button->setToolTip(tr(tip));
        button->setAccessibleName(tr(tip));
        return button;
    };
    m_cmddict = makeButton("cmddict", kPicOpenFolder, QT_TR_NOOP("Open a Dictionary File"));
    m_cmdshowsol = makeButton("cmdshowsol", kPicTick, QT_TR_NOOP("Show Solution"));
    m_cmdshowsol->setToolTip(tr("Show Solution (or hold the / key)"));
    m_cmdreset = makeButton("cmdreset", kPicCircularArrows, QT_TR_NOOP("Clear User Entries"));
    m_cmdcreate = makeButton("cmdcreate", kPicNewSheet, QT_TR_NOOP("Create a New Puzzle"));
    connect(m_cmddict, &BoxControl::Click, this, &Form1::chooseDictionary);
    connect(m_cmdshowsol, &BoxControl::MouseDown, this, &Form1::showSolution);
    connect(m_cmdshowsol, &BoxControl::Click, this, &Form1::hideSolution);
    connect(m_cmdreset, &BoxControl::Click, this, &Form1::resetEntries);
    connect(m_cmdcreate, &BoxControl::Click, this, &Form1::newPuzzle);
    // After the star, the box buttons from left to right, so that every command has a key.
    for (BoxControl* button : {m_cmddict, m_cmdshowsol, m_cmdreset, m_cmdcreate}) {
        button->setFocusPolicy(Qt::TabFocus);
        setTabOrder(previous, button);
        previous = button;
    }
}

void Form1::layoutBoard() {
    if (m_boardLayout->place(centralWidget()->size(), devicePixelRatioF()))
        applyBoardFonts();
    // The first layout comes before the settings are read, which paint the board anyway.
    if (m_startUpRead)
        render();
}

void Form1::applyBoardFonts() {
    m_boardLayout->applyFonts(m_settings.BoardFontName, m_settings.BoardFontSize);
}

void Form1::applyDesktopScheme() {
    const QString chosen = schemeForDesktop(AllColPath(), m_settings.SchName);
    if (chosen == m_settings.SchName)
        return;
    m_settings.SchName = chosen;
    reloadAndApplyScheme();
}

void Form1::startUp() {
    m_settings.BoardFontName = QStringLiteral("Arial");
    m_settings.BoardFontSize = 18;
    // The options window is built when it is first opened: nothing of it is on the screen
    // before, and building it would delay the main window's first paint.
    applyMsgFormStartupLook();
    sharedColours().InkCol = RGB(28, 28, 28);

    // The board's fonts come with the colours, from the settings read below.
    for (BoardLabel* point : m_lts)
        point->clear();
    for (int i = 1; i <= board::kWordCount; ++i)
        m_pw[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ReadcfgFile(m_folders, m_settings);
    if (m_window.followDesktop)
        m_settings.SchName = schemeForDesktop(AllColPath(), m_settings.SchName);

    const StartupSchemeResult scheme =
        loadStartupScheme(AllColPath(), m_settings.SchName, sharedColours().SchCol);
    if (!scheme.message.isEmpty()) {
        tell(scheme.message, QStringLiteral("vbok+vbcritical"));
    }
    applyScheme();

    // A configured dictionary that still exists is kept; a missing one falls back. A bare
    // name is a shipped file, never one of whatever folder we were started from.
    const QString& shipped = m_folders.shippedFolder;
    m_settings.DictionaryPath = dictionaryPathIn(shipped, m_settings.DictionaryPath);
    if (!FileExists(m_settings.DictionaryPath))
        m_settings.DictionaryPath = m_folders.shippedFile(QStringLiteral("english1.txt"));

    // Timer1 already runs (enabled at the window's creation); enabling it again keeps its count.
    m_startUpRead = true;
}

// What the first paint does not need: done just after it, or before the dictionary is loaded
// when that comes first (a window never shown).
void Form1::finishStartUp() {
    if (m_startUpFinished)
        return;
    m_startUpFinished = true;
    // Busy until the dictionary is loaded. The pointer's picture is read from the cursor theme's
    // files, which would hold up the window's first appearance.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    m_startUpCursor = true;
    setWindowIcon(QIcon(QString::fromLatin1(kPicStar)));
    // The code label is empty until a puzzle is made.
    m_status->setCodeFont();
}

void Form1::timer1Tick() {
    // A start-up message box lets events run before the settings are all read; the load waits
    // for them, or it would open a dictionary not yet named.
    if (!m_startUpRead) {
        m_timer1.start(1);
        return;
    }
    finishStartUp();
    m_state.hideTray();
    render();
    LoadDictionary(m_settings.DictionaryPath);
    QGuiApplication::restoreOverrideCursor();
    m_startUpCursor = false;
    if (m_folders.forThisRunOnly) {
        tell(tr("There is no home folder to keep your settings, games and "
                "statistics in.\r\nThey are kept until Quintrel ends, in\r\n%1")
                 .arg(QDir::toNativeSeparators(QFileInfo(m_folders.dataFolder).path())),
             QStringLiteral("vbok+vbinformation"));
    }
    // A code from the command line comes first; otherwise an unfinished game comes back.
    if (!m_startupCode.isEmpty())
        playCode(m_startupCode);
    else
        resumeGame();
    // The player's files that could not be used whole, once everything is read: one message.
    if (const QString notice = takeOwnFilesNotice(); !notice.isEmpty()) {
        tell(notice, QStringLiteral("vbinformation+vbok"));
    }
    qCInfo(lcStartup, "start-up done: %s", qPrintable(m_label2->text()));
}

void Form1::pumpEvents() {
    QCoreApplication::processEvents();
}

// Tells the player through the message box, then lets the events that waited run.
int Form1::tell(const QString& text, const QString& type) {
    const int answer = MsgboxA(text, type);
    pumpEvents();
    return answer;
}

bool Form1::LoadDictionary(const QString& path) {
    if (busy())
        return false;
    m_work->begin(tr("Loading %1 ...").arg(QFileInfo(path).fileName()), boxButtons());
    DictionaryLoadOptions options;
    options.pumpEvents = [this] { pumpEvents(); };
    options.progress = [this](qint64 done, qint64 total) { return m_work->keepGoing(done, total); };
    options.letters = m_window.letters;
    // The search's index is of the list being replaced: it goes before the new list is read,
    // not after, so that a large list's reload does not hold both. A load that is stopped
    // only costs the next puzzle an index build.
    m_search = GradedSearch();
    const DictionaryLoadResult result = LoadDictionaryFile(path, m_wordList, options);
    endWork();
    // Whatever the list now is, its cut points and index are made while the player looks.
    m_search.prepareAhead(m_wordList);
    if (result.cancelled)
        return false; // the player stopped it: the list is as it was
    if (!result.ok) {
        MsgboxA(tr("Dictionary file:\r\n%1\r\ncould not be opened: %2")
                    .arg(QDir::toNativeSeparators(path), result.error),
                QStringLiteral("vbok+vbcritical"));
        return false;
    }
    m_label2->setToolTip(plainToolTip(QDir::toNativeSeparators(path)));
    m_label2->setText(dictionaryCaption(path, result.wordCount));
    if (result.mixedCase && !std::exchange(m_letterOffered, true))
        m_letterOffer = mixedCaseOffer();
    updateStatus();
    if (!result.notes.isEmpty())
        MsgboxA(result.notes, QStringLiteral("vbok+vbinformation"));
    return true;
}

void Form1::newPuzzle() {
    if (busy())
        return; // the progress of the work under way is on the screen
    if (m_wordList.ListCount() == 0) {
        tell(tr("No Dictioary Loaded"), QStringLiteral("vbcritical+vbok"));
        return;
    }
    m_work->begin(
        tr("Looking for a puzzle in %1 ...").arg(QFileInfo(m_settings.DictionaryPath).fileName()),
        boxButtons());
    m_session.abandon();
    m_state.beginNewPuzzle();
    render();
    m_picture2->setEnabled(false);
    const std::optional<Puzzle> puzzle = m_search.create(
        m_wordList, m_grade, [this] { pumpEvents(); },
        [this](qint64 done, qint64 total) { return m_work->keepGoing(done, total); });
    const bool cancelled = m_work->cancelRequested();
    endWork();
    m_picture2->setEnabled(true);
    if (puzzle) {
        m_session.start(*puzzle, GameSession::Origin::Search, m_settings.DictionaryPath, {},
                        m_search.cuts(m_wordList));
    } else {
        m_state.failPuzzle();
        m_session.clear();
    }
    render();
    tellIfUnwritten();
    updateStatus();
    if (cancelled)
        return; // stopped by the player: the board as after a failure, and no reload
    if (!puzzle) {
        tell(tr("Unable to create a puzzle\r\n"
                "The Dictionary may not have enough words for this puzzle\r\n"
                "Will reinstate the words used already ...\r\n"
                "Please try again"),
             QStringLiteral("vbcritical+vbok"));
        LoadDictionary(m_settings.DictionaryPath);
        pumpEvents();
    }
}

// The booklet's puzzles come from the loaded list and use it up as new puzzles do, so the
// game does not offer a puzzle again that is already on paper; the board is left as it is.
void Form1::printBooklet() {
    if (busy())
        return;
    mnubooklet(this, BookletHost{m_search, m_wordList, m_settings.BoardFontName, m_grade,
                                 [this](const QString& what) { m_work->begin(what, boxButtons()); },
                                 BookletWork{[this] { pumpEvents(); },
                                             [this](qint64 done, qint64 total) {
                                                 return m_work->keepGoing(done, total);
                                             }},
                                 [this] { endWork(); }});
}

void Form1::completionTick() {
    // Taken before the box: the timer keeps ticking while it is open.
    const std::optional<BoardVerdict> verdict = m_session.completionTick();
    if (!verdict)
        return;
    syncTimer2();
    const bool solved = verdict->kind == BoardVerdict::Kind::Solved;
    tellIfUnwritten();
    updateStatus();
    const QString text = solved ? tr("All Done!") : wrongBoardMessage(*verdict);
    m_painter->announce(text);
    tell(text, solved ? QStringLiteral("vbhappy+vbok") : QStringLiteral("vbexclamation+vbok"));
}

void Form1::showSolution() {
    play(Move::of(Move::Kind::ShowSolution));
}

void Form1::hideSolution() {
    play(Move::of(Move::Kind::HideSolution));
}

void Form1::resetEntries() {
    const int answer = tell(tr("Clear all User Entries?"), QStringLiteral("vbQuestion + vbYesNo"));
    if (answer != kAnswerYes)
        return;
    play(Move::of(Move::Kind::Reset));
}

void Form1::chooseDictionary() {
    if (busy())
        return;
    const QString folder = QDir::currentPath();
    FNDialog gf1(this);
    gf1.title = tr("Select a Dictionary file");
    gf1.FileTypes = QStringLiteral("*.txt;*.dic");
    gf1.FileTypesName = tr("Dictionary File");
    gf1.MoreFilters = {FNDialog::Filter::WordLists, FNDialog::Filter::AllFiles};
    gf1.DefaultDir = dictionaryDialogFolder(m_folders.shippedFolder);
    if (gf1.DefaultDir != m_folders.shippedFolder)
        gf1.SelectedFilter = FNDialog::Filter::WordLists; // the system's lists have no extension
    const QString chosen = gf1.GetFileName(QStringLiteral("OPEN"));
    QDir::setCurrent(folder);
    if (chosen.isEmpty())
        return;
    // The path keeps the case the player chose: this file system tells cases apart. The old
    // dictionary and the board stay when the new file cannot be read.
    if (!LoadDictionary(chosen))
        return;
    m_settings.DictionaryPath = chosen;
    if (!storableInCfgLine(chosen)) {
        tell(tr("Dictionary file:\r\n%1\r\nis used now, but its name holds a line "
                "break and will not be remembered at the next start")
                 .arg(QDir::toNativeSeparators(chosen)),
             QStringLiteral("vbok+vbinformation"));
    }
    m_session.abandon();
    m_session.clear();
    tellIfUnwritten();
    m_state.ClearPuzzle();
    m_state.stopCompletionCheck();
    render();
}

void Form1::exitProgram() {
    if (busy()) {
        m_work->cancel(LongWork::After::Exit);
        return;
    }
    const int answer = tell(tr("Exit?"), QStringLiteral("vbQuestion + vbYesNo"));
    if (answer != kAnswerYes)
        return;
    const CfgSaveResult saved = SavecfgFile(m_folders, m_settings);
    if (!saved.ok)
        MsgboxA(saved.message, QStringLiteral("vbok+vbcritical"));
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (busy()) {
        // The work is stopped first; the program ends as soon as it has.
        event->ignore();
        m_work->cancel(LongWork::After::Close);
        return;
    }
    // The close control ends the program at once, writing nothing of the game's settings; the
    // window's own size is kept when the player changed it.
    const WindowSettings now = m_placement->closing(m_window);
    if (now != m_window && writeWindowSettings(windowSettingsFile(), now))
        m_window = now;
    m_session.keepClock(); // the clock as it stands now, not as the last move left it
    event->accept();
    QCoreApplication::quit();
}

Form6* Form1::optionsWindow() {
    if (!m_form6) {
        m_form6 = new Form6(m_folders, m_settings, this);
        m_form6->fillFontList();
        connect(m_form6, &Form6::applyRequested, this, &Form1::reloadAndApplyScheme);
        m_form6->fillSchemeList();
    }
    return m_form6;
}

void Form1::showOptions() {
    if (busy())
        return;
    optionsWindow()->exec();
    pumpEvents();
}

void Form1::reloadAndApplyScheme() {
    const SchemeLoadResult loaded =
        LoadColScheme(AllColPath(), m_settings.SchName, sharedColours().SchCol);
    if (!loaded.ok) {
        tell(loaded.message, QStringLiteral("vbok+vbcritical"));
        m_settings.SchName = kFallbackSchemeKey;
    }
    applyScheme();
}

void Form1::applyScheme() {
    const SchemedWindow parts{centralWidget(),
                              {m_cmdcreate, m_cmdreset, m_cmdshowsol, m_cmddict},
                              m_picture2,
                              m_label2,
                              {m_lts.begin(), m_lts.end()},
                              {m_wn.begin() + 1, m_wn.end()},
                              {m_pw.begin() + 1, m_pw.end()},
                              statusBar(),
                              menuBar()};
    const BoardColours looks = SetCol(parts, m_settings.SchName);
    applyBoardFonts();
    m_picture2->setInk(looks.ink);
    render();
}

void Form1::syncTimer2() {
    if (m_state.completionCheckArmed() && !m_timer2.isActive())
        m_timer2.start();
    else if (!m_state.completionCheckArmed() && m_timer2.isActive())
        m_timer2.stop();
}

void Form1::play(const Move& move) {
    if (busy())
        return;
    const MoveOutcome outcome = m_session.play(move);
    render();
    feedback(outcome);
    tellIfUnwritten();
    updateStatus();
}

void Form1::endWork() {
    const LongWork::After after = m_work->end();
    // What the game allows now (undo, redo, hint, the code).
    render();
    updateStatus();
    switch (after) {
    case LongWork::After::Nothing:
        break;
    case LongWork::After::Exit:
        QTimer::singleShot(0, this, &Form1::exitProgram);
        break;
    case LongWork::After::Close:
        QTimer::singleShot(0, this, [] { QCoreApplication::quit(); });
        break;
    }
}

void Form1::setUserDataFolder(const QString& folder) {
    m_session.setFolder(folder);
}

// A record of the player's that could not be written: said once a run, when no other box is
// up, and play goes on.
void Form1::kept(bool written, const QString& path) {
    if (written || m_toldUnkept)
        return;
    m_toldUnkept = true;
    m_unkeptText = tr("Your game cannot be kept: Quintrel could not write\r\n%1\r\nYou can "
                      "play on, but this game and its statistics will not be remembered.")
                       .arg(QDir::toNativeSeparators(path));
    QTimer::singleShot(0, this, &Form1::tellUnkept);
}

void Form1::tellUnkept() {
    if (msgForm()->isVisible() || QApplication::activeModalWidget() || busy()) {
        QTimer::singleShot(200, this, &Form1::tellUnkept);
        return;
    }
    tell(m_unkeptText, QStringLiteral("vbok+vbexclamation"));
}

void Form1::tellIfUnwritten() {
    if (const QString path = m_session.takeUnwritten(); !path.isEmpty())
        kept(false, path);
}

// The solution printed or copied is help, as showing it is.
void Form1::solutionSeen() {
    m_session.solutionSeen();
    tellIfUnwritten();
    updateStatus();
}

// Puts back the game that was being played when the program last ended; a damaged or foreign
// file is passed over without a word.
bool Form1::resumeGame() {
    if (!m_session.resume(m_settings.DictionaryPath))
        return false;
    render();
    tellIfUnwritten();
    updateStatus();
    return true;
}

bool Form1::playCode(const QString& code) {
    if (busy())
        return false;
    const PuzzleCodeResult decoded = decodePuzzleCode(code);
    if (!decoded.puzzle) {
        tell(decoded.message, QStringLiteral("vbcritical+vbok"));
        return false;
    }
    m_session.abandon();
    m_session.start(*decoded.puzzle, GameSession::Origin::Code);
    render();
    tellIfUnwritten();
    updateStatus();
    return true;
}

void Form1::playTodaysPuzzle(const QDate& today) {
    if (busy())
        return;
    m_session.refresh(); // another copy may have solved it
    if (m_session.dailyRecord().isSolved(today)) {
        tell(tr("Today's English daily puzzle is solved already.\r\nThe next one "
                "comes tomorrow; your daily streak is %1.")
                 .arg(m_session.dailyRecord().streak(today)),
             QStringLiteral("vbhappy+vbok"));
        return;
    }
    if (m_session.isPlayingDaily(today))
        return; // on the board already
    // From the word list compiled in, never the english1.txt beside the game, so that everyone
    // gets the same star on the same date.
    const std::optional<Puzzle> puzzle = dailyPuzzle(today);
    if (!puzzle) {
        tell(tr("Today's English daily puzzle cannot be made: its word list is "
                "missing from this copy of the program."),
             QStringLiteral("vbcritical+vbok"));
        return;
    }
    m_session.abandon();
    m_session.start(*puzzle, GameSession::Origin::Daily, {}, today);
    render();
    tellIfUnwritten();
    updateStatus();
}

void Form1::chooseGrade(Grade grade) {
    m_grade = grade;
    for (QAction* a : m_grades->actions())
        a->setChecked(a->data().toInt() == int(grade));
    if (m_window.grade != gradeName(grade)) {
        m_window.grade = gradeName(grade);
        writeWindowSettings(windowSettingsFile(), m_window);
    }
}

void Form1::chooseLetters(const LetterRule& letters) {
    for (int c = 0; c < 3; ++c)
        m_letterActions[std::size_t(c)]->setChecked(int(letters.letterCase) == c);
    m_letterActions.back()->setChecked(letters.lettersOnly);
    if (letters == m_window.letters)
        return;
    m_window.letters = letters;
    m_letterOffer.clear();
    writeWindowSettings(windowSettingsFile(), m_window);
    // Even a list that came out empty: the new choice may find words in it.
    LoadDictionary(m_settings.DictionaryPath);
}

void Form1::copyPuzzleCode() {
    if (!m_session.code().isEmpty())
        QGuiApplication::clipboard()->setText(m_session.code());
}

void Form1::copyResult() {
    if (const QString text = m_session.resultText(true); !text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void Form1::setPaused(bool paused) {
    if (busy())
        return;
    m_session.setPaused(paused);
    render();
    tellIfUnwritten();
    updateStatus();
}

void Form1::askForCode() {
    if (busy())
        return;
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Play a Puzzle Code"));
    dialog.setLabelText(tr("The puzzle's code:"));
    dialog.setPalette(schemeLooks(dialog.palette()));
    if (dialog.exec() == QDialog::Accepted && !dialog.textValue().trimmed().isEmpty())
        playCode(dialog.textValue());
}

QString Form1::statusText() const {
    const QString game = m_session.statusText();
    return game.isEmpty() ? m_letterOffer : game;
}

void Form1::updateStatus() {
    if (!m_status)
        return;
    if (!m_session.statusText().isEmpty())
        m_letterOffer.clear(); // said once, until a game takes the line
    const QString text = statusText();
    m_status->show(text.isEmpty() ? m_session.statusLine() : text, m_session);
    if (!busy()) {
        m_copyCode->setEnabled(!m_session.code().isEmpty());
        m_copyResult->setEnabled(!m_session.resultText(false).isEmpty());
    }
}

void Form1::showStatistics() {
    showStatisticsWindow(this, m_session, schemeLooks(palette()), [this] { tellIfUnwritten(); });
}

void Form1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A palette change under a window that follows the desktop swaps light and dark schemes.
    if (event->type() == QEvent::ApplicationPaletteChange && m_window.followDesktop)
        applyDesktopScheme();
    if (event->type() == QEvent::WindowStateChange) {
        m_session.clock().setHeld(GameClock::WindowHidden, isMinimized());
        if (isMinimized())
            m_session.keepClock();
        updateStatus();
    }
}

void Form1::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    m_session.clock().setHeld(GameClock::WindowHidden, true);
    m_session.keepClock();
    updateStatus();
}

void Form1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (m_placement)
        m_placement->fitToScreen();
}

void Form1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_placement)
        m_placement->shown();
    m_session.clock().setHeld(GameClock::WindowHidden, isMinimized());
    updateStatus();
}

void Form1::render() {
    m_painter->paint(m_state, m_pointer->preview(),
                     std::max(1, int(m_boardLayout->scale().factor())));
    if (m_undo && !busy()) {
        m_undo->setEnabled(m_state.canUndo());
        m_redo->setEnabled(m_state.canRedo());
        m_hint->setEnabled(m_state.hasPuzzle());
        m_pause->setEnabled(m_state.hasPuzzle() && !m_session.isFinished());
    }
    m_pausePanel->showPaused(m_session.isPaused(), m_settings.BoardFontName,
                             m_boardLayout->scale().points(28));
    syncTimer2();
}

void Form1::feedback(const MoveOutcome& outcome) {
    if (outcome.kind == MoveOutcome::Kind::Refused)
        m_painter->flash(outcome.clashPoint);
    if (const QString text = announcement(outcome, m_state); !text.isEmpty())
        m_painter->announce(text);
}

void Form1::keyPressEvent(QKeyEvent* event) {
    if (!m_keys->windowKey(event, true))
        QMainWindow::keyPressEvent(event);
}

void Form1::keyReleaseEvent(QKeyEvent* event) {
    if (!m_keys->windowKey(event, false))
        QMainWindow::keyReleaseEvent(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize && m_boardLayout)
        layoutBoard();
    if (watched == centralWidget() && event->type() == QEvent::Paint && !m_startUpFinished)
        QMetaObject::invokeMethod(this, &Form1::finishStartUp, Qt::QueuedConnection);
    if (!m_pointer || !m_keys)
        return false; // the board's widgets are still being made
    m_pointer->noteInput(event);
    auto* label = qobject_cast<BoardLabel*>(watched);
    if (label && event->type() == QEvent::KeyPress &&
        m_keys->labelKey(label, static_cast<QKeyEvent*>(event)))
        return true;
    return m_pointer->filter(watched, event);
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    if (PointerPlay::liftedWord(event->mimeData()))
        event->acceptProposedAction();
}

void Form1::dragMoveEvent(QDragMoveEvent* event) {
    if (PointerPlay::liftedWord(event->mimeData()))
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event) {
    const std::optional<Move> move = PointerPlay::liftedWord(event->mimeData());
    if (!move)
        return;
    event->acceptProposedAction();
    play(*move);
}
