// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// clsSimpleArray, the word list: strings with a 32-bit item data each, and wildcard search.
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// Large room straight from the system and back to it when freed, whichever thread frees it and
// however the heap's thresholds stand, so that a large list's memory goes when it is dropped.
void* allocateRoom(std::size_t bytes);
void freeRoom(void* room, std::size_t bytes) noexcept;

// An allocator whose vectors leave the slots a resize adds unwritten, so that the loader can
// size a large vector at once and fill its parts on several threads: nothing writes the memory
// twice, and its pages are first touched by the thread that fills them. Only for slots that are
// written before they are read.
template <typename T> struct UnwrittenRoom : std::allocator<T> {
    template <typename U> struct rebind { using other = UnwrittenRoom<U>; };
    UnwrittenRoom() = default;
    template <typename U> UnwrittenRoom(const UnwrittenRoom<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(allocateRoom(n * sizeof(T)));
    }
    void deallocate(T* room, std::size_t n) noexcept { freeRoom(room, n * sizeof(T)); }
    template <typename U> void construct(U* at) noexcept { ::new (static_cast<void*>(at)) U; }
    template <typename U, typename... Args> void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

// The texts are packed: an entry of four UTF-16 units, or of four and a final "*" (every entry
// of a loaded dictionary), is one 64-bit slot and a byte, with no string of its own; other texts
// are kept as strings aside. A removed item is marked dead in place and counted out of the
// positions by a tree of counts, so that a removal moves nothing; the dead slots are dropped
// when they are half of all. Item data take memory only once one is not 0.
class clsSimpleArray {
public:
    // The packed form, as the dictionary loader builds it without a string per entry.
    struct Packed {
        enum Kind : std::uint8_t { Four, FourStar, Other };
        // A resize leaves the new slots of both unwritten (see UnwrittenRoom).
        std::vector<std::uint64_t, UnwrittenRoom<std::uint64_t>>
            units; // Four, FourStar: the
                   // units, the first lowest; Other: the place in others
        std::vector<std::uint8_t, UnwrittenRoom<std::uint8_t>> kinds;
        std::vector<QString> others;
        std::size_t size() const { return kinds.size(); }
        // Appends one entry: the four units, with "*" after them when starred.
        void appendFour(std::uint64_t fourUnits, bool starred) {
            units.push_back(fourUnits);
            kinds.push_back(starred ? FourStar : Four);
        }
        void append(QStringView text);
    };
    // Room for a packed entry's units, for text() below.
    using TextBuffer = std::array<char16_t, 5>;

    // The items in list order, as texts made when asked.
    class ItemsView {
    public:
        class iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = QString;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = QString;
            iterator(const clsSimpleArray* list, int index) : m_list(list), m_index(index) {}
            QString operator*() const { return m_list->itemText(m_index); }
            iterator& operator++() {
                ++m_index;
                return *this;
            }
            iterator operator++(int) { return {m_list, m_index++}; }
            bool operator==(const iterator& other) const { return m_index == other.m_index; }

        private:
            const clsSimpleArray* m_list;
            int m_index;
        };
        explicit ItemsView(const clsSimpleArray* list) : m_list(list) {}
        iterator begin() const { return {m_list, 0}; }
        iterator end() const { return {m_list, m_list->ListCount()}; }
        std::size_t size() const { return std::size_t(m_list->ListCount()); }
        bool empty() const { return size() == 0; }
        QString operator[](std::size_t i) const { return m_list->itemText(int(i)); }
        bool operator==(const ItemsView& other) const;

    private:
        const clsSimpleArray* m_list;
    };

    clsSimpleArray() = default;

    void AddItem(const QString& vstrItem, int vlngIndex = -1);
    void Clear();
    // The same as Clear followed by AddItem(item, -1) for each item, in one step.
    void AssignItems(std::vector<QString> items);
    void AssignItems(Packed items);

    int ItemData(int vlngIndex) const;
    void SetItemData(int vlngIndex, int vlngData);
    QString List(int vlngIndex) const;
    void SetList(int vlngIndex, const QString& vstrItem);

    int ListCount() const { return int(m_items.size() - m_dead); }
    int NewIndex() const { return m_newIndex; }
    QString Text() const;
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool vblnSorted) { m_sorted = vblnSorted; }

    void RemoveItem(int vlngIndex);
    void RemoveItemsMatching(const QString& vstrItem);
    void RemoveItemDataMatching(int vlngData);
    void RemoveDuplicates();

    bool FindItem(const QString& vstrItem, bool vblnExactMatch = false);
    bool FindItemData(int vlngData);
    int FindStringAll(const QString& vstrPattern);
    int FindString(const QString& vstrPattern, int vlngIndex);
    int FindStringOld(const QString& vstrPattern, int vlngSkipIndex);
    QString FindRandom(const QString& vstrLetters);

    // Slots dimensioned, in steps of 100 spare ones as the list grows and shrinks; 0 when empty.
    int Capacity() const { return m_slots; }
    // Changes whenever an item's text or position changes (item data excluded), so a derived
    // index can tell that it is stale.
    std::uint64_t Revision() const { return m_revision; }
    // Item texts in list order, for building such an index.
    ItemsView Items() const { return ItemsView(this); }
    // The text of a valid index without a string made for it: in buffer for a packed entry.
    QStringView text(int vlngIndex, TextBuffer& buffer) const {
        return m_items.textAt(physical(vlngIndex), buffer);
    }
    // The packed form of a valid index, for readers of millions of entries: Four or FourStar
    // with the units (the first lowest), or Other, whose text is then to be had from text().
    Packed::Kind packedAt(int vlngIndex, std::uint64_t& units) const {
        const std::size_t slot = physical(vlngIndex);
        units = m_items.units[slot];
        return Packed::Kind(m_items.kinds[slot]);
    }
    // The text of a valid index, unchecked.
    QString itemText(int vlngIndex) const {
        TextBuffer buffer;
        return text(vlngIndex, buffer).toString();
    }

private:
    bool validIndex(int vlngIndex) const { return vlngIndex >= 0 && vlngIndex < ListCount(); }
    void reportBadIndex(const char* function) const;
    void afterRemoval();
    void removeWhere(const auto& matches);
    std::size_t physical(int index) const { return m_dead == 0 ? std::size_t(index) : find(index); }
    std::size_t find(int index) const;
    void compact();
    std::int32_t dataAt(std::size_t slot) const { return m_data.empty() ? 0 : m_data[slot]; }
    void setDataAt(std::size_t slot, std::int32_t data);

    struct Store : Packed {
        QStringView textAt(std::size_t slot, TextBuffer& buffer) const;
        void set(std::size_t slot, QStringView text);
    };
    Store m_items;                    // by slot, dead ones included
    std::vector<std::int32_t> m_data; // by slot; empty while every item's data is 0
    // Removed slots: live bits by blocks of 64 slots, and a Fenwick tree of the blocks' live
    // counts; both empty while nothing is dead.
    std::vector<std::uint64_t> m_live;
    std::vector<std::uint32_t> m_tree;
    std::size_t m_dead = 0;
    int m_slots = 0;
    int m_newIndex = -1;
    bool m_sorted = false;
    std::uint64_t m_revision = 0;
};
