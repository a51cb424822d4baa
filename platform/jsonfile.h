#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// A small JSON document on disk that the platform services keep their state in.
//
// A file that no longer parses (cut short by a power cut, bytes flipped on disk, edited by hand) is
// never thrown away: reading salvages its legible members (see JsonSalvage), and the write that would
// replace it first keeps it beside itself, byte for byte, as "<name>.damaged" (then ".damaged.2", ...:
// each damage that differs is kept, none is overwritten). Both are logged.
class JsonFile
{
public:
    // The top-level object; for a damaged file, what could be salvaged of it. Nothing when the file is
    // missing or cannot be opened.
    static std::optional<QJsonObject> read(const QString &path);
    // Replaces the file whole (see AtomicFile), creating the folder if needed, after keeping a damaged
    // one. Returns an error text, empty on success; a damaged file that cannot be kept is not replaced.
    static QString write(const QString &path, const QJsonObject &object);

    // Where a damaged file is kept: the first of "<path>.damaged", "<path>.damaged.2", ... that is free.
    static QString damagedCopyPath(const QString &path, int number);
};
