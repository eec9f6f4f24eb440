// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/move.h"

#include "game/board.h"

namespace {

// A whole decimal number of one or two digits within low..high.
std::optional<int> index(QStringView digits, int low, int high) {
    // The two-digit limit also keeps n at 99 or below, so the sum cannot overflow however long the
    // text is.
    if (digits.isEmpty() || digits.size() > 2)
        return std::nullopt;
    int n = 0;
    for (QChar c : digits) {
        // Only ASCII digits pass, so a sign, a blank or a digit of another script refuses the
        // whole text.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // For "10", n goes 0, 1, 10. A leading zero adds nothing, so "07" gives 7.
        n = n * 10 + (c.unicode() - u'0');
    }
    if (n < low || n > high)
        return std::nullopt;
    return n;
}

std::optional<int> wordIndex(QStringView digits) {
    return index(digits, 1, board::kWordCount);
}

std::optional<int> targetIndex(QStringView digits) {
    return index(digits, 1, board::kTargetCount);
}

} // namespace

// The first character picks the kind and its case matters: "h" is a hint, "H" hides the solution.
// Kinds with indexes return from the first switch, and bare letters fall through to the second.
std::optional<Move> Move::parse(QStringView text) {
    if (text.isEmpty())
        return std::nullopt;
    const QStringView rest = text.mid(1);
    switch (text.front().unicode()) {
    case u'w':
        if (const auto i = wordIndex(rest))
            return pickWord(*i);
        return std::nullopt;
    case u't':
        if (const auto k = targetIndex(rest))
            return clickTarget(*k);
        return std::nullopt;
    case u'l':
        if (const auto k = targetIndex(rest))
            return liftWord(*k);
        return std::nullopt;
    case u'd': {
        // For "d3>7", rest is "3>7" and arrow is 1, which leaves "3" and "7". A second ">" would
        // land in the target part and fail the digit check.
        const qsizetype arrow = rest.indexOf(u'>');
        if (arrow < 0)
            return std::nullopt;
        const auto i = wordIndex(rest.left(arrow));
        const auto k = targetIndex(rest.mid(arrow + 1));
        if (!i || !k)
            return std::nullopt;
        return dropWord(*i, *k);
    }
    case u'm': {
        const qsizetype arrow = rest.indexOf(u'>');
        if (arrow < 0)
            return std::nullopt;
        const auto from = targetIndex(rest.left(arrow));
        const auto to = targetIndex(rest.mid(arrow + 1));
        if (!from || !to)
            return std::nullopt;
        // Only the ranges are checked here: "m3>3" parses, with from equal to target.
        return moveWord(*from, *to);
    }
    default:
        break;
    }
    // A bare letter must stand alone, so "U2" is refused.
    if (text.size() != 1)
        return std::nullopt;
    switch (text.front().unicode()) {
    case u'e':
        return of(Kind::Release);
    case u'S':
        return of(Kind::ShowSolution);
    case u'H':
        return of(Kind::HideSolution);
    case u'R':
        return of(Kind::Reset);
    case u'U':
        return of(Kind::Undo);
    case u'Y':
        return of(Kind::Redo);
    case u'h':
        return of(Kind::Hint);
    default:
        return std::nullopt;
    }
}

// Writes the indexes as they are, without a range check: pickWord(0) gives "w0", which parse
// refuses.
QString Move::format() const {
    switch (kind) {
    case Kind::PickWord:
        return QStringLiteral("w%1").arg(word);
    case Kind::ClickTarget:
        return QStringLiteral("t%1").arg(target);
    case Kind::DropWord:
        return QStringLiteral("d%1>%2").arg(word).arg(target);
    case Kind::LiftWord:
        return QStringLiteral("l%1").arg(target);
    case Kind::MoveWord:
        return QStringLiteral("m%1>%2").arg(from).arg(target);
    case Kind::Release:
        return QStringLiteral("e");
    case Kind::ShowSolution:
        return QStringLiteral("S");
    case Kind::HideSolution:
        return QStringLiteral("H");
    case Kind::Reset:
        return QStringLiteral("R");
    case Kind::Undo:
        return QStringLiteral("U");
    case Kind::Redo:
        return QStringLiteral("Y");
    case Kind::Hint:
        return QStringLiteral("h");
    }
    // Reached only by a kind outside the enumerators, as each case above returns.
    return {};
}

std::optional<QList<Move>> parseMoves(QStringView text) {
    QList<Move> moves;
    // Repeated blanks are skipped, and empty text gives an empty list, not nullopt. A tab does not
    // separate moves; it stays in its piece, which then fails to parse.
    for (QStringView piece : text.split(u' ', Qt::SkipEmptyParts)) {
        const std::optional<Move> move = Move::parse(piece);
        if (!move)
            return std::nullopt;
        moves.append(*move);
    }
    return moves;
}

QString formatMoves(const QList<Move>& moves) {
    QStringList pieces;
    for (const Move& move : moves)
        pieces << move.format();
    return pieces.join(u' ');
}
