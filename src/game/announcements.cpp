// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/announcements.h"

#include <QCoreApplication>
#include <array>

namespace {

// Where each target starts and where its line goes.
constexpr std::array<const char*, board::kTargetCount + 1> kTargetNames{
    nullptr,
    QT_TRANSLATE_NOOP("Announcements", "top point, line going down to the left"),
    QT_TRANSLATE_NOOP("Announcements", "top point, line going down to the right"),
    QT_TRANSLATE_NOOP("Announcements", "left point, line going across to the right"),
    QT_TRANSLATE_NOOP("Announcements", "right point, line going across to the left"),
    QT_TRANSLATE_NOOP("Announcements", "left point, line going down to the bottom right"),
    QT_TRANSLATE_NOOP("Announcements", "right point, line going down to the bottom left"),
    QT_TRANSLATE_NOOP("Announcements", "bottom left point, line going up to the top"),
    QT_TRANSLATE_NOOP("Announcements", "bottom right point, line going up to the top"),
    QT_TRANSLATE_NOOP("Announcements", "bottom left point, line going up to the right"),
    QT_TRANSLATE_NOOP("Announcements", "bottom right point, line going up to the left"),
};

} // namespace

// Slot 0 of the table is a null placeholder so that k indexes it directly; the range check keeps
// that slot and anything past 10 from being read, and such a k gives an empty string. The text is
// looked up at the call, not when the table is built, so it follows the translators installed at
// that moment.
QString targetName(int k) {
    if (k < 1 || k > board::kTargetCount)
        return {};
    return QCoreApplication::translate("Announcements", kTargetNames[std::size_t(k)]);
}

QString announcement(const MoveOutcome& outcome, const GameState& state) {
    // A word number outside 1..8 gives an empty string instead of reaching the puzzle, so an
    // outcome that carries no valid word still yields a sentence, with a gap where the word would
    // stand.
    auto word = [&](int i) {
        return i >= 1 && i <= board::kWordCount ? state.puzzle().WordTexts(i) : QString();
    };
    switch (outcome.kind) {
    case MoveOutcome::Kind::Nothing:
    case MoveOutcome::Kind::Picked:
    case MoveOutcome::Kind::Released:
        return {};
    case MoveOutcome::Kind::Placed:
        // Both texts go into one arg call, which fills the markers in a single pass: a percent
        // sign and digit inside the word itself would not be taken for a marker.
        return QCoreApplication::translate("Announcements", "%1 placed at %2")
            .arg(word(outcome.word), targetName(outcome.target));
    case MoveOutcome::Kind::Hinted:
        return QCoreApplication::translate("Announcements", "Hint: %1 placed at %2")
            .arg(word(outcome.word), targetName(outcome.target));
    case MoveOutcome::Kind::TookBack:
        return QCoreApplication::translate("Announcements", "%1 taken back")
            .arg(word(outcome.word));
    case MoveOutcome::Kind::Refused: {
        // Points count from 0 here, as in the view's array, but are spoken from 1: a clash at
        // point 0 is heard as "point 1". The range check guards the array, and a point outside
        // 0..9 leaves the letter empty.
        const int p = outcome.clashPoint;
        const QString holds =
            p >= 0 && p < board::kPointCount ? state.view().points[std::size_t(p)] : QString();
        // Each arg call fills the lowest markers still left, so the order of the calls matters:
        // word and target take %1 and %2, then the point number %3 and the letter %4.
        return QCoreApplication::translate("Announcements",
                                           "%1 does not fit at %2: point %3 holds %4")
            .arg(word(outcome.word), targetName(outcome.target))
            .arg(p + 1)
            .arg(holds);
    }
    case MoveOutcome::Kind::SolutionShown:
        return QCoreApplication::translate("Announcements", "Solution shown");
    case MoveOutcome::Kind::SolutionHidden:
        return QCoreApplication::translate("Announcements", "Solution hidden");
    case MoveOutcome::Kind::Reset:
        return QCoreApplication::translate("Announcements", "All entries cleared");
    case MoveOutcome::Kind::Undone:
        return QCoreApplication::translate("Announcements", "Undone");
    case MoveOutcome::Kind::Redone:
        return QCoreApplication::translate("Announcements", "Redone");
    }
    return {};
}

int wordToPick(const BoardView& view, const QString& typed) {
    // Every caption starts with an empty string, so without this check typing nothing would pick
    // the first free word.
    if (typed.isEmpty())
        return 0;
    for (int i = 1; i <= board::kWordCount; ++i) {
        const WordLook& word = view.words[std::size_t(i)];
        // Words are tried in rising number and the first match wins: if words 3 and 5 are both
        // free and begin with "st", typing "ST" returns 3, and once 3 is placed it returns 5.
        if (!word.placed() && word.enabled && !word.caption.isEmpty() &&
            word.caption.startsWith(typed, Qt::CaseInsensitive))
            return i;
    }
    return 0;
}
