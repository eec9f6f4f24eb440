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

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLoggingCategory>
#include <QMenuBar>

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

QString withSlash(const QString& folder) {
    QString path = QDir(folder).absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

Form1::Form1(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), m_appDir(withSlash(programFolder)) {
    // Timer1 is enabled from the window's creation, so its interval runs while the window is
    // built rather than after it.
    m_timer1.setSingleShot(true);
    m_timer1.setInterval(50);
    connect(&m_timer1, &QTimer::timeout, this, &Form1::timer1Tick);
    m_timer1.start();

    setWindowTitle(QStringLiteral("Quintrel  "));
    setWindowIcon(QIcon(QString::fromLatin1(kPicStar)));
    setMouseTracking(true);

    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("inner"));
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

    startUp();
}

Form1::~Form1() {
    if (m_timer1.isActive())
        QGuiApplication::restoreOverrideCursor();
}

QString Form1::AllColPath() const {
    return allColPath(m_appDir);
}

void Form1::buildBoard(QWidget* inner) {
    m_picture2 = new BoardPicture(inner);
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    m_picture2->setGeometry(px(30, 60, 5265, 4755));
    m_picture2->setMouseTracking(true);
    m_picture2->installEventFilter(this);

    for (int k = 1; k <= board::kTargetCount; ++k) {
        auto* target = new BoardLabel(m_picture2);
        target->setObjectName(QStringLiteral("wn%1").arg(k));
        target->setGeometry(
            QRect(QPoint(px(board::kTargetPos[k].x()), px(board::kTargetPos[k].y())),
                  QSize(px(board::kTargetWidth), px(board::kTargetHeight))));
        target->setText(QStringLiteral("O"));
        QFont font(QStringLiteral("Arial"), 12);
        font.setBold(true);
        target->setFont(font);
        target->installEventFilter(this);
        connect(target, &BoardLabel::released, this, [this, k] {
            m_state.clickTarget(k);
            render();
        });
        m_wn[k] = target;
    }
    for (int p = 0; p < board::kPointCount; ++p) {
        auto* point = new BoardLabel(m_picture2);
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
        auto* word = new BoardLabel(inner);
        word->setObjectName(QStringLiteral("pw%1").arg(i));
        word->setGeometry(QRect(QPoint(px(board::kWordPos[i].x()), px(board::kWordPos[i].y())),
                                QSize(px(board::kWordWidth), px(board::kWordHeight))));
        word->setAutoFillBackground(true);
        word->installEventFilter(this);
        connect(word, &BoardLabel::released, this, [this, i] {
            m_state.clickWord(i);
            render();
        });
        m_pw[i] = word;
    }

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
        return button;
    };
    m_cmddict = makeButton("cmddict", 3960, kPicOpenFolder, "Open a Dictionary File");
    m_cmdshowsol = makeButton("cmdshowsol", 4290, kPicTick, "Show Solution");
    m_cmdreset = makeButton("cmdreset", 4620, kPicCircularArrows, "Clear User Entries");
    m_cmdcreate = makeButton("cmdcreate", 4950, kPicNewSheet, "Create a New Puzzle");
    connect(m_cmddict, &BoxControl::Click, this, &Form1::chooseDictionary);
    connect(m_cmdshowsol, &BoxControl::MouseDown, this, &Form1::showSolution);
    connect(m_cmdshowsol, &BoxControl::Click, this, &Form1::hideSolution);
    connect(m_cmdreset, &BoxControl::Click, this, &Form1::resetEntries);
    connect(m_cmdcreate, &BoxControl::Click, this, &Form1::newPuzzle);
}

void Form1::buildMenus() {
    auto add = [this](QMenu* menu, const char* name, const QString& text) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnumain"));
    connect(add(file, "mnucolsch", QStringLiteral("Options")), &QAction::triggered, this,
            &Form1::showOptions);
    connect(add(file, "mnudict", QStringLiteral("Load a Dictionary")), &QAction::triggered, this,
            &Form1::chooseDictionary);
    file->addSeparator();
    connect(add(file, "mnuhelp", QStringLiteral("Help")), &QAction::triggered, this,
            [this] { mnuhelp(this, m_appDir); });
    connect(add(file, "mnuabout", QStringLiteral("About")), &QAction::triggered, this,
            [this] { mnuabout(this); });
    file->addSeparator();
    connect(add(file, "cmdexitx", QStringLiteral("Exit")), &QAction::triggered, this,
            &Form1::exitProgram);
    file->addSeparator();
    add(file, "can1", QStringLiteral("Cancel"));

    QMenu* puzzle = menuBar()->addMenu(QStringLiteral("Puzzle"));
    puzzle->setObjectName(QStringLiteral("mnudictx"));
    connect(add(puzzle, "mnucreate", QStringLiteral("Create")), &QAction::triggered, this,
            &Form1::newPuzzle);
    connect(add(puzzle, "mnuprint", QStringLiteral("Print")), &QAction::triggered, this,
            [this] { mnuprint(this, sheet()); });
    puzzle->addSeparator();
    QMenu* copy = puzzle->addMenu(QStringLiteral("Copy to Clipboard"));
    copy->setObjectName(QStringLiteral("mnucopy2clip"));
    connect(add(copy, "mnu2clip0", QStringLiteral("Puzzle")), &QAction::triggered, this,
            [this] { mnu2clipClick(0, sheet()); });
    connect(add(copy, "mnu2clip1", QStringLiteral("Solution")), &QAction::triggered, this,
            [this] { mnu2clipClick(1, sheet()); });
    copy->addSeparator();
    add(copy, "mnu2clip3", QStringLiteral("Cancel"));
    puzzle->addSeparator();
    add(puzzle, "can6", QStringLiteral("Cancel"));
}

