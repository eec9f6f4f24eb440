// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/puzzle_code.h"

#include "dictionary/dictionary_loader.h"
#include "platform/code_points.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string_view>
#include <vector>

namespace {

using board::kLineCount;
using board::kPointCount;
using board::kTargetCount;
using board::kWordCount;

constexpr int kDecoyCount = 3;
constexpr int kLettersPerWord = 4;
// The ten point letters, then four a decoy.
constexpr int kStoredCount = kPointCount + kDecoyCount * kLettersPerWord;
constexpr int kRoleRadix = kTargetCount + 1; // 0 for a decoy, else the target read from
constexpr int kLetterRadix = 26;
// 11^8 * 26^22 < 2^132 < 32^27.
constexpr int kNumberDigits = 27;
constexpr int kRoleBytes = kWordCount / 2;

enum Format { kUpperLetters = 1, kLowerLetters = 2, kAnyLetters = 3, kLetterIndexes = 4 };

// The point pairs that the three decoys end on, one pair each.
constexpr std::array<std::array<int, 2>, kDecoyCount> kDecoyEnds{{{0, 8}, {0, 9}, {1, 4}}};

int times2(int x) {
    x <<= 1;
    return x & 32 ? x ^ 0x25 : x; // modulo x^5 + x^2 + 1
}

// The characters of a text as code points; nothing when it holds a lone surrogate.
std::optional<std::vector<char32_t>> codePoints(const QString& text) {
    const CodePoints points(text);
    std::vector<char32_t> out(points.begin(), points.end());
    if (std::any_of(out.begin(), out.end(), [](char32_t c) { return QChar::isSurrogate(c); }))
        return std::nullopt;
    return out;
}

bool isLetter(char32_t c) {
    return c != U'\r' && c != U'\n';
}

// The text of count letters, each a valid letter; nothing otherwise.
std::optional<std::vector<char32_t>> lettersOf(const QString& text, std::size_t count) {
    auto letters = codePoints(text);
    if (!letters || letters->size() != count ||
        !std::all_of(letters->begin(), letters->end(), isLetter))
        return std::nullopt;
    return letters;
}

QString fromCodePoints(const char32_t* begin, std::size_t count) {
    // QString::fromUcs4() would take a leading U+FEFF for a byte-order mark and drop it.
    QString text;
    for (std::size_t i = 0; i < count; ++i)
        text += QStringView(QChar::fromUcs4(begin[i]));
    return text;
}

// What a word dropped on target k would read: the letters of its points in reading order.
QString readingFrom(const std::array<QString, kPointCount>& letters, int k) {
    QString out;
    for (int j = 1; j <= kLettersPerWord; ++j)
        out += letters[std::size_t(board::targetPoint(k, j))];
    return out;
}

int lineOfTarget(int k) {
    const int first = board::targetPoint(k, 1), second = board::targetPoint(k, 2);
    for (int l = 0; l < kLineCount; ++l) {
        const auto& p = board::kLines[std::size_t(l)].points;
        if ((p[0] == first && p[1] == second) || (p[3] == first && p[2] == second))
            return l;
    }
    return -1;
}

// The lines, as bits, that the word reads from one end or the other.
unsigned linesRead(const Puzzle& puzzle, const QString& word) {
    unsigned lines = 0;
    for (int k = 1; k <= kTargetCount; ++k) {
        if (readingFrom(puzzle.letters, k) == word)
            lines |= 1u << lineOfTarget(k);
    }
    return lines;
}

bool sameIgnoringCase(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool fitsDecoyEnds(const std::vector<char32_t>& word, const std::vector<char32_t>& letters,
                   const std::array<int, 2>& ends) {
    const char32_t a = letters[std::size_t(ends[0])], b = letters[std::size_t(ends[1])];
    return (word.front() == a && word.back() == b) || (word.front() == b && word.back() == a);
}

// A puzzle's content as the code stores it.
struct Stored {
    std::array<int, kWordCount> roles{};
    std::vector<char32_t> letters; // the point letters, then the letters of each decoy
};

Stored storedOf(const Puzzle& puzzle) {
    Stored stored;
    for (const QString& letter : puzzle.letters)
        stored.letters.push_back(codePoints(letter)->front());
    for (int i = 0; i < kWordCount; ++i) {
        const QString& word = puzzle.words[std::size_t(i)];
        if (puzzle.decoyFlags[std::size_t(i)]) {
            const auto letters = codePoints(word);
            stored.letters.insert(stored.letters.end(), letters->begin(), letters->end());
            continue;
        }
        int k = 1;
        while (readingFrom(puzzle.letters, k) != word)
            ++k;
        stored.roles[std::size_t(i)] = k;
    }
    return stored;
}

// The puzzle the stored content gives; nothing when the roles do not name three decoys.
std::optional<Puzzle> puzzleOf(const Stored& stored) {
    if (std::count(stored.roles.begin(), stored.roles.end(), 0) != kDecoyCount ||
        stored.letters.size() != std::size_t(kStoredCount))
        return std::nullopt;
    Puzzle puzzle;
    for (int p = 0; p < kPointCount; ++p)
        puzzle.letters[std::size_t(p)] = fromCodePoints(&stored.letters[std::size_t(p)], 1);
    std::size_t next = kPointCount;
    for (int i = 0; i < kWordCount; ++i) {
        const int role = stored.roles[std::size_t(i)];
        if (role == 0) {
            puzzle.words[std::size_t(i)] = fromCodePoints(&stored.letters[next], kLettersPerWord);
            puzzle.decoyFlags[std::size_t(i)] = 1;
            next += kLettersPerWord;
        } else {
            puzzle.words[std::size_t(i)] = readingFrom(puzzle.letters, role);
        }
    }
    return puzzle;
}

// A number of fixed length in base 32, most significant digit first.
class Base32Number {
public:
    explicit Base32Number(std::vector<int> digits) : m_digits(std::move(digits)) {}

    // false on overflow
    bool mulAdd(int radix, int add) {
        int carry = add;
        for (auto d = m_digits.rbegin(); d != m_digits.rend(); ++d) {
            const int v = *d * radix + carry;
            *d = v & 31;
            carry = v >> 5;
        }
        return carry == 0;
    }
    int divMod(int radix) {
        int remainder = 0;
        for (int& d : m_digits) {
            const int v = remainder * 32 + d;
            d = v / radix;
            remainder = v % radix;
        }
        return remainder;
    }
    bool isZero() const {
        return std::all_of(m_digits.begin(), m_digits.end(), [](int d) { return d == 0; });
    }
    const std::vector<int>& digits() const { return m_digits; }

private:
    std::vector<int> m_digits;
};

char32_t letterBase(Format format) {
    return format == kUpperLetters ? U'A' : U'a';
}

std::vector<int> numberPayload(const Stored& stored, Format format) {
    Base32Number n(std::vector<int>(kNumberDigits, 0));
    for (const int role : stored.roles)
        n.mulAdd(kRoleRadix, role);
    for (const char32_t c : stored.letters)
        n.mulAdd(kLetterRadix, int(c - letterBase(format)));
    return n.digits();
}

std::optional<Stored> storedFromNumber(const std::vector<int>& payload, Format format) {
    if (payload.size() != std::size_t(kNumberDigits))
        return std::nullopt;
    Base32Number n(payload);
    Stored stored;
    stored.letters.resize(kStoredCount);
    for (auto c = stored.letters.rbegin(); c != stored.letters.rend(); ++c)
        *c = letterBase(format) + char32_t(n.divMod(kLetterRadix));
    for (auto r = stored.roles.rbegin(); r != stored.roles.rend(); ++r)
        *r = n.divMod(kRoleRadix);
    if (!n.isZero())
        return std::nullopt;
    return stored;
}

std::vector<int> bytesPayload(const Stored& stored) {
    QByteArray bytes;
    for (int i = 0; i < kWordCount; i += 2)
        bytes += char(stored.roles[std::size_t(i)] << 4 | stored.roles[std::size_t(i) + 1]);
    bytes += fromCodePoints(stored.letters.data(), stored.letters.size()).toUtf8();
    std::vector<int> digits;
    unsigned bits = 0;
    int held = 0;
    for (const char b : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(b);
        for (held += 8; held >= 5; held -= 5)
            digits.push_back(int(bits >> (held - 5)) & 31);
    }
    if (held > 0)
        digits.push_back(int(bits << (5 - held)) & 31);
    return digits;
}

std::optional<Stored> storedFromBytes(const std::vector<int>& payload) {
    QByteArray bytes;
    unsigned bits = 0;
    int held = 0;
    for (const int d : payload) {
        bits = bits << 5 | unsigned(d);
        held += 5;
        if (held >= 8) {
            held -= 8;
            bytes += char(bits >> held);
        }
    }
    if (bytes.size() < kRoleBytes)
        return std::nullopt;
    Stored stored;
    for (int i = 0; i < kRoleBytes; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        stored.roles[std::size_t(2 * i)] = b >> 4;
        stored.roles[std::size_t(2 * i + 1)] = b & 15;
    }
    if (std::any_of(stored.roles.begin(), stored.roles.end(),
                    [](int r) { return r >= kRoleRadix; }))
        return std::nullopt;
    const QByteArray text = bytes.mid(kRoleBytes);
    if (!isValidUtf8(text.constData(), std::size_t(text.size())))
        return std::nullopt;
    // A letter U+FEFF first is a letter, not a byte-order mark to drop.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    auto letters = codePoints(utf8.decode(text));
    if (!letters)
        return std::nullopt;
    stored.letters = std::move(*letters);
    return stored;
}

// Format 4 is a mixed-radix number of variable length whose first symbol is the least
// significant, so that a reader takes the symbols in writing order and a radix may depend on
// what came before. The symbols, in that order:
//  - which three tray words are the decoys: the rank of their set among the 56 sets of three,
//    in the order of the sets' bit masks (the first word the lowest bit);
//  - the lines of the solution words in tray order: the rank of that arrangement among the 120
//    in the order of std::next_permutation; then for each solution word whether it reads its
//    line backwards (from the higher of the line's two targets), radix 2 each;
//  - the same for the decoys and the three pairs of points they end on;
//  - the number of different letters less one, radix 16, among the ten point letters and the
//    middle two of each decoy (a decoy's end letters are its pair's);
//  - the order k of the gaps' code, radix 21;
//  - the lowest of those letters, its code point as an exponential-Golomb code of order 9;
//  - for each next letter in code point order, the gap to the one before less one, as an
//    exponential-Golomb code of order k;
//  - each of the sixteen letters as its index among the different ones, radix their count.
// The exponential-Golomb code of order k for n, with w the bit length of (n >> k) + 1: w - 1
// zeros and a one, radix 2 each, then (n >> k) + 1 without its top bit, radix 2^(w - 1), then
// the low k bits of n, radix 2^k. A letter then costs about four bits wherever in Unicode it
// is, and the letters themselves a few bits each when they lie close together, as an
// alphabet's do. Where a puzzle allows two ways (a word that reads two lines, a decoy that fits
// two pairs or its pair either way round), the first arrangement and reading forwards are
// written.
constexpr std::uint32_t kDecoySets = 56;
constexpr std::uint32_t kLineArrangements = 120;
constexpr std::uint32_t kPairArrangements = 6;
constexpr int kIndexedCount = kPointCount + kDecoyCount * 2;
constexpr std::uint32_t kGapOrders = 21;
constexpr int kFirstLetterOrder = 9;
constexpr std::uint32_t kCodePoints = 0x110000;
constexpr int kCodePointBits = 21;
// Far above what a code of the format can need, so a long input is refused before any work.
constexpr std::size_t kMaxIndexDigits = 256;

class MixedRadixWriter {
public:
    void put(std::uint32_t radix, std::uint32_t value) { m_symbols.push_back({radix, value}); }
    void putGolomb(std::uint32_t n, int order) {
        const std::uint32_t high = (n >> order) + 1;
        const int width = std::bit_width(high);
        for (int z = 1; z < width; ++z)
            put(2, 0);
        put(2, 1);
        put(1u << (width - 1), high & ((1u << (width - 1)) - 1));
        put(1u << order, n & ((1u << order) - 1));
    }
    // The digits in base 32, most significant first, with no leading zero.
    std::vector<int> digits() const {
        std::vector<int> low; // least significant first
        for (auto s = m_symbols.rbegin(); s != m_symbols.rend(); ++s) {
            std::uint64_t carry = s->value;
            for (int& d : low) {
                const std::uint64_t v = std::uint64_t(d) * s->radix + carry;
                d = int(v & 31);
                carry = v >> 5;
            }
            for (; carry != 0; carry >>= 5)
                low.push_back(int(carry & 31));
        }
        return std::vector<int>(low.rbegin(), low.rend());
    }

private:
    struct Symbol {
        std::uint32_t radix, value;
    };
    std::vector<Symbol> m_symbols;
};

class MixedRadixReader {
public:
    explicit MixedRadixReader(const std::vector<int>& digits) : m_number(digits) {}
    std::uint32_t take(std::uint32_t radix) { return std::uint32_t(m_number.divMod(int(radix))); }
    // Nothing when the code is longer than any code point's.
    std::optional<std::uint32_t> takeGolomb(int order) {
        int width = 1;
        while (take(2) == 0) {
            if (++width > kCodePointBits)
                return std::nullopt;
        }
        const std::uint32_t high = (1u << (width - 1)) | take(1u << (width - 1));
        const std::uint64_t n = std::uint64_t(high - 1) << order | take(1u << order);
        if (n >= kCodePoints)
            return std::nullopt;
        return std::uint32_t(n);
    }
    bool atEnd() const { return m_number.isZero(); }

private:
    Base32Number m_number;
};

int golombBits(std::uint32_t n, int order) {
    return 2 * int(std::bit_width((n >> order) + 1)) - 1 + order;
}

// The order that writes the gaps between the letters in the fewest bits, the lowest of equals.
int bestGapOrder(const std::vector<char32_t>& letters) {
    int best = 0, bestBits = std::numeric_limits<int>::max();
    for (int order = 0; order < int(kGapOrders); ++order) {
        int bits = 0;
        for (std::size_t i = 1; i < letters.size(); ++i)
            bits += golombBits(std::uint32_t(letters[i] - letters[i - 1] - 1), order);
        if (bits < bestBits) {
            best = order;
            bestBits = bits;
        }
    }
    return best;
}

// The first arrangement of the places 0 to N - 1, in the order of std::next_permutation, in which
// item i fits place places[i], with its rank in that order; nothing when none fits.
template <std::size_t N, typename Fits>
std::optional<std::uint32_t> firstArrangement(std::array<int, N>& places, Fits fits) {
    std::iota(places.begin(), places.end(), 0);
    std::uint32_t rank = 0;
    do {
        bool all = true;
        for (std::size_t i = 0; i < N && all; ++i)
            all = fits(i, places[i]);
        if (all)
            return rank;
        ++rank;
    } while (std::next_permutation(places.begin(), places.end()));
    return std::nullopt;
}

template <std::size_t N> std::array<int, N> arrangement(std::uint32_t rank) {
    std::array<int, N> places;
    std::iota(places.begin(), places.end(), 0);
    for (; rank > 0; --rank)
        std::next_permutation(places.begin(), places.end());
    return places;
}

// The sets of three tray words, as bit masks, in increasing order.
std::vector<unsigned> decoySets() {
    std::vector<unsigned> sets;
    for (unsigned mask = 0; mask < 1u << kWordCount; ++mask) {
        if (std::popcount(mask) == kDecoyCount)
            sets.push_back(mask);
    }
    return sets;
}

// Target of a line, read from its first point or backwards.
int targetOnLine(int line, bool backwards) {
    const int first = board::kLines[std::size_t(line)].points[backwards ? 3 : 0];
    for (int k = 1; k <= kTargetCount; ++k) {
        if (lineOfTarget(k) == line && board::targetPoint(k, 1) == first)
            return k;
    }
    return 0;
}

bool isScalarValue(std::uint32_t c) {
    return c < kCodePoints && (c < 0xD800 || c > 0xDFFF);
}

std::vector<int> indexesPayload(const Stored& stored) {
    const std::optional<Puzzle> puzzle = puzzleOf(stored);
    std::vector<int> solutions, decoys;
    unsigned mask = 0;
    for (int i = 0; i < kWordCount; ++i) {
        if (puzzle->decoyFlags[std::size_t(i)]) {
            mask |= 1u << i;
            decoys.push_back(i);
        } else {
            solutions.push_back(i);
        }
    }
    const auto word = [&](int i) { return puzzle->words[std::size_t(i)]; };
    const auto decoyLetters = [&](std::size_t d) {
        return stored.letters.begin() + kPointCount + std::ptrdiff_t(d) * kLettersPerWord;
    };
    std::array<int, kLineCount> lines;
    const auto lineRank = firstArrangement(lines, [&](std::size_t s, int line) {
        return (linesRead(*puzzle, word(solutions[s])) >> line & 1) != 0;
    });
    std::array<int, kDecoyCount> pairs;
    const auto pairRank = firstArrangement(pairs, [&](std::size_t d, int pair) {
        const std::vector<char32_t> letters(decoyLetters(d), decoyLetters(d) + kLettersPerWord);
        return fitsDecoyEnds(letters, stored.letters, kDecoyEnds[std::size_t(pair)]);
    });
    if (!lineRank || !pairRank)
        return {};

    MixedRadixWriter w;
    const std::vector<unsigned> sets = decoySets();
    w.put(kDecoySets, std::uint32_t(std::find(sets.begin(), sets.end(), mask) - sets.begin()));
    w.put(kLineArrangements, *lineRank);
    for (std::size_t s = 0; s < solutions.size(); ++s)
        w.put(2, readingFrom(puzzle->letters, targetOnLine(lines[s], false)) != word(solutions[s]));
    w.put(kPairArrangements, *pairRank);
    std::vector<char32_t> indexed(stored.letters.begin(), stored.letters.begin() + kPointCount);
    for (std::size_t d = 0; d < decoys.size(); ++d) {
        const auto ends = kDecoyEnds[std::size_t(pairs[d])];
        w.put(2, decoyLetters(d)[0] != stored.letters[std::size_t(ends[0])] ||
                     decoyLetters(d)[3] != stored.letters[std::size_t(ends[1])]);
        indexed.insert(indexed.end(), decoyLetters(d) + 1, decoyLetters(d) + 3);
    }

    std::vector<char32_t> letters = indexed;
    std::sort(letters.begin(), letters.end());
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
    const auto count = std::uint32_t(letters.size());
    const int order = bestGapOrder(letters);
    w.put(kIndexedCount, count - 1);
    w.put(kGapOrders, std::uint32_t(order));
    w.putGolomb(letters.front(), kFirstLetterOrder);
    for (std::size_t i = 1; i < count; ++i)
        w.putGolomb(letters[i] - letters[i - 1] - 1, order);
    for (const char32_t c : indexed) {
        const auto at = std::lower_bound(letters.begin(), letters.end(), c);
        w.put(count, std::uint32_t(at - letters.begin()));
    }
    return w.digits();
}

std::optional<Stored> storedFromIndexes(const std::vector<int>& payload) {
    if (payload.size() > kMaxIndexDigits)
        return std::nullopt;
    MixedRadixReader r(payload);
    Stored stored;
    const unsigned mask = decoySets()[r.take(kDecoySets)];
    const auto lines = arrangement<kLineCount>(r.take(kLineArrangements));
    std::size_t s = 0;
    for (int i = 0; i < kWordCount; ++i) {
        if (!(mask >> i & 1))
            stored.roles[std::size_t(i)] = targetOnLine(lines[s++], r.take(2) != 0);
    }
    const auto pairs = arrangement<kDecoyCount>(r.take(kPairArrangements));
    std::array<bool, kDecoyCount> backwards{};
    for (bool& b : backwards)
        b = r.take(2) != 0;

    const std::uint32_t count = r.take(kIndexedCount) + 1;
    const int order = int(r.take(kGapOrders));
    std::vector<char32_t> letters;
    while (letters.size() < count) {
        const std::optional<std::uint32_t> n =
            r.takeGolomb(letters.empty() ? kFirstLetterOrder : order);
        const std::uint64_t next = !n                ? kCodePoints
                                   : letters.empty() ? *n
                                                     : std::uint64_t(letters.back()) + *n + 1;
        if (next >= kCodePoints || !isScalarValue(std::uint32_t(next)))
            return std::nullopt;
        letters.push_back(char32_t(next));
    }
    std::vector<char32_t> indexed;
    for (int i = 0; i < kIndexedCount; ++i)
        indexed.push_back(letters[r.take(count)]);
    if (!r.atEnd())
        return std::nullopt;

    stored.letters.assign(indexed.begin(), indexed.begin() + kPointCount);
    for (std::size_t d = 0; d < kDecoyCount; ++d) {
        auto ends = kDecoyEnds[std::size_t(pairs[d])];
        if (backwards[d])
            std::swap(ends[0], ends[1]);
        stored.letters.push_back(stored.letters[std::size_t(ends[0])]);
        stored.letters.push_back(indexed[kPointCount + 2 * d]);
        stored.letters.push_back(indexed[kPointCount + 2 * d + 1]);
        stored.letters.push_back(stored.letters[std::size_t(ends[1])]);
    }
    return stored;
}

Format formatOf(const Stored& stored) {
    const auto within = [&](char32_t first) {
        return std::all_of(stored.letters.begin(), stored.letters.end(),
                           [&](char32_t c) { return c >= first && c < first + kLetterRadix; });
    };
    return within(U'A') ? kUpperLetters : within(U'a') ? kLowerLetters : kAnyLetters;
}

// Letters A to Z and a to z are written in their own format only.
bool mayWrite(const Stored& stored, Format format) {
    const Format own = formatOf(stored);
    return format == own || (own == kAnyLetters && format == kLetterIndexes);
}

std::vector<int> payloadOf(const Stored& stored, Format format) {
    switch (format) {
    case kAnyLetters:
        return bytesPayload(stored);
    case kLetterIndexes:
        return indexesPayload(stored);
    default:
        return numberPayload(stored, format);
    }
}

int checkDigit(const std::vector<int>& digits) {
    int interim = 0;
    for (const int d : digits)
        interim = puzzle_code::checkStep(interim, d);
    return times2(interim); // the digit that takes the interim back to 0
}

QString textOf(const std::vector<int>& digits) {
    QString out;
    for (const int d : digits)
        out += QLatin1Char(puzzle_code::kAlphabet[d]);
    return out;
}

QString codeOf(const Stored& stored, Format format) {
    std::vector<int> digits{format};
    const std::vector<int> payload = payloadOf(stored, format);
    digits.insert(digits.end(), payload.begin(), payload.end());
    digits.push_back(checkDigit(digits));
    return textOf(digits);
}

int digitOf(QChar c) {
    char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        u -= u'a' - u'A';
    if (u == u'I' || u == u'L')
        u = u'1';
    else if (u == u'O')
        u = u'0';
    const std::string_view alphabet(puzzle_code::kAlphabet);
    const std::size_t at = u < 128 ? alphabet.find(char(u)) : std::string_view::npos;
    return at == std::string_view::npos ? -1 : int(at);
}

// What may stand around and between a code's characters: blanks of any width, dashes of any
// length and the minus sign (editors turn the hyphens that group a code into dashes), and the
// invisible format characters that pages and editors slip in (zero-width space, soft hyphen,
// word joiner, byte order mark, direction marks).
bool isSeparator(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return QChar::isSpace(c) || category == QChar::Punctuation_Dash ||
           category == QChar::Other_Format || c == U'\u2212';
}

QString scriptName(QChar::Script script) {
    // The scripts whose letters pass for the code's own; a letter of another one is plainly not.
    switch (script) {
    case QChar::Script_Latin:
        return QCoreApplication::translate("PuzzleCode", "Latin");
    case QChar::Script_Greek:
        return QCoreApplication::translate("PuzzleCode", "Greek");
    case QChar::Script_Cyrillic:
        return QCoreApplication::translate("PuzzleCode", "Cyrillic");
    case QChar::Script_Armenian:
        return QCoreApplication::translate("PuzzleCode", "Armenian");
    case QChar::Script_Cherokee:
        return QCoreApplication::translate("PuzzleCode", "Cherokee");
    case QChar::Script_Coptic:
        return QCoreApplication::translate("PuzzleCode", "Coptic");
    case QChar::Script_Lisu:
        return QCoreApplication::translate("PuzzleCode", "Lisu");
    case QChar::Script_Arabic:
        return QCoreApplication::translate("PuzzleCode", "Arabic");
    default:
        return QString();
    }
}

// A character that is not part of any code, as the player is told of it. One that is not plain
// ASCII gets its code point, a letter or digit its script too, so that a look-alike of a code's
// character does not seem refused for being itself; one with nothing to show (a control
// character, an unassigned one, half of a surrogate pair) gets its code point alone.
QString nameOf(char32_t c) {
    if (c > 0x20 && c < 0x7F)
        return QStringLiteral("\"%1\"").arg(QChar(char16_t(c)));
    QString name = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    if (QChar::isSurrogate(c) || !QChar::isPrint(c))
        return name;
    QString what;
    if (QChar::isLetter(c))
        what = QCoreApplication::translate("PuzzleCode", "letter");
    else if (QChar::category(c) == QChar::Number_DecimalDigit)
        what = QCoreApplication::translate("PuzzleCode", "digit");
    else if (QChar::isNumber(c))
        what = QCoreApplication::translate("PuzzleCode", "numeral");
    if (!what.isEmpty()) {
        const QString script = scriptName(QChar::script(c));
        if (!script.isEmpty())
            what = QCoreApplication::translate("PuzzleCode", "%1 %2",
                                               "a script's name, then letter, digit or numeral")
                       .arg(script, what);
        const bool vowel = QStringLiteral("AEIOU").contains(what.front());
        name += (vowel ? QCoreApplication::translate("PuzzleCode", ", an %1",
                                                     "before a word that starts with a vowel")
                       : QCoreApplication::translate("PuzzleCode", ", a %1"))
                    .arg(what);
    }
    return QStringLiteral("\"%1\" (%2)").arg(QString::fromUcs4(&c, 1), name);
}

PuzzleCodeResult failure(PuzzleCodeError error, const QString& message) {
    PuzzleCodeResult result;
    result.error = error;
    result.message = message;
    return result;
}

PuzzleCodeResult damaged() {
    return failure(PuzzleCodeError::Damaged,
                   QCoreApplication::translate(
                       "PuzzleCode", "This puzzle code is damaged: a character is wrong, missing "
                                     "or out of place. Please check it against the original."));
}

PuzzleCodeResult notAStar() {
    return failure(
        PuzzleCodeError::NotAStar,
        QCoreApplication::translate("PuzzleCode", "This puzzle code does not make a valid star."));
}

} // namespace

int puzzle_code::checkStep(int interim, int digit) {
    return times2(interim) ^ digit;
}

bool isValidStar(const Puzzle& puzzle) {
    std::vector<char32_t> letters;
    for (const QString& letter : puzzle.letters) {
        const auto one = lettersOf(letter, 1);
        if (!one)
            return false;
        letters.push_back(one->front());
    }
    std::vector<int> solutions, decoys;
    for (int i = 0; i < kWordCount; ++i) {
        if (!lettersOf(puzzle.words[std::size_t(i)], kLettersPerWord))
            return false;
        switch (puzzle.decoyFlags[std::size_t(i)]) {
        case 0:
            solutions.push_back(i);
            break;
        case 1:
            decoys.push_back(i);
            break;
        default:
            return false;
        }
    }
    if (decoys.size() != std::size_t(kDecoyCount))
        return false;

    // Each line taken by a solution word of its own.
    std::vector<unsigned> lines;
    for (const int i : solutions)
        lines.push_back(linesRead(puzzle, puzzle.words[std::size_t(i)]));
    std::array<int, kLineCount> line;
    std::iota(line.begin(), line.end(), 0);
    bool linesTaken = false;
    do {
        linesTaken = true;
        for (std::size_t s = 0; s < solutions.size() && linesTaken; ++s)
            linesTaken = lines[s] & (1u << line[s]);
    } while (!linesTaken && std::next_permutation(line.begin(), line.end()));
    if (!linesTaken)
        return false;

    // Each pair of decoy ends taken by a decoy of its own.
    std::array<int, kDecoyCount> ends{0, 1, 2};
    bool endsTaken = false;
    do {
        endsTaken = true;
        for (std::size_t d = 0; d < decoys.size() && endsTaken; ++d) {
            const auto word = codePoints(puzzle.words[std::size_t(decoys[d])]);
            endsTaken = fitsDecoyEnds(*word, letters, kDecoyEnds[std::size_t(ends[d])]);
        }
    } while (!endsTaken && std::next_permutation(ends.begin(), ends.end()));
    if (!endsTaken)
        return false;

    for (std::size_t a = 0; a < solutions.size(); ++a) {
        const QString& word = puzzle.words[std::size_t(solutions[a])];
        for (std::size_t b = a + 1; b < solutions.size(); ++b) {
            if (sameIgnoringCase(word, puzzle.words[std::size_t(solutions[b])]))
                return false;
        }
        for (const int d : decoys) {
            if (sameIgnoringCase(word, puzzle.words[std::size_t(d)]))
                return false;
        }
    }
    return true;
}

QString puzzle_code::encodeAs(const Puzzle& puzzle, int format) {
    if (!isValidStar(puzzle))
        return QString();
    const Stored stored = storedOf(puzzle);
    if (!mayWrite(stored, Format(format)))
        return QString();
    return codeOf(stored, Format(format));
}

QString encodePuzzleCode(const Puzzle& puzzle) {
    if (!isValidStar(puzzle))
        return QString();
    const Stored stored = storedOf(puzzle);
    const Format format = formatOf(stored);
    if (format != kAnyLetters)
        return codeOf(stored, format);
    const QString bytes = codeOf(stored, kAnyLetters), indexes = codeOf(stored, kLetterIndexes);
    return bytes.size() < indexes.size() ? bytes : indexes;
}

PuzzleCodeResult decodePuzzleCode(const QString& text) {
    std::vector<int> digits;
    const CodePoints points(text);
    for (auto at = points.begin(); at != points.end(); ++at) {
        const char32_t c = *at;
        if (isSeparator(c))
            continue;
        const int d = at.units() == 2 ? -1 : digitOf(*at.position());
        if (d < 0) {
            return failure(PuzzleCodeError::Mistyped,
                           QCoreApplication::translate("PuzzleCode",
                                                       "%1 is not part of any puzzle code. Codes "
                                                       "are made of the digits 0 to 9 and the "
                                                       "letters A to Z except U.")
                               .arg(nameOf(c)));
        }
        digits.push_back(d);
    }
    if (digits.empty())
        return failure(PuzzleCodeError::Mistyped,
                       QCoreApplication::translate("PuzzleCode", "Please type a puzzle code."));
    if (digits.size() < 2 ||
        checkDigit(std::vector<int>(digits.begin(), digits.end() - 1)) != digits.back())
        return damaged();

    const std::vector<int> payload(digits.begin() + 1, digits.end() - 1);
    std::optional<Stored> stored;
    switch (digits.front()) {
    case kUpperLetters:
    case kLowerLetters:
        stored = storedFromNumber(payload, Format(digits.front()));
        break;
    case kAnyLetters:
        stored = storedFromBytes(payload);
        break;
    case kLetterIndexes:
        stored = storedFromIndexes(payload);
        break;
    default:
        break;
    }
    if (!stored)
        return damaged();
    if (std::count(stored->roles.begin(), stored->roles.end(), 0) != kDecoyCount)
        return notAStar();
    std::optional<Puzzle> puzzle = puzzleOf(*stored);
    if (!puzzle)
        return damaged();
    if (!isValidStar(*puzzle))
        return notAStar();
    // Letters other than A to Z or a to z have two formats, the shorter one written: a code of
    // either that this program writes for the puzzle in that format is its code.
    if (puzzle_code::encodeAs(*puzzle, digits.front()) != textOf(digits))
        return damaged();
    PuzzleCodeResult result;
    result.puzzle = std::move(puzzle);
    return result;
}
