// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// BoardPainter: paints the game onto the board's widgets (letters, word looks, the held word's
// preview, a refused letter's flash) and gives them the names screen readers hear.
#pragma once

#include "game/game_state.h"
#include "game/ui/board_widgets.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QLabel;

class BoardPainter : public QObject {
    Q_OBJECT
public:
    // announcer takes no room on the screen: its name is what screen readers are told.
    BoardPainter(const BoardLabels& labels, QLabel* announcer, QObject* parent = nullptr);

    // The whole board from the game, preview laid over it; lineScale thickens the borders of
    // an enlarged board.
    void paint(const GameState& state, const LinePreview& preview, int lineScale);
    // The refused letter at point blinks a few times.
    void flash(int point);
    void announce(const QString& text);
    QString lastAnnouncement() const { return m_lastAnnouncement; }

signals:
    void repaintWanted(); // the flash moved on

private:
    void paintNames(const GameState& state, const BoardView& view);
    void flashTick();

    BoardLabels m_labels;
    QLabel* m_announcer;
    QString m_lastAnnouncement;
    int m_flashPoint = -1;
    int m_flashesLeft = 0;
    QTimer m_flashTimer;
};
