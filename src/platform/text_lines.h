// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Line-based reading and writing of the small text files kept in the program folder.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// Larger files are refused like unreadable ones: nothing the program writes comes near them.
inline constexpr qint64 kCfgFileLimit = qint64(1) << 20;
inline constexpr qint64 kSchemeFileLimit = qint64(64) << 20;

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is dropped), else Latin-1.
QString decodeText(const QByteArray& bytes);

// Lines ended by CR LF, LF or CR; a last line without an end still counts, a final line end
// does not start another line.
QStringList splitLines(const QString& text);

// The whole file, or nothing when it is not a regular file (after following links) of at most
// maxBytes, or cannot be read. A FIFO or a device is never waited on.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);

// The lines of a file read as readRegularFile reads it.
std::optional<QStringList> readTextLines(const QString& path, qint64 maxBytes);

// True when nothing by that name exists, not even a dangling link.
bool pathIsFree(const QString& path);

// Writes the bytes through a temporary file that is renamed over the target only when
// everything was written; on failure the old file stays as it was. Refused when the name
// stands for anything but a regular file or nothing (a link is followed), so a FIFO, a device
// or a folder is never replaced or written into.
bool writeFileBytes(const QString& path, const QByteArray& bytes);

// Writes the bytes into copyPath as writeFileBytes writes, then makes path hold the same bytes:
// the copy just written is linked in under a temporary name beside path and renamed over it, so
// the bytes are written once; where the copy cannot be linked (another file system, a link in
// the way) they are written again. Either way path holds the old bytes or the new, never part.
bool writeFileBytesWithCopy(const QString& path, const QString& copyPath, const QByteArray& bytes);

// Writes every line followed by CR LF, UTF-8, as writeFileBytes writes.
bool writeTextLines(const QString& path, const QStringList& lines);

// The lock beside a file (its name + ".lock") that every read-modify-write of it holds, so two
// copies of the program editing at once both keep their changes. A lock left by a copy that
// died is taken over.
class FileEditLock {
public:
    explicit FileEditLock(const QString& path);
    bool locked() const { return m_locked; }

private:
    QLockFile m_lock;
    bool m_locked = false;
};
