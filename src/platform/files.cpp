// SPDX-FileCopyrightText: 2026 The Quintrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

RegularFileError openRegularFile(QFile& file, const QString& path, qint64 maxBytes) {
    if (path.isEmpty())
        return RegularFileError::Missing;
    // Qt has no open that refuses to wait on a FIFO, so the descriptor is opened here with
    // O_NONBLOCK and checked with fstat before Qt reads it; checking the name first and opening
    // it afterwards would leave a moment in which a FIFO could take the file's place.
    const QByteArray native = QFile::encodeName(path);
    // O_NOCTTY: a terminal named here must not become the program's controlling terminal.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return RegularFileError::Missing;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return RegularFileError::Missing;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return RegularFileError::NotRegular;
    }
    if (st.st_size > maxBytes) {
        ::close(fd);
        return RegularFileError::TooLarge;
    }
    // Regular files ignore O_NONBLOCK, but reads should look exactly like a plain open's.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return RegularFileError::Missing;
    }
    return RegularFileError::None;
}

QString regularFileErrorText(RegularFileError error) {
    switch (error) {
    case RegularFileError::None:
        return {};
    case RegularFileError::Missing:
        return QCoreApplication::translate("Files", "The file cannot be opened.");
    case RegularFileError::NotRegular:
        return QCoreApplication::translate("Files", "It is not a plain file.");
    case RegularFileError::TooLarge:
        return QCoreApplication::translate("Files", "The file is too large.");
    }
    return {};
}

ReadBytes readUpTo(QFile& file, qint64 maxBytes) {
    // QIODevice::read(n) allocates n bytes whatever the file holds: asking for the limit at once
    // would cost tens of megabytes for every small file.
    constexpr qint64 kStep = qint64(1) << 20;
    ReadBytes result;
    // One byte more than the file's length finds its end at once; a file that grew since it was
    // measured is read on in steps, one byte past the limit telling one that holds more.
    qint64 want = std::min(file.size(), maxBytes) + 1;
    while (true) {
        const QByteArray block = file.read(want);
        if (file.error() != QFileDevice::NoError) {
            result.failed = true;
            break;
        }
        result.bytes += block;
        if (block.size() < want || result.bytes.size() > maxBytes)
            break;
        want = std::min(kStep, maxBytes + 1 - result.bytes.size());
    }
    if (result.bytes.size() > maxBytes) {
        result.bytes.truncate(maxBytes);
        result.cut = true;
    }
    return result;
}

FilePrefix readFilePrefix(const QString& path, qint64 maxBytes) {
    FilePrefix prefix;
    QFile file;
    prefix.error = openRegularFile(file, path, std::numeric_limits<qint64>::max());
    if (prefix.error == RegularFileError::None)
        prefix.read = readUpTo(file, maxBytes);
    return prefix;
}
