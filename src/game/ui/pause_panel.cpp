// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ui/pause_panel.h"

#include <QCoreApplication>

#include "display/board_colours.h"
#include "settings/colours.h"

#include <QEvent>

// Lays an opaque, focusable label over the board and turns a key press or mouse press on it into
// the goOn signal. It starts hidden; showPaused restyles, resizes, raises and shows it, or hides
// it again. Emitting goOn does not hide the panel: whoever receives the signal has to call
// showPaused with false.
PausePanel::PausePanel(QWidget* board)
    : QLabel(QCoreApplication::translate("Form1", "Paused"), board) {
    setObjectName(QStringLiteral("pausePanel"));
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

void PausePanel::showPaused(bool paused, const QString& family, double points) {
    if (paused) {
        const SharedColours& colours = sharedColours();
        const BoardColours looks = boardColours(colours.SchCol, colours.InkCol);
        QPalette look = palette();
        look.setColor(QPalette::Window, looks.board);
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            look.setColor(group, QPalette::WindowText, looks.ink);
        setPalette(look);
        QFont font(family);
        font.setPointSizeF(points);
        font.setBold(true);
        setFont(font);
        // The size is copied from the board at this moment only, so a board resized during a pause
        // needs another call to stay covered.
        setGeometry(parentWidget()->rect());
        raise();
    }
    // Acts only when the hidden state has to change, so a repeated call during a pause refreshes
    // colours, font and size without grabbing the focus again.
    if (isHidden() == paused) {
        setVisible(paused);
        if (paused)
            setFocus(Qt::OtherFocusReason);
    }
}

// Tab too goes on, rather than taking the focus elsewhere.
bool PausePanel::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
        emit goOn();
        return true;
    }
    return QLabel::event(event);
}
