/*
 * Runs the main window of a word puzzle in which words are placed along the lines of a star.
 * Clicks, keys, menus and drops become Move values that go through play(), which applies them to
 * m_state, repaints with render(), speaks the outcome and saves the game. Puzzles come from a
 * dictionary search, a shared code, the daily puzzle or the saved game, and enter by offer().
 * Loading and searching pump events while m_busy is set, so play() and the methods that start
 * other work test that flag. The constructor reads settings and colours; a timer loads the
 * dictionary afterwards.
 */
#include "game/main_window.h"

#include "controls/about_form.h"
#include "controls/box_control.h"
#include "controls/help_window.h"
#include "controls/msg_form.h"
#include "controls/twips.h"
#include "dictionary/dictionary_loader.h"
#include "display/board_colours.h"
#include "display/clipboard_copy.h"
#include "display/print_command.h"
#include "display/puzzle_sheet.h"
#include "game/board_widgets.h"
#include "game/daily_puzzle.h"
#include "game/puzzle_code.h"
#include "game/saved_game.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "resources/pictures.h"
#include "settings/colours.h"
#include "settings/options_window.h"
#include "settings/scheme_file.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyleHints>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

namespace {

// Silent unless turned on (QT_LOGGING_RULES="quintrel.startup.info=true"), so that the end of
// the start-up can be timed from outside.
Q_LOGGING_CATEGORY(lcStartup, "quintrel.startup", QtWarningMsg)

using twips::px;

// Without autoFillBackground a child widget would leave the Window colour unpainted and show its
// parent through. The palette is copied, changed and set back, so its other colours stay as they
// are.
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

// A clash is marked in a red that white letters stand out on, whatever the scheme.
const QColor kClashColour(198, 40, 40);

// The resource path of a box button's picture, kept on the button so it can be drawn afresh at
// every size.
constexpr char kPictureProperty[] = "quintrelPicture";

// An SVG picture at its own size times factor, drawn for the screen's pixel ratio.
QPixmap scaledPicture(const QString& path, double factor, qreal devicePixelRatio) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    // A 24 by 24 picture at factor 1.5 on a screen of ratio 2 is 36 by 36 in logical units and 72
    // by 72 in pixels. Once the pixmap has its ratio, the painter works in logical units, so the
    // target is the rounded pixel size divided by the ratio again, which fills the pixmap to its
    // edges.
    const QSizeF logical = QSizeF(renderer.defaultSize()) * factor;
    const QSize pixels = (logical * devicePixelRatio).toSize();
    QPixmap pixmap(pixels);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels) / devicePixelRatio));
    return pixmap;
}

// Text colours set for every state, so that no desktop palette shows through.
void paintAllText(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Whether the desktop is set to dark colours: its own word where Qt offers it, else its palette.
bool desktopIsDark() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const Qt::ColorScheme scheme = QGuiApplication::styleHints()->colorScheme();
    if (scheme != Qt::ColorScheme::Unknown)
        return scheme == Qt::ColorScheme::Dark;
#endif
    return isDarkFace(QGuiApplication::palette().color(QPalette::Window));
}

// absolutePath() drops a trailing slash except at the root, so "/opt/game/" and "/opt/game" both
// end as "/opt/game/", while "/" is not doubled.
QString withSlash(const QString& folder) {
    QString path = QDir(folder).absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

Form1::Form1(const QString& programFolder, QWidget* parent)
    : Form1(Folders::portable(withSlash(programFolder)), parent) {}

// The order of these steps matters. Window settings are read before buildMenus(), which shows
// whether the desktop is followed; the central widget exists before the board and tray are put in
// it; and sizes, fonts and grade are set once the widgets are there. startUp() comes last because
// it paints those widgets and may open a message box, which lets events run.
Form1::Form1(const Folders& folders, QWidget* parent)
    : QMainWindow(parent), m_folders(folders), m_appDir(folders.programFolder) {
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
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("inner"));
    inner->setAcceptDrops(true);
    // The design size is the smallest; any larger window enlarges the whole board.
    inner->setMinimumSize(px(board::kDesignSize.width()), px(board::kDesignSize.height()));
    inner->setMouseTracking(true);
    // eventFilter() watches this widget for resizes, which lay the board out anew, for its first
    // paint, which sets off finishStartUp(), and for placed words dropped beside the board.
    inner->installEventFilter(this);
    setCentralWidget(inner);
    buildBoard(inner);
    buildTray(inner);
    buildMenus();
    // The puzzle's code, grade and time, out of the board's way.
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    statusBar()->addWidget(m_status, 1);
    m_codeLabel = new QLabel(this);
    m_codeLabel->setObjectName(QStringLiteral("statusCode"));
    m_codeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_codeLabel->setToolTip(
        QStringLiteral("The puzzle's code: anyone can play this puzzle from it"));
    statusBar()->addPermanentWidget(m_codeLabel);
    statusBar()->setSizeGripEnabled(false);
    // Beside the player's other files: the program folder of a copy that can write there.
    setUserDataFolder(m_folders.dataFolder);
    // Kept before any scaling. applyBoardFonts() scales this design size by the current factor;
    // reading it back from the label instead would scale an already scaled size and let it grow
    // with repeated resizes.
    m_label2Points = m_label2->font().pointSizeF();
    restoreWindowSize();
    layoutBoard();
    // A stored name that matches no grade leaves m_grade as it was. A match equals the name in
    // m_window, so chooseGrade() marks the menu without writing the settings file.
    for (Grade grade : {Grade::Any, Grade::Easy, Grade::Medium, Grade::Hard})
        if (gradeName(grade) == m_window.grade)
            chooseGrade(grade);

    // These timers are set up here but not started. syncTimer2() runs m_timer2 while m_state asks
    // for a completion check, updateStatus() runs m_statusTimer while the game clock runs, and
    // feedback() starts m_flashTimer after a refused move.
    m_timer2.setInterval(500);
    connect(&m_timer2, &QTimer::timeout, this, &Form1::completionTick);
    m_statusTimer.setInterval(500);
    connect(&m_statusTimer, &QTimer::timeout, this, &Form1::updateStatus);
    m_flashTimer.setInterval(110);
    connect(&m_flashTimer, &QTimer::timeout, this, &Form1::flashTick);

    startUp();
}

