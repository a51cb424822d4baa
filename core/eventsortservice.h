#pragma once

#include "event.h"
#include "options.h"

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
    // The option's stored string ("Upcoming First", ...), which is also its label.
    Q_PROPERTY(QString currentSortOption READ currentSortOptionRawValue WRITE setSortOptionRawValue NOTIFY
            currentSortOptionChanged)
    Q_PROPERTY(QStringList sortOptions READ sortOptions CONSTANT)

public:
    static inline const QString sortOptionKey = QStringLiteral("selectedSortOption");
    // Countdowns at most this far ahead sort with the events that have started.
    static constexpr qint64 upcomingWindowSeconds = 3600;

    // Over the standard suite and the system clock.
    explicit EventSortService(QObject *parent = nullptr);
    // `clock` gives the now of the date sorts; the system clock when none is given.
    explicit EventSortService(
        UserDefaults &defaults, const Clock *clock = nullptr, QObject *parent = nullptr);

    EventSortOption currentSortOption() const { return m_currentSortOption; }
    // Writes the option's stored string on every call, also when it did not change.
    void setSortOption(EventSortOption option);
    QString currentSortOptionRawValue() const;
    // A text that is no option's stored string is ignored.
    void setSortOptionRawValue(const QString &rawValue);
    QStringList sortOptions() const;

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
