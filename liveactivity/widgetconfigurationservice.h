#pragma once

#include <QList>
#include <QString>
#include <QUuid>

class UserDefaults;

// The ids of the events the app has published for widgets, kept in the app group's user defaults
// suite under "WidgetEvents": a JSON array of canonical upper-case ids, in the order they were added,
// without duplicates. Nothing here fails: an unreadable record reads as empty and is replaced by the
// next change, and without a suite every write is dropped.
class WidgetConfigurationService
{
public:
    static constexpr const char *widgetEventsKey = "WidgetEvents";

    // `userDefaults` is the app group's suite, or null when it could not be opened; not owned.
    explicit WidgetConfigurationService(UserDefaults *userDefaults);

    QList<QUuid> getWidgetEvents() const;
    void addWidgetEvent(const QUuid &eventId);
    void removeWidgetEvent(const QUuid &eventId);
    void saveWidgetEvents(const QList<QUuid> &eventIds);

private:
    UserDefaults *m_userDefaults;
};
