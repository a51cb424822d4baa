/*
 * Sends each HTTP request as an Exchange that lives on the heap from send until finish, tracked in
 * m_pending so the destructor can abort and delete any still running. send arms one deadline for
 * the whole exchange and defers start to the event loop. start builds the request, adds Basic
 * credentials only for the account's origin, and wires the reply's signals; on a redirect start
 * runs again with the next URL, so every check repeats on each hop. finish is the single exit: it
 * stops the deadline, deletes the exchange and calls the callback unless its context is gone.
 */
#include "networktransport.h"

#include "clock.h"
#include "davurl.h"

#include <QNetworkReply>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <memory>

// State of one request across all its redirect hops; owned through m_pending until finish deletes
// it.
struct NetworkTransport::Exchange
{
    HttpRequest request;
    QPointer<const QObject> context;
    // Tells a context that was never given (always answer) from one that was given and has since
    // been destroyed, which the QPointer alone cannot, since both read as null.
    bool hasContext = false;
    Done done;
    QUrl url;
    // Each URL requested so far, path-normalized, so a redirect back to any of them is caught as a
    // loop.
    QSet<QUrl> visited;
    int hops = 0;
    QByteArray body;
    QPointer<QNetworkReply> reply;
    // Set by the deadline or the size check before they abort the reply, so the finished handler
    // reports that reason instead of the abort's own error.
    std::optional<SyncError> abortedWith;
    QTimer deadline;
};

namespace {
QString sizeText(qint64 bytes)
{
    // For example 33554432 bytes gives "32.0 MiB".
    return QStringLiteral("%1 MiB").arg(double(bytes) / (1024 * 1024), 0, 'f', 1);
}
} // namespace

NetworkTransport::NetworkTransport(
    const QUrl &account, const QString &user, const QString &password, const Clock &clock, QObject *parent)
    : NetworkTransport(account, user, password, clock, Limits {}, parent)
{
}

