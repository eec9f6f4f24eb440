// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dictionary loading: the words read, the entries made from them and the loaded list agree.
#include "dictionary/dictionary_loader.h"
#include "dictionary/simple_array.h"
#include "fuzz_support.h"

#include <QBuffer>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstring>

namespace {

// The accepted words worked out the plain way: a mark of UTF-16 or UTF-32 decodes the whole
// input, otherwise each line is decoded as UTF-8 or, when it is not, through Qt's own
// Windows-1252; lines longer than the reader looks at are skipped; a word is four code points in
// NFC that are four grapheme clusters, with no surrogate out of its pair.
QStringList expectedWords(const QByteArray& bytes) {
    constexpr qsizetype kLongest = 64;
    QStringList lines;
    const auto mark = QStringConverter::encodingForData(bytes);
    if (mark && *mark != QStringConverter::Utf8) {
        for (const QString& line : plainLines(QStringDecoder(*mark).decode(bytes)))
            lines << (line.size() > kLongest ? QString() : line);
    } else {
        qsizetype markLength = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        for (const QByteArray& line : plainByteLines(bytes)) {
            if (line.size() + markLength > kLongest) {
                lines << QString();
            } else if (validUtf8ByQt(line)) {
                QStringDecoder keepMark(QStringDecoder::Utf8,
                                        QStringDecoder::Flag::ConvertInitialBom);
                lines << QString(keepMark.decode(line));
            } else {
                lines << QString(QStringDecoder("windows-1252").decode(line));
            }
            markLength = 0;
        }
    }
    QStringList words;
    for (const QString& line : lines) {
        const QString word = line.normalized(QString::NormalizationForm_C);
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word);
        int count = 0;
        while (letters.toNextBoundary() != -1)
            ++count;
        if (word.isValidUtf16() && word.toUcs4().size() == 4 && count == 4)
            words.append(word);
    }
    return words;
}

// Hands out at most a few bytes per read, so that line ends, byte-order marks and UTF-8
// sequences fall across the reader's blocks.
class ChoppyBuffer : public QBuffer {
public:
    explicit ChoppyBuffer(qint64 chunk) : m_chunk(chunk) {}

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        return QBuffer::readData(data, std::min(maxSize, m_chunk));
    }

private:
    qint64 m_chunk;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    std::uint64_t seed = 0;
    std::memcpy(&seed, data, std::min<std::size_t>(size, sizeof seed));

    // The validator agrees with Qt's decoder, and feeding it in pieces changes nothing.
    const bool utf8 = isValidUtf8(bytes.constData(), std::size_t(bytes.size()));
    FUZZ_CHECK(utf8 == validUtf8ByQt(bytes), QString::fromLatin1(bytes.toHex()));
    Utf8Validator pieces;
    for (qsizetype at = 0, step = 1 + qsizetype(seed % 7); at < bytes.size(); at += step)
        pieces.feed(bytes.constData() + at, std::size_t(std::min(step, bytes.size() - at)));
    FUZZ_CHECK(pieces.finish() == utf8, QString::fromLatin1(bytes.toHex()));

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    std::vector<QString> words;
    FUZZ_CHECK(readDictionaryWords(buffer, words), QStringLiteral("read failed"));
    const QStringList expected = expectedWords(bytes);
    FUZZ_CHECK(QStringList(words.begin(), words.end()) == expected,
               QStringLiteral("%1 words, expected %2").arg(words.size()).arg(expected.size()));

    ChoppyBuffer choppy(1 + qint64(seed % 17));
    choppy.setData(bytes);
    choppy.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    std::vector<QString> inPieces;
    FUZZ_CHECK(readDictionaryWords(choppy, inPieces), QStringLiteral("read in pieces failed"));
    FUZZ_CHECK(inPieces == words, QStringLiteral("read in pieces differs"));

    // Twice as many entries: every word as it stands and reversed with a "*".
    const std::vector<QString> entries = shuffledEntries(words, seed);
    FUZZ_CHECK(entries.size() == 2 * words.size(), QString::number(entries.size()));
    std::vector<QString> wanted;
    qsizetype starred = 0;
    for (const QString& w : words) {
        FUZZ_CHECK(reversedText(reversedText(w)) == w, w);
        wanted.push_back(w);
        wanted.push_back(reversedText(w) + QLatin1Char('*'));
        starred += w.endsWith(QLatin1Char('*')) ? 2 : 1;
    }
    FUZZ_CHECK(std::count_if(entries.begin(), entries.end(),
                             [](const QString& e) { return e.endsWith(QLatin1Char('*')); }) ==
                   starred,
               QStringLiteral("entries ending in *"));
    std::vector<QString> got = entries;
    std::sort(got.begin(), got.end());
    std::sort(wanted.begin(), wanted.end());
    FUZZ_CHECK(got == wanted, QStringLiteral("entries are not the words and their twins"));

    // The file load with the same seed gives the same list, unmarked, and a count of half its
    // entries.
    const QString path = fuzzFolder() + QStringLiteral("words.txt");
    writeFuzzFile(path, bytes);
    clsSimpleArray list;
    list.AddItem(QStringLiteral("left over from before"));
    DictionaryLoadOptions options;
    options.seed = seed;
    const DictionaryLoadResult loaded = LoadDictionaryFile(path, list, options);
    FUZZ_CHECK(loaded.ok && loaded.error.isEmpty(), loaded.error);
    FUZZ_CHECK(loaded.wordCount == int(words.size()), QString::number(loaded.wordCount));
    const auto items = list.Items();
    FUZZ_CHECK(items.size() == entries.size() &&
                   std::equal(items.begin(), items.end(), entries.begin()),
               QStringLiteral("loaded list differs from the entries"));
    for (int i = 0; i < list.ListCount(); ++i)
        FUZZ_CHECK(list.ItemData(i) == 0, QString::number(i));
    return 0;
}
