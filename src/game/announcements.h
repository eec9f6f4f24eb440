// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game says of a move: the texts screen readers hear, the names of the targets, and
// which word a few typed letters pick.
#pragma once

#include "game/game_state.h"

#include <QString>

// "top point, line going down to the left" for target k (1..10).
QString targetName(int k);

// The sentence for what a move did; empty for a move that says nothing (a pick, a put-down).
QString announcement(const MoveOutcome& outcome, const GameState& state);

// The first free word of the tray whose caption begins with typed, ignoring case; 0 for none.
int wordToPick(const BoardView& view, const QString& typed);
