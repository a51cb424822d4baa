/*
 * Wraps a copied Event as a QML value type. Its read-only properties map one to one onto the
 * event's fields, with options turned into QML enum values and the id and tags into text. A
 * default-constructed value stands for no event, and only eventId checks this; the other getters
 * read the fields of a default Event.
 */
#pragma once

#include "event.h"
#include "qmloptions.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// One event as QML reads it: typed fields, the id as its canonical text, the tags' display names in
// name order. A copy: changing the event changes nothing here.
class EventValue
{
    Q_GADGET
    QML_VALUE_TYPE(eventValue)
    QML_UNCREATABLE("Comes from the event service")
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(QString eventId READ eventId CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString emoji READ emoji CONSTANT)
    Q_PROPERTY(QDateTime date READ date CONSTANT)
    Q_PROPERTY(EventColorQml::Value color READ color CONSTANT)
    Q_PROPERTY(CountModeQml::Value countMode READ countMode CONSTANT)
    Q_PROPERTY(TimeDisplayModeValue timeDisplayMode READ timeDisplayMode CONSTANT)
    Q_PROPERTY(ReminderOptionQml::Value reminderOption READ reminderOption CONSTANT)
    Q_PROPERTY(bool isArchived READ isArchived CONSTANT)
    Q_PROPERTY(QDateTime savedDate READ savedDate CONSTANT)
    Q_PROPERTY(QDateTime lastModified READ lastModified CONSTANT)
    Q_PROPERTY(QStringList tagNames READ tagNames CONSTANT)

public:
    // No event: `isValid` is false.
    EventValue() = default;
    // Only this constructor sets m_isValid, so isValid tells a real event apart from the
    // default-constructed value.
    explicit EventValue(const Event &event)
        : m_event(event)
        , m_isValid(true)
    {
    }

    const Event &event() const { return m_event; }
    bool isValid() const { return m_isValid; }
    // With no event this is an empty string, not the text of a nil id.
    QString eventId() const { return m_isValid ? m_event.idString() : QString(); }
    QString title() const { return m_event.title; }
    QString emoji() const { return m_event.emoji; }
    QDateTime date() const { return m_event.date; }
    EventColorQml::Value color() const { return toQml(m_event.color); }
    CountModeQml::Value countMode() const { return toQml(m_event.countMode); }
    TimeDisplayModeValue timeDisplayMode() const { return TimeDisplayModeValue(m_event.timeDisplayMode); }
    ReminderOptionQml::Value reminderOption() const { return toQml(m_event.reminderOption); }
    bool isArchived() const { return m_event.isArchived; }
    QDateTime savedDate() const { return m_event.savedDate; }
    QDateTime lastModified() const { return m_event.lastModified; }
    // Built on each read, so every read from QML sorts the names again.
    QStringList tagNames() const { return tagNamesOf(m_event); }

    // The display names of the event's tags, in name order.
    static QStringList tagNamesOf(const Event &event);

    // Compares the whole event and the validity flag, so two empty values are equal.
    friend bool operator==(const EventValue &, const EventValue &) = default;

private:
    Event m_event;
    bool m_isValid = false;
};
