#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// One suite of typed preferences, kept in one JSON file. Each entry keeps its type next to its value
// ({"key": {"type": "bool", "value": true}}) so that "is this a bool?" has an answer after a restart.
//
// Every set writes the whole suite through at once, atomically, so a crash never leaves half a file.
// A file that no longer parses gives up its legible entries and is kept beside the new one (see
// JsonFile); a file that cannot be opened reads as an empty suite; entries damaged by hand are skipped
// one by one. Nothing in the file can make a reader fail.
class UserDefaults
{
public:
    enum class Type { boolean, integer, real, string, data, date, stringArray };

    explicit UserDefaults(QString filePath);
    UserDefaults(const UserDefaults &) = delete;
    UserDefaults &operator=(const UserDefaults &) = delete;

    const QString &filePath() const { return m_filePath; }

    bool contains(const QString &key) const;
    std::optional<Type> type(const QString &key) const;
    QStringList keys() const;

    // The stored value with the QVariant type of its stored type: bool, qlonglong, double, QString,
    // QByteArray, QDateTime (UTC) or QStringList.
    std::optional<QVariant> object(const QString &key) const;

    // Absent, or stored under another type, reads as false / 0 / 0.0.
    bool boolValue(const QString &key) const;
    qint64 integerValue(const QString &key) const;
    double doubleValue(const QString &key) const;

    // Absent, or stored under another type, reads as nothing.
    std::optional<QString> stringValue(const QString &key) const;
    std::optional<QByteArray> dataValue(const QString &key) const;
    std::optional<QDateTime> dateValue(const QString &key) const;
    std::optional<QStringList> stringArrayValue(const QString &key) const;

    // Each returns whether the suite reached the disk; the value is kept in memory either way.
    bool setBool(const QString &key, bool value);
    bool setInteger(const QString &key, qint64 value);
    bool setDouble(const QString &key, double value);
    bool setString(const QString &key, const QString &value);
    bool setData(const QString &key, const QByteArray &value);
    bool setDate(const QString &key, const QDateTime &value);
    bool setStringArray(const QString &key, const QStringList &value);
    bool remove(const QString &key);

private:
    bool store(const QString &key, std::optional<QJsonObject> entry);
    bool write() const;

    QString m_filePath;
    QJsonObject m_entries; // only well-formed entries
};
