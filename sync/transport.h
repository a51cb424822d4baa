#pragma once

#include "httpexchange.h"

#include <functional>

class QObject;

// Sends one HTTP request and answers later on the same thread. The seam between the CalDAV client and
// the network, so tests can count requests and cut a sync at any of them.
class Transport
{
public:
    using Done = std::function<void(const HttpResponse &)>;

    virtual ~Transport() = default;
    // `done` runs exactly once, never before `send` returns, and not at all once `context` is gone.
    virtual void send(const HttpRequest &request, const QObject *context, Done done) = 0;
};
