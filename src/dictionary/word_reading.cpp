// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionary/word_reading.h"

#include "dictionary/dictionary_loader.h"
#include "dictionary/word_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

// Far more than the head of any .aff, where its SET line stands.
constexpr qint64 kMaxAffBytes = 16 << 20;

} // namespace

QByteArray affEncoding(QIODevice& aff) {
    qint64 read = 0;
    while (!aff.atEnd() && read < kMaxAffBytes) {
        const QByteArray line = aff.readLine(4096);
        read += line.size();
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || fields.at(0) != "SET")
            continue;
        QByteArray name = fields.at(1).toUpper();
        if (name == "UTF-8")
            return {};
        // The .aff's spellings of names that ICU spells otherwise.
        static const QRegularExpression iso(QStringLiteral("^ISO-?8859-?(\\d+)$"));
        if (const auto match = iso.match(QString::fromLatin1(name)); match.hasMatch())
            return "ISO-8859-" + match.captured(1).toLatin1();
        if (name == "MICROSOFT-CP1251" || name == "CP1251")
            return "windows-1251";
        return name;
    }
    return {};
}

QByteArrayView dicWord(QByteArrayView line) {
    const auto end = std::find_if(line.begin(), line.end(),
                                  [](char c) { return c == '/' || c == '\t' || c == ' '; });
    return line.first(end - line.begin());
}

WordReading wordReadingFor(const QString& path, const LetterRule& letters) {
    WordReading reading;
    reading.letters = letters;
    const QFileInfo info(path);
    if (info.suffix().compare(QLatin1String("dic"), Qt::CaseInsensitive) != 0)
        return reading;
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    QFile aff(base + QStringLiteral(".aff"));
    if (!QFileInfo::exists(aff.fileName()))
        aff.setFileName(base + QStringLiteral(".AFF"));
    if (!aff.open(QIODevice::ReadOnly))
        return reading; // a word list that only takes the name
    reading.dicFile = true;
    const QByteArray encoding = affEncoding(aff);
    if (!encoding.isEmpty() && QStringDecoder(encoding.constData()).isValid()) {
        reading.encoding = encoding;
    } else if (!encoding.isEmpty()) {
        reading.encodingProblem =
            QCoreApplication::translate("Dictionary",
                                        "Quintrel does not know the encoding %1 that %2 names.")
                .arg(QString::fromLatin1(encoding), QFileInfo(aff.fileName()).fileName());
    }
    return reading;
}

LineWords::LineWords(const WordReading& reading)
    : m_maker(reading.letters),
      m_asWritten(reading.letters.asWritten() && !reading.dicFile && reading.encoding.isEmpty()),
      m_dicFile(reading.dicFile) {
    if (!reading.encoding.isEmpty())
        m_decoder.emplace(reading.encoding.constData());
}

std::optional<QString> LineWords::word(QByteArrayView line, bool& singleByte) {
    const bool first = std::exchange(m_first, false);
    if (m_dicFile) {
        line = dicWord(line);
        // The count of words before the first; a file without it begins with a word.
        if (first && !line.isEmpty() &&
            std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
    }
    if (line.size() < 4) // fewer bytes than letters in every encoding read here
        return std::nullopt;
    // Plain ASCII has as many letters as bytes in all of them: only four may be a word.
    if (line.size() != 4 && std::all_of(line.begin(), line.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0x80) == 0;
        }))
        return std::nullopt;
    if (m_decoder)
        return m_maker.word(m_decoder->decode(line));
    const bool utf8 = isValidUtf8(line.data(), std::size_t(line.size()));
    singleByte = singleByte || !utf8;
    return m_maker.word(lineText(line, utf8));
}
