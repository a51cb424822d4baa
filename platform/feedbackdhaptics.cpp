#include "feedbackdhaptics.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QVariantMap>

namespace {
// A haptic service rumbles and never plays sounds: the hint caps the theme at its quiet profile
// (vibration, no sound), whatever the phone's overall profile is.
QVariantMap hapticHints()
{
    return { { QStringLiteral("profile"), QStringLiteral("quiet") } };
}

// Run each of the theme's feedbacks for the event once.
constexpr int runOnce = -1;
} // namespace

FeedbackdHaptics::FeedbackdHaptics(const QDBusConnection &bus, const QString &appId, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_appId(appId)
{
    if (!m_bus.isConnected())
        return;
    auto *watcher = new QDBusServiceWatcher(QLatin1String(service), m_bus,
        QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { setAvailable(true); });
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] { setAvailable(false); });
    // The bus answers in order: a change signalled before this answer is already in it, one after it
    // comes after.
    QDBusMessage hasOwner = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("NameHasOwner"));
    hasOwner << QLatin1String(service);
    auto *pending = new QDBusPendingCallWatcher(m_bus.asyncCall(hasOwner), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, &FeedbackdHaptics::handleOwnerReply);
}

QString FeedbackdHaptics::eventName(FeedbackGenerator::Feedback feedback)
{
    // Chosen among the events the stock theme rumbles for, by the weight of the rumble it gives them:
    // a key press is the lightest touch, closing a window a little more, the terminal bell a firm
    // buzz that asks for attention, a sent message the "it went through" pulse.
    using F = FeedbackGenerator::Feedback;
    switch (feedback) {
    case F::impactLight:
        return QStringLiteral("button-pressed");
    case F::impactMedium:
        return QStringLiteral("window-close");
    case F::impactHeavy:
        return QStringLiteral("bell-terminal");
    case F::notificationSuccess:
        return QStringLiteral("message-sent-instant");
    case F::notificationWarning:
    case F::notificationError:
        return QStringLiteral("bell-terminal");
    }
    return {};
}

void FeedbackdHaptics::give(FeedbackGenerator::Feedback feedback)
{
    if (!m_available)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(path),
        QLatin1String(interface), QStringLiteral("TriggerFeedback"));
    call << m_appId << eventName(feedback) << hapticHints() << runOnce;
    // The daemon went away between its signal and this call: nothing starts it again for a tap.
    call.setAutoStartService(false);
    // The reply (an id for ending a long feedback early) is of no use for a one-off rumble.
    if (m_bus.send(call))
        ++m_sent;
}

void FeedbackdHaptics::setAvailable(bool available)
{
    if (m_available == available)
        return;
    m_available = available;
    emit availableChanged();
}

void FeedbackdHaptics::handleOwnerReply(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    const QDBusPendingReply<bool> reply = *watcher;
    if (reply.isError())
        return;
    setAvailable(reply.value());
}
