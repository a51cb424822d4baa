/*
 * Orders an event list either by date or by title, following an option kept in user defaults under
 * `sortOptionKey`. Both sorts read each event's key once, as epoch milliseconds or an
 * NFC-normalised title. They then stably sort a vector of indices and copy the events out in that
 * order. The constructor restores the stored option, and the setters write it back.
 */
#include "eventsortservice.h"

#include "clock.h"
#include "userdefaults.h"

#include <algorithm>
#include <vector>

namespace {
// UTF-16 order differs from code-point order only where a surrogate meets a unit of U+E000..U+FFFF:
// shifting those two ranges past each other makes a unit comparison give code-point order.
inline char16_t codePointOrderUnit(char16_t unit)
{
    // Surrogates (D800–DFFF) move up to F800–FFFF, and E000–FFFF move down to D800–F7FF. For
    // example, FF01 maps to F801 while the high surrogate D83D maps to F83D. The supplementary
    // character that D83D begins therefore sorts after FF01, as its code point does.
    if (unit >= 0xD800) {
        if (unit >= 0xE000)
            return char16_t(unit - 0x800);
        return char16_t(unit + 0x2000);
    }
    return unit;
}

template <typename Less>
QList<Event> gather(const QList<Event> &events, std::vector<qsizetype> &order, Less less)
{
    // The index vector is sorted in place, and the events are copied out in its order.
    std::stable_sort(order.begin(), order.end(), less);
    QList<Event> sorted;
    sorted.reserve(qsizetype(order.size()));
    for (const qsizetype index : order)
        sorted.append(events[index]);
    return sorted;
}
} // namespace

EventSortService::EventSortService(UserDefaults &defaults, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
{
    // Restoring never writes: a damaged value stays until the user picks an option.
    if (const auto stored = m_defaults.stringValue(sortOptionKey)) {
        // A stored string that is not a known option leaves the default, `dateAscending`.
        if (const auto option = fromRawValue<EventSortOption>(*stored))
            m_currentSortOption = *option;
    }
}

void EventSortService::setSortOption(EventSortOption option)
{
    // The change is worked out before the assignment; the stored string is written either way.
    const bool changed = m_currentSortOption != option;
    m_currentSortOption = option;
    m_defaults.setString(sortOptionKey, rawValue(option));
    if (changed)
        emit currentSortOptionChanged();
}

void EventSortService::setSortOptionValue(int value)
{
    if (const auto option = optionFromQml<EventSortOption>(value))
        setSortOption(*option);
}

QList<EventSortOptionQml::Value> EventSortService::sortOptions() const
{
    QList<EventSortOptionQml::Value> options;
    for (const EventSortOption option : allCases<EventSortOption>())
        options.append(toQml(option));
    return options;
}

QList<Event> EventSortService::sortEvents(const QList<Event> &events) const
{
    return sortEvents(events, m_clock.now());
}

QList<Event> EventSortService::sortEvents(const QList<Event> &events, const QDateTime &now) const
{
    switch (m_currentSortOption) {
    case EventSortOption::dateAscending:
        return sortByDate(events, now, true);
    case EventSortOption::dateDescending:
        return sortByDate(events, now, false);
    case EventSortOption::titleAscending:
        return sortByTitle(events, true);
    case EventSortOption::titleDescending:
        return sortByTitle(events, false);
    }
    // This is reached only for a value outside the listed cases, and it keeps the input order.
    return events;
}

// What has started, what counts up and what is about to start comes first; countdowns further ahead
// follow, the furthest first in both directions.
QList<Event> EventSortService::sortByDate(
    const QList<Event> &events, const QDateTime &now, bool ascending) const
{
    const qint64 nowMs = now.toMSecsSinceEpoch();
    // 3600 seconds gives a window of 3,600,000 ms.
    const qint64 windowMs = upcomingWindowSeconds * 1000;

    // Keys are read once: comparing QDateTimes inside the sort costs far more than comparing integers.
    std::vector<qint64> keys(size_t(events.size()));
    std::vector<qsizetype> first;
    std::vector<qsizetype> second;
    first.reserve(size_t(events.size()));
    for (qsizetype i = 0; i < events.size(); ++i) {
        const Event &event = events[i];
        const qint64 date = event.date.toMSecsSinceEpoch();
        keys[size_t(i)] = date;
        // With now at 12:00, a countdown at 12:30 is 1,800,000 ms ahead and goes first, while one
        // at 14:00 is 7,200,000 ms ahead and goes second. Past dates give negative differences and
        // go first, and count-ups always go first.
        if (event.countMode == CountMode::countup || date - nowMs <= windowMs)
            first.push_back(i);
        else
            second.push_back(i);
    }

    const auto earliestFirst = [&](qsizetype a, qsizetype b) { return keys[size_t(a)] < keys[size_t(b)]; };
    const auto latestFirst = [&](qsizetype a, qsizetype b) { return keys[size_t(a)] > keys[size_t(b)]; };
    if (ascending)
        std::stable_sort(first.begin(), first.end(), earliestFirst);
    else
        std::stable_sort(first.begin(), first.end(), latestFirst);
    // The second group is always latest-first, whatever the direction.
    std::stable_sort(second.begin(), second.end(), latestFirst);

    QList<Event> sorted;
    sorted.reserve(events.size());
    for (const qsizetype index : first)
        sorted.append(events[index]);
    for (const qsizetype index : second)
        sorted.append(events[index]);
    return sorted;
}

QList<Event> EventSortService::sortByTitle(const QList<Event> &events, bool ascending) const
{
    std::vector<QString> titles;
    titles.reserve(size_t(events.size()));
    // Normalising to NFC makes composed and decomposed spellings of the same text compare equal.
    for (const Event &event : events)
        titles.push_back(event.title.normalized(QString::NormalizationForm_C));

    std::vector<qsizetype> order(size_t(events.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = qsizetype(i);
    if (ascending) {
        return gather(events, order, [&](qsizetype a, qsizetype b) {
            return compareCodePoints(titles[size_t(a)], titles[size_t(b)]) < 0;
        });
    }
    // Descending uses a reversed comparison rather than reversing the result, so equal titles keep
    // their input order in both directions.
    return gather(events, order, [&](qsizetype a, qsizetype b) {
        return compareCodePoints(titles[size_t(a)], titles[size_t(b)]) > 0;
    });
}

int EventSortService::compareCodePoints(QStringView a, QStringView b)
{
    // The first differing unit decides. When one title is a prefix of the other, the shorter one
    // sorts first: "ab" before "abc" gives -1.
    const qsizetype length = std::min(a.size(), b.size());
    const char16_t *pa = a.utf16();
    const char16_t *pb = b.utf16();
    for (qsizetype i = 0; i < length; ++i) {
        if (pa[i] != pb[i])
            return codePointOrderUnit(pa[i]) < codePointOrderUnit(pb[i]) ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}
