// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Puzzle codes: puzzles made by the search come back whole from their codes, and a code that is
// mistyped, damaged or not a star is refused with a message.
#include "dictionary/dictionary_loader.h"
#include "game/puzzle_code.h"
#include "game/puzzle_search.h"
#include "test_files.h"

#include <QFile>
#include <QtTest>

#include <bit>
#include <random>

namespace {

// Points ABCDEFGHAA; BCDE on 1-2-3-4, ACFA on 0-2-5-8, ADGA on 0-3-6-9, EGHA on 4-6-7-8 and BFHA
// on 1-5-7-9. The decoy AKLA stands twice, as the search can offer it.
Puzzle samplePuzzle() {
    Puzzle p;
    const QString letters = QStringLiteral("ABCDEFGHAA");
    for (int i = 0; i < 10; ++i)
        p.letters[std::size_t(i)] = letters[i];
    const QStringList words{"ACFA", "ADGA", "AKLA", "AKLA", "BCDE", "BFHA", "BIJE", "EGHA"};
    for (int i = 0; i < 8; ++i)
        p.words[std::size_t(i)] = words[i];
    p.decoyFlags = {0, 0, 1, 1, 0, 0, 1, 0};
    return p;
}

Puzzle withWord(Puzzle p, int i, const QString& word, int decoy) {
    p.words[std::size_t(i)] = word;
    p.decoyFlags[std::size_t(i)] = decoy;
    return p;
}

Puzzle withLetter(Puzzle p, int point, const QString& letter) {
    p.letters[std::size_t(point)] = letter;
    return p;
}

QString describe(const Puzzle& p) {
    return formatPuzzleLine(p);
}

// A code from its format character and payload, with the check character computed here.
QString withCheck(const QString& body) {
    const std::string_view alphabet(puzzle_code::kAlphabet);
    int interim = 0;
    for (const QChar c : body)
        interim = puzzle_code::checkStep(interim, int(alphabet.find(char(c.unicode()))));
    for (int check = 0; check < 32; ++check) {
        if (puzzle_code::checkStep(interim, check) == 0)
            return body + QLatin1Char(alphabet[std::size_t(check)]);
    }
    return QString();
}

// A code of the any-letters format from its bytes.
QString codeOfBytes(const QByteArray& bytes) {
    QString body = QStringLiteral("3");
    unsigned bits = 0;
    int held = 0;
    for (const char b : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(b);
        for (held += 8; held >= 5; held -= 5)
            body += QLatin1Char(puzzle_code::kAlphabet[(bits >> (held - 5)) & 31]);
    }
    if (held > 0)
        body += QLatin1Char(puzzle_code::kAlphabet[(bits << (5 - held)) & 31]);
    return withCheck(body);
}

QByteArray roleBytes(const std::array<int, 8>& roles) {
    QByteArray bytes;
    for (int i = 0; i < 8; i += 2)
        bytes += char(roles[std::size_t(i)] << 4 | roles[std::size_t(i) + 1]);
    return bytes;
}

// A code of the any-letters format: eight roles (0 for a decoy, else the target the word reads
// from), then the point letters and the letters of each decoy.
QString anyLettersCode(const std::array<int, 8>& roles, const QString& letters) {
    return codeOfBytes(roleBytes(roles) + letters.toUtf8());
}

// Like the sample with é on point 7, and the line 0-2-5-8 reading acca both ways.
const QString kPalindromeLetters = QStringLiteral("abcdecgéaaaklaaklabije");

// The roles of the sample puzzle's tray.
constexpr std::array<int, 8> kSampleRoles{1, 2, 0, 0, 3, 5, 0, 6};

// A number of mixed radix as (radix, value) symbols, the first the least significant.
using Symbols = std::vector<std::pair<quint32, quint32>>;

// A code of the letter-index format from its symbols: the number's base-32 digits, most
// significant first and without leading zeros.
QString codeOfSymbols(const Symbols& symbols) {
    std::vector<quint64> digits; // least significant first
    for (auto s = symbols.rbegin(); s != symbols.rend(); ++s) {
        quint64 carry = s->second;
        for (quint64& d : digits) {
            carry += d * s->first;
            d = carry % 32;
            carry /= 32;
        }
        for (; carry > 0; carry /= 32)
            digits.push_back(carry % 32);
    }
    QString body = QStringLiteral("4");
    for (auto d = digits.rbegin(); d != digits.rend(); ++d)
        body += QLatin1Char(puzzle_code::kAlphabet[*d]);
    return withCheck(body);
}

// n as an exponential-Golomb code of the order.
void addGolomb(Symbols& symbols, quint32 n, int order) {
    const quint32 high = (n >> order) + 1;
    const int width = int(std::bit_width(high));
    for (int z = 1; z < width; ++z)
        symbols.push_back({2, 0});
    symbols.push_back({2, 1});
    symbols.push_back({1u << (width - 1), high - (1u << (width - 1))});
    symbols.push_back({1u << order, n % (1u << order)});
}

// The sample's shape in the letter-index format: the decoys are the third, fourth and seventh
// words; every word stands on its line and on its pair in the first arrangement, forwards, but
// for what the arguments change.
Symbols sampleShape(quint32 pairArrangement = 0, quint32 decoysBackwards = 0) {
    quint32 decoySet = 0; // the rank of the mask 0b01001100 among the masks of three bits
    for (unsigned mask = 0; mask < 0b01001100; ++mask)
        decoySet += std::popcount(mask) == 3;
    Symbols symbols{{56, decoySet}, {120, 0}};
    for (int s = 0; s < 5; ++s)
        symbols.push_back({2, 0});
    symbols.push_back({6, pairArrangement});
    for (int d = 0; d < 3; ++d)
        symbols.push_back({2, decoysBackwards >> d & 1});
    return symbols;
}

// The letters part: the different letters (code points ascending), the gaps' order, and the
// sixteen letters (the points, then the middle two of each decoy) as indexes among them.
Symbols withLetters(Symbols symbols, const QString& letters, int order, const QString& indexed) {
    const QList<uint> different = letters.toUcs4();
    symbols.push_back({16, quint32(different.size() - 1)});
    symbols.push_back({21, quint32(order)});
    addGolomb(symbols, different.front(), 9);
    for (qsizetype i = 1; i < different.size(); ++i)
        addGolomb(symbols, different[i] - different[i - 1] - 1, order);
    for (const uint c : indexed.toUcs4())
        symbols.push_back({quint32(different.size()), quint32(different.indexOf(c))});
    return symbols;
}

// The sample in Greek letters (A to L as alpha to mu), its gaps as the encoder writes them.
const QString kGreekLetters = QStringLiteral("αβγδεζηθικλμ");
QString greekSampleCode(Symbols shape = sampleShape()) {
    return codeOfSymbols(withLetters(shape, kGreekLetters, 0, QStringLiteral("αβγδεζηθααλμλμικ")));
}

std::vector<QString> english1Words() {
    QFile file(dataFile(QStringLiteral("english1.txt")));
    std::vector<QString> words;
    if (file.open(QIODevice::ReadOnly))
        readDictionaryWords(file, words);
    return words;
}

// count different four-letter words over the letters (each one character, any plane).
std::vector<QString> randomWords(const QStringList& letters, int count, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> pick(0, int(letters.size()) - 1);
    QSet<QString> seen;
    std::vector<QString> words;
    while (int(words.size()) < count) {
        QString word;
        for (int j = 0; j < 4; ++j)
            word += letters[pick(rng)];
        if (!seen.contains(word)) {
            seen.insert(word);
            words.push_back(word);
        }
    }
    return words;
}

QStringList lettersOf(const QString& text) {
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int n = text[i].isHighSurrogate() ? 2 : 1;
        out << text.mid(i, n);
        i += n - 1;
    }
    return out;
}

