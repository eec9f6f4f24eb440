// Line-based reading and writing of the small text files kept in the program folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is dropped), else Latin-1.
QString decodeText(const QByteArray& bytes);

// Lines ended by CR LF, LF or CR; a last line without an end still counts, a final line end
// does not start another line.
QStringList splitLines(const QString& text);

// The lines of a file, or nothing when it cannot be opened or read.
std::optional<QStringList> readTextLines(const QString& path);

// Writes every line followed by CR LF, UTF-8, through a temporary file that is renamed over
// the target only when everything was written; on failure the old file stays as it was.
bool writeTextLines(const QString& path, const QStringList& lines);
