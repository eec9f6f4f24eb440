// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// File helpers shared by the whole program.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QFile;

// True when the named file's length can be read and is not zero; never reports an error.
bool FileExists(const QString& path);

// Why a file was not opened by openRegularFile.
enum class RegularFileError {
    None,
    Missing,    // nothing by that name, or it cannot be opened
    NotRegular, // a folder, a device, a FIFO or a socket (after following links)
    TooLarge,   // larger than the caller's limit
};

// Opens path for reading only when it is a regular file (after following links) of at most
// maxBytes. A FIFO or a device is never waited on: the open does not block, and nothing that is
// not a regular file is read. On success file holds the open file; otherwise it stays closed.
RegularFileError openRegularFile(QFile& file, const QString& path, qint64 maxBytes);

// A sentence for the player naming what was wrong; empty for None.
QString regularFileErrorText(RegularFileError error);

// What readUpTo read of an open file.
struct ReadBytes {
    QByteArray bytes;    // at most the limit
    bool cut = false;    // the file held more than the limit
    bool failed = false; // reading stopped at an error; bytes are what came before it
};

// At most maxBytes of an open file. The buffer grows with what the file holds, so that a large
// limit costs nothing for a small file.
ReadBytes readUpTo(QFile& file, qint64 maxBytes);

// What readFilePrefix found.
struct FilePrefix {
    RegularFileError error = RegularFileError::None; // Missing or NotRegular: nothing was read
    ReadBytes read;
};

// The first maxBytes of a regular file of any size, opened as openRegularFile opens it: a file
// too large to read whole is still read as far as the limit.
FilePrefix readFilePrefix(const QString& path, qint64 maxBytes);
