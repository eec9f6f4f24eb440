#include "game/ui/main_window.h"

#include "controls/ui/about_form.h"
#include "controls/ui/box_control.h"
#include "controls/ui/elided_label.h"
#include "controls/ui/help_window.h"
#include "controls/ui/msg_form.h"
#include "controls/ui/plain_text.h"
#include "dictionary/dictionary_loader.h"
#include "display/board_colours.h"
#include "display/puzzle_sheet.h"
#include "display/ui/booklet_command.h"
#include "display/ui/clipboard_copy.h"
#include "display/ui/print_command.h"
#include "game/announcements.h"
#include "game/daily_puzzle.h"
#include "game/puzzle_code.h"
#include "game/saved_game.h"
#include "game/ui/board_widgets.h"
#include "game/ui/statistics_window.h"
#include "platform/files.h"
#include "platform/twips.h"
#include "platform/ui/file_dialog.h"
#include "resources/pictures.h"
#include "settings/colours.h"
#include "settings/desktop_scheme.h"
#include "settings/scheme_file.h"
#include "settings/ui/options_window.h"
#include "settings/ui/window_colours.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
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
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QWindowStateChangeEvent>

#include <map>
#include <utility>
#include <vector>

namespace {

// Silent unless turned on (QT_LOGGING_RULES="quintrel.startup.info=true"), so that the end of
// the start-up can be timed from outside.
Q_LOGGING_CATEGORY(lcStartup, "quintrel.startup", QtWarningMsg)

using twips::px;

// Text colour for the enabled looks only; a disabled label keeps the system grey.
void paintText(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The targets clockwise from the top, the order Tab and the arrow keys take around the star.
constexpr std::array<int, board::kTargetCount> kStarOrder{1, 2, 4, 6, 8, 10, 9, 7, 5, 3};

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
    const QSizeF logical = QSizeF(renderer.defaultSize()) * factor;
    const QSize pixels = (logical * devicePixelRatio).toSize();
    QPixmap pixmap(pixels);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels) / devicePixelRatio));
    return pixmap;
}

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
    inner->installEventFilter(this);
    setCentralWidget(inner);
    buildBoard(inner);
    buildTray(inner);
    buildMenus();
    // The puzzle's code, grade and time, out of the board's way.
    // The status is shown whole; the code takes the room left and is cut in its middle when it
    // is longer, shown whole in its tooltip and copied whole.
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(m_status);
    m_codeLabel = new ElidedLabel(this);
    m_codeLabel->setObjectName(QStringLiteral("statusCode"));
    m_codeLabel->setTextFormat(Qt::PlainText);
    m_codeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->addPermanentWidget(m_codeLabel, 1);
    statusBar()->setSizeGripEnabled(false);
    // Beside the player's other files: the program folder of a copy that can write there.
    setUserDataFolder(m_folders.dataFolder);
    m_label2Points = m_label2->font().pointSizeF();
    restoreWindowSize();
    layoutBoard();
    for (Grade grade : {Grade::Any, Grade::Easy, Grade::Medium, Grade::Hard})
        if (gradeName(grade) == m_window.grade)
            chooseGrade(grade);

    m_timer2.setInterval(500);
    connect(&m_timer2, &QTimer::timeout, this, &Form1::completionTick);
    m_statusTimer.setInterval(500);
    connect(&m_statusTimer, &QTimer::timeout, this, &Form1::updateStatus);
    // However the program ends, the game's clock is kept as it stands.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_session.keepClock(); });
    connect(&m_fitTimer, &QTimer::timeout, this, &Form1::fitToScreen);
    m_flashTimer.setInterval(110);
    connect(&m_flashTimer, &QTimer::timeout, this, &Form1::flashTick);

    startUp();
}

