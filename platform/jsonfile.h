#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// A small JSON document on disk that the platform services keep their state in.
class JsonFile
{
public:
    // The top-level object, or nothing when the file is missing, unreadable or not a JSON object.
    static std::optional<QJsonObject> read(const QString &path);
    // Replaces the file whole (see AtomicFile), creating the folder if needed. Returns an error text,
    // empty on success.
    static QString write(const QString &path, const QJsonObject &object);
};