Form1::~Form1() {
    // The override cursor belongs to the application, not to this window. One set by
    // finishStartUp() and not yet taken down by timer1Tick() would outlive the window.
    if (m_startUpCursor)
        QGuiApplication::restoreOverrideCursor();
}

QString Form1::AllColPath() const {
    return m_folders.allColPath();
}

// Targets count from 1 and points from 0, so m_wn[0] stays empty while m_lts[0] is a letter of the
// board. The lambdas hold the target's number and turn clicks and drops into moves for play(). The
// event filter on these labels serves keys, previews and the pointer.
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
        connect(target, &BoardLabel::released, this, [this, k] { play(Move::clickTarget(k)); });
        // The dropped text is a move written by format() in a drag source and read back here. Text
        // that does not parse is ignored, and so is a word dropped on the target it came from.
        connect(target, &BoardLabel::dropped, this, [this, k](const QString& text) {
            const std::optional<Move> move = Move::parse(text);
            if (!move)
                return;
            if (move->kind == Move::Kind::PickWord) {
                play(Move::dropWord(move->word, k));
            } else if (move->kind == Move::Kind::LiftWord && move->target != k) {
                // A placed word dragged to another target: off its line, then onto this one.
                const int w = m_state.position().targetTags[std::size_t(move->target)];
                // The tag had to be read first, since this move takes the word off its target. A
                // target that held nothing gave 0, and then no second move follows.
                play(*move);
                if (w)
                    play(Move::dropWord(w, k));
            }
        });
        // A target with a word offers a lift, which a tray label or the area beside the board
        // takes as putting the word back; an empty target offers an empty text.
        target->setDragSource([this, k] {
            return m_state.position().targetTags[std::size_t(k)] ? Move::liftWord(k).format()
                                                                 : QString();
        });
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
        connect(word, &BoardLabel::released, this, [this, i] { play(Move::pickWord(i)); });
        // A word dragged off the star goes back to the tray, whichever tray word it is dropped on.
        // A tray word dropped on another is a PickWord and is ignored.
        connect(word, &BoardLabel::dropped, this, [this](const QString& text) {
            const std::optional<Move> move = Move::parse(text);
            if (move && move->kind == Move::Kind::LiftWord)
                play(*move);
        });
        // An empty or disabled tray word gives no move. A word already placed gives a lift from
        // its target, so dragging it from the tray moves it to another target in the same way as
        // dragging it from the star.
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
    m_label2->setAutoFillBackground(true);

    // The tip doubles as the accessible name. The picture's path is kept in a property instead of
    // being drawn here, because layoutBoard() draws it whenever the factor or the pixel ratio
    // changes.
    auto makeButton = [&](const char* name, const char* picture, const char* tip) {
        auto* button = new BoxControl(inner);
        button->setObjectName(QString::fromLatin1(name));
        button->setProperty(kPictureProperty, QString::fromLatin1(picture));
        button->setToolTip(QString::fromLatin1(tip));
        button->setAccessibleName(QString::fromLatin1(tip));
        return button;
    };
    m_cmddict = makeButton("cmddict", kPicOpenFolder, "Open a Dictionary File");
    m_cmdshowsol = makeButton("cmdshowsol", kPicTick, "Show Solution");
    m_cmdshowsol->setToolTip(QStringLiteral("Show Solution (or hold the / key)"));
    m_cmdreset = makeButton("cmdreset", kPicCircularArrows, "Clear User Entries");
    m_cmdcreate = makeButton("cmdcreate", kPicNewSheet, "Create a New Puzzle");
    connect(m_cmddict, &BoxControl::Click, this, &Form1::chooseDictionary);
    connect(m_cmdshowsol, &BoxControl::MouseDown, this, &Form1::showSolution);
    connect(m_cmdshowsol, &BoxControl::Click, this, &Form1::hideSolution);
    connect(m_cmdreset, &BoxControl::Click, this, &Form1::resetEntries);
    connect(m_cmdcreate, &BoxControl::Click, this, &Form1::newPuzzle);
}

