// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Word List letter setting: how a list's letters are compared and shown, and which entries
// count as words at all.
#pragma once

#include "dictionary/simple_array.h"

#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>

enum class LetterCase {
    AsWritten,     // the words as the file writes them
    IgnoreCase,    // in capitals, each letter on its own: ß stays one letter
    IgnoreAccents, // in capitals, accents dropped, but not from letters of their own (crosswords)
};

struct LetterRule {
    LetterCase letterCase = LetterCase::AsWritten;
    bool lettersOnly = false; // entries with anything but letters are no words
    // Every line as the file writes it, as lists were always read.
    bool asWritten() const { return letterCase == LetterCase::AsWritten && !lettersOnly; }
    friend bool operator==(const LetterRule&, const LetterRule&) = default;
};

// The names the settings file and the menu know the choices by.
QString letterCaseKey(LetterCase letterCase);
std::optional<LetterCase> letterCaseOfKey(QStringView key);

// The text with each code point folded under the rule's case: one letter stays one letter.
// Under IgnoreAccents a letter loses its marks unless it is one an alphabet counts as a letter
// of its own (ñ, å, ä, ö, ø, æ, ł, Cyrillic й and ї), Greek tonos and dialytika go, and ё is е.
QString foldedLetters(QStringView text, LetterCase letterCase);

// True when every code point of the text is a letter.
bool onlyLetters(QStringView text);

// Where the loader turns a line's text into a word under the rule: four letters (fourLetterWord),
// then folded. A word folded to one already taken is no new word, so that a list's "Anna" and
// "anna" make one word.
class WordMaker {
public:
    explicit WordMaker(LetterRule rule = {}) : m_rule(rule) {}
    const LetterRule& rule() const { return m_rule; }
    std::optional<QString> word(const QString& line);

private:
    LetterRule m_rule;
    QSet<QString> m_taken; // only when folding can make two lines one word
};

// True when the words hold both capitals and small letters, so that ignoring case would change
// the list.
bool mixesCases(const clsSimpleArray::Packed& words);

// What the status line says once when a list that mixes cases was loaded as written.
QString mixedCaseOffer();
