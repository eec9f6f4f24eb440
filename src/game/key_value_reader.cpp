// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/key_value_reader.h"

#include <utility>

namespace {

// Counts decimal digits by dividing until a single one is left: 0 and 7 give 1, 1000 gives 4.
qsizetype digitsOf(qint64 n) {
    qsizetype digits = 1;
    while (n >= 10) {
        n /= 10;
        ++digits;
    }
    return digits;
}

} // namespace

std::optional<qint64> readNumber(QStringView text, qint64 low, qint64 high, LeadingZeros zeros) {
    if (text.isEmpty())
        return std::nullopt;
    // Refused lets "0" through but not "07". Allowed limits the length instead: with high at 500,
    // "007" passes and "0007" does not.
    if (zeros == LeadingZeros::Refused ? text.size() > 1 && text.front() == u'0'
                                       : text.size() > digitsOf(high))
        return std::nullopt;
    qint64 n = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Stops before n * 10 + digit could pass high, and so before it could overflow.
        if (n > high / 10 || (n == high / 10 && digit > high % 10))
            return std::nullopt;
        n = n * 10 + digit;
    }
    if (n < low)
        return std::nullopt;
    return n;
}

std::optional<std::vector<qint64>> readNumbers(QStringView text, qint64 low, qint64 high,
                                               LeadingZeros zeros) {
    std::vector<qint64> numbers;
    // Splitting keeps empty parts, so two blanks together, a blank at either end or an empty text
    // give an empty field. readNumber() refuses that, and one refused field discards the numbers
    // read so far.
    for (const QStringView field : text.split(u' ')) {
        const std::optional<qint64> n = readNumber(field, low, high, zeros);
        if (!n)
            return std::nullopt;
        numbers.push_back(*n);
    }
    return numbers;
}

KeyValueReader::KeyValueReader(std::vector<Key> keys)
    : m_keys(std::move(keys)), m_read(m_keys.size(), false) {}

bool KeyValueReader::take(QStringView line) {
    const qsizetype blank = line.indexOf(u' ');
    if (blank < 0)
        return false;
    const QStringView name = line.left(blank);
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i].name != name)
            continue;
        // A key already read is refused before its reader runs, so a repeated line cannot
        // overwrite the first value. The mark is set after the reader accepts, which leaves a
        // damaged line's key open for a later one.
        if (m_read[i] || !m_keys[i].take(line.mid(blank + 1)))
            return false;
        m_read[i] = true;
        return true;
    }
    return false;
}

QList<QLatin1StringView> KeyValueReader::missing() const {
    QList<QLatin1StringView> keys;
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        if (!m_read[i] && m_keys[i].presence == Presence::Always)
            keys << m_keys[i].name;
    }
    return keys;
}
