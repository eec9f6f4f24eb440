// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ui/board_painter.h"

#include <QCoreApplication>

#include "display/board_colours.h"
#include "game/announcements.h"
#include "game/ui/board_widgets.h"
#include "settings/colours.h"

#include <QAccessible>
#include <QLabel>

namespace {

// A clash is marked in a red that white letters stand out on, whatever the scheme.
const QColor kClashColour(198, 40, 40);

// Text colour for the enabled looks only; a disabled label keeps the system grey.
void paintText(QWidget* widget, const QColor& colour) {
    // The change is made on a copy of the widget's own palette, so every role and group not named
    // here keeps the colour it had.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Screen readers hear of a name only when it changed.
void setName(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

} // namespace

BoardPainter::BoardPainter(const BoardLabels& labels, QLabel* announcer, QObject* parent)
    : QObject(parent), m_labels(labels), m_announcer(announcer) {
    // The timer repeats until flashTick stops it: the six steps that flash sets up last 6 x 110 =
    // 660 ms.
    m_flashTimer.setInterval(110);
    connect(&m_flashTimer, &QTimer::timeout, this, &BoardPainter::flashTick);
}

// Each call builds every look afresh from the game's view, so a preview letter or a flash drawn by
// an earlier call needs no undoing: it is gone once paint runs without it.
void BoardPainter::paint(const GameState& state, const LinePreview& preview, int lineScale) {
    const SharedColours& colours = sharedColours();
    const BoardColours looks = boardColours(colours.SchCol, colours.InkCol);
    const QColor ink = looks.ink;
    const QColor buttonInk = looks.buttonInk;
    const QColor boardColour = looks.board;
    const QColor buttonColour = toQColor(colours.SchCol[colours.BtnColIdx]);
    const BoardView view = state.view();

    for (int p = 0; p < board::kPointCount; ++p) {
        BoardLabel* label = m_labels.Lts[std::size_t(p)];
        QString text = view.points[std::size_t(p)];
        QColor face = boardColour;
        QColor letters = ink;
        if (preview.valid) {
            for (const LinePreview::Point& along : preview.points) {
                if (along.point != p)
                    continue;
                // An empty point borrows the preview's letter; a clashing one keeps its own letter
                // on red. A point whose letter agrees with the held word passes both tests and
                // looks as usual.
                if (along.empty) {
                    text = along.letter;
                    letters = blendColours(boardColour, ink, 0.4); // faint: not on the board yet
                } else if (along.clash) {
                    face = kClashColour;
                    letters = QColor(255, 255, 255);
                }
            }
        }
        // Red shows on odd counts only, so the run 6, 5, 4, 3, 2, 1, 0 gives three blinks. Coming
        // after the preview, the flash wins over its colours.
        if (p == m_flashPoint && m_flashesLeft % 2 == 1) {
            face = kClashColour;
            letters = QColor(255, 255, 255);
        }
        label->setText(text);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, face);
        // Unlike paintText, this sets the disabled group too, so a disabled point would keep its
        // letter's colour.
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::WindowText, letters);
        label->setPalette(palette);
    }
    for (int k = 1; k <= board::kTargetCount; ++k)
        m_labels.wn[std::size_t(k)]->setFocusColours(ink, boardColour);
    for (int i = 1; i <= board::kWordCount; ++i) {
        const WordLook& word = view.words[std::size_t(i)];
        BoardLabel* label = m_labels.pw[std::size_t(i)];
        label->setText(word.caption);
        label->setFrameStyle(word.held ? (QFrame::Box | QFrame::Plain)
                                       : (QFrame::Panel | QFrame::Sunken));
        // The held word stands out: its colours turned round as well as the flat border.
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, word.held ? buttonInk : buttonColour);
        label->setPalette(palette);
        // Held is asked before placed: a word that is both gets the turned-round colours. The
        // palette with the new background must already be on the label, because paintText starts
        // from the label's palette.
        paintText(label, word.held ? buttonColour : word.placed() ? looks.placed : buttonInk);
        // Read from the label again, since paintText has just stored a newer palette; writing back
        // the copy taken above would lose the text colour.
        QPalette disabled = label->palette();
        disabled.setColor(QPalette::Disabled, QPalette::WindowText, looks.disabled);
        label->setPalette(disabled);
        label->setLineWidth((word.held ? 2 : 1) * lineScale);
        label->setFocusColours(word.held ? buttonColour : buttonInk,
                               word.held ? buttonInk : buttonColour);
        // The label's current font is the starting point, which carries over the family and size
        // the layout gave it. The strike-out set below is what BoardLayout::applyFonts reads back
        // when it builds the fonts anew.
        QFont font = label->font();
        font.setItalic(false);
        if (word.placed())
            font = placedFont(font);
        font.setStrikeOut(word.struck);
        label->setFont(font);
        label->setEnabled(word.enabled);
    }
    paintNames(state, view);
}

// Names come from the view, not from the labels' text, so a letter that is only previewed is not
// read out as being on the board.
void BoardPainter::paintNames(const GameState& state, const BoardView& view) {
    for (int p = 0; p < board::kPointCount; ++p) {
        const QString& letter = view.points[std::size_t(p)];
        setName(m_labels.Lts[std::size_t(p)],
                letter.isEmpty()
                    ? QCoreApplication::translate("Form1", "Point %1, empty").arg(p + 1)
                    : QCoreApplication::translate("Form1", "Point %1, letter %2")
                          .arg(p + 1)
                          .arg(letter));
    }
    for (int k = 1; k <= board::kTargetCount; ++k) {
        // The tag is the number of the tray word on the target, 0 for none: a tag of 3 reads the
        // caption of words[3].
        const int w = state.position().targetTags[std::size_t(k)];
        const QString holds = w ? QCoreApplication::translate("Form1", "holds %1")
                                      .arg(view.words[std::size_t(w)].caption)
                                : QCoreApplication::translate("Form1", "empty");
        setName(m_labels.wn[std::size_t(k)],
                QCoreApplication::translate("Form1", "Target: %1, %2").arg(targetName(k), holds));
    }
    for (int i = 1; i <= board::kWordCount; ++i) {
        const WordLook& word = view.words[std::size_t(i)];
        QString name;
        if (word.caption.isEmpty())
            name = QCoreApplication::translate("Form1", "Word %1, empty").arg(i);
        else
            name = QCoreApplication::translate("Form1", "Word %1, %2")
                       .arg(word.caption, word.held ? QCoreApplication::translate("Form1", "held")
                                          : word.placed()
                                              ? QCoreApplication::translate("Form1", "placed")
                                              : QCoreApplication::translate("Form1", "offered"));
        if (word.struck)
            name += QCoreApplication::translate("Form1", ", decoy");
        setName(m_labels.pw[std::size_t(i)], name);
    }
}

// Only one point flashes at a time: a new refusal during a flash moves it to the new point and
// starts the count over.
void BoardPainter::flash(int point) {
    m_flashPoint = point;
    m_flashesLeft = 6;
    m_flashTimer.start();
    emit repaintWanted();
}

void BoardPainter::flashTick() {
    // The repaint asked for after the count reaches 0 is needed as well: it takes away the red
    // that the step at 1 put on.
    if (--m_flashesLeft <= 0) {
        m_flashTimer.stop();
        m_flashPoint = -1;
    }
    emit repaintWanted();
}

void BoardPainter::announce(const QString& text) {
    m_lastAnnouncement = text;
    // The name must be in place before the alert goes out, since a screen reader answers the alert
    // by asking for it. The alert is sent even when the text is the same as last time.
    m_announcer->setAccessibleName(text);
    QAccessibleEvent event(m_announcer, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}
