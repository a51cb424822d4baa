#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

// A tiny HTTP server on 127.0.0.1 that answers as the test scripts it: redirect loops, broken XML,
// bodies without end, a request it never answers. Keeps every request it got.
class ScriptedHttpServer final : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;

        QByteArray header(const QByteArray &name) const;
    };

    struct Answer
    {
        int status = 200;
        QList<std::pair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // Keeps sending `body` over and over and never ends (no length given).
        bool endless = false;
        // Never answers at all.
        bool silent = false;
    };

    using Script = std::function<Answer(const Request &)>;

    explicit ScriptedHttpServer(Script script, QObject *parent = nullptr);

    QUrl url(const QString &path = QStringLiteral("/")) const;
    const QList<Request> &requests() const { return m_requests; }

    static Answer xml(int status, const QByteArray &body);
    static Answer redirect(int status, const QByteArray &location);

private:
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Answer &answer);

    QTcpServer m_server;
    Script m_script;
    QList<Request> m_requests;
};
