#pragma once

#include <QObject>

#include <functional>

class UserNotificationCenter;

// Whether the user allows notifications, and the way to ask. The flags change only through
// checkPermissionStatus() and requestPermission(); a change made elsewhere is seen at the next check
// (the app checks at every activation).
class NotificationPermissionService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPermissionGranted READ isPermissionGranted NOTIFY isPermissionGrantedChanged)
    Q_PROPERTY(bool isPermissionRequested READ isPermissionRequested NOTIFY isPermissionRequestedChanged)

public:
    // Checks the status at once.
    explicit NotificationPermissionService(
        UserNotificationCenter &notificationCenter, QObject *parent = nullptr);

    bool isPermissionGranted() const { return m_isPermissionGranted; }
    bool isPermissionRequested() const { return m_isPermissionRequested; }

    // Granted only when authorized; requested whenever the user has been asked (or quiet delivery was
    // chosen), so provisional counts as requested but not granted.
    Q_INVOKABLE void checkPermissionStatus();

    // Asks for alerts, badges and sounds. The answer may come later, from the permission dialog; it
    // reaches `completion` and permissionRequestFinished. A question that cannot be asked is written to
    // the console, leaves the flags alone and answers false.
    void requestPermission(std::function<void(bool granted)> completion);
    Q_INVOKABLE void requestPermission() { requestPermission(nullptr); }

    // What the app's settings page does for a user who refused: asks again (after a refusal too) and
    // keeps the new answer; the flags follow it. Errors are handled as in requestPermission.
    void requestPermissionAgain(std::function<void(bool granted)> completion);

    // Shows the app's notification settings; the app decides what that page is.
    Q_INVOKABLE void openSettings();

signals:
    void isPermissionGrantedChanged();
    void isPermissionRequestedChanged();
    void permissionRequestFinished(bool granted);
    void settingsPageRequested();

private:
    std::function<void(bool, const QString &)> answerHandler(std::function<void(bool granted)> completion);
    void setFlags(bool granted, bool requested);

    UserNotificationCenter &m_notificationCenter;
    bool m_isPermissionGranted = false;
    bool m_isPermissionRequested = false;
};
