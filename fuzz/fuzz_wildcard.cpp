// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The wildcard matcher against a plain recursive matcher written from the documented rules.
#include "dictionary/wildcard.h"
#include "fuzz_support.h"

#include <QString>

#include <vector>

namespace {

// Longer inputs add nothing the matcher's loops have not met, and keep the reference cheap.
constexpr qsizetype kMaxBytes = 400;

std::vector<char32_t> codePointsOf(const QString& s) {
    std::vector<char32_t> out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out.push_back(QChar::surrogateToUcs4(s[i], s[i + 1]));
            ++i;
        } else {
            out.push_back(s[i].unicode());
        }
    }
    return out;
}

// Reads the pattern afresh at every step, as the rules are written, and tries both choices of
// every "*"; the table only keeps that from taking exponential time.
class ReferenceMatcher {
public:
    ReferenceMatcher(const QString& pattern, const QString& text)
        : m_p(codePointsOf(pattern)), m_t(codePointsOf(text)),
          m_seen((m_p.size() + 1) * (m_t.size() + 1), -1) {}

    bool matches() { return match(0, 0); }

private:
    bool match(std::size_t pi, std::size_t ti) {
        signed char& seen = m_seen[pi * (m_t.size() + 1) + ti];
        if (seen < 0)
            seen = compute(pi, ti) ? 1 : 0;
        return seen == 1;
    }

    bool compute(std::size_t pi, std::size_t ti) {
        if (pi == m_p.size())
            return ti == m_t.size();
        const char32_t c = m_p[pi];
        const bool textLeft = ti < m_t.size();
        if (c == U'*')
            return match(pi + 1, ti) || (textLeft && match(pi, ti + 1));
        if (c == U'[') {
            std::size_t close = pi + 1;
            while (close < m_p.size() && m_p[close] != U']')
                ++close;
            if (close < m_p.size()) {
                if (close == pi + 1)
                    return match(close + 1, ti);
                return textLeft && inList(pi + 1, close, m_t[ti]) && match(close + 1, ti + 1);
            }
        }
        if (!textLeft)
            return false;
        const char32_t t = m_t[ti];
        const bool one = c == U'?' || (c == U'#' ? t >= U'0' && t <= U'9' : t == c);
        return one && match(pi + 1, ti + 1);
    }

    // The list between "[" and "]": an optional leading "!", then characters and "a-z" ranges.
    bool inList(std::size_t begin, std::size_t end, char32_t t) const {
        const bool negated = m_p[begin] == U'!';
        bool found = false;
        for (std::size_t j = begin + (negated ? 1 : 0); j < end;) {
            if (j + 2 < end && m_p[j + 1] == U'-') {
                found = found || (m_p[j] <= t && t <= m_p[j + 2]);
                j += 3;
            } else {
                found = found || m_p[j] == t;
                ++j;
            }
        }
        return found != negated;
    }

    std::vector<char32_t> m_p;
    std::vector<char32_t> m_t;
    std::vector<signed char> m_seen;
};

} // namespace

// Input: pattern bytes, a 0xFF byte, text bytes (see fuzzText). Without the separator the same
// bytes serve as both, which makes matches common.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzBytes(data, size).left(kMaxBytes);
    const qsizetype split = bytes.indexOf('\xFF');
    const QString pattern = fuzzText(split < 0 ? bytes : bytes.left(split));
    const QString text = fuzzText(split < 0 ? bytes : bytes.mid(split + 1));

    const auto show = [&] { return QStringLiteral("pattern %1, text %2").arg(pattern, text); };
    const bool expected = ReferenceMatcher(pattern, text).matches();
    FUZZ_CHECK(likeMatch(text, pattern) == expected, show());

    const WildcardPattern compiled(pattern);
    FUZZ_CHECK(compiled.matches(text) == expected, show());
    FUZZ_CHECK(compiled.matches(pattern) == ReferenceMatcher(pattern, pattern).matches(), show());

    // An escaped text matches itself and, under the reference, nothing longer.
    const QString escaped = escapeWildcards(text);
    FUZZ_CHECK(likeMatch(text, escaped), show());
    FUZZ_CHECK(ReferenceMatcher(escaped, text).matches(), show());
    FUZZ_CHECK(!likeMatch(text + QLatin1Char('x'), escaped), show());
    return 0;
}
