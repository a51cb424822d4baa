/*
 * Keeps the live activities in memory and mirrors them to one JSON file, so another process
 * reading that file sees the same list. reload() builds the list from the file. request, update,
 * end and the enabled switch each build a changed copy and write it whole through save(). They
 * take the copy on only after the write succeeds, so memory never runs ahead of the file. The list
 * stays sorted by start date, then id, after each reload and on each insert.
 */
#include "activityservice.h"

#include "console.h"
#include "jsonfile.h"
#include "platformerror.h"

#include <QDir>
#include <QJsonArray>
#include <QUuid>

#include <algorithm>

namespace {
const QString enabledKey = QStringLiteral("activitiesEnabled");
const QString activitiesKey = QStringLiteral("activities");

// Earlier start comes first, and equal starts fall back to the id, so the order is total: two
// activities started in the same millisecond always sort the same way.
bool startsBefore(const ActivityService::Activity &a, const ActivityService::Activity &b)
{
    if (a.startDate != b.startDate)
        return a.startDate < b.startDate;
    return a.id < b.id;
}

QJsonObject toJson(const ActivityService::Activity &activity)
{
    // Every entry is written with state "active", and fromJson() drops any entry with another
    // state.
    return QJsonObject {
        { QStringLiteral("id"), activity.id },
        { QStringLiteral("startDate"), activity.startDate.toString(Qt::ISODateWithMs) },
        { QStringLiteral("state"), QStringLiteral("active") },
        { QStringLiteral("attributes"), activity.attributes },
        { QStringLiteral("content"), activity.content },
    };
}

std::optional<ActivityService::Activity> fromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    ActivityService::Activity activity;
    activity.id = object.value(QStringLiteral("id")).toString();
    // The date is written with milliseconds too, so a date read back sorts as it did before
    // saving.
    activity.startDate
        = QDateTime::fromString(object.value(QStringLiteral("startDate")).toString(), Qt::ISODateWithMs);
    const QJsonValue attributes = object.value(QStringLiteral("attributes"));
    const QJsonValue content = object.value(QStringLiteral("content"));
    // An entry without an id, with an unreadable date, with non-object attributes or content, or
    // with another state yields nullopt, and reload() skips just that entry.
    if (activity.id.isEmpty() || !activity.startDate.isValid() || !attributes.isObject()
        || !content.isObject() || object.value(QStringLiteral("state")).toString() != QLatin1String("active"))
        return std::nullopt;
    // Converted to UTC, like the dates request() makes, whatever offset the file carried.
    activity.startDate = activity.startDate.toUTC();
    activity.attributes = attributes.toObject();
    activity.content = content.toObject();
    return activity;
}
} // namespace

ActivityService::ActivityService(QString containerPath, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_containerPath(std::move(containerPath))
    , m_clock(clock)
{
    reload();
}

QString ActivityService::filePath() const
{
    return QDir(m_containerPath).filePath(QLatin1String(fileName));
}

void ActivityService::reload()
{
    // A damaged file gives up what is legible of it (see JsonFile); entries that cannot be read are
    // dropped one by one rather than losing the rest.
    const QJsonObject root = JsonFile::read(filePath()).value_or(QJsonObject());
    // A missing or non-boolean key counts as enabled, the same as the default of m_enabled.
    m_enabled = root.value(enabledKey).toBool(true);
    m_activities.clear();
    for (const QJsonValue &value : root.value(activitiesKey).toArray()) {
        if (auto activity = fromJson(value)) {
            // When ids repeat, the first entry in the file wins.
            const bool duplicate = std::any_of(m_activities.cbegin(), m_activities.cend(),
                [&](const Activity &a) { return a.id == activity->id; });
            if (!duplicate)
                m_activities.append(*activity);
        }
    }
    std::stable_sort(m_activities.begin(), m_activities.end(), startsBefore);
    emit activitiesChanged();
}

QString ActivityService::save(const QList<Activity> &activities, bool enabled) const
{
    QJsonArray list;
    for (const Activity &activity : activities)
        list.append(toJson(activity));
    // Both keys are always written, so saving the list keeps the switch and saving the switch
    // keeps the list.
    return JsonFile::write(filePath(), QJsonObject { { enabledKey, enabled }, { activitiesKey, list } });
}

void ActivityService::setActivitiesEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    // Written with the current list so the file keeps its activities; m_enabled changes only once
    // the write succeeded.
    const QString error = save(m_activities, enabled);
    if (!error.isEmpty())
        throw PlatformError(QStringLiteral("The live activity setting could not be saved: ") + error);
    m_enabled = enabled;
}

QString ActivityService::request(const QJsonObject &attributes, const QJsonObject &content)
{
    if (!m_enabled)
        throw PlatformError(QStringLiteral("Live activities are turned off for this app."));
    Activity activity;
    activity.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    activity.startDate = m_clock.now().toUTC();
    activity.attributes = attributes;
    activity.content = content;
    QList<Activity> activities = m_activities;
    // upper_bound inserts after any equal elements, so the list stays sorted without a full
    // re-sort.
    activities.insert(
        std::upper_bound(activities.begin(), activities.end(), activity, startsBefore), activity);
    // An activity the widget host cannot see would be a refusal reported as success.
    const QString error = save(activities, m_enabled);
    if (!error.isEmpty())
        throw PlatformError(QStringLiteral("The live activity could not be saved: ") + error);
    m_activities = activities;
    emit activitiesChanged();
    return activity.id;
}

QString ActivityService::update(const QString &id, const QJsonObject &content)
{
    // Changes go to a copy, so a failed commit leaves m_activities as it was.
    QList<Activity> activities = m_activities;
    auto it
        = std::find_if(activities.begin(), activities.end(), [&](const Activity &a) { return a.id == id; });
    // An unknown id returns an empty text, meaning success, without writing or signalling.
    if (it == activities.end())
        return {};
    it->content = content;
    return commit(activities);
}

QString ActivityService::end(const QString &id, const QJsonObject &finalContent, DismissalPolicy policy)
{
    QList<Activity> activities = m_activities;
    auto it
        = std::find_if(activities.begin(), activities.end(), [&](const Activity &a) { return a.id == id; });
    if (it == activities.end())
        return {};
    switch (policy) {
    case DismissalPolicy::immediate:
        // The final content is what the activity would show while it leaves; with `immediate` it leaves
        // at once, so nothing is left to show it.
        Q_UNUSED(finalContent);
        activities.erase(it);
        break;
    }
    return commit(activities);
}

QString ActivityService::commit(const QList<Activity> &activities)
{
    // On failure the error is logged and returned, and neither the list nor the signal changes.
    const QString error = save(activities, m_enabled);
    if (!error.isEmpty()) {
        console(QStringLiteral("❌ Failed to save live activities: ") + error);
        return error;
    }
    m_activities = activities;
    emit activitiesChanged();
    return {};
}
