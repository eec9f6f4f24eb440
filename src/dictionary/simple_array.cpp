// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionary/simple_array.h"

#include "dictionary/error_log.h"
#include "dictionary/wildcard.h"

#include <QSet>
#include <QVarLengthArray>

#include <bit>
#include <cstring>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

// Keeps a word list in parallel arrays of packed slots, with texts that do not fit the packed form
// held as strings aside. Callers use list positions; physical() turns them into slots, which are
// the same numbers until RemoveItem marks a slot dead, after which find() counts over live bits
// and a Fenwick tree. AddItem and removeWhere compact first, since they use positions directly as
// slots. Changes of text or position raise the revision, while searches leave their result in
// m_newIndex, a return value or the item data.
constexpr int kFirstSlots = 101;
constexpr int kSpareSlots = 100;

// The slots after an item that did not fit was added at lastIndex: indexes 0 to lastIndex + 100,
// so that exactly 100 spare slots follow it, as the first allocation leaves 100 after item 0.
constexpr int grownSlots(int lastIndex) {
    // Adding the item at index 101 to a full 101 slots gives 101 + 100 + 1 = 202: indexes 0 to
    // 201, of which 102 to 201 are spare.
    return lastIndex + kSpareSlots + 1;
}

// Goes from the last unit to the first, so that units[0] ends in the lowest 16 bits: "ABCD"
// becomes 0x0044004300420041. Four units must be readable.
std::uint64_t packUnits(const QChar* units) {
    std::uint64_t packed = 0;
    for (int i = 3; i >= 0; --i)
        packed = packed << 16 | units[i].unicode();
    return packed;
}

// Room from this size on is mapped on its own.
constexpr std::size_t kMappedRoom = std::size_t(1) << 18;

} // namespace

void* allocateRoom(std::size_t bytes) {
#ifdef __linux__
    if (bytes >= kMappedRoom) {
        void* const room =
            ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        // mmap signals failure with MAP_FAILED, not null; allocators must throw instead.
        if (room == MAP_FAILED)
            throw std::bad_alloc();
        return room;
    }
#endif
    return ::operator new(bytes);
}

// The size alone decides how the room is given back, so bytes must be the number passed to
// allocateRoom and both tests must stay alike. 32768 slots of 8 bytes reach the limit of 262144
// and are unmapped; 32767 go to operator delete.
void freeRoom(void* room, std::size_t bytes) noexcept {
#ifdef __linux__
    if (bytes >= kMappedRoom) {
        ::munmap(room, bytes);
        return;
    }
#endif
    ::operator delete(room);
}

void clsSimpleArray::Packed::append(QStringView text) {
    // Only a fifth unit of "*" packs: "RAIN*" is FourStar, "TRAIN" goes to others, and "RAI*" is a
    // plain Four whose last unit happens to be a star.
    const bool starred = text.size() == 5 && text[4] == QLatin1Char('*');
    if (text.size() == 4 || starred) {
        appendFour(packUnits(text.data()), starred);
        return;
    }
    // Taken before the push below, the size of others is the place the new string will get.
    units.push_back(others.size());
    kinds.push_back(Other);
    others.push_back(text.toString());
}

// The view points into buffer or into others, so it holds only until the buffer is reused or that
// string changes.
QStringView clsSimpleArray::Store::textAt(std::size_t slot, TextBuffer& buffer) const {
    if (kinds[slot] == Other)
        return others[std::size_t(units[slot])];
    std::uint64_t packed = units[slot];
    for (int i = 0; i < 4; ++i, packed >>= 16)
        buffer[std::size_t(i)] = char16_t(packed & 0xFFFF);
    // Written for both packed kinds; the length chosen below decides whether it shows.
    buffer[4] = u'*';
    return QStringView(buffer.data(), kinds[slot] == FourStar ? 5 : 4);
}

