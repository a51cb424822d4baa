#pragma once

#include <QByteArray>
#include <QString>

// Reads a calendar file or backup that the user, or any program of theirs, named: only a regular file
// of a size worth reading. A device (/dev/zero, /dev/urandom) would be read until memory runs out, and a
// pipe that nobody writes would never end; neither is waited for. May run off the main thread.
class TransferFile
{
public:
    // No calendar or backup of a person's events comes near this: a hundred thousand events make a
    // few tens of megabytes.
    static constexpr qint64 maximumSize = 64 * 1024 * 1024;

    struct Result
    {
        QByteArray bytes;
        // What the user is told when the file is not read; empty when it was.
        QString error;
    };

    static Result read(const QString &path, qint64 limit = maximumSize);
};
