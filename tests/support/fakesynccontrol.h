/*
 * Stands in for SyncControl: every getter returns a field that only the test-side setters or the
 * overridden actions change, and each such change emits changed(). Actions append one line to
 * calls, their arguments joined by spaces, so tests can assert exactly what was asked and in which
 * order. Only setUp() and stopSyncing() also alter state.
 */
#pragma once

#include "synccontrol.h"

#include <QStringList>

// An account a test sets into any state by hand; it records what was asked of it and answers nothing
// on its own.
class FakeSyncControl final : public SyncControl
{
    Q_OBJECT
public:
    using SyncControl::SyncControl;

    Status status() const override { return m_status; }
    QString serverUrl() const override { return m_serverUrl; }
    QString userName() const override { return m_userName; }
    QString calendarName() const override { return m_calendarName; }
    std::optional<QDateTime> lastSync() const override { return m_lastSync; }
    QString errorText() const override { return m_errorText; }
    int progressDone() const override { return m_done; }
    int progressTotal() const override { return m_total; }
    QList<CalendarInfo> calendarChoices() const override { return m_choices; }
    bool serverDropsProperties() const override { return m_dropsProperties; }

    void setUp(const QUrl &server, const QString &userName, const QString &password) override
    {
        // The password is recorded as given, so a test can check what reached the account:
        // "setUp", then the URL, user and password.
        calls.append(QStringLiteral("setUp %1 %2 %3").arg(server.toString(), userName, password));
        // Stays in settingUp until the test calls finishSetUp() or set().
        m_status = Status::settingUp;
        emit changed();
    }
    void chooseCalendar(const QUrl &calendar) override
    {
        // Recorded only; the status and calendar name stay as they were.
        calls.append(QStringLiteral("chooseCalendar %1").arg(calendar.toString()));
    }
    void providePassword(const QString &password) override
    {
        calls.append(QStringLiteral("providePassword %1").arg(password));
    }
    void syncNow() override { calls.append(QStringLiteral("syncNow")); }
    void uploadAllAgain() override { calls.append(QStringLiteral("uploadAllAgain")); }
    void stopSyncing() override
    {
        calls.append(QStringLiteral("stopSyncing"));
        // Clears the account and returns to notSetUp, which emits changed() twice.
        setAccount({}, {}, {});
        set(Status::notSetUp);
    }

    // Test side.
    void set(Status status)
    {
        m_status = status;
        emit changed();
    }
    void setAccount(const QString &server, const QString &user, const QString &calendar)
    {
        m_serverUrl = server;
        m_userName = user;
        m_calendarName = calendar;
        emit changed();
    }
    void setLastSync(const std::optional<QDateTime> &when)
    {
        m_lastSync = when;
        emit changed();
    }
    void setErrorText(const QString &text)
    {
        m_errorText = text;
        emit changed();
    }
    void setProgress(int done, int total)
    {
        m_done = done;
        m_total = total;
        emit changed();
    }
    void setChoices(const QList<CalendarInfo> &choices)
    {
        m_choices = choices;
        emit changed();
    }
    void setServerDropsProperties(bool drops)
    {
        m_dropsProperties = drops;
        emit changed();
    }
    // Ends a setup as the real account would: in the state given, then the signal.
    void finishSetUp(Status status, const QString &error = {})
    {
        // The status is set and changed() emitted before setUpFinished(), so a handler of
        // setUpFinished() already reads the final status.
        m_status = status;
        emit changed();
        emit setUpFinished(error);
    }

    // Every action call in order, one string each; a test may clear it between steps.
    QStringList calls;

private:
    Status m_status = Status::notSetUp;
    QString m_serverUrl;
    QString m_userName;
    QString m_calendarName;
    std::optional<QDateTime> m_lastSync;
    QString m_errorText;
    int m_done = 0;
    int m_total = 0;
    QList<CalendarInfo> m_choices;
    bool m_dropsProperties = false;
};
