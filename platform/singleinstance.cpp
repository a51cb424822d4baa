#include "singleinstance.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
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
constexpr int connectTimeoutMs = 5000;
// How long a start waits for a primary that holds the lock but is not listening yet.
constexpr int attempts = 40;
constexpr int attemptPauseMs = 50;

QString tokenOf(const QVariantMap &platformData)
{
    const QString token = platformData.value(tokenKey).toString();
    return token.isEmpty() ? platformData.value(startupIdKey).toString() : token;
}

// A launcher's call as the command line a start would have had, the program's name first.
QStringList commandLine(const QStringList &options)
{
    return QStringList { QCoreApplication::arguments().value(0) } + options;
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
    void Activate(const QVariantMap &platformData)
    {
        emit m_instance->activated(commandLine({}), tokenOf(platformData));
    }
    void Open(const QStringList &uris, const QVariantMap &platformData)
    {
        emit m_instance->activated(commandLine(uris), tokenOf(platformData));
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
        emit m_instance->activated(commandLine(arguments), tokenOf(platformData));
    }

private:
    SingleInstance *m_instance;
};

// The object the adaptors serve on the bus. A call to an adaptor's method has its context (the message,
// the delayed reply) on the object the adaptor belongs to.
class BusObject final : public QObject, public QDBusContext
{
    Q_OBJECT
};

class CommandLineAdaptor final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.dayspark.CommandLine")
public:
    CommandLineAdaptor(BusObject *parent, SingleInstance *instance)
        : QDBusAbstractAdaptor(parent)
        , m_instance(instance)
    {
    }

public slots:
    // Answers once the command has run, however long that takes: the caller waits for its outcome,
    // and the primary's loop goes on meanwhile.
    int Run(const QStringList &arguments, const QVariantMap &platformData, QString &output, QString &errors)
    {
        Q_UNUSED(output);
        Q_UNUSED(errors);
        auto *context = static_cast<BusObject *>(parent());
        context->setDelayedReply(true);
        QDBusConnection bus = context->connection();
        const QDBusMessage request = context->message();
        m_instance->receive(
            arguments, tokenOf(platformData), [bus, request](const SingleInstance::Answer &answer) {
                bus.send(request.createReply({ answer.exitCode, answer.output, answer.errors }));
            });
        return 0;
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
            auto *busObject = new BusObject;
            m_busObject = busObject;
            new FreedesktopApplicationAdaptor(busObject, this);
            new CommandLineAdaptor(busObject, this);
            if (!m_options.bus.registerObject(
                    objectPath(m_options.name), m_busObject, QDBusConnection::ExportAdaptors)) {
                delete std::exchange(m_busObject, nullptr);
                return Outcome::failed;
            }
        }
        const auto registration = bus->registerService(m_options.name,
            QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
        if (registration.isValid() && registration.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_registeredName = true;
            return Outcome::primary;
        }

        QDBusMessage call = QDBusMessage::createMethodCall(m_options.name, objectPath(m_options.name),
            QLatin1String(commandLineInterface), QStringLiteral("Run"));
        call << arguments << platformDataOf(activationToken);
        const QDBusMessage reply
            = m_options.bus.call(call, QDBus::Block, int(m_options.answerTimeout.count()));
        if (reply.type() == QDBusMessage::ReplyMessage) {
            const QVariantList values = reply.arguments();
            m_answer = { values.value(0).toInt(), values.value(1).toString(), values.value(2).toString() };
            return Outcome::handedOver;
        }
        qCDebug(lcSingleInstance) << "handing over failed:" << reply.errorName() << reply.errorMessage();
        // A primary still there has the command line, or may have: asking again could run a command
        // twice. One that left (before our call, or during it without answering) leaves its place to us.
        const QDBusError::ErrorType error = QDBusError(reply).type();
        if (error != QDBusError::ServiceUnknown && bus->isServiceRegistered(m_options.name).value())
            return Outcome::unanswered;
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
        if (const std::optional<Outcome> outcome = handOverOnSocket(arguments, activationToken))
            return *outcome;
        // The primary is starting and not listening yet, or it just ended.
        QThread::msleep(attemptPauseMs);
    }
    return Outcome::failed;
}