Form1::~Form1() {
    if (m_startUpCursor)
        QGuiApplication::restoreOverrideCursor();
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
        connect(target, &BoardLabel::released, this, [this, k] { play(Move::clickTarget(k)); });
        connect(target, &BoardLabel::dropped, this, [this, k](const QString& text) {
            const std::optional<Move> move = Move::parse(text);
            if (!move)
                return;
            if (move->kind == Move::Kind::PickWord)
                play(Move::dropWord(move->word, k));
            else if (move->kind == Move::Kind::LiftWord && move->target != k)
                play(Move::moveWord(move->target, k));
        });
        target->setDragSource([this, k]() -> WordDrag {
            const int w = m_state.position().targetTags[std::size_t(k)];
            if (!w)
                return {};
            return {Move::liftWord(k).format(), m_state.puzzle().WordTexts[std::size_t(w)],
                    m_pw[std::size_t(w)]};
        });
        connect(target, &BoardLabel::dragEnded, this, &Form1::endDrag);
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
        connect(word, &BoardLabel::dropped, this, [this](const QString& text) {
            const std::optional<Move> move = Move::parse(text);
            if (move && move->kind == Move::Kind::LiftWord)
                play(*move);
        });
        word->setDragSource([this, i]() -> WordDrag {
            const WordLook look = m_state.view().words[std::size_t(i)];
            if (look.caption.isEmpty() || !look.enabled)
                return {};
            return {look.placed() ? Move::liftWord(look.target).format()
                                  : Move::pickWord(i).format(),
                    look.caption, nullptr};
        });
        connect(word, &BoardLabel::dragEnded, this, &Form1::endDrag);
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
    // After the star, the box buttons from left to right, so that every command has a key.
    for (BoxControl* button : {m_cmddict, m_cmdshowsol, m_cmdreset, m_cmdcreate}) {
        button->setFocusPolicy(Qt::TabFocus);
        setTabOrder(previous, button);
        previous = button;
    }
}

void Form1::restoreWindowSize() {
    const QSize smallest = minimumSizeHint();
    QSize size = smallest;
    if (m_window.size.isValid()) {
        size = m_window.size.expandedTo(smallest);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            size = size.boundedTo(screen->availableSize()).expandedTo(smallest);
    }
    m_restoredSize = size;
    resize(size);
    if (m_window.maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
}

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
    const QString chosen = schemeForDesktop(AllColPath(), m_settings.SchName);
    if (chosen == m_settings.SchName)
        return;
    m_settings.SchName = chosen;
    reloadAndApplyScheme();
}

