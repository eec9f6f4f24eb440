#include "dictionary/dictionary_loader.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

constexpr qint64 kBlockSize = 1 << 16;
// A line of four characters is at most 16 bytes of UTF-8; longer lines are skipped unread.
constexpr int kMaxWordBytes = 16;
constexpr int kKeyCount = 99998;

int codePointCount(const QString& s) {
    int count = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

// Calls the pump at most every few milliseconds, so a fast read is not slowed by it.
class Pump {
public:
    explicit Pump(const std::function<void()>& pump) : m_pump(pump) { m_clock.start(); }
    // After a line: the clock is read only every so many lines.
    void tick() {
        if ((++m_calls & 0x3FF) == 0)
            block();
    }
    // After a block of bytes, which may hold no line end at all.
    void block() {
        if (m_pump && m_clock.elapsed() >= 15) {
            m_pump();
            m_clock.restart();
        }
    }

private:
    const std::function<void()>& m_pump;
    QElapsedTimer m_clock;
    unsigned m_calls = 0;
};

// Splits the device into lines at CR LF, LF or CR, handing each line of at most kMaxWordBytes
// bytes to onLine; longer lines are passed as overlong without their bytes.
template <typename OnLine> bool forEachLine(QIODevice& device, OnLine onLine, Pump& pump) {
    QByteArray line;
    bool overlong = false;
    bool afterCr = false;
    bool any = false; // bytes since the last line end
    QByteArray block;
    while (true) {
        block = device.read(kBlockSize);
        if (block.isEmpty())
            break;
        pump.block();
        for (const char c : std::as_const(block)) {
            if (c == '\n' && afterCr) {
                afterCr = false;
                continue;
            }
            afterCr = false;
            if (c == '\r' || c == '\n') {
                onLine(line, overlong);
                line.clear();
                overlong = false;
                any = false;
                afterCr = c == '\r';
                pump.tick();
                continue;
            }
            any = true;
            if (overlong)
                continue;
            if (line.size() == kMaxWordBytes)
                overlong = true;
            else
                line.append(c);
        }
    }
    if (any)
        onLine(line, overlong);
    const auto* file = qobject_cast<QFileDevice*>(&device);
    return !file || file->error() == QFileDevice::NoError;
}

// The word reversed, then "*": how a word is held for reading a line the other way.
QString reversedEntry(const QString& word) {
    const bool basicPlane =
        std::none_of(word.begin(), word.end(), [](QChar c) { return c.isSurrogate(); });
    if (!basicPlane)
        return reversedText(word) + QLatin1Char('*');
    QString out(word.size() + 1, Qt::Uninitialized);
    std::reverse_copy(word.begin(), word.end(), out.begin());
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
    const bool basicPlane =
        std::none_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
    if (basicPlane) {
        QString out(text.size(), Qt::Uninitialized);
        std::reverse_copy(text.begin(), text.end(), out.begin());
        return out;
    }
    QList<uint> ucs4 = text.toUcs4();
    std::reverse(ucs4.begin(), ucs4.end());
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(ucs4.constData()), ucs4.size());
}

