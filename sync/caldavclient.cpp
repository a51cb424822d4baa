/*
 * Speaks CalDAV over a Transport and answers each call through a Reply callback, as a value or a
 * SyncError. Discovery chains PROPFINDs: the typed URL first, then the well-known URL, then the
 * principal, down to the calendar home, whose calendars are listed. Other operations create and
 * mark calendars, fetch changes with sync-collection REPORTs, list items, fetch item data in
 * multiget batches, and write or delete items under ETag conditions. Operations that need several
 * requests keep their progress in a shared SyncRun or MultigetRun, captured by each callback so it
 * lives until the final reply. Multistatus bodies are parsed by parseMultiStatus, scoped to the
 * URL the answer is about.
 */
#include "caldavclient.h"

#include "davrequestbodies.h"
#include "davurl.h"
#include "transport.h"

#include <QHash>
#include <QUuid>

#include <memory>

namespace {
// Names in the DAV namespace from a Latin-1 local name; caldav below does the same for the CalDAV
// namespace.
DavName dav(const char *local)
{
    return { DavNamespace::dav, QString::fromLatin1(local) };
}

DavName caldav(const char *local)
{
    return { DavNamespace::caldav, QString::fromLatin1(local) };
}

// The app's own property, written by MKCALENDAR and PROPPATCH, by which calendarFrom recognises
// calendars this app created.
const DavName markProperty { DavNamespace::dayspark, DavRequestBodies::markName };

// Everything calendarFrom reads, so a listing or a read-back after creation gets all of a
// calendar's fields in one request.
QList<DavName> calendarProperties()
{
    return { dav("resourcetype"), dav("displayname"), caldav("supported-calendar-component-set"),
        dav("sync-token"), { DavNamespace::calendarServer, QStringLiteral("getctag") },
        dav("supported-report-set"), markProperty };
}

// Gives nothing unless resourcetype holds caldav:calendar, so plain collections and the home
// itself drop out of a depth-1 listing. Absent optional properties leave the CalendarInfo defaults
// in place, and the two report flags are set only when the server lists its supported reports.
std::optional<CalendarInfo> calendarFrom(const DavResponse &response)
{
    const DavProperty *type = response.property(DavNamespace::dav, QStringLiteral("resourcetype"));
    if (!type || !type->contains(DavNamespace::caldav, QStringLiteral("calendar")))
        return {};
    CalendarInfo calendar;
    calendar.url = response.href;
    calendar.displayName = response.text(DavNamespace::dav, QStringLiteral("displayname"));
    if (const DavProperty *components
        = response.property(DavNamespace::caldav, QStringLiteral("supported-calendar-component-set")))
        calendar.components = components->names;
    calendar.syncToken = response.text(DavNamespace::dav, QStringLiteral("sync-token"));
    calendar.ctag = response.text(DavNamespace::calendarServer, QStringLiteral("getctag"));
    if (const DavProperty *reports
        = response.property(DavNamespace::dav, QStringLiteral("supported-report-set"))) {
        calendar.supportsSyncCollection
            = reports->contains(DavNamespace::dav, QStringLiteral("sync-collection"));
        calendar.supportsMultiget
            = reports->contains(DavNamespace::caldav, QStringLiteral("calendar-multiget"));
    }
    // An empty text (a server that dropped the unknown property) never equals markValue, so such a
    // calendar counts as unmarked.
    calendar.marked
        = response.text(DavNamespace::dayspark, DavRequestBodies::markName) == DavRequestBodies::markValue;
    return calendar;
}

// Failures that asking elsewhere cannot mend: the same would happen there.
bool isFinal(const SyncError &error)
{
    // discover and findPrincipalAtWellKnown stop on these kinds; any other failure sends them on
    // to the next URL.
    switch (error.kind()) {
    case SyncError::Kind::offline:
    case SyncError::Kind::wrongPassword:
    case SyncError::Kind::insecureConnection:
    case SyncError::Kind::redirectRefused:
    case SyncError::Kind::tooLarge:
        return true;
    default:
        return false;
    }
}

// The first response that carries the property with at least one href wins. Otherwise the result
// is an invalid QUrl, which callers test with isValid.
QUrl firstHref(const MultiStatus &answer, const DavName &name)
{
    for (const DavResponse &response : answer.responses) {
        if (const DavProperty *property = response.property(name.space, name.local);
            property && !property->hrefs.isEmpty())
            return property->hrefs.constFirst();
    }
    return {};
}

// A strong ETag, or nothing: a weak one never matches in If-Match.
QByteArray strongEtag(const QByteArray &etag)
{
    // Trimmed first, so surrounding whitespace cannot hide the prefix: W/"abc" gives an empty
    // array, while "abc" is kept as it is.
    const QByteArray trimmed = etag.trimmed();
    return trimmed.startsWith("W/") ? QByteArray() : trimmed;
}

// The Depth header is sent only when given, so MKCALENDAR, PROPPATCH and the sync-collection
// REPORT go without one.
HttpRequest davRequest(
    const QByteArray &method, const QUrl &url, const QByteArray &body, const char *depth = nullptr)
{
    HttpRequest request { method, url, { { "Content-Type", "application/xml; charset=utf-8" } }, body };
    if (depth)
        request.headers.append({ QByteArray("Depth"), QByteArray(depth) });
    return request;
}
} // namespace

