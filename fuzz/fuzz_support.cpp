// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_support.h"

#include "settings/scheme_file.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>
#include <memory>

void fuzzFailure(const char* file, int line, const char* condition, const QString& detail) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n  %s\n", file, line, condition,
                 qPrintable(detail));
    std::abort();
}

QString fuzzText(const QByteArray& bytes) {
    static constexpr char32_t kAwkward[] = {
        0x00E9,   0x00C9, 0x1F600, 0x10000, 0xD83D, 0xDE00, 0xFFFF, 0x0000,
        0x10FFFF, 0x00FF, 0x0130,  0x212A,  0xFEFF, 0x2212, 0x0009, 0x000A,
    };
    static constexpr char kPlain[] = "abAB01";
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        char32_t c;
        if (b >= 0x20 && b <= 0x7E)
            c = b;
        else if (b >= 0x80 && b < 0x80 + std::size(kAwkward))
            c = kAwkward[b - 0x80];
        else
            c = char32_t(kPlain[b % (sizeof kPlain - 1)]);
        if (c > 0xFFFF) {
            text += QChar::highSurrogate(c);
            text += QChar::lowSurrogate(c);
        } else {
            // Lone surrogates go in as single units on purpose.
            text += QChar(char16_t(c));
        }
    }
    return text;
}

bool validUtf8ByQt(const QByteArray& bytes) {
    // Stateless, so that a sequence cut short at the end counts as an error; the text is taken
    // because the decoder only decodes then.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString plainDecoded(const QByteArray& bytes) {
    if (!validUtf8ByQt(bytes))
        return QString::fromLatin1(bytes);
    // fromUtf8() would drop the mark itself; keep it and drop exactly one here.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QStringList plainLines(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList split = lines.split(u'\n');
    if (lines.isEmpty() || lines.endsWith(u'\n'))
        split.removeLast();
    return split;
}

QList<QByteArray> plainByteLines(const QByteArray& bytes) {
    QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    text.replace("\r\n", "\n").replace('\r', '\n');
    QList<QByteArray> lines = text.split('\n');
    if (text.isEmpty() || text.endsWith('\n'))
        lines.removeLast();
    return lines;
}

QString fuzzFolder() {
    // A target that writes through the safe writer would wait for the disk at every input, the
    // file synced before it is renamed: a folder in memory, where there is one, spares that.
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        auto memory =
            std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/quintrel-fuzz-XXXXXX"));
        return memory->isValid() ? std::move(memory) : std::make_unique<QTemporaryDir>();
    }();
    if (!dir->isValid())
        fuzzFailure(__FILE__, __LINE__, "dir->isValid()", dir->errorString());
    return dir->path() + QLatin1Char('/');
}

void writeFuzzFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzzFailure(__FILE__, __LINE__, "fixture written",
                    path + QLatin1String(": ") + file.errorString());
}

QByteArray readFuzzFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

InputCleanup::~InputCleanup() {
    // A file that is not there is what the reading then holds: nothing, under a name made once.
    static const QString none = fuzzFolder() + QStringLiteral("none.col");
    schemeNames(none);
    // Waited for without ending the thread, which a new one would cost more than the wait.
    while (QThreadPool::globalInstance()->activeThreadCount() > 0)
        QThread::yieldCurrentThread();
}
