/*
 * Header lookup and error mapping for the HTTP request and response types, and parsing of
 * Retry-After values.
 */
#include "httpexchange.h"

#include <QDateTime>
#include <QLocale>

namespace {
QByteArray findHeader(const HttpHeaders &headers, const QByteArray &name)
{
    // Names match without regard to case and the first match wins; an absent header and an empty
    // one both give an empty value.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}
} // namespace

QByteArray HttpRequest::header(const QByteArray &name) const
{
    return findHeader(headers, name);
}

QByteArray HttpResponse::header(const QByteArray &name) const
{
    return findHeader(headers, name);
}

SyncError HttpResponse::failure() const
{
    // A transport error wins over any status.
    if (error)
        return *error;
    return SyncError::fromStatus(status, QString::fromLatin1(reason), retryAfterSeconds);
}

std::optional<qint64> parseRetryAfter(const QByteArray &value, const QDateTime &now)
{
    const QByteArray trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return {};
    bool number = false;
    const qint64 seconds = trimmed.toLongLong(&number);
    // A negative number gives nothing; 120 gives 120.
    if (number)
        return seconds < 0 ? std::optional<qint64>() : seconds;
    // HTTP dates are always in GMT, in English, in this one preferred form (RFC 9110 §5.6.7).
    QDateTime date = QLocale::c().toDateTime(
        QString::fromLatin1(trimmed), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (!date.isValid())
        return {};
    // The parsed time counts as local, so it is relabelled as UTC without shifting its fields; a
    // date in the past clamps to zero.
    date.setTimeSpec(Qt::UTC);
    return std::max<qint64>(0, now.secsTo(date));
}
