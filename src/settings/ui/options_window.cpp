// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ui/options_window.h"

#include "controls/mnemonics.h"
#include "controls/ui/box_control.h"
#include "controls/ui/on_screen.h"
#include "display/board_colours.h"
#include "platform/twips.h"
#include "settings/scheme_file.h"
#include "settings/ui/colour_picker.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Everything left of the editor stands where the window has always had it; the editor column
// is moved in from beyond the right edge to just beside the fonts frame.
constexpr int kEditorShift = 1455;
constexpr int kClientWidth = 6870 - kEditorShift + 2055 + 60;
constexpr int kClientHeight = 3990;

constexpr QRect kFrame1{60, 90, 2205, 3000};
constexpr QRect kList1{75, 240, 2040, 2580};
constexpr QRect kFrame2{2340, 90, 3000, 3855};
constexpr QRect kList2{120, 240, 2775, 2790};
constexpr QRect kLabel1{1230, 3180, 555, 525};
constexpr QRect kCommand1{750, 3210, 1005, 330};
constexpr QRect kCommand2{750, 3540, 1005, 330};
constexpr QRect kColPik1{6870 - kEditorShift, 240, 2055, 1635};
constexpr QRect kContrastV{6870 - kEditorShift, 1920, 2028, 228};
constexpr QRect kShowSch{6900 - kEditorShift, 2310, 990, 330};
constexpr QRect kRepSch{7890 - kEditorShift, 2310, 990, 330};
constexpr QRect kDelSch{6900 - kEditorShift, 2670, 990, 330};
constexpr QRect kAddSch{7890 - kEditorShift, 2670, 990, 330};
// Below the editor's buttons, in the column's otherwise empty foot.
constexpr QRect kContrastLines{6870 - kEditorShift, 3060, 2055, 885};

constexpr int kMinSampleSize = 8;
constexpr int kMaxSampleSize = 32;

const QString kNoContrastUpdate = QStringLiteral("X");

using twips::px;

QFont fontOf(const QString& family, double points, bool bold = false) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void setRoleColour(QWidget* widget, QPalette::ColorRole role, ColourValue colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, toQColor(colour));
    widget->setPalette(palette);
}

