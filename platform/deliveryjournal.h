#pragma once

#include "notificationrequest.h"

#include <QList>
#include <QString>

#include <functional>

// The deliverer's record of the due requests it took on, so that neither the app nor Dialface shows
// one twice and none is lost when either is killed.
//
// Only the holder of the DeliveryLock writes it; the pending requests themselves belong to the app,
// which alone writes that file. A due request is taken on in this order:
//   1. recorded here as `delivering` (the whole request, written through atomically),
//   2. handed to the notification server,
//   3. recorded as `shown` once the server has answered that it shows it.
// A deliverer that starts finds a `delivering` entry from one that was killed and shows it again; a
// `shown` one it never shows again. So a request is never lost; it can be shown twice only if the
// deliverer dies in the moment between the server's answer and the write of step 3, which nothing on
// our side can close: the server cannot be asked what it shows. Losing a reminder is the worse fault,
// so that window repeats rather than drops.
class DeliveryJournal
{
public:
    static constexpr const char *fileName = "delivered-notifications.json";

    enum class State { delivering, shown };
    struct Entry
    {
        QString key;
        State state = State::delivering;
        NotificationRequest request;
    };

    explicit DeliveryJournal(QString path);

    // Reads the file again: the other program may have written it while it held the lock.
    void load();
    const QList<Entry> &entries() const { return m_entries; }
    const Entry *find(const QString &key) const;

    // Each writes the file through and returns an error text, empty on success. The entries change
    // in memory either way: the run goes on by what it did.
    QString beginDelivering(const QList<NotificationRequest> &requests);
    QString markShown(const QString &key);
    QString keepOnly(const std::function<bool(const Entry &)> &keep);

    // One firing of one request: its identifier and its trigger minute, so that a request added again
    // for another minute fires again.
    static QString keyOf(const NotificationRequest &request);

private:
    QString save() const;

    QString m_path;
    QList<Entry> m_entries;
};
