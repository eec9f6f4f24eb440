#include "game/main_window.h"

#include "controls/about_form.h"
#include "controls/box_control.h"
#include "controls/help_window.h"
#include "controls/msg_form.h"
#include "controls/twips.h"
#include "dictionary/dictionary_loader.h"
#include "display/clipboard_copy.h"
#include "display/print_command.h"
#include "display/puzzle_sheet.h"
#include "game/board_widgets.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "resources/pictures.h"
#include "settings/colours.h"
#include "settings/options_window.h"
#include "settings/scheme_file.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QMimeData>

namespace {

// Silent unless turned on (QT_LOGGING_RULES="quintrel.startup.info=true"), so that the end of
// the start-up can be timed from outside.
Q_LOGGING_CATEGORY(lcStartup, "quintrel.startup", QtWarningMsg)

using twips::px;

void paintBackground(QWidget* widget, ColourValue colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Text colour for the enabled looks only; a disabled label keeps the system grey.
void paintText(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The targets clockwise from the top, the order Tab and the arrow keys take around the star.
constexpr std::array<int, board::kTargetCount> kStarOrder{1, 2, 4, 6, 8, 10, 9, 7, 5, 3};

// Where each target starts and where its line goes, for screen readers.
constexpr std::array<const char*, board::kTargetCount + 1> kTargetNames{
    nullptr,
    "top point, line going down to the left",
    "top point, line going down to the right",
    "left point, line going across to the right",
    "right point, line going across to the left",
    "left point, line going down to the bottom right",
    "right point, line going down to the bottom left",
    "bottom left point, line going up to the top",
    "bottom right point, line going up to the top",
    "bottom left point, line going up to the right",
    "bottom right point, line going up to the left",
};

// A colour between two others; share is the part of b.
QColor blend(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
                            float(a.greenF() * (1 - share) + b.greenF() * share),
                            float(a.blueF() * (1 - share) + b.blueF() * share));
}

// A clash is marked in a red that white letters stand out on, whatever the scheme.
const QColor kClashColour(198, 40, 40);

QString withSlash(const QString& folder) {
    QString path = QDir(folder).absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

Form1::Form1(const QString& programFolder, QWidget* parent)
    : Form1(Folders::portable(withSlash(programFolder)), parent) {}

Form1::Form1(const Folders& folders, QWidget* parent)
    : QMainWindow(parent), m_folders(folders), m_appDir(folders.programFolder) {
    // Timer1 is enabled from the window's creation, so its interval runs while the window is
    // built rather than after it.
    m_timer1.setSingleShot(true);
    m_timer1.setInterval(50);
    connect(&m_timer1, &QTimer::timeout, this, &Form1::timer1Tick);
    m_timer1.start();

    setWindowTitle(QStringLiteral("Quintrel  "));
    setWindowIcon(QIcon(QString::fromLatin1(kPicStar)));
    setMouseTracking(true);

    installBoardAccessibility();
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("inner"));
    inner->setAcceptDrops(true);
    inner->setFixedSize(px(5340), px(6135));
    inner->setMouseTracking(true);
    inner->installEventFilter(this);
    setCentralWidget(inner);
    buildBoard(inner);
    buildTray(inner);
    buildMenus();
    setFixedSize(sizeHint());

    m_timer2.setInterval(500);
    connect(&m_timer2, &QTimer::timeout, this, &Form1::completionTick);
    m_flashTimer.setInterval(110);
    connect(&m_flashTimer, &QTimer::timeout, this, &Form1::flashTick);

    startUp();
}

Form1::~Form1() {
    if (m_timer1.isActive())
        QGuiApplication::restoreOverrideCursor();
}

QString Form1::AllColPath() const {
    return m_folders.allColPath();
}

void Form1::buildBoard(QWidget* inner) {
    m_picture2 = new BoardPicture(inner);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    m_picture2->setGeometry(px(30, 60, 5265, 4755));
    m_picture2->setMouseTracking(true);
    m_picture2->installEventFilter(this);

    for (int k = 1; k <= board::kTargetCount; ++k) {
        auto* target = new BoardLabel(BoardLabel::Kind::Target, m_picture2);
        target->setObjectName(QStringLiteral("wn%1").arg(k));
        target->setGeometry(
            QRect(QPoint(px(board::kTargetPos[k].x()), px(board::kTargetPos[k].y())),
                  QSize(px(board::kTargetWidth), px(board::kTargetHeight))));
        target->setText(QStringLiteral("O"));
        QFont font(QStringLiteral("Arial"), 12);
        font.setBold(true);
        target->setFont(font);
        target->installEventFilter(this);
        connect(target, &BoardLabel::released, this, [this, k] { play(Move::clickTarget(k)); });
        connect(target, &BoardLabel::dropped, this, [this, k](const QString& text) {
            const std::optional<Move> move = Move::parse(text);
            if (!move)
                return;
            if (move->kind == Move::Kind::PickWord) {
                play(Move::dropWord(move->word, k));
            } else if (move->kind == Move::Kind::LiftWord && move->target != k) {
                // A placed word dragged to another target: off its line, then onto this one.
                const int w = m_state.position().targetTags[std::size_t(move->target)];
                play(*move);
                if (w)
                    play(Move::dropWord(w, k));
            }
        });
        target->setDragSource([this, k] {
            return m_state.position().targetTags[std::size_t(k)] ? Move::liftWord(k).format()
                                                                 : QString();
        });
        m_wn[k] = target;
    }
    for (int p = 0; p < board::kPointCount; ++p) {
        auto* point = new BoardLabel(BoardLabel::Kind::Point, m_picture2);
        point->setObjectName(QStringLiteral("Lts%1").arg(p));
        point->setGeometry(QRect(QPoint(px(board::kPointPos[p].x()), px(board::kPointPos[p].y())),
                                 QSize(px(board::kPointSize), px(board::kPointSize))));
        point->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        point->installEventFilter(this);
        m_lts[p] = point;
    }
}

void Form1::buildTray(QWidget* inner) {
    for (int i = 1; i <= board::kWordCount; ++i) {
        auto* word = new BoardLabel(BoardLabel::Kind::Word, inner);
        word->setObjectName(QStringLiteral("pw%1").arg(i));
        word->setGeometry(QRect(QPoint(px(board::kWordPos[i].x()), px(board::kWordPos[i].y())),
                                QSize(px(board::kWordWidth), px(board::kWordHeight))));
        word->setAutoFillBackground(true);
        word->installEventFilter(this);
        connect(word, &BoardLabel::released, this, [this, i] { play(Move::pickWord(i)); });
        connect(word, &BoardLabel::dropped, this, [this](const QString& text) {
            const std::optional<Move> move = Move::parse(text);
            if (move && move->kind == Move::Kind::LiftWord)
                play(*move);
        });
        word->setDragSource([this, i] {
            const WordLook look = m_state.view().words[std::size_t(i)];
            if (look.caption.isEmpty() || !look.enabled)
                return QString();
            return look.placed() ? Move::liftWord(look.target).format()
                                 : Move::pickWord(i).format();
        });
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
    m_announcer->setGeometry(0, 0, 0, 0);

    m_label2 = new QLabel(inner);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setGeometry(px(30, 5730, 3885, 345));
    m_label2->setAutoFillBackground(true);

    auto makeButton = [&](const char* name, int left, const char* picture, const char* tip) {
        auto* button = new BoxControl(inner);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(px(left, 5730, 330, 330));
        button->SetPicture(loadPicture(QString::fromLatin1(picture), devicePixelRatioF()));
        button->setToolTip(QString::fromLatin1(tip));
        button->setAccessibleName(QString::fromLatin1(tip));
        return button;
    };
    m_cmddict = makeButton("cmddict", 3960, kPicOpenFolder, "Open a Dictionary File");
    m_cmdshowsol = makeButton("cmdshowsol", 4290, kPicTick, "Show Solution");
    m_cmdshowsol->setToolTip(QStringLiteral("Show Solution (or hold the / key)"));
    m_cmdreset = makeButton("cmdreset", 4620, kPicCircularArrows, "Clear User Entries");
    m_cmdcreate = makeButton("cmdcreate", 4950, kPicNewSheet, "Create a New Puzzle");
    connect(m_cmddict, &BoxControl::Click, this, &Form1::chooseDictionary);
    connect(m_cmdshowsol, &BoxControl::MouseDown, this, &Form1::showSolution);
    connect(m_cmdshowsol, &BoxControl::Click, this, &Form1::hideSolution);
    connect(m_cmdreset, &BoxControl::Click, this, &Form1::resetEntries);
    connect(m_cmdcreate, &BoxControl::Click, this, &Form1::newPuzzle);
}

void Form1::buildMenus() {
    auto add = [this](QMenu* menu, const char* name, const QString& text,
                      const QList<QKeySequence>& keys = {}) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcuts(keys);
        return a;
    };
    auto standard = [](QKeySequence::StandardKey key, const QKeySequence& fallback = {}) {
        QList<QKeySequence> keys = QKeySequence::keyBindings(key);
        if (keys.isEmpty() && !fallback.isEmpty())
            keys << fallback;
        return keys;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnumain"));
    connect(add(file, "mnucolsch", QStringLiteral("Options"),
                standard(QKeySequence::Preferences, QKeySequence(QStringLiteral("Ctrl+,")))),
            &QAction::triggered, this, &Form1::showOptions);
    connect(add(file, "mnudict", QStringLiteral("Load a Dictionary"), standard(QKeySequence::Open)),
            &QAction::triggered, this, &Form1::chooseDictionary);
    file->addSeparator();
    connect(add(file, "mnuhelp", QStringLiteral("Help"),
                standard(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1))),
            &QAction::triggered, this, [this] { mnuhelp(this, m_folders); });
    connect(add(file, "mnuabout", QStringLiteral("About")), &QAction::triggered, this,
            [this] { mnuabout(this); });
    file->addSeparator();
    connect(add(file, "cmdexitx", QStringLiteral("Exit"),
                standard(QKeySequence::Quit, QKeySequence(QStringLiteral("Ctrl+Q")))),
            &QAction::triggered, this, &Form1::exitProgram);
    file->addSeparator();
    add(file, "can1", QStringLiteral("Cancel"));

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
    edit->setObjectName(QStringLiteral("mnuedit"));
    m_undo = add(edit, "mnuundo", QStringLiteral("Undo"), standard(QKeySequence::Undo));
    connect(m_undo, &QAction::triggered, this, [this] { play(Move::of(Move::Kind::Undo)); });
    m_redo = add(edit, "mnuredo", QStringLiteral("Redo"), standard(QKeySequence::Redo));
    connect(m_redo, &QAction::triggered, this, [this] { play(Move::of(Move::Kind::Redo)); });
    edit->addSeparator();
    connect(add(edit, "mnuhint", QStringLiteral("Hint"), {QKeySequence(QStringLiteral("Ctrl+H"))}),
            &QAction::triggered, this, [this] { play(Move::of(Move::Kind::Hint)); });

    QMenu* puzzle = menuBar()->addMenu(QStringLiteral("Puzzle"));
    puzzle->setObjectName(QStringLiteral("mnudictx"));
    connect(add(puzzle, "mnucreate", QStringLiteral("Create"), standard(QKeySequence::New)),
            &QAction::triggered, this, &Form1::newPuzzle);
    connect(add(puzzle, "mnuprint", QStringLiteral("Print"), standard(QKeySequence::Print)),
            &QAction::triggered, this, [this] { mnuprint(this, sheet()); });
    puzzle->addSeparator();
    QMenu* copy = puzzle->addMenu(QStringLiteral("Copy to Clipboard"));
    copy->setObjectName(QStringLiteral("mnucopy2clip"));
    connect(add(copy, "mnu2clip0", QStringLiteral("Puzzle"), standard(QKeySequence::Copy)),
            &QAction::triggered, this, [this] { mnu2clipClick(0, sheet()); });
    connect(add(copy, "mnu2clip1", QStringLiteral("Solution"),
                {QKeySequence(QStringLiteral("Ctrl+Shift+C"))}),
            &QAction::triggered, this, [this] { mnu2clipClick(1, sheet()); });
    copy->addSeparator();
    add(copy, "mnu2clip3", QStringLiteral("Cancel"));
    puzzle->addSeparator();
    add(puzzle, "can6", QStringLiteral("Cancel"));
}

// What print and copy show: the offered words and the solution, never the player's letters.
PuzzleSheet Form1::sheet() const {
    PuzzleSheet sheet;
    const BoardView view = m_state.view();
    for (int i = 1; i <= board::kWordCount; ++i) {
        sheet.WordTexts[std::size_t(i - 1)] = view.words[std::size_t(i)].caption;
        sheet.DecoyFlags[std::size_t(i - 1)] = m_state.puzzle().DecoyFlags[std::size_t(i)];
    }
    // Without a puzzle on the board the letters of an old one would be a solution to nothing.
    if (m_state.hasPuzzle()) {
        for (int k = 1; k <= board::kPointCount; ++k)
            sheet.SolutionLetters[std::size_t(k - 1)] =
                m_state.puzzle().SolutionLetters[std::size_t(k)];
    }
    sheet.BoardFontName = m_settings.BoardFontName;
    return sheet;
}

QAction* Form1::action(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name));
}