// Reads the slot's old kind, so the slot must already hold a valid one. When a packed text
// replaces an Other, the old string stays in others, because erasing it would shift the places
// that other slots refer to.
void clsSimpleArray::Store::set(std::size_t slot, QStringView text) {
    const bool starred = text.size() == 5 && text[4] == QLatin1Char('*');
    if (text.size() == 4 || starred) {
        units[slot] = packUnits(text.data());
        kinds[slot] = starred ? FourStar : Four;
    } else if (kinds[slot] == Other) {
        others[std::size_t(units[slot])] = text.toString();
    } else {
        units[slot] = others.size();
        kinds[slot] = Other;
        others.push_back(text.toString());
    }
}

bool clsSimpleArray::ItemsView::operator==(const ItemsView& other) const {
    if (size() != other.size())
        return false;
    // Two buffers, because both views are alive during the comparison.
    TextBuffer a, b;
    for (int i = 0; i < int(size()); ++i) {
        if (m_list->text(i, a) != other.m_list->text(i, b))
            return false;
    }
    return true;
}

void clsSimpleArray::reportBadIndex(const char* function) const {
    errorlog::report(
        true, QStringLiteral("0"),
        // Marked for translation: the box shows it in the player's language, the log as written.
        QStringLiteral(QT_TRANSLATE_NOOP("ErrorLog", "The selected index number exceeds the number "
                                                     "of elements dimensioned in the array!")),
        QStringLiteral("clsSimpleArray"), QString::fromLatin1(function));
}

// The slot of the live item at index: down the tree to its block, then along the block's bits.
std::size_t clsSimpleArray::find(int index) const {
    // Throughout the descent, block counts the blocks passed over and rest the live items still to
    // skip. With 64, 60 and 64 live, index 130 first passes two blocks (124), leaving rest 6; the
    // third holds 64, more than 6, so the item is its seventh live bit. Needs a valid index and at
    // least one dead slot, as the tree is empty otherwise.
    std::size_t block = 0;
    std::uint32_t rest = std::uint32_t(index);
    for (std::size_t step = std::bit_floor(m_live.size()); step > 0; step >>= 1) {
        if (block + step <= m_live.size() && m_tree[block + step] <= rest) {
            block += step;
            rest -= m_tree[block];
        }
    }
    std::uint64_t bits = m_live[block];
    // Each turn clears the lowest set bit, which leaves the wanted item's bit lowest.
    for (; rest > 0; --rest)
        bits &= bits - 1;
    return block * 64 + std::size_t(std::countr_zero(bits));
}

// Drops the dead slots, keeping the order of the rest.
void clsSimpleArray::compact() {
    if (m_dead == 0)
        return;
    std::size_t kept = 0;
    for (std::size_t slot = 0; slot < m_items.size(); ++slot) {
        if (!(m_live[slot / 64] >> (slot % 64) & 1))
            continue;
        // kept never exceeds slot, so no slot is overwritten before it is read. Places in others
        // are copied unchanged and stay valid.
        m_items.units[kept] = m_items.units[slot];
        m_items.kinds[kept] = m_items.kinds[slot];
        if (!m_data.empty())
            m_data[kept] = m_data[slot];
        ++kept;
    }
    m_items.units.resize(kept);
    m_items.kinds.resize(kept);
    if (!m_data.empty())
        m_data.resize(kept);
    std::vector<std::uint64_t>().swap(m_live);
    std::vector<std::uint32_t>().swap(m_tree);
    m_dead = 0;
}

void clsSimpleArray::setDataAt(std::size_t slot, std::int32_t data) {
    if (m_data.empty()) {
        // An absent array already reads as 0, so writing 0 need not allocate it.
        if (data == 0)
            return;
        m_data.assign(m_items.size(), 0);
    }
    m_data[slot] = data;
}

