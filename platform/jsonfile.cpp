/*
 * Reads and writes a JSON object file without ever discarding a damaged one. read parses strictly
 * and falls back to salvaging legible members. write first copies an unparsable file to the first
 * free damaged name, or stops at one holding the same bytes, then replaces the file atomically. A
 * failure to keep that copy stops the write.
 */
#include "jsonfile.h"

#include "atomicfile.h"
#include "jsonsalvage.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcJsonFile, "dayspark.platform.files")

namespace {
std::optional<QJsonObject> parseObject(const QByteArray &contents)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(contents, &error);
    // A valid document whose top level is an array or a scalar is also treated as unparsed here.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Keeps `contents` beside `path` unless an earlier damage with the same bytes is kept already.
QString keepDamaged(const QString &path, const QByteArray &contents)
{
    // Numbers go 1, 2, 3 and so on. For example, with .damaged holding other bytes and .damaged.2
    // free, the copy goes to .damaged.2. Matching bytes at any number end the search without
    // writing.
    for (int number = 1;; ++number) {
        const QString copy = JsonFile::damagedCopyPath(path, number);
        QFile existing(copy);
        if (existing.exists()) {
            // A copy that exists but cannot be opened is passed over as though its bytes differed.
            if (existing.open(QIODevice::ReadOnly) && existing.readAll() == contents)
                return {};
            continue;
        }
        const QString error = AtomicFile::write(copy, contents);
        if (!error.isEmpty())
            return QStringLiteral("The damaged file %1 could not be kept as %2: %3").arg(path, copy, error);
        qCWarning(lcJsonFile).noquote() << "kept the damaged" << path << "as" << copy;
        return {};
    }
}

// Before `path` is replaced: a file there that does not parse is kept first.
QString keepIfDamaged(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    // An unreadable file cannot be checked for damage, so the write is refused rather than risk
    // losing it.
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read, so it is not replaced: %2").arg(path, file.errorString());
    const QByteArray contents = file.readAll();
    if (parseObject(contents))
        return {};
    return keepDamaged(path, contents);
}
} // namespace

std::optional<QJsonObject> JsonFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray contents = file.readAll();
    if (auto object = parseObject(contents))
        return object;
    const QJsonObject salvaged = JsonSalvage::salvageObject(contents);
    qCWarning(lcJsonFile).noquote() << path << "is damaged; read" << salvaged.size()
                                    << "legible entries of it, and it is kept before it is next written";
    return salvaged;
}

QString JsonFile::write(const QString &path, const QJsonObject &object)
{
    if (const QString error = keepIfDamaged(path); !error.isEmpty()) {
        qCWarning(lcJsonFile).noquote() << error;
        return error;
    }
    return AtomicFile::write(path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString JsonFile::damagedCopyPath(const QString &path, int number)
{
    const QString first = path + QStringLiteral(".damaged");
    // Number 1, or lower, gives the plain .damaged name, so the second kept copy is .damaged.2.
    return number <= 1 ? first : first + QLatin1Char('.') + QString::number(number);
}
