/*
 * Reads a file the user named, within a size limit. The descriptor is opened without blocking and
 * checked with fstat(), so folders, devices, pipes, sockets and files over the limit are refused
 * before any byte is read. It is then handed to a QFile and read in megabyte chunks. Every failure
 * leaves bytes empty and puts a translated message in error.
 */
#include "transferfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString couldNotOpen(const QString &reason)
{
    return QCoreApplication::translate("TransferService", "Could not open the file: ") + reason;
}

QString megabytes(qint64 bytes)
{
    // Rounds up: 64 MiB gives 64, and a single byte gives 1.
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

QString tooLarge(qint64 limit)
{
    return QCoreApplication::translate("TransferService",
        "The file is larger than %1 MB, more than any calendar or backup of events; it was not read.")
        .arg(megabytes(limit));
}
} // namespace

TransferFile::Result TransferFile::read(const QString &path, qint64 limit)
{
    Result result;
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come. The type is judged on
    // what was opened, not on the name, so nothing can be swapped in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.error = couldNotOpen(QString::fromLocal8Bit(std::strerror(errno)));
        return result;
    }
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0) {
        result.error = couldNotOpen(QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
        return result;
    }
    if (S_ISDIR(status.st_mode)) {
        result.error = QCoreApplication::translate("TransferService", "“%1” is a folder, not a file.")
                           .arg(QFileInfo(path).fileName());
        ::close(fd);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.error = QCoreApplication::translate("TransferService",
            "“%1” is not a regular file but a device, a pipe or a socket; only files are read.")
                           .arg(QFileInfo(path).fileName());
        ::close(fd);
        return result;
    }
    // The stat size is only a first check; the read loop enforces the limit again.
    if (status.st_size > limit) {
        result.error = tooLarge(limit);
        ::close(fd);
        return result;
    }

    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        result.error = couldNotOpen(file.errorString());
        ::close(fd);
        return result;
    }
    // Read to the end, but never past the limit: a file that grew after it was looked at is caught too.
    constexpr qint64 chunk = 1024 * 1024;
    // Reserving the reported size keeps the buffer from regrowing for a file that stays as it was.
    result.bytes.reserve(qsizetype(status.st_size));
    for (;;) {
        // Asking for at most limit + 1 - size bytes stops one byte past the limit, enough to tell
        // that a file grew since fstat() without reading all of it.
        const QByteArray part = file.read(std::min(chunk, limit + 1 - result.bytes.size()));
        if (file.error() != QFileDevice::NoError) {
            result.error = couldNotOpen(file.errorString());
            result.bytes = QByteArray();
            break;
        }
        // An empty read with no error is the end of the file.
        if (part.isEmpty())
            break;
        result.bytes += part;
        if (result.bytes.size() > limit) {
            result.error = tooLarge(limit);
            result.bytes = QByteArray();
            break;
        }
    }
    return result;
}
