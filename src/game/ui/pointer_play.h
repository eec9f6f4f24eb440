// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// PointerPlay: the game from the mouse beyond the labels' clicks: drags and drops of words,
// the held or dragged word previewed along the line it would take, the cross-hair over the
// targets while a word is held.
#pragma once

#include "game/game_state.h"
#include "game/move.h"
#include "game/ui/board_widgets.h"

#include <QObject>

#include <functional>
#include <optional>

class QEvent;
class QMimeData;
class QWidget;

class PointerPlay : public QObject {
    Q_OBJECT
public:
    using Play = std::function<void(const Move&)>;
    // The labels' clicks, drags and drops become moves given to play; window takes the pointer's
    // shape.
    PointerPlay(const BoardLabels& labels, const GameState& state, Play play, QWidget* window);

    // What the board shows of the word held or dragged, at the target pointed at or focused.
    LinePreview preview() const;
    // Every event the window watches, to tell the keyboard from the pointer; true for an event
    // that must go no further.
    bool filter(QObject* watched, QEvent* event);
    // Notes which of keyboard and pointer was used last, from an event the window watches.
    void noteInput(const QEvent* event);
    // A placed word dragged off the star, to go back to the tray; none for anything else.
    static std::optional<Move> liftedWord(const QMimeData* data);

signals:
    void previewChanged();

private:
    void wire();
    void setPreviewTarget(int k);
    void targetEvent(int k, BoardLabel* label, QEvent* event);
    void endDrag();

    BoardLabels m_labels;
    const GameState& m_state;
    Play m_play;
    QWidget* m_window;
    int m_previewTarget = 0;
    std::optional<Move> m_dragMove; // a word dragged over a target, previewed there
    bool m_keyboardLast = false;    // the last input was a key, not the pointer
};
