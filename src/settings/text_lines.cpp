#include "settings/text_lines.h"

#include "platform/files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cerrno>

#include <sys/stat.h>

namespace {

// Long enough for a rewrite of the largest scheme file; a lock older than this is taken over
// even when its owner seems alive (a copy frozen in the debugger, a reused process id).
constexpr int kStaleLockMs = 30'000;
constexpr int kLockWaitMs = 10'000;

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
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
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
    return file.commit();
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
