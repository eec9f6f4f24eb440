// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The puzzle search written out step by step, scanning the whole word list for every pattern:
// the reference the indexed search must agree with.
#pragma once

#include "dictionary/simple_array.h"
#include "game/puzzle.h"

#include <functional>
#include <optional>

std::optional<Puzzle> CreatePuzzleLiteral(clsSimpleArray& WordList,
                                          const std::function<void()>& pumpEvents = {});