// One sync-collection run across all its continuation requests. sentToken moves to each answer's
// token, and changes accumulates over every answer.
struct CalDavClient::SyncRun
{
    QUrl calendar;
    QString sentToken;
    Reply<SyncChanges> reply;
    SyncChanges changes;
    // By href: the latest of what the answers so far said about it.
    QHash<QString, qsizetype> changedIndex;
};

// One multiget run: pending holds the resolved URLs still to ask, drained batch by batch, and
// result gathers every batch's items.
struct CalDavClient::MultigetRun
{
    QUrl calendar;
    QList<QUrl> pending;
    Reply<MultigetResult> reply;
    MultigetResult result;
};

CalDavClient::CalDavClient(Transport &transport, QObject *parent)
    : QObject(parent)
    , m_transport(transport)
{
}

void CalDavClient::send(HttpRequest request, std::function<void(const HttpResponse &)> done)
{
    m_transport.send(request, this, std::move(done));
}

// A nonzero depth becomes "1", zero becomes "0". A success other than 207 counts as a malformed
// answer, a failure passes on response.failure(), and scope tells parseMultiStatus which hrefs
// belong.
void CalDavClient::propfind(
    const QUrl &url, int depth, const QList<DavName> &properties, const QUrl &scope, Reply<MultiStatus> reply)
{
    send(davRequest("PROPFIND", url, DavRequestBodies::propfind(properties), depth ? "1" : "0"),
        [reply, scope](const HttpResponse &response) {
            if (response.status != 207) {
                if (response.isSuccess())
                    reply(SyncError(SyncError::Kind::malformedAnswer,
                        tr("expected a multistatus answer, got %1").arg(response.status)));
                else
                    reply(response.failure());
                return;
            }
            reply(parseMultiStatus(response.body, response.url, scope));
        });
}

// Asks the typed URL for the calendar properties together with the principal and home set. A
// principal is preferred over a home set; a non-final failure, or neither property, moves on to
// the well-known URL.
void CalDavClient::discover(const QUrl &typed, Reply<Discovery> reply)
{
    QList<DavName> properties = calendarProperties();
    properties << dav("current-user-principal") << caldav("calendar-home-set");
    propfind(typed, 0, properties, {}, [this, typed, reply](const DavResult<MultiStatus> &answer) {
        if (!answer.ok()) {
            if (isFinal(answer.error()))
                reply(answer.error());
            else
                findPrincipalAtWellKnown(typed, reply);
            return;
        }
        if (const QUrl principal = firstHref(answer.value(), dav("current-user-principal"));
            principal.isValid()) {
            discoverFromPrincipal(principal, reply);
            return;
        }
        if (const QUrl home = firstHref(answer.value(), caldav("calendar-home-set")); home.isValid()) {
            // Reached without a principal, so Discovery carries an empty one, along with the hrefs
            // this answer ignored.
            discoverHome({}, home, answer.value().ignoredHrefs, reply);
            return;
        }
        findPrincipalAtWellKnown(typed, reply);
    });
}

