// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ui/msg_form.h"

#include "controls/mnemonics.h"
#include "controls/ui/box_control.h"
#include "controls/ui/on_screen.h"
#include "display/board_colours.h"
#include "platform/twips.h"
#include "resources/pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Design positions and sizes, in twips.
constexpr int kLabelLeft = 840;
constexpr int kLabelTop = 300;
constexpr int kIconLeft = 90;
constexpr int kIconTop = 90;
constexpr int kIconSize = 480;
constexpr int kButtonWidth = 885;
constexpr int kButtonHeight = 345;
constexpr std::array<int, kMessageButtonCount> kButtonDesignLeft{810, 1695, 2580};
constexpr int kButtonDesignTop = 2280;
constexpr float kTextGap = 120.0f;
constexpr float kBottomMargin = 600.0f;

using twips::px;

float toTwips(int pixels) {
    return float(pixels * twips::kPerPixel);
}

// Measuring is costly on huge texts; no screen shows more characters than this on one line, or
// than this many lines.
constexpr qsizetype kMaxMeasuredChars = 4096;
constexpr qsizetype kMaxMeasuredLines = 512;

const QString kEllipsis = QStringLiteral("\u2026");

// CR LF starts a new line; a lone CR or LF is taken the same way rather than drawn as a glyph.
QString labelText(const QString& s) {
    QString text = s;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// A cut that does not fall between the two halves of a surrogate pair.
qsizetype safeCut(const QString& text, qsizetype at) {
    if (at > 0 && at < text.size() && text.at(at).isLowSurrogate())
        return at - 1;
    return at;
}

// The start and the end of text with an ellipsis between them, at most about keep characters.
QString cutMiddle(const QString& text, qsizetype keep) {
    if (text.size() <= keep)
        return text;
    const qsizetype head = safeCut(text, keep / 2);
    const qsizetype tail = safeCut(text, text.size() - keep / 2);
    return text.left(head) + kEllipsis + text.mid(tail);
}

template <typename List>
List cutMiddleLines(const List& lines, qsizetype keep, const QString& gap) {
    if (lines.size() <= keep)
        return lines;
    if (keep < 3)
        return lines.mid(0, keep);
    const qsizetype head = std::max<qsizetype>(1, (keep - 1) / 2);
    const qsizetype tail = std::max<qsizetype>(0, keep - 1 - head);
    List kept = lines.mid(0, head);
    kept << gap;
    kept << lines.mid(lines.size() - tail);
    return kept;
}

// One line broken at blanks into rows no wider than maxWidth; a word wider than that on its own
// is shortened in its middle.
QStringList wrapLine(const QString& line, const QFontMetrics& metrics, int maxWidth) {
    const QString measured = cutMiddle(line, kMaxMeasuredChars);
    if (metrics.horizontalAdvance(measured) <= maxWidth)
        return {measured};
    QStringList rows;
    QString row;
    for (QString word : measured.split(QLatin1Char(' '))) {
        if (metrics.horizontalAdvance(word) > maxWidth)
            word = metrics.elidedText(word, Qt::ElideMiddle, maxWidth);
        const QString longer = row.isEmpty() ? word : row + QLatin1Char(' ') + word;
        if (row.isEmpty() || metrics.horizontalAdvance(longer) <= maxWidth) {
            row = longer;
        } else {
            rows << row;
            row = word;
        }
    }
    rows << row;
    return rows;
}

// The message as it fits in maxWidth by maxHeight pixels: long lines wrapped, long words and
// too many lines shortened in the middle, so that the start and the end both stay readable.
QString fitText(const QString& text, const QFontMetrics& metrics, QSize room) {
    const QStringList lines =
        cutMiddleLines(text.split(QLatin1Char('\n')), kMaxMeasuredLines, kEllipsis);
    QStringList rows;
    for (const QString& line : lines)
        rows << wrapLine(line, metrics, std::max(1, room.width()));
    const qsizetype fit =
        std::max<qsizetype>(1, 1 + (room.height() - metrics.height()) / metrics.lineSpacing());
    return cutMiddleLines(rows, fit, kEllipsis).join(QLatin1Char('\n'));
}

// The window the box belongs to: an open modal window (such as the options window) before the
// window that merely has the focus, so the box never opens beneath a window that blocks input.
QWidget* boxOwner(const QWidget* box) {
    for (QWidget* candidate : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
        if (candidate && candidate != box && candidate->isVisible())
            return candidate;
    }
    return nullptr;
}

} // namespace

