#include "dictionary/simple_array.h"

#include "dictionary/error_log.h"
#include "dictionary/wildcard.h"

#include <QSet>
#include <QVarLengthArray>

namespace {

constexpr int kFirstSlots = 101;
constexpr int kSpareSlots = 100;

// The slots after an item that did not fit was added at lastIndex: indexes 0 to lastIndex + 100,
// so that exactly 100 spare slots follow it, as the first allocation leaves 100 after item 0.
constexpr int grownSlots(int lastIndex) {
    return lastIndex + kSpareSlots + 1;
}

} // namespace

void clsSimpleArray::reportBadIndex(const char* function) const {
    errorlog::report(
        true, QStringLiteral("0"),
        QStringLiteral(
            "The selected index number exceeds the number of elements dimensioned in the array!"),
        QStringLiteral("clsSimpleArray"), QString::fromLatin1(function));
}

void clsSimpleArray::AddItem(const QString& vstrItem, int vlngIndex) {
    if (vlngIndex > ListCount()) {
        reportBadIndex("AddItem");
        return;
    }
    if (vlngIndex == ListCount())
        vlngIndex = -1;
    if (!m_items.empty() && m_sorted) {
        for (int i = 0; i < ListCount(); ++i) {
            if (QString::compare(m_items[i], vstrItem, Qt::CaseSensitive) > 0) {
                vlngIndex = i;
                break;
            }
        }
    }

    if (m_items.empty())
        m_slots = kFirstSlots;
    else if (ListCount() + 1 > m_slots)
        m_slots = grownSlots(ListCount());

    if (vlngIndex < 0) {
        m_items.push_back(vstrItem);
        m_data.push_back(0);
        m_newIndex = ListCount() - 1;
    } else {
        m_items.insert(m_items.begin() + vlngIndex, vstrItem);
        m_data.insert(m_data.begin() + vlngIndex, 0);
        m_newIndex = vlngIndex;
    }
    ++m_revision;
}

void clsSimpleArray::Clear() {
    std::vector<QString>().swap(m_items);
    std::vector<std::int32_t>().swap(m_data);
    m_slots = 0;
    m_newIndex = -1;
    ++m_revision;
}

void clsSimpleArray::AssignItems(std::vector<QString> items) {
    Clear();
    if (items.empty())
        return;
    m_items = std::move(items);
    m_data.assign(m_items.size(), 0);
    // What appending the items one by one would have left.
    m_slots = kFirstSlots;
    while (ListCount() > m_slots)
        m_slots = grownSlots(m_slots);
    m_newIndex = ListCount() - 1;
    ++m_revision;
}

int clsSimpleArray::ItemData(int vlngIndex) const {
    if (!validIndex(vlngIndex)) {
        reportBadIndex("Get ItemData");
        return 0;
    }
    return m_data[vlngIndex];
}

void clsSimpleArray::SetItemData(int vlngIndex, int vlngData) {
    if (!validIndex(vlngIndex)) {
        reportBadIndex("Let ItemData");
        return;
    }
    m_data[vlngIndex] = vlngData;
}

QString clsSimpleArray::List(int vlngIndex) const {
    if (!validIndex(vlngIndex)) {
        reportBadIndex("Get List");
        return {};
    }
    return m_items[vlngIndex];
}

void clsSimpleArray::SetList(int vlngIndex, const QString& vstrItem) {
    if (!validIndex(vlngIndex)) {
        reportBadIndex("Let List");
        return;
    }
    m_items[vlngIndex] = vstrItem;
    ++m_revision;
}

QString clsSimpleArray::Text() const {
    return validIndex(m_newIndex) ? m_items[m_newIndex] : QString();
}

void clsSimpleArray::afterRemoval() {
    m_newIndex = ListCount() - 1;
    if (m_items.empty()) {
        Clear();
        return;
    }
    if (m_slots - ListCount() > kSpareSlots)
        m_slots = ListCount();
    ++m_revision;
}

void clsSimpleArray::RemoveItem(int vlngIndex) {
    if (!validIndex(vlngIndex)) {
        reportBadIndex("RemoveItem");
        return;
    }
    m_items.erase(m_items.begin() + vlngIndex);
    m_data.erase(m_data.begin() + vlngIndex);
    afterRemoval();
}

// Removes every item for which matches(index) holds, keeping the order of the rest, in one pass.
void clsSimpleArray::removeWhere(const auto& matches) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (matches(i))
            continue;
        if (kept != i) {
            m_items[kept] = std::move(m_items[i]);
            m_data[kept] = m_data[i];
        }
        ++kept;
    }
    if (kept == m_items.size())
        return;
    m_items.resize(kept);
    m_data.resize(kept);
    afterRemoval();
}

void clsSimpleArray::RemoveItemsMatching(const QString& vstrItem) {
    const QString wanted = vstrItem.toUpper();
    removeWhere([&](std::size_t i) { return m_items[i].toUpper() == wanted; });
}

void clsSimpleArray::RemoveItemDataMatching(int vlngData) {
    removeWhere([&](std::size_t i) { return m_data[i] == vlngData; });
}

void clsSimpleArray::RemoveDuplicates() {
    QSet<QString> seen;
    removeWhere([&](std::size_t i) {
        const QString key = m_items[i].toUpper();
        if (seen.contains(key))
            return true;
        seen.insert(key);
        return false;
    });
}

bool clsSimpleArray::FindItem(const QString& vstrItem, bool vblnExactMatch) {
    m_newIndex = -1;
    const QString wanted = vstrItem.toUpper();
    for (int i = 0; i < ListCount(); ++i) {
        const QString item = m_items[i].toUpper();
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
        if (m_data[i] == vlngData) {
            m_newIndex = i;
            return true;
        }
    }
    return false;
}

int clsSimpleArray::FindStringAll(const QString& vstrPattern) {
    m_newIndex = -1;
    const WildcardPattern pattern(vstrPattern);
    for (int i = 0; i < ListCount(); ++i) {
        if (m_data[i] == 0 && pattern.matches(m_items[i])) {
            m_data[i] = 1;
            return i;
        }
    }
    return -1;
}

int clsSimpleArray::FindString(const QString& vstrPattern, int /*vlngIndex*/) {
    const int keep = m_newIndex;
    const int found = FindStringAll(vstrPattern);
    m_newIndex = keep;
    return found;
}

int clsSimpleArray::FindStringOld(const QString& vstrPattern, int vlngSkipIndex) {
    m_newIndex = -1;
    const WildcardPattern pattern(vstrPattern);
    for (int i = 0; i < ListCount(); ++i) {
        if (i != vlngSkipIndex && pattern.matches(m_items[i]))
            return i;
    }
    return -1;
}

QString clsSimpleArray::FindRandom(const QString& vstrLetters) {
    const QList<uint> letters = vstrLetters.toUcs4();
    for (int i = 0; i < ListCount(); ++i) {
        const QList<uint> item = m_items[i].toUcs4();
        QVarLengthArray<bool, 64> used(letters.size());
        std::fill(used.begin(), used.end(), false);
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
        m_data[i] = fits ? static_cast<std::int32_t>(item.size()) : 0;
    }
    return {};
}
