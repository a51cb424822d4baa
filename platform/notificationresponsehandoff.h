#pragma once

#include "notificationrequest.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

// How a response to a notification that Dialface showed reaches the app without its text on a command
// line, where every local user could read the event's title in `ps`: the response is written to a
// file only this user can read, in the user's runtime folder, and the app is started (or a running app
// is reached through its one-instance channel) with nothing but the file's random name:
// "--notification-response=<id>". The app reads the file once and removes it. Neither side needs the
// session bus.
class NotificationResponseHandoff
{
public:
    static constexpr const char *option = "notification-response";
    // Bigger than any response the centre makes; a file beyond it is not one of ours.
    static constexpr qint64 maximumSize = 256 * 1024;
    // A file left behind (the app could not be started) is removed by a later handoff after this long.
    static constexpr std::chrono::hours staleAfter { 1 };

    // `folder` is made, private to the user, when a response is left there.
    explicit NotificationResponseHandoff(QString folder);
    // $XDG_RUNTIME_DIR/app.dayspark.Countdown.
    static QString runtimeFolder();
    const QString &folder() const { return m_folder; }

    // Writes the response to a new private file; the argument that names it, or nothing when it could
    // not be written (`error` says why).
    std::optional<QString> leave(const NotificationResponse &response, QString *error = nullptr) const;
    // The response that an argument among `arguments` names, read and removed; nothing when none names
    // one, or the name is not an id, or the file is gone, not this user's own private file, or damaged.
    std::optional<NotificationResponse> take(const QStringList &arguments) const;

private:
    QString pathOf(const QString &id) const;
    void removeStaleFiles() const;

    QString m_folder;
};
