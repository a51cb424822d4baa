/*
 * Asks the settings portal for the colour scheme without blocking, trying ReadOne first and then
 * Read, and follows SettingChanged afterwards. Replies and signals both go through
 * prefersDarkFromValue to setPrefersDark, which emits only on a real change. answered fires once,
 * after the first reply or error. The portal-less constructor starts out as already answered,
 * since nothing will ever reply to it.
 */
#include "desktopcolorscheme.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcColorScheme, "dayspark.platform.colorscheme")

DesktopColorScheme::DesktopColorScheme(QObject *parent)
    : QObject(parent)
    , m_answered(true)
{
}

DesktopColorScheme::DesktopColorScheme(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    // Without a connection nothing is asked, so the instance counts as answered at once and stays
    // light.
    if (!bus.isConnected()) {
        m_answered = true;
        return;
    }
    // The bus finds the slot's argument types by name, and Qt does not register QDBusVariant's name on
    // its own: without this the subscription fails and the desktop is never followed live.
    qRegisterMetaType<QDBusVariant>();
    if (!m_bus->connect(QLatin1String(portalService), QLatin1String(portalPath),
            QLatin1String(settingsInterface), QStringLiteral("SettingChanged"), this,
            SLOT(handleSettingChanged(QString, QString, QDBusVariant))))
        qCWarning(lcColorScheme)
            << "cannot subscribe to the portal's SettingChanged; the colour scheme is read at start only";
    // The subscription is made before the first read, so a change signalled while that read is in
    // flight still arrives.
    read(QStringLiteral("ReadOne"));
}

std::optional<bool> DesktopColorScheme::prefersDarkFromValue(const QVariant &value)
{
    QVariant inner = value;
    // Read() of older portals wraps the value in one more variant; a signal's value arrives wrapped.
    for (int depth = 0; depth < 3 && inner.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        inner = inner.value<QDBusVariant>().variant();
    // A value still marshalled as a raw argument is demarshalled into a QDBusVariant and opened
    // one more level.
    if (inner.metaType() == QMetaType::fromType<QDBusArgument>()) {
        QDBusVariant unwrapped;
        inner.value<QDBusArgument>() >> unwrapped;
        inner = unwrapped.variant();
    }
    // Only integers count: 1 gives true, 0 or 2 give false, and a string gives nothing at all.
    if (inner.metaType() != QMetaType::fromType<uint>() && inner.metaType() != QMetaType::fromType<int>())
        return std::nullopt;
    return inner.toUInt() == preferDark;
}

void DesktopColorScheme::read(const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QLatin1String(portalService), QLatin1String(portalPath), QLatin1String(settingsInterface), method);
    call << QLatin1String(appearanceNamespace) << QLatin1String(colorSchemeKey);
    // The watcher is parented to this object and deleted by handleReply once finished. The method
    // name is captured so that the reply knows which call it answers.
    auto *watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
        [this, method](QDBusPendingCallWatcher *finished) { handleReply(finished, method); });
}

void DesktopColorScheme::handleReply(QDBusPendingCallWatcher *watcher, const QString &method)
{
    watcher->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *watcher;
    if (reply.isError()) {
        // Portals before version 2 have only Read().
        if (method == QLatin1String("ReadOne") && reply.error().type() == QDBusError::UnknownMethod) {
            read(QStringLiteral("Read"));
            return;
        }
        // Any other error still ends the wait for the first answer and leaves the scheme as it
        // was.
        finishAnswer();
        return;
    }
    // A value of another type leaves the current scheme untouched, but it still counts as the
    // answer.
    if (const auto dark = prefersDarkFromValue(QVariant::fromValue(reply.value())))
        setPrefersDark(*dark);
    finishAnswer();
}

void DesktopColorScheme::handleSettingChanged(
    const QString &settingNamespace, const QString &key, const QDBusVariant &value)
{
    if (settingNamespace != QLatin1String(appearanceNamespace) || key != QLatin1String(colorSchemeKey))
        return;
    // Unlike the first reply, a change whose value is no colour scheme sets light rather than
    // leaving the scheme as it was.
    setPrefersDark(prefersDarkFromValue(QVariant::fromValue(value)).value_or(false));
}

void DesktopColorScheme::setPrefersDark(bool dark)
{
    if (dark == m_prefersDark)
        return;
    m_prefersDark = dark;
    emit prefersDarkChanged();
}

void DesktopColorScheme::finishAnswer()
{
    // Guards the single emission, so the Read fallback path cannot announce the answer twice.
    if (m_answered)
        return;
    m_answered = true;
    emit answered();
}
