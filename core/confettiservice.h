#pragma once

#include "calendar.h"
#include "event.h"
#include "eventvalue.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

class Clock;
class QJSEngine;
class QQmlEngine;

// Which events have had their confetti in this run of the program. Never stored: after a restart an
// event that started within the last day may celebrate once more.
class ConfettiService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The container's instance, handed to QML by main().
    QML_SINGLETON
    Q_PROPERTY(QStringList confettiShownEvents READ confettiShownEventIds NOTIFY confettiShownEventsChanged)

public:
    // How long after its date an event on an earlier calendar day still counts as just started.
    static constexpr qint64 recentSeconds = 86'400;

    ConfettiService(const Clock &clock, const Calendar &calendar, QObject *parent = nullptr);

    static ConfettiService *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    const QSet<QUuid> &confettiShownEvents() const { return m_confettiShownEvents; }
    QStringList confettiShownEventIds() const;
    // The player of the confetti records the event as soon as it starts playing.
    void insertConfettiShownEvent(const QUuid &eventId);
    Q_INVOKABLE void insertConfettiShownEvent(const QString &eventId);

    // The event has started, started today or within the last day, and has had no confetti yet.
    bool shouldShowConfetti(const Event &event) const;
    // The same for the event a screen holds; no event, no confetti.
    Q_INVOKABLE bool shouldShowConfetti(const EventValue &event) const;
    // For the screen about to play the confetti: whether it should, and if so the event counts as shown
    // at once, so that no other appearance of it plays the confetti again.
    Q_INVOKABLE bool claimConfetti(const EventValue &event);

signals:
    void confettiShownEventsChanged();

private:
    const Clock &m_clock;
    Calendar m_calendar;
    QSet<QUuid> m_confettiShownEvents;
};