// A saved size is cut to the screen's free area and then raised to the smallest again: 3000 by 900
// on 1920 by 1040 becomes 1920 by 900, while a screen smaller than the design still gets the
// smallest size. Resizing before maximising leaves that size as the one to return to.
void Form1::restoreWindowSize() {
    const QSize smallest = minimumSizeHint();
    QSize size = smallest;
    if (m_window.size.isValid()) {
        size = m_window.size.expandedTo(smallest);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableSize()).expandedTo(smallest);
    }
    resize(size);
    if (m_window.maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// The old factor is read before m_layout is replaced, since the comparison below needs both.
// Targets and points lie inside m_picture2 and are placed with toBoardPixels(); the tray, the
// caption and the buttons lie in the central widget and use toPixels().
void Form1::layoutBoard() {
    const double factor = m_layout.factor();
    m_layout = board::ScaledLayout(centralWidget()->size());
    // Pictures and fonts follow the scale only: a move or a resize that keeps it (the window
    // shown at the size it was built for, a wider window that is no taller) leaves them.
    const bool rescaled = m_layout.factor() != factor || m_layoutPixelRatio != devicePixelRatioF();
    m_layoutPixelRatio = devicePixelRatioF();
    using board::kBoardRect;
    m_picture2->setGeometry(m_layout.toPixels(kBoardRect));
    m_picture2->setScale(m_layout.boardTransform(), m_layout.factor());
    for (int k = 1; k <= board::kTargetCount; ++k)
        m_wn[std::size_t(k)]->setGeometry(m_layout.toBoardPixels(board::targetRect(k)));
    for (int p = 0; p < board::kPointCount; ++p) {
        m_lts[std::size_t(p)]->setGeometry(m_layout.toBoardPixels(board::pointRect(p)));
        // The width is cut to whole pixels, so a factor of 1.9 still gives a line of 1 and a
        // factor of 2 gives 2.
        m_lts[std::size_t(p)]->setLineWidth(int(m_layout.factor()));
    }
    for (int i = 1; i <= board::kWordCount; ++i)
        m_pw[std::size_t(i)]->setGeometry(m_layout.toPixels(board::wordRect(i)));
    m_label2->setGeometry(m_layout.toPixels(board::kLabel2Rect));
    const std::array<BoxControl*, 4> buttons{m_cmddict, m_cmdshowsol, m_cmdreset, m_cmdcreate};
    for (std::size_t b = 0; b < buttons.size(); ++b) {
        buttons[b]->setGeometry(m_layout.toPixels(board::kButtonRects[b]));
        if (rescaled)
            buttons[b]->SetPicture(scaledPicture(buttons[b]->property(kPictureProperty).toString(),
                                                 m_layout.factor(), devicePixelRatioF()));
    }
    if (rescaled)
        applyBoardFonts();
    // The first layout comes before the settings are read, which paint the board anyway.
    if (m_startUpRead)
        render();
}

// The design's font sizes at the layout's factor; the struck-out mark of a decoy stays.
void Form1::applyBoardFonts() {
    auto sized = [this](const QString& family, double points, bool bold, bool struck = false) {
        QFont font(family);
        font.setPointSizeF(m_layout.points(points));
        font.setBold(bold);
        font.setItalic(false);
        font.setStrikeOut(struck);
        return font;
    };
    // Slot 0 of m_wn holds no label, because targets count from 1.
    for (BoardLabel* target : m_wn)
        if (target)
            target->setFont(sized(QStringLiteral("Arial"), 12, true));
    for (BoardLabel* point : m_lts)
        point->setFont(sized(m_settings.BoardFontName, m_settings.BoardFontSize, true));
    for (int i = 1; i <= board::kWordCount; ++i)
        m_pw[std::size_t(i)]->setFont(
            sized(m_settings.BoardFontName, 12, false, m_pw[std::size_t(i)]->font().strikeOut()));
    m_label2->setFont(sized(m_settings.BoardFontName, m_label2Points, false));
    m_picture2->setFont(sized(m_settings.BoardFontName, m_settings.BoardFontSize, false));
}

void Form1::applyDesktopScheme() {
    const QString chosen = schemeForDesktop(AllColPath(), m_settings.SchName, desktopIsDark());
    if (chosen == m_settings.SchName)
        return;
    m_settings.SchName = chosen;
    reloadAndApplyScheme();
}

// The object names given by add() are what action() looks entries up by. Undo, Redo and Copy
// Puzzle Code are kept in members too, because render() and updateStatus() switch them on and off.
void Form1::buildMenus() {
    auto add = [this](QMenu* menu, const char* name, const QString& text,
                      const QList<QKeySequence>& keys = {}) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcuts(keys);
        return a;
    };
    // The platform's own keys come first, and the fallback counts if it has none: Help gets F1
    // from here on a platform without a help binding. New, Print and Copy name no fallback and
    // would then have no shortcut.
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
    QAction* follow = add(file, "mnufollow", QStringLiteral("Follow the Desktop Colours"));
    follow->setCheckable(true);
    follow->setChecked(m_window.followDesktop);
    // Connected after setChecked(), so showing the stored choice neither writes the settings file
    // nor changes the scheme. Switching the entry off keeps the scheme in use.
    connect(follow, &QAction::toggled, this, [this](bool on) {
        m_window.followDesktop = on;
        writeWindowSettings(windowSettingsFile(), m_window);
        if (on)
            applyDesktopScheme();
    });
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

    QMenu* playMenu = menuBar()->addMenu(QStringLiteral("Play"));
    playMenu->setObjectName(QStringLiteral("mnuplay"));
    connect(add(playMenu, "mnutoday", QStringLiteral("Today's Puzzle"),
                {QKeySequence(QStringLiteral("Ctrl+T"))}),
            &QAction::triggered, this, [this] { playTodaysPuzzle(QDate::currentDate()); });
    connect(add(playMenu, "mnuplaycode", QStringLiteral("Play a Puzzle Code..."),
                {QKeySequence(QStringLiteral("Ctrl+Shift+V"))}),
            &QAction::triggered, this, &Form1::askForCode);
    m_copyCode = add(playMenu, "mnucopycode", QStringLiteral("Copy Puzzle Code"),
                     {QKeySequence(QStringLiteral("Ctrl+Shift+K"))});
    connect(m_copyCode, &QAction::triggered, this, &Form1::copyPuzzleCode);
    playMenu->addSeparator();
    QMenu* difficulty = playMenu->addMenu(QStringLiteral("Difficulty"));
    difficulty->setObjectName(QStringLiteral("mnudifficulty"));
    m_grades = new QActionGroup(this);
    for (Grade grade : {Grade::Any, Grade::Easy, Grade::Medium, Grade::Hard}) {
        QAction* a = difficulty->addAction(gradeName(grade));
        a->setObjectName(QStringLiteral("mnugrade") + gradeName(grade));
        a->setCheckable(true);
        a->setChecked(grade == m_grade);
        a->setData(int(grade));
        m_grades->addAction(a);
        connect(a, &QAction::triggered, this, [this, grade] { chooseGrade(grade); });
    }
    playMenu->addSeparator();
    connect(add(playMenu, "mnustats", QStringLiteral("Statistics...")), &QAction::triggered, this,
            &Form1::showStatistics);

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
    // Word arrays count from 1 on the board and from 0 on the sheet: word 1 goes to slot 0. The
    // solution letters below shift the same way.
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

// Defaults come first, then the stored settings, then the scheme they name, then SetCol(), which
// paints with it. The dictionary's path is merely settled here; timer1Tick() loads the file.
// m_startUpRead is set at the very end, because until then layoutBoard() does not render and
// timer1Tick() does not load.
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
        m_settings.SchName = schemeForDesktop(AllColPath(), m_settings.SchName, desktopIsDark());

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
    // The replacement goes into m_settings itself, so newPuzzle() and resumeGame() work with the
    // shipped list's path too.
    if (!FileExists(m_settings.DictionaryPath))
        m_settings.DictionaryPath = m_folders.shippedFile(QStringLiteral("english1.txt"));

    // Timer1 already runs (enabled at the window's creation); enabling it again keeps its count.
    m_startUpRead = true;
}

// What the first paint does not need: done just after it, or before the dictionary is loaded
// when that comes first (a window never shown).
void Form1::finishStartUp() {
    // Two callers lead here: the call queued at the first paint and timer1Tick(). A second run
    // would put another busy cursor on the application's stack, and timer1Tick() takes down just
    // one.
    if (m_startUpFinished)
        return;
    m_startUpFinished = true;
    // Busy until the dictionary is loaded. The pointer's picture is read from the cursor theme's
    // files, which would hold up the window's first appearance.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    m_startUpCursor = true;
    setWindowIcon(QIcon(QString::fromLatin1(kPicStar)));
    // The code label is empty until a puzzle is made.
    QFont codeFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    codeFont.setPointSizeF(codeFont.pointSizeF() * 0.8);
    m_codeLabel->setFont(codeFont);
}

