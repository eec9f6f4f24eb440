// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/mnemonics.h"

#include <QSet>

QChar mnemonicOf(const QString& text) {
    // Stopping one short keeps text[i + 1] in range, so an ampersand at the very end is no marker.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            // Both halves of "&&" are passed over, or the second would count as a marker: "A&&B&C"
            // gives "c".
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

QString withoutMnemonic(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i; // the marker goes; of "&&" one ampersand stays
        shown += text[i];
    }
    return shown;
}

QStringList withMnemonics(const QStringList& texts) {
    QSet<QChar> used;
    // Letters already marked are collected from the whole list first, so an earlier text cannot
    // take a later one's: "Open" beside "&Options" becomes "O&pen".
    for (const QString& text : texts) {
        if (const QChar letter = mnemonicOf(text); !letter.isNull())
            used.insert(letter);
    }
    QStringList marked = texts;
    for (QString& text : marked) {
        if (text.isEmpty() || !mnemonicOf(text).isNull())
            continue;
        const auto freeAt = [&](bool wordStartsOnly) -> qsizetype {
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar c = text[i];
                // Half of a surrogate pair is no character by itself, and a marker must not split
                // the pair.
                if (!c.isLetterOrNumber() || c.isHighSurrogate() || c.isLowSurrogate() ||
                    used.contains(c.toLower()))
                    continue;
                if (wordStartsOnly && i > 0 && text[i - 1].isLetterOrNumber())
                    continue;
                return i;
            }
            return -1;
        };
        qsizetype at = freeAt(true);
        if (at < 0)
            at = freeAt(false);
        if (at < 0)
            continue;
        // The letter is recorded before the insertion, after which position at holds the
        // ampersand.
        used.insert(text[at].toLower());
        text.insert(at, u'&');
    }
    return marked;
}
