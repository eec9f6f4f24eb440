// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionary/letter_rule.h"

#include "dictionary/word_text.h"
#include "platform/code_points.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {

// Letters with marks that an alphabet counts as letters of their own, in capitals: Spanish ñ,
// the Nordic å, ä, ö. Ø, æ, ł and ß carry no separable mark and stay as they are anyway.
constexpr std::array<char32_t, 4> kOwnLetters{U'\u00D1', U'\u00C5', U'\u00C4', U'\u00D6'};

char32_t withoutAccents(char32_t c) {
    if (c == U'\u0401') // Ё
        return U'\u0415';
    // Cyrillic letters with marks (й, ї, ў) are letters of their own.
    if (c >= 0x0400 && c <= 0x04FF)
        return c;
    if (std::find(kOwnLetters.begin(), kOwnLetters.end(), c) != kOwnLetters.end())
        return c;
    if (QChar::decompositionTag(c) != QChar::Canonical)
        return c;
    const QString parts =
        QStringView(QChar::fromUcs4(c)).toString().normalized(QString::NormalizationForm_D);
    CodePoints points(parts);
    auto at = points.begin();
    const char32_t base = *at;
    // Only marks after the base: a letter, not a pair of letters.
    for (++at; at != points.end(); ++at) {
        if (QChar::category(*at) != QChar::Mark_NonSpacing)
            return c;
    }
    return QChar::toUpper(base);
}

} // namespace

QString letterCaseKey(LetterCase letterCase) {
    switch (letterCase) {
    case LetterCase::IgnoreCase:
        return QStringLiteral("ignore-case");
    case LetterCase::IgnoreAccents:
        return QStringLiteral("ignore-accents");
    case LetterCase::AsWritten:
        break;
    }
    return QStringLiteral("as-written");
}

std::optional<LetterCase> letterCaseOfKey(QStringView key) {
    for (LetterCase c : {LetterCase::AsWritten, LetterCase::IgnoreCase, LetterCase::IgnoreAccents})
        if (key == letterCaseKey(c))
            return c;
    return std::nullopt;
}

QString foldedLetters(QStringView text, LetterCase letterCase) {
    if (letterCase == LetterCase::AsWritten)
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (const char32_t c : CodePoints(text)) {
        // The simple mapping: one letter to one letter, so ß stays ß rather than "SS".
        char32_t folded = QChar::toUpper(c);
        if (letterCase == LetterCase::IgnoreAccents)
            folded = withoutAccents(folded);
        // Not QString::fromUcs4(), which drops a U+FEFF letter as a byte-order mark.
        out += QStringView(QChar::fromUcs4(folded));
    }
    return out;
}

bool onlyLetters(QStringView text) {
    const CodePoints points(text);
    return std::all_of(points.begin(), points.end(), [](char32_t c) { return QChar::isLetter(c); });
}

std::optional<QString> WordMaker::word(const QString& line) {
    std::optional<QString> word = fourLetterWord(line);
    if (!word || m_rule.asWritten())
        return word;
    if (m_rule.lettersOnly && !onlyLetters(*word))
        return std::nullopt;
    if (m_rule.letterCase == LetterCase::AsWritten)
        return word;
    QString folded = foldedLetters(*word, m_rule.letterCase);
    const qsizetype before = m_taken.size();
    m_taken.insert(folded);
    if (m_taken.size() == before)
        return std::nullopt;
    return folded;
}

bool mixesCases(const clsSimpleArray::Packed& words) {
    bool upper = false, lower = false;
    const auto see = [&](char32_t c) {
        upper = upper || QChar::isUpper(c);
        lower = lower || QChar::isLower(c);
    };
    for (std::size_t i = 0; i < words.size() && !(upper && lower); ++i) {
        if (words.kinds[i] == clsSimpleArray::Packed::Other) {
            for (const char32_t c : CodePoints(words.others[std::size_t(words.units[i])]))
                see(c);
        } else {
            for (std::uint64_t units = words.units[i]; units != 0; units >>= 16)
                see(char32_t(units & 0xFFFF));
        }
    }
    return upper && lower;
}

QString mixedCaseOffer() {
    return QCoreApplication::translate(
        "Dictionary", "This list mixes capitals and small letters: Puzzle > Letters > "
                      "Ignore Case reads them as one");
}