// Keeps the list in ascending order without regard to letter case; an entry equal to others
// goes after them.
void addSorted(QListWidget* list, const QString& text) {
    int low = 0;
    int high = list->count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (list->item(mid)->text().compare(text, Qt::CaseInsensitive) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    list->insertItem(low, text);
}

// The text of the selected entry; empty when none is selected.
QString selectedText(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QString displayText(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

BoxControl* boxButton(QWidget* parent, const char* name, const QString& caption, const QString& tip,
                      const QRect& at) {
    auto* button = new BoxControl(parent);
    button->setObjectName(QLatin1String(name));
    button->SetCaption(caption);
    button->setToolTip(tip);
    button->SetFont(fontOf(QStringLiteral("Arial"), 7.5));
    button->setGeometry(px(at));
    return button;
}

QListWidget* sortedList(QWidget* parent, const char* name, const QRect& at) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setFont(fontOf(QStringLiteral("Courier New"), 8.25));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every entry is one line in one font; measuring each of many thousand schemes on every
    // change of the list would freeze the window.
    list->setUniformItemSizes(true);
    list->setGeometry(px(at));
    return list;
}

} // namespace

Form6::Form6(const QString& AppDir, StoredSettings& settings, QWidget* parent)
    : Form6(Folders::portable(AppDir), settings, parent) {}

Form6::Form6(const Folders& folders, StoredSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_folders(folders), m_settings(settings) {
    setWindowTitle(tr("Quintrel Options"));
    setModal(true);
    setAutoFillBackground(true);
    setFixedSize(px(kClientWidth), px(kClientHeight));
    buildFrames();
    buildCommands();
    buildEditor();
    markKeyLetters();
    mirrorForRightToLeft();
    setFocusOrder();
    connectParts();
    showContrast();
}

void Form6::buildFrames() {
    const QFont frameFont = fontOf(QStringLiteral("Arial"), 8.25);
    m_frame1 = new QGroupBox(tr("Colour Scheme"), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setFont(frameFont);
    m_frame1->setAutoFillBackground(true);
    m_frame1->setGeometry(px(kFrame1));
    m_list1 = sortedList(m_frame1, "List1", kList1);

    m_frame2 = new QGroupBox(tr("Fonts"), this);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame2->setFont(frameFont);
    m_frame2->setAutoFillBackground(true);
    m_frame2->setGeometry(px(kFrame2));
    m_list2 = sortedList(m_frame2, "List2", kList2);

    m_label1 = new QLabel(QStringLiteral("X"), m_frame2);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setFont(fontOf(QStringLiteral("MS Sans Serif"), 8.25, true));
    m_label1->setToolTip(tr("Left-Rightclick to set font size"));
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label1->setAutoFillBackground(true);
    m_label1->setGeometry(px(kLabel1));
}

void Form6::buildCommands() {
    m_command1 = boxButton(this, "Command1", tr("Apply"), tr("Apply changes"), kCommand1);
    m_command2 = boxButton(this, "Command2", tr("Exit"), tr("Close this window"), kCommand2);
}

void Form6::buildEditor() {
    m_colPik1 = new ColPik(this);
    m_colPik1->setObjectName(QStringLiteral("ColPik1"));
    m_colPik1->setGeometry(px(kColPik1));

    m_contrastV = new QScrollBar(Qt::Horizontal, this);
    m_contrastV->setObjectName(QStringLiteral("ContrastV"));
    m_contrastV->setRange(-100, 300);
    m_contrastV->setSingleStep(5);
    m_contrastV->setPageStep(20);
    m_contrastV->setValue(100);
    m_contrastV->setTracking(false);
    // Qt's scroll bars step backwards on the Right key by default; here Right raises the value.
    m_contrastV->setInvertedControls(false);
    m_contrastV->setFocusPolicy(Qt::StrongFocus);
    m_contrastV->setGeometry(px(kContrastV));

    m_showSch = boxButton(this, "ShowSch", tr("View"), tr("View current color setting"), kShowSch);
    m_repSch =
        boxButton(this, "RepSch", tr("Replace"), tr("Replace the current color scheme"), kRepSch);
    m_delSch = boxButton(this, "DelSch", tr("Delete"), tr("Delete the color scheme"), kDelSch);
    m_addSch = boxButton(this, "AddSch", tr("Add"), tr("Add this color scheme"), kAddSch);

    m_contrast = new ContrastPanel(this);
    m_contrast->setGeometry(px(kContrastLines));
}

void Form6::markKeyLetters() {
    // The shortest captions choose first: they have the fewest letters to choose from.
    QList<BoxControl*> buttons{m_command1, m_command2, m_showSch, m_repSch, m_delSch, m_addSch};
    std::stable_sort(buttons.begin(), buttons.end(), [](const BoxControl* a, const BoxControl* b) {
        return a->Caption().size() < b->Caption().size();
    });
    QStringList captions;
    for (const BoxControl* button : buttons)
        captions << button->Caption();
    const QStringList marked = withMnemonics(captions);
    for (qsizetype i = 0; i < buttons.size(); ++i)
        buttons.at(i)->SetCaption(marked.at(i));
}

void Form6::mirrorForRightToLeft() {
    if (layoutDirection() != Qt::RightToLeft)
        return;
    // The parts stand where they do by their design positions, which no layout mirrors: each
    // goes over to the other side of the window or frame it sits in. The picker keeps its own
    // inside, as colour controls do.
    for (QWidget* parent : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_frame1),
                            static_cast<QWidget*>(m_frame2)}) {
        for (QWidget* part : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            part->move(parent->width() - part->x() - part->width(), part->y());
    }
}

void Form6::setFocusOrder() {
    // Of the window's tab order (Exit, Apply, the frames, their lists, the sample letter, the
    // contrast bar, the picker, the editor's buttons) only these take the focus.
    const QList<QWidget*> tabOrder{m_list1,
                                   m_list2,
                                   m_contrastV,
                                   m_colPik1->hsrRed(),
                                   m_colPik1->hsrGreen(),
                                   m_colPik1->hsrBlue()};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
}

void Form6::connectParts() {
    m_list1->installEventFilter(this);
    m_list1->viewport()->installEventFilter(this);
    m_list2->viewport()->installEventFilter(this);
    m_label1->installEventFilter(this);
    connect(m_list2, &QListWidget::itemSelectionChanged, this, &Form6::fontChosen);
    connect(m_list2, &QListWidget::itemClicked, this, &Form6::fontChosen);
    connect(m_command1, &BoxControl::Click, this, &Form6::Apply);
    // An edit still running goes on by itself and reports when it is done.
    connect(m_command2, &BoxControl::Click, this, &QWidget::hide);
    connect(m_showSch, &BoxControl::Click, this, &Form6::View);
    connect(m_contrastV, &QScrollBar::valueChanged, this, [this] {
        if (m_contrastTag != kNoContrastUpdate)
            View();
    });
    // The picker's colour goes into the scheme at once; its readability shows at once too.
    connect(m_colPik1, &ColPik::SelColor, this,
            [](ColourValue colour) { sharedColours().SchCol[2] = colour; });
    connect(m_colPik1, &ColPik::SelColor, this, &Form6::showContrast);
    connect(m_addSch, &BoxControl::Click, this, &Form6::Add);
    connect(m_repSch, &BoxControl::Click, this, &Form6::Replace);
    connect(m_delSch, &BoxControl::Click, this, &Form6::Delete);
}

void Form6::fillFontList() {
    for (const QString& family : QFontDatabase::families())
        addSorted(m_list2, family);
}

void Form6::fillSchemeList() {
    // Sorted once and put in at once: a list of many thousand schemes is refilled after a change
    // from outside, and inserting entry by entry would take seconds.
    const SchemeNameList list = schemeNameList(AllColPath());
    const QStringList& names = list.names;
    m_listRevision = list.revision;
    // By the folded names, equal ones in file order. The first eight units of each, packed into
    // two numbers, settle nearly every comparison without touching the texts.
    QStringList folded;
    folded.reserve(names.size());
    struct Key {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        qsizetype at = 0;
    };
    std::vector<Key> keys(std::size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        folded.append(names[i].toCaseFolded());
        const QString& f = folded.back();
        Key& key = keys[std::size_t(i)];
        key.at = i;
        for (qsizetype u = 0; u < 8; ++u) {
            const std::uint64_t unit = u < f.size() ? f[u].unicode() : 0;
            (u < 4 ? key.high : key.low) |= unit << (16 * (3 - u % 4));
        }
    }
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        const int byText = QString::compare(folded[a.at], folded[b.at], Qt::CaseSensitive);
        return byText != 0 ? byText < 0 : a.at < b.at;
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Key& key : keys)
        sorted.append(names[key.at]);
    m_list1->clear();
    m_list1->addItems(sorted);
}

void Form6::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Centred on the screen of the main window, and wholly on it, also once the frame is known.
    const QRect area = ownerArea(parentWidget());
    if (!area.isEmpty())
        move(area.center() - frameGeometry().center() + pos());
    keepOnOwnerScreen(this, parentWidget());
    QTimer::singleShot(0, this, [this] { keepOnOwnerScreen(this, parentWidget()); });
    Activation();
}

