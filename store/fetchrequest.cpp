/*
 * Turns typed attribute values into bindable store values: UUIDs as their 16 RFC 4122 bytes,
 * booleans and 32-bit integers widened to qint64.
 */
#include "fetchrequest.h"

StoreValue toStoreValue(const QUuid &value)
{
    return value.toRfc4122();
}

StoreValue toStoreValue(const QString &value)
{
    return value;
}

StoreValue toStoreValue(const QDateTime &value)
{
    if (!value.isValid())
        return std::monostate();
    return value.toMSecsSinceEpoch();
}

StoreValue toStoreValue(bool value)
{
    return qint64(value);
}

StoreValue toStoreValue(qint32 value)
{
    return qint64(value);
}
