#pragma once

#include "options.h"
#include "timedisplaymode.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The option types of the model as QML sees them: registered enums whose values are the model's
// cases (same numbers, names capitalised because QML reaches only enum values that begin with a
// capital). Stored strings stay in storage; QML compares these values and asks OptionNames for a
// label.

namespace EventColorQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(EventColor)
enum Value { Purple, Red, Green, Orange, Indigo };
Q_ENUM_NS(Value)
} // namespace EventColorQml

namespace CountModeQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(CountMode)
enum Value { Countdown, Countup };
Q_ENUM_NS(Value)
} // namespace CountModeQml

namespace ReminderOptionQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(ReminderOption)
enum Value { None, OneDay, OneWeek, WhenFinished };
Q_ENUM_NS(Value)
} // namespace ReminderOptionQml

namespace TimeUnitQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(TimeUnit)
enum Value { Years, Months, Days, Hours, Minutes, Seconds };
Q_ENUM_NS(Value)
} // namespace TimeUnitQml

namespace EventCardStyleQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(EventCardStyle)
enum Value { Simple, Gradient, Modern };
Q_ENUM_NS(Value)
} // namespace EventCardStyleQml

namespace ThemeQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(Theme)
enum Value { System, Light, Dark };
Q_ENUM_NS(Value)
} // namespace ThemeQml

namespace EventSortOptionQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(EventSortOption)
enum Value { DateAscending, DateDescending, TitleAscending, TitleDescending };
Q_ENUM_NS(Value)
} // namespace EventSortOptionQml

// Which QML enum stands for which model option.
template <typename Option> struct QmlOption;
template <> struct QmlOption<EventColor>
{
    using Value = EventColorQml::Value;
};
template <> struct QmlOption<CountMode>
{
    using Value = CountModeQml::Value;
};
template <> struct QmlOption<ReminderOption>
{
    using Value = ReminderOptionQml::Value;
};
template <> struct QmlOption<TimeUnit>
{
    using Value = TimeUnitQml::Value;
};
template <> struct QmlOption<EventCardStyle>
{
    using Value = EventCardStyleQml::Value;
};
template <> struct QmlOption<Theme>
{
    using Value = ThemeQml::Value;
};
template <> struct QmlOption<EventSortOption>
{
    using Value = EventSortOptionQml::Value;
};

template <typename Option> typename QmlOption<Option>::Value toQml(Option option)
{
    return static_cast<typename QmlOption<Option>::Value>(option);
}

// QML may hand in any number; one that is no case gives nothing.
template <typename Option> std::optional<Option> optionFromQml(int value)
{
    if (value < 0 || std::size_t(value) >= OptionTraits<Option>::rawValues.size())
        return std::nullopt;
    return static_cast<Option>(value);
}

// A time display mode as QML reads it: which kind, and the units a custom mode shows.
class TimeDisplayModeValue
{
    Q_GADGET
    QML_VALUE_TYPE(timeDisplayMode)
    QML_UNCREATABLE("Comes with an event")
    Q_PROPERTY(bool isDynamic READ isDynamic CONSTANT)
    // Largest first; empty for the dynamic mode.
    Q_PROPERTY(QList<TimeUnitQml::Value> selectedUnits READ selectedUnits CONSTANT)
    Q_PROPERTY(QString shortLabel READ shortLabel CONSTANT)
    Q_PROPERTY(QString summary READ summary CONSTANT)

public:
    TimeDisplayModeValue() = default;
    explicit TimeDisplayModeValue(const TimeDisplayMode &mode)
        : m_mode(mode)
    {
    }

    const TimeDisplayMode &mode() const { return m_mode; }
    bool isDynamic() const { return m_mode.isDynamic(); }
    QList<TimeUnitQml::Value> selectedUnits() const;
    QString shortLabel() const { return m_mode.shortLabel(); }
    QString summary() const { return m_mode.summary(); }

    friend bool operator==(const TimeDisplayModeValue &, const TimeDisplayModeValue &) = default;

private:
    TimeDisplayMode m_mode = TimeDisplayMode::dynamic();
};

// The one label of each option for QML; every one is the model's own label.
class OptionNames : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString eventColor(EventColorQml::Value value);
    Q_INVOKABLE static QString countMode(CountModeQml::Value value);
    Q_INVOKABLE static QString reminderOption(ReminderOptionQml::Value value);
    // "Day" for exactly one, "Days" otherwise.
    Q_INVOKABLE static QString timeUnit(TimeUnitQml::Value value, qint64 count);
    Q_INVOKABLE static QString cardStyle(EventCardStyleQml::Value value);
    Q_INVOKABLE static QString theme(ThemeQml::Value value);
    Q_INVOKABLE static QString sortOption(EventSortOptionQml::Value value);
};
