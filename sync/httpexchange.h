#pragma once

#include "syncerror.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QUrl>

#include <optional>
#include <utility>

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

// One HTTP request as the CalDAV client asks for it; the transport adds what belongs to the
// connection (credentials, redirects, limits).
struct HttpRequest
{
    QByteArray method;
    QUrl url;
    HttpHeaders headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const;
};

// What came back: a status with headers and body, or `error` when no usable answer came at all.
struct HttpResponse
{
    int status = 0;
    QByteArray reason;
    HttpHeaders headers;
    QByteArray body;
    // Where the answer came from, after redirects; hrefs in the body are relative to it.
    QUrl url;
    // From a `Retry-After` header, in seconds from now.
    std::optional<qint64> retryAfterSeconds;
    std::optional<SyncError> error;

    static HttpResponse failed(SyncError error)
    {
        HttpResponse response;
        response.error = std::move(error);
        return response;
    }

    QByteArray header(const QByteArray &name) const;
    bool isSuccess() const { return !error && status >= 200 && status < 300; }
    // The error this answer stands for when it is not a success.
    SyncError failure() const;
};

// Seconds to wait from `now` by a `Retry-After` value, given as seconds or as an HTTP date; nothing when
// the value is neither. A date in the past means now.
std::optional<qint64> parseRetryAfter(const QByteArray &value, const QDateTime &now);
