#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

// Requests over one stored entity, built from typed attribute keys instead of SQL text: a column
// name can only come from the entity's fixed column list and every value is bound as a parameter.
//
//   FetchRequest<EventEntity> request;
//   request.predicate = EventKey::isArchived == false && EventKey::eventDate >= from;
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

enum class Comparison { equal, notEqual, less, lessOrEqual, greater, greaterOrEqual };

template <typename Entity> class Predicate
{
public:
    static Predicate compare(int column, Comparison comparison, StoreValue value)
    {
        auto node = std::make_shared<Node>();
        node->kind = Node::Kind::comparison;
        node->column = column;
        node->comparison = comparison;
        node->value = std::move(value);
        return Predicate(std::move(node));
    }

    friend Predicate operator&&(const Predicate &a, const Predicate &b)
    {
        return combine(Node::Kind::all, a, b);
    }
    friend Predicate operator||(const Predicate &a, const Predicate &b)
    {
        return combine(Node::Kind::any, a, b);
    }
    friend Predicate operator!(const Predicate &a)
    {
        auto node = std::make_shared<Node>();
        node->kind = Node::Kind::negation;
        node->left = a.m_node;
        return Predicate(std::move(node));
    }

    // Appends the condition with `?` placeholders, and the values to bind in order. `prefix` qualifies
    // the column names (e.g. "e.").
    void appendSql(QByteArray &sql, QList<StoreValue> &values, const char *prefix = "") const
    {
        append(*m_node, sql, values, prefix);
    }

private:
    struct Node
    {
        enum class Kind { comparison, all, any, negation } kind;
        int column = 0;
        Comparison comparison = Comparison::equal;
        StoreValue value;
        std::shared_ptr<const Node> left;
        std::shared_ptr<const Node> right;
    };

    explicit Predicate(std::shared_ptr<const Node> node)
        : m_node(std::move(node))
    {
    }

    static Predicate combine(typename Node::Kind kind, const Predicate &a, const Predicate &b)
    {
        auto node = std::make_shared<Node>();
        node->kind = kind;
        node->left = a.m_node;
        node->right = b.m_node;
        return Predicate(std::move(node));
    }

    static void append(const Node &node, QByteArray &sql, QList<StoreValue> &values, const char *prefix)
    {
        switch (node.kind) {
        case Node::Kind::comparison: {
            static constexpr const char *operators[] = { " IS ", " IS NOT ", " < ", " <= ", " > ", " >= " };
            sql += prefix;
            sql += Entity::columns[std::size_t(node.column)];
            sql += operators[int(node.comparison)];
            sql += '?';
            values.append(node.value);
            return;
        }
        case Node::Kind::all:
        case Node::Kind::any:
            sql += '(';
            append(*node.left, sql, values, prefix);
            sql += node.kind == Node::Kind::all ? " AND " : " OR ";
            append(*node.right, sql, values, prefix);
            sql += ')';
            return;
        case Node::Kind::negation:
            sql += "NOT (";
            append(*node.left, sql, values, prefix);
            sql += ')';
            return;
        }
    }

    std::shared_ptr<const Node> m_node;
};

// Comparisons of an attribute with a value of its own type. Equality is exact and case-sensitive.
template <typename Entity, typename Value>
Predicate<Entity> operator==(Attribute<Entity, Value> key, const std::type_identity_t<Value> &value)
{
    return Predicate<Entity>::compare(key.column, Comparison::equal, toStoreValue(value));
}
template <typename Entity, typename Value>
Predicate<Entity> operator!=(Attribute<Entity, Value> key, const std::type_identity_t<Value> &value)
{
    return Predicate<Entity>::compare(key.column, Comparison::notEqual, toStoreValue(value));
}
template <typename Entity, typename Value>
Predicate<Entity> operator<(Attribute<Entity, Value> key, const std::type_identity_t<Value> &value)
{
    return Predicate<Entity>::compare(key.column, Comparison::less, toStoreValue(value));
}
template <typename Entity, typename Value>
Predicate<Entity> operator<=(Attribute<Entity, Value> key, const std::type_identity_t<Value> &value)
{
    return Predicate<Entity>::compare(key.column, Comparison::lessOrEqual, toStoreValue(value));
}
template <typename Entity, typename Value>
Predicate<Entity> operator>(Attribute<Entity, Value> key, const std::type_identity_t<Value> &value)
{
    return Predicate<Entity>::compare(key.column, Comparison::greater, toStoreValue(value));
}
template <typename Entity, typename Value>
Predicate<Entity> operator>=(Attribute<Entity, Value> key, const std::type_identity_t<Value> &value)
{
    return Predicate<Entity>::compare(key.column, Comparison::greaterOrEqual, toStoreValue(value));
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
