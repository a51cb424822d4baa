#pragma once

#include "transport.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

class Clock;

// The account's connection to its server over QNetworkAccessManager, with the rules that keep the
// password and the device safe from a broken or hostile server:
// - Basic credentials go only to the origin the user typed (scheme, host and port), checked on every
//   hop, and only over TLS unless that origin is a loopback address — otherwise nothing is sent;
// - redirects are followed here, with the same method and body (Qt's own policy turns a redirected
//   PROPFIND into a GET), a few hops at most, and a loop is an error;
// - TLS errors are never ignored; an answer is bounded in size and in time.
class NetworkTransport final : public QObject, public Transport
{
    Q_OBJECT
public:
    struct Limits
    {
        // A calendar of a few thousand countdowns is a few MiB; nothing we ask for comes near this.
        qint64 maxBodyBytes = 32 * 1024 * 1024;
        // From sending until the last byte, whatever the server does meanwhile.
        int timeoutMs = 120'000;
        int maxRedirects = 5;
    };

    // `account` is the URL the user typed; its origin is the only one that sees the credentials.
    NetworkTransport(const QUrl &account, const QString &user, const QString &password, const Clock &clock,
        QObject *parent = nullptr);
    NetworkTransport(const QUrl &account, const QString &user, const QString &password, const Clock &clock,
        Limits limits, QObject *parent = nullptr);
    ~NetworkTransport() override;

    void send(const HttpRequest &request, const QObject *context, Done done) override;

private:
    struct Exchange;
    void start(Exchange *exchange);
    void finish(Exchange *exchange, HttpResponse response);

    QNetworkAccessManager m_network;
    QUrl m_account;
    QByteArray m_authorization;
    const Clock &m_clock;
    Limits m_limits;
    QSet<Exchange *> m_pending;
};
