// clsSimpleArray, the word list: strings with a 32-bit item data each, and wildcard search.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class clsSimpleArray {
public:
    clsSimpleArray() = default;

    void AddItem(const QString& vstrItem, int vlngIndex = -1);
    void Clear();
    // The same as Clear followed by AddItem(item, -1) for each item, in one step.
    void AssignItems(std::vector<QString> items);

    int ItemData(int vlngIndex) const;
    void SetItemData(int vlngIndex, int vlngData);
    QString List(int vlngIndex) const;
    void SetList(int vlngIndex, const QString& vstrItem);

    int ListCount() const { return static_cast<int>(m_items.size()); }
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
    const std::vector<QString>& Items() const { return m_items; }

private:
    bool validIndex(int vlngIndex) const { return vlngIndex >= 0 && vlngIndex < ListCount(); }
    void reportBadIndex(const char* function) const;
    void afterRemoval();
    void removeWhere(const auto& matches);

    // Sized to the items held; the dimensioned size of the arrays is tracked in m_slots.
    std::vector<QString> m_items;
    std::vector<std::int32_t> m_data;
    int m_slots = 0;
    int m_newIndex = -1;
    bool m_sorted = false;
    std::uint64_t m_revision = 0;
};
