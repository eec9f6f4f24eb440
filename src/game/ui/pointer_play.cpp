// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ui/pointer_play.h"

#include "game/ui/board_widgets.h"

#include <QDropEvent>
#include <QEvent>
#include <QWidget>

#include <algorithm>

// Turns clicks, drags and drops on the target and word labels into Move values handed to the play
// callback, and keeps track of which target is previewed. wire connects the labels once;
// afterwards the window feeds events to filter, which updates the preview target and the cursor,
// and to noteInput, which records whether keyboard or pointer came last. The two are separate
// calls, yet targetEvent relies on what noteInput recorded. The game state is held by reference
// and only read here, so it must outlive this object.
PointerPlay::PointerPlay(const BoardLabels& labels, const GameState& state, Play play,
                         QWidget* window)
    : QObject(window), m_labels(labels), m_state(state), m_play(std::move(play)), m_window(window) {
    wire();
}

void PointerPlay::wire() {
    for (int k = 1; k <= board::kTargetCount; ++k) {
        BoardLabel* target = m_labels.wn[std::size_t(k)];
        connect(target, &BoardLabel::released, this, [this, k] { m_play(Move::clickTarget(k)); });
        // The dropped text is a formatted Move, and its kind tells where the word came from. A
        // tray word becomes dropWord; a word lifted from another target becomes moveWord, so one
        // lifted from target 2 and dropped on 5 gives moveWord(2, 5). Dropping a word on its own
        // target does nothing, and text that does not parse is ignored.
        connect(target, &BoardLabel::dropped, this, [this, k](const QString& text) {
            const std::optional<Move> move = Move::parse(text);
            if (!move)
                return;
            if (move->kind == Move::Kind::PickWord)
                m_play(Move::dropWord(move->word, k));
            else if (move->kind == Move::Kind::LiftWord && move->target != k)
                m_play(Move::moveWord(move->target, k));
        });
        // Asked when a drag begins, so it reads the position of that moment; tag 0 means an empty
        // target, and the empty WordDrag offers nothing to drag.
        target->setDragSource([this, k]() -> WordDrag {
            const int w = m_state.position().targetTags[std::size_t(k)];
            if (!w)
                return {};
            return {Move::liftWord(k).format(), m_state.puzzle().WordTexts(w),
                    m_labels.pw[std::size_t(w)]};
        });
        connect(target, &BoardLabel::dragEnded, this, &PointerPlay::endDrag);
    }
    for (int i = 1; i <= board::kWordCount; ++i) {
        BoardLabel* word = m_labels.pw[std::size_t(i)];
        connect(word, &BoardLabel::released, this, [this, i] { m_play(Move::pickWord(i)); });
        // A drop on the tray matters only for a word lifted off the star, and that move is played
        // just as it was dragged. A tray word dropped back on the tray changes nothing.
        connect(word, &BoardLabel::dropped, this, [this](const QString& text) {
            const std::optional<Move> move = Move::parse(text);
            if (move && move->kind == Move::Kind::LiftWord)
                m_play(*move);
        });
        word->setDragSource([this, i]() -> WordDrag {
            const WordLook look = m_state.view().words[std::size_t(i)];
            if (look.caption.isEmpty() || !look.enabled)
                return {};
            // A word already on the star is dragged from its tray label as a lift from its target,
            // so dropping it on another target moves it there instead of placing it as a fresh
            // pick.
            return {look.placed() ? Move::liftWord(look.target).format()
                                  : Move::pickWord(i).format(),
                    look.caption, nullptr};
        });
        connect(word, &BoardLabel::dragEnded, this, &PointerPlay::endDrag);
    }
}

LinePreview PointerPlay::preview() const {
    // A dragged word takes precedence over the held one; target 0 stands for no target.
    return m_dragMove ? m_state.preview(*m_dragMove, m_previewTarget)
                      : m_state.preview(m_previewTarget);
}