// Puzzles as the game makes them: the search on the list, reloaded in a new order when it fails.
std::vector<Puzzle> puzzlesFrom(const std::vector<QString>& words, int count) {
    std::vector<Puzzle> puzzles;
    clsSimpleArray list;
    PuzzleSearch search;
    std::uint64_t seed = 0;
    int failuresInARow = 0;
    list.AssignItems(shuffledEntries(words, ++seed));
    while (int(puzzles.size()) < count && failuresInARow < 5) {
        if (auto puzzle = search.create(list)) {
            puzzles.push_back(*puzzle);
            failuresInARow = 0;
        } else {
            ++failuresInARow;
            list.AssignItems(shuffledEntries(words, ++seed));
        }
    }
    return puzzles;
}

} // namespace

Q_DECLARE_METATYPE(Puzzle)
Q_DECLARE_METATYPE(PuzzleCodeError)

class TestPuzzleCode : public QObject {
    Q_OBJECT

private slots:
    // The check's operation is a quasigroup (each row and column a permutation) that is totally
    // anti-symmetric: (c*x)*y = (c*y)*x only when x = y. With every later step a permutation too,
    // that is what makes every change of one character and every swap of two neighbours change
    // the final interim value away from 0, for codes of any length.
    void checkOperationCatchesChangesAndSwaps() {
        for (int a = 0; a < 32; ++a) {
            QSet<int> row, column;
            for (int b = 0; b < 32; ++b) {
                row.insert(puzzle_code::checkStep(a, b));
                column.insert(puzzle_code::checkStep(b, a));
            }
            QCOMPARE(row.size(), 32);
            QCOMPARE(column.size(), 32);
        }
        for (int c = 0; c < 32; ++c) {
            for (int x = 0; x < 32; ++x) {
                for (int y = 0; y < 32; ++y) {
                    const bool same = puzzle_code::checkStep(puzzle_code::checkStep(c, x), y) ==
                                      puzzle_code::checkStep(puzzle_code::checkStep(c, y), x);
                    QVERIFY2(same == (x == y),
                             qPrintable(QStringLiteral("%1 %2 %3").arg(c).arg(x).arg(y)));
                }
            }
        }
    }

