// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/puzzle.h"

#include "dictionary/dictionary_loader.h"
#include "platform/code_points.h"

#include <algorithm>

// Turns word-list entries back into plain words, cuts text by character, holds words in a sorted
// list, and writes a puzzle or its absence as one line of text.
QString plainText(const QString& entry) {
    if (!entry.endsWith(QLatin1Char('*')))
        return entry;
    return reversedText(entry).mid(1); // without the "*" that marked the entry as reversed
}

QString firstCharacters(const QString& text, int n) {
    const CodePoints points(text);
    auto end = points.begin();
    for (int count = 0; count < n && end != points.end(); ++count)
        ++end;
    // The difference counts UTF-16 units, as left() expects: two characters outside the BMP give
    // left(4), so no surrogate pair is split.
    return text.left(end.position() - text.constData());
}

bool ScratchList::contains(const QString& text) const {
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const QString& e) {
        return QString::compare(e, text, Qt::CaseInsensitive) == 0;
    });
}

void ScratchList::add(const QString& text) {
    // The search relies on every earlier insertion having used this same comparison; duplicates
    // are kept, so callers check contains() first if they want none.
    const auto at = std::upper_bound(m_entries.begin(), m_entries.end(), text,
                                     [](const QString& a, const QString& b) {
                                         return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                                     });
    m_entries.insert(at, text);
}

QString formatPuzzleLine(const std::optional<Puzzle>& puzzle) {
    if (!puzzle)
        return QStringLiteral("FAIL");
    QString line = QString::number(puzzle->rootPosition) + QLatin1Char(' ');
    for (const QString& letter : puzzle->letters)
        line += letter;
    for (int i = 0; i < board::kWordCount; ++i) {
        line += QLatin1Char(' ') + puzzle->words[i];
        // Here the star means a decoy, whereas plainText() reads it as a reversed entry.
        if (puzzle->decoyFlags[i])
            line += QLatin1Char('*');
    }
    return line;
}
