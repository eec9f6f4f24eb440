// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's move as data: clicks, keys, drops, tests and saved games all build these, and
// GameState::apply is the only way a game changes under the player's hand.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

struct Move {
    enum class Kind {
        PickWord,     // "w3": word label 3 clicked
        ClickTarget,  // "t7": target 7 clicked
        DropWord,     // "d3>7": word 3 dragged onto target 7, the rule of a click on the target
        LiftWord,     // "l7": the word on target 7 dragged back to the tray; nothing held after
        MoveWord,     // "m7>3": the word on target 7 dragged onto target 3, one step of undo
        Release,      // "e": the held word put down again
        ShowSolution, // "S": the show-solution button pressed
        HideSolution, // "H": and released
        Reset,        // "R": every word back in the tray, once the player said Yes
        Undo,         // "U"
        Redo,         // "Y"
        Hint,         // "h": one solution word put where it belongs
    };

    Kind kind = Kind::Release;
    int word = 0;   // 1..8 for PickWord and DropWord
    int target = 0; // 1..10 for ClickTarget, DropWord, LiftWord and where MoveWord puts it
    int from = 0;   // 1..10 for MoveWord: the target the word is taken from

    static Move pickWord(int i) { return {Kind::PickWord, i, 0}; }
    static Move clickTarget(int k) { return {Kind::ClickTarget, 0, k}; }
    static Move dropWord(int i, int k) { return {Kind::DropWord, i, k}; }
    static Move liftWord(int k) { return {Kind::LiftWord, 0, k}; }
    static Move moveWord(int from, int to) { return {Kind::MoveWord, 0, to, from}; }
    static Move of(Kind kind) { return {kind, 0, 0}; }

    // The text form above; nothing for text that is not exactly one move with indexes in range.
    static std::optional<Move> parse(QStringView text);
    QString format() const;

    bool operator==(const Move&) const = default;
};

// Moves separated by blanks; nothing when any of them does not parse.
std::optional<QList<Move>> parseMoves(QStringView text);
QString formatMoves(const QList<Move>& moves);