MsgForm::MsgForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
    setAutoFillBackground(true);
    setSizeGripEnabled(false);

    for (int i = 0; i < kMessageIconCount; ++i) {
        const char* path = i < int(kMessagePictures.size()) ? kMessagePictures[i] : nullptr;
        auto* icon = new QLabel(this);
        if (path)
            icon->setPixmap(loadPicture(QString::fromLatin1(path), devicePixelRatioF()));
        icon->setGeometry(px(kIconLeft), px(kIconTop), px(kIconSize), px(kIconSize));
        icon->hide();
        m_icons[std::size_t(i)] = icon;
    }

    m_label = new QLabel(this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(false);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setAutoFillBackground(true);
    m_label->move(px(kLabelLeft), px(kLabelTop));

    for (int i = 0; i < kMessageButtonCount; ++i) {
        auto* button = new BoxControl(this);
        // Tab and Shift+Tab go round the buttons in use; hidden ones take no focus.
        button->setFocusPolicy(Qt::TabFocus);
        button->setGeometry(px(float(kButtonDesignLeft[std::size_t(i)])), px(kButtonDesignTop),
                            px(kButtonWidth), px(kButtonHeight));
        connect(button, &BoxControl::Click, this, [this, i] { answerWith(i); });
        m_cmd[std::size_t(i)] = button;
    }

    SetBackColor(m_backColor);
    SetForeColor(m_foreColor);
}

void MsgForm::SetBackColor(ColourValue colour) {
    m_backColor = colour;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    setPalette(palette);
}

void MsgForm::SetForeColor(ColourValue colour) {
    m_foreColor = colour;
}

void MsgForm::SetButtonColor(ColourValue colour) {
    m_buttonColor = colour;
}

int MsgForm::MsgboxA(const QString& s, const QString& typ, ColourValue BGCol, ColourValue cmdcol) {
    // The one box is already asking something; refilling it would change that question.
    if (isVisible())
        return kAnswerNormal;

    if (BGCol != kKeepColour)
        SetBackColor(BGCol);
    if (cmdcol != kKeepColour)
        SetButtonColor(cmdcol);

    // The captions keep the system's button text where it reads on the face, else the ink that
    // does: a dark scheme's buttons get light captions.
    const QColor face = toQColor(m_buttonColor);
    const ColourValue caption =
        contrastRatio(toQColor(kSystemButtonText), face) >= 4.5 ? kSystemButtonText : [&] {
            const QColor ink = inkFor(QColor(28, 28, 28), QColor(240, 240, 240), {face});
            return RGB(ink.red(), ink.green(), ink.blue());
        }();
    for (BoxControl* button : m_cmd) {
        button->SetBackColor(m_buttonColor);
        button->SetForeColor(caption);
    }

    m_owner = boxOwner(this);
    m_label->setText(fitText(labelText(s), QFontMetrics(font()), textRoom()));
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::Window, toQColor(m_backColor));
    palette.setColor(QPalette::WindowText, toQColor(m_foreColor));
    m_label->setPalette(palette);
    m_label->setFont(font());
    m_label->resize(textSize(m_label->text()));

    for (BoxControl* button : m_cmd)
        button->SetFont(font());

    const MessageType type = parseMessageType(typ);
    for (QLabel* icon : m_icons)
        icon->hide();
    m_lastButton = -1;
    for (int icon : type.icons)
        m_icons[std::size_t(icon)]->show();
    QStringList captions;
    for (const MessageButton& button : type.buttons)
        captions << button.caption;
    // Alt and a key letter of its own press each button, in whatever language the captions are.
    const QStringList marked = withMnemonics(captions);
    for (const MessageButton& button : type.buttons) {
        ++m_lastButton;
        m_cmd[std::size_t(m_lastButton)]->SetCaption(marked.at(m_lastButton));
        m_cmdAnswer[std::size_t(m_lastButton)] = button.answer;
    }

    LayOutMessage(m_lastButton);
    m_letterKey = 0;
    m_letterButton = nullptr;
    // Each box starts with the focus on its first button, wherever the last one left it.
    m_cmd[0]->setFocus(Qt::OtherFocusReason);
    centreOverOwner();
    exec();
    return m_answer;
}

