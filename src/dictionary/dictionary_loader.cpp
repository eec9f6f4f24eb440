// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictionary/dictionary_loader.h"

#include "dictionary/event_pump.h"
#include "dictionary/parallel_work.h"
#include "dictionary/word_text.h"
#include "platform/code_points.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

namespace {

constexpr qint64 kBlockSize = 1 << 16;
// Four letters with the marks some tools write apart from their letters, and a byte-order mark
// before the first line, fit in this; longer lines are skipped unread.
constexpr int kMaxLineBytes = 64;

// The first CR or LF from at on, or end: eight bytes at a time, as lines are mostly short.
const char* lineEnd(const char* at, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
        // The high bit of each zero byte, and maybe of bytes after the first zero: not before.
        const auto zeros = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
        for (; end - at >= 8; at += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, at, 8);
            const std::uint64_t ends =
                zeros(eight ^ (kOnes * '\n')) | zeros(eight ^ (kOnes * '\r'));
            if (ends)
                return at + std::countr_zero(ends) / 8;
        }
    }
    while (at < end && *at != '\n' && *at != '\r')
        ++at;
    return at;
}

// Splits the device into lines at CR LF, LF or CR, handing each line of at most kMaxLineBytes
// bytes to onLine; longer lines are passed as overlong without their bytes. onBlock is called
// before each block is split.
template <typename OnLine>
bool forEachLine(QIODevice& device, OnLine& onLine, EventPump& pump,
                 const std::function<void()>& onBlock) {
    // The start of a line that runs on past the end of a block, and the length of all of it.
    std::array<char, kMaxLineBytes> carried;
    qsizetype carriedLength = 0;
    const auto line = [&](const char* at, qsizetype length) {
        if (carriedLength == 0) // the whole line is in the block
            return length > kMaxLineBytes ? onLine(QByteArrayView(), true)
                                          : onLine(QByteArrayView(at, length), false);
        const qsizetype total = carriedLength + length;
        if (total > kMaxLineBytes)
            return onLine(QByteArrayView(), true);
        std::copy_n(at, length, carried.begin() + carriedLength);
        return onLine(QByteArrayView(carried.data(), total), false);
    };
    bool afterCr = false;
    // One buffer for all blocks: QIODevice::read(n) allocates n bytes at every call.
    QByteArray buffer(kBlockSize, Qt::Uninitialized);
    while (true) {
        const qint64 got = device.read(buffer.data(), kBlockSize);
        if (got <= 0)
            break;
        const QByteArrayView block(buffer.constData(), got);
        pump.now();
        if (pump.stopped())
            return false;
        if (onBlock)
            onBlock();
        const char* at = block.constData();
        const char* const end = at + block.size();
        if (afterCr && *at == '\n')
            ++at;
        afterCr = false;
        while (at < end) {
            const char* const stop = lineEnd(at, end);
            if (stop == end) { // the line goes on in the next block
                const qsizetype room = std::max<qsizetype>(0, kMaxLineBytes - carriedLength);
                std::copy_n(at, std::min<qsizetype>(room, stop - at),
                            carried.begin() + carriedLength);
                carriedLength += stop - at;
                break;
            }
            line(at, stop - at);
            carriedLength = 0;
            at = stop + 1;
            if (*stop == '\r') {
                if (at == end)
                    afterCr = true;
                else if (*at == '\n')
                    ++at;
            }
        }
    }
    if (carriedLength > 0)
        line(nullptr, 0);
    const auto* file = qobject_cast<QFileDevice*>(&device);
    return !file || file->error() == QFileDevice::NoError;
}

// Writes the text's characters (code points) in reverse order to out, which has room for them.
void reverseInto(const QString& text, QChar* out) {
    // Each code point goes, whole, before the ones after it in the text.
    QChar* end = out + text.size();
    const CodePoints points(text);
    for (auto at = points.begin(); at != points.end(); ++at) {
        end -= at.units();
        std::copy_n(at.position(), at.units(), end);
    }
}

} // namespace

bool Utf8Validator::feed(const char* data, std::size_t size) {
    const auto* s = reinterpret_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size && m_valid; ++i) {
        // Plain ASCII, the bulk of most word lists, eight bytes at a time.
        if (m_pending == 0 && size - i >= 8) {
            std::uint64_t eight;
            std::memcpy(&eight, s + i, 8);
            if ((eight & 0x8080808080808080u) == 0) {
                i += 7; // and one more by the loop
                continue;
            }
        }
        const unsigned char c = s[i];
        if (m_pending > 0) {
            if (c < m_lo || c > m_hi) {
                m_valid = false;
                break;
            }
            --m_pending;
            m_lo = 0x80;
            m_hi = 0xBF;
            continue;
        }
        if (c < 0x80)
            continue;
        if (c >= 0xC2 && c <= 0xDF) {
            m_pending = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            m_pending = 2;
            if (c == 0xE0)
                m_lo = 0xA0; // no overlong forms
            if (c == 0xED)
                m_hi = 0x9F; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            m_pending = 3;
            if (c == 0xF0)
                m_lo = 0x90;
            if (c == 0xF4)
                m_hi = 0x8F; // nothing above U+10FFFF
        } else {
            m_valid = false;
        }
    }
    return m_valid;
}

bool isValidUtf8(const char* data, std::size_t size) {
    Utf8Validator v;
    v.feed(data, size);
    return v.finish();
}

QString reversedText(const QString& text) {
    QString out(text.size(), Qt::Uninitialized);
    reverseInto(text, out.data());
    return out;
}

