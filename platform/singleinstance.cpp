#include "singleinstance.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>
#include <QVariantMap>
#include <QtEndian>

#include <optional>

Q_LOGGING_CATEGORY(lcSingleInstance, "dayspark.platform.singleinstance")

namespace {
const QString tokenKey = QStringLiteral("activation-token");
const QString startupIdKey = QStringLiteral("desktop-startup-id");
constexpr int callTimeoutMs = 5000;
// How long a start waits for a primary that holds the lock but is not listening yet.
constexpr int attempts = 40;
constexpr int attemptPauseMs = 50;
constexpr char acknowledgement = '1';

QString tokenOf(const QVariantMap &platformData)
{
    const QString token = platformData.value(tokenKey).toString();
    return token.isEmpty() ? platformData.value(startupIdKey).toString() : token;
}

QVariantMap platformDataOf(const QString &token)
{
    if (token.isEmpty())
        return {};
    // Both keys: the primary cannot tell which window system the launcher meant.
    return { { tokenKey, token }, { startupIdKey, token } };
}
} // namespace

// The bus side of the primary. Qt exports an adaptor's public slots as the interface's methods.
class FreedesktopApplicationAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    FreedesktopApplicationAdaptor(QObject *parent, SingleInstance *instance)
        : QDBusAbstractAdaptor(parent)
        , m_instance(instance)
    {
    }

public slots:
    void Activate(const QVariantMap &platformData) { emit m_instance->activated({}, tokenOf(platformData)); }
    void Open(const QStringList &uris, const QVariantMap &platformData)
    {
        emit m_instance->activated(uris, tokenOf(platformData));
    }
    // A desktop entry's action "new-event" arrives as the option "--new-event".
    void ActivateAction(const QString &name, const QVariantList &parameters, const QVariantMap &platformData)
    {
        QStringList arguments { QStringLiteral("--") + name };
        for (const QVariant &parameter : parameters) {
            const QVariant value = parameter.canConvert<QDBusVariant>()
                ? parameter.value<QDBusVariant>().variant()
                : parameter;
            if (value.metaType() == QMetaType::fromType<QString>())
                arguments.append(value.toString());
        }
        emit m_instance->activated(arguments, tokenOf(platformData));
    }

private:
    SingleInstance *m_instance;
};

class CommandLineAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.dayspark.CommandLine")
public:
    CommandLineAdaptor(QObject *parent, SingleInstance *instance)
        : QDBusAbstractAdaptor(parent)
        , m_instance(instance)
    {
    }

public slots:
    void Run(const QStringList &arguments, const QVariantMap &platformData)
    {
        emit m_instance->activated(arguments, tokenOf(platformData));
    }

private:
    SingleInstance *m_instance;
};

SingleInstance::SingleInstance(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
{
}

SingleInstance::~SingleInstance()
{
    if (m_busObject) {
        m_options.bus.unregisterObject(objectPath(m_options.name));
        delete m_busObject;
    }
    if (m_registeredName)
        m_options.bus.unregisterService(m_options.name);
    if (m_server)
        m_server->close(); // removes the socket file before the lock that guards it goes
}

QString SingleInstance::objectPath(const QString &name)
{
    return QLatin1Char('/') + QString(name).replace(QLatin1Char('.'), QLatin1Char('/'));
}

QString SingleInstance::activationTokenFromEnvironment()
{
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    return token.isEmpty() ? qEnvironmentVariable("DESKTOP_STARTUP_ID") : token;
}

SingleInstance::Outcome SingleInstance::claim(const QStringList &arguments, const QString &activationToken)
{
    if (m_options.bus.isConnected())
        return claimOnBus(arguments, activationToken);
    return claimWithSocket(arguments, activationToken);
}

SingleInstance::Outcome SingleInstance::claimOnBus(
    const QStringList &arguments, const QString &activationToken)
{
    QDBusConnectionInterface *bus = m_options.bus.interface();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // The object is in place before the name, so a start that sees the name can always call it.
        if (!m_busObject) {
            m_busObject = new QObject;
            new FreedesktopApplicationAdaptor(m_busObject, this);
            new CommandLineAdaptor(m_busObject, this);
            if (!m_options.bus.registerObject(
                    objectPath(m_options.name), m_busObject, QDBusConnection::ExportAdaptors)) {
                delete std::exchange(m_busObject, nullptr);
                return Outcome::failed;
            }
        }
        const auto reply = bus->registerService(m_options.name, QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::DontAllowReplacement);
        if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_registeredName = true;
            return Outcome::primary;
        }

        QDBusMessage call = QDBusMessage::createMethodCall(m_options.name, objectPath(m_options.name),
            QLatin1String(commandLineInterface), QStringLiteral("Run"));
        call << arguments << platformDataOf(activationToken);
        const QDBusMessage answer = m_options.bus.call(call, QDBus::Block, callTimeoutMs);
        if (answer.type() == QDBusMessage::ReplyMessage)
            return Outcome::handedOver;
        // The primary left between our two steps: try to become it.
        qCDebug(lcSingleInstance) << "handing over failed:" << answer.errorMessage();
        QThread::msleep(attemptPauseMs);
    }
    return Outcome::failed;
}