void clsSimpleArray::AddItem(const QString& vstrItem, int vlngIndex) {
    if (vlngIndex > ListCount()) {
        reportBadIndex("AddItem");
        return;
    }
    if (vlngIndex == ListCount())
        vlngIndex = -1;
    if (ListCount() > 0 && m_sorted) {
        TextBuffer buffer;
        for (int i = 0; i < ListCount(); ++i) {
            // The strict comparison puts a new item after its equals: "CD" added to AB, CD, EF
            // goes to position 2.
            if (QStringView(vstrItem).compare(text(i, buffer), Qt::CaseSensitive) < 0) {
                vlngIndex = i;
                break;
            }
        }
    }

    if (ListCount() == 0)
        m_slots = kFirstSlots;
    else if (ListCount() + 1 > m_slots)
        m_slots = grownSlots(ListCount());

    // Items are rarely added to a list that lost some; the dead slots go first.
    compact();
    // With the dead slots gone, a position is a slot number, which the insertions below rely on.
    if (vlngIndex < 0) {
        const std::size_t slot = m_items.size();
        m_items.units.push_back(0);
        // A placeholder that set() can read: were it Other, set() would write over a string in
        // others.
        m_items.kinds.push_back(Packed::Four);
        m_items.set(slot, vstrItem);
        if (!m_data.empty())
            m_data.push_back(0);
        m_newIndex = ListCount() - 1;
    } else {
        const auto at = std::size_t(vlngIndex);
        m_items.units.insert(m_items.units.begin() + std::ptrdiff_t(at), 0);
        m_items.kinds.insert(m_items.kinds.begin() + std::ptrdiff_t(at), Packed::Four);
        m_items.set(at, vstrItem);
        if (!m_data.empty())
            m_data.insert(m_data.begin() + std::ptrdiff_t(at), 0);
        m_newIndex = vlngIndex;
    }
    ++m_revision;
}

// The sorted setting survives, and the revision is raised rather than reset, so an index built
// earlier still sees that it is stale.
void clsSimpleArray::Clear() {
    // A few large blocks, however many items: freeing them costs no time to speak of.
    m_items = Store();
    std::vector<std::int32_t>().swap(m_data);
    std::vector<std::uint64_t>().swap(m_live);
    std::vector<std::uint32_t>().swap(m_tree);
    m_dead = 0;
    m_slots = 0;
    m_newIndex = -1;
    ++m_revision;
}

void clsSimpleArray::AssignItems(std::vector<QString> items) {
    Packed packed;
    packed.units.reserve(items.size());
    packed.kinds.reserve(items.size());
    for (const QString& item : items)
        packed.append(item);
    AssignItems(std::move(packed));
}

void clsSimpleArray::AssignItems(Packed items) {
    Clear();
    if (items.size() == 0)
        return;
    // Moves into the Packed part of the store, which adds no fields of its own.
    static_cast<Packed&>(m_items) = std::move(items);
    // What appending the items one by one would have left.
    m_slots = kFirstSlots;
    // For 250 items the steps are 101, 202, 303.
    while (ListCount() > m_slots)
        m_slots = grownSlots(m_slots);
    m_newIndex = ListCount() - 1;
    ++m_revision;
}

// A bad index is reported and gives 0, the same value as an item without data.
int clsSimpleArray::ItemData(int vlngIndex) const {
    if (!validIndex(vlngIndex)) {
        reportBadIndex("Get ItemData");
        return 0;
    }
    return dataAt(physical(vlngIndex));
}

void clsSimpleArray::SetItemData(int vlngIndex, int vlngData) {
    if (!validIndex(vlngIndex)) {
        reportBadIndex("Let ItemData");
        return;
    }
    // The revision stays as it is, since it does not cover item data.
    setDataAt(physical(vlngIndex), vlngData);
}

QString clsSimpleArray::List(int vlngIndex) const {
    if (!validIndex(vlngIndex)) {
        reportBadIndex("Get List");
        return {};
    }
    return itemText(vlngIndex);
}

void clsSimpleArray::SetList(int vlngIndex, const QString& vstrItem) {
    if (!validIndex(vlngIndex)) {
        reportBadIndex("Let List");
        return;
    }
    // The item keeps its position and data, even in a sorted list.
    m_items.set(physical(vlngIndex), vstrItem);
    ++m_revision;
}

