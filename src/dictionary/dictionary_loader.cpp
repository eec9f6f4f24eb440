#include "dictionary/dictionary_loader.h"

#include "dictionary/event_pump.h"
#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <random>

namespace {

constexpr qint64 kBlockSize = 1 << 16;
// A line of four characters is at most 16 bytes of UTF-8, and 3 more for a byte-order mark
// before the first; longer lines are skipped unread.
constexpr int kMaxLineBytes = 16 + 3;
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

// Recently made texts by the bytes or the text they were made from, so that a list of many equal
// lines holds one copy of each text, shared, instead of millions: less memory, and the search's
// pass over every entry then reads a few texts hot in the cache instead of millions cold. Equal
// texts are interchangeable, so what is found here only saves work. Direct-mapped and small, it
// costs a list of all different words nothing to speak of.
template <typename Key> class RecentTexts {
public:
    // Where in texts the text kept for key stands, or null; remember replaces whatever shared
    // the slot. Places, not copies: a copy would cost every new text a reference count.
    const std::size_t* find(const Key& key, std::size_t hash) const {
        const Slot& slot = m_slots[hash % kSlots];
        return slot.used && slot.key == key ? &slot.at : nullptr;
    }
    void remember(const Key& key, std::size_t hash, std::size_t at) {
        m_slots[hash % kSlots] = {key, at, true};
    }

private:
    static constexpr std::size_t kSlots = 1021;
    struct Slot {
        Key key{};
        std::size_t at = 0;
        bool used = false;
    };
    std::vector<Slot> m_slots = std::vector<Slot>(kSlots);
};

// The bytes of a line that can be a word (at most 16), zero-padded, as two numbers.
struct LineBytes {
    std::array<std::uint64_t, 2> halves{};
    std::uint64_t size = 0;
    explicit LineBytes(QByteArrayView view) : size(std::uint64_t(view.size())) {
        std::memcpy(halves.data(), view.data(), std::size_t(view.size()));
    }
    LineBytes() = default;
    bool operator==(const LineBytes& other) const = default;
    std::size_t hash() const {
        return std::size_t((halves[0] * 0x9E3779B97F4A7C15u ^ halves[1] * 0xC2B2AE3D27D4EB4Fu ^
                            size) >> 20);
    }
};

// Writes the text's characters (code points) in reverse order to out, which has room for them.
void reverseInto(const QString& text, QChar* out) {
    for (qsizetype from = text.size(); from > 0;) {
        const bool pair =
            from >= 2 && text[from - 1].isLowSurrogate() && text[from - 2].isHighSurrogate();
        if (pair) {
            *out++ = text[from - 2];
            *out++ = text[from - 1];
            from -= 2;
        } else {
            *out++ = text[--from];
        }
    }
}

// The word reversed, then "*": how a word is held for reading a line the other way.
QString reversedEntry(const QString& word) {
    QString out(word.size() + 1, Qt::Uninitialized);
    reverseInto(word, out.data());
    out[word.size()] = QLatin1Char('*');
    return out;
}

constexpr std::uint64_t kNoPrefix = ~std::uint64_t(0);

// The first four UTF-16 units folded to one case, most significant first, so that comparing
// two prefixes compares the texts as a case-blind comparison would; kNoPrefix where that does
// not hold (short texts, surrogates), leaving the comparison to the full text.
std::uint64_t foldedPrefix(const QString& text) {
    if (text.size() < 4)
        return kNoPrefix;
    std::uint64_t key = 0;
    for (int i = 0; i < 4; ++i) {
        const QChar c = text[i];
        if (c.isSurrogate())
            return kNoPrefix;
        key = key << 16 | c.toCaseFolded().unicode();
    }
    return key;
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

bool readDictionaryWords(QIODevice& device, std::vector<QString>& words,
                         const std::function<void()>& pumpEvents, std::function<bool()> keepGoing) {
    if (!device.isOpen() || !device.isReadable())
        return false;
    EventPump pump(pumpEvents, std::move(keepGoing));

    // First pass: the encoding is decided for the whole file, as an editor would.
    Utf8Validator validator;
    const qint64 start = device.pos();
    QByteArray buffer(kBlockSize, Qt::Uninitialized);
    while (true) {
        const qint64 got = device.read(buffer.data(), kBlockSize);
        if (got <= 0)
            break;
        if (!validator.feed(buffer.constData(), std::size_t(got)))
            break;
        pump.now();
        if (pump.stopped())
            return false;
    }
    const bool utf8 = validator.finish() && device.atEnd();
    if (!device.seek(start))
        return false;

    constexpr QByteArrayView kMark("\xEF\xBB\xBF");
    bool first = true;
    RecentTexts<LineBytes> recent;
    auto onLine = [&](QByteArrayView view, bool overlong) {
        if (first && utf8 && view.startsWith(kMark))
            view = view.sliced(3);
        first = false;
        // Characters are counted on the bytes, so that only words are decoded: in UTF-8 every
        // character has one byte that does not continue another.
        const qsizetype characters =
            utf8 ? std::count_if(
                       view.begin(), view.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; })
                 : view.size();
        if (overlong || characters != 4 || view.size() > qsizetype(sizeof(LineBytes::halves)))
            return;
        const LineBytes key(view);
        const std::size_t hash = key.hash();
        if (const std::size_t* known = recent.find(key, hash)) {
            words.push_back(words[*known]);
            return;
        }
        if (!utf8) {
            words.push_back(QString::fromLatin1(view));
        } else if (view.startsWith(kMark)) {
            // Past the file's start the mark is a character; fromUtf8() would drop it.
            QStringDecoder keepMark(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
            words.push_back(keepMark.decode(view));
        } else {
            words.push_back(QString::fromUtf8(view));
        }
        recent.remember(key, hash, words.size() - 1);
    };
    return forEachLine(device, onLine, pump);
}

std::uint64_t freshSeed() {
    std::random_device entropy;
    const auto clock =
        std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return (std::uint64_t(entropy()) << 32 ^ entropy()) ^ clock;
}

std::vector<QString> shuffledEntries(std::vector<QString> words, std::uint64_t seed,
                                     const std::function<void()>& pumpEvents,
                                     std::function<bool()> keepGoing) {
    EventPump pump(pumpEvents, std::move(keepGoing));
    const std::size_t count = words.size();
    const std::size_t n = 2 * count;
    // Entry 2i is word i as written, entry 2i + 1 the same word reversed.
    // A word shared with an earlier one (as the file reader shares repeated lines) shares its
    // reversed entry too.
    std::vector<QString> reversed(count);
    RecentTexts<const QChar*> recent;
    for (std::size_t i = 0; i < count; ++i) {
        const QChar* data = words[i].constData();
        const std::size_t hash = std::hash<const QChar*>()(data) >> 4;
        if (const std::size_t* known = recent.find(data, hash)) {
            reversed[i] = reversed[*known];
        } else {
            reversed[i] = reversedEntry(words[i]);
            recent.remember(data, hash, i);
        }
        pump.step();
    }
    const auto text = [&](std::uint32_t entry) -> const QString& {
        return entry % 2 ? reversed[entry / 2] : words[entry / 2];
    };

    // Every entry's text starts with its key as five digits, so ordering by text is ordering by
    // key first: a counting sort by key, then a sort within each key by text. A short list counts
    // keys in runs of a few, so that it does not pay for a hundred thousand keys. The keys are
    // drawn twice from the one seed, to count and then to place, instead of being kept.
    int shift = 0;
    while ((std::size_t(kKeyCount) >> (shift + 1)) >= n && shift < 16)
        ++shift;
    const std::size_t buckets = (std::size_t(kKeyCount) >> shift) + 1;
    std::mt19937_64 generator(seed);
    std::uniform_int_distribution<std::uint32_t> keys(1, kKeyCount);
    std::vector<std::uint32_t> start(buckets + 1, 0);
    for (std::size_t i = 0; i < count; ++i)
        start[(keys(generator) >> shift) + 1] += 2;
    for (std::size_t b = 1; b < start.size(); ++b)
        start[b] += start[b - 1];
    struct Slot {
        std::uint64_t folded;
        std::uint32_t key;
        std::uint32_t entry;
    };
    std::vector<Slot> order(n);
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    generator.seed(seed);
    keys.reset();
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t key = keys(generator);
        std::uint32_t& at = next[key >> shift];
        order[at++] = {foldedPrefix(words[i]), key, 2 * i};
        order[at++] = {foldedPrefix(reversed[i]), key, 2 * i + 1};
        pump.step();
    }
    std::vector<std::uint32_t>().swap(next);

    // The packed prefixes settle most comparisons without touching the texts; equal texts keep
    // the order of the file.
    const auto before = [&](const Slot& a, const Slot& b) {
        if (a.key != b.key)
            return a.key < b.key;
        if (a.folded != b.folded && a.folded != kNoPrefix && b.folded != kNoPrefix)
            return a.folded < b.folded;
        const int byText = QString::compare(text(a.entry), text(b.entry), Qt::CaseInsensitive);
        return byText != 0 ? byText < 0 : a.entry < b.entry;
    };
    for (std::size_t b = 0; b + 1 < start.size(); ++b) {
        if (start[b + 1] - start[b] > 1) {
            std::sort(order.begin() + start[b], order.begin() + start[b + 1], before);
            pump.now(); // a key of many equal words can take a while
        }
        pump.step();
        if (pump.stopped())
            return {};
    }

    std::vector<QString> entries(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t entry = order[i].entry;
        entries[i] = std::move(entry % 2 ? reversed[entry / 2] : words[entry / 2]);
        pump.step();
    }
    return entries;
}

std::optional<std::vector<QString>> readDictionaryFile(const QString& path) {
    QFile file;
    if (openRegularFile(file, path, kMaxDictionaryBytes) != RegularFileError::None)
        return std::nullopt;
    std::vector<QString> words;
    if (!readDictionaryWords(file, words))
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
    // The file is read twice: once to learn its encoding, once for its lines.
    const qint64 size = file.size();
    bool secondPass = false;
    qint64 lastPos = 0;
    bool cancelled = false;
    std::function<bool()> keepGoing;
    if (options.progress) {
        keepGoing = [&] {
            const qint64 pos = file.pos();
            secondPass = secondPass || pos < lastPos;
            lastPos = pos;
            cancelled = !options.progress(secondPass ? size + pos : pos, 3 * size);
            return !cancelled;
        };
    }
    std::vector<QString> words;
    if (!readDictionaryWords(file, words, options.pumpEvents, keepGoing)) {
        result.cancelled = cancelled;
        result.error = cancelled ? QStringLiteral("The load was cancelled.") : file.errorString();
        return result;
    }
    file.close();

    // The order is made after both passes: shown as the last third of the work.
    std::function<bool()> keepSorting;
    if (options.progress) {
        keepSorting = [&] {
            cancelled = !options.progress(2 * size + size / 2, 3 * size);
            return !cancelled;
        };
    }
    std::vector<QString> entries =
        shuffledEntries(std::move(words), options.seed ? *options.seed : freshSeed(),
                        options.pumpEvents, keepSorting);
    if (cancelled) {
        result.cancelled = true;
        result.error = QStringLiteral("The load was cancelled.");
        return result;
    }
    list.AssignItems(std::move(entries));
    result.ok = true;
    result.wordCount = list.ListCount() / 2;
    return result;
}

QString dictionaryCaption(const QString& path, int wordCount) {
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return QStringLiteral("Dictionary: %1 (%2 words)").arg(name).arg(wordCount);
}