void Form1::timer1Tick() {
    // A start-up message box lets events run before the settings are all read; the load waits
    // for them, or it would open a dictionary not yet named.
    if (!m_startUpRead) {
        m_timer1.start(1);
        return;
    }
    finishStartUp();
    m_state.emptyWordCaptions();
    render();
    // A load that fails or is stopped does not end the start-up. A code and a saved game both
    // carry their whole puzzle, so playCode() and resumeGame() do not need the word list.
    LoadDictionary(m_settings.DictionaryPath);
    QGuiApplication::restoreOverrideCursor();
    // Tells the destructor that the cursor is down already, or it would restore one too many.
    m_startUpCursor = false;
    // A code from the command line comes first; otherwise an unfinished game comes back.
    if (!m_startupCode.isEmpty())
        playCode(m_startupCode);
    else
        resumeGame();
    // The player's files that could not be used whole, once everything is read: one message.
    if (const QString notice = takeOwnFilesNotice(); !notice.isEmpty()) {
        MsgboxA(notice, QStringLiteral("vbinformation+vbok"));
        pumpEvents();
    }
    qCInfo(lcStartup, "start-up done: %s", qPrintable(m_label2->text()));
}

void Form1::pumpEvents() {
    QCoreApplication::processEvents();
}

// Loads a list into m_wordList and shows its name and count. The loader is given callbacks that
// pump events, so m_busy is set for the whole load, and a second load asked for meanwhile returns
// false at once. m_settings.DictionaryPath is left to the caller; chooseDictionary() changes it
// when this returns true.
bool Form1::LoadDictionary(const QString& path) {
    if (m_busy)
        return false;
    m_busy = true;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    beginWork(QStringLiteral("Loading %1 ...").arg(QFileInfo(path).fileName()));
    DictionaryLoadOptions options;
    options.pumpEvents = [this] { pumpEvents(); };
    options.progress = [this](qint64 done, qint64 total) { return keepWorking(done, total); };
    const DictionaryLoadResult result = LoadDictionaryFile(path, m_wordList, options);
    // The cursor and m_busy are back to normal before a message box can open below, since a box
    // lets events run and play() would ignore moves while the flag is set.
    QGuiApplication::restoreOverrideCursor();
    m_busy = false;
    endWork();
    if (result.cancelled || m_afterWork == AfterWork::Close)
        return false; // the player stopped it: the list is as it was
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

// Takes the current game off the board, searches the list for a puzzle of the chosen grade and
// offers it. The search pumps events, so m_busy is set around it and the board is disabled. On
// failure the board is left without a game, the code and clock are cleared, and the dictionary is
// read again unless the player stopped the search.
void Form1::newPuzzle() {
    if (m_busy)
        return; // the progress of the work under way is on the screen
    if (m_wordList.ListCount() == 0) {
        MsgboxA(QStringLiteral("No Dictioary Loaded"), QStringLiteral("vbcritical+vbok"));
        pumpEvents();
        return;
    }
    m_busy = true;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // Must come before the steps below: it judges the old game by m_state, m_code and m_finished,
    // which they replace.
    abandonGame();
    m_state.beginNewPuzzle();
    render();
    m_picture2->setEnabled(false);
    beginWork(QStringLiteral("Looking for a puzzle in %1 ...")
                  .arg(QFileInfo(m_settings.DictionaryPath).fileName()));
    const std::optional<Puzzle> puzzle = createGraded(
        m_search, m_wordList, m_grade, [this] { pumpEvents(); },
        [this](qint64 done, qint64 total) { return keepWorking(done, total); });
    // Read before endWork(), which sets the flag back to false.
    const bool cancelled = m_cancelRequested;
    endWork();
    m_picture2->setEnabled(true);
    if (puzzle) {
        offer(*puzzle, Origin::Search, true);
    } else {
        m_state.failPuzzle();
        dropSavedGame();
        // An empty code stands for no game: abandonGame(), finishGame(), saveGame() and
        // statusText() return early on it, and copyPuzzleCode() copies nothing.
        m_code.clear();
        m_clock.clear();
        render();
        updateStatus();
    }
    // Cleared before the message and the reload below: LoadDictionary() returns at once while
    // m_busy is set, so the reload would be skipped.
    m_busy = false;
    QGuiApplication::restoreOverrideCursor();
    if (cancelled)
        return; // stopped by the player: the board as after a failure, and no reload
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
    // Settled before the box opens, so the time the box stays open is not added to the solving
    // time, and the statistics are already written if the program ends meanwhile.
    if (solved)
        finishGame();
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
    abandonGame();
    dropSavedGame();
    m_code.clear();
    m_clock.clear();
    m_state.ClearPuzzle();
    m_state.stopCompletionCheck();
    render();
}

// While work is under way the exit is put off: keepWorking() returns false at its next call, the
// work unwinds, and endWork() has a timer call this method again, which then asks its question
// with m_busy clear.
void Form1::exitProgram() {
    if (m_busy) {
        m_cancelRequested = true;
        m_afterWork = AfterWork::Exit;
        return;
    }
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
    if (m_busy) {
        // The work is stopped first; the program ends as soon as it has.
        event->ignore();
        m_cancelRequested = true;
        m_afterWork = AfterWork::Close;
        return;
    }
    // The close control ends the program at once, writing nothing of the game's settings; the
    // window's own size is kept when the player changed it.
    WindowSettings now = m_window;
    now.maximised = isMaximized();
    now.size = now.maximised ? normalGeometry().size() : size();
    // A size that is invalid or equals the smallest is not recorded; the stored one stays.
    if (!now.size.isValid() || now.size == minimumSizeHint())
        now.size = m_window.size;
    // An unchanged record is not written, and m_window takes the new values once the file has
    // them.
    if (now != m_window && writeWindowSettings(windowSettingsFile(), now))
        m_window = now;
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
    if (m_busy)
        return;
    optionsWindow()->exec();
    pumpEvents();
}

// A scheme that cannot be loaded changes the name to the fallback key, so the failing name is not
// kept in m_settings. SetCol() runs in both cases.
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

// Paints the parts whose colour depends on the scheme alone: entry 2 is the face of the window,
// the board and the caption, entry 3 of the menus, entry 4 of the buttons. What also depends on
// the game, such as a held word or a clash, is left to render(), which therefore comes last.
void Form1::SetCol() {
    SharedColours& colours = sharedColours();
    colours.BtnColIdx = 4;
    const auto& SchCol = colours.SchCol;
    const BoardColours looks = boardColours(SchCol, colours.InkCol);
    paintBackground(centralWidget(), SchCol[2]);
    for (BoxControl* button : {m_cmdcreate, m_cmdreset, m_cmdshowsol, m_cmddict})
        button->SetBackColor(SchCol[4]);
    paintBackground(m_picture2, SchCol[2]);
    paintBackground(m_label2, SchCol[2]);
    paintAllText(m_label2, looks.ink);
    for (BoardLabel* point : m_lts) {
        point->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        paintBackground(point, SchCol[2]);
        point->raise();
    }
    for (BoardLabel* target : m_wn)
        if (target)
            paintAllText(target, looks.ink);
    for (int i = 1; i <= board::kWordCount; ++i)
        m_pw[i]->raise();
    // At start-up the layout came before the settings were read, so the stored font name and size
    // reach the labels here.
    applyBoardFonts();
    m_picture2->setInk(looks.ink);
    if (!m_settings.SchName.toUpper().contains(QStringLiteral("DEFAULT")))
        SetMenuCol(SchCol[3]);

    setMsgFormColours(SchCol[2], SchCol[colours.BtnColIdx],
                      RGB(looks.ink.red(), looks.ink.green(), looks.ink.blue()));
    render();
}

void Form1::SetMenuCol(ColourValue colour) {
    const QColor face = toQColor(colour);
    // The text is set with the face, so that a dark desktop palette cannot put light letters
    // on a light menu.
    const QColor text = inkFor(toQColor(sharedColours().InkCol), QColor(240, 240, 240), {face});
    menuBar()->setStyleSheet(
        QStringLiteral("QMenuBar, QMenu { background-color: %1; color: %2; }"
                       "QMenuBar::item:selected, QMenu::item:selected {"
                       " background-color: palette(highlight); color: palette(highlighted-text); }")
            .arg(face.name(), text.name()));
}

// start() on a running QTimer begins its interval again. render() calls this often, every 110 ms
// while a clash flashes, so without the isActive() test the 500 ms tick would be pushed back each
// time.
void Form1::syncTimer2() {
    if (m_state.Timer2() && !m_timer2.isActive())
        m_timer2.start();
    else if (!m_state.Timer2() && m_timer2.isActive())
        m_timer2.stop();
}

// Carries a move from a click, drop, key or menu to m_state and shows the result. It does nothing
// during a load or search, whose pumped events could otherwise change the board under it. The
// clock is held while the solution shows. A move with the outcome Nothing writes no saved game,
// but the board and the status line are refreshed all the same.
void Form1::play(const Move& move) {
    if (m_busy)
        return;
    const MoveOutcome outcome = m_state.apply(move);
    m_clock.setHeld(GameClock::SolutionShown, m_state.play().solutionShown);
    render();
    feedback(outcome);
    if (outcome.kind != MoveOutcome::Kind::Nothing)
        saveGame();
    updateStatus();
}

// Opens the sequence of beginWork(), keepWorking() at each step, and endWork(). Clearing the
// cancel flag here keeps an earlier request from stopping the new work at its first step.
void Form1::beginWork(const QString& what) {
    m_workLabel = what;
    m_workClock.start();
    m_cancelRequested = false;
}

// Shown once the work has taken half a second; its Cancel stops the work at its next step.
bool Form1::keepWorking(qint64 done, qint64 total) {
    if (!m_progress && m_workClock.elapsed() >= 500 && !m_cancelRequested) {
        m_progress = new QProgressDialog(this);
        m_progress->setObjectName(QStringLiteral("progress"));
        m_progress->setWindowTitle(QStringLiteral("Quintrel"));
        // Not modal: the main window's close box must still reach us, to stop the work and end.
        m_progress->setWindowModality(Qt::NonModal);
        m_progress->setMinimumDuration(0);
        // Without these two the dialog would reset and hide itself on reaching 1000; endWork()
        // takes it down instead.
        m_progress->setAutoReset(false);
        m_progress->setAutoClose(false);
        m_progress->setRange(0, 1000);
        QPalette palette = m_progress->palette();
        const SharedColours& colours = sharedColours();
        palette.setColor(QPalette::Window, toQColor(colours.SchCol[2]));
        palette.setColor(QPalette::Button, toQColor(colours.SchCol[colours.BtnColIdx]));
        palette.setColor(QPalette::WindowText, toQColor(colours.InkCol));
        palette.setColor(QPalette::ButtonText, toQColor(colours.InkCol));
        m_progress->setPalette(palette);
        connect(m_progress, &QProgressDialog::canceled, this, [this] { m_cancelRequested = true; });
        m_progress->setLabelText(m_workLabel);
        m_progress->show();
    }
    if (m_progress && m_progress->wasCanceled())
        m_cancelRequested = true;
    // The count becomes thousandths: 300 of 1200 gives 250. The minimum keeps a count beyond the
    // total at 1000, and the test on total avoids a division by zero.
    if (m_progress && total > 0)
        m_progress->setValue(int(std::min<qint64>(1000, done * 1000 / total)));
    return !m_cancelRequested;
}

void Form1::endWork() {
    if (m_progress) {
        m_progress->hide();
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    const AfterWork after = std::exchange(m_afterWork, AfterWork::Nothing);
    m_cancelRequested = false;
    switch (after) {
    case AfterWork::Nothing:
        break;
    case AfterWork::Exit:
        // Put off to the event loop because the caller has not finished: newPuzzle() still has
        // m_busy set when it calls endWork(), and exitProgram() called directly would just put
        // itself off again.
        QTimer::singleShot(0, this, &Form1::exitProgram);
        break;
    case AfterWork::Close:
        QTimer::singleShot(0, this, [] { QCoreApplication::quit(); });
        break;
    }
}

void Form1::setUserDataFolder(const QString& folder) {
    m_userData = folder;
    m_statistics = Statistics::load(statisticsFile());
    m_daily = DailyRecord::load(dailyFile());
}

StatisticsKey Form1::statisticsKey() const {
    // Shared codes come from no dictionary of ours; today's puzzle from the shipped list.
    QString dictionary;
    // Games from a shared code, and resumed ones whose dictionary is no longer the current one,
    // have both flags false and keep the empty name, which statisticsText() shows as "Puzzle
    // codes".
    if (m_isDaily)
        dictionary = QStringLiteral("english1.txt");
    else if (m_fromSearch)
        dictionary = statisticsDictionaryName(m_settings.DictionaryPath);
    return {dictionary, gradeName(m_puzzleGrade)};
}

void Form1::saveStatistics() {
    m_statistics.save(statisticsFile());
}

// Puts a puzzle on the board and starts its game. Origin and grade are set before recordStarted(),
// because statisticsKey() reads them, and m_finished is cleared before saveGame(), which writes
// nothing for a finished game. A resumed game passes counted as false, since it was counted when
// it first began.
void Form1::offer(const Puzzle& puzzle, Origin origin, bool counted) {
    m_state.offerPuzzle(puzzle);
    m_code = encodePuzzleCode(puzzle);
    m_puzzleGrade = gradeOf(puzzle);
    m_isDaily = origin == Origin::Daily;
    m_fromSearch = origin == Origin::Search;
    m_finished = false;
    m_clock.start();
    if (counted) {
        m_statistics.recordStarted(statisticsKey());
        saveStatistics();
    }
    render();
    saveGame();
    updateStatus();
}

// A game left before it was solved counts against the streak.
void Form1::abandonGame() {
    // An empty board, a solved game or one without a code leaves nothing to record. This has to
    // run before offer(), which replaces the grade and origin that statisticsKey() reads.
    if (!m_state.hasPuzzle() || m_finished || m_code.isEmpty())
        return;
    m_statistics.recordAbandoned(statisticsKey());
    saveStatistics();
}

void Form1::finishGame() {
    // A board solved, undone and solved again is counted once, with its first time, because
    // m_finished stays set until the next offer().
    if (m_finished || m_code.isEmpty())
        return;
    m_finished = true;
    m_clock.finish();
    m_statistics.recordSolved(statisticsKey(), m_clock.elapsedMs(), m_state.play().assisted);
    saveStatistics();
    if (m_isDaily) {
        m_daily.recordSolved(m_dailyDate);
        m_daily.save(dailyFile());
    }
    dropSavedGame();
    updateStatus();
}

// Writes the code, the moves with the undo position, the time and whether help was used. The words
// and letters are not stored apart, as resumeGame() decodes them from the code. A finished game is
// left out, so moves made after solving do not bring back the file that finishGame() removed.
void Form1::saveGame() {
    if (!m_state.hasPuzzle() || m_finished || m_code.isEmpty())
        return;
    SavedGame game;
    game.code = m_code;
    // The dictionary's path is stored for a game from a search and left empty for others, which is
    // how resumeGame() tells them apart. A daily game puts "daily " and its ISO date in place of
    // the grade.
    game.dictionary = m_fromSearch ? m_settings.DictionaryPath : QString();
    game.grade = m_isDaily ? QStringLiteral("daily ") + m_dailyDate.toString(Qt::ISODate)
                           : gradeName(m_puzzleGrade);
    game.history = m_state.history();
    game.cursor = m_state.historyCursor();
    game.elapsedMs = m_clock.elapsedMs();
    game.assisted = m_state.play().assisted;
    writeSavedGame(savedGamePath(m_userData), game);
}

void Form1::dropSavedGame() {
    removeSavedGame(savedGamePath(m_userData));
}

// Puts back the game that was being played when the program last ended; a damaged or foreign
// file is passed over without a word.
bool Form1::resumeGame() {
    const std::optional<SavedGame> saved = readSavedGame(savedGamePath(m_userData));
    if (!saved)
        return false;
    const PuzzleCodeResult decoded = decodePuzzleCode(saved->code);
    if (!decoded.puzzle)
        return false;
    const bool daily = saved->grade.startsWith(QStringLiteral("daily "));
    m_dailyDate = daily ? QDate::fromString(saved->grade.mid(6), Qt::ISODate) : QDate();
    // A daily entry with an unreadable date falls through to the tests on the dictionary. A search
    // game keeps its origin if its dictionary is still the current one; otherwise it is treated as
    // a shared code, whose statistics belong to no dictionary.
    const Origin origin = daily && m_dailyDate.isValid()                   ? Origin::Daily
                          : saved->dictionary.isEmpty()                    ? Origin::Code
                          : saved->dictionary == m_settings.DictionaryPath ? Origin::Search
                                                                           : Origin::Code;
    m_state.beginNewPuzzle();
    // offer() starts the clock from the beginning and saves the game as newly offered, so the
    // history, the help mark and the time are put back after it, and the game is then saved once
    // more.
    offer(*decoded.puzzle, origin, false);
    if (m_state.restoreHistory(saved->history, saved->cursor) && saved->assisted)
        m_state.markAssisted();
    m_clock.start(saved->elapsedMs);
    render();
    saveGame();
    updateStatus();
    return true;
}

bool Form1::playCode(const QString& code) {
    if (m_busy)
        return false;
    // Decoded before anything is given up: a bad code brings a message and leaves the game on the
    // board as it was.
    const PuzzleCodeResult decoded = decodePuzzleCode(code);
    if (!decoded.puzzle) {
        MsgboxA(decoded.message, QStringLiteral("vbcritical+vbok"));
        pumpEvents();
        return false;
    }
    abandonGame();
    m_state.beginNewPuzzle();
    offer(*decoded.puzzle, Origin::Code, true);
    return true;
}

void Form1::playTodaysPuzzle(const QDate& today) {
    if (m_busy)
        return;
    if (m_daily.isSolved(today)) {
        MsgboxA(QStringLiteral("Today's puzzle is solved already.\r\nThe next one comes "
                               "tomorrow; your daily streak is %1.")
                    .arg(m_daily.streak(today)),
                QStringLiteral("vbhappy+vbok"));
        pumpEvents();
        return;
    }
    if (m_isDaily && m_dailyDate == today && m_state.hasPuzzle() && !m_finished)
        return; // on the board already
    // The puzzle is made before abandonGame(), so an unreadable word list costs the player no
    // game.
    const std::optional<Puzzle> puzzle =
        dailyPuzzleFromFile(today, m_folders.shippedFile(QStringLiteral("english1.txt")));
    if (!puzzle) {
        MsgboxA(QStringLiteral("Today's puzzle is made from the word list english1.txt, "
                               "which could not be read."),
                QStringLiteral("vbcritical+vbok"));
        pumpEvents();
        return;
    }
    abandonGame();
    m_state.beginNewPuzzle();
    // Set before offer(), which saves the game and writes the status line with this date.
    m_dailyDate = today;
    offer(*puzzle, Origin::Daily, true);
}

// The grade applies to the next search; the puzzle on the board keeps its own in m_puzzleGrade.
// setChecked() emits toggled but not triggered, so marking the entries does not call this method
// again. The file is written just when the name changed.
void Form1::chooseGrade(Grade grade) {
    m_grade = grade;
    for (QAction* a : m_grades->actions())
        a->setChecked(a->data().toInt() == int(grade));
    if (m_window.grade != gradeName(grade)) {
        m_window.grade = gradeName(grade);
        writeWindowSettings(windowSettingsFile(), m_window);
    }
}

void Form1::copyPuzzleCode() {
    if (!m_code.isEmpty() && m_state.hasPuzzle())
        QGuiApplication::clipboard()->setText(m_code);
}

void Form1::askForCode() {
    if (m_busy)
        return;
    bool ok = false;
    const QString code =
        QInputDialog::getText(this, QStringLiteral("Play a Puzzle Code"),
                              QStringLiteral("The puzzle's code:"), QLineEdit::Normal, {}, &ok);
    if (ok && !code.trimmed().isEmpty())
        playCode(code);
}

QString Form1::statusText() const {
    if (!m_state.hasPuzzle() || m_code.isEmpty())
        return {};
    const QString kind =
        m_isDaily ? QStringLiteral("Daily ") + QLocale().toString(m_dailyDate, QLocale::ShortFormat)
                  : gradeName(m_puzzleGrade);
    QString text = QStringLiteral("%1 \u00b7 %2").arg(kind, formatElapsed(m_clock.elapsedMs()));
    if (m_finished)
        text += QStringLiteral(" \u00b7 solved");
    else if (m_state.play().assisted)
        text += QStringLiteral(" \u00b7 helped");
    return text;
}

void Form1::updateStatus() {
    if (!m_status)
        return;
    m_status->setText(statusText());
    m_codeLabel->setText(m_state.hasPuzzle() ? m_code : QString());
    m_copyCode->setEnabled(!m_code.isEmpty() && m_state.hasPuzzle());
    const bool ticking = m_clock.isRunning();
    if (ticking && !m_statusTimer.isActive())
        m_statusTimer.start();
    else if (!ticking && m_statusTimer.isActive())
        m_statusTimer.stop();
}

QString Form1::statisticsText() const {
    QStringList lines;
    const QDate today = QDate::currentDate();
    lines << QStringLiteral("Today's puzzle: %1 days solved, streak %2, longest %3")
                 .arg(m_daily.daysSolved())
                 .arg(m_daily.streak(today))
                 .arg(m_daily.longestStreak());
    for (const auto& [key, s] : m_statistics.all()) {
        const QString where =
            key.dictionary.isEmpty() ? QStringLiteral("Puzzle codes") : key.dictionary;
        const std::optional<qint64> median = s.medianMs();
        lines
            << QString()
            << QStringLiteral("%1, %2").arg(where,
                                            key.grade.isEmpty() ? gradeName(Grade::Any) : key.grade)
            << QStringLiteral("  started %1, solved %2, without help %3")
                   .arg(s.started)
                   .arg(s.solved)
                   .arg(s.solvedUnassisted)
            << QStringLiteral("  best %1, median %2")
                   .arg(s.bestMs ? formatElapsed(*s.bestMs) : QStringLiteral("-"),
                        median ? formatElapsed(*median) : QStringLiteral("-"))
            << QStringLiteral("  streak %1, longest %2").arg(s.currentStreak).arg(s.longestStreak);
    }
    if (m_statistics.all().empty())
        lines << QString() << QStringLiteral("No puzzles played yet.");
    return lines.join(u'\n');
}

void Form1::showStatistics() {
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("statisticsWindow"));
    dialog.setWindowTitle(QStringLiteral("Statistics"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QPlainTextEdit(&dialog);
    text->setObjectName(QStringLiteral("statisticsText"));
    text->setReadOnly(true);
    text->setPlainText(statisticsText());
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QPushButton* reset =
        buttons->addButton(QStringLiteral("Reset..."), QDialogButtonBox::ResetRole);
    reset->setObjectName(QStringLiteral("statisticsReset"));
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The dialog is the connection's context, so the lambda cannot run once the dialog and its
    // text box are gone. Both records are cleared and saved, and the text is written afresh
    // because the dialog stays open.
    connect(reset, &QPushButton::clicked, &dialog, [this, text] {
        const int answer = MsgboxA(QStringLiteral("Reset all statistics?"),
                                   QStringLiteral("vbQuestion + vbYesNo"));
        pumpEvents();
        if (answer != kAnswerYes)
            return;
        m_statistics.clear();
        m_daily.clear();
        saveStatistics();
        m_daily.save(dailyFile());
        text->setPlainText(statisticsText());
    });
    layout->addWidget(buttons);
    dialog.resize(460, 340);
    dialog.exec();
}

void Form1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A palette change under a window that follows the desktop swaps light and dark schemes.
    if (event->type() == QEvent::ApplicationPaletteChange && m_window.followDesktop)
        applyDesktopScheme();
    if (event->type() == QEvent::WindowStateChange) {
        // Time spent minimised is not counted as playing time. hideEvent() and showEvent() set the
        // same hold, so whichever comes last decides.
        m_clock.setHeld(GameClock::WindowHidden, isMinimized());
        updateStatus();
    }
}

void Form1::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    m_clock.setHeld(GameClock::WindowHidden, true);
    updateStatus();
}

void Form1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window can be shown minimised, so being shown does not by itself release the hold.
    m_clock.setHeld(GameClock::WindowHidden, isMinimized());
    updateStatus();
}

