// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/own_files.h"

#include "game/key_value_reader.h"
#include "platform/text_lines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A header is short; a first line longer than this is no header.
constexpr qint64 kHeaderBytes = 256;
// Enough for any one day's copies of one file.
constexpr int kMaxCopiesADay = 99;
// Nine digits: any version a file may name.
constexpr qint64 kMaxVersion = 999'999'999;

// What this run found out about the files, for any thread that reads or writes them.
struct Findings {
    QMutex lock;
    QSet<QString> settled; // read, and kept aside where they were not read whole
    // Not to be written over: what could not be read of them could not be kept either.
    QSet<QString> held;
    QStringList notices; // for the player, until taken
};

Findings& findings() {
    static Findings found;
    return found;
}

QString heldName(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

bool isHeld(const QString& path) {
    Findings& f = findings();
    const QMutexLocker locker(&f.lock);
    return f.held.contains(heldName(path));
}

void markSettled(const QString& path) {
    Findings& f = findings();
    const QMutexLocker locker(&f.lock);
    f.settled.insert(heldName(path));
}

void hold(const QString& path) {
    Findings& f = findings();
    const QMutexLocker locker(&f.lock);
    f.held.insert(heldName(path));
}

void tell(const QString& text) {
    Findings& f = findings();
    const QMutexLocker locker(&f.lock);
    f.notices.append(text);
}

bool sameFile(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool sameBytes(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    constexpr qint64 kStep = 64 * 1024;
    while (true) {
        const QByteArray ba = fa.read(kStep), bb = fb.read(kStep);
        if (ba != bb)
            return false;
        if (ba.isEmpty())
            return fa.error() == QFileDevice::NoError && fb.error() == QFileDevice::NoError;
    }
}

// Another name for the file's bytes, without copying them; false where the file system has no
// such links (or the name is taken, errno EEXIST).
bool linked(const QString& path, const QString& copy) {
    // A link in place of the file is followed: it is the file's bytes that are kept.
    return ::linkat(AT_FDCWD, QFile::encodeName(path).constData(), AT_FDCWD,
                    QFile::encodeName(copy).constData(), AT_SYMLINK_FOLLOW) == 0;
}

} // namespace

OwnFileLines ownFileLines(const QByteArray& bytes, bool cut) {
    OwnFileLines file;
    file.cut = cut;
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    // A mark past the file's start is a character of its line.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const auto take = [&](QByteArrayView line) {
        utf8.resetState();
        QString text = utf8.decode(line);
        file.lines.push_back(utf8.hasError() ? std::nullopt : std::optional(std::move(text)));
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c != '\r' && c != '\n')
            continue;
        take(rest.sliced(start, i - start));
        if (c == '\r' && i + 1 < rest.size() && rest[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < rest.size() && !cut)
        take(rest.sliced(start));
    return file;
}

QString OwnFileFormat::header() const {
    return QStringLiteral("Quintrel %1 %2").arg(kind).arg(version);
}

std::optional<int> OwnFileFormat::versionIn(QStringView line) const {
    const QString prefix = QStringLiteral("Quintrel %1 ").arg(kind);
    if (!line.startsWith(prefix))
        return std::nullopt;
    if (const auto number = readNumber(line.sliced(prefix.size()), 1, kMaxVersion))
        return int(*number);
    return std::nullopt;
}

bool LineTally::header(const std::optional<QString>& line, const OwnFileFormat& format) {
    const std::optional<int> version = line ? format.versionIn(*line) : std::nullopt;
    if (!version) {
        damaged();
        return false;
    }
    m_newer = *version > format.version;
    read();
    return true;
}

FileVerdict LineTally::verdict() const {
    if (m_newer)
        return FileVerdict::Newer;
    if (m_damaged == 0 && !m_cut)
        return m_read == 0 ? FileVerdict::Missing : FileVerdict::Whole;
    return m_read == 0 ? FileVerdict::Unreadable : FileVerdict::Damaged;
}

bool isBlankLine(QStringView line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); });
}

LineTally readLines(const OwnFileLines& file, const OwnFileFormat& format,
                    const std::function<LineUse(const QString& line)>& take, Header header) {
    LineTally tally(file);
    bool first = true;
    for (const std::optional<QString>& line : file.lines) {
        if (line && isBlankLine(*line))
            continue;
        if (std::exchange(first, false) &&
            (header == Header::Required || (line && format.versionIn(*line))) &&
            tally.header(line, format))
            continue;
        switch (line ? take(*line) : LineUse::Damaged) {
        case LineUse::Read:
            tally.read();
            break;
        case LineUse::Damaged:
            tally.damaged();
            break;
        case LineUse::Later:
            break;
        }
    }
    return tally;
}