void Form1::startUp() {
    m_settings.BoardFontName = QStringLiteral("Arial");
    m_settings.BoardFontSize = 18;
    m_form6 = new Form6(m_folders, m_settings, this);
    m_form6->fillFontList();
    connect(m_form6, &Form6::applyRequested, this, &Form1::reloadAndApplyScheme);
    applyMsgFormStartupLook();
    sharedColours().InkCol = RGB(28, 28, 28);
    m_form6->fillSchemeList();

    for (BoardLabel* point : m_lts) {
        QFont font(m_settings.BoardFontName, 18);
        font.setBold(true);
        point->setFont(font);
        point->clear();
    }
    for (int i = 1; i <= board::kWordCount; ++i) {
        m_pw[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_pw[i]->setFont(QFont(m_settings.BoardFontName, 14));
    }
    ReadcfgFile(m_folders, m_settings);

    const StartupSchemeResult scheme =
        loadStartupScheme(AllColPath(), m_settings.SchName, sharedColours().SchCol);
    if (!scheme.message.isEmpty()) {
        MsgboxA(scheme.message, QStringLiteral("vbok+vbcritical"));
        pumpEvents();
    }
    SetCol();

    // A configured dictionary that still exists is kept; a missing one falls back. A bare
    // name is a shipped file, never one of whatever folder we were started from.
    const QString& shipped = m_folders.shippedFolder;
    m_settings.DictionaryPath = dictionaryPathIn(shipped, m_settings.DictionaryPath);
    if (!FileExists(m_settings.DictionaryPath))
        m_settings.DictionaryPath = m_folders.shippedFile(QStringLiteral("english1.txt"));

    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // Timer1 already runs (enabled at the window's creation); enabling it again keeps its count.
}

void Form1::timer1Tick() {
    m_state.emptyWordCaptions();
    render();
    LoadDictionary(m_settings.DictionaryPath);
    QGuiApplication::restoreOverrideCursor();
    qCInfo(lcStartup, "start-up done: %s", qPrintable(m_label2->text()));
}

void Form1::pumpEvents() {
    QCoreApplication::processEvents();
}

bool Form1::LoadDictionary(const QString& path) {
    if (m_busy)
        return false;
    m_busy = true;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    DictionaryLoadOptions options;
    options.pumpEvents = [this] { pumpEvents(); };
    const DictionaryLoadResult result = LoadDictionaryFile(path, m_wordList, options);
    QGuiApplication::restoreOverrideCursor();
    m_busy = false;
    if (!result.ok) {
        MsgboxA(QStringLiteral("Dictionary file:\r\n%1\r\ncould not be opened: %2")
                    .arg(QDir::toNativeSeparators(path), result.error),
                QStringLiteral("vbok+vbcritical"));
        return false;
    }
    m_label2->setToolTip(path);
    m_label2->setText(dictionaryCaption(path, result.wordCount));
    return true;
}

void Form1::newPuzzle() {
    if (m_busy)
        return;
    if (m_wordList.ListCount() == 0) {
        MsgboxA(QStringLiteral("No Dictioary Loaded"), QStringLiteral("vbcritical+vbok"));
        pumpEvents();
        return;
    }
    m_busy = true;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    m_state.beginNewPuzzle();
    render();
    m_picture2->setEnabled(false);
    const std::optional<Puzzle> puzzle = m_search.create(m_wordList, [this] { pumpEvents(); });
    if (puzzle)
        m_state.offerPuzzle(*puzzle);
    else
        m_state.failPuzzle();
    m_picture2->setEnabled(true);
    render();
    m_busy = false;
    QGuiApplication::restoreOverrideCursor();
    if (!puzzle) {
        MsgboxA(QStringLiteral("Unable to create a puzzle\r\n"
                               "The Dictionary may not have enough words for this puzzle\r\n"
                               "Will reinstate the words used already ...\r\n"
                               "Please try again"),
                QStringLiteral("vbcritical+vbok"));
        pumpEvents();
        LoadDictionary(m_settings.DictionaryPath);
        pumpEvents();
    }
}

void Form1::completionTick() {
    // Taken before the box: the timer keeps ticking while it is open.
    const std::optional<BoardVerdict> verdict = m_state.takeCompletionAnnouncement();
    if (!verdict)
        return;
    syncTimer2();
    const bool solved = verdict->kind == BoardVerdict::Kind::Solved;
    const QString text = solved ? QStringLiteral("All Done!") : wrongBoardMessage(*verdict);
    announce(text);
    MsgboxA(text, solved ? QStringLiteral("vbhappy+vbok") : QStringLiteral("vbexclamation+vbok"));
    pumpEvents();
}

void Form1::showSolution() {
    play(Move::of(Move::Kind::ShowSolution));
}

void Form1::hideSolution() {
    play(Move::of(Move::Kind::HideSolution));
}

void Form1::resetEntries() {
    const int answer =
        MsgboxA(QStringLiteral("Clear all User Entries?"), QStringLiteral("vbQuestion + vbYesNo"));
    pumpEvents();
    if (answer != kAnswerYes)
        return;
    play(Move::of(Move::Kind::Reset));
}

void Form1::chooseDictionary() {
    if (m_busy)
        return;
    const QString folder = QDir::currentPath();
    FNDialog gf1(this);
    gf1.title = QStringLiteral("Select a Dictionary file");
    gf1.FileTypes = QStringLiteral("*.txt;*.dic");
    gf1.FileTypesName = QStringLiteral("Dictionary File");
    gf1.DefaultDir = m_folders.shippedFolder;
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
        MsgboxA(QStringLiteral("Dictionary file:\r\n%1\r\nis used now, but its name holds a line "
                               "break and will not be remembered at the next start")
                    .arg(QDir::toNativeSeparators(chosen)),
                QStringLiteral("vbok+vbinformation"));
        pumpEvents();
    }
    m_state.ClearPuzzle();
    m_state.stopCompletionCheck();
    render();
}