SingleInstance::Outcome SingleInstance::claimWithSocket(
    const QStringList &arguments, const QString &activationToken)
{
    const QDir folder(m_options.runtimeFolder);
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        return Outcome::failed;
    const QString socketPath = folder.filePath(m_options.name + QStringLiteral(".socket"));
    m_lock = std::make_unique<QLockFile>(folder.filePath(m_options.name + QStringLiteral(".lock")));
    // A primary that has run for a while is still the primary: only a lock whose process is gone is
    // stale (QLockFile checks the process), never one that is merely old.
    m_lock->setStaleLockTime(0);

    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (m_lock->tryLock(0)) {
            // Holding the lock, any socket file left is a crashed primary's.
            QLocalServer::removeServer(socketPath);
            m_server = std::make_unique<QLocalServer>();
            m_server->setSocketOptions(QLocalServer::UserAccessOption);
            if (!m_server->listen(socketPath)) {
                qCDebug(lcSingleInstance) << "cannot listen:" << m_server->errorString();
                m_server.reset();
                m_lock->unlock();
                return Outcome::failed;
            }
            connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
            return Outcome::primary;
        }
        if (m_lock->error() != QLockFile::LockFailedError)
            return Outcome::failed;
        if (handOverOnSocket(arguments, activationToken))
            return Outcome::handedOver;
        // The primary is starting and not listening yet, or it just ended.
        QThread::msleep(attemptPauseMs);
    }
    return Outcome::failed;
}

namespace {
// A message on the socket: its length as 4 bytes (big-endian), then a JSON object with the arguments
// and the token. The length is checked before anything is kept, as anyone of this user can connect.
constexpr qsizetype maximumMessage = 1 << 20;

QByteArray encodeMessage(const QStringList &arguments, const QString &token)
{
    const QByteArray json = QJsonDocument(
        QJsonObject { { QStringLiteral("arguments"), QJsonArray::fromStringList(arguments) },
            { QStringLiteral("token"),
                token } }).toJson(QJsonDocument::Compact);
    QByteArray message(4, Qt::Uninitialized);
    qToBigEndian(quint32(json.size()), message.data());
    return message + json;
}

struct Message
{
    QStringList arguments;
    QString token;
};

std::optional<Message> decodeMessage(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue arguments = object.value(QStringLiteral("arguments"));
    const QJsonValue token = object.value(QStringLiteral("token"));
    if (!arguments.isArray() || !token.isString())
        return std::nullopt;
    Message message { {}, token.toString() };
    for (const QJsonValue &argument : arguments.toArray()) {
        if (!argument.isString())
            return std::nullopt;
        message.arguments.append(argument.toString());
    }
    return message;
}
} // namespace

bool SingleInstance::handOverOnSocket(const QStringList &arguments, const QString &activationToken)
{
    QLocalSocket socket;
    socket.connectToServer(
        QDir(m_options.runtimeFolder).filePath(m_options.name + QStringLiteral(".socket")));
    if (!socket.waitForConnected(callTimeoutMs))
        return false;
    socket.write(encodeMessage(arguments, activationToken));
    if (!socket.waitForBytesWritten(callTimeoutMs))
        return false;
    // Only an answer proves the primary read it all; without one this start goes on trying.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(callTimeoutMs))
            return false;
    }
    return socket.read(1).at(0) == acknowledgement;
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < 4)
                return;
            char header[4];
            socket->peek(header, 4);
            const qsizetype length = qFromBigEndian<quint32>(header);
            if (length > maximumMessage) {
                socket->abort();
                return;
            }
            if (socket->bytesAvailable() < 4 + length)
                return;
            socket->skip(4);
            const auto message = decodeMessage(socket->read(length));
            if (!message) {
                socket->abort();
                return;
            }
            socket->write(&acknowledgement, 1);
            socket->flush();
            emit activated(message->arguments, message->token);
        });
    }
}

#include "singleinstance.moc"
