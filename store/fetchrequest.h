#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>
#include <type_traits>
#include <variant>

// Requests over one stored entity, built from typed attribute keys instead of SQL text: a column
// name can only come from the entity's fixed column list and every value is bound as a parameter.
//
//   FetchRequest<EventEntity> request;
//   request.predicate = EventKey::isArchived == false;
//   request.sortDescriptors = { sortKey(EventKey::eventDate, true) };

// A value as SQLite holds it: NULL, an integer, text or bytes.
using StoreValue = std::variant<std::monostate, qint64, QString, QByteArray>;

StoreValue toStoreValue(const QUuid &value);
StoreValue toStoreValue(const QString &value);
StoreValue toStoreValue(const QDateTime &value); // milliseconds since the epoch; an invalid date is NULL
StoreValue toStoreValue(bool value);
StoreValue toStoreValue(qint32 value);

// One stored attribute of `Entity` holding values of type `Value`; `column` indexes Entity::columns.
template <typename Entity, typename Value> struct Attribute
{
    int column;
};

// One attribute equal to a value: all the store is asked for (an object by id, a tag by name, the
// events that are not archived).
template <typename Entity> class Predicate
{
public:
    Predicate(int column, StoreValue value)
        : m_column(column)
        , m_value(std::move(value))
    {
    }

    // Appends the condition with a `?` placeholder, and the value to bind.
    void appendSql(QByteArray &sql, QList<StoreValue> &values) const
    {
        sql += Entity::columns[std::size_t(m_column)];
        sql += " IS ?";
        values.append(m_value);
    }

private:
    int m_column;
    StoreValue m_value;
};

// Equality is exact and case-sensitive.
template <typename Entity, typename Value>
Predicate<Entity> operator==(Attribute<Entity, Value> key, const std::type_identity_t<Value> &value)
{
    return Predicate<Entity>(key.column, toStoreValue(value));
}

template <typename Entity> struct SortDescriptor
{
    int column;
    bool ascending;
};

template <typename Entity, typename Value>
SortDescriptor<Entity> sortKey(Attribute<Entity, Value> key, bool ascending = true)
{
    return { key.column, ascending };
}

// Texts sort by Unicode code point, dates by instant, booleans false first. Ties come in the order
// the objects were first stored, so pages of the same request never overlap.
template <typename Entity> struct FetchRequest
{
    std::optional<Predicate<Entity>> predicate;
    QList<SortDescriptor<Entity>> sortDescriptors;
    int fetchLimit = 0; // 0: no limit
    int fetchOffset = 0;
};