void Form1::exitProgram() {
    if (m_busy)
        return;
    const int answer = MsgboxA(QStringLiteral("Exit?"), QStringLiteral("vbQuestion + vbYesNo"));
    pumpEvents();
    if (answer != kAnswerYes)
        return;
    const CfgSaveResult saved = SavecfgFile(m_folders, m_settings);
    if (!saved.ok)
        MsgboxA(saved.message, QStringLiteral("vbok+vbcritical"));
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void Form1::closeEvent(QCloseEvent* event) {
    // The close control ends the program at once, writing nothing.
    event->accept();
    QCoreApplication::quit();
}

void Form1::showOptions() {
    if (m_busy)
        return;
    m_form6->exec();
    pumpEvents();
}

void Form1::reloadAndApplyScheme() {
    const SchemeLoadResult loaded =
        LoadColScheme(AllColPath(), m_settings.SchName, sharedColours().SchCol);
    if (!loaded.ok) {
        MsgboxA(loaded.message, QStringLiteral("vbok+vbcritical"));
        pumpEvents();
        m_settings.SchName = kFallbackSchemeKey;
    }
    SetCol();
}

void Form1::SetCol() {
    SharedColours& colours = sharedColours();
    colours.BtnColIdx = 4;
    const auto& SchCol = colours.SchCol;
    paintBackground(centralWidget(), SchCol[2]);
    for (BoxControl* button : {m_cmdcreate, m_cmdreset, m_cmdshowsol, m_cmddict})
        button->SetBackColor(SchCol[4]);
    paintBackground(m_picture2, SchCol[2]);
    paintBackground(m_label2, SchCol[2]);
    m_label2->setFont(QFont(m_settings.BoardFontName, m_label2->font().pointSize()));
    for (BoardLabel* point : m_lts) {
        point->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        paintBackground(point, SchCol[2]);
        point->raise();
        QFont font(m_settings.BoardFontName, m_settings.BoardFontSize);
        font.setBold(true);
        font.setItalic(false);
        point->setFont(font);
    }
    for (int i = 1; i <= board::kWordCount; ++i) {
        m_pw[i]->raise();
        QFont font(m_settings.BoardFontName, 12);
        m_pw[i]->setFont(font);
    }
    m_picture2->setInk(toQColor(colours.InkCol));
    if (!m_settings.SchName.toUpper().contains(QStringLiteral("DEFAULT")))
        SetMenuCol(SchCol[3]);
    m_picture2->setFont(QFont(m_settings.BoardFontName, m_settings.BoardFontSize));

    MsgForm* box = msgForm();
    box->SetBackColor(SchCol[2]);
    box->SetButtonColor(SchCol[colours.BtnColIdx]);
    box->SetForeColor(colours.InkCol);
    render();
}

void Form1::SetMenuCol(ColourValue colour) {
    const QString name = toQColor(colour).name();
    menuBar()->setStyleSheet(
        QStringLiteral("QMenuBar, QMenu { background-color: %1; }"
                       "QMenuBar::item:selected, QMenu::item:selected {"
                       " background-color: palette(highlight); color: palette(highlighted-text); }")
            .arg(name));
}

void Form1::syncTimer2() {
    if (m_state.Timer2() && !m_timer2.isActive())
        m_timer2.start();
    else if (!m_state.Timer2() && m_timer2.isActive())
        m_timer2.stop();
}

void Form1::play(const Move& move) {
    if (m_busy)
        return;
    const MoveOutcome outcome = m_state.apply(move);
    render();
    feedback(outcome);
}

void Form1::render() {
    const SharedColours& colours = sharedColours();
    const QColor ink = toQColor(colours.InkCol);
    const QColor boardColour = toQColor(colours.SchCol[2]);
    const QColor buttonColour = toQColor(colours.SchCol[colours.BtnColIdx]);
    const BoardView view = m_state.view();

    const LinePreview preview = m_state.preview(m_previewTarget);
    for (int p = 0; p < board::kPointCount; ++p) {
        BoardLabel* label = m_lts[std::size_t(p)];
        QString text = view.points[std::size_t(p)];
        QColor face = boardColour;
        QColor letters = ink;
        if (preview.valid) {
            for (const LinePreview::Point& along : preview.points) {
                if (along.point != p)
                    continue;
                if (along.empty) {
                    text = along.letter;
                    letters = blend(boardColour, ink, 0.4); // faint: not on the board yet
                } else if (along.clash) {
                    face = kClashColour;
                    letters = QColor(255, 255, 255);
                }
            }
        }
        if (p == m_flashPoint && m_flashesLeft % 2 == 1) {
            face = kClashColour;
            letters = QColor(255, 255, 255);
        }
        label->setText(text);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, face);
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::WindowText, letters);
        label->setPalette(palette);
    }
    for (int k = 1; k <= board::kTargetCount; ++k)
        m_wn[std::size_t(k)]->setFocusColours(ink, boardColour);
    for (int i = 1; i <= board::kWordCount; ++i) {
        const WordLook& word = view.words[std::size_t(i)];
        BoardLabel* label = m_pw[std::size_t(i)];
        label->setText(word.caption);
        label->setFrameStyle(word.held ? (QFrame::Box | QFrame::Plain)
                                       : (QFrame::Panel | QFrame::Sunken));
        // The held word stands out: its colours turned round as well as the flat border.
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, word.held ? ink : buttonColour);
        label->setPalette(palette);
        paintText(label, word.held ? buttonColour : word.placed() ? boardColour : ink);
        label->setLineWidth(word.held ? 2 : 1);
        label->setFocusColours(word.held ? buttonColour : ink, word.held ? ink : buttonColour);
        QFont font = label->font();
        font.setStrikeOut(word.struck);
        label->setFont(font);
        label->setEnabled(word.enabled);
    }
    renderAccessibleNames(view);
    if (m_undo) {
        m_undo->setEnabled(m_state.canUndo());
        m_redo->setEnabled(m_state.canRedo());
    }
    syncTimer2();
}

