// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scheme name list on any file: every line ending in ".col", without that ending, each name
// once; and adding a scheme to any file keeps every byte it held.
#include "fuzz_support.h"
#include "settings/scheme_file.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const InputCleanup cleanup;
    const QByteArray bytes = fuzzBytes(data, size);
    const QString path = fuzzFolder() + QStringLiteral("all.col");
    writeFuzzFile(path, bytes);

    const QStringList lines = plainLines(plainDecoded(bytes));
    QStringList expected;
    for (const QString& line : lines) {
        if (line.size() > 4 && line.endsWith(QLatin1String(".col")) &&
            !expected.contains(line.chopped(4)))
            expected.append(line.chopped(4));
    }
    const bool wide = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
                      bytes.startsWith(QByteArray("\0\0\xFE\xFF", 4));

    const QStringList names = schemeNames(path);
    FUZZ_CHECK(names == expected, QStringLiteral("%1 names, expected %2: %3 / %4")
                                      .arg(names.size())
                                      .arg(expected.size())
                                      .arg(names.join(u'|'), expected.join(u'|')));

    // A name the file already holds (any case) is refused and changes nothing; any other is
    // appended as a whole block after the lines that were there.
    QString name = lines.isEmpty() || size % 3 == 0 ? QStringLiteral("Fuzzed")
                                                    : lines.first().left(20).toUpper();
    // Add drops one ".col" ending, in any case; the scheme is known under what is left.
    QString listed = name;
    if (listed.endsWith(QLatin1String(".col"), Qt::CaseInsensitive))
        listed.chop(4);
    SchemeTable table{};
    MakeScheme(RGB(200, 180, 140), int(size % 400) - 100, table);
    const bool known = std::any_of(expected.begin(), expected.end(), [&](const QString& n) {
        return n.compare(listed, Qt::CaseInsensitive) == 0;
    });
    const SchemeEditResult added = AddScheme(path, name, table);
    const bool latin1Misfit = !QByteArrayView(bytes).isValidUtf8() &&
                              std::any_of(listed.cbegin(), listed.cend(),
                                          [](QChar c) { return c.toLower().unicode() > 0xFF; });
    if (known || listed.isEmpty() || wide || latin1Misfit) {
        FUZZ_CHECK(!added.ok && readFuzzFile(path) == bytes,
                   name + QLatin1String(": ") + added.message);
        return 0;
    }
    FUZZ_CHECK(added.ok, name + QLatin1String(": ") + added.message);
    const QByteArray afterBytes = readFuzzFile(path);
    FUZZ_CHECK(afterBytes.startsWith(bytes), name + QLatin1String(": bytes changed"));
    const QStringList after = plainLines(plainDecoded(afterBytes));
    FUZZ_CHECK(after.mid(0, lines.size()) == lines, name + QLatin1String(": lines changed"));
    QStringList block{listed.toLower() + QStringLiteral(".col")};
    for (int i = 0; i < kStoredSchemeColours; ++i) {
        block.append(QStringLiteral(" %1; %2; %3")
                         .arg(table[i] & 0xFF)
                         .arg((table[i] >> 8) & 0xFF)
                         .arg((table[i] >> 16) & 0xFF));
    }
    FUZZ_CHECK(after.mid(lines.size()) == block,
               name + QLatin1String(": block not appended whole"));
    FUZZ_CHECK(schemeNames(path) == names + QStringList{listed.toLower()}, name);
    return 0;
}