bool readDictionaryWords(QIODevice& device, std::vector<QString>& words,
                         const std::function<void()>& pumpEvents) {
    if (!device.isOpen() || !device.isReadable())
        return false;
    Pump pump(pumpEvents);

    // First pass: the encoding is decided for the whole file, as an editor would.
    Utf8Validator validator;
    const qint64 start = device.pos();
    while (true) {
        const QByteArray block = device.read(kBlockSize);
        if (block.isEmpty())
            break;
        if (!validator.feed(block.constData(), std::size_t(block.size())))
            break;
        pump.block();
    }
    const bool utf8 = validator.finish() && device.atEnd();
    if (!device.seek(start))
        return false;

    bool first = true;
    auto onLine = [&](const QByteArray& bytes, bool overlong) {
        QByteArrayView view(bytes);
        if (first && utf8 && view.startsWith("\xEF\xBB\xBF"))
            view = view.sliced(3);
        first = false;
        if (overlong || view.size() < 4)
            return;
        QString word;
        if (!utf8) {
            word = QString::fromLatin1(view);
        } else if (view.startsWith("\xEF\xBB\xBF")) {
            // Past the file's start the mark is a character; fromUtf8() would drop it.
            QStringDecoder keepMark(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
            word = keepMark.decode(view);
        } else {
            word = QString::fromUtf8(view);
        }
        if (codePointCount(word) == 4)
            words.push_back(std::move(word));
    };
    return forEachLine(device, onLine, pump);
}

std::uint64_t freshSeed() {
    std::random_device entropy;
    const auto clock =
        std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return (std::uint64_t(entropy()) << 32 ^ entropy()) ^ clock;
}

std::vector<QString> shuffledEntries(std::vector<QString> words, std::uint64_t seed) {
    std::mt19937_64 generator(seed);
    std::uniform_int_distribution<int> keys(1, kKeyCount);

    // Both entries of each word, made while the word is at hand; they are only moved after.
    const std::size_t n = words.size() * 2;
    std::vector<QString> texts(n);
    std::vector<std::uint64_t> folded(n);
    std::vector<int> keyOf(words.size());
    std::vector<std::size_t> start(kKeyCount + 2, 0);
    for (std::size_t i = 0; i < words.size(); ++i) {
        texts[2 * i + 1] = reversedEntry(words[i]);
        texts[2 * i] = std::move(words[i]);
        folded[2 * i] = foldedPrefix(texts[2 * i]);
        folded[2 * i + 1] = foldedPrefix(texts[2 * i + 1]);
        keyOf[i] = keys(generator);
        start[std::size_t(keyOf[i]) + 1] += 2;
    }

    // Every entry's text starts with its key as five digits, so ordering by text is ordering by
    // key first: a counting sort by key, then a sort by text within each key.
    for (std::size_t k = 1; k < start.size(); ++k)
        start[k] += start[k - 1];
    struct Slot {
        std::uint64_t folded;
        std::uint32_t text;
    };
    std::vector<Slot> order(n);
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::size_t& at = next[std::size_t(keyOf[i])];
        order[at++] = {folded[2 * i], std::uint32_t(2 * i)};
        order[at++] = {folded[2 * i + 1], std::uint32_t(2 * i + 1)};
    }

    // Few entries share a key, so a plain insertion sort (stable, no allocation) serves; the
    // packed prefixes settle most comparisons without touching the texts.
    const auto before = [&](const Slot& a, const Slot& b) {
        if (a.folded != b.folded && a.folded != kNoPrefix && b.folded != kNoPrefix)
            return a.folded < b.folded;
        return QString::compare(texts[a.text], texts[b.text], Qt::CaseInsensitive) < 0;
    };
    for (std::size_t k = 1; k + 1 < start.size(); ++k) {
        for (std::size_t i = start[k] + 1; i < start[k + 1]; ++i) {
            for (std::size_t j = i; j > start[k] && before(order[j], order[j - 1]); --j)
                std::swap(order[j - 1], order[j]);
        }
    }

    std::vector<QString> entries(n);
    for (std::size_t i = 0; i < n; ++i)
        entries[i] = std::move(texts[order[i].text]);
    return entries;
}

DictionaryLoadResult LoadDictionaryFile(const QString& path, clsSimpleArray& list,
                                        const DictionaryLoadOptions& options) {
    DictionaryLoadResult result;
    if (QFileInfo(path).isDir()) {
        result.error = QStringLiteral("It is a folder, not a file.");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    std::vector<QString> words;
    if (!readDictionaryWords(file, words, options.pumpEvents)) {
        result.error = file.errorString();
        return result;
    }
    file.close();

    std::vector<QString> entries =
        shuffledEntries(std::move(words), options.seed ? *options.seed : freshSeed());
    list.AssignItems(std::move(entries));
    result.ok = true;
    result.wordCount = list.ListCount() / 2;
    return result;
}

QString dictionaryCaption(const QString& path, int wordCount) {
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return QStringLiteral("Dictionary: %1 (%2 words)").arg(name).arg(wordCount);
}