namespace {

std::uint64_t packFour(const char16_t* units) {
    return std::uint64_t(units[0]) | std::uint64_t(units[1]) << 16 | std::uint64_t(units[2]) << 32 |
           std::uint64_t(units[3]) << 48;
}

constexpr QByteArrayView kMark("\xEF\xBB\xBF");

// Words written into a run of the words' room that the read has sized already, for a part of a
// file split on several threads; the texts that are not packed are kept aside, numbered from 0.
struct RoomWriter {
    std::uint64_t* units;
    std::uint8_t* kinds;
    std::size_t next, end;
    std::vector<QString> others;
    bool full = false; // a word did not fit
    void appendFour(std::uint64_t fourUnits, bool) {
        if (next == end) {
            full = true;
            return;
        }
        units[next] = fourUnits;
        kinds[next++] = clsSimpleArray::Packed::Four;
    }
    void appendOther(QString text) {
        if (next == end) {
            full = true;
            return;
        }
        units[next] = others.size();
        kinds[next++] = clsSimpleArray::Packed::Other;
        others.push_back(std::move(text));
    }
};

void appendOther(clsSimpleArray::Packed& words, QString text) {
    words.units.push_back(words.others.size());
    words.kinds.push_back(clsSimpleArray::Packed::Other);
    words.others.push_back(std::move(text));
}
void appendOther(RoomWriter& words, QString text) {
    words.appendOther(std::move(text));
}

// A word: four units packed, any other text aside (a star at its end is its own).
template <typename Words> void appendWord(Words& words, QStringView word) {
    if (word.size() != 4) {
        appendOther(words, word.toString());
        return;
    }
    const char16_t units[4] = {word[0].unicode(), word[1].unicode(), word[2].unicode(),
                               word[3].unicode()};
    words.appendFour(packFour(units), false);
}

template <typename Words> void appendLine(Words& words, LineWords& lines, const QString& line) {
    if (const std::optional<QString> word = lines.word(line))
        appendWord(words, *word);
}

// What each line of a file of bytes gives: its word, if any, appended to words. Each line is
// read as UTF-8 when it is UTF-8, so that one line from another system does not change how all
// the others read.
template <typename Words> class LineReader {
public:
    // first: the lines begin with the file's first, which may start with a byte-order mark.
    LineReader(Words& words, LineWords& lines, bool first)
        : m_words(words), m_lines(lines), m_first(first) {}
    void operator()(QByteArrayView view, bool overlong) {
        if (m_first && view.startsWith(kMark))
            view = view.sliced(3);
        m_first = false;
        if (overlong)
            return;
        if (!m_lines.asWritten()) {
            if (const std::optional<QString> word = m_lines.word(view, m_singleByte))
                appendWord(m_words, *word);
            return;
        }
        // Four plain ASCII bytes, nearly every word of most lists, are four letters in either
        // encoding and go into the store as they are.
        if (view.size() == 4) {
            std::uint32_t four;
            std::memcpy(&four, view.data(), 4);
            if ((four & 0x80808080u) == 0) {
                const char16_t units[4] = {char16_t(view[0]), char16_t(view[1]), char16_t(view[2]),
                                           char16_t(view[3])};
                m_words.appendFour(packFour(units), false);
                return;
            }
        }
        // Plain ASCII of another length has as many letters as bytes, and fewer than four bytes
        // never make four letters: only what may be a word is decoded.
        const bool ascii = std::all_of(view.begin(), view.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0x80) == 0;
        });
        if (ascii)
            return;
        const bool utf8 = isValidUtf8(view.data(), std::size_t(view.size()));
        m_singleByte = m_singleByte || !utf8;
        if (view.size() >= 4)
            appendLine(m_words, m_lines, lineText(view, utf8));
    }
    // Whether any line was read as Windows-1252.
    bool singleByte() const { return m_singleByte; }

private:
    Words& m_words;
    LineWords& m_lines;
    bool m_first;
    bool m_singleByte = false;
};

