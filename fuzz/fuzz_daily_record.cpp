// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The daily record's reader on any bytes, in memory: what it reads is written back whole, and any
// days recorded, at and past the calendar's ends, read back as recorded.
#include "fuzz_support.h"
#include "game/daily_record.h"

#include <QDataStream>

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
    const OwnFile<DailyRecord> read = DailyRecord::fromLines(ownFileLines(bytes));
    const QList<QByteArray> given = plainByteLines(bytes);
    for (const QString& line : read.value.toLines().mid(1))
        FUZZ_CHECK(given.contains(line.toUtf8()), line);
    const OwnFile<DailyRecord> again =
        DailyRecord::fromLines(ownFileLines(fileBytes(read.value.toLines())));
    FUZZ_CHECK(again.verdict == FileVerdict::Whole && again.value == read.value,
               QString::fromUtf8(bytes));

    // Days of any number: those the file can name are kept, the others passed over.
    DailyRecord record = read.value;
    QDataStream in(bytes);
    int named = record.daysSolved();
    while (!in.atEnd()) {
        qint64 julian = 0;
        in >> julian;
        const QDate day = QDate::fromJulianDay(julian % 10'000'000);
        const bool known = record.isSolved(day);
        record.recordSolved(day);
        named += !known && day.isValid() && day.year() >= 1 && day.year() <= 9999;
    }
    FUZZ_CHECK(record.daysSolved() == named, QString::number(named));
    const OwnFile<DailyRecord> back =
        DailyRecord::fromLines(ownFileLines(fileBytes(record.toLines())));
    FUZZ_CHECK(back.verdict == FileVerdict::Whole && back.value == record,
               record.toLines().join(u'|'));
    return 0;
}
