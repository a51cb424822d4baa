#pragma once

#include <QString>

#include <optional>

// Why a request to the calendar server did not do what was asked, as a value the sync can branch on
// (retry later, ask for the password, read the calendar in full) and a text the settings can show.
class SyncError
{
public:
    enum class Kind {
        offline, // no answer at all: no network, the server is down, the connection broke or timed out
        wrongPassword, // 401; reported once, never retried on its own
        forbidden, // any other refusal (403 and the 4xx the sync has no answer for)
        notFound, // 404, 410
        conflict, // 412: the server's copy changed since we read it
        tokenRefused, // the server no longer knows our sync token: read the calendar in full
        serverFailed, // 5xx, 429: busy or broken; `retryAfterSeconds` when it said when to come back
        malformedAnswer, // not the XML or HTTP we asked for
        tooLarge, // an answer beyond what we are willing to hold
        insecureConnection, // the password would travel in the clear, or TLS failed
        redirectRefused, // a redirect loop, too many hops, or to something that is not HTTP
        serverEmptied, // the server holds none of the events synced with it: nothing deleted, the user
                       // decides
        storeFailed, // this device's store could not be read or written: the run stops, the store is as
                     // before
    };

    SyncError(Kind kind, QString detail = {}, int status = 0, std::optional<qint64> retryAfterSeconds = {})
        : m_kind(kind)
        , m_detail(std::move(detail))
        , m_status(status)
        , m_retryAfterSeconds(retryAfterSeconds)
    {
    }

    // The error an HTTP status stands for, when the request has no better reading of it.
    static SyncError fromStatus(
        int status, const QString &reason, std::optional<qint64> retryAfterSeconds = {});

    Kind kind() const { return m_kind; }
    // What went wrong in the server's or the network's words ("403 Forbidden", "Connection refused").
    QString detail() const { return m_detail; }
    // The HTTP status that caused it; 0 when there was none.
    int status() const { return m_status; }
    std::optional<qint64> retryAfterSeconds() const { return m_retryAfterSeconds; }
    // The state in words, for the settings and the command line.
    QString userText() const;

    bool operator==(const SyncError &) const = default;

private:
    Kind m_kind;
    QString m_detail;
    int m_status;
    std::optional<qint64> m_retryAfterSeconds;
};
