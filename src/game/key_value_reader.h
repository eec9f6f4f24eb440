// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading back what the writers of the player's files write: whole numbers, and "key value" lines
// that may come in any order, each key read once.
#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QStringView>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

// The writers never pad a number; the saved game's reader has always taken padded ones too.
enum class LeadingZeros { Refused, Allowed };

// A whole decimal number within low..high (0 <= low <= high): digits only, no sign and no blank,
// and no leading zero unless zeros is Allowed, when it may have as many digits as high has.
// Nothing for anything else, however many digits it has.
std::optional<qint64> readNumber(QStringView text, qint64 low, qint64 high,
                                 LeadingZeros zeros = LeadingZeros::Refused);
// Numbers with one blank between each, each read as readNumber reads it; nothing when any of
// them is damaged.
std::optional<std::vector<qint64>> readNumbers(QStringView text, qint64 low, qint64 high,
                                               LeadingZeros zeros = LeadingZeros::Refused);

// Lines of a key, one blank, and its value (the rest of the line, blanks and all), taken by the
// key's own reader. A key's first good line counts; a damaged one changes nothing and leaves the
// key to a later line.
class KeyValueReader {
public:
    // Reads the value into the caller's record; false for a damaged value, which it leaves alone.
    using Take = std::function<bool(QStringView value)>;
    // Whether every whole file has a line of the key, or only some do.
    enum class Presence { Always, Optional };
    struct Key {
        QLatin1StringView name;
        Take take;
        Presence presence = Presence::Always;
    };
    explicit KeyValueReader(std::vector<Key> keys);

    // False for a damaged line: one of no key given, without a blank after its key, of a key read
    // already, or with a value its key's reader refuses.
    bool take(QStringView line);
    // The keys every whole file has of which no line was read, in the order given.
    QList<QLatin1StringView> missing() const;

private:
    std::vector<Key> m_keys;
    std::vector<char> m_read; // one a key
};
