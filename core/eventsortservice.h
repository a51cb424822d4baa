#pragma once

#include "event.h"
#include "options.h"
#include "qmloptions.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QStringView>
#include <QtQml/qqmlregistration.h>

class Clock;
class UserDefaults;

// The list's sort order: remembered across launches in the standard suite, applied to the events a
// list screen hands in. Every sort is stable.
class EventSortService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the list screen over the standard suite")
    Q_PROPERTY(EventSortOptionQml::Value currentSortOption READ currentSortOptionValue WRITE
            setSortOptionValue NOTIFY currentSortOptionChanged)
    // Every option, in menu order; OptionNames.sortOption gives each one's label.
    Q_PROPERTY(QList<EventSortOptionQml::Value> sortOptions READ sortOptions CONSTANT)

public:
    static inline const QString sortOptionKey = QStringLiteral("selectedSortOption");
    // Countdowns at most this far ahead sort with the events that have started.
    static constexpr qint64 upcomingWindowSeconds = 3600;

    // `defaults` is the standard suite; `clock` gives the now of the date sorts.
    EventSortService(UserDefaults &defaults, const Clock &clock, QObject *parent = nullptr);

    EventSortOption currentSortOption() const { return m_currentSortOption; }
    // Writes the option's stored string on every call, also when it did not change.
    void setSortOption(EventSortOption option);
    EventSortOptionQml::Value currentSortOptionValue() const { return toQml(m_currentSortOption); }
    // A number that is no option is ignored.
    void setSortOptionValue(int value);
    QList<EventSortOptionQml::Value> sortOptions() const;

    QList<Event> sortEvents(const QList<Event> &events) const;
    QList<Event> sortEvents(const QList<Event> &events, const QDateTime &now) const;

    // Plain-text order of titles already composed (NFC): by their Unicode scalar values, no case
    // folding, no locale. Negative, zero or positive.
    static int compareCodePoints(QStringView a, QStringView b);

signals:
    void currentSortOptionChanged();

private:
    QList<Event> sortByDate(const QList<Event> &events, const QDateTime &now, bool ascending) const;
    QList<Event> sortByTitle(const QList<Event> &events, bool ascending) const;

    EventSortOption m_currentSortOption = EventSortOption::dateAscending;
    UserDefaults &m_defaults;
    const Clock &m_clock;
};
