// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_lines.h"

#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringDecoder>
#include <QThreadPool>

#include <cerrno>

#include <fcntl.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Long enough for a rewrite of the largest scheme file; a lock older than this is taken over
// even when its owner seems alive (a copy frozen in the debugger, a reused process id).
constexpr int kStaleLockMs = 30'000;
constexpr int kLockWaitMs = 10'000;

// Holds the file a rename is about to replace open, and lets it go on a worker thread: the last
// close of a large replaced file frees its pages and blocks, which would keep the window waiting
// for tens of milliseconds.
class ReplacedFile {
public:
    explicit ReplacedFile(const QByteArray& name)
        : m_fd(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)) {}
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;
    ~ReplacedFile() {
        if (m_fd < 0)
            return;
        const int fd = m_fd;
        QThreadPool::globalInstance()->start([fd] { ::close(fd); });
    }

private:
    int m_fd;
};

// Puts the regular file copyPath over path as well, without copying its bytes. False, with path
// as it was, when that cannot be done.
bool linkedOver(const QString& path, const QString& copyPath) {
    const QFileInfo target(path);
    const QFileInfo copy(copyPath);
    // A link in the way is followed by a write; it is left to one.
    if (target.isSymLink() || copy.isSymLink() || !copy.isFile() ||
        (target.exists() && !target.isFile()))
        return false;
    const QByteArray targetName = QFile::encodeName(path);
    const QByteArray copyName = QFile::encodeName(copyPath);
    struct stat old {};
    const bool replacing = ::stat(targetName.constData(), &old) == 0;
    struct stat written {};
    if (::stat(copyName.constData(), &written) != 0)
        return false;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QByteArray temp =
            targetName + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        if (::link(copyName.constData(), temp.constData()) != 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // The scheme file keeps its own permissions; the copy shares them from now on.
        const mode_t mode = old.st_mode & 07777;
        const ReplacedFile replaced(targetName);
        const bool ok = (!replacing || (written.st_mode & 07777) == mode ||
                         ::chmod(temp.constData(), mode) == 0) &&
                        ::rename(temp.constData(), targetName.constData()) == 0;
        if (!ok)
            ::unlink(temp.constData());
        return ok;
    }
    return false;
}

} // namespace

QString decodeText(const QByteArray& bytes) {
    // Stateless: a sequence cut short at the end is an error, not input held back for more.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            ++i;
            continue;
        }
        lines.append(text.mid(start, i - start));
        i += (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ? 2 : 1;
        start = i;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) {
    QFile file;
    if (openRegularFile(file, path, maxBytes) != RegularFileError::None)
        return std::nullopt;
    // The file may grow after it was measured; what lies past the limit is not read either.
    ReadBytes read = readUpTo(file, maxBytes);
    if (read.failed || read.cut)
        return std::nullopt;
    return std::move(read.bytes);
}

std::optional<QStringList> readTextLines(const QString& path, qint64 maxBytes) {
    const std::optional<QByteArray> bytes = readRegularFile(path, maxBytes);
    if (!bytes)
        return std::nullopt;
    return splitLines(decodeText(*bytes));
}

bool pathIsFree(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT;
}

bool writeFileBytes(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A small file sits in the buffer until it is flushed, so a full disk shows only then; past
    // a failed flush commit() would still rename the empty temporary over the old file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    const ReplacedFile replaced(QFile::encodeName(path));
    return file.commit();
}

bool writeFileBytesWithCopy(const QString& path, const QString& copyPath, const QByteArray& bytes) {
    if (!writeFileBytes(copyPath, bytes))
        return false;
    return linkedOver(path, copyPath) || writeFileBytes(path, bytes);
}

bool writeTextLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return writeFileBytes(path, bytes);
}

FileEditLock::FileEditLock(const QString& path) : m_lock(path + QStringLiteral(".lock")) {
    m_lock.setStaleLockTime(kStaleLockMs);
    m_locked = m_lock.tryLock(kLockWaitMs);
}