void Form1::renderAccessibleNames(const BoardView& view) {
    for (int p = 0; p < board::kPointCount; ++p) {
        const QString& letter = view.points[std::size_t(p)];
        m_lts[std::size_t(p)]->setAccessibleName(
            letter.isEmpty() ? QStringLiteral("Point %1, empty").arg(p + 1)
                             : QStringLiteral("Point %1, letter %2").arg(p + 1).arg(letter));
    }
    for (int k = 1; k <= board::kTargetCount; ++k) {
        const int w = m_state.position().targetTags[std::size_t(k)];
        const QString holds = w ? QStringLiteral("holds %1").arg(view.words[std::size_t(w)].caption)
                                : QStringLiteral("empty");
        m_wn[std::size_t(k)]->setAccessibleName(
            QStringLiteral("Target: %1, %2")
                .arg(QLatin1String(kTargetNames[std::size_t(k)]), holds));
    }
    for (int i = 1; i <= board::kWordCount; ++i) {
        const WordLook& word = view.words[std::size_t(i)];
        QString name;
        if (word.caption.isEmpty())
            name = QStringLiteral("Word %1, empty").arg(i);
        else
            name = QStringLiteral("Word %1, %2")
                       .arg(word.caption, word.held       ? QStringLiteral("held")
                                          : word.placed() ? QStringLiteral("placed")
                                                          : QStringLiteral("offered"));
        if (word.struck)
            name += QStringLiteral(", decoy");
        m_pw[std::size_t(i)]->setAccessibleName(name);
    }
}

