/*
 * Runs reminder delivery in the agent role and turns the user's answers into a launch of the
 * Countdown program. The constructor gives the UserNotificationCenter a D-Bus presenter, when the
 * bus is connected, and makes this object its delegate. Delivery begins only when start() is
 * called. willPresent asks for a banner with sound, and didReceive leaves each response in the
 * handoff before launching with the single argument it returns.
 */
#include "reminderagent.h"

#include "console.h"
#include "dbusnotificationpresenter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

ReminderAgent::ReminderAgent(QString appDataPath, const Clock &clock, Calendar calendar, QDBusConnection bus,
    Launcher launcher, NotificationResponseHandoff handoff, QObject *parent)
    : QObject(parent)
    , m_center(std::make_unique<UserNotificationCenter>(std::move(appDataPath), clock, std::move(calendar)))
    , m_launcher(std::move(launcher))
    , m_handoff(std::move(handoff))
{
    m_center->setRole(UserNotificationCenter::Role::agent);
    // With no connected bus no presenter is made, and the center is given none.
    if (bus.isConnected()) {
        // Shown under the app's name: they are the app's reminders.
        m_presenter = std::make_unique<DBusNotificationPresenter>(bus, QStringLiteral("Dayspark"));
        // The center gets a raw pointer while m_presenter keeps ownership, so the destructor must
        // take it back before m_presenter is freed.
        m_center->setPresenter(m_presenter.get());
    }
    m_center->setDelegate(this);
}

ReminderAgent::~ReminderAgent()
{
    // Clears both raw pointers the constructor gave the center, so nothing the center does later
    // reaches this object or the presenter as they are destroyed.
    m_center->setDelegate(nullptr);
    m_center->setPresenter(nullptr);
}

void ReminderAgent::start()
{
    m_center->start();
}

QString ReminderAgent::appDataPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("dayspark"));
}

bool ReminderAgent::launchCountdown(const QStringList &arguments)
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Countdown"));
    // An executable Countdown in this program's own folder wins; otherwise the bare name is left
    // for QProcess to find on the PATH.
    const QString program = QFileInfo(beside).isExecutable() ? beside : QStringLiteral("Countdown");
    return QProcess::startDetached(program, arguments);
}

UserNotificationCenterDelegate::PresentationOptions ReminderAgent::willPresent(const NotificationRequest &)
{
    return PresentationOption::banner | PresentationOption::sound;
}

void ReminderAgent::didReceive(const NotificationResponse &response)
{
    // A running app gets the arguments through its one-instance channel; otherwise it starts with them.
    // Either way they name the answer, which waits in a file only this user can read.
    QString error;
    // On failure leave() returns no value and fills `error`, and nothing is launched.
    const std::optional<QString> argument = m_handoff.leave(response, &error);
    if (!argument) {
        console(QStringLiteral("❌ Failed to hand a notification answer to Countdown: ") + error);
        return;
    }
    // A null launcher counts as a failed start.
    if (!m_launcher || !m_launcher({ *argument }))
        console(QStringLiteral("❌ Failed to start Countdown for a notification"));
}