    void samplePuzzleRoundTrip() {
        const QString code = encodePuzzleCode(samplePuzzle());
        QCOMPARE(code.size(), 29);
        QVERIFY(code.startsWith(u'1'));
        const PuzzleCodeResult result = decodePuzzleCode(code);
        QCOMPARE(result.error, PuzzleCodeError::None);
        QVERIFY(result.message.isEmpty());
        QVERIFY(result.puzzle);
        QCOMPARE(describe(*result.puzzle), describe(samplePuzzle()));
        QCOMPARE(result.puzzle->rootPosition, -1);
    }

    // Puzzles of the real search over the shipped dictionary and over lists of other letters;
    // every code decodes to its puzzle, and every code changed in one character or with two
    // neighbours swapped is refused with a message.
    void generatedPuzzlesRoundTrip_data() {
        QTest::addColumn<QString>("letters"); // empty: the shipped dictionary
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("puzzles");
        // 40 for an alphabet's letters, more for letters far apart, 29 for A to Z as ever
        QTest::addColumn<int>("longest");
        QTest::newRow("english1.txt") << QString() << 0 << 10000 << 29;
        QTest::newRow("a to z") << QStringLiteral("abcdefghijklmnopqrstuvwxyz") << 4000 << 300
                                << 29;
        // An alphabet's letters lie close together, so they cost a few bits each on top of their
        // indexes, whatever the script.
        QTest::newRow("Greek") << QStringLiteral("αβγδεζηθικλμνξοπρςστυφχψω") << 4000 << 300 << 40;
        QTest::newRow("Cyrillic") << QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя") << 4000
                                  << 300 << 40;
        QTest::newRow("Latin with accents")
            << QStringLiteral("abcdefghijklmnopqrstuvwxyzàâæçéèêëîïôœùûüÿ") << 4000 << 300 << 40;
        QTest::newRow("Deseret, beyond the basic plane")
            << QStringLiteral("𐐨𐐩𐐪𐐫𐐬𐐭𐐮𐐯𐐰𐐱𐐲𐐳𐐴𐐵𐐶𐐷𐐸𐐹𐐺𐐻𐐼𐐽𐐾𐐿𐑀𐑁𐑂𐑃𐑄𐑅𐑆𐑇𐑈𐑉𐑊𐑋𐑌𐑍𐑎𐑏") << 4000 << 300 << 40;
        // Letters far apart cost about as many bits as their distance takes.
        QTest::newRow("ideographs")
            << QStringLiteral("水火木金土日月山川田人口目耳手足雨花石心") << 4000 << 300 << 64;
        QTest::newRow("mixed case") << QStringLiteral("AaBbCcDdEe") << 1500 << 300 << 40;
        QTest::newRow("accented") << QStringLiteral("ÀÉÎÕÜßæøñç") << 1500 << 300 << 40;
        QTest::newRow("beyond the basic plane")
            << QStringLiteral("\U0001D538\U0001D539\U0001F600水火木金土") << 1000 << 300 << 64;
        QTest::newRow("pattern characters and blanks")
            << QStringLiteral("?#[ \t\x01A") << 1000 << 300 << 44;
        // A letter that is also the byte-order mark, first among the points or words anywhere.
        QTest::newRow("U+FEFF") << QStringLiteral("\uFEFFabcdefg") << 1000 << 300 << 114;
    }
    void generatedPuzzlesRoundTrip() {
        QFETCH(QString, letters);
        QFETCH(int, words);
        QFETCH(int, puzzles);
        QFETCH(int, longest);
        const std::vector<QString> list =
            letters.isEmpty() ? english1Words() : randomWords(lettersOf(letters), words, 7);
        QVERIFY(!list.empty());
        const std::vector<Puzzle> made = puzzlesFrom(list, puzzles);
        QCOMPARE(int(made.size()), puzzles);

        qsizetype shortest = 1000, longestSeen = 0;
        for (Puzzle puzzle : made) {
            QVERIFY2(isValidStar(puzzle), qPrintable(describe(puzzle)));
            const QString code = encodePuzzleCode(puzzle);
            shortest = std::min(shortest, code.size());
            longestSeen = std::max(longestSeen, code.size());
            puzzle.rootPosition = -1;
            const PuzzleCodeResult result = decodePuzzleCode(code);
            QVERIFY2(result.puzzle, qPrintable(code + QLatin1Char(' ') + result.message));
            QCOMPARE(describe(*result.puzzle), describe(puzzle));
            QVERIFY(*result.puzzle == puzzle);
            checkEveryChangeIsRefused(code);
            // The longer code that earlier versions wrote for other letters plays the same.
            const QString old = puzzle_code::encodeAs(puzzle, 3);
            if (!old.isEmpty()) {
                QVERIFY2(old.size() >= code.size(), qPrintable(old + u' ' + code));
                QCOMPARE(decodePuzzleCode(old).puzzle, std::optional<Puzzle>(puzzle));
            }
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("codes of %d to %d characters", int(shortest), int(longestSeen));
        QVERIFY(longestSeen <= longest);
    }

    void inputIsReadLoosely_data() {
        QTest::addColumn<QString>("input");
        const QString code = encodePuzzleCode(samplePuzzle());
        QTest::newRow("as written") << code;
        QTest::newRow("lower case") << code.toLower();
        QTest::newRow("blanks around") << QStringLiteral("  \t") + code + QStringLiteral(" \r\n");
        QTest::newRow("groups") << code.left(5) + "-" + code.mid(5, 5) + " - " + code.mid(10);
        QString lookAlikes = code;
        lookAlikes.replace(u'1', u'I').replace(u'0', u'o');
        if (lookAlikes == code) // the sample's code holds a 1 or a 0
            qFatal("no look-alike in %s", qPrintable(code));
        QTest::newRow("I and o for 1 and 0") << lookAlikes;
        QString ls = code;
        QTest::newRow("l for 1") << ls.replace(u'1', u'l');
        // What pages, editors and keyboards slip into a code that is copied or typed.
        const auto grouped = [&](const QString& separator) {
            return code.left(5) + separator + code.mid(5, 5) + separator + code.mid(10);
        };
        QTest::newRow("zero-width spaces") << grouped(QStringLiteral("\u200B"));
        QTest::newRow("soft hyphens") << grouped(QStringLiteral("\u00AD"));
        QTest::newRow("word joiners") << grouped(QStringLiteral("\u2060"));
        QTest::newRow("byte order mark before") << QStringLiteral("\uFEFF") + code;
        QTest::newRow("direction marks") << QStringLiteral("\u200E") + grouped("\u200F");
        QTest::newRow("a format character beyond the basic plane")
            << grouped(QStringLiteral("\U000E0020"));
        QTest::newRow("en dashes") << grouped(QStringLiteral("\u2013"));
        QTest::newRow("em dashes between blanks") << grouped(QStringLiteral(" \u2014 "));
        QTest::newRow("non-breaking hyphens") << grouped(QStringLiteral("\u2011"));
        QTest::newRow("minus signs") << grouped(QStringLiteral("\u2212"));
        QTest::newRow("full-width hyphen-minus") << grouped(QStringLiteral("\uFF0D"));
        QTest::newRow("non-breaking spaces") << grouped(QStringLiteral("\u00A0"));
        QTest::newRow("narrow non-breaking spaces") << grouped(QStringLiteral("\u202F"));
        QTest::newRow("ideographic spaces") << grouped(QStringLiteral("\u3000"));
    }
    void inputIsReadLoosely() {
        QFETCH(QString, input);
        const PuzzleCodeResult result = decodePuzzleCode(input);
        QVERIFY2(result.puzzle, qPrintable(result.message));
        QCOMPARE(describe(*result.puzzle), describe(samplePuzzle()));
    }

    // U+FEFF on a point the code stores first, in solution words and decoys: the encoder makes
    // a code and the decoder gives the puzzle back.
    void aByteOrderMarkIsALetterToo_data() {
        QTest::addColumn<QChar>("replaced");
        QTest::newRow("point 0, the first letter stored") << QChar(u'A');
        QTest::newRow("point 1") << QChar(u'B');
        QTest::newRow("inside the decoys") << QChar(u'K');
    }
    void aByteOrderMarkIsALetterToo() {
        QFETCH(QChar, replaced);
        Puzzle puzzle = samplePuzzle();
        for (QString& letter : puzzle.letters)
            letter.replace(replaced, QChar(0xFEFF));
        for (QString& word : puzzle.words)
            word.replace(replaced, QChar(0xFEFF));
        QVERIFY(isValidStar(puzzle));
        const QString code = encodePuzzleCode(puzzle);
        QVERIFY(!code.isEmpty());
        const PuzzleCodeResult result = decodePuzzleCode(code);
        QVERIFY2(result.puzzle, qPrintable(result.message));
        QVERIFY(*result.puzzle == puzzle);
    }

    // The hand-made codes below are right but for what each row changes.
    void handMadeCodeOfOtherLetters() {
        const PuzzleCodeResult result =
            decodePuzzleCode(anyLettersCode(kSampleRoles, kPalindromeLetters));
        QVERIFY2(result.puzzle, qPrintable(result.message));
        QCOMPARE(describe(*result.puzzle),
                 QStringLiteral("-1 abcdecgéaa acca adga akla* akla* bcde bcéa bije* egéa"));
    }

    // The letter-index format as documented: the code of the Greek sample written from its
    // parts here is the encoder's, and plays the puzzle. The code was also derived by a separate
    // implementation of the layout.
    void handMadeCodeOfLetterIndexes() {
        const QString code = greekSampleCode();
        QCOMPARE(code, QStringLiteral("43BQBNS49J03E3HA0D6Z900S0"));
        const PuzzleCodeResult result = decodePuzzleCode(code);
        QVERIFY2(result.puzzle, qPrintable(result.message));
        QCOMPARE(describe(*result.puzzle),
                 QStringLiteral("-1 αβγδεζηθαα αγζα αδηα αλμα* αλμα* βγδε βζθα βικε* εηθα"));
        QCOMPARE(encodePuzzleCode(*result.puzzle), code);
    }

    // A letter U+FEFF, which a decoder of UTF-8 could take for a byte order mark, first among
    // the letters a code stores: in the old format and in the new one.
    void byteOrderMarkAsFirstLetter() {
        Puzzle puzzle = samplePuzzle();
        for (QString& letter : puzzle.letters)
            letter.replace(u'A', QChar(0xFEFF));
        for (QString& word : puzzle.words)
            word.replace(u'A', QChar(0xFEFF));
        puzzle.rootPosition = -1;
        QString oldLetters = QStringLiteral("ABCDEFGHAAAKLAAKLABIJE");
        oldLetters.replace(u'A', QChar(0xFEFF));
        const QString oldCode = anyLettersCode(kSampleRoles, oldLetters);
        const QString code = encodePuzzleCode(puzzle);
        QVERIFY(code.startsWith(u'4'));
        for (const QString& c : {oldCode, code}) {
            const PuzzleCodeResult result = decodePuzzleCode(c);
            QVERIFY2(result.puzzle, qPrintable(c + u' ' + result.message));
            QCOMPARE(*result.puzzle, puzzle);
        }
    }

    void refusedCodes_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<PuzzleCodeError>("error");
        QTest::addColumn<QString>("message");
        const QString code = encodePuzzleCode(samplePuzzle());
        const QString mistyped =
            QStringLiteral("%1 is not part of any puzzle code. Codes are made of the digits 0 to 9 "
                           "and the letters A to Z except U.");
        const auto inside = [&](const QString& c) { return code.left(5) + c + code.mid(5); };
        const QString damaged =
            QStringLiteral("This puzzle code is damaged: a character is wrong, missing or out of "
                           "place. Please check it against the original.");
        const QString notAStar = QStringLiteral("This puzzle code does not make a valid star.");
        QTest::newRow("empty") << QString() << PuzzleCodeError::Mistyped
                               << QStringLiteral("Please type a puzzle code.");
        QTest::newRow("blanks only") << QStringLiteral(" -\t") << PuzzleCodeError::Mistyped
                                     << QStringLiteral("Please type a puzzle code.");
        QTest::newRow("invisible characters and dashes only")
            << QStringLiteral("\u200B\u2013\u00A0\u00AD") << PuzzleCodeError::Mistyped
            << QStringLiteral("Please type a puzzle code.");
        QTest::newRow("U") << code.left(4) + "U" + code.mid(5) << PuzzleCodeError::Mistyped
                           << mistyped.arg("\"U\"");
        QTest::newRow("exclamation mark")
            << code + "!" << PuzzleCodeError::Mistyped << mistyped.arg("\"!\"");
        // A character that is not plain ASCII is named by its code point, and a letter or digit
        // by its script too: a look-alike of a code's letter would otherwise seem refused for
        // being itself.
        QTest::newRow("Cyrillic capital em")
            << inside(QStringLiteral("\u041C")) << PuzzleCodeError::Mistyped
            << mistyped.arg(QStringLiteral("\"\u041C\" (U+041C, a Cyrillic letter)"));
        QTest::newRow("Greek capital omicron")
            << inside(QStringLiteral("\u039F")) << PuzzleCodeError::Mistyped
            << mistyped.arg(QStringLiteral("\"\u039F\" (U+039F, a Greek letter)"));
        QTest::newRow("Armenian capital oh")
            << inside(QStringLiteral("\u0555")) << PuzzleCodeError::Mistyped
            << mistyped.arg(QStringLiteral("\"\u0555\" (U+0555, an Armenian letter)"));
        QTest::newRow("Cherokee letter go")
            << inside(QStringLiteral("\u13A4")) << PuzzleCodeError::Mistyped
            << mistyped.arg(QStringLiteral("\"\u13A4\" (U+13A4, a Cherokee letter)"));
        QTest::newRow("full-width capital A")
            << inside(QStringLiteral("\uFF21")) << PuzzleCodeError::Mistyped
            << mistyped.arg(QStringLiteral("\"\uFF21\" (U+FF21, a Latin letter)"));
        QTest::newRow("full-width digit one")
            << inside(QStringLiteral("\uFF11")) << PuzzleCodeError::Mistyped
            << mistyped.arg(QStringLiteral("\"\uFF11\" (U+FF11, a digit)"));
        QTest::newRow("Arabic-Indic digit zero")
            << inside(QStringLiteral("\u0660")) << PuzzleCodeError::Mistyped
            << mistyped.arg(QStringLiteral("\"\u0660\" (U+0660, an Arabic digit)"));
        QTest::newRow("Roman numeral one")
            << inside(QStringLiteral("\u2160")) << PuzzleCodeError::Mistyped
            << mistyped.arg(QStringLiteral("\"\u2160\" (U+2160, a Latin numeral)"));
        QTest::newRow("mathematical bold capital A")
            << inside(QStringLiteral("\U0001D400")) << PuzzleCodeError::Mistyped
            << mistyped.arg(QStringLiteral("\"\U0001D400\" (U+1D400, a letter)"));
        QTest::newRow("accented letter")
            << code + QStringLiteral("é") << PuzzleCodeError::Mistyped
            << mistyped.arg(QStringLiteral("\"é\" (U+00E9, a Latin letter)"));
        QTest::newRow("character beyond the basic plane")
            << QStringLiteral("\U0001F600") + code << PuzzleCodeError::Mistyped
            << mistyped.arg(QStringLiteral("\"\U0001F600\" (U+1F600)"));
        // Nothing to show between quotes.
        QTest::newRow("control character")
            << inside(QChar(0x01)) << PuzzleCodeError::Mistyped << mistyped.arg("U+0001");
        QTest::newRow("delete") << inside(QChar(0x7F)) << PuzzleCodeError::Mistyped
                                << mistyped.arg("U+007F");
        QTest::newRow("unassigned code point")
            << inside(QChar(0x0378)) << PuzzleCodeError::Mistyped << mistyped.arg("U+0378");
        QTest::newRow("lone surrogate")
            << code + QChar(0xD800) << PuzzleCodeError::Mistyped << mistyped.arg("U+D800");
        QTest::newRow("one character")
            << QStringLiteral("1") << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("last character missing")
            << code.chopped(1) << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("a character missing, check made again")
            << withCheck(code.chopped(2)) << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("a character more, check made again")
            << withCheck(code.chopped(1) + "0") << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("unknown format")
            << withCheck("5" + code.mid(1).chopped(1)) << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("format 0") << withCheck("0" + code.mid(1).chopped(1))
                                  << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("number too large")
            << withCheck("1" + QString(27, u'Z')) << PuzzleCodeError::Damaged << damaged;
        // Letters A to Z are always written in the short format.
        QTest::newRow("A to Z in the long format")
            << anyLettersCode(kSampleRoles, "ABCDEFGHAAAKLAAKLABIJE") << PuzzleCodeError::Damaged
            << damaged;
        QTest::newRow("roles of 15")
            << withCheck("3" + QString(40, u'Z')) << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("overlong UTF-8") << codeOfBytes(roleBytes(kSampleRoles) + "abcdefgh\xC1\xA1"
                                                                                 "aaklaaklabije")
                                        << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("role past the last target")
            << anyLettersCode({1, 2, 0, 0, 3, 5, 0, 11}, "abcdefghaaaklaaklabije")
            << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("too few letters")
            << anyLettersCode({1, 2, 0, 0, 3, 5, 0, 6}, "abcdefghaaaklaaklabij")
            << PuzzleCodeError::Damaged << damaged;
        // A line that reads the same both ways is named by its lower target.
        QTest::newRow("palindrome by its other target")
            << anyLettersCode({7, 2, 0, 0, 3, 5, 0, 6}, kPalindromeLetters)
            << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("four decoys")
            << anyLettersCode({1, 2, 0, 0, 3, 5, 0, 0}, "abcdefghaaaklaaklabijeegha")
            << PuzzleCodeError::NotAStar << notAStar;
        QTest::newRow("a line twice")
            << anyLettersCode({1, 7, 0, 0, 3, 5, 0, 6}, "abcdefghaaaklaaklabije")
            << PuzzleCodeError::NotAStar << notAStar;
        QTest::newRow("decoy ends wrong")
            << anyLettersCode({1, 2, 0, 0, 3, 5, 0, 6}, "abcdefghaaaklaaklabijx")
            << PuzzleCodeError::NotAStar << notAStar;
        QTest::newRow("line end in a letter")
            << anyLettersCode({1, 2, 0, 0, 3, 5, 0, 6}, "abcdefgh\naaklaaklabije")
            << PuzzleCodeError::NotAStar << notAStar;
        // The letter-index format, right but for what each row changes.
        const QString greek = greekSampleCode();
        QTest::newRow("A to Z with letter indexes")
            << codeOfSymbols(withLetters(sampleShape(), "ABCDEFGHIJKL", 0, "ABCDEFGHAAKLKLIJ"))
            << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("letter indexes, gaps of an order not the best")
            << codeOfSymbols(withLetters(sampleShape(), kGreekLetters, 1, "αβγδεζηθααλμλμικ"))
            << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("letter indexes, decoys of the same ends swapped")
            << greekSampleCode(sampleShape(2)) << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("letter indexes, a decoy backwards that reads the same forwards")
            << greekSampleCode(sampleShape(0, 1)) << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("letter indexes, a symbol more") << [&] {
            Symbols more = withLetters(sampleShape(), kGreekLetters, 0, "αβγδεζηθααλμλμικ");
            more.push_back({2, 1});
            return codeOfSymbols(more);
        }() << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("letter indexes, a leading zero")
            << withCheck("40" + greek.mid(1).chopped(1)) << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("letter indexes, far too long")
            << withCheck("4" + QString(300, u'Z')) << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("letter indexes, a letter past U+10FFFF")
            << codeOfSymbols(withLetters(sampleShape(),
                                         QStringLiteral("\U0010FFFF") + "ABCDEFGHIJK", 0,
                                         "ABCDEFGHAAKLKLIJ"))
            << PuzzleCodeError::Damaged << damaged;
        // Twelve letters from U+D7F8 on, the last four of them surrogates.
        Symbols surrogates = sampleShape();
        surrogates.push_back({16, 11});
        surrogates.push_back({21, 0});
        addGolomb(surrogates, 0xD7F8, 9);
        for (int i = 1; i < 12; ++i)
            addGolomb(surrogates, 0, 0);
        for (const int index : {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 10, 11, 10, 11, 8, 9})
            surrogates.push_back({12, quint32(index)});
        QTest::newRow("letter indexes, surrogates")
            << codeOfSymbols(surrogates) << PuzzleCodeError::Damaged << damaged;
        QTest::newRow("letter indexes, a decoy that is a solution word")
            << codeOfSymbols(withLetters(sampleShape(), kGreekLetters, 0, "αβγδεζηθααλμλμγδ"))
            << PuzzleCodeError::NotAStar << notAStar;
        QTest::newRow("letter indexes, a line end in a letter")
            << codeOfSymbols(withLetters(sampleShape(), "\nβγδεζηθικλμ", 0, "\nβγδεζηθ\n\nλμλμικ"))
            << PuzzleCodeError::NotAStar << notAStar;
    }
    void refusedCodes() {
        QFETCH(QString, input);
        QFETCH(PuzzleCodeError, error);
        QFETCH(QString, message);
        const PuzzleCodeResult result = decodePuzzleCode(input);
        QVERIFY2(!result.puzzle, qPrintable(describe(result.puzzle.value_or(Puzzle()))));
        QCOMPARE(result.error, error);
        QCOMPARE(result.message, message);
    }