void Form1::announce(const QString& text) {
    m_lastAnnouncement = text;
    m_announcer->setAccessibleName(text);
    QAccessibleEvent event(m_announcer, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void Form1::feedback(const MoveOutcome& outcome) {
    const PuzzleWords& puzzle = m_state.puzzle();
    auto word = [&](int i) { return puzzle.WordTexts[std::size_t(i)]; };
    auto target = [](int k) { return QLatin1String(kTargetNames[std::size_t(k)]); };
    switch (outcome.kind) {
    case MoveOutcome::Kind::Nothing:
    case MoveOutcome::Kind::Picked:
    case MoveOutcome::Kind::Released:
        return;
    case MoveOutcome::Kind::Placed:
        announce(QStringLiteral("%1 placed at %2").arg(word(outcome.word), target(outcome.target)));
        return;
    case MoveOutcome::Kind::Hinted:
        announce(QStringLiteral("Hint: %1 placed at %2")
                     .arg(word(outcome.word), target(outcome.target)));
        return;
    case MoveOutcome::Kind::TookBack:
        announce(QStringLiteral("%1 taken back").arg(word(outcome.word)));
        return;
    case MoveOutcome::Kind::Refused:
        m_flashPoint = outcome.clashPoint;
        m_flashesLeft = 6;
        m_flashTimer.start();
        render();
        announce(QStringLiteral("%1 does not fit at %2: point %3 holds %4")
                     .arg(word(outcome.word), target(outcome.target))
                     .arg(outcome.clashPoint + 1)
                     .arg(m_state.view().points[std::size_t(outcome.clashPoint)]));
        return;
    case MoveOutcome::Kind::SolutionShown:
        announce(QStringLiteral("Solution shown"));
        return;
    case MoveOutcome::Kind::SolutionHidden:
        announce(QStringLiteral("Solution hidden"));
        return;
    case MoveOutcome::Kind::Reset:
        announce(QStringLiteral("All entries cleared"));
        return;
    case MoveOutcome::Kind::Undone:
        announce(QStringLiteral("Undone"));
        return;
    case MoveOutcome::Kind::Redone:
        announce(QStringLiteral("Redone"));
        return;
    }
}

void Form1::flashTick() {
    if (--m_flashesLeft <= 0) {
        m_flashTimer.stop();
        m_flashPoint = -1;
    }
    render();
}

void Form1::setPreviewTarget(int k) {
    if (m_previewTarget == k)
        return;
    m_previewTarget = k;
    render();
}

void Form1::focusWord(int i) {
    m_pw[std::size_t((i + board::kWordCount - 1) % board::kWordCount + 1)]->setFocus(
        Qt::OtherFocusReason);
}

void Form1::focusTarget(int k) {
    m_wn[std::size_t(k)]->setFocus(Qt::OtherFocusReason);
}

// Enter or Space acts as a click, the arrows move within the tray and around the star.
bool Form1::boardKey(BoardLabel* label, QKeyEvent* event) {
    int word = 0, target = 0;
    for (int i = 1; i <= board::kWordCount; ++i)
        if (label == m_pw[std::size_t(i)])
            word = i;
    for (int k = 1; k <= board::kTargetCount; ++k)
        if (label == m_wn[std::size_t(k)])
            target = k;
    if (!word && !target)
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->isAutoRepeat())
            return true;
        play(word ? Move::pickWord(word) : Move::clickTarget(target));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool forwards = event->key() == Qt::Key_Right || event->key() == Qt::Key_Down;
        if (word) {
            const bool vertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
            focusWord(word + (vertical ? 4 : 1) * (forwards ? 1 : -1));
        } else {
            const auto at = std::find(kStarOrder.begin(), kStarOrder.end(), target);
            const int n = int(at - kStarOrder.begin());
            const int next = (n + (forwards ? 1 : -1) + board::kTargetCount) % board::kTargetCount;
            focusTarget(kStarOrder[std::size_t(next)]);
        }
        return true;
    }
    default:
        return false;
    }
}