// Draws the board and tray from m_state.view() and the current colours, so callers change the
// state first and then call this. A point's look is decided in order: the letter on the board,
// then the previewed word, then the flash, with the later one winning. It ends with syncTimer2(),
// since a move can start or end the completion check.
void Form1::render() {
    const SharedColours& colours = sharedColours();
    const BoardColours looks = boardColours(colours.SchCol, colours.InkCol);
    const QColor ink = looks.ink;
    const QColor boardColour = looks.board;
    const QColor buttonColour = toQColor(colours.SchCol[colours.BtnColIdx]);
    const BoardView view = m_state.view();
    const int lineScale = std::max(1, int(m_layout.factor()));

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
                // A point that is neither empty nor a clash keeps its look, as the previewed word
                // agrees with the letter there.
                if (along.empty) {
                    text = along.letter;
                    letters = blendColours(boardColour, ink, 0.4); // faint: not on the board yet
                } else if (along.clash) {
                    face = kClashColour;
                    letters = QColor(255, 255, 255);
                }
            }
        }
        // m_flashesLeft counts down from 6, so the point is red at 5, 3 and 1 and normal in
        // between: three flashes.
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
        paintText(label, word.held ? buttonColour : word.placed() ? looks.placed : ink);
        // paintText() sets the enabled looks alone, so the disabled colour is added after it, on a
        // fresh copy of the palette. Setting back the copy taken earlier would undo the text
        // colour just given.
        QPalette disabled = label->palette();
        disabled.setColor(QPalette::Disabled, QPalette::WindowText, looks.disabled);
        label->setPalette(disabled);
        label->setLineWidth((word.held ? 2 : 1) * lineScale);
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

