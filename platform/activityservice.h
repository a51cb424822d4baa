#pragma once

#include "clock.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

// The app's live activities, kept in one JSON file in the shared container so that the widget host can
// read and draw them. Attributes and content are opaque JSON objects here; their meaning belongs to the
// caller. All operations are synchronous and belong on the main thread.
class ActivityService : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *fileName = "live-activities.json";

    enum class ActivityState { active };
    enum class DismissalPolicy { immediate };

    struct Activity
    {
        QString id;
        QDateTime startDate;
        QJsonObject attributes;
        QJsonObject content;
        ActivityState state = ActivityState::active;
        friend bool operator==(const Activity &, const Activity &) = default;
    };

    ActivityService(QString containerPath, const Clock &clock, QObject *parent = nullptr);

    // Whether the user allows live activities; on until switched off, and remembered.
    bool areActivitiesEnabled() const { return m_enabled; }
    // Throws PlatformError when the choice cannot be saved (and keeps the old one).
    void setActivitiesEnabled(bool enabled);

    // Starts an activity and returns its id. Throws PlatformError when live activities are switched off
    // or the activity cannot be saved for the widget host to see.
    QString request(const QJsonObject &attributes, const QJsonObject &content);
    // Replaces the activity's content. An unknown id is ignored. Returns an error text, empty on success;
    // a change that could not be saved is not made (the widget host would never see it) and is written
    // to the console.
    [[nodiscard]] QString update(const QString &id, const QJsonObject &content);
    // Ends the activity with its final content; with `immediate` it is no longer listed. An unknown id is
    // ignored. Returns an error text, empty on success; an end that could not be saved leaves the
    // activity listed and is written to the console.
    [[nodiscard]] QString end(const QString &id, const QJsonObject &finalContent, DismissalPolicy policy);

    // The current activities by start date, then id.
    QList<Activity> activities() const { return m_activities; }

    // Reads the file again, e.g. in the widget host after the file changed.
    void reload();
    QString filePath() const;

signals:
    void activitiesChanged();

private:
    QString save(const QList<Activity> &activities, bool enabled) const;
    // Saves `activities` and takes them on; returns the error text of a save that failed.
    QString commit(const QList<Activity> &activities);

    QString m_containerPath;
    const Clock &m_clock;
    bool m_enabled = true;
    QList<Activity> m_activities;
};
