// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ui/keyboard_play.h"

#include "game/announcements.h"
#include "game/game_state.h"
#include "game/ui/board_widgets.h"

#include <QDateTime>
#include <QKeyEvent>

#include <algorithm>

// Turns key presses into Move values for m_play and into keyboard focus on the board's labels.
// Keys pressed on a label go through labelKey, which activates it or walks to another; keys that
// reach the window go through windowKey, which tries the solution key, Escape, digits and letters
// in that order. Whether m_state holds a word decides if a digit picks or places, and if Tab and
// the arrows are confined to fitting targets. The state is kept by reference, so it must outlive
// this object.
KeyboardPlay::KeyboardPlay(const BoardLabels& labels, const GameState& state, Play play,
                           std::function<void()> pause, QObject* parent)
    : QObject(parent), m_labels(labels), m_state(state), m_play(std::move(play)),
      m_pause(std::move(pause)) {}

void KeyboardPlay::focusWord(int i) {
    // Words count from 1 and wrap at both ends: with eight words, 9 becomes 1 and 0 becomes 8. The
    // lowest index passed in, 1 - 4 = -3, still leaves the remainder's left side positive.
    m_labels.pw[std::size_t((i + board::kWordCount - 1) % board::kWordCount + 1)]->setFocus(
        Qt::OtherFocusReason);
}

void KeyboardPlay::focusTarget(int k) {
    m_labels.wn[std::size_t(k)]->setFocus(Qt::OtherFocusReason);
}

bool KeyboardPlay::labelKey(BoardLabel* label, QKeyEvent* event) {
    // Slot 0 is skipped because labels count from 1. A label that is not found yields the array's
    // size, which has to exceed the count for the tests below to reject it.
    const auto word =
        int(std::find(m_labels.pw.begin() + 1, m_labels.pw.end(), label) - m_labels.pw.begin());
    const auto target =
        int(std::find(m_labels.wn.begin() + 1, m_labels.wn.end(), label) - m_labels.wn.begin());
    const bool isWord = word <= board::kWordCount;
    const bool isTarget = target <= board::kTargetCount;
    if (!isWord && !isTarget)
        return false;
    const int key = event->key();
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // Tried before the switch, so a held word overrides plain walking. When nothing fits, arrows
    // fall through to the ordinary walk and Tab returns false, unused. A word label passes 0,
    // meaning no starting target.
    if ((arrow || key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        toFittingTarget(isTarget ? target : 0,
                        key == Qt::Key_Right || key == Qt::Key_Down || key == Qt::Key_Tab))
        return true;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key is swallowed, so one press plays only one move.
        if (event->isAutoRepeat())
            return true;
        m_typed.clear();
        m_play(isWord ? Move::pickWord(word) : Move::clickTarget(target));
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool forwards = key == Qt::Key_Right || key == Qt::Key_Down;
        if (isWord) {
            const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
            // Up and Down step by four words: Down from word 7 asks for 11, which focusWord wraps
            // to 3.
            focusWord(word + (vertical ? 4 : 1) * (forwards ? 1 : -1));
        } else {
            const auto at = std::find(kStarOrder.begin(), kStarOrder.end(), target);
            const int n = int(at - kStarOrder.begin());
            const int next = (n + (forwards ? 1 : -1) + board::kTargetCount) % board::kTargetCount;
            focusTarget(kStarOrder[std::size_t(next)]);
        }
        return true;
    }
    default:
        return false;
    }
}