void CalDavClient::findPrincipalAtWellKnown(const QUrl &typed, Reply<Discovery> reply)
{
    const QUrl wellKnown = typed.resolved(QUrl(QStringLiteral("/.well-known/caldav")));
    propfind(wellKnown, 0, { dav("current-user-principal") }, {},
        [this, typed, reply](const DavResult<MultiStatus> &answer) {
            if (!answer.ok() && isFinal(answer.error())) {
                reply(answer.error());
                return;
            }
            const QUrl principal
                = answer.ok() ? firstHref(answer.value(), dav("current-user-principal")) : QUrl();
            if (principal.isValid())
                discoverFromPrincipal(principal, reply);
            else
                discoverHome({}, typed, 0, reply); // no principals: the URL as it is
        });
}

// Any failure here goes straight to the caller; no further place is tried.
void CalDavClient::discoverFromPrincipal(const QUrl &principal, Reply<Discovery> reply)
{
    propfind(principal, 0, { caldav("calendar-home-set") }, {},
        [this, principal, reply](const DavResult<MultiStatus> &answer) {
            if (!answer.ok()) {
                reply(answer.error());
                return;
            }
            const QUrl home = firstHref(answer.value(), caldav("calendar-home-set"));
            // A principal without a home set keeps its calendars under itself.
            discoverHome(principal, home.isValid() ? home : principal, answer.value().ignoredHrefs, reply);
        });
}

// Wraps the listing of the home into a Discovery; principal is an empty QUrl when none was found.
void CalDavClient::discoverHome(
    const QUrl &principal, const QUrl &home, int ignoredHrefs, Reply<Discovery> reply)
{
    listCalendars(
        home, [principal, home, ignoredHrefs, reply](const DavResult<QList<CalendarInfo>> &calendars) {
            if (!calendars.ok()) {
                reply(calendars.error());
                return;
            }
            reply(Discovery { principal, home, calendars.value(), ignoredHrefs });
        });
}

// A depth-1 PROPFIND scoped to the home; calendarFrom drops every response that is not a calendar.
void CalDavClient::listCalendars(const QUrl &home, Reply<QList<CalendarInfo>> reply)
{
    propfind(home, 1, calendarProperties(), home, [reply](const DavResult<MultiStatus> &answer) {
        if (!answer.ok()) {
            reply(answer.error());
            return;
        }
        QList<CalendarInfo> calendars;
        for (const DavResponse &response : answer.value().responses) {
            if (auto calendar = calendarFrom(response))
                calendars.append(std::move(*calendar));
        }
        reply(calendars);
    });
}

// Only calendars that take events count. When any of them is marked, only the marked ones are
// returned: one marked and two with calendarName give just the marked one. When none is marked,
// the named ones are returned, which may be an empty list.
QList<CalendarInfo> CalDavClient::ourCalendars(const QList<CalendarInfo> &calendars)
{
    QList<CalendarInfo> marked;
    QList<CalendarInfo> named;
    for (const CalendarInfo &calendar : calendars) {
        if (!calendar.takesEvents())
            continue;
        if (calendar.marked)
            marked.append(calendar);
        else if (calendar.displayName == calendarName)
            named.append(calendar);
    }
    // Servers that drop unknown properties keep no mark: then the name is all there is to go by.
    return marked.isEmpty() ? named : marked;
}

void CalDavClient::createCalendar(const QUrl &home, Reply<CalendarInfo> reply)
{
    // Without the trailing slash, resolving would replace the last segment: home /cal/user with
    // "x/" would give /cal/x/ rather than /cal/user/x/.
    QUrl base = home;
    if (!base.path().endsWith(QLatin1Char('/')))
        base.setPath(base.path() + QLatin1Char('/'));
    // A fresh name: two devices creating at once make two calendars rather than one overwriting the other.
    const QUrl url
        = base.resolved(QUrl(QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('/')));
    makeCalendar(url, true, std::move(reply));
}

