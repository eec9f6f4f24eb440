// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window settings' reader on any bytes, in memory: every setting read is one the file names,
// and any settings, at and past every limit, are written so that they read back as the writer
// says it keeps them.
#include "fuzz_support.h"
#include "settings/window_settings.h"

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
    const OwnFile<WindowSettings> read = windowSettingsFromLines(ownFileLines(bytes));
    const QList<QByteArray> given = plainByteLines(bytes);
    // A setting that is not the default came from a line of its own.
    const QStringList lines = windowSettingsLines(read.value);
    const QStringList defaults = windowSettingsLines(WindowSettings{});
    for (const QString& line : lines.mid(1)) {
        if (!defaults.contains(line))
            FUZZ_CHECK(given.contains(line.toUtf8()), line);
    }
    FUZZ_CHECK(storableWindowSettings(read.value) == read.value, lines.join(u'|'));
    const OwnFile<WindowSettings> again = windowSettingsFromLines(ownFileLines(fileBytes(lines)));
    FUZZ_CHECK(again.verdict == FileVerdict::Whole && again.value == read.value, lines.join(u'|'));

    QDataStream in(bytes);
    qint32 width = 0, height = 0;
    quint8 flags = 0;
    in >> width >> height >> flags;
    const WindowSettings made{QSize(width, height), bool(flags & 1), bool(flags & 2),
                              fuzzText(bytes.mid(9))};
    const QStringList written = windowSettingsLines(made);
    const OwnFile<WindowSettings> back = windowSettingsFromLines(ownFileLines(fileBytes(written)));
    FUZZ_CHECK(back.verdict == FileVerdict::Whole && back.value == storableWindowSettings(made),
               written.join(u'|'));
    return 0;
}
