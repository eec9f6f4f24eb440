// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/shared_result.h"

#include "game/game_clock.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

// Builds one line of text from the facts of a solve: title, time, whether help was used, then a
// last part that depends on the kind of puzzle.
QString shareableResult(const ResultFacts& facts) {
    QStringList parts;
    // The date in the player's language, as the rest of the line.
    parts << (facts.daily
                  ? QCoreApplication::translate("SharedResult", "Quintrel daily %1")
                        .arg(QLocale().toString(facts.date, QStringLiteral("d MMM yyyy")))
                  : QCoreApplication::translate("SharedResult", "Quintrel %1").arg(facts.grade))
          << formatElapsed(facts.elapsedMs)
          << (facts.helped ? QCoreApplication::translate("SharedResult", "hints used")
                           : QCoreApplication::translate("SharedResult", "no hints"));
    // A daily puzzle gives its streak, even 0, and never its code; another puzzle without a code
    // simply ends after the help part.
    if (facts.daily)
        parts << QCoreApplication::translate("SharedResult", "streak %1").arg(facts.streak);
    else if (!facts.code.isEmpty())
        parts << facts.code;
    return parts.join(QStringLiteral(" \u00b7 "));
}