// The encoding a byte-order mark names, for the marks of UTF-16 and UTF-32; UTF-8 lines are read
// one by one, mark or not.
std::optional<QStringConverter::Encoding> wideEncoding(QByteArrayView head) {
    if (head.startsWith(QByteArrayView("\xFF\xFE\x00\x00", 4)))
        return QStringConverter::Utf32LE;
    if (head.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4)))
        return QStringConverter::Utf32BE;
    if (head.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (head.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// The first four bytes, or all there are, left to be read again. A device may hand out fewer
// bytes at a time than asked for, so peek() would not do.
QByteArray head(QIODevice& device) {
    QByteArray bytes;
    char c;
    while (bytes.size() < 4 && device.getChar(&c))
        bytes += c;
    for (qsizetype i = bytes.size(); i > 0; --i)
        device.ungetChar(bytes[i - 1]);
    return bytes;
}

// Room for as many words as the device's lines of four letters could be, so that the words are
// never copied to a larger place while they are read, and for their entries after them: memory
// that is reserved but never written costs nothing. Up to a limit, beyond which a list grows as
// it goes.
std::size_t mostWords(const QIODevice& device) {
    constexpr qint64 kMostReserved = qint64(1) << 25;
    return device.isSequential() ? 0 : std::size_t(std::min(device.size() / 5 + 1, kMostReserved));
}
void reserveWords(const QIODevice& device, clsSimpleArray::Packed& words) {
    // Twice as many as lines "WORD\n" could be, since the entries take over this room.
    words.units.reserve(2 * mostWords(device));
    words.kinds.reserve(2 * mostWords(device));
}

// A file of UTF-16 or UTF-32, decoded as it is read and split into lines after that.
bool readWideWords(QIODevice& device, QStringConverter::Encoding encoding,
                   clsSimpleArray::Packed& words, LineWords& lines, EventPump& pump) {
    QStringDecoder decoder(encoding); // drops the mark at the start
    QString line;
    bool overlong = false, afterCr = false;
    const auto endLine = [&] {
        if (!overlong)
            appendLine(words, lines, line);
        line.clear();
        overlong = false;
        pump.step();
    };
    QByteArray buffer(kBlockSize, Qt::Uninitialized);
    while (true) {
        const qint64 got = device.read(buffer.data(), kBlockSize);
        if (got <= 0)
            break;
        pump.now();
        if (pump.stopped())
            return false;
        const QString text = decoder.decode(QByteArrayView(buffer.constData(), got));
        for (const QChar c : text) {
            const bool lf = c == QLatin1Char('\n');
            if (afterCr && lf) {
                afterCr = false;
                continue;
            }
            afterCr = c == QLatin1Char('\r');
            if (lf || afterCr) {
                endLine();
            } else if (line.size() < kMaxLineBytes) {
                line += c;
            } else {
                overlong = true;
            }
        }
    }
    if (!line.isEmpty() || overlong)
        endLine();
    const auto* file = qobject_cast<QFileDevice*>(&device);
    return !file || file->error() == QFileDevice::NoError;
}

} // namespace

namespace {

// The words of the device, packed; onBlock is called now and then as they come.
bool readWords(QIODevice& device, clsSimpleArray::Packed& words, EventPump& pump,
               bool* singleByteLines, const WordReading& reading,
               const std::function<void()>& onBlock) {
    if (!device.isOpen() || !device.isReadable())
        return false;
    reserveWords(device, words);
    LineWords lines(reading);
    if (const auto wide = wideEncoding(head(device)))
        return readWideWords(device, *wide, words, lines, pump);

    LineReader<clsSimpleArray::Packed> onLine(words, lines, true);
    const bool read = forEachLine(device, onLine, pump, onBlock);
    if (singleByteLines)
        *singleByteLines = onLine.singleByte();
    return read;
}

// The first line that starts at or after at, or the end.
const char* lineStart(const char* begin, const char* at, const char* end) {
    for (; at > begin && at < end; ++at) {
        if (at[-1] == '\n' || (at[-1] == '\r' && *at != '\n'))
            break;
    }
    return at;
}

// The words of a whole file, in file order, split into lines on a few threads, each a run of
// whole lines. The file's bytes are held in words' own room above the room the words can take,
// so that no other memory is taken; words have room for twice as many words as the file could
// hold. wordsSoFar is told, from those threads, how many words have been found. False when the
// work was stopped, or (never for a file as read) a part had more words than it had room for.
bool splitWords(QByteArrayView text, clsSimpleArray::Packed& words, std::size_t room,
                const WordReading& reading, bool& singleByte,
                const std::function<void(std::size_t)>& wordsSoFar, EventPump& pump) {
    ParallelWork work;
    const int parts = ParallelWork::workersFor(std::size_t(text.size()) / 8);
    const char* const begin = text.begin();
    const char* const end = text.end();
    const auto partStart = [&](int p) {
        return lineStart(begin, begin + text.size() * qsizetype(p) / qsizetype(parts), end);
    };
    // A word's line takes five bytes at least with its line end, and the last line may have
    // none: a part's words fit in room of a fifth of the bytes before it, and one more for
    // each part before.
    const auto firstSlot = [&](int p) {
        return std::size_t(partStart(p) - begin) / 5 + std::size_t(p);
    };
    std::vector<RoomWriter> out;
    for (int p = 0; p < parts; ++p)
        out.push_back({words.units.data(),
                       words.kinds.data(),
                       firstSlot(p),
                       std::min(room, firstSlot(p + 1)),
                       {}});
    std::vector<std::uint8_t> singleBytes(std::size_t(parts), 0);
    std::atomic<std::size_t> found = 0;
    const bool split = work.run(
        parts,
        [&](int part) {
            // Written on here and handed back at the end: workers that write to neighbours in
            // one array slow each other down.
            RoomWriter writer = out[std::size_t(part)];
            const char* at = partStart(part);
            const char* const last = partStart(part + 1);
            LineWords lines(reading);
            LineReader<RoomWriter> onLine(writer, lines, part == 0);
            std::size_t told = writer.next;
            for (const char* block = at; at < last;) {
                const char* const stop = lineEnd(at, last);
                if (stop - at > kMaxLineBytes)
                    onLine(QByteArrayView(), true);
                else
                    onLine(QByteArrayView(at, stop - at), false);
                at = stop + 1;
                if (stop < end && *stop == '\r' && at < end && *at == '\n')
                    ++at;
                if (at - block >= kBlockSize) {
                    block = at;
                    wordsSoFar(found += writer.next - told);
                    told = writer.next;
                    if (work.stopping()) {
                        out[std::size_t(part)] = std::move(writer);
                        return;
                    }
                }
            }
            wordsSoFar(found += writer.next - told);
            singleBytes[std::size_t(part)] = onLine.singleByte();
            out[std::size_t(part)] = std::move(writer);
        },
        pump);
    if (!split || std::any_of(out.begin(), out.end(), [](const RoomWriter& w) { return w.full; }))
        return false;
    singleByte = std::find(singleBytes.begin(), singleBytes.end(), 1) != singleBytes.end();
    // The parts' words closed up, in order: each moves down or stays.
    std::size_t count = 0;
    for (int p = 0; p < parts; ++p) {
        RoomWriter& part = out[std::size_t(p)];
        const std::size_t first = firstSlot(p), size = part.next - first;
        for (std::size_t i = first; i < part.next; ++i) {
            if (part.kinds[i] == clsSimpleArray::Packed::Other)
                part.units[i] += words.others.size();
        }
        std::memmove(words.units.data() + count, words.units.data() + first, size * 8);
        std::memmove(words.kinds.data() + count, words.kinds.data() + first, size);
        count += size;
        std::move(part.others.begin(), part.others.end(), std::back_inserter(words.others));
    }
    words.units.resize(count);
    words.kinds.resize(count);
    return true;
}

// Files up to this size are read whole and split on a few threads.
constexpr qint64 kMostSplitBytes = qint64(1) << 26;

// Reads a file as readWords does, a file that is large enough, of at most kMostSplitBytes and
// read as written, whole and split on a few threads (see splitWords). wordsSoFar is told, now
// and then and maybe from those threads, how many words have been read.
bool readFileWords(QFile& file, clsSimpleArray::Packed& words, EventPump& pump,
                   bool* singleByteLines, const WordReading& reading,
                   const std::function<void(std::size_t)>& wordsSoFar) {
    const qint64 size = file.size();
    const int parts = ParallelWork::workersFor(std::size_t(size) / 8);
    const auto readAsLines = [&] {
        return readWords(file, words, pump, singleByteLines, reading,
                         [&] { wordsSoFar(words.size()); });
    };
    if (file.isSequential() || size > kMostSplitBytes || parts < 2 ||
        !LineWords(reading).asWritten() || wideEncoding(head(file)))
        return readAsLines();
    // The words' room is all taken up front (see splitWords), twice as many as the file could
    // hold, since the entries take it over; the file's bytes go into its upper half, which only
    // the entries will need.
    const std::size_t room = mostWords(file) + std::size_t(parts);
    words.units.resize(2 * room);
    words.kinds.resize(2 * room);
    char* const text = reinterpret_cast<char*>(words.units.data() + room + std::size_t(parts));
    qint64 got = 0;
    while (got < size) {
        const qint64 read = file.read(text + got, std::min(size - got, kBlockSize * 16));
        if (read <= 0)
            break;
        got += read;
        pump.now();
        if (pump.stopped())
            return false;
    }
    if (file.error() != QFileDevice::NoError)
        return false;
    bool singleByte = false;
    if (!splitWords(QByteArrayView(text, got), words, room, reading, singleByte, wordsSoFar,
                    pump)) {
        if (pump.stopped())
            return false;
        // Never for a file as it was read: it changed meanwhile.
        words = clsSimpleArray::Packed();
        return file.seek(0) && readAsLines();
    }
    if (singleByteLines)
        *singleByteLines = singleByte;
    return true;
}

} // namespace

bool readDictionaryWords(QIODevice& device, clsSimpleArray::Packed& words,
                         const std::function<void()>& pumpEvents, std::function<bool()> keepGoing,
                         bool* singleByteLines, const WordReading& reading) {
    EventPump pump(pumpEvents, std::move(keepGoing));
    return readWords(device, words, pump, singleByteLines, reading, {});
}

bool readDictionaryWords(QIODevice& device, std::vector<QString>& words,
                         const std::function<void()>& pumpEvents, std::function<bool()> keepGoing,
                         const WordReading& reading) {
    clsSimpleArray::Packed packed;
    const bool ok =
        readDictionaryWords(device, packed, pumpEvents, std::move(keepGoing), nullptr, reading);
    clsSimpleArray list;
    list.AssignItems(std::move(packed));
    for (int i = 0; i < list.ListCount(); ++i)
        words.push_back(list.itemText(i));
    return ok;
}

std::uint64_t freshSeed() {
    std::random_device entropy;
    const auto clock =
        std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return (std::uint64_t(entropy()) << 32 ^ entropy()) ^ clock;
}

namespace {

using Packed = clsSimpleArray::Packed;

std::uint64_t reverseFour(std::uint64_t units) {
    return units >> 48 | (units >> 16 & 0xFFFF0000u) | (units << 16 & 0xFFFF00000000u) |
           units << 48;
}

constexpr std::uint64_t kNotAscii = 0xFF80FF80FF80FF80u; // of four units

// The four units case-folded one by one, in place. Plain ASCII, nearly every word, is folded
// all at once: bit 7 of each unit plus 63, and of each unit plus 37, differ exactly for A to Z.
std::uint64_t foldedFour(std::uint64_t units) {
    constexpr std::uint64_t kBit7 = 0x0080008000800080u;
    if ((units & kNotAscii) == 0) {
        const std::uint64_t capitals =
            ((units + 0x003F003F003F003Fu) ^ (units + 0x0025002500250025u)) & kBit7;
        return units | capitals >> 2;
    }
    std::uint64_t folded = 0;
    for (int u = 3; u >= 0; --u)
        folded =
            folded << 16 | QChar(char16_t(units >> (16 * u) & 0xFFFF)).toCaseFolded().unicode();
    return folded;
}

bool hasSurrogate(std::uint64_t units) {
    for (int i = 0; i < 4; ++i, units >>= 16) {
        if (QChar::isSurrogate(char16_t(units & 0xFFFF)))
            return true;
    }
    return false;
}

// The keys are drawn one a word in file order, as the list box's load drew them.
constexpr std::uint32_t kKeyCount = 99998;

// Words between two looks at whether the work is to stop, in the loops over all words.
constexpr std::size_t kWordsAStep = 1 << 16;

// The keys' high bits split the words into buckets of a few thousand, so that the words of one
// bucket, and the entries made of them, stay in the cache while their order is worked out.
struct Buckets {
    explicit Buckets(std::size_t words) {
        while (lowBits < 17 && (std::uint64_t(words) << (lowBits + 1)) <= 4096u * kKeyCount)
            ++lowBits;
    }
    std::size_t count() const { return (std::size_t(kKeyCount) >> lowBits) + 1; }
    std::size_t of(std::uint32_t key) const { return key >> lowBits; }
    std::uint64_t low(std::uint32_t key) const { return key & ((1u << lowBits) - 1); }
    int lowBits = 0;
};

template <typename T> using Room = std::vector<T, UnwrittenRoom<T>>;

// Draws the words' keys on a thread of its own while the file is still being read, a little
// ahead of the words read so far, and counts the words of each key. The keys are those one
// generator gives in turn, however far the read has got when each is drawn.
class KeyDrawer {
public:
    // Room for the keys of about that many words is reserved up front.
    KeyDrawer(std::uint64_t seed, std::size_t expected)
        : m_seed(seed), m_first(std::min(expected / 2, std::size_t(1) << 18)) {
        m_keys.reserve(expected);
        m_thread = std::thread([this] { draw(); });
    }
    ~KeyDrawer() { stop(); }
    KeyDrawer(const KeyDrawer&) = delete;
    KeyDrawer& operator=(const KeyDrawer&) = delete;

    // That many words are read: their keys may be drawn.
    void wordsRead(std::size_t words) {
        const std::lock_guard lock(m_mutex);
        m_wanted = std::max(m_wanted, words);
        m_more.notify_one();
    }
    // The read is over with that many words: waits, pumping, for their keys. False when the pump
    // was stopped meanwhile.
    bool finish(std::size_t words, EventPump& pump) {
        {
            const std::lock_guard lock(m_mutex);
            m_wanted = words;
            m_last = true;
            m_more.notify_one();
        }
        std::unique_lock lock(m_mutex);
        while (!m_done.wait_for(lock, std::chrono::milliseconds(2), [&] { return m_finished; })) {
            lock.unlock();
            pump.now();
            if (pump.stopped()) {
                stop();
                return false;
            }
            lock.lock();
        }
        lock.unlock();
        m_thread.join();
        return true;
    }
    // After finish: the key of each word, and how many words drew each key.
    Room<std::uint32_t>& keys() { return m_keys; }
    const std::vector<std::uint32_t>& perKey() const { return m_perKey; }

private:
    void stop() {
        if (!m_thread.joinable())
            return;
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
            m_stopping = true;
            m_more.notify_one();
        }
        m_thread.join();
    }
    void draw() {
        // Far enough ahead that the drawing is rarely waited for, near enough that a file of few
        // words costs no time in keys it never needed.
        constexpr std::size_t kAhead = 1 << 14;
        std::mt19937_64 generator(m_seed);
        std::uniform_int_distribution<std::uint32_t> keys(1, kKeyCount);
        m_perKey.assign(kKeyCount + 1, 0);
        std::size_t drawn = 0;
        while (true) {
            std::size_t target = 0;
            bool last = false;
            {
                std::unique_lock lock(m_mutex);
                // The first keys are drawn while the file is still being read into memory, before
                // any word is known.
                const auto ahead = [&] { return std::max(m_wanted + kAhead, m_first); };
                m_more.wait(lock, [&] { return m_stop || m_last || ahead() > drawn; });
                if (m_stop)
                    return;
                last = m_last;
                target = last ? m_wanted : ahead();
            }
            if (target > drawn) {
                m_keys.resize(target);
                // A list of millions of words draws its last keys in one go: a stop is looked
                // for now and then.
                while (drawn < target) {
                    if (m_stopping.load(std::memory_order_relaxed))
                        return;
                    const std::size_t end = std::min(target, drawn + kWordsAStep);
                    for (; drawn < end; ++drawn)
                        ++m_perKey[m_keys[drawn] = keys(generator)];
                }
            }
            if (last) {
                // Keys drawn ahead for words that never came go again.
                for (std::size_t i = target; i < drawn; ++i)
                    --m_perKey[m_keys[i]];
                m_keys.resize(target);
                const std::lock_guard lock(m_mutex);
                m_finished = true;
                m_done.notify_one();
                return;
            }
        }
    }

    std::uint64_t m_seed;
    std::size_t m_first;                 // keys drawn before any word is read
    Room<std::uint32_t> m_keys;          // written by the thread until it has finished
    std::vector<std::uint32_t> m_perKey; // the same
    std::mutex m_mutex;
    std::condition_variable m_more, m_done;
    std::size_t m_wanted = 0; // this and the flags under the mutex
    bool m_last = false, m_stop = false, m_finished = false;
    std::atomic<bool> m_stopping = false; // m_stop, for the drawing to look at without the lock
    std::thread m_thread;
};

// A word with its units and its key beside it, so that the steps after the first read them in
// order instead of from all over the words: 12 bytes, for lists of tens of millions.
struct KeyedWord {
    static constexpr std::uint32_t kNotPlain = std::uint32_t(1) << 31;
    static constexpr std::uint32_t kOther = std::uint32_t(1) << 30; // units: its place in others
    static constexpr std::uint32_t kKeyMask = kOther - 1;
    std::uint32_t low, high; // the units, the first lowest
    std::uint32_t tagged;    // the key, with kNotPlain and kOther
    std::uint64_t units() const { return std::uint64_t(high) << 32 | low; }
    std::uint32_t key() const { return tagged & kKeyMask; }
    bool plain() const { return !(tagged & kNotPlain); }
    bool other() const { return tagged & kOther; }
};

// Writes the entries of one worker's buckets in turn into their place in room sized for all
// entries. A text that is not packed is kept aside with its place, to be numbered among the
// others once every worker is done.
class EntryWriter {
public:
    // The entries are sized for all of them already.
    explicit EntryWriter(Packed& entries)
        : m_entries(&entries), m_units(entries.units.data()), m_kinds(entries.kinds.data()) {}
    // The units as written, or reversed with a star after them.
    void four(std::uint64_t units, bool starred) {
        m_units[m_next] = starred ? reverseFour(units) : units;
        m_kinds[m_next++] = starred ? Packed::FourStar : Packed::Four;
    }
    void text(const QString& text) {
        const bool starred = text.size() == 5 && text[4] == QLatin1Char('*');
        if (text.size() == 4 || starred) {
            m_units[m_next] = packFour(reinterpret_cast<const char16_t*>(text.utf16()));
            m_kinds[m_next++] = starred ? Packed::FourStar : Packed::Four;
            return;
        }
        m_others.emplace_back(m_next, text);
        m_units[m_next] = 0;
        m_kinds[m_next++] = Packed::Other;
    }
    // Moves to the place of a bucket's first entry.
    void at(std::size_t place) { m_next = place; }
    // The texts kept aside, added to the entries' others in the order they were written.
    void addOthers() {
        for (auto& [place, text] : m_others) {
            m_entries->units[place] = m_entries->others.size();
            m_entries->others.push_back(std::move(text));
        }
        m_others.clear();
    }

private:
    Packed* m_entries;
    std::uint64_t* m_units;
    std::uint8_t* m_kinds;
    std::size_t m_next = 0;
    std::vector<std::pair<std::size_t, QString>> m_others;
};

// The folded units the plain words use, numbered in order when there are at most 256 of them,
// so that a word's four make one number, in base of how many there are, that sorts as the four
// do: 19 bits for the 26 letters of English.
class FoldedRanks {
public:
    // Units below 128 as two sets of 64 bits.
    void addAscii(const std::array<std::uint64_t, 2>& units) {
        m_seen[0] |= units[0];
        m_seen[1] |= units[1];
    }
    void add(std::uint64_t folded) {
        for (int u = 0; u < 4; ++u, folded >>= 16)
            m_seen[folded >> 6 & 0x3FF] |= std::uint64_t(1) << (folded & 63);
    }
    // The units another worker saw.
    void add(const FoldedRanks& other) {
        for (std::size_t i = 0; i < m_seen.size(); ++i)
            m_seen[i] |= other.m_seen[i];
    }
    // False when there are too many to number in a byte.
    bool finish() {
        m_rank.resize(1 << 16);
        std::uint32_t next = 0;
        for (std::size_t unit = 0; unit < m_rank.size(); ++unit) {
            m_rank[unit] = std::uint8_t(next);
            next += std::uint32_t(m_seen[unit >> 6] >> (unit & 63) & 1);
        }
        m_base = std::max<std::uint32_t>(next, 1);
        m_bits = int(std::bit_width(std::uint64_t(m_base) * m_base * m_base * m_base - 1));
        return next <= 256;
    }
    int bits() const { return m_bits; }
    // The word as written, its first unit (the lowest) weighing most; and reversed.
    std::uint64_t forward(std::uint64_t folded) const {
        std::uint64_t number = 0;
        for (int u = 0; u < 4; ++u, folded >>= 16)
            number = number * m_base + m_rank[folded & 0xFFFF];
        return number;
    }
    std::uint64_t reversed(std::uint64_t folded) const {
        std::uint64_t number = 0;
        for (int u = 0; u < 4; ++u, folded <<= 16)
            number = number * m_base + m_rank[folded >> 48];
        return number;
    }

private:
    std::array<std::uint64_t, 1024> m_seen{};
    std::vector<std::uint8_t> m_rank;
    std::uint32_t m_base = 1;
    int m_bits = 0;
};

// The words by bucket, in a few blocks of buckets, so that a block's memory goes as soon as the
// entries of its words are written: a list of tens of millions then never holds all of both.
// Each worker writes out the buckets of whole blocks of its own.
class BucketedWords {
public:
    static constexpr std::size_t kBlocks = 16;
    // Room for every block; every place is written before it is read, so not cleared first.
    BucketedWords(const std::vector<std::uint32_t>& bucketStart, int workers)
        : m_bucketStart(bucketStart), m_blocks(kBlocks), m_blockOf(buckets()),
          m_workers(std::size_t(workers)) {
        for (std::size_t k = 0; k < kBlocks; ++k) {
            m_blocks[k].resize(bucketStart[firstBucket(k + 1)] - bucketStart[firstBucket(k)]);
            std::fill(m_blockOf.begin() + std::ptrdiff_t(firstBucket(k)),
                      m_blockOf.begin() + std::ptrdiff_t(firstBucket(k + 1)), k);
        }
    }
    // The first bucket of block k, and past the last.
    std::size_t firstBucket(std::size_t k) const { return buckets() * k / kBlocks; }
    // The first block of a worker, and past its last.
    std::size_t firstBlock(std::size_t worker) const { return kBlocks * worker / m_workers; }
    std::size_t buckets() const { return m_bucketStart.size() - 1; }
    // The place of a bucket's words, from the given one on.
    KeyedWord* at(std::size_t bucket, std::size_t from = 0) {
        const std::size_t block = m_blockOf[bucket];
        return m_blocks[block].data() +
               (m_bucketStart[bucket] + from - m_bucketStart[firstBucket(block)]);
    }
    // Block k's entries are written: its memory goes.
    void done(std::size_t k) { Room<KeyedWord>().swap(m_blocks[k]); }

private:
    const std::vector<std::uint32_t>& m_bucketStart;
    std::vector<Room<KeyedWord>> m_blocks;
    std::vector<std::size_t> m_blockOf; // by bucket
    std::size_t m_workers;
};

// What the words of one worker's share showed while they were bucketed.
struct BucketedSeen {
    FoldedRanks ranks;
    bool capitals = false, small = false; // among the words of four ASCII units
    bool asciiFours = true;               // every word was of four ASCII units
    std::vector<std::uint8_t> notPlain;   // by bucket: a word of the share is not plain
};

// The words of a worker's share of the list, a run of them in file order.
struct WordShare {
    WordShare(std::size_t words, std::size_t worker, std::size_t workers)
        : first(words * worker / workers), last(words * (worker + 1) / workers) {}
    std::size_t first, last;
};

// How many words of the share fall in each bucket.
std::vector<std::uint32_t> countBuckets(const Room<std::uint32_t>& keyOf, const Buckets& buckets,
                                        WordShare share) {
    std::vector<std::uint32_t> counts(buckets.count(), 0);
    for (std::size_t i = share.first; i < share.last; ++i)
        ++counts[buckets.of(keyOf[i])];
    return counts;
}

// One worker's share of the bucketing: its words into their buckets from the places given
// (after those of the shares before it, so in file order within a bucket).
void bucketWords(const Packed& words, const Room<std::uint32_t>& keyOf, const Buckets& buckets,
                 WordShare share, std::vector<KeyedWord*> next, BucketedSeen& seen,
                 const ParallelWork& work) {
    seen.notPlain.assign(buckets.count(), 0);
    // The units below 128, most of all, kept apart as they are written: folded afterwards.
    std::array<std::uint8_t, 128> ascii{};
    bool asciiFours = true;
    for (std::size_t i = share.first; i < share.last; ++i) {
        if (i % kWordsAStep == 0 && work.stopping())
            return;
        const std::size_t bucket = buckets.of(keyOf[i]);
        const std::uint64_t units = words.units[i];
        const bool other = words.kinds[i] == Packed::Other;
        bool plain = !other;
        if (other) {
            asciiFours = false;
        } else if ((units & kNotAscii) == 0) {
            ascii[units & 0x7F] = 1;
            ascii[units >> 16 & 0x7F] = 1;
            ascii[units >> 32 & 0x7F] = 1;
            ascii[units >> 48] = 1;
        } else if (hasSurrogate(units)) {
            plain = false;
            asciiFours = false;
        } else {
            seen.ranks.add(foldedFour(units));
            asciiFours = false;
        }
        if (!plain)
            seen.notPlain[bucket] = 1;
        const std::uint32_t tag =
            (plain ? 0 : KeyedWord::kNotPlain) | (other ? KeyedWord::kOther : 0);
        *next[bucket]++ = {std::uint32_t(units), std::uint32_t(units >> 32), keyOf[i] | tag};
    }
    std::array<std::uint64_t, 2> folded{};
    for (std::uint64_t unit = 0; unit < ascii.size(); ++unit) {
        const std::uint64_t small = unit >= 'A' && unit <= 'Z' ? unit | 0x20 : unit;
        if (ascii[unit])
            folded[small >> 6] |= std::uint64_t(1) << (small & 63);
    }
    seen.ranks.addAscii(folded);
    const auto any = [&](char from, char to) {
        return std::any_of(ascii.begin() + from, ascii.begin() + to + 1, [](auto u) { return u; });
    };
    seen.capitals = any('A', 'Z');
    seen.small = any('a', 'z');
    seen.asciiFours = asciiFours;
}

// The entries of a bucket of plain words, in order, by a radix sort of one number an entry: the
// key's low bits, the folded ranks and the star, then the word's place in the bucket, which
// keeps equal texts in file order. False, with nothing written, when that takes over 64 bits.
bool writeBucketByRadix(const KeyedWord* words, std::size_t size, const Buckets& buckets,
                        const FoldedRanks& ranks, Room<std::uint64_t>& sorted,
                        Room<std::uint64_t>& scratch, EntryWriter& out) {
    const int placeBits = std::max(1, int(std::bit_width(size)));
    const int foldBits = ranks.bits() + 1, bits = buckets.lowBits + foldBits;
    if (placeBits + bits > 64)
        return false;
    constexpr int kMostDigits = 6, kMostDigitBits = 11;
    const int digits = (bits + kMostDigitBits - 1) / kMostDigitBits;
    const int digitBits = (bits + digits - 1) / digits;
    const std::uint64_t digitMask = (std::uint64_t(1) << digitBits) - 1;
    sorted.resize(2 * size);
    scratch.resize(2 * size);
    // The counts of every digit, from the one pass that makes the numbers.
    std::array<std::array<std::uint32_t, (1 << kMostDigitBits) + 1>, kMostDigits> starts;
    for (int d = 0; d < digits; ++d)
        std::fill_n(starts[std::size_t(d)].begin(), digitMask + 2, 0);
    const auto count = [&](std::uint64_t number) {
        for (int d = 0; d < digits; ++d)
            ++starts[std::size_t(d)][(number >> (d * digitBits) & digitMask) + 1];
    };
    for (std::uint64_t place = 0; place < size; ++place) {
        const std::uint64_t folded = foldedFour(words[place].units());
        const std::uint64_t key = buckets.low(words[place].key()) << foldBits;
        const std::uint64_t written = key | ranks.forward(folded) << 1;
        const std::uint64_t starred = key | ranks.reversed(folded) << 1 | 1;
        sorted[2 * place] = written << placeBits | place;
        sorted[2 * place + 1] = starred << placeBits | place;
        count(written);
        count(starred);
    }
    for (int d = 0; d < digits; ++d) {
        const int shift = placeBits + d * digitBits;
        auto& start = starts[std::size_t(d)];
        for (std::size_t b = 1; b <= digitMask; ++b)
            start[b] += start[b - 1];
        for (const std::uint64_t value : sorted)
            scratch[start[value >> shift & digitMask]++] = value;
        sorted.swap(scratch);
    }
    const std::uint64_t placeMask = (std::uint64_t(1) << placeBits) - 1;
    for (const std::uint64_t value : sorted)
        out.four(words[value & placeMask].units(), value >> placeBits & 1);
    return true;
}

// The entries of words of one key, all plain, in order: by their folded units, each word as
// written before any word reversed with its star that folds the same (the shorter text first),
// then in file order.
void writePlainRun(const KeyedWord* run, std::size_t size, EntryWriter& out) {
    struct Sorted {
        std::uint64_t folded;
        std::uint32_t tie; // the place in the run, with the star in the top bit
        bool operator<(const Sorted& other) const {
            return folded != other.folded ? folded < other.folded : tie < other.tie;
        }
    };
    constexpr std::uint32_t kStar = std::uint32_t(1) << 31;
    QVarLengthArray<Sorted, 256> sorted;
    for (std::uint32_t j = 0; j < size; ++j) {
        // The first unit weighs most as written, the last reversed.
        const std::uint64_t folded = foldedFour(run[j].units());
        sorted.append({reverseFour(folded), j});
        sorted.append({folded, j | kStar});
    }
    std::sort(sorted.begin(), sorted.end());
    for (const Sorted& s : sorted)
        out.four(run[s.tie & ~kStar].units(), s.tie & kStar);
}

// The same for a run with a word that is not plain: texts compared with case ignored.
void writeMixedRun(const KeyedWord* run, std::size_t size, const Packed& words, EntryWriter& out) {
    const auto text = [&](const KeyedWord& word, bool starred) {
        QString written;
        if (word.other()) {
            written = words.others[std::size_t(word.units())];
        } else {
            std::uint64_t units = word.units();
            for (int u = 0; u < 4; ++u, units >>= 16)
                written += QChar(char16_t(units & 0xFFFF));
        }
        return starred ? reversedText(written) + QLatin1Char('*') : written;
    };
    std::vector<std::pair<QString, std::uint32_t>> sorted; // text, 2 * place + starred
    for (std::uint32_t j = 0; j < size; ++j) {
        sorted.emplace_back(text(run[j], false), 2 * j);
        sorted.emplace_back(text(run[j], true), 2 * j + 1);
    }
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        const int byText = QString::compare(a.first, b.first, Qt::CaseInsensitive);
        return byText != 0 ? byText < 0 : a.second < b.second;
    });
    for (const auto& [entry, place] : sorted)
        out.text(entry);
}