NetworkTransport::NetworkTransport(const QUrl &account, const QString &user, const QString &password,
    const Clock &clock, Limits limits, QObject *parent)
    : QObject(parent)
    , m_account(account)
    , m_clock(clock)
    , m_limits(limits)
{
    // No header at all when both are empty; otherwise the Base64 of "user:password" in UTF-8.
    if (!user.isEmpty() || !password.isEmpty())
        m_authorization = "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
    // No redirect is followed behind our back and no credentials are cached across origins.
    m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

NetworkTransport::~NetworkTransport()
{
    // Their callbacks never run: whoever waits for them is going away with us.
    for (Exchange *exchange : std::as_const(m_pending)) {
        if (exchange->reply) {
            // Disconnected first so a finished signal from the abort does not reach finish while
            // the transport is being destroyed.
            exchange->reply->disconnect(this);
            exchange->reply->abort();
        }
    }
    qDeleteAll(m_pending);
}

void NetworkTransport::send(const HttpRequest &request, const QObject *context, Done done)
{
    auto *exchange = new Exchange;
    m_pending.insert(exchange);
    exchange->request = request;
    exchange->context = context;
    exchange->hasContext = context != nullptr;
    exchange->done = std::move(done);
    exchange->url = request.url;
    exchange->deadline.setSingleShot(true);
    // Started once here and never restarted by start, so all redirect hops share one time budget.
    connect(&exchange->deadline, &QTimer::timeout, this, [exchange] {
        exchange->abortedWith = SyncError(SyncError::Kind::offline, tr("The server did not answer in time"));
        if (exchange->reply)
            exchange->reply->abort();
    });
    exchange->deadline.start(m_limits.timeoutMs);
    // Answer later even when refusing at once, as a network answer would.
    QTimer::singleShot(0, this, [this, exchange] { start(exchange); });
}

void NetworkTransport::start(Exchange *exchange)
{
    const QUrl url = exchange->url;
    const QString scheme = url.scheme().toLower();
    // Runs on every hop, so a redirect to a scheme other than http or https is refused as well.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        finish(exchange,
            HttpResponse::failed(SyncError(SyncError::Kind::redirectRefused, url.toDisplayString())));
        return;
    }
    exchange->visited.insert(url.adjusted(QUrl::NormalizePathSegments));

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Inactivity on its own; the deadline bounds the whole exchange.
    request.setTransferTimeout(m_limits.timeoutMs);
    for (const auto &[name, value] : exchange->request.headers)
        request.setRawHeader(name, value);
    // The origin test runs per hop: a redirect to another scheme, host or port gets no
    // Authorization header at all.
    if (!m_authorization.isEmpty() && sameOrigin(url, m_account)) {
        // Plain http to the account's origin is refused outright rather than sent, unless the host
        // is a loopback address.
        if (scheme != QLatin1String("https") && !isLoopback(url)) {
            finish(exchange,
                HttpResponse::failed(SyncError(SyncError::Kind::insecureConnection,
                    tr("the password would be sent unencrypted to %1; use an https:// address")
                        .arg(url.host()))));
            return;
        }
        request.setRawHeader("Authorization", m_authorization);
    }

    QNetworkReply *reply
        = m_network.sendCustomRequest(request, exchange->request.method, exchange->request.body);
    exchange->reply = reply;
    // Cleared because a redirect reuses the exchange, and the previous hop's body must not prefix
    // the new one.
    exchange->body.clear();
    // Returns true and aborts once the size passes maxBodyBytes: with the default 32 MiB, 30 MiB
    // buffered plus a 3 MiB chunk aborts. After a first abort it returns false, so the error is
    // recorded once.
    auto tooLarge = [this, exchange, reply](qint64 size) {
        if (size <= m_limits.maxBodyBytes || exchange->abortedWith)
            return false;
        exchange->abortedWith = SyncError(SyncError::Kind::tooLarge,
            tr("more than %1 from %2").arg(sizeText(m_limits.maxBodyBytes), exchange->url.host()));
        reply->abort();
        return true;
    };
    // A declared Content-Length over the limit aborts before any of the body is read.
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, tooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            tooLarge(length.toLongLong());
    });
    connect(reply, &QNetworkReply::readyRead, this, [exchange, reply, tooLarge] {
        if (exchange->abortedWith)
            return;
        const QByteArray chunk = reply->readAll();
        // A chunk that would cross the limit is dropped, not appended.
        if (!tooLarge(exchange->body.size() + chunk.size()))
            exchange->body += chunk;
    });
    connect(reply, &QNetworkReply::finished, this, [this, exchange, reply] {
        // deleteLater rather than delete, because this runs inside the reply's own signal.
        reply->deleteLater();
        exchange->reply = nullptr;
        if (exchange->abortedWith) {
            finish(exchange, HttpResponse::failed(*exchange->abortedWith));
            return;
        }
        // Picks up whatever readyRead had not yet taken.
        exchange->body += reply->readAll();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // No status code means no HTTP answer arrived at all.
        if (!status.isValid()) {
            // A certificate we cannot trust is never ignored: it may be someone in between.
            const auto kind = reply->error() == QNetworkReply::SslHandshakeFailedError
                ? SyncError::Kind::insecureConnection
                : SyncError::Kind::offline;
            finish(exchange, HttpResponse::failed(SyncError(kind, reply->errorString())));
            return;
        }
        HttpResponse response;
        response.status = status.toInt();
        response.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
        for (const auto &header : reply->rawHeaderPairs())
            response.headers.append(header);
        response.url = exchange->url;
        response.body = std::move(exchange->body);
        if (const QByteArray retry = response.header("Retry-After"); !retry.isEmpty())
            response.retryAfterSeconds = parseRetryAfter(retry, m_clock.now());

        const bool redirect = response.status == 301 || response.status == 302 || response.status == 303
            || response.status == 307 || response.status == 308;
        const QByteArray location = response.header("Location");
        // A redirect status without a Location header is handed to the caller as an ordinary
        // answer.
        if (!redirect || location.isEmpty()) {
            finish(exchange, std::move(response));
            return;
        }
        // Resolved against the current hop's URL, so a relative Location such as /dav/ works.
        const QUrl next = exchange->url.resolved(QUrl::fromEncoded(location.trimmed()));
        if (exchange->visited.contains(next.adjusted(QUrl::NormalizePathSegments))) {
            finish(exchange,
                HttpResponse::failed(SyncError(SyncError::Kind::redirectRefused,
                    tr("the server redirects in a loop at %1").arg(next.toDisplayString()))));
            return;
        }
        // With maxRedirects 5, the sixth redirect makes hops 6 and is refused; the loop check
        // above runs first.
        if (++exchange->hops > m_limits.maxRedirects) {
            finish(exchange,
                HttpResponse::failed(SyncError(SyncError::Kind::redirectRefused,
                    tr("more than %n redirects", nullptr, m_limits.maxRedirects))));
            return;
        }
        // The same method and body again: a PROPFIND that turned into a GET would read a web page.
        exchange->url = next;
        // start repeats the scheme and credential checks for the new URL before anything is sent.
        start(exchange);
    });
}

void NetworkTransport::finish(Exchange *exchange, HttpResponse response)
{
    m_pending.remove(exchange);
    // Owning it here deletes the exchange on every return path, including after the callback has
    // run.
    std::unique_ptr<Exchange> owned(exchange);
    owned->deadline.stop();
    // A response without a valid URL takes the exchange's current one, the last hop tried.
    if (!response.url.isValid())
        response.url = owned->url;
    // A context that was given and is gone means nobody waits: the callback is skipped.
    if (owned->hasContext && !owned->context)
        return;
    owned->done(response);
}
