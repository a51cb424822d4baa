/*
 * Keeps the widget event id list as a compact JSON array in the app group suite. Each change reads
 * the whole list, edits it and writes all of it back, so an unreadable record is replaced by the
 * edited list.
 */
#include "widgetconfigurationservice.h"

#include "event.h"
#include "unsavedpreference.h"
#include "userdefaults.h"

#include <QJsonArray>
#include <QJsonDocument>

WidgetConfigurationService::WidgetConfigurationService(UserDefaults *userDefaults)
    : m_userDefaults(userDefaults)
{
}

QList<QUuid> WidgetConfigurationService::getWidgetEvents() const
{
    if (!m_userDefaults)
        return {};
    const auto data = m_userDefaults->dataValue(QLatin1String(widgetEventsKey));
    if (!data)
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return {};
    // All or nothing: a record with one bad entry is not a list of ids.
    QList<QUuid> ids;
    for (const QJsonValue &value : document.array()) {
        const auto id = value.isString() ? uuidFromString(value.toString()) : std::nullopt;
        if (!id)
            return {};
        ids.append(*id);
    }
    return ids;
}

void WidgetConfigurationService::addWidgetEvent(const QUuid &eventId)
{
    // Adding an id that is already present writes nothing.
    QList<QUuid> ids = getWidgetEvents();
    if (ids.contains(eventId))
        return;
    ids.append(eventId);
    saveWidgetEvents(ids);
}

void WidgetConfigurationService::removeWidgetEvent(const QUuid &eventId)
{
    QList<QUuid> ids = getWidgetEvents();
    // The list is written back even when the id was not in it.
    ids.removeAll(eventId);
    saveWidgetEvents(ids);
}

void WidgetConfigurationService::saveWidgetEvents(const QList<QUuid> &eventIds)
{
    if (!m_userDefaults)
        return;
    QJsonArray array;
    for (const QUuid &id : eventIds)
        array.append(uuidString(id));
    const QString key = QLatin1String(widgetEventsKey);
    // The write's result goes to reportUnsavedPreference with its key; no copy is kept here, so
    // the next read shows what was stored.
    reportUnsavedPreference(
        m_userDefaults->setData(key, QJsonDocument(array).toJson(QJsonDocument::Compact)), key);
}