void MsgForm::LayOutMessage(int index) {
    float windowWidth = 2 * toTwips(m_label->x()) + toTwips(m_label->width());
    const float buttonWidth = toTwips(m_cmd[0]->width());
    if (3 * buttonWidth > windowWidth)
        windowWidth = 3 * buttonWidth;

    const float labelHeight = toTwips(textSize(m_label->text()).height()) + kTextGap;
    m_label->resize(m_label->width(), px(labelHeight));

    const float buttonTop = toTwips(m_label->y()) + labelHeight + kTextGap;
    for (BoxControl* button : m_cmd)
        button->move(button->x(), px(buttonTop));
    const float windowHeight = toTwips(m_cmd[0]->y()) + toTwips(m_cmd[0]->height()) + kBottomMargin;

    for (BoxControl* button : m_cmd)
        button->hide();

    const int count = std::clamp(index, 0, kMessageButtonCount - 1) + 1;
    m_cmd[0]->move(px((windowWidth - float(count) * buttonWidth) / 2), m_cmd[0]->y());
    for (int i = 1; i < count; ++i) {
        const BoxControl* previous = m_cmd[std::size_t(i - 1)];
        m_cmd[std::size_t(i)]->move(previous->x() + previous->width(), previous->y());
    }
    for (int i = 0; i < count; ++i)
        m_cmd[std::size_t(i)]->show();

    // A right-to-left language reads the box from the right: the picture, the text and the
    // first button go over to that side.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const auto place = [&](QWidget* widget, int left) {
        widget->move(mirrored ? px(windowWidth) - left - widget->width() : left, widget->y());
    };
    for (QLabel* icon : m_icons)
        place(icon, px(kIconLeft));
    place(m_label, px(kLabelLeft));
    for (int i = 0; i < count && mirrored; ++i)
        place(m_cmd[std::size_t(i)], m_cmd[std::size_t(i)]->x());

    m_outerSize = QSize(px(windowWidth), px(windowHeight));
    applyOuterSize();
}

// One line's height even for an empty message, as the label keeps one line.
QSize MsgForm::textSize(const QString& text) const {
    const QFontMetrics metrics(font());
    const QSize size = metrics.size(Qt::TextExpandTabs, text);
    return {size.width(), std::max(size.height(), metrics.height())};
}

// The window's size counts its frame and title bar, which only the window system knows; until it
// has told us, the frame counts as nothing.
void MsgForm::applyOuterSize() {
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize inner(m_outerSize.width() - frame.left() - frame.right(),
                      m_outerSize.height() - frame.top() - frame.bottom());
    setFixedSize(inner.expandedTo(QSize(1, 1)));
}

// The text's share of the owner's screen: the rest of the window's outer size is its margins,
// the gap and the buttons.
QSize MsgForm::textRoom() const {
    const QRect area = ownerArea(m_owner);
    const float otherHeight = kLabelTop + 2 * kTextGap + kButtonHeight + kBottomMargin;
    // A pixel each way for the rounding of measured widths and twips.
    return {area.width() - 2 * px(kLabelLeft) - 2, area.height() - px(otherHeight) - 2};
}

void MsgForm::centreOverOwner() {
    if (!windowHandle())
        winId();
    QWidget* ownerWindow = m_owner ? m_owner->window() : nullptr;
    windowHandle()->setTransientParent(ownerWindow ? ownerWindow->windowHandle() : nullptr);
    const QRect area = ownerArea(ownerWindow);
    const QRect over = ownerWindow ? ownerWindow->frameGeometry() : area;
    if (!over.isValid())
        return;
    const QRect centred(over.center() - QPoint(m_outerSize.width() / 2, m_outerSize.height() / 2),
                        m_outerSize);
    move(fitInto(centred, area).topLeft());
}

void MsgForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The box takes the keys from the program's window that had them, so that the keys can
    // answer it; a window manager may do so too, but none has to.
    if (QApplication::activeWindow())
        activateWindow();
    // The window system reports the frame once the window is up; fit the outer size to it then.
    QTimer::singleShot(0, this, [this] {
        applyOuterSize();
        centreOverOwner();
    });
}