// After a successful MKCALENDAR, reads the calendar back so the reply holds the server's view of
// it. That read must find a calendar response for the same resource, or the reply is
// malformedAnswer.
void CalDavClient::makeCalendar(const QUrl &url, bool withMark, Reply<CalendarInfo> reply)
{
    send(davRequest("MKCALENDAR", url, DavRequestBodies::mkcalendar(calendarName, withMark)),
        [this, url, withMark, reply](const HttpResponse &response) {
            if (!response.isSuccess()) {
                // A server may refuse the whole calendar over a property it does not know; ours is only
                // a convenience, the name finds the calendar too.
                if (withMark && !response.error && response.status >= 400 && response.status < 500
                    && response.status != 401)
                    makeCalendar(url, false, reply);
                else
                    reply(response.failure());
                return;
            }
            propfind(url, 0, calendarProperties(), url, [url, reply](const DavResult<MultiStatus> &answer) {
                if (!answer.ok()) {
                    reply(answer.error());
                    return;
                }
                for (const DavResponse &response : answer.value().responses) {
                    if (auto calendar = calendarFrom(response);
                        calendar && sameResource(calendar->url, url)) {
                        reply(*calendar);
                        return;
                    }
                }
                reply(SyncError(SyncError::Kind::malformedAnswer,
                    tr("the new calendar is not a calendar: %1").arg(url.toDisplayString())));
            });
        });
}

// Replies whether the server kept the mark. Any success other than 207 counts as kept; a 207 is
// parsed, and the mark is kept when any response reports the mark property as found.
void CalDavClient::markCalendar(const QUrl &calendar, Reply<bool> reply)
{
    send(davRequest("PROPPATCH", calendar, DavRequestBodies::proppatchMark()),
        [calendar, reply](const HttpResponse &response) {
            if (!response.isSuccess()) {
                reply(response.failure());
                return;
            }
            // 207 says per property whether it was kept.
            bool kept = response.status != 207;
            if (!kept) {
                const auto answer = parseMultiStatus(response.body, response.url, calendar);
                if (!answer.ok()) {
                    reply(answer.error());
                    return;
                }
                for (const DavResponse &item : answer.value().responses)
                    kept = kept || item.properties.value(markProperty).found();
            }
            reply(kept);
        });
}

// An empty token skips the token-refused checks in continueSync, so its failures arrive as
// ordinary ones.
void CalDavClient::syncCollection(const QUrl &calendar, const QString &token, Reply<SyncChanges> reply)
{
    auto run = std::make_shared<SyncRun>();
    run->calendar = calendar;
    run->sentToken = token;
    run->reply = std::move(reply);
    continueSync(run);
}

void CalDavClient::continueSync(std::shared_ptr<SyncRun> run)
{
    send(davRequest("REPORT", run->calendar, DavRequestBodies::syncCollection(run->sentToken)),
        [this, run](const HttpResponse &response) {
            // These checks come before the 207 test, so with a token a 500 becomes tokenRefused
            // rather than a plain failure, and the caller can start over without one.
            if (!response.error && !run->sentToken.isEmpty()) {
                // Radicale refuses a token it does not know with 403 and the DAV:valid-sync-token
                // precondition; Xandikos fails with 500. Either way the token is useless now.
                const bool precondition
                    = (response.status == 403 || response.status == 409 || response.status == 400)
                    && response.body.contains("valid-sync-token");
                if (precondition || response.status == 500) {
                    run->reply(SyncError(SyncError::Kind::tokenRefused,
                        QStringLiteral("%1 %2")
                            .arg(response.status)
                            .arg(QString::fromLatin1(response.reason)),
                        response.status));
                    return;
                }
            }
            if (response.status != 207) {
                run->reply(response.isSuccess() ? SyncError(SyncError::Kind::malformedAnswer,
                               tr("expected a multistatus answer, got %1").arg(response.status))
                                                : response.failure());
                return;
            }
            const auto answer = parseMultiStatus(response.body, response.url, run->calendar);
            if (!answer.ok()) {
                run->reply(answer.error());
                return;
            }
            // Continuations merge into the same changes; hrefs are compared by hrefKey, so the
            // last answer about an href wins. An href reported changed and later 404 ends up only
            // in removed, and the reverse holds too.
            SyncChanges &changes = run->changes;
            changes.ignoredHrefs += answer.value().ignoredHrefs;
            bool truncated = false;
            for (const DavResponse &item : answer.value().responses) {
                // The calendar's own entry carries no item; a 507 status on it means the server
                // cut the answer short.
                if (sameResource(item.href, run->calendar)) {
                    truncated = truncated || item.status == 507;
                    continue;
                }
                const QString key = hrefKey(item.href);
                if (item.status == 404 || item.status == 410) {
                    changes.changed.removeIf([&](const ItemVersion &v) { return hrefKey(v.href) == key; });
                    if (!changes.removed.contains(item.href))
                        changes.removed.append(item.href);
                    continue;
                }
                const QString etag = item.text(DavNamespace::dav, QStringLiteral("getetag"));
                // An item without an ETag is left out of both lists.
                if (etag.isEmpty())
                    continue;
                changes.removed.removeIf([&](const QUrl &url) { return hrefKey(url) == key; });
                changes.changed.removeIf([&](const ItemVersion &v) { return hrefKey(v.href) == key; });
                changes.changed.append({ item.href, etag.toUtf8() });
            }
            // Every answer must carry a token, the final one included, because it becomes newToken
            // or the next request's token.
            const QString token = answer.value().syncToken;
            if (token.isEmpty()) {
                run->reply(SyncError(SyncError::Kind::malformedAnswer, tr("the answer has no sync token")));
                return;
            }
            changes.newToken = token;
            if (!truncated) {
                run->reply(changes);
                return;
            }
            // Cut short: go on from where the answer stopped, as long as it moves on.
            if (token == run->sentToken) {
                run->reply(SyncError(SyncError::Kind::malformedAnswer,
                    tr("the server cut its answer short without progress")));
                return;
            }
            // continuations counts the extra requests after the first.
            ++changes.continuations;
            run->sentToken = token;
            continueSync(run);
        });
}

