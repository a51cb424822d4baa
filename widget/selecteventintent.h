#pragma once

#include "event.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// An event as the widget's configuration offers it.
struct SelectEventIntentAppEntity
{
    QString id; // the event id's canonical upper-case text
    QString title;
    QString emoji;

    static SelectEventIntentAppEntity fromEvent(const Event &event);
    // How the entity's type is named in the configuration: "Event".
    static QString typeDisplayName();
    // The emoji, a space and the title.
    QString displayRepresentation() const;

    friend bool operator==(const SelectEventIntentAppEntity &, const SelectEventIntentAppEntity &) = default;
};

// A widget's configuration: the event the user chose for it, if any.
struct SelectEventIntent
{
    std::optional<SelectEventIntentAppEntity> event;

    // "Select Event".
    static QString title();
    // The parameter's title: "Event".
    static QString eventParameterTitle();
    // "Show " followed by the chosen event (its display form); "Show" alone when none is chosen.
    QString parameterSummary() const;
    // Choosing is all the configuration does; running it changes nothing.
    void perform() const { }

    friend bool operator==(const SelectEventIntent &, const SelectEventIntent &) = default;
};

// The events offered when a user configures a widget, built from the widget's own fetch (so only
// events that are not archived, by date). Every answer reads the store afresh.
class SelectEventIntentAppEntityQuery
{
public:
    using Fetch = std::function<QList<Event>()>;

    explicit SelectEventIntentAppEntityQuery(Fetch fetch);

    // The entities among the fetched events whose id text is listed, in fetch order.
    QList<SelectEventIntentAppEntity> entities(const QStringList &identifiers) const;
    QList<SelectEventIntentAppEntity> suggestedEntities() const;
    // The first fetched event's entity.
    std::optional<SelectEventIntentAppEntity> defaultResult() const;

private:
    Fetch m_fetch;
};