// Screen readers hear of a name only when it changed.
static void setName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void Form1::renderAccessibleNames(const BoardView& view) {
    for (int p = 0; p < board::kPointCount; ++p) {
        const QString& letter = view.points[std::size_t(p)];
        // Points are spoken from 1 though they are indexed from 0: index 0 is "Point 1".
        // feedback() adds 1 as well, so both name the same point.
        setName(m_lts[std::size_t(p)],
                letter.isEmpty() ? QStringLiteral("Point %1, empty").arg(p + 1)
                                 : QStringLiteral("Point %1, letter %2").arg(p + 1).arg(letter));
    }
    for (int k = 1; k <= board::kTargetCount; ++k) {
        // A tag is the number of the word on the target, or 0 for none. Target numbers need no
        // shift, as kTargetNames has a null in slot 0.
        const int w = m_state.position().targetTags[std::size_t(k)];
        const QString holds = w ? QStringLiteral("holds %1").arg(view.words[std::size_t(w)].caption)
                                : QStringLiteral("empty");
        setName(m_wn[std::size_t(k)], QStringLiteral("Target: %1, %2")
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
        setName(m_pw[std::size_t(i)], name);
    }
}

// The text becomes the name of a label of no size, and an alert event draws attention to it. The
// name is set before the event is sent, so a screen reader that asks for it gets the new text.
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
    // Nothing is spoken for these: picking and releasing change a word's accessible name to or
    // from "held", and render() has set that already.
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
        // Six ticks of 110 ms make 660 ms in all. Another refusal during the flash starts the
        // count again at its own point.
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
    // At 0 the point becomes -1, which matches no point, so the render() below draws the board
    // without a flash.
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

// Wraps at both ends for words counted from 1: 0 becomes the last word and kWordCount + 1 becomes
// 1. The up arrow on word 1 asks for -3, which becomes kWordCount - 3; adding kWordCount before
// the remainder is what allows numbers below 1.
void Form1::focusWord(int i) {
    m_pw[std::size_t((i + board::kWordCount - 1) % board::kWordCount + 1)]->setFocus(
        Qt::OtherFocusReason);
}

void Form1::focusTarget(int k) {
    m_wn[std::size_t(k)]->setFocus(Qt::OtherFocusReason);
}

// Enter or Space acts as a click, the arrows move within the tray and around the star.
bool Form1::boardKey(BoardLabel* label, QKeyEvent* event) {
    // 0 means no match, as words and targets count from 1. Returning false hands the event back to
    // eventFilter(), which lets it go on.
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
        // Repeats are swallowed, so a key held down plays one move.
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
            // Steps go by place in kStarOrder, not by target number. Target 1 is at place 0, so
            // Left gives (0 - 1 + 10) % 10 = 9 and goes to target 3; without adding the count the
            // place would be -1.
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
    // A held key can repeat its press and release; acting on those would make the solution
    // flicker.
    if (event->isAutoRepeat())
        return true;
    // m_solutionKeyDown pairs one show with one hide, so a release whose press was not seen here
    // hides nothing. Both key codes are accepted above because letting go of Shift first can turn
    // a press of ? into a release of /.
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
    // Typing "s" and then "t" 400 ms later looks for "st". If no free word begins so, "t" is tried
    // alone and, when it finds one, becomes the start of the next search. With a second or more
    // between the letters, the earlier ones are forgotten.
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
    // Letters with Ctrl, Alt or Meta go on to the base class and are not taken as typing. Shift is
    // allowed, since pickByTyping() ignores case.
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

// Sees the events of the central widget, the board and its labels before they do. Returning true
// ends the event here; false lets the widget have it. The tests run in order: layout and first
// paint, keys, target previews, drops beside the board, then the pointer.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize && m_picture2)
        layoutBoard();
    // Queued, so that it runs after this paint is done. Several paints may queue it more than
    // once; finishStartUp() ignores the later calls.
    if (watched == centralWidget() && event->type() == QEvent::Paint && !m_startUpFinished)
        QMetaObject::invokeMethod(this, &Form1::finishStartUp, Qt::QueuedConnection);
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
            // When the focus moves off one target while the mouse is over another, this test keeps
            // the newer preview from being cleared. When the mouse leaves a target that has the
            // keyboard focus, its preview stays.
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
        // QDragEnterEvent is derived from QDropEvent, so one cast serves both events.
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<Move> move = Move::parse(wordDragMove(drop->mimeData()));
        if (!move || move->kind != Move::Kind::LiftWord)
            return false;
        // Accepting the enter event is what lets Qt deliver the drop later; the move is played on
        // the drop alone.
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
            // -1 stands for no word held. The cursor is set on the window, and child widgets
            // without a cursor of their own show it too.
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
    // Over the board's bare parts or the window the arrow comes back, and the event still goes on
    // to the widget.
    unsetCursor();
    return false;
}
