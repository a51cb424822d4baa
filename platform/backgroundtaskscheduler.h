#pragma once

#include "clock.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

// One run of a background task, handed to its launch handler. The handler completes it exactly once;
// when the run's time is up first, the expiration handler is called and the handler should complete
// it with success = false.
class BackgroundTask
{
public:
    BackgroundTask(QString identifier, QDateTime expirationDate)
        : m_identifier(std::move(identifier))
        , m_expirationDate(std::move(expirationDate))
    {
    }

    QString identifier() const { return m_identifier; }
    QDateTime expirationDate() const { return m_expirationDate; }

    void setExpirationHandler(std::function<void()> handler) { m_expirationHandler = std::move(handler); }
    // The first completion counts; later ones are ignored.
    void setTaskCompleted(bool success);

    bool isCompleted() const { return m_completed; }
    bool success() const { return m_success; }
    bool isExpired() const { return m_expired; }

private:
    friend class BackgroundTaskScheduler;
    void expire();

    QString m_identifier;
    QDateTime m_expirationDate;
    std::function<void()> m_expirationHandler;
    bool m_completed = false;
    bool m_success = false;
    bool m_expired = false;
};

// Runs registered background tasks no earlier than the date their request asks for, while the program
// runs (nothing runs it while it does not; submit again at start). Single-threaded: handlers run on
// the main thread from a timer. Tests move a ManualClock and call runDueTasks().
class BackgroundTaskScheduler : public QObject
{
    Q_OBJECT
public:
    using LaunchHandler = std::function<void(const std::shared_ptr<BackgroundTask> &)>;

    struct Request
    {
        QString identifier;
        QDateTime earliestBeginDate; // invalid: as soon as possible
    };

    // How long a run may take before it expires.
    static constexpr qint64 runDurationMilliseconds = 30'000;

    BackgroundTaskScheduler(QStringList permittedIdentifiers, const Clock &clock, QObject *parent = nullptr);

    // Returns false for an identifier that is not permitted or already registered.
    bool registerTask(const QString &identifier, LaunchHandler launchHandler);
    // Replaces a pending request for the same identifier. Throws PlatformError for an identifier that is
    // not permitted or has no registered handler.
    void submit(const Request &request);
    void cancel(const QString &identifier);
    QList<Request> pendingRequests() const { return m_pending; }

    // Launches every request whose earliest begin date has come and expires runs whose time is up;
    // the timer calls it, tests call it after moving the clock.
    void runDueTasks();

private:
    void scheduleTimer();

    QStringList m_permitted;
    const Clock &m_clock;
    QHash<QString, LaunchHandler> m_handlers;
    QList<Request> m_pending;
    QList<std::shared_ptr<BackgroundTask>> m_running;
    QTimer m_timer;
};
