#include "game/shared_result.h"

#include "game/game_clock.h"

#include <QLocale>
#include <QStringList>

QString shareableResult(const ResultFacts& facts) {
    QStringList parts;
    parts << (facts.daily ? QStringLiteral("Quintrel daily ") +
                                QLocale::c().toString(facts.date, QStringLiteral("d MMM yyyy"))
                          : QStringLiteral("Quintrel ") + facts.grade)
          << formatElapsed(facts.elapsedMs)
          << (facts.helped ? QStringLiteral("hints used") : QStringLiteral("no hints"));
    if (facts.daily)
        parts << QStringLiteral("streak %1").arg(facts.streak);
    else if (!facts.code.isEmpty())
        parts << facts.code;
    return parts.join(QStringLiteral(" \u00b7 "));
}