void PointerPlay::setPreviewTarget(int k) {
    if (m_previewTarget == k)
        return;
    m_previewTarget = k;
    emit previewChanged();
}

// The preview of the focused target follows the keyboard; a mouse player sees it only under
// the pointer.
void PointerPlay::noteInput(const QEvent* event) {
    bool keyboard = false;
    switch (event->type()) {
    case QEvent::KeyPress:
        keyboard = true;
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
        break;
    default:
        return;
    }
    // Only a switch between keyboard and pointer matters; further events of the same sort end
    // here.
    if (m_keyboardLast == keyboard)
        return;
    m_keyboardLast = keyboard;
    // On the switch to the pointer, a preview left by keyboard focus is cleared unless the pointer
    // is over that target. A drag in progress keeps its preview.
    if (!keyboard && m_previewTarget && !m_dragMove &&
        !m_labels.wn[std::size_t(m_previewTarget)]->underMouse())
        setPreviewTarget(0);
}

void PointerPlay::targetEvent(int k, BoardLabel* label, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
        m_dragMove = Move::parse(wordDragMove(static_cast<QDropEvent*>(event)->mimeData()));
        // Cleared without a signal so that setPreviewTarget sees a change and emits even when k
        // was already previewed for the held word.
        m_previewTarget = 0; // painted afresh for the word now dragged
        setPreviewTarget(k);
        break;
    case QEvent::Enter:
        setPreviewTarget(k);
        break;
    case QEvent::FocusIn:
        // A click gives the focus too; the pointer then decides what is previewed.
        if (m_keyboardLast || label->underMouse())
            setPreviewTarget(k);
        break;
    case QEvent::Leave:
    case QEvent::FocusOut:
    case QEvent::DragLeave:
    case QEvent::Drop:
        if (event->type() != QEvent::FocusOut && event->type() != QEvent::Leave)
            m_dragMove.reset();
        // Leaving a target clears only its own preview: if 5 is already previewed, a late leave
        // from 3 changes nothing. A target that still has the focus keeps its preview while the
        // keyboard was used last.
        if (m_previewTarget == k)
            setPreviewTarget(label->hasFocus() && m_keyboardLast ? k : 0);
        break;
    default:
        break;
    }
}

bool PointerPlay::filter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<BoardLabel*>(watched);
    if (label && label->kind() == BoardLabel::Kind::Target) {
        // The search skips slot 0, so the result is the target's own number; a label not found
        // lands past kTargetCount and is passed on as 0.
        const auto k =
            int(std::find(m_labels.wn.begin() + 1, m_labels.wn.end(), label) - m_labels.wn.begin());
        targetEvent(k <= board::kTargetCount ? k : 0, label, event);
    }
    if (event->type() != QEvent::MouseMove)
        return false;
    // One pointer for the whole window: a cross-hair over the targets while a word is held.
    if (label && label->kind() == BoardLabel::Kind::Target) {
        // -1 means that no word is held.
        if (m_state.SelectedWord() != -1)
            m_window->setCursor(Qt::CrossCursor);
        return false; // the label takes the move, for a drag, and keeps it from the board
    }
    if (label && label->kind() == BoardLabel::Kind::Word) {
        m_window->unsetCursor();
        return false;
    }
    if (label)
        return true; // the pointer stays as it is over the letters
    m_window->unsetCursor();
    return false;
}

void PointerPlay::endDrag() {
    // A DragLeave or Drop on a target has already cleared the move in the usual case. Otherwise
    // the signal is emitted here directly, because the preview changes while its target stays the
    // same.
    if (!m_dragMove)
        return;
    m_dragMove.reset();
    emit previewChanged();
}

std::optional<Move> PointerPlay::liftedWord(const QMimeData* data) {
    const std::optional<Move> move = Move::parse(wordDragMove(data));
    // A word picked from the tray is not on the star, so there is nothing to send back and it
    // yields no move.
    if (move && move->kind == Move::Kind::LiftWord)
        return move;
    return std::nullopt;
}
