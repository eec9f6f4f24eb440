// The scheme name list on any file: the text before the first ".col" of every line holding it;
// and adding a scheme to any file keeps every line it held.
#include "fuzz_support.h"
#include "settings/scheme_file.h"

#include <QRegularExpression>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const QString path = fuzzFolder() + QStringLiteral("all.col");
    writeFuzzFile(path, bytes);

    static const QRegularExpression named(QStringLiteral("^(.*?)\\.col"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QStringList lines = plainLines(plainDecoded(bytes));
    QStringList expected;
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = named.match(line);
        if (m.hasMatch())
            expected.append(m.captured(1));
    }

    const QStringList names = schemeNames(path);
    FUZZ_CHECK(names == expected, QStringLiteral("%1 names, expected %2: %3 / %4")
                                      .arg(names.size())
                                      .arg(expected.size())
                                      .arg(names.join(u'|'), expected.join(u'|')));

    // A name the file already holds (any case) is refused and changes nothing; any other is
    // appended as a whole block after the lines that were there.
    const QString name = lines.isEmpty() || size % 3 == 0 ? QStringLiteral("Fuzzed")
                                                          : lines.first().left(20).toUpper();
    SchemeTable table{};
    MakeScheme(RGB(200, 180, 140), int(size % 400) - 100, table);
    const bool known = std::any_of(expected.begin(), expected.end(), [&](const QString& n) {
        return n.compare(name, Qt::CaseInsensitive) == 0;
    });
    const SchemeEditResult added = AddScheme(path, name, table);
    if (known || name.isEmpty()) {
        FUZZ_CHECK(!added.ok && readFuzzFile(path) == bytes,
                   name + QLatin1String(": ") + added.message);
        return 0;
    }
    FUZZ_CHECK(added.ok, name + QLatin1String(": ") + added.message);
    const QStringList after = plainLines(plainDecoded(readFuzzFile(path)));
    FUZZ_CHECK(after.mid(0, lines.size()) == lines, name + QLatin1String(": lines changed"));
    QStringList block{name.toLower() + QStringLiteral(".col")};
    for (int i = 0; i < kStoredSchemeColours; ++i) {
        block.append(QStringLiteral(" %1; %2; %3")
                         .arg(table[i] & 0xFF)
                         .arg((table[i] >> 8) & 0xFF)
                         .arg((table[i] >> 16) & 0xFF));
    }
    FUZZ_CHECK(after.mid(lines.size()) == block,
               name + QLatin1String(": block not appended whole"));
    FUZZ_CHECK(schemeNames(path) == names + QStringList{name.toLower().section(".col", 0, 0)},
               name);
    return 0;
}
