// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two scheme readers on any file: what they fill agrees with the stored lines, with each
// other, and with the failure rules.
#include "fuzz_support.h"
#include "settings/scheme_file.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

// Marks an entry nobody has set: the top byte is never set in a plain colour.
constexpr ColourValue kUnset = 0xFE000000u;
constexpr ColourValue kSystemWindowColour = kSystemColourFlag | 5;

QStringList fileLines(const QByteArray& bytes) {
    return plainLines(plainDecoded(bytes));
}

// A colour field as a number: blanks and tabs dropped, the longest leading decimal number
// (sign, digits, point, exponent with e or d) rounded half to even; nothing when negative or
// beyond 32 bits.
std::optional<qint64> expectedFieldValue(QString field) {
    field.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eEdD][+-]?\\d+)?"),
        QRegularExpression::NoPatternOption);
    const QRegularExpressionMatch m = number.match(field);
    if (!m.hasMatch())
        return 0;
    QByteArray text = m.captured(0).toLatin1();
    text.replace('d', 'e').replace('D', 'e');
    const double rounded = std::nearbyint(std::strtod(text.constData(), nullptr));
    if (rounded == 0)
        return 0;
    if (rounded < 0 || rounded > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint64(rounded);
}

struct Channels {
    qint64 r, g, b;
    ColourValue colour() const { return composeRgb(r, g, b); }
};

std::optional<Channels> expectedChannels(const QString& line) {
    const QStringList fields = line.split(QLatin1Char(';'));
    if (fields.size() < 3)
        return std::nullopt;
    const auto r = expectedFieldValue(fields.at(0));
    const auto g = expectedFieldValue(fields.at(1));
    const auto b = expectedFieldValue(fields.at(2));
    if (!r || !g || !b)
        return std::nullopt;
    return Channels{*r, *g, *b};
}

SchemeTable unsetTable() {
    SchemeTable t;
    t.fill(kUnset);
    return t;
}

QString hex(ColourValue c) {
    return QString::number(c, 16);
}

// After a failure the entries set so far keep their new values: a run from entry 0, then
// nothing set.
void checkSetPrefix(const SchemeTable& t, const QString& name) {
    int i = 0;
    while (i < kStoredSchemeColours && t[i] != kUnset)
        ++i;
    for (int j = i; j < kSchemeColourCount; ++j)
        FUZZ_CHECK(t[j] == kUnset, name + QStringLiteral(": entry %1 set after a gap").arg(j));
}

// The derived entries start from the numbers as read, before they are taken into 0..255.
ColourValue lightened(const Channels& c) {
    const auto up = [](qint64 v) { return v + 32 > 256 ? 254 : v + 32; };
    return composeRgb(up(c.r), up(c.g), up(c.b));
}

ColourValue darkened(const Channels& c) {
    const auto down = [](qint64 v) { return v - 32 < 1 ? 8 : v - 32; };
    return composeRgb(down(c.r), down(c.g), down(c.b));
}

} // namespace

// Input: one byte choosing the key to look up (a fixed key or one of the file's own lines),
// then the bytes of all.col.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InputCleanup cleanup;
    if (size == 0)
        return 0;
    const QByteArray bytes = fuzzBytes(data + 1, size - 1);
    const QStringList lines = fileLines(bytes);
    QString name;
    if (data[0] < 16)
        name = QStringLiteral("xp.col");
    else if (data[0] < 24)
        name = data[0] % 2 ? QStringLiteral("default.col") : QStringLiteral("Default.COL");
    else if (!lines.isEmpty())
        name = lines.at(data[0] % lines.size());
    const QString path = fuzzFolder() + QStringLiteral("all.col");
    writeFuzzFile(path, bytes);

    // The block as stored: the lines after the first header equal to the key; only a line
    // ending in ".col" is a header.
    const bool header = name.size() > 4 && name.endsWith(QLatin1String(".col"));
    const qsizetype start = header ? lines.indexOf(name) : -1;
    std::optional<Channels> stored[kStoredSchemeColours];
    int readable = 0; // leading colour lines that can be read
    if (start >= 0) {
        for (int i = 0; i < kStoredSchemeColours && start + 1 + i < lines.size(); ++i)
            stored[i] = expectedChannels(lines.at(start + 1 + i));
        while (readable < kStoredSchemeColours && stored[readable])
            ++readable;
    }

    SchemeTable loaded = unsetTable();
    const SchemeLoadResult load = LoadColScheme(path, name, loaded);
    FUZZ_CHECK(loaded[13] == kUnset, name);
    if (load.ok) {
        FUZZ_CHECK(start >= 0 && start + kStoredSchemeColours < lines.size(), name);
        for (int i = 0; i < kStoredSchemeColours; ++i) {
            if (i == 3)
                FUZZ_CHECK(loaded[3] == lightened(*stored[2]), hex(loaded[3]));
            else if (i == 5)
                FUZZ_CHECK(loaded[5] == darkened(*stored[4]), hex(loaded[5]));
            else
                FUZZ_CHECK(stored[i] && loaded[i] == stored[i]->colour(),
                           name + QStringLiteral(" entry %1: %2").arg(i).arg(hex(loaded[i])));
        }
    } else {
        FUZZ_CHECK(load.message ==
                       QStringLiteral("Colour Scheme: ") + name + QStringLiteral(" not found"),
                   load.message);
        checkSetPrefix(loaded, name);
        // It failed at an entry it had to read; 3 and 5 are never read.
        bool unreadable = start < 0;
        for (int i = 0; i < kStoredSchemeColours && !unreadable; ++i)
            unreadable = i != 3 && i != 5 && !stored[i];
        FUZZ_CHECK(unreadable, name + QStringLiteral(" failed with a readable block"));
    }

    SchemeTable preview = unsetTable();
    const SchemePreviewResult read = ReadScheme(path, name, preview);
    FUZZ_CHECK(preview[13] == kUnset, name);
    if (name.toLower() == QLatin1String("default.col")) {
        FUZZ_CHECK(read.ok && read.base == kSystemWindowColour, name);
        for (int i = 0; i < kSchemeColourCount; ++i) {
            const ColourValue want = i == 2 || i == 4 ? kSystemWindowColour : i == 3 ? 0 : kUnset;
            FUZZ_CHECK(preview[i] == want, QStringLiteral("default entry %1").arg(i));
        }
    } else if (read.ok) {
        FUZZ_CHECK(readable == kStoredSchemeColours, name);
        for (int i = 0; i < kStoredSchemeColours; ++i)
            FUZZ_CHECK(preview[i] == stored[i]->colour(),
                       QStringLiteral("preview entry %1").arg(i));
        FUZZ_CHECK(read.base == preview[2], hex(read.base));
        // Whatever the preview can read, the loader reads too, and alike but for 3 and 5.
        FUZZ_CHECK(load.ok, name);
        for (int i = 0; i < kStoredSchemeColours; ++i)
            FUZZ_CHECK(i == 3 || i == 5 || loaded[i] == preview[i], QString::number(i));
    } else {
        FUZZ_CHECK(read.base == 0 && read.message == QStringLiteral("Color Scheme: ") + name +
                                                         QStringLiteral(" not found"),
                   read.message);
        FUZZ_CHECK(readable < kStoredSchemeColours, name);
        checkSetPrefix(preview, name);
        for (int i = 0; i < kStoredSchemeColours && preview[i] != kUnset; ++i)
            FUZZ_CHECK(stored[i] && preview[i] == stored[i]->colour(), QString::number(i));
    }
    return 0;
}
