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

// Conditions on attributes that must all hold: an attribute equal to a value (an object by id, a tag
// by name, the events that are not archived), or bounding a range (the events from a date on).
template <typename Entity> class Predicate
{
public:
    enum class Comparison { equal, atLeast, below };

    Predicate(int column, StoreValue value, Comparison comparison = Comparison::equal)
    {
        m_conditions.append({ column, comparison, std::move(value) });
    }

    // Appends the conditions with `?` placeholders, and the values to bind.
    void appendSql(QByteArray &sql, QList<StoreValue> &values) const
    {
        for (qsizetype i = 0; i < m_conditions.size(); ++i) {
            const Condition &condition = m_conditions[i];
            if (i > 0)
                sql += " AND ";
            sql += Entity::columns[std::size_t(condition.column)];
            switch (condition.comparison) {
            case Comparison::equal:
                sql += " IS ?";
                break;
            case Comparison::atLeast:
                sql += " >= ?";
                break;
            case Comparison::below:
                sql += " < ?";
                break;
            }
            values.append(condition.value);
        }
    }

    friend Predicate operator&&(Predicate left, const Predicate &right)
    {
        left.m_conditions.append(right.m_conditions);
        return left;
    }

private:
    struct Condition
    {
        int column;
        Comparison comparison;
        StoreValue value;
    };
    QList<Condition> m_conditions;
};

// Equality is exact and case-sensitive.
template <typename Entity, typename Value>
Predicate<Entity> operator==(Attribute<Entity, Value> key, const std::type_identity_t<Value> &value)
{
    return Predicate<Entity>(key.column, toStoreValue(value));
}

// A range's bounds: from `value` on, and before `value`. A NULL never lies in a range.
template <typename Entity, typename Value>
Predicate<Entity> operator>=(Attribute<Entity, Value> key, const std::type_identity_t<Value> &value)
{
    return Predicate<Entity>(key.column, toStoreValue(value), Predicate<Entity>::Comparison::atLeast);
}

template <typename Entity, typename Value>
Predicate<Entity> operator<(Attribute<Entity, Value> key, const std::type_identity_t<Value> &value)
{
    return Predicate<Entity>(key.column, toStoreValue(value), Predicate<Entity>::Comparison::below);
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