// The entries of a bucket with a word that is not plain, or of a list of many letters, a run of
// words of one key at a time.
void writeBucketByRuns(KeyedWord* begin, KeyedWord* end, const Packed& words, EntryWriter& out) {
    std::stable_sort(begin, end,
                     [](const KeyedWord& a, const KeyedWord& b) { return a.key() < b.key(); });
    for (KeyedWord* first = begin; first != end;) {
        KeyedWord* last = first + 1;
        bool plain = first->plain();
        for (; last != end && last->key() == first->key(); ++last)
            plain = plain && last->plain();
        if (plain)
            writePlainRun(first, std::size_t(last - first), out);
        else
            writeMixedRun(first, std::size_t(last - first), words, out);
        first = last;
    }
}

// The entries of the words, from the keys the drawer draws for them (see shuffledEntries), on
// a few threads. When mixedCase is given it is set as mixesCases would set it.
bool orderEntries(Packed words, KeyDrawer& drawer, Packed& entries, EventPump& pump,
                  bool* mixedCase) {
    // Every entry's text started with its key as five digits, so ordering by text was ordering
    // by key first; then by text with case ignored, equal texts in file order.
    const std::size_t count = words.size();
    if (!drawer.finish(count, pump))
        return false;
    const Buckets buckets(count);
    std::vector<std::uint32_t> bucketStart(buckets.count() + 1, 0);
    for (std::uint32_t key = 1; key <= kKeyCount; ++key)
        bucketStart[buckets.of(key) + 1] += drawer.perKey()[key];
    for (std::size_t b = 1; b < bucketStart.size(); ++b)
        bucketStart[b] += bucketStart[b - 1];

    ParallelWork work;
    const int workers = ParallelWork::workersFor(count);
    const auto share = [&](int w) {
        return WordShare(count, std::size_t(w), std::size_t(workers));
    };
    std::vector<std::vector<std::uint32_t>> counts(static_cast<std::size_t>(workers));
    const bool counted = work.run(
        workers,
        [&](int w) { counts[std::size_t(w)] = countBuckets(drawer.keys(), buckets, share(w)); },
        pump);
    if (!counted)
        return false;
    BucketedWords byBucket(bucketStart, workers);
    std::vector<std::vector<KeyedWord*>> next(static_cast<std::size_t>(workers));
    for (std::size_t b = 0; b < buckets.count(); ++b) {
        std::size_t from = 0;
        for (std::size_t w = 0; w < next.size(); ++w) {
            next[w].push_back(byBucket.at(b, from));
            from += counts[w][b];
        }
    }
    std::vector<BucketedSeen> seen(static_cast<std::size_t>(workers));
    const bool bucketed = work.run(
        workers,
        [&](int w) {
            bucketWords(words, drawer.keys(), buckets, share(w), std::move(next[std::size_t(w)]),
                        seen[std::size_t(w)], work);
        },
        pump);
    if (!bucketed)
        return false;
    Room<std::uint32_t>().swap(drawer.keys());
    FoldedRanks ranks;
    bool capitals = false, small = false, asciiFours = true;
    std::vector<std::uint8_t> plainBucket(buckets.count(), 1);
    for (const BucketedSeen& s : seen) {
        ranks.add(s.ranks);
        capitals = capitals || s.capitals;
        small = small || s.small;
        asciiFours = asciiFours && s.asciiFours;
        for (std::size_t b = 0; b < plainBucket.size(); ++b)
            plainBucket[b] = plainBucket[b] && !s.notPlain[b];
    }
    if (mixedCase)
        *mixedCase = asciiFours ? capitals && small : mixesCases(words);
    const bool fewLetters = ranks.finish();

    // Only the texts of words that are not four units are read from here on: the words' units
    // and kinds are the entries' room, which every worker fills in its own part.
    entries = Packed();
    entries.units = std::move(words.units);
    entries.kinds = std::move(words.kinds);
    entries.units.resize(2 * count);
    entries.kinds.resize(2 * count);
    std::vector<EntryWriter> writers(static_cast<std::size_t>(workers), EntryWriter(entries));
    const bool written = work.run(
        workers,
        [&](int w) {
            Room<std::uint64_t> sorted, scratch;
            // Handed back at the end (see splitWords).
            EntryWriter out(entries);
            const auto handBack = qScopeGuard([&] { writers[std::size_t(w)] = std::move(out); });
            for (std::size_t k = byBucket.firstBlock(std::size_t(w));
                 k < byBucket.firstBlock(std::size_t(w) + 1); ++k) {
                for (std::size_t b = byBucket.firstBucket(k); b < byBucket.firstBucket(k + 1);
                     ++b) {
                    if (work.stopping())
                        return;
                    KeyedWord* const begin = byBucket.at(b);
                    const std::size_t size = bucketStart[b + 1] - bucketStart[b];
                    out.at(2 * std::size_t(bucketStart[b]));
                    if (!fewLetters || !plainBucket[b] ||
                        !writeBucketByRadix(begin, size, buckets, ranks, sorted, scratch, out))
                        writeBucketByRuns(begin, begin + size, words, out);
                }
                byBucket.done(k);
            }
        },
        pump);
    if (!written)
        return false;
    for (EntryWriter& out : writers)
        out.addOthers();
    // Gives back room far beyond the entries, as a file of few words leaves: a small copy.
    if (entries.units.capacity() / 2 > entries.units.size()) {
        entries.units.shrink_to_fit();
        entries.kinds.shrink_to_fit();
    }
    return true;
}

} // namespace

