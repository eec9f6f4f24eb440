// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quintrel-gen ENTRIES [COUNT]: runs the puzzle search COUNT times on a word list given entry by
// entry, printing one line per search, so the search can be checked and timed from outside.
#include "dictionary/dictionary_loader.h"
#include "dictionary/simple_array.h"
#include "game/puzzle_search.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "quintrel-gen: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || args.size() > 3)
        return fail(QStringLiteral("usage: quintrel-gen ENTRIES [COUNT]"));

    long count = 1;
    if (args.size() == 3) {
        bool ok = false;
        count = args[2].toLong(&ok);
        if (!ok || count < 1)
            return fail(
                QStringLiteral("COUNT must be a whole number of at least 1: %1").arg(args[2]));
    }

    // The same limits as the game's dictionary: no FIFO waited on, no device read forever.
    QFile file;
    const RegularFileError opened = openRegularFile(file, args[1], kMaxDictionaryBytes);
    if (opened != RegularFileError::None)
        return fail(
            QStringLiteral("cannot read %1: %2").arg(args[1], regularFileErrorText(opened)));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("cannot read %1: %2").arg(args[1], file.errorString()));

    clsSimpleArray words;
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        words.AddItem(QString::fromUtf8(line), -1);
    }

    PuzzleSearch search;
    for (long i = 0; i < count; ++i) {
        const QByteArray out = formatPuzzleLine(search.create(words)).toUtf8() + '\n';
        std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
