// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text of a dictionary word: how a line's bytes are read and what counts as a letter.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// The single-byte encoding of lines that are not UTF-8: Latin-1 with the printable characters
// of 0x80 to 0x9F in place of control codes.
QString fromCp1252(QByteArrayView bytes);

// The one place where a line's bytes become text: UTF-8 when they are (utf8), otherwise the
// single-byte encoding. A byte-order mark is a character here: the file's first one is gone.
QString lineText(QByteArrayView bytes, bool utf8);

// The name the load's note gives that encoding.
inline constexpr char kSingleByteName[] = "Windows-1252 (CP1252)";

// The word a line holds when it is four letters: its NFC form when that has four grapheme
// clusters, each a single code point (the search and the board place one code point a
// letter). Nothing otherwise, and nothing for a text with a surrogate that is not in a pair.
std::optional<QString> fourLetterWord(QString line);
