// KeyboardPlay: the game from the keyboard. Enter or Space acts as a click, the arrows walk the
// tray and the star, letters typed pick a word, the / key shows the solution while it is held.
#pragma once

#include "game/move.h"
#include "game/ui/board_painter.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class GameState;

// The targets clockwise from the top, the order Tab and the arrow keys take around the star.
inline constexpr std::array<int, board::kTargetCount> kStarOrder{1, 2, 4, 6, 8, 10, 9, 7, 5, 3};
class QKeyEvent;

class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    using Play = std::function<void(const Move&)>;
    KeyboardPlay(const BoardLabels& labels, const GameState& state, Play play,
                 QObject* parent = nullptr);

    // A key pressed on one of the board's labels; true when it was used.
    bool labelKey(BoardLabel* label, QKeyEvent* event);
    // A key that reached the window itself, pressed or let go; true when it was used.
    bool windowKey(QKeyEvent* event, bool pressed);

private:
    bool solutionKey(QKeyEvent* event, bool pressed);
    void pickByTyping(const QString& letters);
    void focusWord(int i);
    void focusTarget(int k);

    BoardLabels m_labels;
    const GameState& m_state;
    Play m_play;
    QString m_typed;
    qint64 m_typedAt = 0;
    bool m_solutionKeyDown = false;
};
