// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copy to Clipboard: the puzzle or its solution as a picture on the system clipboard.
#pragma once

#include "display/puzzle_sheet.h"

class QImage;

// Replaces the clipboard's content with picture, as its one image; reports nothing.
void CopyPicToClipboard(const QImage& picture);

// Draws the puzzle or its solution on a clean Picture1 and puts
// exactly its inner area on the clipboard.
void CopyPuzzle(const PuzzleSheet& sheet, SheetMode mode);

// The submenu items mnu2clip(0..3): Puzzle, Solution, the separator and Cancel; the last two
// leave the clipboard alone.
void mnu2clipClick(int index, const PuzzleSheet& sheet);