namespace {
// A message on the socket, either way: its length as 4 bytes (big-endian), then a JSON object. A start
// sends {arguments, token}; the primary answers {exitCode, output, errors}. The length is checked before
// anything is kept, as anyone of this user can connect.
constexpr qsizetype maximumMessage = 1 << 20;

QByteArray frame(const QJsonObject &object)
{
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    QByteArray message(4, Qt::Uninitialized);
    qToBigEndian(quint32(json.size()), message.data());
    return message + json;
}

enum class Framing { incomplete, complete, invalid };

// Takes one whole message off the socket once it has arrived.
Framing takeFrame(QLocalSocket &socket, QJsonObject &object)
{
    if (socket.bytesAvailable() < 4)
        return Framing::incomplete;
    char header[4];
    socket.peek(header, 4);
    const qsizetype length = qFromBigEndian<quint32>(header);
    if (length > maximumMessage)
        return Framing::invalid;
    if (socket.bytesAvailable() < 4 + length)
        return Framing::incomplete;
    socket.skip(4);
    const QJsonDocument document = QJsonDocument::fromJson(socket.read(length));
    if (!document.isObject())
        return Framing::invalid;
    object = document.object();
    return Framing::complete;
}

struct Message
{
    QStringList arguments;
    QString token;
};

std::optional<Message> messageOf(const QJsonObject &object)
{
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

std::optional<SingleInstance::Outcome> SingleInstance::handOverOnSocket(
    const QStringList &arguments, const QString &activationToken)
{
    QLocalSocket socket;
    socket.connectToServer(
        QDir(m_options.runtimeFolder).filePath(m_options.name + QStringLiteral(".socket")));
    if (!socket.waitForConnected(connectTimeoutMs))
        return std::nullopt;
    socket.write(frame({ { QStringLiteral("arguments"), QJsonArray::fromStringList(arguments) },
        { QStringLiteral("token"), activationToken } }));
    if (!socket.waitForBytesWritten(connectTimeoutMs))
        return std::nullopt;
    QJsonObject answer;
    for (;;) {
        const Framing framing = takeFrame(socket, answer);
        if (framing == Framing::complete)
            break;
        if (framing == Framing::invalid)
            return Outcome::unanswered;
        if (!socket.waitForReadyRead(int(m_options.answerTimeout.count()))) {
            // A primary that went away before answering is no more: this start may become it. One that
            // is still there has the command line and may yet act on it.
            if (socket.state() != QLocalSocket::ConnectedState)
                return std::nullopt;
            return Outcome::unanswered;
        }
    }
    m_answer = { answer.value(QStringLiteral("exitCode")).toInt(),
        answer.value(QStringLiteral("output")).toString(),
        answer.value(QStringLiteral("errors")).toString() };
    return Outcome::handedOver;
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QJsonObject object;
            const Framing framing = takeFrame(*socket, object);
            if (framing == Framing::incomplete)
                return;
            const auto message = messageOf(object);
            if (framing == Framing::invalid || !message) {
                socket->abort();
                return;
            }
            // The answer may come after the start that asked has gone.
            QPointer<QLocalSocket> asker(socket);
            receive(message->arguments, message->token, [asker](const Answer &answer) {
                if (!asker)
                    return;
                asker->write(frame({ { QStringLiteral("exitCode"), answer.exitCode },
                    { QStringLiteral("output"), answer.output },
                    { QStringLiteral("errors"), answer.errors } }));
                asker->flush();
            });
        });
    }
}

void SingleInstance::receive(const QStringList &arguments, const QString &activationToken, const Reply &reply)
{
    if (m_runner && m_runner(arguments, reply))
        return;
    emit activated(arguments, activationToken);
    reply({});
}

#include "singleinstance.moc"
