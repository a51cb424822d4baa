#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The small option types of an event and of the app's preferences. The stored string of each case
// is at the same time the English label shown to the user and the key of its translation, so it
// doubles as a file format: never rename one.

enum class EventColor { purple, red, green, orange, indigo };
enum class CountMode { countdown, countup };
enum class ReminderOption { none, oneDay, oneWeek, whenFinished };
enum class TimeUnit { years, months, days, hours, minutes, seconds };
enum class EventCardStyle { simple, gradient, modern };
enum class Theme { system, light, dark };
enum class EventSortOption { dateAscending, dateDescending, titleAscending, titleDescending };

// Cases in their defined order, next to their stored strings (index = case value). `context` is
// where the translations of the labels live; the stored strings are marked for the translation tools
// but never translated themselves.
template <typename Option> struct OptionTraits;

template <> struct OptionTraits<EventColor>
{
    static constexpr const char *context = "EventColor";
    static constexpr std::array<std::string_view, 5> rawValues {
        QT_TRANSLATE_NOOP("EventColor", "purple"),
        QT_TRANSLATE_NOOP("EventColor", "red"),
        QT_TRANSLATE_NOOP("EventColor", "green"),
        QT_TRANSLATE_NOOP("EventColor", "orange"),
        QT_TRANSLATE_NOOP("EventColor", "indigo"),
    };
};
template <> struct OptionTraits<CountMode>
{
    static constexpr const char *context = "CountMode";
    static constexpr std::array<std::string_view, 2> rawValues {
        QT_TRANSLATE_NOOP("CountMode", "Countdown"),
        QT_TRANSLATE_NOOP("CountMode", "Count Up"),
    };
};
template <> struct OptionTraits<ReminderOption>
{
    static constexpr const char *context = "ReminderOption";
    static constexpr std::array<std::string_view, 4> rawValues {
        QT_TRANSLATE_NOOP("ReminderOption", "None"),
        QT_TRANSLATE_NOOP("ReminderOption", "1 Day Before"),
        QT_TRANSLATE_NOOP("ReminderOption", "1 Week Before"),
        QT_TRANSLATE_NOOP("ReminderOption", "When Finished"),
    };
};
template <> struct OptionTraits<TimeUnit>
{
    static constexpr const char *context = "TimeUnit";
    static constexpr std::array<std::string_view, 6> rawValues {
        QT_TRANSLATE_NOOP("TimeUnit", "Years"),
        QT_TRANSLATE_NOOP("TimeUnit", "Months"),
        QT_TRANSLATE_NOOP("TimeUnit", "Days"),
        QT_TRANSLATE_NOOP("TimeUnit", "Hours"),
        QT_TRANSLATE_NOOP("TimeUnit", "Minutes"),
        QT_TRANSLATE_NOOP("TimeUnit", "Seconds"),
    };
};
template <> struct OptionTraits<EventCardStyle>
{
    static constexpr const char *context = "EventCardStyle";
    static constexpr std::array<std::string_view, 3> rawValues {
        QT_TRANSLATE_NOOP("EventCardStyle", "Simple"),
        QT_TRANSLATE_NOOP("EventCardStyle", "Gradient"),
        QT_TRANSLATE_NOOP("EventCardStyle", "Modern"),
    };
};
template <> struct OptionTraits<Theme>
{
    static constexpr const char *context = "Theme";
    static constexpr std::array<std::string_view, 3> rawValues {
        QT_TRANSLATE_NOOP("Theme", "System"),
        QT_TRANSLATE_NOOP("Theme", "Light"),
        QT_TRANSLATE_NOOP("Theme", "Dark"),
    };
};
template <> struct OptionTraits<EventSortOption>
{
    static constexpr const char *context = "EventSortOption";
    static constexpr std::array<std::string_view, 4> rawValues {
        QT_TRANSLATE_NOOP("EventSortOption", "Upcoming First"),
        QT_TRANSLATE_NOOP("EventSortOption", "Latest First"),
        QT_TRANSLATE_NOOP("EventSortOption", "Title (A-Z)"),
        QT_TRANSLATE_NOOP("EventSortOption", "Title (Z-A)"),
    };
};

template <typename Option> constexpr auto allCases()
{
    constexpr std::size_t count = OptionTraits<Option>::rawValues.size();
    std::array<Option, count> cases {};
    for (std::size_t i = 0; i < count; ++i)
        cases[i] = static_cast<Option>(i);
    return cases;
}

template <typename Option> QString rawValue(Option option)
{
    const std::string_view raw = OptionTraits<Option>::rawValues[static_cast<std::size_t>(option)];
    return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
}

// Only an exact, case-sensitive match of a stored string gives a case; what to fall back to is the
// reader's decision.
template <typename Option> std::optional<Option> fromRawValue(QStringView text)
{
    const auto &raws = OptionTraits<Option>::rawValues;
    for (std::size_t i = 0; i < raws.size(); ++i) {
        if (QLatin1StringView(raws[i].data(), qsizetype(raws[i].size())) == text)
            return static_cast<Option>(i);
    }
    return std::nullopt;
}

// `english` in the user's language, looked up in `context`.
QString translatedLabel(const char *context, const char *english);

// The user-visible label of a case, in the user's language; in English it is the stored string.
template <typename Option> QString displayName(Option option)
{
    return translatedLabel(OptionTraits<Option>::context,
        // Every stored string is a literal, so its data ends in a zero.
        OptionTraits<Option>::rawValues[static_cast<std::size_t>(option)].data());
}

// The unit's label after a count, in the user's language: in English "Day" for exactly one, "Days"
// for every other count, zero and negatives included.
QString label(TimeUnit unit, qint64 count);

// Largest unit first: years 6 ... seconds 1.
constexpr int rank(TimeUnit unit)
{
    return 6 - static_cast<int>(unit);
}