QString clsSimpleArray::Text() const {
    // After a failed search m_newIndex is -1, which gives an empty text without an error report.
    return validIndex(m_newIndex) ? itemText(m_newIndex) : QString();
}

// Expects the item count to have dropped already.
void clsSimpleArray::afterRemoval() {
    m_newIndex = ListCount() - 1;
    if (ListCount() == 0) {
        // Clear resets m_newIndex and raises the revision itself, hence the early return.
        Clear();
        return;
    }
    // With 202 slots, 102 items leave 100 spare and nothing changes; at 101 items the spare are
    // 101, and the slots shrink to 101.
    if (m_slots - ListCount() > kSpareSlots)
        m_slots = ListCount();
    ++m_revision;
}

void clsSimpleArray::RemoveItem(int vlngIndex) {
    if (!validIndex(vlngIndex)) {
        reportBadIndex("RemoveItem");
        return;
    }
    const std::size_t slot = physical(vlngIndex);
    if (m_dead == 0) {
        // The first removal since the last compaction: every slot live.
        const std::size_t blocks = (m_items.size() + 63) / 64;
        m_live.assign(blocks, ~std::uint64_t(0));
        // The last block may be partial: 130 items give three blocks, the last with only its two
        // lowest bits set. Bits past the end would be counted as live items.
        if (m_items.size() % 64)
            m_live.back() = (std::uint64_t(1) << (m_items.size() % 64)) - 1;
        m_tree.assign(blocks + 1, 0);
        for (std::size_t node = 1; node <= blocks; ++node) {
            // Builds the tree in one pass: children have lower numbers than their parent, so a
            // node's count is complete when it is passed on. Node 6 has lowest bit 2 and adds to
            // node 8. Node 0 is unused.
            m_tree[node] += std::uint32_t(std::popcount(m_live[node - 1]));
            const std::size_t parent = node + (node & (0 - node));
            if (parent <= blocks)
                m_tree[parent] += m_tree[node];
        }
    }
    m_live[slot / 64] &= ~(std::uint64_t(1) << (slot % 64));
    // Takes one off each node whose range covers this block.
    for (std::size_t node = slot / 64 + 1; node <= m_live.size(); node += node & (0 - node))
        --m_tree[node];
    ++m_dead;
    // Empties the string but keeps its entry, so the places of later strings do not shift.
    if (m_items.kinds[slot] == Packed::Other)
        m_items.others[std::size_t(m_items.units[slot])].clear();
    if (!m_data.empty())
        m_data[slot] = 0;
    // Of 100 slots, the 51st removal compacts, so the cost of compacting is spread over many
    // removals.
    if (2 * m_dead > m_items.size())
        compact();
    afterRemoval();
}

// Removes every item for which matches(index) holds, keeping the order of the rest, in one pass.
void clsSimpleArray::removeWhere(const auto& matches) {
    // Makes index and slot equal, so a matcher may use its argument as either.
    compact();
    std::size_t kept = 0;
    const std::size_t n = m_items.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Called once per item in ascending order, before slot i can be overwritten and while the
        // count is still the old one.
        if (matches(int(i)))
            continue;
        if (kept != i) {
            m_items.units[kept] = m_items.units[i];
            m_items.kinds[kept] = m_items.kinds[i];
            if (!m_data.empty())
                m_data[kept] = m_data[i];
        }
        ++kept;
    }
    // Without a match, the revision and m_newIndex stay untouched.
    if (kept == n)
        return;
    m_items.units.resize(kept);
    m_items.kinds.resize(kept);
    if (!m_data.empty())
        m_data.resize(kept);
    afterRemoval();
}

void clsSimpleArray::RemoveItemsMatching(const QString& vstrItem) {
    // The upper-case mapping of whole strings can lengthen them, so "straße" also matches
    // "STRASSE".
    const QString wanted = vstrItem.toUpper();
    removeWhere([&](int i) { return itemText(i).toUpper() == wanted; });
}

void clsSimpleArray::RemoveItemDataMatching(int vlngData) {
    // A value of 0 also removes the items that never had data set.
    removeWhere([&](int i) { return dataAt(std::size_t(i)) == vlngData; });
}