bool shuffledEntries(clsSimpleArray::Packed words, std::uint64_t seed,
                     clsSimpleArray::Packed& entries, const std::function<void()>& pumpEvents,
                     std::function<bool()> keepGoing) {
    EventPump pump(pumpEvents, std::move(keepGoing));
    KeyDrawer drawer(seed, words.size());
    return orderEntries(std::move(words), drawer, entries, pump, nullptr);
}

std::vector<QString> shuffledEntries(std::vector<QString> words, std::uint64_t seed,
                                     const std::function<void()>& pumpEvents,
                                     std::function<bool()> keepGoing) {
    clsSimpleArray::Packed packed, entries;
    for (const QString& word : words)
        appendWord(packed, word);
    std::vector<QString>().swap(words);
    if (!shuffledEntries(std::move(packed), seed, entries, pumpEvents, std::move(keepGoing)))
        return {};
    clsSimpleArray list;
    list.AssignItems(std::move(entries));
    std::vector<QString> out;
    out.reserve(std::size_t(list.ListCount()));
    for (int i = 0; i < list.ListCount(); ++i)
        out.push_back(list.itemText(i));
    return out;
}

std::optional<std::vector<QString>> readDictionaryFile(const QString& path,
                                                       const LetterRule& letters) {
    QFile file;
    if (openRegularFile(file, path, kMaxDictionaryBytes) != RegularFileError::None)
        return std::nullopt;
    std::vector<QString> words;
    if (!readDictionaryWords(file, words, {}, {}, wordReadingFor(path, letters)))
        return std::nullopt;
    return words;
}

