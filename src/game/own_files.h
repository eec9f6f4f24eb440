// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files the game keeps for the player (statistics, daily record, window settings, saved
// game): read line by line, so that damage costs only the lines it touches; never written over
// while they hold what could not be read, or what a newer version of the game wrote.
#pragma once

#include "platform/files.h"

#include <QDate>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// How much of one of these files could be read.
enum class FileVerdict {
    Missing,    // no file, or an empty one: nothing to read, nothing to lose
    Whole,      // every line read
    Damaged,    // some lines could not be read; the others were
    Unreadable, // nothing in it could be used
    Newer,      // of a newer version: read as far as this one understands it, never replaced
};

// What a reader made of one of these files.
template <typename T> struct OwnFile {
    T value{};
    FileVerdict verdict = FileVerdict::Missing;
    QString keptAs; // the copy of a file that could not be read whole, kept beside it
};

// The lines of a file: split at CR LF, LF or CR, one leading byte-order mark dropped; nothing for
// a line that is not valid UTF-8. With cut (the bytes stop short of the file's end) the last
// line, cut off, is not taken.
struct OwnFileLines {
    std::vector<std::optional<QString>> lines;
    bool cut = false;
};
OwnFileLines ownFileLines(const QByteArray& bytes, bool cut = false);

// The first line of each file names it and its format's version: "Quintrel statistics 1".
struct OwnFileFormat {
    QLatin1StringView kind;
    int version = 1;

    QString header() const;
    // The version a line names as the header of this kind of file; nothing for any other line.
    std::optional<int> versionIn(QStringView line) const;
};

// Tells a file's verdict from what became of its lines, as a reader goes through them.
class LineTally {
public:
    explicit LineTally(const OwnFileLines& file) : m_cut(file.cut) {}
    // The file's first line that is not blank: false when it is not this format's header, which
    // counts as damage; the line may then hold something else the reader can use.
    bool header(const std::optional<QString>& line, const OwnFileFormat& format);
    void read() { ++m_read; }
    void damaged() { ++m_damaged; }
    bool isNewer() const { return m_newer; }
    FileVerdict verdict() const;

private:
    bool m_cut;
    bool m_newer = false;
    int m_read = 0;
    int m_damaged = 0;
};

// True for a line that holds nothing but blanks: it costs nothing and is passed over.
bool isBlankLine(QStringView line);

// Whether a file begins with its format's header; the first window settings files had none.
enum class Header { Required, Optional };

// What a reader made of a line: read, damaged, or one that can be judged only once the whole
// file is read (the reader then tells the tally itself).
enum class LineUse { Read, Damaged, Later };

// Goes through a file's lines as every reader of these files does: blank lines passed over, the
// first other line taken as the header (an Optional one only when it is a header), every other
// line given to take; a line that is not UTF-8 is damaged.
LineTally readLines(const OwnFileLines& file, const OwnFileFormat& format,
                    const std::function<LineUse(const QString& line)>& take,
                    Header header = Header::Required);
// The same with take false for a damaged line.
LineTally readLines(const OwnFileLines& file, const OwnFileFormat& format,
                    const std::function<bool(const QString& line)>& take,
                    Header header = Header::Required);

// Keeps the file beside itself as "<name>.damaged-<date>" ("-2", "-3", ... added when the name
// holds another file), linked where the file system allows and copied where not. The copy's
// path, which is the old one when this file is kept already; empty when it could not be kept.
struct KeptCopy {
    QString path;
    bool isNew = false;
};
KeptCopy keepAside(const QString& path, const QDate& today = QDate::currentDate());

// After a read: a file that could not be read whole is kept aside (or, where it cannot be, never
// written over in this run), and the player is to be told of it, and of a newer file, once. The
// copy's path, or empty.
QString settleOwnFile(const QString& path, FileVerdict verdict);
// True once the file was settled in this run.
bool isSettled(const QString& path);

// The lines of one of these files, at most maxBytes of it (a larger file is read as far as
// that); verdict is Whole when there are lines to go through, else Missing or Unreadable.
struct OwnFileRead {
    FileVerdict verdict = FileVerdict::Missing;
    OwnFileLines lines;
};
OwnFileRead readOwnFileLines(const QString& path, qint64 maxBytes);

// Reads one of these files with parse, which takes its lines and gives an OwnFile without
// keptAs, then settles it.
template <typename T, typename Parse>
OwnFile<T> readOwnFile(const QString& path, qint64 maxBytes, Parse parse) {
    const OwnFileRead read = readOwnFileLines(path, maxBytes);
    OwnFile<T> file;
    file.verdict = read.verdict;
    if (read.verdict == FileVerdict::Whole)
        file = parse(read.lines);
    file.keptAs = settleOwnFile(path, file.verdict);
    return file;
}

// Writes the lines (the first of them the format's header) through a temporary file, making the
// folder; refused where the file may not be replaced: one of a newer version of the format, or
// one this run could neither read whole nor keep aside.
bool writeOwnFile(const QString& path, const OwnFileFormat& format, const QStringList& lines);
// Removes the file, refused as writeOwnFile refuses; no file is no failure.
bool removeOwnFile(const QString& path, const OwnFileFormat& format);

// What the player is to be told about these files since the last call, in one message; empty
// when all was well.
QString takeOwnFilesNotice();