// What print and copy show: the offered words and the solution, never the player's letters.
PuzzleSheet Form1::sheet() const {
    PuzzleSheet sheet;
    for (int i = 1; i <= board::kWordCount; ++i) {
        sheet.WordTexts[i - 1] = m_state.words[i].caption;
        sheet.DecoyFlags[i - 1] = m_state.DecoyFlags[i];
    }
    // Without a puzzle on the board the letters of an old one would be a solution to nothing.
    if (m_state.hasPuzzle()) {
        for (int k = 1; k <= board::kPointCount; ++k)
            sheet.SolutionLetters[k - 1] = m_state.SolutionLetters[k];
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
    m_form6 = new Form6(m_appDir, m_settings, this);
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
    m_state.SelectedWord = -1;

    ReadcfgFile(m_appDir, m_settings);

    const StartupSchemeResult scheme =
        loadStartupScheme(AllColPath(), m_settings.SchName, sharedColours().SchCol);
    if (!scheme.message.isEmpty()) {
        MsgboxA(scheme.message, QStringLiteral("vbok+vbcritical"));
        pumpEvents();
    }
    SetCol();

    // A configured dictionary that still exists is kept; a missing one falls back. A bare
    // name is a file of the program folder, never of whatever folder we were started from.
    m_settings.DictionaryPath = dictionaryPathIn(m_appDir, m_settings.DictionaryPath);
    if (!FileExists(m_settings.DictionaryPath))
        m_settings.DictionaryPath = m_appDir + QStringLiteral("english1.txt");

    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // Timer1 already runs (enabled at the window's creation); enabling it again keeps its count.
}

void Form1::timer1Tick() {
    m_state.emptyWordCaptions();
    render();
    LoadDictionary(m_settings.DictionaryPath);
    m_state.SelectedWord = -1;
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
    if (!m_state.completionDue())
        return;
    // Off before the box: the timer keeps ticking while it is open.
    m_state.Timer2 = false;
    syncTimer2();
    MsgboxA(QStringLiteral("All Done!"), QStringLiteral("vbhappy+vbok"));
    pumpEvents();
}

void Form1::showSolution() {
    m_state.showSolution();
    render();
}

void Form1::hideSolution() {
    m_state.hideSolution();
    render();
}

void Form1::resetEntries() {
    const int answer =
        MsgboxA(QStringLiteral("Clear all User Entries?"), QStringLiteral("vbQuestion + vbYesNo"));
    pumpEvents();
    if (answer != kAnswerYes)
        return;
    m_state.resetEntries();
    render();
}

void Form1::chooseDictionary() {
    if (m_busy)
        return;
    const QString folder = QDir::currentPath();
    FNDialog gf1(this);
    gf1.title = QStringLiteral("Select a Dictionary file");
    gf1.FileTypes = QStringLiteral("*.txt;*.dic");
    gf1.FileTypesName = QStringLiteral("Dictionary File");
    gf1.DefaultDir = m_appDir;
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
    m_state.Timer2 = false;
    render();
}

void Form1::exitProgram() {
    if (m_busy)
        return;
    const int answer = MsgboxA(QStringLiteral("Exit?"), QStringLiteral("vbQuestion + vbYesNo"));
    pumpEvents();
    if (answer != kAnswerYes)
        return;
    const CfgSaveResult saved = SavecfgFile(m_appDir, m_settings);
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
    if (m_state.Timer2 && !m_timer2.isActive())
        m_timer2.start();
    else if (!m_state.Timer2 && m_timer2.isActive())
        m_timer2.stop();
}

void Form1::render() {
    const SharedColours& colours = sharedColours();
    const QColor ink = toQColor(colours.InkCol);
    const QColor boardColour = toQColor(colours.SchCol[2]);
    const QColor buttonColour = toQColor(colours.SchCol[colours.BtnColIdx]);
    for (int p = 0; p < board::kPointCount; ++p)
        m_lts[p]->setText(m_state.points[p]);
    for (int i = 1; i <= board::kWordCount; ++i) {
        const WordLabel& word = m_state.words[i];
        BoardLabel* label = m_pw[i];
        label->setText(word.caption);
        label->setFrameStyle(word.flat ? (QFrame::Box | QFrame::Plain)
                                       : (QFrame::Panel | QFrame::Sunken));
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, buttonColour);
        label->setPalette(palette);
        paintText(label, word.ink == WordLabel::Ink::Board ? boardColour : ink);
        QFont font = label->font();
        font.setStrikeOut(word.struck);
        label->setFont(font);
        label->setEnabled(word.enabled);
    }
    syncTimer2();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove)
        return QMainWindow::eventFilter(watched, event);
    // One pointer for the whole window: a cross-hair over the targets while a word is held.
    for (int k = 1; k <= board::kTargetCount; ++k) {
        if (watched == m_wn[k]) {
            if (m_state.SelectedWord != -1)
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
