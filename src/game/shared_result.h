// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text a player shares after a solve: what the game took, never what the star holds.
#pragma once

#include <QDate>
#include <QString>

struct ResultFacts {
    bool daily = false;
    QDate date;           // of a daily puzzle
    qint64 elapsedMs = 0; // the time the solve took
    bool helped = false;  // a hint or the solution was used
    int streak = 0;       // the daily streak, for a daily puzzle
    QString grade;        // of another puzzle: "Easy", "Medium", ...
    QString code;         // of another puzzle, when it is to be named; empty otherwise
};

// "Quintrel daily 19 Dec 2026 · 1:32 · no hints · streak 4" for a daily puzzle;
// "Quintrel Medium · 1:32 · hints used · CODE" for another, its code only when given. The date
// is in English whatever the desktop's language, like the daily puzzle itself.
QString shareableResult(const ResultFacts& facts);