bool Form6::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list1 && event->type() == QEvent::FocusIn)
        noCurrentSchemeUnselected();
    if (watched == m_label1) {
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            fontSizeStep(static_cast<QMouseEvent*>(event)->button());
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    for (QListWidget* list : {m_list1, m_list2}) {
        if (watched != list->viewport())
            continue;
        // A press below the entries keeps the selection, as a classic list box does; Qt's
        // list would clear it, and the preview would then look for a scheme named ".col".
        const bool press = event->type() == QEvent::MouseButtonPress ||
                           event->type() == QEvent::MouseButtonDblClick;
        if (press && !list->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
            return true;
        if (list == m_list1 && event->type() == QEvent::MouseButtonRelease)
            Preview();
    }
    return QDialog::eventFilter(watched, event);
}

void Form6::Activation() {
    SchemeTable& SchCol = sharedColours().SchCol;
    m_contrastTag = kNoContrastUpdate;
    m_contrastV->setValue(100);
    m_contrastTag.clear();

    m_colPik1->SetSchemeColor(SchCol[2]);
    paintBackgrounds();
    m_frame1->setTitle(tr("Colour Scheme: ") + m_settings.SchName);

    const QList<QListWidgetItem*> found =
        m_list2->findItems(m_settings.BoardFontName, Qt::MatchFixedString);
    if (!found.isEmpty()) {
        m_list2->scrollToItem(found.first(), QAbstractItemView::PositionAtTop);
        m_list2->setCurrentItem(found.first());
    }

    QFont sample = m_label1->font();
    sample.setFamily(m_settings.BoardFontName);
    sample.setPointSize(m_settings.BoardFontSize);
    m_label1->setFont(sample);
    showContrast();
}

void Form6::Preview() {
    // With no entry selected there is no scheme to show; a click below the entries is no name.
    if (schemeListText().isEmpty())
        return;
    SchemeTable& SchCol = sharedColours().SchCol;
    const QString key = schemeListText() + QStringLiteral(".col");
    const SchemePreviewResult preview = ReadScheme(AllColPath(), key, SchCol);
    // A scheme that cannot be shown changes nothing that Exit stores; only Apply does.
    if (!preview.ok)
        showMessage(preview.message);
    m_colPik1->SetSchemeColor(preview.base);
    // Moving the bar back to 100 derives the scheme again from the picker's colour.
    m_contrastV->setValue(100);
    RefreshOptCol();
}

void Form6::RefreshOptCol() {
    m_frame1->setTitle(tr("Colour Scheme: ") + schemeListText());
    paintBackgrounds();
    showContrast();
}

void Form6::paintBackgrounds() {
    const SharedColours& colours = sharedColours();
    const BoardColours looks = boardColours(colours.SchCol, colours.InkCol);
    setRoleColour(this, QPalette::Window, colours.SchCol[2]);
    for (BoxControl* button : {m_command1, m_command2, m_showSch, m_addSch, m_delSch, m_repSch}) {
        button->SetBackColor(colours.SchCol[4]);
        button->SetForeColor(
            RGB(looks.buttonInk.red(), looks.buttonInk.green(), looks.buttonInk.blue()));
    }
    // The frames hand their text colours on to the lists and the sample letter inside them; the
    // picker keeps its own white face, and so the window's text colour is left to it.
    for (QWidget* part : {static_cast<QWidget*>(m_frame1), static_cast<QWidget*>(m_frame2),
                          static_cast<QWidget*>(m_contrastV)})
        part->setPalette(schemePalette(looks, part->palette()));
}

void Form6::fontChosen() {
    const QString family = selectedText(m_list2);
    if (family.isEmpty())
        return;
    QFont sample = m_label1->font();
    sample.setFamily(family);
    sample.setItalic(false);
    m_label1->setFont(sample);
}

void Form6::fontSizeStep(Qt::MouseButton button) {
    int s = int(std::nearbyint(m_label1->font().pointSizeF()));
    if (button == Qt::LeftButton)
        ++s;
    else if (button == Qt::RightButton)
        --s;
    s = std::clamp(s, kMinSampleSize, kMaxSampleSize);
    QFont sample = m_label1->font();
    sample.setPointSize(s);
    m_label1->setFont(sample);
}

void Form6::Apply() {
    const QString name = schemeListText();
    if (!name.isEmpty())
        m_settings.SchName = name + QStringLiteral(".col");
    m_settings.BoardFontName = m_label1->font().family();
    m_settings.BoardFontSize = qint32(std::nearbyint(m_label1->font().pointSizeF()));
    emit applyRequested();
}

void Form6::View() {
    MakeScheme(m_colPik1->SchemeColor(), m_contrastV->value(), sharedColours().SchCol);
    RefreshOptCol();
}

// A scheme file of many thousand schemes is written whole and then waited for while the disk
// keeps it, tens of milliseconds, and another copy of the game may hold the file for seconds:
// the edit runs on a thread of its own, so that the window neither freezes meanwhile nor takes a
// second edit before the first is done. The window never waits for it; closing the window leaves
// it running, and its message comes when it is done.
void Form6::runEdit(std::function<SchemeEditResult()> edit,
                    std::function<void(const SchemeEditResult&)> done) {
    auto result = std::make_shared<SchemeEditResult>();
    m_editThread = QThread::create([edit = std::move(edit), result] { *result = edit(); });
    m_editDone = [result, done = std::move(done)] { done(*result); };
    connect(m_editThread, &QThread::finished, this, &Form6::finishEdit, Qt::QueuedConnection);
    m_editThread->start();
}

Form6::~Form6() {
    if (m_editThread) {
        m_editThread->wait(); // the file is whole again before the window goes
        delete m_editThread;
    }
}

void Form6::finishEdit() {
    // The thread has said it is finished; this waits only for its last step out.
    m_editThread->wait();
    delete m_editThread;
    m_editThread = nullptr;
    const std::function<void()> done = std::move(m_editDone);
    m_editDone = {};
    done();
}

void Form6::Add() {
    if (editRunning())
        return;
    const QString name = QInputDialog::getText(this, QGuiApplication::applicationDisplayName(),
                                               tr("Enter new Color Scheme name"));
    if (name.isEmpty())
        return;
    runEdit(
        [folders = m_folders, name, colours = sharedColours().SchCol] {
            return AddScheme(allColForEdit(folders), name, colours);
        },
        [this](const SchemeEditResult& result) {
            if (result.ok)
                followSchemeEdit(result, true);
            showMessage(result.message);
        });
}

void Form6::Replace() {
    if (editRunning())
        return;
    const QString name = schemeListText();
    if (!name.isEmpty() && !askYesNo(tr("Replace color scheme: ") + name))
        return;
    runEdit(
        [folders = m_folders, name, colours = sharedColours().SchCol] {
            const QString file = name.isEmpty() ? folders.allColPath() : allColForEdit(folders);
            return ReplaceScheme(file, name, colours);
        },
        [this](const SchemeEditResult& result) {
            // New colours under the same names: the list still shows the file.
            if (result.ok && result.namesKept && result.revisionBefore == m_listRevision)
                m_listRevision = result.revisionAfter;
            showMessage(result.message);
        });
}

void Form6::Delete() {
    if (editRunning())
        return;
    const QString name = schemeListText();
    if (!name.isEmpty() && !askYesNo(tr("Delete color scheme: ") + name))
        return;
    runEdit(
        [folders = m_folders, name, current = m_settings.SchName] {
            const QString file = name.isEmpty() ? folders.allColPath() : allColForEdit(folders);
            return DeleteScheme(file, name, current);
        },
        [this](const SchemeEditResult& result) {
            if (result.ok)
                followSchemeEdit(result, false);
            showMessage(result.message);
        });
}

void Form6::followSchemeEdit(const SchemeEditResult& edit, bool added) {
    if (edit.changedName.isEmpty() || edit.revisionBefore != m_listRevision) {
        fillSchemeList();
        return;
    }
    // The list shows the names the edit started from: one entry changes, and the list is left
    // as a refill leaves it, nothing selected, at the top.
    // The list is in the order fillSchemeList sorts it: by the folded name, equal ones in file
    // order. An added name is the file's last, so it goes after every equal one.
    const QString folded = edit.changedName.toCaseFolded();
    const auto foldedAt = [this](int row) { return m_list1->item(row)->text().toCaseFolded(); };
    int low = 0;
    int high = m_list1->count();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        const QString at = foldedAt(mid);
        if (at < folded || (added && at == folded))
            low = mid + 1;
        else
            high = mid;
    }
    if (added) {
        m_list1->insertItem(low, edit.changedName);
    } else {
        while (low < m_list1->count() && m_list1->item(low)->text() != edit.changedName &&
               foldedAt(low) == folded)
            ++low;
        if (low == m_list1->count() || m_list1->item(low)->text() != edit.changedName) {
            fillSchemeList();
            return;
        }
        delete m_list1->takeItem(low);
    }
    m_listRevision = edit.revisionAfter;
    m_list1->setCurrentItem(nullptr);
    m_list1->clearSelection();
    m_list1->scrollToTop();
}

QString Form6::schemeListText() const {
    return selectedText(m_list1);
}

void Form6::showMessage(const QString& text) {
    if (text.isEmpty())
        return;
    // An edit that ends after the window closed tells the player over the window beneath.
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(),
                    displayText(text), QMessageBox::Ok, isVisible() ? this : parentWidget());
    box.setTextFormat(Qt::PlainText); // scheme names and paths as they are
    box.exec();
}

bool Form6::askYesNo(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

void Form6::showContrast() {
    const SharedColours& colours = sharedColours();
    m_contrast->showLooks(boardColours(colours.SchCol, colours.InkCol));
}

void Form6::noCurrentSchemeUnselected() {
    // Taking the focus, Qt's list makes its first entry current, and the style draws the current
    // entry almost as a selected one, though Apply and the editor see no scheme selected. Marking
    // "no current entry" before that keeps it from doing so; the arrow keys still start at the
    // first entry.
    if (m_list1->selectedItems().isEmpty())
        m_list1->setCurrentIndex(QModelIndex());
}
