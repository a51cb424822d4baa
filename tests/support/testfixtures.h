#pragma once

#include "clock.h"
#include "manualclock.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// An instant written as ISO 8601 with its offset ("2026-03-29T01:59:59.500+01:00"), in UTC.
inline QDateTime at(const char *iso)
{
    const QDateTime instant = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
    Q_ASSERT(instant.isValid());
    return instant.toUTC();
}

// One entry of a preference suite as the file holds it: `"key": {"type": type, "value": value}`, with
// `value` written as JSON text, so that a test can also store what the app never would.
inline QByteArray preferenceEntry(const char *key, const char *type, const char *value)
{
    return QByteArray("\"") + key + "\": {\"type\": \"" + type + "\", \"value\": " + value + "}";
}

// Preference files in a temporary folder, a new one for every call so that cases never share state.
class PreferenceFiles
{
public:
    // The path of a new file holding `contents`; with null contents the file does not exist yet.
    QString freshFile(const QByteArray &contents = {})
    {
        const QString path = m_dir.filePath(QStringLiteral("standard-%1.json").arg(++m_files));
        if (!contents.isNull()) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(contents);
        }
        return path;
    }

private:
    QTemporaryDir m_dir;
    int m_files = 0;
};

// The folder a platform service keeps its state files in, and the clock it reads; new for every test.
struct StateFolder
{
    explicit StateFolder(const QDateTime &now)
        : clock(now)
    {
    }

    // Puts `contents` in the file `name`, as another program or a damaged disk left it.
    bool writeFile(const QString &name, const QByteArray &contents) const
    {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(contents) == contents.size();
    }

    QTemporaryDir dir;
    ManualClock clock;
};
