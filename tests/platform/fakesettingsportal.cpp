// A desktop settings portal in a process of its own, answering for the colour scheme only. The test
// that talks to it never handles the portal's value types itself, so whatever the app needs of them
// (a registered QDBusVariant, above all) the app has to do on its own, as on a real desktop.
//
// fakesettingsportal BUS_ADDRESS [--old]
// --old: a portal from before ReadOne, with Read() only, which wraps the value once more.
// Commands, one a line on standard input, each answered with "ok" on standard output:
//   scheme N                  the colour scheme is N (a uint)
//   scheme-text TEXT          ... a text, which is no colour scheme
//   unset                     ... nothing
//   change NAMESPACE KEY N    emits SettingChanged(NAMESPACE, KEY, <uint N>)

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

QVariant colorScheme;

QDBusVariant valueOf(const QString &settingNamespace, const QString &key)
{
    if (settingNamespace != QLatin1String("org.freedesktop.appearance")
        || key != QLatin1String("color-scheme") || !colorScheme.isValid())
        return QDBusVariant(QVariant(QString()));
    return QDBusVariant(colorScheme);
}
} // namespace

class SettingsPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public slots:
    QDBusVariant Read(const QString &settingNamespace, const QString &key)
    {
        return QDBusVariant(QVariant::fromValue(valueOf(settingNamespace, key)));
    }
    QDBusVariant ReadOne(const QString &settingNamespace, const QString &key)
    {
        return valueOf(settingNamespace, key);
    }
};

class OldSettingsPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public slots:
    QDBusVariant Read(const QString &settingNamespace, const QString &key)
    {
        return QDBusVariant(QVariant::fromValue(valueOf(settingNamespace, key)));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2)
        return 2;
    QDBusConnection bus = QDBusConnection::connectToBus(arguments.at(1), QStringLiteral("portal"));
    SettingsPortal portal;
    OldSettingsPortal oldPortal;
    QObject *exported = arguments.contains(QStringLiteral("--old")) ? static_cast<QObject *>(&oldPortal)
                                                                    : static_cast<QObject *>(&portal);
    if (!bus.registerObject(portalPath, exported, QDBusConnection::ExportAllSlots)
        || !bus.registerService(portalService))
        return 1;

    QTextStream out(stdout);
    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[1024];
        const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (size <= 0) {
            app.quit();
            return;
        }
        pending.append(buffer, size);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QStringList words = QString::fromUtf8(pending.left(end)).split(u' ', Qt::SkipEmptyParts);
            pending.remove(0, end + 1);
            const QString command = words.value(0);
            if (command == QLatin1String("scheme")) {
                colorScheme = QVariant(words.value(1).toUInt());
            } else if (command == QLatin1String("scheme-text")) {
                colorScheme = QVariant(words.value(1));
            } else if (command == QLatin1String("unset")) {
                colorScheme = QVariant();
            } else if (command == QLatin1String("change")) {
                QDBusMessage signal = QDBusMessage::createSignal(
                    portalPath, settingsInterface, QStringLiteral("SettingChanged"));
                signal << words.value(1) << words.value(2)
                       << QVariant::fromValue(QDBusVariant(QVariant(words.value(3).toUInt())));
                bus.send(signal);
            }
            out << "ok" << Qt::endl;
        }
    });
    out << "ready" << Qt::endl;
    return app.exec();
}

#include "fakesettingsportal.moc"
