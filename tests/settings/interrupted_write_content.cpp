// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interrupted_write_content.h"

#include <QRegularExpression>

namespace {

// Padding characters in the font name; they take one byte each in UTF-8, so the name alone adds
// 300,000 bytes to the file.
constexpr int kFontPadding = 300'000;
constexpr int kFixedSchemes = 1500;

QByteArray crlf(const QString& line) {
    return line.toUtf8() + "\r\n";
}

// One scheme as the file holds it: the name line, then a line per colour with the low byte first,
// each value after a space. That space keeps colour lines from looking like names.
QByteArray blockBytes(const QString& key, const SchemeTable& t) {
    QByteArray out = crlf(key);
    for (int i = 0; i < kStoredSchemeColours; ++i) {
        const ColourValue c = t[i];
        out += crlf(
            QStringLiteral(" %1; %2; %3").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
    }
    return out;
}

const QByteArray& fixedSchemes() {
    // Built once and kept, since these blocks are the same at each step and allColBytesAt needs
    // them on every call.
    static const QByteArray bytes = [] {
        QByteArray out;
        for (int k = 0; k < kFixedSchemes; ++k)
            out += blockBytes(QStringLiteral("fixed%1.col").arg(k), tableAt(k));
        return out;
    }();
    return bytes;
}

} // namespace

StoredSettings settingsAt(int n) {
    StoredSettings s;
    s.SchName = QStringLiteral("gen%1.col").arg(n);
    s.DictionaryPath = QStringLiteral("words%1.txt").arg(n);
    // The padding letter changes from one step to the next, so bytes of two neighbouring steps
    // mixed in one file do not compare equal.
    s.BoardFontName =
        QStringLiteral("F%1-").arg(n) + QString(kFontPadding, QChar(u'a' + char16_t(n % 26)));
    s.BoardFontSize = 1 + n % 72;
    return s;
}

QByteArray cfgBytesAfterStampAt(int n) {
    const StoredSettings s = settingsAt(n);
    return crlf(s.SchName) + crlf(s.DictionaryPath) + crlf(s.BoardFontName) +
           crlf(QStringLiteral(" %1 ").arg(s.BoardFontSize));
}

std::optional<int> cfgStep(const QByteArray& bytes) {
    // The stamp is checked for its shape only, as its value depends on when the file was written.
    static const QRegularExpression head(
        QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d\r\ngen(\\d+)\\.col\r\n"));
    const QRegularExpressionMatch m = head.match(QString::fromLatin1(bytes.left(64)));
    if (!m.hasMatch())
        return std::nullopt;
    const int n = m.captured(1).toInt();
    const qsizetype stampEnd = bytes.indexOf("\r\n") + 2;
    if (bytes.mid(stampEnd) != cfgBytesAfterStampAt(n))
        return std::nullopt;
    return n;
}

SchemeTable tableAt(int n) {
    SchemeTable t{};
    // Entry 0 carries the step in its first two values, low part first: step 300 gives 44 and 1,
    // and allColStep reads back 44 + 256 * 1. This holds up to step 65535.
    for (int i = 0; i < kStoredSchemeColours; ++i)
        t[i] = RGB(n % 256, (n / 256) % 256, (i * 17 + n) % 256);
    return t;
}

QByteArray allColBytesAt(int n) {
    // Rounds down to the last even step: at step 5 the replaced scheme has table 4, and g1, g3 and
    // g5 follow the fixed schemes.
    QByteArray out = blockBytes(kReplacedScheme + QStringLiteral(".col"), tableAt(n - n % 2));
    out += fixedSchemes();
    for (int k = 1; k <= n; k += 2)
        out += blockBytes(QStringLiteral("g%1.col").arg(k), tableAt(k));
    return out;
}

std::optional<int> allColStep(const QByteArray& bytes) {
    // The replaced scheme's first colour line carries its step, the last added scheme's name
    // its own; the larger is the step the whole file must match.
    static const QRegularExpression first(QStringLiteral("^alpha\\.col\r\n (\\d+); (\\d+); "));
    const QRegularExpressionMatch a = first.match(QString::fromLatin1(bytes.left(64)));
    if (!a.hasMatch())
        return std::nullopt;
    int n = a.captured(1).toInt() + 256 * a.captured(2).toInt();
    // Fixed names start with "f" and colour lines with a space, so this finds the last added
    // scheme. At step 0 there is none and n stays 0.
    const qsizetype added = bytes.lastIndexOf("\r\ng");
    if (added >= 0)
        n = std::max(n, bytes.mid(added + 3, 12).split('.').first().toInt());
    // The number found is only a guess until the whole file matches; a name cut short gives a
    // wrong step or a missing tail, and fails here.
    if (bytes != allColBytesAt(n))
        return std::nullopt;
    return n;
}
