#pragma once

#include "davnames.h"
#include "davresult.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QUrl>

// One property of one resource in a multistatus answer.
struct DavProperty
{
    // The status of the propstat it came in (200, 404, ...).
    int status = 0;
    // Its text, e.g. a display name, an ETag, a calendar's data.
    QString text;
    // Its hrefs (a principal, a home set), resolved; hrefs on another origin are left out.
    QList<QUrl> hrefs;
    // The elements inside it at any depth: resource types, supported reports.
    QList<DavName> elements;
    // The `name` attributes inside it: supported calendar components.
    QStringList names;

    bool found() const { return status >= 200 && status < 300; }
    bool contains(const QString &space, const QString &local) const
    {
        return elements.contains(DavName { space, local });
    }
};

// One `response` element: a resource with its properties, or a resource with a status of its own (a
// member removed since a sync token, a multiget item that is not there).
struct DavResponse
{
    QUrl href;
    int status = 0;
    QHash<DavName, DavProperty> properties;

    // The property only if it was found (a 404 propstat does not count).
    const DavProperty *property(const QString &space, const QString &local) const;
    QString text(const QString &space, const QString &local) const;
};

struct MultiStatus
{
    QList<DavResponse> responses;
    // The collection's new token, when the answer was to a sync-collection report.
    QString syncToken;
    // Hrefs that pointed outside what was asked for (another origin, outside the collection): a broken
    // or hostile server. Never fetched, never written; counted so the sync can say so.
    int ignoredHrefs = 0;
};

// Bounds a hostile answer cannot pass, whatever it holds.
struct MultiStatusLimits
{
    int maxDepth = 64;
    int maxResponses = 100'000;
    qsizetype maxTextLength = 4 * 1024 * 1024;
};

// Reads a 207 answer. Hrefs are resolved against `requestUrl`; responses outside `scope` (its origin and
// path, the collection itself included) are dropped and counted. An empty scope keeps every response on
// the request's origin.
DavResult<MultiStatus> parseMultiStatus(const QByteArray &xml, const QUrl &requestUrl, const QUrl &scope = {},
    const MultiStatusLimits &limits = {});
