// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The puzzle-code decoder on any text: it never fails badly, refuses with a message, and what it
// accepts is a valid star whose code in the input's format is the input as the player typed it,
// and whose own code is no longer.
#include "fuzz_support.h"
#include "game/puzzle_code.h"

#include <string_view>

namespace {

// The input as the decoder should read it: blanks, dashes, the minus sign and invisible format
// characters dropped, upper case, I and L as 1, O as 0. Only text without lone surrogates is
// accepted, so its code points are all there is to it.
QString normalized(const QString& text) {
    QString out;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (QChar::isSpace(c) || category == QChar::Punctuation_Dash ||
            category == QChar::Other_Format || c == U'\u2212')
            continue;
        char32_t d = c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
        if (d == U'I' || d == U'L')
            d = U'1';
        else if (d == U'O')
            d = U'0';
        out += QString::fromUcs4(&d, 1);
    }
    return out;
}

QString withCheck(const QString& body) {
    const std::string_view alphabet(puzzle_code::kAlphabet);
    int interim = 0;
    for (const QChar c : body)
        interim = puzzle_code::checkStep(interim, int(alphabet.find(char(c.unicode()))));
    int check = 0;
    while (puzzle_code::checkStep(interim, check) != 0)
        ++check;
    return body + QLatin1Char(alphabet[std::size_t(check)]);
}

// A code of the given format over the bytes, with a right check character, so that the
// decoder's later steps are reached: digits one a byte for the number formats, the bytes
// themselves five bits a digit for the UTF-8 one.
QString codeOver(int format, const QByteArray& bytes) {
    QString body = QString::number(format);
    if (format != 3) {
        for (const char b : bytes)
            body += QLatin1Char(puzzle_code::kAlphabet[static_cast<unsigned char>(b) % 32]);
        return withCheck(body);
    }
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const int mode = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes[0]) % 5;
    const QString text = mode == 0 ? QString::fromUtf8(bytes.mid(1)) : codeOver(mode, bytes.mid(1));

    const PuzzleCodeResult result = decodePuzzleCode(text);
    FUZZ_CHECK(result.puzzle.has_value() == (result.error == PuzzleCodeError::None), text);
    FUZZ_CHECK(result.message.isEmpty() == (result.error == PuzzleCodeError::None), text);
    if (!result.puzzle)
        return 0;
    const Puzzle& puzzle = *result.puzzle;
    FUZZ_CHECK(puzzle.rootPosition == -1, text);
    FUZZ_CHECK(isValidStar(puzzle), text);
    const QString typed = normalized(text);
    const QString inFormat = puzzle_code::encodeAs(puzzle, typed.front().digitValue());
    FUZZ_CHECK(inFormat == typed, inFormat + QStringLiteral(" from ") + text);
    const QString code = encodePuzzleCode(puzzle);
    FUZZ_CHECK(code.size() <= typed.size(), code + QStringLiteral(" from ") + text);
    const PuzzleCodeResult again = decodePuzzleCode(code);
    FUZZ_CHECK(again.puzzle && *again.puzzle == puzzle, code);
    return 0;
}
