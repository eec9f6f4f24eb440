// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// CodePoints, the one walk over a UTF-16 text's code points.
#pragma once

#include <QChar>
#include <QStringView>

#include <cstddef>
#include <iterator>

// The code points of a text in order: a surrogate pair is one code point; a surrogate out of its
// pair is handed on as it is, so that a caller can refuse it (QChar::isSurrogate) or keep it.
// Each step also tells how many units the code point took.
class CodePoints {
public:
    explicit CodePoints(QStringView text)
        : m_begin(text.data()), m_end(text.data() + text.size()) {}

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = char32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = char32_t;
        iterator() = default;
        iterator(const QChar* at, const QChar* end) : m_at(at), m_end(end) {}
        char32_t operator*() const {
            return units() == 2 ? QChar::surrogateToUcs4(m_at[0], m_at[1]) : m_at->unicode();
        }
        // 2 for a surrogate pair, else 1.
        int units() const {
            return m_at->isHighSurrogate() && m_at + 1 < m_end && m_at[1].isLowSurrogate() ? 2 : 1;
        }
        iterator& operator++() {
            m_at += units();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        // Where the code point starts in the text.
        const QChar* position() const { return m_at; }
        bool operator==(const iterator& other) const { return m_at == other.m_at; }

    private:
        const QChar* m_at = nullptr;
        const QChar* m_end = nullptr;
    };

    iterator begin() const { return {m_begin, m_end}; }
    iterator end() const { return {m_end, m_end}; }

private:
    const QChar* m_begin;
    const QChar* m_end;
};
