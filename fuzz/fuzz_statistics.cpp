// The statistics reader on any file: it reads exactly what the writer writes or gives fresh
// statistics, and what it writes reads back the same.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const QString path = fuzzFolder() + QStringLiteral("statistics.txt");
    writeFuzzFile(path, bytes);

    const Statistics read = Statistics::load(path);
    const QStringList lines = plainLines(plainDecoded(bytes));
    // Read only when the file holds what the writer would write for it, lines in any order.
    if (read == Statistics()) {
        FUZZ_CHECK(!Statistics::fromLines(lines) || Statistics::fromLines(lines) == Statistics(),
                   lines.join(u'|'));
    } else {
        QStringList written = read.toLines();
        QStringList given = lines;
        std::sort(written.begin(), written.end());
        std::sort(given.begin(), given.end());
        FUZZ_CHECK(written == given, lines.join(u'|'));
    }
    for (const auto& [key, s] : read.all()) {
        FUZZ_CHECK(s.solvedUnassisted <= s.solved && s.currentStreak <= s.longestStreak,
                   key.dictionary);
        FUZZ_CHECK(s.medianMs().has_value() == !s.timesMs.empty(), key.dictionary);
    }

    // What is recorded and saved reads back as it was.
    Statistics more = read;
    const StatisticsKey key{QString::fromUtf8(bytes.left(8)), QString::fromUtf8(bytes.mid(8, 4))};
    more.recordStarted(key);
    more.recordSolved(key, qint64(size) * 1000, size % 3 == 0);
    if (size % 5 == 0)
        more.recordAbandoned(key);
    FUZZ_CHECK(more.save(path), path);
    FUZZ_CHECK(readFuzzFile(path) == fileBytes(more.toLines()), path);
    FUZZ_CHECK(Statistics::load(path) == more, more.toLines().join(u'|'));
    return 0;
}
