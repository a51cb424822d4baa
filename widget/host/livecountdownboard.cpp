/*
 * Mirrors the activities an ActivityService reads from the shared folder as LiveCountdown objects,
 * reloading whenever the folder's contents change. reload() keeps the object of each activity
 * still listed and updates its content. It makes a new object for a new id and deletes those whose
 * activity is gone or whose content no longer parses. tick() pushes the clock's time to every
 * countdown.
 */
#include "livecountdownboard.h"

#include "activityservice.h"
#include "clock.h"
#include "countdownattributes.h"
#include "livecountdown.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

LiveCountdownBoard::LiveCountdownBoard(QString containerPath, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_containerPath(std::move(containerPath))
    , m_clock(clock)
    , m_activities(new ActivityService(m_containerPath, clock, this))
    , m_watcher(new QFileSystemWatcher(this))
{
    // The record is replaced by a rename: the folder tells of every replace.
    if (QFileInfo::exists(m_containerPath))
        m_watcher->addPath(m_containerPath);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &LiveCountdownBoard::reload);
    // Reads once at construction, so countdowns already running show without waiting for a folder
    // change.
    reload();
}

LiveCountdownBoard::~LiveCountdownBoard() = default;

void LiveCountdownBoard::reload()
{
    m_activities->reload();
    const QDateTime now = m_clock.now();
    QList<LiveCountdown *> next;
    bool changed = false;
    for (const ActivityService::Activity &activity : m_activities->activities()) {
        // Content that does not parse is skipped, so an existing countdown for it is deleted below
        // as if it had ended.
        const auto content = CountdownAttributes::ContentState::fromJson(activity.content);
        if (!content)
            continue;
        LiveCountdown *existing = nullptr;
        for (LiveCountdown *countdown : std::as_const(m_countdowns)) {
            if (countdown->activityId() == activity.id)
                existing = countdown;
        }
        if (existing) {
            existing->setContent(*content, now);
        } else {
            existing = new LiveCountdown(activity.id, *content, now, this);
            changed = true;
        }
        next.append(existing);
    }
    for (LiveCountdown *countdown : std::as_const(m_countdowns)) {
        if (!next.contains(countdown)) {
            // Deletion waits for the event loop, since the old list is still returned by
            // countdowns() until it is replaced below.
            countdown->deleteLater();
            changed = true;
        }
    }
    // changed covers new and removed countdowns, and the list comparison catches a reorder.
    // Content updates alone do not emit countdownsChanged.
    if (!changed && next == m_countdowns)
        return;
    m_countdowns = next;
    emit countdownsChanged();
}

void LiveCountdownBoard::tick()
{
    const QDateTime now = m_clock.now();
    for (LiveCountdown *countdown : std::as_const(m_countdowns))
        countdown->setNow(now);
}
