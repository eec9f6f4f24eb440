// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the lines of a word list become words: the letter setting, and lists kept as spelling
// dictionaries (a .dic file with its .aff beside it).
#pragma once

#include "dictionary/letter_rule.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <optional>

class QIODevice;

struct WordReading {
    LetterRule letters;
    // A spelling dictionary's .dic: the first line counts the words, a word's flags follow a "/",
    // and other fields follow a blank.
    bool dicFile = false;
    // The encoding every line is in, as QStringDecoder names it; empty when each line is read as
    // UTF-8 when it is, else Windows-1252.
    QByteArray encoding;
    // Why the .aff's encoding could not be used; empty when it could.
    QString encodingProblem;
};

// How the file at path is read under letters: a .dic file with an .aff beside it as a spelling
// dictionary, in the encoding the .aff's SET line names.
WordReading wordReadingFor(const QString& path, const LetterRule& letters);

// The encoding an .aff file's SET line names, in the spelling QStringDecoder takes; empty for
// UTF-8 and for a file without one.
QByteArray affEncoding(QIODevice& aff);

// The word of a .dic line: what stands before its flags and its other fields.
QByteArrayView dicWord(QByteArrayView line);

// Where the loader hands a line over when it is not read as the file writes it.
class LineWords {
public:
    explicit LineWords(const WordReading& reading);
    // Lines are words as the file writes them: the loader's own fast reading serves.
    bool asWritten() const { return m_asWritten; }
    // The word of a line's bytes (past the file's byte-order mark), if any; singleByte is set
    // when the line was not UTF-8 and was read as Windows-1252.
    std::optional<QString> word(QByteArrayView line, bool& singleByte);
    // The word of a line of a file that was decoded whole (UTF-16 or UTF-32).
    std::optional<QString> word(const QString& line) { return m_maker.word(line); }

private:
    WordMaker m_maker;
    bool m_asWritten;
    bool m_dicFile;
    bool m_first = true;
    std::optional<QStringDecoder> m_decoder;
};
