/*
 * Mirrors the notification centre's authorization state in two flags and asks for permission
 * through the centre. The constructor reads the current status. Each request sends the centre's
 * answer through answerHandler, which updates the flags, emits permissionRequestFinished and then
 * calls the caller's completion.
 */
#include "notificationpermissionservice.h"

#include "console.h"
#include "usernotificationcenter.h"

#include <QPointer>

NotificationPermissionService::NotificationPermissionService(
    UserNotificationCenter &notificationCenter, QObject *parent)
    : QObject(parent)
    , m_notificationCenter(notificationCenter)
{
    checkPermissionStatus();
}

void NotificationPermissionService::checkPermissionStatus()
{
    using Status = UserNotificationCenter::AuthorizationStatus;
    const Status status = m_notificationCenter.notificationSettings().authorizationStatus;
    // Example: provisional gives granted false and requested true, while notDetermined gives false
    // for both.
    setFlags(status == Status::authorized, status != Status::notDetermined);
}

void NotificationPermissionService::requestPermission(std::function<void(bool)> completion)
{
    using Option = UserNotificationCenter::AuthorizationOption;
    m_notificationCenter.requestAuthorization(
        Option::alert | Option::badge | Option::sound, answerHandler(std::move(completion)));
}

void NotificationPermissionService::requestPermissionAgain(std::function<void(bool)> completion)
{
    m_notificationCenter.askAgain(answerHandler(std::move(completion)));
}

std::function<void(bool, const QString &)> NotificationPermissionService::answerHandler(
    std::function<void(bool)> completion)
{
    // The centre may answer after this service is destroyed, so a guarded pointer is captured and
    // checked before each use. The completion runs either way.
    QPointer<NotificationPermissionService> self(this);
    return [self, completion = std::move(completion)](bool granted, const QString &error) {
        bool answer = false;
        // A non-empty error takes precedence over granted: the flags stay as they were and the
        // answer is false.
        if (!error.isEmpty()) {
            console(QStringLiteral("Error requesting notification permission: ") + error);
        } else {
            answer = granted;
            if (self)
                self->setFlags(granted, true);
        }
        if (self)
            emit self->permissionRequestFinished(answer);
        if (completion)
            completion(answer);
    };
}

void NotificationPermissionService::openSettings()
{
    emit settingsPageRequested();
}

void NotificationPermissionService::setFlags(bool granted, bool requested)
{
    // Each signal fires only on an actual change, so repeated checks that find the same status
    // emit nothing.
    if (granted != m_isPermissionGranted) {
        m_isPermissionGranted = granted;
        emit isPermissionGrantedChanged();
    }
    if (requested != m_isPermissionRequested) {
        m_isPermissionRequested = requested;
        emit isPermissionRequestedChanged();
    }
}
