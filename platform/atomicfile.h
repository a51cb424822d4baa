#pragma once

#include <QByteArray>
#include <QString>

// A file replaced whole: written to a temporary file beside it and renamed over it, so readers (and a
// crash) see either the old or the new contents, never half of them.
class AtomicFile
{
public:
    // Creates the folder if needed. Returns an error text, empty on success.
    static QString write(const QString &path, const QByteArray &contents);
};