LineTally readLines(const OwnFileLines& file, const OwnFileFormat& format,
                    const std::function<bool(const QString& line)>& take, Header header) {
    return readLines(
        file, format,
        [&](const QString& line) { return take(line) ? LineUse::Read : LineUse::Damaged; }, header);
}

KeptCopy keepAside(const QString& path, const QDate& today) {
    const QFileInfo info(path);
    const QDir folder = info.dir();
    const QString stem = info.fileName() + QStringLiteral(".damaged-");
    // Read as damaged again before anything was written over it: it is kept already.
    for (const QString& name : folder.entryList({stem + u'*'}, QDir::Files | QDir::Hidden)) {
        const QString copy = folder.filePath(name);
        if (sameFile(path, copy) || sameBytes(path, copy))
            return {copy, false};
    }
    const QString dated = folder.filePath(stem + today.toString(Qt::ISODate));
    for (int n = 1; n <= kMaxCopiesADay; ++n) {
        const QString copy = n == 1 ? dated : dated + QStringLiteral("-%1").arg(n);
        if (!pathIsFree(copy))
            continue;
        if (linked(path, copy))
            return {copy, true};
        if (errno == EEXIST)
            continue;
        // QFile::copy never replaces a file that is there.
        if (QFile::copy(path, copy))
            return {copy, true};
        return {};
    }
    return {};
}

bool isSettled(const QString& path) {
    Findings& f = findings();
    const QMutexLocker locker(&f.lock);
    return f.settled.contains(heldName(path));
}

QString settleOwnFile(const QString& path, FileVerdict verdict) {
    markSettled(path);
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (verdict == FileVerdict::Newer) {
        tell(QCoreApplication::translate(
                 "OwnFiles", "%1\r\nwas written by a newer version of Quintrel. This version "
                             "reads what it can\r\nof it and leaves it as it is.")
                 .arg(shown));
        return {};
    }
    if ((verdict != FileVerdict::Damaged && verdict != FileVerdict::Unreadable) ||
        !QFileInfo(path).isFile())
        return {};
    const KeptCopy kept = keepAside(path);
    if (kept.path.isEmpty()) {
        hold(path);
        tell(QCoreApplication::translate(
                 "OwnFiles", "%1\r\ncould not be read whole. The game goes on with what it could "
                             "read,\r\nand leaves the file as it is.")
                 .arg(shown));
        return {};
    }
    if (kept.isNew)
        tell(QCoreApplication::translate(
                 "OwnFiles", "%1\r\ncould not be read whole. The game goes on with what it could "
                             "read,\r\nand the file as it was is kept beside it as %2.")
                 .arg(shown, QFileInfo(kept.path).fileName()));
    return kept.path;
}

OwnFileRead readOwnFileLines(const QString& path, qint64 maxBytes) {
    const FilePrefix prefix = readFilePrefix(path, maxBytes);
    OwnFileRead read;
    if (prefix.error == RegularFileError::None) {
        read.verdict = FileVerdict::Whole;
        read.lines = ownFileLines(prefix.read.bytes, prefix.read.cut || prefix.read.failed);
    } else if (prefix.error != RegularFileError::Missing || QFileInfo::exists(path)) {
        // There, but not to be read: kept as it is, never taken for no file.
        read.verdict = FileVerdict::Unreadable;
    }
    return read;
}

namespace {

bool mayReplace(const QString& path, const OwnFileFormat& format) {
    if (isHeld(path))
        return false;
    const FilePrefix first = readFilePrefix(path, kHeaderBytes);
    if (first.error != RegularFileError::None)
        return true; // nothing there; what is not a regular file the writer refuses itself
    // The header is the first line that is not blank, as the readers take it.
    for (const std::optional<QString>& line :
         ownFileLines(first.read.bytes, first.read.cut).lines) {
        if (line && isBlankLine(*line))
            continue;
        const std::optional<int> version = line ? format.versionIn(*line) : std::nullopt;
        return !version || *version <= format.version;
    }
    return true;
}

} // namespace

bool writeOwnFile(const QString& path, const OwnFileFormat& format, const QStringList& lines) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !mayReplace(path, format))
        return false;
    return writeTextLines(path, lines);
}

bool removeOwnFile(const QString& path, const OwnFileFormat& format) {
    if (!QFileInfo::exists(path))
        return true;
    return mayReplace(path, format) && QFile::remove(path);
}

QString takeOwnFilesNotice() {
    Findings& f = findings();
    const QMutexLocker locker(&f.lock);
    return std::exchange(f.notices, {}).join(QStringLiteral("\r\n\r\n"));
}