    // What the search never makes is no star, and gets no code.
    void invalidStars_data() {
        QTest::addColumn<Puzzle>("puzzle");
        const Puzzle p = samplePuzzle();
        QTest::newRow("empty") << Puzzle();
        QTest::newRow("a word of three letters") << withWord(p, 6, "BIJ", 1);
        QTest::newRow("a word of five letters") << withWord(p, 6, "BIJEE", 1);
        QTest::newRow("a point of two letters") << withLetter(p, 2, "CC");
        QTest::newRow("an empty point") << withLetter(p, 2, "");
        QTest::newRow("a line end as letter") << withLetter(withWord(p, 6, "B\rJE", 1), 2, "\r");
        QTest::newRow("a lone surrogate")
            << withWord(p, 6, QStringLiteral("BI") + QChar(0xDC00) + "E", 1);
        QTest::newRow("a decoy flag of 2") << withWord(p, 6, "BIJE", 2);
        QTest::newRow("four decoys") << withWord(p, 7, "EGHA", 1);
        QTest::newRow("two decoys") << withWord(p, 6, "BIJE", 0);
        QTest::newRow("a word on no line") << withWord(p, 0, "ACFB", 0);
        QTest::newRow("one line read both ways")
            << withWord(p, 1, "AFCA", 0); // ACFA reversed, on the same line
        QTest::newRow("decoy ends of no pair") << withWord(p, 6, "BIJA", 1);
        QTest::newRow("two decoys for one pair") << withWord(p, 6, "AKLA", 1);
        QTest::newRow("a decoy that is a solution word, case ignored") << withWord(p, 6, "BcdE", 1);
        // The lines from point 0 read ACFA and AcfA.
        Puzzle alike = withLetter(withLetter(p, 3, "c"), 6, "f");
        alike = withWord(withWord(alike, 1, "AcfA", 0), 4, "BCcE", 0);
        QTest::newRow("two words alike, case ignored") << withWord(alike, 7, "EfHA", 0);
    }
    void invalidStars() {
        QFETCH(Puzzle, puzzle);
        QVERIFY(!isValidStar(puzzle));
        QVERIFY(encodePuzzleCode(puzzle).isEmpty());
    }

private:
    static void checkEveryChangeIsRefused(const QString& code) {
        const std::string_view alphabet(puzzle_code::kAlphabet);
        for (qsizetype at = 0; at < code.size(); ++at) {
            for (const char c : alphabet) {
                if (QLatin1Char(c) == code[at])
                    continue;
                QString changed = code;
                changed[at] = QLatin1Char(c);
                expectRefused(code, changed);
            }
            if (at + 1 < code.size() && code[at] != code[at + 1]) {
                QString swapped = code;
                std::swap(swapped[at], swapped[at + 1]);
                expectRefused(code, swapped);
            }
        }
    }
    static void expectRefused(const QString& code, const QString& changed) {
        const PuzzleCodeResult result = decodePuzzleCode(changed);
        if (result.puzzle || result.error != PuzzleCodeError::Damaged || result.message.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 from %2 accepted").arg(changed, code)));
    }
};

QTEST_GUILESS_MAIN(TestPuzzleCode)
#include "test_puzzle_code.moc"
