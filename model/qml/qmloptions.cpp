/*
 * Checks at compile time that the QML enums line up with the model's option enums, and turns QML
 * enum values into display names and time-unit labels. Each name lookup goes through
 * optionFromQml, so a value it cannot convert gives an empty string.
 */
#include "qmloptions.h"

namespace {
// QML enums mirror the model's cases one for one.
template <typename Option, typename Value> constexpr bool mirrors(std::initializer_list<Value> values)
{
    // The QML list must have exactly as many cases as the model has stored strings.
    if (values.size() != OptionTraits<Option>::rawValues.size())
        return false;
    int expected = 0;
    for (Value value : values) {
        // Each QML value must equal its position: values 0, 1, 3 would fail at the third, and so
        // would a reordering.
        if (int(value) != expected++)
            return false;
    }
    return true;
}

static_assert(mirrors<EventColor>({ EventColorQml::Purple, EventColorQml::Red, EventColorQml::Green,
    EventColorQml::Orange, EventColorQml::Indigo }));
// Also ties the last QML case to the last model case by number. The list check alone compares QML
// values only to positions, not to model cases.
static_assert(int(EventColorQml::Indigo) == int(EventColor::indigo));
static_assert(mirrors<CountMode>({ CountModeQml::Countdown, CountModeQml::Countup }));
static_assert(int(CountModeQml::Countup) == int(CountMode::countup));
static_assert(mirrors<ReminderOption>({ ReminderOptionQml::None, ReminderOptionQml::OneDay,
    ReminderOptionQml::OneWeek, ReminderOptionQml::WhenFinished }));
static_assert(int(ReminderOptionQml::WhenFinished) == int(ReminderOption::whenFinished));
static_assert(mirrors<TimeUnit>({ TimeUnitQml::Years, TimeUnitQml::Months, TimeUnitQml::Days,
    TimeUnitQml::Hours, TimeUnitQml::Minutes, TimeUnitQml::Seconds }));
static_assert(int(TimeUnitQml::Seconds) == int(TimeUnit::seconds));
static_assert(mirrors<EventCardStyle>(
    { EventCardStyleQml::Simple, EventCardStyleQml::Gradient, EventCardStyleQml::Modern }));
static_assert(int(EventCardStyleQml::Modern) == int(EventCardStyle::modern));
static_assert(mirrors<Theme>({ ThemeQml::System, ThemeQml::Light, ThemeQml::Dark }));
static_assert(int(ThemeQml::Dark) == int(Theme::dark));
static_assert(
    mirrors<EventSortOption>({ EventSortOptionQml::DateAscending, EventSortOptionQml::DateDescending,
        EventSortOptionQml::TitleAscending, EventSortOptionQml::TitleDescending }));
static_assert(int(EventSortOptionQml::TitleDescending) == int(EventSortOption::titleDescending));

// Shared by every name getter except timeUnit, which needs a count for its label.
template <typename Option> QString nameOf(int value)
{
    const std::optional<Option> option = optionFromQml<Option>(value);
    return option ? displayName(*option) : QString();
}
} // namespace

QList<TimeUnitQml::Value> TimeDisplayModeValue::selectedUnits() const
{
    QList<TimeUnitQml::Value> units;
    // Keeps the order in which the mode gives its selected units.
    for (TimeUnit unit : m_mode.selectedUnits())
        units.append(toQml(unit));
    return units;
}

QString OptionNames::eventColor(EventColorQml::Value value)
{
    return nameOf<EventColor>(value);
}

QString OptionNames::countMode(CountModeQml::Value value)
{
    return nameOf<CountMode>(value);
}

QString OptionNames::reminderOption(ReminderOptionQml::Value value)
{
    return nameOf<ReminderOption>(value);
}

QString OptionNames::timeUnit(TimeUnitQml::Value value, qint64 count)
{
    const std::optional<TimeUnit> unit = optionFromQml<TimeUnit>(value);
    // E.g. Days with count 1 gives "Day" in English and any other count gives "Days"; a value that
    // cannot be converted gives an empty string.
    return unit ? label(*unit, count) : QString();
}

QString OptionNames::cardStyle(EventCardStyleQml::Value value)
{
    return nameOf<EventCardStyle>(value);
}

QString OptionNames::theme(ThemeQml::Value value)
{
    return nameOf<Theme>(value);
}

QString OptionNames::sortOption(EventSortOptionQml::Value value)
{
    return nameOf<EventSortOption>(value);
}
