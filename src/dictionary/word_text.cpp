// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionary/word_text.h"

#include "platform/code_points.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <iterator>

QString fromCp1252(QByteArrayView bytes) {
    // Qt decodes this encoding only when built with ICU; the 32 characters are all it adds.
    // The five bytes that have no character stay the control codes Latin-1 gives them.
    static constexpr std::array<char16_t, 32> k80to9F = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        *out++ = QChar(c >= 0x80 && c <= 0x9F ? k80to9F[c - 0x80] : char16_t(c));
    }
    return text;
}

QString lineText(QByteArrayView bytes, bool utf8) {
    if (!utf8)
        return fromCp1252(bytes);
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // Past the file's start the mark is a character; fromUtf8() would drop it.
        QStringDecoder keepMark(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return keepMark.decode(bytes);
    }
    return QString::fromUtf8(bytes);
}

std::optional<QString> fourLetterWord(QString line) {
    line = line.normalized(QString::NormalizationForm_C);
    // A surrogate on its own, from a malformed file of UTF-16 or UTF-32, is no letter.
    const CodePoints points(line);
    if (std::any_of(points.begin(), points.end(), [](char32_t c) { return QChar::isSurrogate(c); }))
        return std::nullopt;
    if (std::distance(points.begin(), points.end()) != 4)
        return std::nullopt;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, line);
    int count = 0;
    while (letters.toNextBoundary() != -1)
        ++count;
    if (count != 4)
        return std::nullopt;
    return line;
}