void MsgForm::answerWith(int index) {
    m_answer = m_cmdAnswer[std::size_t(index)];
    const bool hadTheKeys = isActiveWindow();
    hide();
    // The keys go back to the window that asked, whether or not a window manager sees to it.
    if (hadTheKeys && m_owner)
        m_owner->window()->activateWindow();
}

// The visible button whose caption begins with the letter typed, without Ctrl, Alt or Meta.
BoxControl* MsgForm::buttonForLetter(const QKeyEvent* event) const {
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isLetter() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return nullptr;
    for (BoxControl* button : m_cmd) {
        if (button->isVisible() &&
            withoutMnemonic(button->Caption()).startsWith(text.at(0), Qt::CaseInsensitive))
            return button;
    }
    return nullptr;
}

// Keys the focused button leaves (all but Space and Tab) come here. A button's first letter
// presses it as Space would; Enter answers an "Ok" first button.
void MsgForm::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool okFirst = m_cmdAnswer[0] == kAnswerOk || m_cmdAnswer[0] == kAnswerNormal;
    if (enter && m_cmd[0]->isVisible() && okFirst) {
        answerWith(0);
    } else if (!event->isAutoRepeat() && !m_letterButton) {
        if (BoxControl* button = buttonForLetter(event)) {
            m_letterKey = event->key();
            m_letterButton = button;
            button->keyDown(event->modifiers());
        }
    }
    // Every other key, Escape included, is swallowed so that only the buttons end the box.
    event->accept();
}

void MsgForm::keyReleaseEvent(QKeyEvent* event) {
    if (m_letterButton && !event->isAutoRepeat() && event->key() == m_letterKey) {
        BoxControl* button = m_letterButton;
        m_letterKey = 0;
        m_letterButton = nullptr;
        button->keyUp(event->modifiers());
    }
    event->accept();
}

// Only a button answers; a close request from the window system would leave no answer.
void MsgForm::closeEvent(QCloseEvent* event) {
    event->ignore();
}

namespace {

// Looks given before the box is first needed wait here and are put on it when it is made:
// making it at start-up would hold up the main window's first paint.
struct PendingLook {
    bool startupFont = false;
    std::optional<std::array<ColourValue, 3>> colours; // back, button, fore
};

PendingLook& pendingLook() {
    static PendingLook look;
    return look;
}

QPointer<MsgForm>& theForm() {
    static QPointer<MsgForm> form;
    return form;
}

void applyStartupFont(MsgForm* form) {
    QFont font = form->font();
    font.setPointSize(9);
    font.setFamily(QStringLiteral("Arial"));
    font.setBold(false);
    form->setFont(font);
    form->setWindowTitle(QStringLiteral("Quintrel"));
}

void applyColours(MsgForm* form, const std::array<ColourValue, 3>& colours) {
    form->SetBackColor(colours[0]);
    form->SetButtonColor(colours[1]);
    form->SetForeColor(colours[2]);
}

} // namespace

MsgForm* msgForm() {
    QPointer<MsgForm>& form = theForm();
    if (!form) {
        form = new MsgForm;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form.data(), &QObject::deleteLater);
        PendingLook& look = pendingLook();
        if (look.startupFont)
            applyStartupFont(form);
        if (look.colours)
            applyColours(form, *look.colours);
        look = {};
    }
    return form.data();
}

int MsgboxA(const QString& s, const QString& typ, ColourValue BGCol, ColourValue cmdcol) {
    return msgForm()->MsgboxA(s, typ, BGCol, cmdcol);
}

void setMsgFormColours(ColourValue back, ColourValue button, ColourValue fore) {
    if (MsgForm* form = theForm())
        applyColours(form, {back, button, fore});
    else
        pendingLook().colours = std::array{back, button, fore};
}

void applyMsgFormStartupLook(ColourValue listColour) {
    // Until a scheme is applied the box takes the system's own pairs: window text on the window
    // colour and a button face that stands out from it, readable in light and dark palettes.
    if (MsgForm* form = theForm())
        applyStartupFont(form);
    else
        pendingLook().startupFont = true;
    setMsgFormColours(listColour, kSystemButtonFace, kSystemWindowText);
}
