#pragma once

#include "transport.h"

#include <algorithm>

#include <QList>
#include <QMap>
#include <QObject>
#include <QTimer>

// Passes requests on to a real transport, counting and keeping each, and fails the one chosen: so a
// test sees how many requests an operation cost, and can cut a run at any of them.
class RecordingTransport final : public Transport
{
public:
    enum class Cut {
        beforeSending, // the request never reaches the server
        afterAnswer, // the server did it, but its answer is lost on the way back
    };

    explicit RecordingTransport(Transport &inner)
        : m_inner(inner)
    {
    }

    // The `request`-th request from now (1 is the next one) fails with `error`.
    void cutAt(int request, Cut cut = Cut::beforeSending,
        SyncError error = SyncError(SyncError::Kind::offline, QStringLiteral("cut by the test")))
    {
        m_cuts.insert(m_requests.size() + request, { cut, error });
    }

    // Cuts not reached yet are dropped.
    void clearCuts() { m_cuts.clear(); }

    // The most requests that were waiting for their answers at one time.
    int maxInFlight() const { return m_maxInFlight; }

    int count() const { return int(m_requests.size()); }
    const QList<HttpRequest> &requests() const { return m_requests; }
    QList<QByteArray> methods() const
    {
        QList<QByteArray> methods;
        for (const HttpRequest &request : m_requests)
            methods.append(request.method);
        return methods;
    }

    void send(const HttpRequest &request, const QObject *context, Done done) override
    {
        m_requests.append(request);
        const auto cut = m_cuts.constFind(m_requests.size());
        if (cut == m_cuts.cend()) {
            m_maxInFlight = std::max(m_maxInFlight, ++m_inFlight);
            m_inner.send(request, context, [this, done = std::move(done)](const HttpResponse &response) {
                --m_inFlight;
                done(response);
            });
            return;
        }
        const SyncError error = cut->second;
        if (cut->first == Cut::beforeSending) {
            // Later, as every answer comes; and not at all once the asker is gone.
            QTimer::singleShot(0, const_cast<QObject *>(context ? context : &m_fallbackContext),
                [done, error] { done(HttpResponse::failed(error)); });
            return;
        }
        m_inner.send(
            request, context, [done, error](const HttpResponse &) { done(HttpResponse::failed(error)); });
    }

private:
    Transport &m_inner;
    QList<HttpRequest> m_requests;
    QMap<int, std::pair<Cut, SyncError>> m_cuts;
    QObject m_fallbackContext;
    int m_inFlight = 0;
    int m_maxInFlight = 0;
};
