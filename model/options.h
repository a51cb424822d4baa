#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The small option types of an event and of the app's preferences. The stored string of each case
// is at the same time the label shown to the user, so it doubles as a file format: never rename one.

enum class EventColor { purple, red, green, orange, indigo };
enum class CountMode { countdown, countup };
enum class ReminderOption { none, oneDay, oneWeek, whenFinished };
enum class TimeUnit { years, months, days, hours, minutes, seconds };
enum class EventCardStyle { simple, gradient, modern };
enum class Theme { system, light, dark };
enum class EventSortOption { dateAscending, dateDescending, titleAscending, titleDescending };

// Cases in their defined order, next to their stored strings (index = case value).
template <typename Option> struct OptionTraits;

template <> struct OptionTraits<EventColor>
{
    static constexpr std::array<std::string_view, 5> rawValues { "purple", "red", "green", "orange",
        "indigo" };
};
template <> struct OptionTraits<CountMode>
{
    static constexpr std::array<std::string_view, 2> rawValues { "Countdown", "Count Up" };
};
template <> struct OptionTraits<ReminderOption>
{
    static constexpr std::array<std::string_view, 4> rawValues { "None", "1 Day Before", "1 Week Before",
        "When Finished" };
};
template <> struct OptionTraits<TimeUnit>
{
    static constexpr std::array<std::string_view, 6> rawValues { "Years", "Months", "Days", "Hours",
        "Minutes", "Seconds" };
};
template <> struct OptionTraits<EventCardStyle>
{
    static constexpr std::array<std::string_view, 3> rawValues { "Simple", "Gradient", "Modern" };
};
template <> struct OptionTraits<Theme>
{
    static constexpr std::array<std::string_view, 3> rawValues { "System", "Light", "Dark" };
};
template <> struct OptionTraits<EventSortOption>
{
    static constexpr std::array<std::string_view, 4> rawValues { "Upcoming First", "Latest First",
        "Title (A-Z)", "Title (Z-A)" };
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

// The user-visible label of a case; the English text is the stored string.
template <typename Option> QString displayName(Option option)
{
    return rawValue(option);
}

// "Day" for exactly one, "Days" for every other count, zero and negatives included.
QString label(TimeUnit unit, qint64 count);

// Largest unit first: years 6 ... seconds 1.
constexpr int rank(TimeUnit unit)
{
    return 6 - static_cast<int>(unit);
}
