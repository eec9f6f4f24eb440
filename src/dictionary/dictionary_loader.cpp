#include "dictionary/dictionary_loader.h"

#include "dictionary/event_pump.h"
#include "dictionary/word_text.h"
#include "platform/code_points.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <memory>
#include <random>

namespace {

constexpr qint64 kBlockSize = 1 << 16;
// Four letters with the marks some tools write apart from their letters, and a byte-order mark
// before the first line, fit in this; longer lines are skipped unread.
constexpr int kMaxLineBytes = 64;
constexpr int kKeyCount = 99998;

// Splits the device into lines at CR LF, LF or CR, handing each line of at most kMaxLineBytes
// bytes to onLine; longer lines are passed as overlong without their bytes.
template <typename OnLine> bool forEachLine(QIODevice& device, OnLine onLine, EventPump& pump) {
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
        const char* at = block.constData();
        const char* const end = at + block.size();
        if (afterCr && *at == '\n')
            ++at;
        afterCr = false;
        while (at < end) {
            const char* stop = at;
            while (stop < end && *stop != '\n' && *stop != '\r')
                ++stop;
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
            pump.step();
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

// A word: four units packed, any other text aside (a star at its end is its own).
void appendWord(clsSimpleArray::Packed& words, QStringView word) {
    if (word.size() != 4) {
        words.units.push_back(words.others.size());
        words.kinds.push_back(clsSimpleArray::Packed::Other);
        words.others.push_back(word.toString());
        return;
    }
    const char16_t units[4] = {word[0].unicode(), word[1].unicode(), word[2].unicode(),
                               word[3].unicode()};
    words.appendFour(packFour(units), false);
}

void appendLine(clsSimpleArray::Packed& words, LineWords& lines, const QString& line) {
    if (const std::optional<QString> word = lines.word(line))
        appendWord(words, *word);
}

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

bool readDictionaryWords(QIODevice& device, clsSimpleArray::Packed& words,
                         const std::function<void()>& pumpEvents, std::function<bool()> keepGoing,
                         bool* singleByteLines, const WordReading& reading) {
    if (!device.isOpen() || !device.isReadable())
        return false;
    EventPump pump(pumpEvents, std::move(keepGoing));
    LineWords lines(reading);
    if (const auto wide = wideEncoding(head(device)))
        return readWideWords(device, *wide, words, lines, pump);

    // Each line is read as UTF-8 when it is UTF-8, so that one line from another system does
    // not change how all the others read.
    bool singleByte = false;
    bool first = true;
    auto onLine = [&](QByteArrayView view, bool overlong) {
        if (first && view.startsWith(kMark))
            view = view.sliced(3);
        first = false;
        if (overlong)
            return;
        if (!lines.asWritten()) {
            if (const std::optional<QString> word = lines.word(view, singleByte))
                appendWord(words, *word);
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
                words.appendFour(packFour(units), false);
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
        singleByte = singleByte || !utf8;
        if (view.size() >= 4)
            appendLine(words, lines, lineText(view, utf8));
    };
    const bool read = forEachLine(device, onLine, pump);
    if (singleByteLines)
        *singleByteLines = singleByte;
    return read;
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

std::uint64_t reverseFour(std::uint64_t units) {
    return units >> 48 | (units >> 16 & 0xFFFF0000u) | (units << 16 & 0xFFFF00000000u) |
           units << 48;
}

char16_t folded(char16_t c) {
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    return QChar(c).toCaseFolded().unicode();
}

bool hasSurrogate(std::uint64_t units) {
    for (int i = 0; i < 4; ++i, units >>= 16) {
        if (QChar::isSurrogate(char16_t(units & 0xFFFF)))
            return true;
    }
    return false;
}

} // namespace

bool shuffledEntries(clsSimpleArray::Packed& words, std::uint64_t seed,
                     clsSimpleArray::Packed& entries, const std::function<void()>& pumpEvents,
                     std::function<bool()> keepGoing) {
    using Packed = clsSimpleArray::Packed;
    EventPump pump(pumpEvents, std::move(keepGoing));
    const std::size_t count = words.size();
    const std::size_t n = 2 * count;
    // Entry 2i is word i as written, entry 2i + 1 the same word reversed with "*" after it.
    // Words of four units without surrogates, nearly all, are compared by their folded units
    // and whether a star follows, which is what a comparison of their texts with case ignored
    // gives; the rest by their texts.
    const auto foldedUnits = [&](std::uint64_t units, std::uint32_t entry) {
        if (entry % 2)
            units = reverseFour(units);
        std::uint64_t key = 0;
        for (int u = 0; u < 4; ++u)
            key = key << 16 | folded(char16_t(units >> (16 * u) & 0xFFFF));
        return key;
    };
    const auto text = [&](std::uint32_t entry) {
        const std::size_t w = entry / 2;
        QString word;
        if (words.kinds[w] == Packed::Other) {
            word = words.others[std::size_t(words.units[w])];
        } else {
            std::uint64_t units = words.units[w];
            for (int u = 0; u < 4; ++u, units >>= 16)
                word += QChar(char16_t(units & 0xFFFF));
        }
        return entry % 2 ? reversedText(word) + QLatin1Char('*') : word;
    };

    // Every entry's text starts with its key as five digits, so ordering by text is ordering by
    // key first: the words are put in key order, keeping file order within a key, by a counting
    // sort on the key's high bits and then one on its low bits within each of those, which writes
    // to few places at a time; then each run of words is sorted on its entries' texts. A short
    // list makes runs of a few keys, so that it does not pay for a hundred thousand of them.
    int shift = 0;
    while ((std::size_t(kKeyCount) >> (shift + 1)) >= n && shift < 16)
        ++shift;
    constexpr int kLowBits = 9;
    constexpr std::uint32_t kNotPlain = std::uint32_t(1) << 31; // entries number fewer than 2^31
    std::mt19937_64 generator(seed);
    std::uniform_int_distribution<std::uint32_t> keys(1, kKeyCount);
    std::vector<std::uint32_t> keyOf(count);
    std::vector<std::uint32_t> highStart((std::size_t(kKeyCount) >> kLowBits) + 2, 0);
    for (std::size_t i = 0; i < count; ++i) {
        keyOf[i] = keys(generator);
        ++highStart[(keyOf[i] >> kLowBits) + 1];
        pump.step();
    }
    if (pump.stopped())
        return false;
    for (std::size_t h = 1; h < highStart.size(); ++h)
        highStart[h] += highStart[h - 1];
    // A word with its units, whether its entries are plain, and its key beside it, so that what
    // follows reads them in order instead of from all over the words.
    struct Word {
        std::uint64_t units;
        std::uint32_t tagged; // the word's number, with kNotPlain
        std::uint32_t key;
    };
    // Every place is written before it is read: not cleared first, which would cost as much.
    const std::unique_ptr<Word[]> byKey(new Word[count]);
    {
        std::vector<std::uint32_t> next(highStart.begin(), highStart.end() - 1);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint64_t units = words.units[i];
            const std::uint32_t tag =
                words.kinds[i] == Packed::Other || hasSurrogate(units) ? kNotPlain : 0;
            byKey[next[keyOf[i] >> kLowBits]++] = {units, i | tag, keyOf[i]};
            pump.step();
        }
    }
    std::vector<std::uint32_t>().swap(keyOf);
    if (pump.stopped())
        return false;
    {
        std::vector<Word> scratch;
        std::array<std::uint32_t, (1 << kLowBits) + 1> low;
        constexpr std::uint32_t kLowMask = (1 << kLowBits) - 1;
        for (std::size_t h = 0; h + 1 < highStart.size(); ++h) {
            const std::uint32_t begin = highStart[h], end = highStart[h + 1];
            if (end - begin < 2)
                continue;
            low.fill(0);
            for (std::uint32_t k = begin; k < end; ++k)
                ++low[(byKey[k].key & kLowMask) + 1];
            for (std::size_t b = 1; b < low.size(); ++b)
                low[b] += low[b - 1];
            scratch.resize(end - begin);
            for (std::uint32_t k = begin; k < end; ++k)
                scratch[low[byKey[k].key & kLowMask]++] = byKey[k];
            std::copy(scratch.begin(), scratch.end(), byKey.get() + begin);
            pump.now();
            if (pump.stopped())
                return false;
        }
    }

    // Each run is sorted on its entries' folded units, worked out once an entry into a scratch
    // array of the run's size; equal texts keep the order of the file.
    struct Sorted {
        std::uint64_t folded;
        std::uint64_t units; // the word's
        std::uint32_t key;
        std::uint32_t tagged; // the entry, with kNotPlain
        std::uint32_t entry() const { return tagged & ~kNotPlain; }
        bool plain() const { return !(tagged & kNotPlain); }
    };
    const auto before = [&](const Sorted& a, const Sorted& b) {
        if (a.key != b.key)
            return a.key < b.key;
        const std::uint32_t ea = a.entry(), eb = b.entry();
        if (a.plain() && b.plain()) {
            if (a.folded != b.folded)
                return a.folded < b.folded;
            if (ea % 2 != eb % 2)
                return ea % 2 < eb % 2; // the shorter first
            return ea < eb;
        }
        const int byText = QString::compare(text(ea), text(eb), Qt::CaseInsensitive);
        return byText != 0 ? byText < 0 : ea < eb;
    };
    entries = Packed();
    entries.units.reserve(n);
    entries.kinds.reserve(n);
    std::vector<Sorted> run;
    for (std::size_t first = 0; first < count;) {
        const std::uint32_t bucket = byKey[first].key >> shift;
        run.clear();
        std::size_t last = first;
        for (; last < count && byKey[last].key >> shift == bucket; ++last) {
            const Word& word = byKey[last];
            const std::uint32_t number = word.tagged & ~kNotPlain, tag = word.tagged & kNotPlain;
            for (const std::uint32_t entry : {2 * number, 2 * number + 1}) {
                run.push_back(
                    {tag ? 0 : foldedUnits(word.units, entry), word.units, word.key, entry | tag});
            }
        }
        first = last;
        std::sort(run.begin(), run.end(), before);
        for (const Sorted& sorted : run) {
            const std::uint32_t entry = sorted.entry();
            if (!sorted.plain())
                entries.append(text(entry));
            else if (entry % 2)
                entries.appendFour(reverseFour(sorted.units), true);
            else
                entries.appendFour(sorted.units, false);
        }
        pump.step();
        if (run.size() > 64)
            pump.now(); // a key of many equal words can take a while
        if (pump.stopped())
            return false;
    }
    return true;
}

std::vector<QString> shuffledEntries(std::vector<QString> words, std::uint64_t seed,
                                     const std::function<void()>& pumpEvents,
                                     std::function<bool()> keepGoing) {
    clsSimpleArray::Packed packed, entries;
    for (const QString& word : words)
        appendWord(packed, word);
    std::vector<QString>().swap(words);
    if (!shuffledEntries(packed, seed, entries, pumpEvents, std::move(keepGoing)))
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
        result.error = QStringLiteral("It is a folder, not a file.");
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
    clsSimpleArray::Packed words;
    bool singleByte = false;
    const WordReading reading = wordReadingFor(path, options.letters);
    if (!readDictionaryWords(file, words, options.pumpEvents, keepGoing, &singleByte, reading)) {
        result.cancelled = cancelled;
        result.error = cancelled ? QStringLiteral("The load was cancelled.") : file.errorString();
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
    result.mixedCase = options.letters.letterCase == LetterCase::AsWritten && mixesCases(words);
    clsSimpleArray::Packed entries;
    const bool shuffled = shuffledEntries(words, options.seed ? *options.seed : freshSeed(),
                                          entries, options.pumpEvents, keepSorting);
    words = {};
    if (!shuffled || cancelled) {
        result.cancelled = true;
        result.error = QStringLiteral("The load was cancelled.");
        return result;
    }
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    QStringList notes;
    if (singleByte) {
        notes << QStringLiteral("Some lines of %1 are not UTF-8: they were read as %2.")
                     .arg(name, QLatin1String(kSingleByteName));
    }
    if (!reading.encodingProblem.isEmpty())
        notes << reading.encodingProblem;
    if (empty)
        notes << QStringLiteral("no four-letter words found in %1").arg(name);
    result.notes = notes.join(QStringLiteral("\r\n"));
    list.AssignItems(std::move(entries));
    result.ok = true;
    result.wordCount = list.ListCount() / 2;
    return result;
}

QString dictionaryCaption(const QString& path, int wordCount) {
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return QStringLiteral("Dictionary: %1 (%2 words)").arg(name).arg(wordCount);
}