DictionaryLoadResult LoadDictionaryFile(const QString& path, clsSimpleArray& list,
                                        const DictionaryLoadOptions& options) {
    DictionaryLoadResult result;
    if (QFileInfo(path).isDir()) {
        result.error = QCoreApplication::translate("Dictionary", "It is a folder, not a file.");
        return result;
    }
    // Never waits on a FIFO or reads a device, and a file far beyond any word list is refused
    // before the player waits on it.
    QFile file;
    const RegularFileError opened = openRegularFile(file, path, kMaxDictionaryBytes);
    if (opened != RegularFileError::None) {
        result.error = regularFileErrorText(opened);
        return result;
    }
    const qint64 size = file.size();
    bool cancelled = false;
    std::function<bool()> keepGoing;
    if (options.progress) {
        keepGoing = [&] {
            cancelled = !options.progress(file.pos(), 2 * size);
            return !cancelled;
        };
    }
    // The keys are drawn beside the read, as its words come.
    KeyDrawer drawer(options.seed ? *options.seed : freshSeed(), mostWords(file));
    clsSimpleArray::Packed words;
    bool singleByte = false;
    const WordReading reading = wordReadingFor(path, options.letters);
    EventPump readPump(options.pumpEvents, keepGoing);
    const auto wordsRead = [&](std::size_t count) { drawer.wordsRead(count); };
    if (!readFileWords(file, words, readPump, &singleByte, reading, wordsRead)) {
        result.cancelled = cancelled;
        result.error = cancelled
                           ? QCoreApplication::translate("Dictionary", "The load was cancelled.")
                           : file.errorString();
        return result;
    }
    file.close();

    // The order is made after the read: shown as the second half of the work.
    std::function<bool()> keepSorting;
    if (options.progress) {
        keepSorting = [&] {
            cancelled = !options.progress(size + size / 2, 2 * size);
            return !cancelled;
        };
    }
    const bool empty = words.size() == 0;
    const bool askCase = options.letters.letterCase == LetterCase::AsWritten;
    clsSimpleArray::Packed entries;
    EventPump sortPump(options.pumpEvents, keepSorting);
    const bool shuffled = orderEntries(std::move(words), drawer, entries, sortPump,
                                       askCase ? &result.mixedCase : nullptr);
    if (!shuffled || cancelled) {
        result.cancelled = true;
        result.error = QCoreApplication::translate("Dictionary", "The load was cancelled.");
        return result;
    }
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    QStringList notes;
    if (singleByte) {
        notes << QCoreApplication::translate(
                     "Dictionary", "Some lines of %1 are not UTF-8: they were read as %2.")
                     .arg(name, QLatin1String(kSingleByteName));
    }
    if (!reading.encodingProblem.isEmpty())
        notes << reading.encodingProblem;
    if (empty)
        notes << QCoreApplication::translate("Dictionary", "no four-letter words found in %1")
                     .arg(name);
    result.notes = notes.join(QStringLiteral("\r\n"));
    list.AssignItems(std::move(entries));
    result.ok = true;
    result.wordCount = list.ListCount() / 2;
    return result;
}

QString dictionaryCaption(const QString& path, int wordCount) {
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return QCoreApplication::translate("Dictionary", "Dictionary: %1 (%2 words)")
        .arg(name)
        .arg(wordCount);
}
