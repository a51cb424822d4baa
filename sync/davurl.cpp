/*
 * Compares the URLs a server hands out with known ones: origins by scheme, host and port, and
 * paths by a normalized key that isWithin and sameResource both build on.
 */
#include "davurl.h"

#include <QHostAddress>

namespace {
int portOf(const QUrl &url)
{
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}
} // namespace

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b);
}

bool isLoopback(const QUrl &url)
{
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString hrefKey(const QUrl &url)
{
    QString path = url.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyDecoded);
    // Every trailing slash goes, so /cal/ and /cal give one key; the root path becomes empty.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

bool isWithin(const QUrl &url, const QUrl &collection)
{
    if (!sameOrigin(url, collection))
        return false;
    const QString inner = hrefKey(url);
    const QString outer = hrefKey(collection);
    // The added slash keeps /cal from counting /calendar as inside it.
    return inner == outer || inner.startsWith(outer + QLatin1Char('/'));
}

bool sameResource(const QUrl &a, const QUrl &b)
{
    return sameOrigin(a, b) && hrefKey(a) == hrefKey(b);
}
