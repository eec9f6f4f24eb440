// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Wildcard patterns of the word list: ? * # [list] [!list] with ranges.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// A parsed pattern, matched against whole items by Unicode code point.
//   ?       any one character          *       any run of characters, also none
//   #       one digit 0-9              [list]  one character of the list, a-z ranges allowed
//   [!list] one character not in it   other   that character exactly (case matters)
// A "[" without a closing "]" stands for itself; "[]" matches the empty string; a range whose
// ends are the wrong way round holds nothing.
class WildcardPattern {
public:
    explicit WildcardPattern(QStringView pattern);

    bool matches(QStringView text) const;

private:
    struct Range {
        char32_t lo;
        char32_t hi;
    };
    enum class Kind { Literal, AnyOne, AnyRun, Digit, Set };
    struct Token {
        Kind kind;
        char32_t ch = 0;
        bool negated = false;
        std::vector<Range> ranges;
    };

    bool tokenMatches(const Token& token, char32_t c) const;
    template <typename Text> bool matchesCodePoints(const Text& text, qsizetype size) const;

    std::vector<Token> m_tokens;
};

// Convenience for a single test.
bool likeMatch(QStringView text, QStringView pattern);

// The pattern that matches exactly the given text: every pattern character is put in brackets.
QString escapeWildcards(QStringView text);
