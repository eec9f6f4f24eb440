// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Key letters (the "&" of a menu or button text) for a set of texts shown together, so that each
// is reached with Alt and a letter of its own in whatever language the texts are in.
#pragma once

#include <QStringList>

// texts with a marker before one letter each, none used twice (letters compared without case).
// A text that has its own marker keeps it; the others take the first free letter that begins a
// word, else the first free letter anywhere. A text with no free letter is left without one.
QStringList withMnemonics(const QStringList& texts);

// The letter a text's marker stands before, lower-cased; a null QChar without one ("&&" is an
// ampersand, not a marker).
QChar mnemonicOf(const QString& text);

// text as it is shown: without its marker, and "&&" as one ampersand.
QString withoutMnemonic(const QString& text);