// The solution shows while the / key (or ?, the same key shifted) is held, like the button.
bool Form1::solutionKey(QKeyEvent* event, bool pressed) {
    if (event->key() != Qt::Key_Slash && event->key() != Qt::Key_Question)
        return false;
    if (event->isAutoRepeat())
        return true;
    if (pressed && !m_solutionKeyDown) {
        m_solutionKeyDown = true;
        showSolution();
    } else if (!pressed && m_solutionKeyDown) {
        m_solutionKeyDown = false;
        hideSolution();
    }
    return true;
}

// Letters typed within a second of each other pick the first free word they begin.
void Form1::pickByTyping(const QString& letters) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    m_typed = (now - m_typedAt < 1000 ? m_typed : QString()) + letters;
    m_typedAt = now;
    const BoardView view = m_state.view();
    for (const QString& wanted : {m_typed, letters}) {
        for (int i = 1; i <= board::kWordCount; ++i) {
            const WordLook& word = view.words[std::size_t(i)];
            if (!word.placed() && word.enabled && !word.caption.isEmpty() &&
                word.caption.startsWith(wanted, Qt::CaseInsensitive)) {
                if (wanted == letters)
                    m_typed = letters;
                focusWord(i);
                play(Move::pickWord(i));
                return;
            }
        }
    }
}