// Replies with the texts from the calendar's own response, empty where the server gave none. It is
// malformedAnswer when no response is about the calendar.
void CalDavClient::collectionState(const QUrl &calendar, Reply<CollectionState> reply)
{
    propfind(calendar, 0, { dav("sync-token"), { DavNamespace::calendarServer, QStringLiteral("getctag") } },
        calendar, [calendar, reply](const DavResult<MultiStatus> &answer) {
            if (!answer.ok()) {
                reply(answer.error());
                return;
            }
            for (const DavResponse &response : answer.value().responses) {
                if (sameResource(response.href, calendar)) {
                    reply(CollectionState { response.text(DavNamespace::dav, QStringLiteral("sync-token")),
                        response.text(DavNamespace::calendarServer, QStringLiteral("getctag")) });
                    return;
                }
            }
            reply(SyncError(SyncError::Kind::malformedAnswer, tr("the answer is not about the calendar")));
        });
}

// Skips the calendar itself and any subcollection. An item without an ETag is left out of items,
// and only the parser's count goes into ignoredHrefs.
void CalDavClient::listItems(const QUrl &calendar, Reply<ItemListing> reply)
{
    propfind(calendar, 1, { dav("getetag"), dav("resourcetype") }, calendar,
        [calendar, reply](const DavResult<MultiStatus> &answer) {
            if (!answer.ok()) {
                reply(answer.error());
                return;
            }
            ItemListing listing;
            listing.ignoredHrefs = answer.value().ignoredHrefs;
            for (const DavResponse &response : answer.value().responses) {
                const DavProperty *type
                    = response.property(DavNamespace::dav, QStringLiteral("resourcetype"));
                if (sameResource(response.href, calendar)
                    || (type && type->contains(DavNamespace::dav, QStringLiteral("collection"))))
                    continue;
                if (const QString etag = response.text(DavNamespace::dav, QStringLiteral("getetag"));
                    !etag.isEmpty())
                    listing.items.append({ response.href, etag.toUtf8() });
            }
            reply(listing);
        });
}

// Hrefs are resolved against the calendar. One that lies outside it, or is the calendar itself, is
// counted in ignoredHrefs and never requested.
void CalDavClient::multiget(const QUrl &calendar, const QList<QUrl> &hrefs, Reply<MultigetResult> reply)
{
    auto run = std::make_shared<MultigetRun>();
    run->calendar = calendar;
    run->reply = std::move(reply);
    for (const QUrl &href : hrefs) {
        const QUrl url = calendar.resolved(href);
        if (isWithin(url, calendar) && !sameResource(url, calendar))
            run->pending.append(url);
        else
            ++run->result.ignoredHrefs;
    }
    // Answer later even when there is nothing to ask, as every operation does.
    QMetaObject::invokeMethod(
        this, [this, run] { nextMultiget(run); }, Qt::QueuedConnection);
}

