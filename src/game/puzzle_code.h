// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puzzle codes: a short text that holds a whole puzzle, so it can be shared and played again
// with any dictionary or none.
#pragma once

#include "game/puzzle.h"

#include <QString>

#include <optional>

// A code is a format character, the payload and a check character, all of the 32 characters
// "0123456789ABCDEFGHJKMNPQRSTVWXYZ". The payload holds, for each tray word in tray order,
// whether it is a decoy or else the target it reads from, then the ten point letters and the
// letters of the decoys. Solution words are not stored: their letters are on the star.
//  - format '1': all stored letters A to Z, a number in mixed radix (29 characters in all);
//  - format '2': the same for a to z;
//  - format '3': any other letters, the roles in four bytes and the letters in UTF-8;
//  - format '4': the same letters, a number in mixed radix of the tray's roles, the different
//    letters once and each letter as its index among them, a decoy's end letters left to its
//    points (24 to 40 characters for an alphabet, whatever its script). Of '3' and '4' the
//    shorter is written, '4' when they are as long.
// The check character is a Damm check over a totally anti-symmetric quasigroup of order 32
// (x * y = 2x + y in GF(32)), so it catches every change of one character and every swap of two
// neighbouring ones.
namespace puzzle_code {

inline constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// One step of the check: the interim value after taking digit (both 0..31).
int checkStep(int interim, int digit);

// The code of the puzzle in the format 1 to 4; empty when it is not a valid star or the format
// is not one its letters are written in ('1' for A to Z, '2' for a to z, '3' or '4' for others).
QString encodeAs(const Puzzle& puzzle, int format);

} // namespace puzzle_code

enum class PuzzleCodeError {
    None,
    Mistyped, // empty, or a character that is not part of any code
    Damaged,  // the check fails, or the characters are not a code this program writes
    NotAStar, // a well-formed code whose words do not make a puzzle
};

struct PuzzleCodeResult {
    std::optional<Puzzle> puzzle; // rootPosition -1
    PuzzleCodeError error = PuzzleCodeError::None;
    QString message; // for the player; empty on success
};

// True for what the search can make: ten single letters; eight words of four letters, three of
// them decoys; each line read, in one direction or the other, by exactly one solution word;
// each decoy with the end letters of its own one of the lines 0-2-5-8, 0-3-6-9 and 1-2-3-4
// (points 0 and 8, 0 and 9, 1 and 4), either way round; solution words different from each
// other and decoys different from every solution word, with case ignored (two decoys may be
// the same word). Letters are Unicode characters other than line ends.
bool isValidStar(const Puzzle& puzzle);

// The code of the puzzle, in the shortest format its letters allow; empty when it is not a valid
// star.
QString encodePuzzleCode(const Puzzle& puzzle);

// Blanks, dashes, the minus sign and invisible format characters around and inside the code are
// ignored, letter case too; I and L are read as 1 and O as 0. A code is accepted only when it is
// the code of its puzzle in its own format, so the longer codes of format '3' that earlier
// versions wrote still play.
PuzzleCodeResult decodePuzzleCode(const QString& text);
