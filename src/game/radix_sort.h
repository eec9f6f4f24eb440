// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sorting by a 64-bit key, a byte at a time from the lowest, passing over the bytes that all keys
// share: keys of letters have few bytes that differ, so this takes a few linear passes where a
// comparison sort would take many.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// In steps, so that a long sort can give the window its events, or stop, between them. Items of
// equal keys keep no particular order.
template <typename T, typename Key> class RadixSort {
public:
    RadixSort(std::vector<T>& items, Key key) : m_items(items), m_key(key) {
        for (const T& item : items) {
            const std::uint64_t k = m_key(item);
            for (std::size_t d = 0; d < 8; ++d)
                ++m_counts[d][k >> (8 * d) & 0xFF];
        }
    }
    // Up to steps more items of the current pass, or true when the items are sorted.
    bool step(std::size_t steps = std::size_t(1) << 18) {
        if (m_at == 0) {
            while (m_digit < 8 && allShare(m_digit))
                ++m_digit;
            if (m_digit == 8) {
                m_sorted = {};
                return true;
            }
            std::uint32_t start = 0;
            for (std::uint32_t& count : m_counts[m_digit])
                start += std::exchange(count, start);
            m_sorted.resize(m_items.size());
        }
        const std::size_t d = m_digit;
        const std::size_t end = m_items.size() - m_at > steps ? m_at + steps : m_items.size();
        for (; m_at < end; ++m_at) {
            const T& item = m_items[m_at];
            m_sorted[m_counts[d][m_key(item) >> (8 * d) & 0xFF]++] = item;
        }
        if (m_at == m_items.size()) {
            m_items.swap(m_sorted);
            m_at = 0;
            ++m_digit;
        }
        return false;
    }

private:
    std::vector<T>& m_items;
    Key m_key;
    std::array<std::array<std::uint32_t, 256>, 8> m_counts{};
    std::vector<T> m_sorted;
    std::size_t m_digit = 0;
    std::size_t m_at = 0; // items of the current pass placed

    bool allShare(std::size_t d) const {
        return m_items.empty() ||
               m_counts[d][m_key(m_items.front()) >> (8 * d) & 0xFF] == m_items.size();
    }
};

template <typename T, typename Key> void radixSort(std::vector<T>& items, Key key) {
    RadixSort<T, Key> sort(items, key);
    while (!sort.step()) {
    }
}
