#pragma once

#include "synccontrol.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Clock;
class QJSEngine;
class QQmlEngine;
class WallClockTicker;

// The sync section of the settings over the sync account: the form that adds an account, the choice
// of a calendar, and the account's state in words ("Synced 2 minutes ago", "Offline — ..."). Every
// call into the account is asynchronous; what comes back (a failed setup, a refused server) becomes
// state here, and what the user typed stays until the account is stored.
//
// Without an account service (a build or a preview without sync) it shows the state of no account,
// and the form says that syncing is not available.
class SyncSettingsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The one the program's root built.
    QML_SINGLETON

public:
    // What the section shows; the account's status, plus the form before there is one.
    enum class Page {
        NotSetUp,
        Form, // the account form, also while connecting
        ChoosingCalendar,
        Account, // set up: the account, its calendar and its state
    };
    Q_ENUM(Page)

    // How the state line reads, for its colour and symbol.
    enum class Tone { Normal, Busy, Attention, Problem };
    Q_ENUM(Tone)

private:
    Q_PROPERTY(Page page READ page NOTIFY changed)
    // Whether the section is on screen: only then does "2 minutes ago" follow the minute ticker.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)

    // The form. Kept as typed until the account is stored, whatever failed in between.
    Q_PROPERTY(QString serverAddress READ serverAddress WRITE setServerAddress NOTIFY formChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY formChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY formChanged)
    Q_PROPERTY(bool connecting READ connecting NOTIFY changed)
    // Why the last setup failed or what the form lacks; empty when nothing did.
    Q_PROPERTY(QString formError READ formError NOTIFY formChanged)

    Q_PROPERTY(QStringList calendarChoices READ calendarChoices NOTIFY changed)

    // "alice @ dav.example.org".
    Q_PROPERTY(QString accountText READ accountText NOTIFY changed)
    Q_PROPERTY(QString calendarName READ calendarName NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(Tone tone READ tone NOTIFY changed)
    // During uploads: 0 to 1; negative while the amount of work is not known yet.
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    Q_PROPERTY(bool canSyncNow READ canSyncNow NOTIFY changed)
    Q_PROPERTY(bool serverDropsProperties READ serverDropsProperties NOTIFY changed)

    // The account waits for a password, or for the user's answer to an emptied server.
    Q_PROPERTY(bool needsPassword READ needsPassword NOTIFY changed)
    Q_PROPERTY(bool serverEmptied READ serverEmptied NOTIFY changed)
    // The password asked for when the keyring has none or the server refused it.
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY formChanged)

    Q_PROPERTY(bool confirmingStop READ confirmingStop NOTIFY confirmingStopChanged)

public:
    // `control` may be null: no sync in this program. None is owned.
    SyncSettingsViewModel(
        SyncControl *control, const Clock &clock, WallClockTicker &ticker, QObject *parent = nullptr);
    ~SyncSettingsViewModel() override;

    static SyncSettingsViewModel *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The account service, when it comes later than this view model.
    void setSyncControl(SyncControl *control);
    SyncControl *syncControl() const { return m_control; }

    Page page() const;
    SyncControl::Status status() const;
    bool isActive() const { return m_active; }
    void setActive(bool active);

    QString serverAddress() const { return m_serverAddress; }
    void setServerAddress(const QString &address);
    QString userName() const { return m_userName; }
    void setUserName(const QString &name);
    QString password() const { return m_password; }
    void setPassword(const QString &password);
    bool connecting() const;
    QString formError() const { return m_formError; }

    QStringList calendarChoices() const;

    QString accountText() const;
    QString calendarName() const;
    QString statusText() const;
    Tone tone() const;
    qreal progress() const;
    bool canSyncNow() const;
    bool serverDropsProperties() const;

    bool needsPassword() const { return status() == SyncControl::Status::passwordNeeded; }
    bool serverEmptied() const { return status() == SyncControl::Status::serverEmptied; }
    QString newPassword() const { return m_newPassword; }
    void setNewPassword(const QString &password);

    bool confirmingStop() const { return m_confirmingStop; }

    // The server address as the account gets it: "https://" when the user typed no scheme. Invalid when
    // the text is no address.
    static QUrl serverUrl(const QString &typed);

    // "Add Account": opens the form.
    Q_INVOKABLE void addAccount();
    // Escape or "Cancel": closes the form; what was typed stays for the next time.
    Q_INVOKABLE void cancelForm();
    // "Connect": checks the form and sets the account up; ignored while connecting.
    Q_INVOKABLE void submit();
    // Picks one of `calendarChoices` by its place in the list.
    Q_INVOKABLE void chooseCalendar(int index);
    Q_INVOKABLE void submitPassword();
    Q_INVOKABLE void syncNow();
    Q_INVOKABLE void uploadAllAgain();
    // "Stop Syncing" asks first; `confirmStop` stops.
    Q_INVOKABLE void requestStop();
    Q_INVOKABLE void cancelStop();
    Q_INVOKABLE void confirmStop();

signals:
    void changed();
    void statusTextChanged();
    void formChanged();
    void activeChanged();
    void confirmingStopChanged();

private:
    void onControlChanged();
    void onSetUpFinished(const QString &error);
    void setFormError(const QString &error);
    void updateListening();
    // "Synced 2 minutes ago" and the like, from the last sync to the clock's now.
    QString lastSyncText() const;

    QPointer<SyncControl> m_control;
    QList<QMetaObject::Connection> m_controlConnections;
    const Clock &m_clock;
    WallClockTicker &m_ticker;
    QMetaObject::Connection m_minuteTick;
    bool m_active = false;

    bool m_formOpen = false;
    // Set from submit() to the end of the setup it started.
    bool m_settingUp = false;
    QString m_serverAddress;
    QString m_userName;
    QString m_password;
    QString m_formError;
    QString m_newPassword;
    bool m_confirmingStop = false;
};
