#include "game/puzzle_code.h"

#include "dictionary/dictionary_loader.h"

#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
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

enum Format { kUpperLetters = 1, kLowerLetters = 2, kAnyLetters = 3 };

// The point pairs that the three decoys end on, one pair each.
constexpr std::array<std::array<int, 2>, kDecoyCount> kDecoyEnds{{{0, 8}, {0, 9}, {1, 4}}};

int times2(int x) {
    x <<= 1;
    return x & 32 ? x ^ 0x25 : x; // modulo x^5 + x^2 + 1
}

// The characters of a text as code points; nothing when it holds a lone surrogate.
std::optional<std::vector<char32_t>> codePoints(const QString& text) {
    std::vector<char32_t> out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!c.isSurrogate()) {
            out.push_back(c.unicode());
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.push_back(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else {
            return std::nullopt;
        }
    }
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

Format formatOf(const Stored& stored) {
    const auto within = [&](char32_t first) {
        return std::all_of(stored.letters.begin(), stored.letters.end(),
                           [&](char32_t c) { return c >= first && c < first + kLetterRadix; });
    };
    return within(U'A') ? kUpperLetters : within(U'a') ? kLowerLetters : kAnyLetters;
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

PuzzleCodeResult failure(PuzzleCodeError error, const QString& message) {
    PuzzleCodeResult result;
    result.error = error;
    result.message = message;
    return result;
}

PuzzleCodeResult damaged() {
    return failure(PuzzleCodeError::Damaged,
                   QStringLiteral("This puzzle code is damaged: a character is wrong, missing or "
                                  "out of place. Please check it against the original."));
}

PuzzleCodeResult notAStar() {
    return failure(PuzzleCodeError::NotAStar,
                   QStringLiteral("This puzzle code does not make a valid star."));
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

QString encodePuzzleCode(const Puzzle& puzzle) {
    if (!isValidStar(puzzle))
        return QString();
    const Stored stored = storedOf(puzzle);
    const Format format = formatOf(stored);
    std::vector<int> digits{format};
    const std::vector<int> payload =
        format == kAnyLetters ? bytesPayload(stored) : numberPayload(stored, format);
    digits.insert(digits.end(), payload.begin(), payload.end());
    digits.push_back(checkDigit(digits));
    return textOf(digits);
}

PuzzleCodeResult decodePuzzleCode(const QString& text) {
    std::vector<int> digits;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'-' || c.isSpace())
            continue;
        const int d = digitOf(c);
        if (d < 0) {
            const bool pair =
                c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
            return failure(PuzzleCodeError::Mistyped,
                           QStringLiteral("\"%1\" is not part of any puzzle code. Codes are made "
                                          "of the digits 0 to 9 and the letters A to Z except U.")
                               .arg(c.isSurrogate() && !pair ? QStringLiteral("?")
                                                             : text.mid(i, pair ? 2 : 1)));
        }
        digits.push_back(d);
    }
    if (digits.empty())
        return failure(PuzzleCodeError::Mistyped, QStringLiteral("Please type a puzzle code."));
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
    if (encodePuzzleCode(*puzzle) != textOf(digits))
        return damaged();
    PuzzleCodeResult result;
    result.puzzle = std::move(puzzle);
    return result;
}
