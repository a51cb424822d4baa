#include "jsonfile.h"

#include "atomicfile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

std::optional<QJsonObject> JsonFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

QString JsonFile::write(const QString &path, const QJsonObject &object)
{
    return AtomicFile::write(path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}