void Form1::buildMenus() {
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
    const std::vector<Command> commands{
        {"mnumain", "mnucolsch", "Options",
         standard(QKeySequence::Preferences, QKeySequence(QStringLiteral("Ctrl+,"))),
         [this] { showOptions(); }},
        {"mnumain", "mnufollow", "Follow the Desktop Colours", {}, nullptr},
        {"mnumain", "mnudict", "Load a Dictionary", standard(QKeySequence::Open),
         [this] { chooseDictionary(); }},
        {"mnumain", "-", "", {}, nullptr},
        {"mnumain", "mnuhelp", "Help",
         standard(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)),
         [this] { mnuhelp(this, m_folders); }},
        {"mnumain", "mnuabout", "About", {}, [this] { mnuabout(this); }},
        {"mnumain", "-", "", {}, nullptr},
        {"mnumain", "cmdexitx", "Exit",
         standard(QKeySequence::Quit, QKeySequence(QStringLiteral("Ctrl+Q"))),
         [this] { exitProgram(); }},
        {"mnumain", "-", "", {}, nullptr},
        {"mnumain", "can1", "Cancel", {}, nullptr},
        {"mnuedit", "mnuundo", "Undo", standard(QKeySequence::Undo), moveOf(Move::Kind::Undo)},
        {"mnuedit", "mnuredo", "Redo", standard(QKeySequence::Redo), moveOf(Move::Kind::Redo)},
        {"mnuedit", "-", "", {}, nullptr},
        {"mnuedit", "mnuhint", "Hint", keys("Ctrl+H"), moveOf(Move::Kind::Hint)},
        {"mnuplay", "mnutoday", "Today's Puzzle", keys("Ctrl+T"),
         [this] { playTodaysPuzzle(QDate::currentDate()); }},
        {"mnuplay", "mnuplaycode", "Play a Puzzle Code...", keys("Ctrl+Shift+V"),
         [this] { askForCode(); }},
        {"mnuplay", "mnucopycode", "Copy Puzzle Code", keys("Ctrl+Shift+K"),
         [this] { copyPuzzleCode(); }},
        {"mnuplay", "-", "", {}, nullptr},
        {"mnuplay", "menu:mnudifficulty", "Difficulty", {}, nullptr},
        {"mnuplay", "-", "", {}, nullptr},
        {"mnuplay", "mnustats", "Statistics...", {}, [this] { showStatistics(); }},
        {"mnudictx", "mnucreate", "Create", standard(QKeySequence::New), [this] { newPuzzle(); }},
        {"mnudictx", "mnuprint", "Print", standard(QKeySequence::Print),
         [this] {
             const PrintOutcome printed = mnuprint(this, sheet());
             if (printed == PrintOutcome::Printed || printed == PrintOutcome::Queued ||
                 printed == PrintOutcome::SavedAsPdf)
                 solutionSeen();
         }},
        {"mnudictx", "mnubooklet", "Print a Booklet...", {}, [this] { printBooklet(); }},
        {"mnudictx", "-", "", {}, nullptr},
        {"mnudictx", "menu:mnucopy2clip", "Copy to Clipboard", {}, nullptr},
        {"mnucopy2clip", "mnu2clip0", "Puzzle", standard(QKeySequence::Copy),
         [this] { mnu2clipClick(0, sheet()); }},
        {"mnucopy2clip", "mnu2clip1", "Solution", keys("Ctrl+Shift+C"),
         [this] {
             mnu2clipClick(1, sheet());
             solutionSeen();
         }},
        {"mnucopy2clip", "-", "", {}, nullptr},
        {"mnucopy2clip", "mnu2clip3", "Cancel", {}, nullptr},
        {"mnudictx", "menu:mnuletters", "Letters", {}, nullptr},
        {"mnudictx", "-", "", {}, nullptr},
        {"mnudictx", "can6", "Cancel", {}, nullptr},
    };
    std::map<QString, QMenu*> menus;
    for (const auto& [name, text] :
         {std::pair{"mnumain", "File"}, std::pair{"mnuedit", "Edit"}, std::pair{"mnuplay", "Play"},
          std::pair{"mnudictx", "Puzzle"}}) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(text));
        menu->setObjectName(QString::fromLatin1(name));
        menus[menu->objectName()] = menu;
    }
    for (const Command& command : commands) {
        QMenu* menu = menus.at(QString::fromLatin1(command.menu));
        const QString name = QString::fromLatin1(command.name);
        if (name == QLatin1String("-")) {
            menu->addSeparator();
        } else if (name.startsWith(QLatin1String("menu:"))) {
            QMenu* sub = menu->addMenu(QString::fromLatin1(command.text));
            sub->setObjectName(name.mid(5));
            menus[sub->objectName()] = sub;
        } else {
            QAction* a = menu->addAction(QString::fromUtf8(command.text));
            a->setObjectName(name);
            a->setShortcuts(command.keys);
            if (command.run)
                connect(a, &QAction::triggered, this, command.run);
        }
    }
    m_undo = action("mnuundo");
    m_redo = action("mnuredo");
    m_hint = action("mnuhint");
    m_copyCode = action("mnucopycode");

    QAction* follow = action("mnufollow");
    follow->setCheckable(true);
    follow->setChecked(m_window.followDesktop);
    connect(follow, &QAction::toggled, this, [this](bool on) {
        m_window.followDesktop = on;
        writeWindowSettings(windowSettingsFile(), m_window);
        if (on)
            applyDesktopScheme();
    });

    m_grades = new QActionGroup(this);
    for (Grade grade : {Grade::Any, Grade::Easy, Grade::Medium, Grade::Hard}) {
        QAction* a = menus.at(QStringLiteral("mnudifficulty"))->addAction(gradeName(grade));
        a->setObjectName(QStringLiteral("mnugrade") + gradeName(grade));
        a->setCheckable(true);
        a->setChecked(grade == m_grade);
        a->setData(int(grade));
        m_grades->addAction(a);
        connect(a, &QAction::triggered, this, [this, grade] { chooseGrade(grade); });
    }

    QMenu* letters = menus.at(QStringLiteral("mnuletters"));
    auto* cases = new QActionGroup(this);
    for (const auto& [letterCase, text] :
         {std::pair{LetterCase::AsWritten, "As Written"},
          std::pair{LetterCase::IgnoreCase, "Ignore Case"},
          std::pair{LetterCase::IgnoreAccents, "Ignore Case and Accents"}}) {
        QAction* a = letters->addAction(QString::fromLatin1(text));
        a->setObjectName(QStringLiteral("mnuletters-") + letterCaseKey(letterCase));
        a->setCheckable(true);
        cases->addAction(a);
        connect(a, &QAction::triggered, this, [this, letterCase] {
            chooseLetters({letterCase, m_window.letters.lettersOnly});
        });
        m_letterActions.push_back(a);
    }
    letters->addSeparator();
    QAction* only = letters->addAction(QStringLiteral("Letters Only"));
    only->setObjectName(QStringLiteral("mnuletters-only"));
    only->setCheckable(true);
    connect(only, &QAction::triggered, this, [this](bool on) {
        chooseLetters({m_window.letters.letterCase, on});
    });
    m_letterActions.push_back(only);
    chooseLetters(m_window.letters);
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
    LoadDictionary(m_settings.DictionaryPath);
    QGuiApplication::restoreOverrideCursor();
    m_startUpCursor = false;
    if (m_folders.forThisRunOnly) {
        tell(QStringLiteral("There is no home folder to keep your settings, games and "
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
    if (m_busy)
        return false;
    beginWork(QStringLiteral("Loading %1 ...").arg(QFileInfo(path).fileName()));
    DictionaryLoadOptions options;
    options.pumpEvents = [this] { pumpEvents(); };
    options.progress = [this](qint64 done, qint64 total) { return keepWorking(done, total); };
    options.letters = m_window.letters;
    // The search's index is of the list being replaced: it goes before the new list is read,
    // not after, so that a large list's reload does not hold both. A load that is stopped
    // only costs the next puzzle an index build.
    m_search = GradedSearch();
    const DictionaryLoadResult result = LoadDictionaryFile(path, m_wordList, options);
    endWork();
    if (result.cancelled || m_afterWork == AfterWork::Close)
        return false; // the player stopped it: the list is as it was
    if (!result.ok) {
        MsgboxA(QStringLiteral("Dictionary file:\r\n%1\r\ncould not be opened: %2")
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
    if (m_busy)
        return; // the progress of the work under way is on the screen
    if (m_wordList.ListCount() == 0) {
        tell(QStringLiteral("No Dictioary Loaded"), QStringLiteral("vbcritical+vbok"));
        return;
    }
    beginWork(QStringLiteral("Looking for a puzzle in %1 ...")
                  .arg(QFileInfo(m_settings.DictionaryPath).fileName()));
    m_session.abandon();
    m_state.beginNewPuzzle();
    render();
    m_picture2->setEnabled(false);
    const std::optional<Puzzle> puzzle = m_search.create(
        m_wordList, m_grade, [this] { pumpEvents(); },
        [this](qint64 done, qint64 total) { return keepWorking(done, total); });
    const bool cancelled = m_cancelRequested;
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
        tell(QStringLiteral("Unable to create a puzzle\r\n"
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
    if (m_busy)
        return;
    mnubooklet(this, BookletHost{m_search, m_wordList, m_settings.BoardFontName, m_grade,
                                 [this](const QString& what) { beginWork(what); },
                                 BookletWork{[this] { pumpEvents(); },
                                             [this](qint64 done, qint64 total) {
                                                 return keepWorking(done, total);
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
    const QString text = solved ? QStringLiteral("All Done!") : wrongBoardMessage(*verdict);
    announce(text);
    tell(text, solved ? QStringLiteral("vbhappy+vbok") : QStringLiteral("vbexclamation+vbok"));
}

void Form1::showSolution() {
    play(Move::of(Move::Kind::ShowSolution));
}

void Form1::hideSolution() {
    play(Move::of(Move::Kind::HideSolution));
}

void Form1::resetEntries() {
    const int answer =
        tell(QStringLiteral("Clear all User Entries?"), QStringLiteral("vbQuestion + vbYesNo"));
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
    gf1.MoreFilters = {QLatin1String(kWordListsFilter), QLatin1String(kAllFilesFilter)};
    gf1.DefaultDir = dictionaryDialogFolder(m_folders.shippedFolder);
    if (gf1.DefaultDir != m_folders.shippedFolder)
        gf1.SelectedFilter =
            QLatin1String(kWordListsFilter); // the system's lists have no extension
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
        tell(QStringLiteral("Dictionary file:\r\n%1\r\nis used now, but its name holds a line "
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
    if (m_busy) {
        m_cancelRequested = true;
        m_afterWork = AfterWork::Exit;
        return;
    }
    const int answer = tell(QStringLiteral("Exit?"), QStringLiteral("vbQuestion + vbYesNo"));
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
    // Only a size the player chose is kept: not the smallest, nor one the screen cut down.
    if (!now.size.isValid() || now.size == minimumSizeHint() || now.size == m_restoredSize)
        now.size = m_window.size;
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
    if (m_busy)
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
    if (m_state.Timer2() && !m_timer2.isActive())
        m_timer2.start();
    else if (!m_state.Timer2() && m_timer2.isActive())
        m_timer2.stop();
}

void Form1::play(const Move& move) {
    if (m_busy)
        return;
    const MoveOutcome outcome = m_session.play(move);
    render();
    feedback(outcome);
    tellIfUnwritten();
    updateStatus();
}

// Long work has the window to itself: the busy pointer, and every command that could start
// something else or open a box disabled in one go; Exit, the close box and Cancel stay.
void Form1::beginWork(const QString& what) {
    m_busy = true;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    m_heldDuringWork.clear();
    for (QAction* a : findChildren<QAction*>()) {
        if (a == action("cmdexitx") || a->isSeparator() || a->menu() ||
            a->objectName().startsWith(QLatin1String("can")) || !a->isEnabled())
            continue;
        m_heldDuringWork.emplace_back(a);
        a->setEnabled(false);
    }
    for (BoxControl* button : {m_cmddict, m_cmdshowsol, m_cmdreset, m_cmdcreate}) {
        if (button->isEnabled()) {
            m_heldDuringWork.emplace_back(button);
            button->setEnabled(false);
        }
    }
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
        m_progress->setAutoReset(false);
        m_progress->setAutoClose(false);
        m_progress->setRange(0, 1000);
        const SharedColours& colours = sharedColours();
        m_progress->setPalette(
            schemePalette(boardColours(colours.SchCol, colours.InkCol), m_progress->palette()));
        connect(m_progress, &QProgressDialog::canceled, this, [this] { m_cancelRequested = true; });
        auto* label = new QLabel(m_progress);
        label->setTextFormat(Qt::PlainText); // it names the player's file
        m_progress->setLabel(label);
        m_progress->setLabelText(m_workLabel);
        m_progress->show();
    }
    if (m_progress && m_progress->wasCanceled())
        m_cancelRequested = true;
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
    for (const QPointer<QObject>& held : std::exchange(m_heldDuringWork, {})) {
        if (auto* a = qobject_cast<QAction*>(held.data()))
            a->setEnabled(true);
        else if (auto* w = qobject_cast<QWidget*>(held.data()))
            w->setEnabled(true);
    }
    m_busy = false;
    QGuiApplication::restoreOverrideCursor();
    // What the game allows now (undo, redo, hint, the code).
    render();
    updateStatus();
    const AfterWork after = std::exchange(m_afterWork, AfterWork::Nothing);
    m_cancelRequested = false;
    switch (after) {
    case AfterWork::Nothing:
        break;
    case AfterWork::Exit:
        QTimer::singleShot(0, this, &Form1::exitProgram);
        break;
    case AfterWork::Close:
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
    m_unkeptText =
        QStringLiteral("Your game cannot be kept: Quintrel could not write\r\n%1\r\nYou can "
                       "play on, but this game and its statistics will not be remembered.")
            .arg(QDir::toNativeSeparators(path));
    QTimer::singleShot(0, this, &Form1::tellUnkept);
}

void Form1::tellUnkept() {
    if (msgForm()->isVisible() || QApplication::activeModalWidget() || m_busy) {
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
    if (m_busy)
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
    if (m_busy)
        return;
    m_session.refresh(); // another copy may have solved it
    if (m_session.dailyRecord().isSolved(today)) {
        tell(QStringLiteral("Today's English daily puzzle is solved already.\r\nThe next one "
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
        tell(QStringLiteral("Today's English daily puzzle cannot be made: its word list is "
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

void Form1::askForCode() {
    if (m_busy)
        return;
    QInputDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Play a Puzzle Code"));
    dialog.setLabelText(QStringLiteral("The puzzle's code:"));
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
    m_status->setText(statusText());
    const QString code = m_session.code();
    if (m_codeLabel->text() != code) {
        m_codeLabel->setText(code);
        m_codeLabel->setToolTip(
            code.isEmpty()
                ? QString()
                : plainToolTip(
                      QStringLiteral("The puzzle's code: anyone can play this puzzle from it\n") +
                      code));
    }
    if (!m_busy)
        m_copyCode->setEnabled(!code.isEmpty());
    const bool ticking = m_session.clock().isRunning();
    if (ticking && !m_statusTimer.isActive())
        m_statusTimer.start();
    else if (!ticking && m_statusTimer.isActive())
        m_statusTimer.stop();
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

// The frame a window manager adds is known only once the window is on the screen: the whole
// window, frame and all, is then brought within the screen's free area.
void Form1::fitToScreen() {
    const QScreen* screen = this->screen();
    if (!screen || isMaximized() || isFullScreen() || !m_fitClock.isValid() ||
        m_fitClock.elapsed() > 10000) {
        m_fitTimer.stop();
        return;
    }
    // Framed at last: once more, in case the frame came without a move.
    if (frameGeometry() != geometry() && m_fitTimer.isActive()) {
        m_fitTimer.stop();
        QTimer::singleShot(100, this, &Form1::fitToScreen);
    }
    const QRect free = screen->availableGeometry();
    const QRect frame = frameGeometry();
    if (free.contains(frame))
        return;
    const QSize frameExtra = frame.size() - size();
    const QSize fit = size().boundedTo(free.size() - frameExtra).expandedTo(minimumSizeHint());
    if (fit != size()) {
        resize(fit);
        m_restoredSize = fit;
    }
    QRect moved(frame.topLeft(), fit + frameExtra);
    moved.moveRight(std::min(moved.right(), free.right()));
    moved.moveBottom(std::min(moved.bottom(), free.bottom()));
    moved.moveLeft(std::max(moved.left(), free.left()));
    moved.moveTop(std::max(moved.top(), free.top()));
    if (moved.topLeft() != frame.topLeft())
        move(moved.topLeft());
}

void Form1::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    fitToScreen();
}

void Form1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_fitClock.isValid()) {
        m_fitClock.start();
        m_fitTimer.start(100);
    }
    m_session.clock().setHeld(GameClock::WindowHidden, isMinimized());
    updateStatus();
}

void Form1::render() {
    const SharedColours& colours = sharedColours();
    const BoardColours looks = boardColours(colours.SchCol, colours.InkCol);
    const QColor ink = looks.ink;
    const QColor buttonInk = looks.buttonInk;
    const QColor boardColour = looks.board;
    const QColor buttonColour = toQColor(colours.SchCol[colours.BtnColIdx]);
    const BoardView view = m_state.view();
    const int lineScale = std::max(1, int(m_layout.factor()));

    const LinePreview preview = m_dragMove ? m_state.preview(*m_dragMove, m_previewTarget)
                                           : m_state.preview(m_previewTarget);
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
                    letters = blendColours(boardColour, ink, 0.4); // faint: not on the board yet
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
        palette.setColor(QPalette::Window, word.held ? buttonInk : buttonColour);
        label->setPalette(palette);
        paintText(label, word.held ? buttonColour : word.placed() ? looks.placed : buttonInk);
        QPalette disabled = label->palette();
        disabled.setColor(QPalette::Disabled, QPalette::WindowText, looks.disabled);
        label->setPalette(disabled);
        label->setLineWidth((word.held ? 2 : 1) * lineScale);
        label->setFocusColours(word.held ? buttonColour : buttonInk,
                               word.held ? buttonInk : buttonColour);
        QFont font = label->font();
        font.setItalic(false);
        if (word.placed())
            font = placedFont(font);
        font.setStrikeOut(word.struck);
        label->setFont(font);
        label->setEnabled(word.enabled);
    }
    renderAccessibleNames(view);
    if (m_undo && !m_busy) {
        m_undo->setEnabled(m_state.canUndo());
        m_redo->setEnabled(m_state.canRedo());
        m_hint->setEnabled(m_state.hasPuzzle());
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
        setName(m_lts[std::size_t(p)],
                letter.isEmpty() ? QStringLiteral("Point %1, empty").arg(p + 1)
                                 : QStringLiteral("Point %1, letter %2").arg(p + 1).arg(letter));
    }
    for (int k = 1; k <= board::kTargetCount; ++k) {
        const int w = m_state.position().targetTags[std::size_t(k)];
        const QString holds = w ? QStringLiteral("holds %1").arg(view.words[std::size_t(w)].caption)
                                : QStringLiteral("empty");
        setName(m_wn[std::size_t(k)], QStringLiteral("Target: %1, %2").arg(targetName(k), holds));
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

void Form1::announce(const QString& text) {
    m_lastAnnouncement = text;
    m_announcer->setAccessibleName(text);
    QAccessibleEvent event(m_announcer, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void Form1::feedback(const MoveOutcome& outcome) {
    if (outcome.kind == MoveOutcome::Kind::Refused) {
        m_flashPoint = outcome.clashPoint;
        m_flashesLeft = 6;
        m_flashTimer.start();
        render();
    }
    if (const QString text = announcement(outcome, m_state); !text.isEmpty())
        announce(text);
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
        if (const int i = wordToPick(view, wanted)) {
            if (wanted == letters)
                m_typed = letters;
            focusWord(i);
            play(Move::pickWord(i));
            return;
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
    if (watched == centralWidget() && event->type() == QEvent::Resize && m_picture2)
        layoutBoard();
    if (watched == centralWidget() && event->type() == QEvent::Paint && !m_startUpFinished)
        QMetaObject::invokeMethod(this, &Form1::finishStartUp, Qt::QueuedConnection);
    switch (event->type()) {
    case QEvent::KeyPress:
        noteInput(true);
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
        noteInput(false);
        break;
    default:
        break;
    }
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
        case QEvent::DragEnter:
            m_dragMove = Move::parse(wordDragMove(static_cast<QDropEvent*>(event)->mimeData()));
            m_previewTarget = 0; // painted afresh for the word now dragged
            setPreviewTarget(k);
            break;
        case QEvent::Enter:
            setPreviewTarget(k);
            break;
        case QEvent::FocusIn:
            // A click gives the focus too; the pointer then decides what is previewed.
            if (m_keyboardLast || label->underMouse())
                setPreviewTarget(k);
            break;
        case QEvent::Leave:
        case QEvent::FocusOut:
        case QEvent::DragLeave:
        case QEvent::Drop:
            if (event->type() != QEvent::FocusOut && event->type() != QEvent::Leave)
                m_dragMove.reset();
            if (m_previewTarget == k)
                setPreviewTarget(label->hasFocus() && m_keyboardLast ? k : 0);
            break;
        default:
            break;
        }
    }
    if (event->type() != QEvent::MouseMove)
        return QMainWindow::eventFilter(watched, event);
    // One pointer for the whole window: a cross-hair over the targets while a word is held.
    if (label && label->kind() == BoardLabel::Kind::Target) {
        if (m_state.SelectedWord() != -1)
            setCursor(Qt::CrossCursor);
        return false; // the label takes the move, for a drag, and keeps it from the board
    }
    if (label && label->kind() == BoardLabel::Kind::Word) {
        unsetCursor();
        return false;
    }
    if (label)
        return true; // the pointer stays as it is over the letters
    unsetCursor();
    return false;
}

// The preview of the focused target follows the keyboard; a mouse player sees it only under
// the pointer.
void Form1::noteInput(bool keyboard) {
    if (m_keyboardLast == keyboard)
        return;
    m_keyboardLast = keyboard;
    if (!keyboard && m_previewTarget && !m_dragMove &&
        !m_wn[std::size_t(m_previewTarget)]->underMouse())
        setPreviewTarget(0);
}

void Form1::endDrag() {
    if (!m_dragMove)
        return;
    m_dragMove.reset();
    render();
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    const std::optional<Move> move = Move::parse(wordDragMove(event->mimeData()));
    if (move && move->kind == Move::Kind::LiftWord)
        event->acceptProposedAction();
}

void Form1::dragMoveEvent(QDragMoveEvent* event) {
    const std::optional<Move> move = Move::parse(wordDragMove(event->mimeData()));
    if (move && move->kind == Move::Kind::LiftWord)
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event) {
    const std::optional<Move> move = Move::parse(wordDragMove(event->mimeData()));
    if (!move || move->kind != Move::Kind::LiftWord)
        return;
    event->acceptProposedAction();
    play(*move);
}
