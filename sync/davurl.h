#pragma once

#include <QString>
#include <QUrl>

// The rules for comparing the URLs a server hands out with the ones we trust.

// Same scheme, host and port (a missing port is the scheme's default).
bool sameOrigin(const QUrl &a, const QUrl &b);
// localhost, 127.0.0.0/8 or ::1: the one place a password may travel without TLS.
bool isLoopback(const QUrl &url);
// `url` in the form hrefs are compared in: dot segments resolved, percent-encoding undone, no trailing
// slash.
QString hrefKey(const QUrl &url);
// True when `url` is `collection` itself or lies inside it, on the same origin.
bool isWithin(const QUrl &url, const QUrl &collection);
bool sameResource(const QUrl &a, const QUrl &b);
