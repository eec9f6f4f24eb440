// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers shared by the fuzz targets: failing loudly, and turning fuzz bytes into text and files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// Stops the run with a report libFuzzer records as a crash, keeping the input that caused it.
[[noreturn]] void fuzzFailure(const char* file, int line, const char* condition,
                              const QString& detail);

#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition))                                                                          \
            fuzzFailure(__FILE__, __LINE__, #condition, (detail));                                 \
    } while (false)

inline QByteArray fuzzBytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Text from bytes over a small alphabet, so patterns and texts meet often: printable ASCII
// stands for itself, a few bytes stand for awkward characters (outside the basic plane, lone
// surrogates, accented letters), the rest for a handful of letters and digits.
QString fuzzText(const QByteArray& bytes);

// The text of a file as the program's readers should see it, worked out the plain way: UTF-8
// when the whole input is valid UTF-8 (one leading byte-order mark dropped), else Latin-1.
QString plainDecoded(const QByteArray& bytes);
bool validUtf8ByQt(const QByteArray& bytes);
// Lines ended by CR LF, LF or CR; a final line end does not start another line.
QStringList plainLines(const QString& text);

// The lines of one of the player's files worked out the plain way, as bytes: one leading
// byte-order mark dropped, split at CR LF, LF or CR, no line after a final line end.
QList<QByteArray> plainByteLines(const QByteArray& bytes);

// A folder of its own for the whole run, ending in "/", as the program folder does.
QString fuzzFolder();

void writeFuzzFile(const QString& path, const QByteArray& bytes);
QByteArray readFuzzFile(const QString& path);

// Leaves nothing of an input behind when it goes out of scope that libFuzzer would take for a
// leak, and answer with a search of the whole heap: the scheme file's reading, kept between
// calls, is emptied, and the closing of replaced files, which the safe writer hands to a worker
// thread, is waited for.
struct InputCleanup {
    InputCleanup() = default;
    InputCleanup(const InputCleanup&) = delete;
    InputCleanup& operator=(const InputCleanup&) = delete;
    ~InputCleanup();
};
