// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics reader on any file, in memory: it reads the writer's lines and no others, a
// whole file only when every line is one, and what the writer writes of anything recorded,
// within any limit, reads back as written.
#include "fuzz_support.h"
#include "game/statistics.h"

#include <algorithm>

namespace {

QByteArray fileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// Lines in order, blank ones and the header left out: an older version's file is written back
// under the current version's header.
QList<QByteArray> sorted(QList<QByteArray> lines) {
    lines.removeIf([](const QByteArray& line) {
        return line.trimmed().isEmpty() || line.startsWith("Quintrel statistics ");
    });
    std::sort(lines.begin(), lines.end());
    return lines;
}

QList<QByteArray> utf8(const QStringList& lines) {
    QList<QByteArray> bytes;
    for (const QString& line : lines)
        bytes << line.toUtf8();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const OwnFile<Statistics> read = Statistics::fromLines(ownFileLines(bytes));
    const QList<QByteArray> given = plainByteLines(bytes);
    const QList<QByteArray> written = utf8(read.value.toLines());
    // Every record read is a line of the file; a whole file is nothing but those and the header.
    for (const QByteArray& line : written.mid(1))
        FUZZ_CHECK(given.contains(line), QString::fromUtf8(line));
    if (read.verdict == FileVerdict::Whole)
        FUZZ_CHECK(sorted(written) == sorted(given), QString::fromUtf8(bytes));
    for (const auto& [key, s] : read.value.all()) {
        FUZZ_CHECK(s.solvedUnassisted <= s.solved && s.currentStreak <= s.longestStreak,
                   key.dictionary);
        FUZZ_CHECK(s.medianMs().has_value() == !s.timesMs.empty(), key.dictionary);
    }

    // What is recorded, at and past the limits, writes to a file that reads back as it was.
    Statistics more = read.value;
    const StatisticsKey key{fuzzText(bytes.left(8)), fuzzText(bytes.mid(8, 4))};
    more.recordStarted(key);
    qint64 ms = 0;
    for (const char b : bytes.left(8))
        ms = ms << 8 | static_cast<unsigned char>(b);
    more.recordSolved(key, ms, size % 3 == 0);
    if (size % 5 == 0)
        more.recordAbandoned(key);
    const OwnFile<Statistics> again =
        Statistics::fromLines(ownFileLines(fileBytes(more.toLines())));
    FUZZ_CHECK(again.verdict == FileVerdict::Whole && again.value == more,
               more.toLines().join(u'|'));

    // Within a smaller limit the least played keys stay out; the rest read back whole.
    const qint64 limit = qint64(size) * 3 / 4;
    const QByteArray within = fileBytes(more.toLines(limit));
    const OwnFile<Statistics> kept = Statistics::fromLines(ownFileLines(within));
    FUZZ_CHECK(within.size() <= std::max<qint64>(limit, fileBytes({more.toLines().front()}).size()),
               QString::number(within.size()));
    for (const auto& [k, s] : kept.value.all())
        FUZZ_CHECK(more.of(k) == s, k.dictionary);
    return 0;
}
