/*
 * Parses HTTP/1.1 requests off each accepted socket, records them, and writes whatever the test's
 * script returns. A partly received request is kept in a socket property until the rest arrives,
 * so several requests can share one connection.
 */
#include "scriptedhttpserver.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

// Case-insensitive; the first match wins, and an absent header gives an empty array.
QByteArray ScriptedHttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

ScriptedHttpServer::ScriptedHttpServer(Script script, QObject *parent)
    : QObject(parent)
    , m_script(std::move(script))
{
    // Port 0 lets the system pick a free port, which url() reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // Parented to the server so sockets still open are destroyed with it; a disconnected
            // one is deleted sooner.
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl ScriptedHttpServer::url(const QString &path) const
{
    // `path` is appended as it stands, so it needs its leading slash.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

ScriptedHttpServer::Answer ScriptedHttpServer::xml(int status, const QByteArray &body)
{
    return { status, { { "Content-Type", "application/xml; charset=utf-8" } }, body, false, false };
}

ScriptedHttpServer::Answer ScriptedHttpServer::redirect(int status, const QByteArray &location)
{
    return { status, { { "Location", location } }, {}, false, false };
}

void ScriptedHttpServer::read(QTcpSocket *socket)
{
    // Requests on one connection are read one after another; what is not complete yet waits.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    // Each pass takes one complete request from the front of the buffer. With the blank line at
    // offset 40 and Content-Length 10, it waits until at least 54 bytes are buffered, then removes
    // exactly those 54.
    for (;;) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            break;
        // Split on bare newlines; trimming strips the carriage returns.
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        Request request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines.at(i).indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = lines.at(i).left(colon).trimmed();
            const QByteArray value = lines.at(i).mid(colon + 1).trimmed();
            request.headers.append({ name, value });
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        // The headers are in but the body is short, so everything is kept and parsed again on the
        // next readyRead.
        if (buffer.size() < end + 4 + length)
            break;
        request.body = buffer.mid(end + 4, length);
        buffer.remove(0, end + 4 + length);
        m_requests.append(request);
        answer(socket, m_script(request));
    }
    socket->setProperty("buffer", buffer);
}

void ScriptedHttpServer::answer(QTcpSocket *socket, const Answer &answer)
{
    // Nothing is written and the connection stays open, so the client waits until it gives up.
    if (answer.silent)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Scripted\r\n";
    for (const auto &[name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    // With no Content-Length, only a closed connection could end the body. A zero-interval timer
    // owned by the socket tops up the write buffer while fewer than four copies of the body are
    // pending.
    if (answer.endless) {
        socket->write(head + "Connection: close\r\n\r\n");
        QPointer<QTcpSocket> guard(socket);
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [guard, body = answer.body] {
            if (guard && guard->bytesToWrite() < 4 * body.size())
                guard->write(body);
        });
        timer->start(0);
        return;
    }
    socket->write(
        head + "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body);
}