// Sends one batch per call and recurses from the reply until pending is empty. With a batch size
// of 2, five hrefs go as 2, 2 and 1, and requests ends at 3. A failed batch replies with its error
// alone, so items from earlier batches are not delivered.
void CalDavClient::nextMultiget(std::shared_ptr<MultigetRun> run)
{
    if (run->pending.isEmpty()) {
        run->reply(run->result);
        return;
    }
    const QList<QUrl> batch = run->pending.first(std::min<qsizetype>(multigetBatchSize, run->pending.size()));
    run->pending.remove(0, batch.size());
    ++run->result.requests;
    send(davRequest("REPORT", run->calendar, DavRequestBodies::calendarMultiget(batch), "1"),
        [this, run, batch](const HttpResponse &response) {
            if (response.status != 207) {
                run->reply(response.isSuccess() ? SyncError(SyncError::Kind::malformedAnswer,
                               tr("expected a multistatus answer, got %1").arg(response.status))
                                                : response.failure());
                return;
            }
            const auto answer = parseMultiStatus(response.body, response.url, run->calendar);
            if (!answer.ok()) {
                run->reply(answer.error());
                return;
            }
            run->result.ignoredHrefs += answer.value().ignoredHrefs;
            // Keyed by hrefKey, so a differently encoded href in the answer still matches, while
            // the result keeps the URL as asked. An entry is erased on its first match, so a
            // repeated response counts as ignored.
            QHash<QString, QUrl> asked;
            for (const QUrl &url : batch)
                asked.insert(hrefKey(url), url);
            for (const DavResponse &item : answer.value().responses) {
                const QString key = hrefKey(item.href);
                const auto found = asked.constFind(key);
                if (found == asked.cend()) {
                    ++run->result.ignoredHrefs; // not what we asked for
                    continue;
                }
                const DavProperty *data
                    = item.property(DavNamespace::caldav, QStringLiteral("calendar-data"));
                // Left in asked, so the loop below reports it as missing.
                if (!data)
                    continue; // reported missing below
                run->result.items.append({ *found,
                    item.text(DavNamespace::dav, QStringLiteral("getetag")).toUtf8(), data->text.toUtf8() });
                asked.erase(found);
            }
            for (const QUrl &url : batch) {
                if (asked.contains(hrefKey(url)))
                    run->result.missing.append(url);
            }
            nextMultiget(run);
        });
}

// If-None-Match * makes the server refuse the PUT when something already exists at that URL,
// rather than overwrite it.
void CalDavClient::create(const QUrl &item, const QByteArray &icalendar, Reply<WriteResult> reply)
{
    put(item, icalendar, "If-None-Match", "*", std::move(reply));
}

void CalDavClient::update(
    const QUrl &item, const QByteArray &icalendar, const QByteArray &etag, Reply<WriteResult> reply)
{
    // The write succeeds only while the server's copy still has this ETag.
    put(item, icalendar, "If-Match", etag, std::move(reply));
}

void CalDavClient::put(const QUrl &item, const QByteArray &icalendar, const QByteArray &condition,
    const QByteArray &value, Reply<WriteResult> reply)
{
    HttpRequest request { "PUT", item,
        { { "Content-Type", "text/calendar; charset=utf-8" }, { condition, value } }, icalendar };
    send(request, [reply](const HttpResponse &response) {
        if (!response.isSuccess()) {
            reply(response.failure());
            return;
        }
        // The ETag is empty when the server sent none or a weak one.
        reply(WriteResult { strongEtag(response.header("ETag")) });
    });
}

// A 404 or 410 without a transport error counts as already gone and gives RemoveResult false; a
// success gives true, and anything else gives the failure.
void CalDavClient::remove(const QUrl &item, const QByteArray &etag, Reply<RemoveResult> reply)
{
    HttpRequest request { "DELETE", item, { { "If-Match", etag } }, {} };
    send(request, [reply](const HttpResponse &response) {
        if (!response.error && (response.status == 404 || response.status == 410)) {
            reply(RemoveResult { false });
            return;
        }
        if (!response.isSuccess()) {
            reply(response.failure());
            return;
        }
        reply(RemoveResult { true });
    });
}

QUrl CalDavClient::itemUrl(const QUrl &calendar, const QString &uid)
{
    QUrl base = calendar;
    if (!base.path().endsWith(QLatin1Char('/')))
        base.setPath(base.path() + QLatin1Char('/'));
    QUrl name;
    name.setPath(uid + QStringLiteral(".ics"));
    return base.resolved(name);
}