// The first of several equal items stays, as spelled: Anna, ANNA, Bert leaves Anna, Bert. This
// relies on removeWhere asking in list order.
void clsSimpleArray::RemoveDuplicates() {
    QSet<QString> seen;
    removeWhere([&](int i) {
        const QString key = itemText(i).toUpper();
        if (seen.contains(key))
            return true;
        seen.insert(key);
        return false;
    });
}

// Leaves the position in m_newIndex, where Text() picks it up, or -1 when nothing is found.
// Without vblnExactMatch a part of the item is enough.
bool clsSimpleArray::FindItem(const QString& vstrItem, bool vblnExactMatch) {
    m_newIndex = -1;
    const QString wanted = vstrItem.toUpper();
    for (int i = 0; i < ListCount(); ++i) {
        const QString item = itemText(i).toUpper();
        if (vblnExactMatch ? item == wanted : item.contains(wanted)) {
            m_newIndex = i;
            return true;
        }
    }
    return false;
}

bool clsSimpleArray::FindItemData(int vlngData) {
    m_newIndex = -1;
    for (int i = 0; i < ListCount(); ++i) {
        if (dataAt(physical(i)) == vlngData) {
            m_newIndex = i;
            return true;
        }
    }
    return false;
}

// Marks the match with data 1 and passes over items whose data is not 0, so repeated calls give
// one match after another until -1. A fresh search needs the data back at 0. The match is returned
// only; m_newIndex is left at -1.
int clsSimpleArray::FindStringAll(const QString& vstrPattern) {
    m_newIndex = -1;
    const WildcardPattern pattern(vstrPattern);
    TextBuffer buffer;
    for (int i = 0; i < ListCount(); ++i) {
        const std::size_t slot = physical(i);
        if (dataAt(slot) == 0 && pattern.matches(m_items.textAt(slot, buffer))) {
            setDataAt(slot, 1);
            return i;
        }
    }
    return -1;
}

int clsSimpleArray::FindString(const QString& vstrPattern, int /*vlngIndex*/) {
    // FindStringAll resets m_newIndex, so it is saved here and put back; the found item is still
    // marked.
    const int keep = m_newIndex;
    const int found = FindStringAll(vstrPattern);
    m_newIndex = keep;
    return found;
}

// Sets no mark, so the same call gives the same match again; a skip index of -1 leaves out no
// item.
int clsSimpleArray::FindStringOld(const QString& vstrPattern, int vlngSkipIndex) {
    m_newIndex = -1;
    const WildcardPattern pattern(vstrPattern);
    TextBuffer buffer;
    for (int i = 0; i < ListCount(); ++i) {
        if (i != vlngSkipIndex && pattern.matches(text(i, buffer)))
            return i;
    }
    return -1;
}

// Sets each item's data to its length if the given letters can spell it, each used once, and to 0
// otherwise, replacing earlier data. From "TRAINS", "RAIN" gets 4, while "TART" gets 0 for want of
// a second T. The returned text is empty; the data is the result.
QString clsSimpleArray::FindRandom(const QString& vstrLetters) {
    // Code points, so that a letter made of two UTF-16 units counts as one.
    const QList<uint> letters = vstrLetters.toUcs4();
    for (int i = 0; i < ListCount(); ++i) {
        const QList<uint> item = itemText(i).toUcs4();
        QVarLengthArray<bool, 64> used(letters.size());
        std::fill(used.begin(), used.end(), false);
        // Items shorter than four letters get 0 whatever the letters are.
        bool fits = item.size() >= 4;
        for (qsizetype c = 0; fits && c < item.size(); ++c) {
            fits = false;
            for (qsizetype l = 0; l < letters.size(); ++l) {
                if (!used[l] && letters[l] == item[c]) {
                    used[l] = true;
                    fits = true;
                    break;
                }
            }
        }
        setDataAt(physical(i), fits ? static_cast<std::int32_t>(item.size()) : 0);
    }
    return {};
}
