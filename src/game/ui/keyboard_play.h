// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// KeyboardPlay: the game from the keyboard. Enter or Space acts as a click, the arrows walk the
// tray and the star, letters typed pick a word, the / key shows the solution while it is held.
// While a word is held, Tab and the arrows visit only the targets where it fits, and a digit
// puts it on a target at once: 1 the top one, on clockwise, 0 the tenth. With nothing held, the
// digits 1 to 8 pick the tray's words. A word then takes two keys.
#pragma once

#include "game/move.h"
#include "game/ui/board_widgets.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class GameState;

// The targets clockwise from the top, the order Tab and the arrow keys take around the star.
inline constexpr const auto& kStarOrder = board::kClockwiseTargets;
class QKeyEvent;

class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    using Play = std::function<void(const Move&)>;
    // pause is asked for by a P that picks no word.
    KeyboardPlay(const BoardLabels& labels, const GameState& state, Play play,
                 std::function<void()> pause, QObject* parent = nullptr);

    // A key pressed on one of the board's labels; true when it was used.
    bool labelKey(BoardLabel* label, QKeyEvent* event);
    // A key that reached the window itself, pressed or let go; true when it was used.
    bool windowKey(QKeyEvent* event, bool pressed);

private:
    bool solutionKey(QKeyEvent* event, bool pressed);
    // Tab and the arrows among the targets where the held word fits; false when it fits
    // nowhere or nothing is held.
    bool toFittingTarget(int target, bool forwards);
    // A digit: the held word put on that target, or with nothing held a word of the tray picked.
    bool digitKey(QKeyEvent* event);
    // False when the letters pick no word.
    bool pickByTyping(const QString& letters);
    void focusWord(int i);
    void focusTarget(int k);

    BoardLabels m_labels;
    const GameState& m_state;
    Play m_play;
    std::function<void()> m_pause;
    QString m_typed;
    qint64 m_typedAt = 0;
    bool m_solutionKeyDown = false;
};