void Form1::keyPressEvent(QKeyEvent* event) {
    if (solutionKey(event, true))
        return;
    if (event->key() == Qt::Key_Escape) {
        play(Move::of(Move::Kind::Release));
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isLetter() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        pickByTyping(text);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Form1::keyReleaseEvent(QKeyEvent* event) {
    if (solutionKey(event, false))
        return;
    QMainWindow::keyReleaseEvent(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<BoardLabel*>(watched);
    if (label && event->type() == QEvent::KeyPress &&
        boardKey(label, static_cast<QKeyEvent*>(event)))
        return true;
    if (label && label->kind() == BoardLabel::Kind::Target) {
        int k = 0;
        for (int t = 1; t <= board::kTargetCount; ++t)
            if (label == m_wn[std::size_t(t)])
                k = t;
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::FocusIn:
        case QEvent::DragEnter:
            setPreviewTarget(k);
            break;
        case QEvent::Leave:
        case QEvent::FocusOut:
        case QEvent::DragLeave:
            if (m_previewTarget == k)
                setPreviewTarget(label->hasFocus() ? k : 0);
            break;
        default:
            break;
        }
    }
    // A placed word dropped anywhere off the board goes back to the tray.
    if (watched == centralWidget() &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<Move> move = Move::parse(wordDragMove(drop->mimeData()));
        if (!move || move->kind != Move::Kind::LiftWord)
            return false;
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            play(*move);
        return true;
    }
    if (event->type() != QEvent::MouseMove)
        return QMainWindow::eventFilter(watched, event);
    // One pointer for the whole window: a cross-hair over the targets while a word is held.
    for (int k = 1; k <= board::kTargetCount; ++k) {
        if (watched == m_wn[k]) {
            if (m_state.SelectedWord() != -1)
                setCursor(Qt::CrossCursor);
            return true; // not on to the board below, which would restore the arrow
        }
    }
    for (int i = 1; i <= board::kWordCount; ++i) {
        if (watched == m_pw[i]) {
            unsetCursor();
            return true;
        }
    }
    for (BoardLabel* point : m_lts) {
        if (watched == point)
            return true; // the pointer stays as it is over the letters
    }
    unsetCursor();
    return false;
}
