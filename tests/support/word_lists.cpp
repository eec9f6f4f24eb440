// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "word_lists.h"

#include "dictionary/dictionary_loader.h"

#include <QByteArray>
#include <QFile>
#include <QSet>

#include <array>
#include <random>

// Supplies word lists for the search: read from a file, drawn from a model's letter frequencies,
// built to allow no puzzle, or written to disk as random lines. The three generators each seed an
// engine of their own and keep nothing between calls, so with the same library the same arguments
// repeat the same words.
std::vector<QString> wordsOfFile(const QString& path) {
    std::optional<std::vector<QString>> words = readDictionaryFile(path);
    if (!words)
        qFatal("cannot read %s", qPrintable(path));
    return std::move(*words);
}

std::vector<QString> wordsLike(const std::vector<QString>& model, int count, std::uint64_t seed) {
    std::array<std::array<double, 26>, 4> weights{};
    for (const QString& word : model) {
        for (int place = 0; place < 4 && place < word.size(); ++place) {
            const char16_t c = word[place].unicode();
            if (c >= u'A' && c <= u'Z')
                weights[place][c - u'A'] += 1;
        }
    }
    std::array<std::discrete_distribution<int>, 4> letters;
    for (int place = 0; place < 4; ++place)
        letters[place] =
            std::discrete_distribution<int>(weights[place].begin(), weights[place].end());

    std::mt19937_64 rng(seed);
    QSet<QString> seen;
    std::vector<QString> words;
    // Repeats are drawn again, so count must not exceed the words the model allows: CATS and DOGS
    // give 2 * 2 * 2 * 1 = 8.
    while (int(words.size()) < count) {
        QString word(4, Qt::Uninitialized);
        for (int place = 0; place < 4; ++place)
            word[place] = QChar(u'A' + letters[place](rng));
        if (seen.contains(word))
            continue;
        seen.insert(word);
        words.push_back(word);
    }
    return words;
}

std::vector<QString> wordsWithoutPuzzle(int count, std::uint64_t seed, int lettersPerClass) {
    // Three classes of 8 take 24 letters, A to X; three of 9 would need 27 and run past Z.
    const char16_t first = lettersPerClass <= 8 ? u'A' : u'\u0100';
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> someClass(0, 2), other(1, 2), letter(0, lettersPerClass - 1);
    std::vector<QString> words;
    words.reserve(std::size_t(count));
    for (int w = 0; w < count; ++w) {
        const int s = someClass(rng);
        // Adding 1 or 2 modulo 3 never gives s back: s = 2 leads to 0 or 1.
        const int t = (s + other(rng)) % 3;
        QString word;
        for (const int c : {s, t, s, t})
            word += QChar(char16_t(first + c * lettersPerClass + letter(rng)));
        words.push_back(word);
    }
    return words;
}

bool writeRandomWords(const QString& path, long lines, unsigned seed) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> letter('a', 'z');
    QByteArray block;
    for (long i = 0; i < lines; ++i) {
        for (int j = 0; j < 4; ++j)
            block += char(letter(rng));
        block += '\n';
        // At five bytes a line, a block is written after 209716 lines, just over 1 MiB.
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    return file.write(block) == block.size() && file.flush();
}
