/*
 * Keeps typed preferences in a JSON file as an object that maps each key to a {type, value} entry,
 * and holds the well-formed entries in memory. A getter decodes the entry on each call and gives a
 * value only when its stored type matches the getter. A setter builds an entry and goes through
 * store(), which re-reads the file, applies the one change and writes the whole object back.
 * Damaged entries are dropped with a warning when the file is read, so they are gone after the
 * next write.
 */
#include "userdefaults.h"

#include "jsonfile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QLoggingCategory>

#include <array>
#include <cmath>

Q_LOGGING_CATEGORY(lcUserDefaults, "dayspark.platform.userdefaults")

namespace {

// A name's position is taken as its Type value in both directions, so this order must follow the
// enumerators.
constexpr std::array<const char *, 7> typeNames { "bool", "integer", "double", "string", "data", "date",
    "stringArray" };

const QString typeField = QStringLiteral("type");
const QString valueField = QStringLiteral("value");

// An unknown name gives nothing, which makes decode treat the entry as damaged.
std::optional<UserDefaults::Type> typeFromName(const QString &name)
{
    for (std::size_t i = 0; i < typeNames.size(); ++i) {
        if (name == QLatin1String(typeNames[i]))
            return static_cast<UserDefaults::Type>(i);
    }
    return std::nullopt;
}

QString nameOf(UserDefaults::Type type)
{
    return QLatin1String(typeNames[static_cast<std::size_t>(type)]);
}

QJsonObject makeEntry(UserDefaults::Type type, const QJsonValue &value)
{
    return QJsonObject { { typeField, nameOf(type) }, { valueField, value } };
}

QString encodeDate(const QDateTime &date)
{
    // Stored in UTC with milliseconds; decode turns the text back into UTC, so a stored date reads
    // back as the same instant.
    return date.toUTC().toString(Qt::ISODateWithMs);
}

// Turns one entry of the file into its value, or nothing when the entry is not what we write.
std::optional<QVariant> decode(const QJsonValue &entryValue)
{
    if (!entryValue.isObject())
        return std::nullopt;
    const QJsonObject entry = entryValue.toObject();
    const QJsonValue typeValue = entry.value(typeField);
    if (!typeValue.isString() || !entry.contains(valueField))
        return std::nullopt;
    const std::optional<UserDefaults::Type> type = typeFromName(typeValue.toString());
    if (!type)
        return std::nullopt;
    const QJsonValue value = entry.value(valueField);

    switch (*type) {
    case UserDefaults::Type::boolean:
        if (value.isBool())
            return QVariant(value.toBool());
        break;
    case UserDefaults::Type::integer:
        // Numbers come in as doubles; only whole ones that fit a qint64 are integers.
        if (value.isDouble() && value.toInteger(0) == value.toInteger(1))
            return QVariant(qlonglong(value.toInteger()));
        break;
    case UserDefaults::Type::real:
        if (value.isDouble())
            return QVariant(value.toDouble());
        break;
    case UserDefaults::Type::string:
        if (value.isString())
            return QVariant(value.toString());
        break;
    case UserDefaults::Type::data:
        if (value.isString()) {
            // Aborting on errors makes a malformed string fail as a whole instead of decoding a
            // part of it.
            const auto decoded = QByteArray::fromBase64Encoding(
                value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (decoded)
                return QVariant(decoded.decoded);
        }
        break;
    case UserDefaults::Type::date:
        if (value.isString()) {
            const QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
            if (date.isValid())
                return QVariant(date.toUTC());
        }
        break;
    case UserDefaults::Type::stringArray:
        if (value.isArray()) {
            QStringList list;
            for (const QJsonValue &element : value.toArray()) {
                // One element that is not a string rejects the whole array.
                if (!element.isString())
                    return std::nullopt;
                list.append(element.toString());
            }
            return QVariant(list);
        }
        break;
    }
    return std::nullopt;
}

// The well-formed entries of the file, of what could be salvaged of it when it is damaged; a file that
// cannot be opened reads as empty.
QJsonObject readEntries(const QString &path)
{
    std::optional<QJsonObject> document = JsonFile::read(path);
    if (!document) {
        // A missing file, as at a first launch, reads as empty without a warning.
        if (QFileInfo::exists(path))
            qCWarning(lcUserDefaults) << "ignoring unreadable" << path;
        return {};
    }
    QJsonObject entries = *document;
    // erase returns the next position, so the iterator moves on only when an entry is kept.
    for (auto it = entries.begin(); it != entries.end();) {
        if (decode(it.value())) {
            ++it;
        } else {
            qCWarning(lcUserDefaults) << "ignoring damaged entry" << it.key() << "in" << path;
            it = entries.erase(it);
        }
    }
    return entries;
}

} // namespace

// The file is read once here; getters serve from memory until a store reads it again.
UserDefaults::UserDefaults(QString filePath)
    : m_filePath(std::move(filePath))
    , m_entries(readEntries(m_filePath))
{
}

bool UserDefaults::contains(const QString &key) const
{
    return m_entries.contains(key);
}

std::optional<UserDefaults::Type> UserDefaults::type(const QString &key) const
{
    if (!m_entries.contains(key))
        return std::nullopt;
    // Only the stored type name is read, without decoding the value; the entries that can be here
    // are those readEntries kept or makeEntry built.
    return typeFromName(m_entries.value(key).toObject().value(typeField).toString());
}

QStringList UserDefaults::keys() const
{
    return m_entries.keys();
}

std::optional<QVariant> UserDefaults::object(const QString &key) const
{
    if (!m_entries.contains(key))
        return std::nullopt;
    // Decoded again on each call rather than kept as variants.
    return decode(m_entries.value(key));
}

bool UserDefaults::boolValue(const QString &key) const
{
    const auto value = object(key);
    // A missing key or another stored type gives false, so an integer stored under the key reads
    // as false here.
    return value && value->typeId() == QMetaType::Bool && value->toBool();
}

qint64 UserDefaults::integerValue(const QString &key) const
{
    const auto value = object(key);
    // Also 0 for a whole number stored as a double, since that decodes as Double, not LongLong.
    return value && value->typeId() == QMetaType::LongLong ? value->toLongLong() : 0;
}

double UserDefaults::doubleValue(const QString &key) const
{
    const auto value = object(key);
    return value && value->typeId() == QMetaType::Double ? value->toDouble() : 0.0;
}

std::optional<QString> UserDefaults::stringValue(const QString &key) const
{
    const auto value = object(key);
    // Optional, so a missing or mismatched key can be told apart from an empty string.
    if (value && value->typeId() == QMetaType::QString)
        return value->toString();
    return std::nullopt;
}

std::optional<QByteArray> UserDefaults::dataValue(const QString &key) const
{
    const auto value = object(key);
    if (value && value->typeId() == QMetaType::QByteArray)
        return value->toByteArray();
    return std::nullopt;
}

std::optional<QDateTime> UserDefaults::dateValue(const QString &key) const
{
    const auto value = object(key);
    if (value && value->typeId() == QMetaType::QDateTime)
        return value->toDateTime();
    return std::nullopt;
}

std::optional<QStringList> UserDefaults::stringArrayValue(const QString &key) const
{
    const auto value = object(key);
    if (value && value->typeId() == QMetaType::QStringList)
        return value->toStringList();
    return std::nullopt;
}

bool UserDefaults::setBool(const QString &key, bool value)
{
    return store(key, makeEntry(Type::boolean, value));
}

bool UserDefaults::setInteger(const QString &key, qint64 value)
{
    return store(key, makeEntry(Type::integer, value));
}

bool UserDefaults::setDouble(const QString &key, double value)
{
    // JSON has no NaN or infinity; writing one would leave an entry that can never be read back.
    if (!std::isfinite(value)) {
        qCWarning(lcUserDefaults) << "refusing to store a non-finite double under" << key;
        return false;
    }
    return store(key, makeEntry(Type::real, value));
}

bool UserDefaults::setString(const QString &key, const QString &value)
{
    return store(key, makeEntry(Type::string, value));
}

bool UserDefaults::setData(const QString &key, const QByteArray &value)
{
    // Bytes go into JSON as base64 text, which decode reverses strictly.
    return store(key, makeEntry(Type::data, QString::fromLatin1(value.toBase64())));
}

bool UserDefaults::setDate(const QString &key, const QDateTime &value)
{
    // An invalid date would encode to text that decode cannot parse, leaving an entry that never
    // reads back.
    if (!value.isValid()) {
        qCWarning(lcUserDefaults) << "refusing to store an invalid date under" << key;
        return false;
    }
    return store(key, makeEntry(Type::date, encodeDate(value)));
}

bool UserDefaults::setStringArray(const QString &key, const QStringList &value)
{
    return store(key, makeEntry(Type::stringArray, QJsonArray::fromStringList(value)));
}

bool UserDefaults::remove(const QString &key)
{
    // Writes the file even when the key was absent, and reports whether that write succeeded.
    return store(key, std::nullopt);
}

bool UserDefaults::store(const QString &key, std::optional<QJsonObject> entry)
{
    // Start from what is on disk, so that a key another writer put there since we read is kept.
    if (QFileInfo::exists(m_filePath))
        m_entries = readEntries(m_filePath);
    // When the file no longer exists, the entries in memory are kept and written out again
    // together with this change.
    if (entry)
        m_entries.insert(key, *entry);
    else
        m_entries.remove(key);
    return write();
}

bool UserDefaults::write() const
{
    // JsonFile::write gives an error text that is empty on success. m_entries keeps the change
    // even when the write fails, so the value still holds for this run.
    const QString error = JsonFile::write(m_filePath, m_entries);
    if (!error.isEmpty()) {
        qCWarning(lcUserDefaults) << "cannot write" << m_filePath << error;
        return false;
    }
    return true;
}
