// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/ui/window_colours.h"

#include "controls/ui/box_control.h"
#include "controls/ui/msg_form.h"

#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// Sets the Window role in all three colour groups and leaves the rest of the widget's palette
// alone. Without autoFillBackground a plain child widget would go on showing its parent's
// background.
void paintBackground(QWidget* widget, ColourValue colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Text colours set for every state, so that no desktop palette shows through.
void paintAllText(QWidget* widget, const QColor& colour) {
    // Starting from the widget's present palette keeps the background that paintBackground gave
    // the caption just before.
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

BoardColours SetCol(const SchemedWindow& window, const QString& SchName) {
    SharedColours& colours = sharedColours();
    // Set before the message box is coloured below, which reads SchCol through this index and so
    // gets the same SchCol[4] as the box buttons.
    colours.BtnColIdx = 4;
    const auto& SchCol = colours.SchCol;
    const BoardColours looks = boardColours(SchCol, colours.InkCol);
    paintBackground(window.inner, SchCol[2]);
    for (BoxControl* button : window.buttons)
        button->SetBackColor(SchCol[4]);
    paintBackground(window.board, SchCol[2]);
    paintBackground(window.caption, SchCol[2]);
    paintAllText(window.caption, looks.ink);
    for (QFrame* point : window.points) {
        point->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        paintBackground(point, SchCol[2]);
        point->raise();
    }
    // The targets take only the text colour; their backgrounds stay as they are.
    for (QWidget* target : window.targets)
        paintAllText(target, looks.ink);
    // Raised after the points, so a word lies over a point where both share a parent.
    for (QWidget* word : window.words)
        word->raise();
    window.status->setPalette(schemePalette(looks, window.status->palette()));
    window.status->setAutoFillBackground(true);
    // Case is ignored and the word may stand anywhere: "My Default 2" leaves the menu bar's
    // present style sheet in place, while an empty name gets SchCol[3].
    if (!SchName.toUpper().contains(QStringLiteral("DEFAULT")))
        SetMenuCol(window.menuBar, SchCol[3]);

    setMsgFormColours(SchCol[2], SchCol[colours.BtnColIdx],
                      RGB(looks.ink.red(), looks.ink.green(), looks.ink.blue()));
    return looks;
}

// The new sheet replaces the bar's previous one, so repeated calls do not pile up. Selected items
// take the palette's highlight pair instead of the scheme's colours.
void SetMenuCol(QMenuBar* menuBar, ColourValue colour) {
    const QColor face = toQColor(colour);
    // The text is set with the face, so that a dark desktop palette cannot put light letters
    // on a light menu.
    const QColor text = inkFor(toQColor(sharedColours().InkCol), QColor(240, 240, 240), {face});
    // The sheet's colour would draw disabled items in full ink too.
    menuBar->setStyleSheet(
        QStringLiteral("QMenuBar, QMenu { background-color: %1; color: %2; }"
                       "QMenuBar::item:selected, QMenu::item:selected {"
                       " background-color: palette(highlight); color: palette(highlighted-text); }"
                       "QMenuBar::item:disabled, QMenu::item:disabled { color: %3; }")
            .arg(face.name(), text.name(), dimmedText(text, face).name()));
}