// From a target, the next fitting one around the star; from anywhere else the first (or, going
// back, the last) clockwise from the top.
bool KeyboardPlay::toFittingTarget(int target, bool forwards) {
    const std::vector<int> fitting = m_state.targetsForHeldWord();
    if (fitting.empty())
        return false;
    const auto n = int(fitting.size());
    int at = forwards ? 0 : n - 1;
    if (target) {
        const auto star = std::find(kStarOrder.begin(), kStarOrder.end(), target);
        const auto from = int(star - kStarOrder.begin());
        // The first fitting target strictly past this one in the direction of travel.
        for (int step = 1; step <= board::kTargetCount; ++step) {
            // Adding the count keeps the index from going negative. With ten targets, three steps
            // forward from index 8 give 21 % 10 = 1. The last step lands on the starting target
            // itself, so a lone fitting target keeps the focus.
            const int k = kStarOrder[std::size_t(
                (from + (forwards ? step : -step) + board::kTargetCount) % board::kTargetCount)];
            const auto it = std::find(fitting.begin(), fitting.end(), k);
            if (it != fitting.end()) {
                at = int(it - fitting.begin());
                break;
            }
        }
    }
    focusTarget(fitting[std::size_t(at)]);
    return true;
}

bool KeyboardPlay::digitKey(QKeyEvent* event) {
    const QString text = event->text();
    // isDigit also accepts digits of other scripts; the upper bound limits this to 0 to 9, which
    // the subtraction below relies on.
    if (text.size() != 1 || !text.at(0).isDigit() || text.at(0).unicode() > u'9' ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const int digit = text.at(0).unicode() - u'0';
    m_typed.clear();
    if (m_state.SelectedWord() == -1) {
        // Nothing held: 1 to 8 pick the tray's words in reading order.
        if (digit >= 1 && digit <= board::kWordCount) {
            focusWord(digit);
            m_play(Move::pickWord(digit));
        }
        // A 9 or 0 with nothing held does nothing but still counts as used.
        return true;
    }
    // With ten targets, 1 gives index 0, the top, and 0 gives (0 + 9) % 10 = 9, the last.
    const int k = kStarOrder[std::size_t((digit + board::kTargetCount - 1) % board::kTargetCount)];
    focusTarget(k);
    m_play(Move::clickTarget(k));
    return true;
}

bool KeyboardPlay::windowKey(QKeyEvent* event, bool pressed) {
    // Comes first because it alone needs key releases too.
    if (solutionKey(event, pressed))
        return true;
    if (!pressed)
        return false;
    if (event->key() == Qt::Key_Escape) {
        m_play(Move::of(Move::Kind::Release));
        return true;
    }
    if (digitKey(event))
        return true;
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isLetter() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // Typing is tried first, so P pauses only when it picks no word.
        if (!pickByTyping(text) && event->key() == Qt::Key_P && m_pause)
            m_pause();
        return true;
    }
    return false;
}

// The solution shows while the / key (or ?, the same key shifted) is held, like the button.
bool KeyboardPlay::solutionKey(QKeyEvent* event, bool pressed) {
    if (event->key() != Qt::Key_Slash && event->key() != Qt::Key_Question)
        return false;
    // Some platforms send repeated releases for a held key; ignoring repeats stops the solution
    // flickering.
    if (event->isAutoRepeat())
        return true;
    if (pressed && !m_solutionKeyDown) {
        m_solutionKeyDown = true;
        m_play(Move::of(Move::Kind::ShowSolution));
    } else if (!pressed && m_solutionKeyDown) {
        m_solutionKeyDown = false;
        m_play(Move::of(Move::Kind::HideSolution));
    }
    return true;
}

// Letters typed within a second of each other pick the first free word they begin.
bool KeyboardPlay::pickByTyping(const QString& letters) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    m_typed = (now - m_typedAt < 1000 ? m_typed : QString()) + letters;
    m_typedAt = now;
    const BoardView view = m_state.view();
    // After "c", a quick "a" tries "ca" first, then "a" alone. If only the latter picks a word,
    // the typed text restarts from it.
    for (const QString& wanted : {m_typed, letters}) {
        if (const int i = wordToPick(view, wanted)) {
            if (wanted == letters)
                m_typed = letters;
            focusWord(i);
            m_play(Move::pickWord(i));
            return true;
        }
    }
    return false;
}
