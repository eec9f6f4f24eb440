// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionary/wildcard.h"

#include "platform/code_points.h"

#include <QVarLengthArray>

#include <algorithm>
#include <iterator>

namespace {

using CodePointArray = QVarLengthArray<char32_t, 64>;

// Gathers the code points of s so that an index counts characters instead of UTF-16 units. The
// reserve is an upper bound, because a surrogate pair is two units but one code point.
CodePointArray codePoints(QStringView s) {
    const CodePoints points(s);
    CodePointArray out;
    out.reserve(s.size());
    std::copy(points.begin(), points.end(), std::back_inserter(out));
    return out;
}

} // namespace

// Parses the pattern in one pass from left to right, pushing at most one token for each step. A
// list is consumed whole by moving i to its closing bracket, and the loop's own increment then
// steps past it.
WildcardPattern::WildcardPattern(QStringView pattern) {
    const CodePointArray p = codePoints(pattern);
    for (qsizetype i = 0; i < p.size(); ++i) {
        const char32_t c = p[i];
        Token token{Kind::Literal, c, false, {}};
        if (c == U'?') {
            token.kind = Kind::AnyOne;
        } else if (c == U'*') {
            if (!m_tokens.empty() && m_tokens.back().kind == Kind::AnyRun)
                continue; // "**" is "*"
            token.kind = Kind::AnyRun;
        } else if (c == U'#') {
            token.kind = Kind::Digit;
        } else if (c == U'[') {
            // The first "]" closes the list, even right after "[" or "[!", so a "]" can never be a
            // member. When none is found the token keeps its Literal kind and stands for "[".
            qsizetype close = i + 1;
            while (close < p.size() && p[close] != U']')
                ++close;
            if (close < p.size()) {
                qsizetype j = i + 1;
                if (j == close) { // "[]" matches nothing at all, not even one character
                    i = close;
                    // No token is pushed, so "a[]b" parses to the literals a and b and matches
                    // "ab".
                    continue;
                }
                token.kind = Kind::Set;
                // "[!]" leaves a negated list without ranges, which any single character
                // satisfies.
                if (p[j] == U'!') {
                    token.negated = true;
                    ++j;
                }
                while (j < close) {
                    const char32_t lo = p[j];
                    // A "-" makes a range only with a character on both sides inside the list. In
                    // "[a-z]" the a is at 1 and the bracket at 4, so 3 < 4 gives a range; in
                    // "[a-]" the bracket is at 3, and a and "-" become two single characters.
                    if (j + 2 < close && p[j + 1] == U'-') {
                        token.ranges.push_back({lo, p[j + 2]});
                        j += 3;
                    } else {
                        token.ranges.push_back({lo, lo});
                        ++j;
                    }
                }
                i = close;
            }
        }
        m_tokens.push_back(std::move(token));
    }
}

bool WildcardPattern::tokenMatches(const Token& token, char32_t c) const {
    switch (token.kind) {
    case Kind::Literal:
        return c == token.ch;
    case Kind::AnyOne:
        return true;
    case Kind::Digit:
        return c >= U'0' && c <= U'9';
    case Kind::Set: {
        bool inList = false;
        for (const Range& r : token.ranges) {
            if (c >= r.lo && c <= r.hi) {
                inList = true;
                break;
            }
        }
        return inList != token.negated;
    }
    case Kind::AnyRun:
        break;
    }
    return false;
}

// pi walks the tokens and ti the text. starP remembers the last "*" and starT where its run ends.
// On a mismatch the run grows by one character and the tokens after the star are tried afresh:
// "*ab" on "aab" fails at the second a, restarts with starT at 1 and then matches.
template <typename Text> bool WildcardPattern::matchesCodePoints(const Text& t, qsizetype n) const {
    const qsizetype m = static_cast<qsizetype>(m_tokens.size());
    // Greedy scan that backs up to the last "*": linear in practice, O(n*m) at worst.
    qsizetype ti = 0, pi = 0, starP = -1, starT = 0;
    while (ti < n) {
        if (pi < m && m_tokens[pi].kind == Kind::AnyRun) {
            starP = pi++;
            starT = ti;
        } else if (pi < m && tokenMatches(m_tokens[pi], char32_t(t[ti]))) {
            ++pi;
            ++ti;
        } else if (starP >= 0) {
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    // With the text used up, a "*" can still match an empty run, while any other token left over
    // means no match.
    while (pi < m && m_tokens[pi].kind == Kind::AnyRun)
        ++pi;
    return pi == m;
}

bool WildcardPattern::matches(QStringView text) const {
    const char16_t* units = text.utf16();
    // Without surrogates each unit is a whole code point, so the text can be matched in place
    // without a copy.
    const bool basicPlane =
        std::none_of(units, units + text.size(), [](char16_t u) { return QChar::isSurrogate(u); });
    if (basicPlane)
        return matchesCodePoints(units, text.size());
    const CodePointArray t = codePoints(text);
    return matchesCodePoints(t, t.size());
}

bool likeMatch(QStringView text, QStringView pattern) {
    return WildcardPattern(pattern).matches(text);
}

QString escapeWildcards(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // "]", "!" and "-" have meaning only inside a list, so they can stay bare. A "[" becomes
        // "[[]", a list holding just "[".
        if (c == u'?' || c == u'*' || c == u'#' || c == u'[') {
            out += u'[';
            out += c;
            out += u']';
        } else {
            out += c;
        }
    }
    return out;
}
