// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Dictionary loading: a word file read into the word list in a fresh random order.
#pragma once

#include "dictionary/simple_array.h"
#include "dictionary/word_reading.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;

struct DictionaryLoadOptions {
    // Called now and then during the read so the caller can let window events run.
    std::function<void()> pumpEvents;
    // Asked after each pump with the work done so far and all there is to do (the file's bytes,
    // and as much again for the order); false stops the load, which then reports cancelled and
    // leaves the list as it was.
    std::function<bool(qint64 done, qint64 total)> progress;
    // A fixed seed makes the order repeatable; otherwise entropy and the clock seed each load.
    std::optional<std::uint64_t> seed;
    // How letters are compared and which entries are words.
    LetterRule letters;
};

struct DictionaryLoadResult {
    bool ok = false;
    QString error;          // why the file could not be read; empty when ok
    int wordCount = 0;      // accepted lines; the list holds twice as many entries
    bool cancelled = false; // stopped through progress; the list is unchanged
    // What the player is told once the list is loaded: lines that were not UTF-8, or a file
    // without a word. Empty when there is nothing to say.
    QString notes;
    // The list was read as written and holds capitals and small letters alike.
    bool mixedCase = false;
};

// The accepted lines of a dictionary: exactly four letters each, in file order.
// A byte-order mark of UTF-16 or UTF-32 says how the whole input reads; otherwise each line is
// UTF-8 when it is valid UTF-8, else Windows-1252. Words are kept in NFC; a letter is a grapheme
// cluster of one code point (see fourLetterWord). Returns false when the device cannot be read.
// keepGoing, asked after each pump, can stop the read early; the read then returns false.
bool readDictionaryWords(QIODevice& device, std::vector<QString>& words,
                         const std::function<void()>& pumpEvents = {},
                         std::function<bool()> keepGoing = {}, const WordReading& reading = {});
// The same, each word packed as it is read: no string is made for a word of four units.
// singleByteLines, when given, tells whether any line was read as Windows-1252. reading says
// how lines become words (the letter setting, a spelling dictionary's .dic).
bool readDictionaryWords(QIODevice& device, clsSimpleArray::Packed& words,
                         const std::function<void()>& pumpEvents = {},
                         std::function<bool()> keepGoing = {}, bool* singleByteLines = nullptr,
                         const WordReading& reading = {});

// Checks that a byte stream, fed in pieces of any size, is well-formed UTF-8.
class Utf8Validator {
public:
    bool feed(const char* data, std::size_t size);
    bool finish() const { return m_valid && m_pending == 0; }

private:
    bool m_valid = true;
    int m_pending = 0; // continuation bytes still expected
    unsigned char m_lo = 0x80, m_hi = 0xBF;
};

bool isValidUtf8(const char* data, std::size_t size);

// The word list's entries for the given words: each word forwards and reversed with a
// trailing "*", both under one random key, ordered by key and then by text with case ignored.
// Time and memory linear in the number of words. keepGoing, asked after each pump, can stop
// the work: the result is then empty. The keys are drawn, and a large list ordered, on a few
// threads of their own; pumpEvents and keepGoing are called on the calling thread only, which
// waits for them meanwhile.
std::vector<QString> shuffledEntries(std::vector<QString> words, std::uint64_t seed,
                                     const std::function<void()>& pumpEvents = {},
                                     std::function<bool()> keepGoing = {});
// The same from and to packed words, with no string made for an entry of four units or four and
// a star: false, and entries unfinished, when keepGoing stopped it. The words are taken, so
// that their memory goes as soon as the entries no longer need it.
bool shuffledEntries(clsSimpleArray::Packed words, std::uint64_t seed,
                     clsSimpleArray::Packed& entries, const std::function<void()>& pumpEvents = {},
                     std::function<bool()> keepGoing = {});

// A seed from the system's entropy mixed with the clock.
std::uint64_t freshSeed();

// The largest dictionary file read: five times the largest list a player has been seen to load.
constexpr qint64 kMaxDictionaryBytes = qint64(1) << 30;

// The accepted words of a dictionary file in file order, read as LoadDictionaryFile reads it:
// only a regular file of at most kMaxDictionaryBytes. Nothing when it cannot be read.
std::optional<std::vector<QString>> readDictionaryFile(const QString& path,
                                                       const LetterRule& letters = {});

// Reads the file at path into list. Only a regular file (after following links) of at most
// kMaxDictionaryBytes is read. On failure the list keeps what it held. The keys are drawn on a
// thread of their own while the file is read, and the entries ordered as shuffledEntries
// orders them; the options' functions are called on the calling thread only.
DictionaryLoadResult LoadDictionaryFile(const QString& path, clsSimpleArray& list,
                                        const DictionaryLoadOptions& options = {});

// The caption under the board: "Dictionary: english1.txt (2000 words)".
QString dictionaryCaption(const QString& path, int wordCount);

// The text with its characters (code points) in reverse order.
QString reversedText(const QString& text);
