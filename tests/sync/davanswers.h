/*
 * Canned PROPFIND and sync-collection answers, each shaped to exercise one way servers differ:
 * prefixes, element order, href forms, missing properties, truncation, and broken or entity-laden
 * XML. syncPage builds paging answers on demand; the rest are fixed bytes.
 */
#pragma once

#include <QByteArray>

// Multistatus answers as servers write them, kept out of the test's class: moc misreads raw strings.
namespace DavAnswers {
// Uses the default DAV namespace with prefixed CalDAV and calendarserver elements. The collection
// has ctag "c1" and holds VEVENTs, and a second propstat reports sync-token as 404, so only the
// ctag tells of changes.
inline const QByteArray radicaleCalendar = QByteArray(R"(<?xml version='1.0' encoding='utf-8'?>
<multistatus xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav" xmlns:CS="http://calendarserver.org/ns/">
<response><href>/cal/alice/countdowns/</href><propstat><prop><displayname>Countdowns</displayname>
<CS:getctag>"c1"</CS:getctag><resourcetype><C:calendar/><collection/></resourcetype>
<C:supported-calendar-component-set><C:comp name="VEVENT"/></C:supported-calendar-component-set>
</prop><status>HTTP/1.1 200 OK</status></propstat>
<propstat><prop><sync-token/></prop><status>HTTP/1.1 404 Not Found</status></propstat></response>
</multistatus>)");

// The same collection with no XML declaration, generated prefixes, status before prop inside the
// propstat, and a relative href with no leading slash.
inline const QByteArray xandikosCalendar = QByteArray(
    R"(<ns0:multistatus xmlns:ns0="DAV:" xmlns:ns1="http://calendarserver.org/ns/" xmlns:ns3="urn:ietf:params:xml:ns:caldav">
<ns0:response><ns0:href>countdowns/</ns0:href><ns0:propstat><ns0:status>HTTP/1.1 200 OK</ns0:status><ns0:prop>
<ns0:displayname>Countdowns</ns0:displayname><ns1:getctag>"c1"</ns1:getctag>
<ns0:resourcetype><ns0:collection /><ns3:calendar /></ns0:resourcetype>
<ns3:supported-calendar-component-set><ns3:comp name="VEVENT" /></ns3:supported-calendar-component-set>
</ns0:prop></ns0:propstat></ns0:response></ns0:multistatus>)");

// Prefixes are swapped against habit (C is DAV:, D is CalDAV), and a getctag in an unrelated
// namespace comes before the real one. Picking the first getctag by local name gives "wrong",
// while matching by namespace gives "c1". The href is an absolute URL without a trailing slash.
inline const QByteArray misleadingCalendar = QByteArray(
    R"(<C:multistatus xmlns:C="DAV:" xmlns:D="urn:ietf:params:xml:ns:caldav" xmlns:cs="http://calendarserver.org/ns/" xmlns:x="urn:example:other">
<C:response><C:href>https://dav.example.org/cal/alice/countdowns</C:href><C:propstat><C:prop>
<C:displayname>Countdowns</C:displayname><x:getctag>"wrong"</x:getctag><cs:getctag>"c1"</cs:getctag>
<C:resourcetype><C:collection/><D:calendar/></C:resourcetype>
<D:supported-calendar-component-set><D:comp name="VEVENT"/></D:supported-calendar-component-set>
</C:prop><C:status>HTTP/1.1 200 OK</C:status></C:propstat></C:response></C:multistatus>)");

// One href per form around /cal/alice/countdowns/, told apart by etags 1 to 7: a plain member, a
// bare relative name, another collection, a dot-dot escape, another host, and an absolute http URL
// with the collection's path. Then comes a sibling whose name only starts with the collection's,
// and finally a percent-encoded name reported 404 with no propstat.
inline const QByteArray outsideHrefs = QByteArray(R"(<d:multistatus xmlns:d="DAV:">
<d:response><d:href>/cal/alice/countdowns/a.ics</d:href><d:propstat><d:prop><d:getetag>"1"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>
<d:response><d:href>b.ics</d:href><d:propstat><d:prop><d:getetag>"2"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>
<d:response><d:href>/cal/alice/other/c.ics</d:href><d:propstat><d:prop><d:getetag>"3"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>
<d:response><d:href>/cal/alice/countdowns/../other/d.ics</d:href><d:propstat><d:prop><d:getetag>"4"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>
<d:response><d:href>https://evil.example/cal/alice/countdowns/e.ics</d:href><d:propstat><d:prop><d:getetag>"5"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>
<d:response><d:href>http://dav.example.org/cal/alice/countdowns/f.ics</d:href><d:propstat><d:prop><d:getetag>"6"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>
<d:response><d:href>/cal/alice/countdowns-evil/g.ics</d:href><d:propstat><d:prop><d:getetag>"7"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>
<d:response><d:href>/cal/alice/countdowns/h%20i.ics</d:href><d:status>HTTP/1.1 404 Not Found</d:status></d:response>
</d:multistatus>)");

// Only an opening root tag: the document ends before it is closed.
inline const QByteArray openMultistatus = QByteArray(R"(<d:multistatus xmlns:d="DAV:">)");

// Each entity repeats the one before it many times over. Fully expanding &f; in the display name
// would grow far beyond the few hundred bytes of text.
inline const QByteArray entityExpansion = QByteArray(R"(<?xml version="1.0"?>
<!DOCTYPE m [<!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
<!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">
<!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">
<!ENTITY e "&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;">
<!ENTITY f "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;">]>
<d:multistatus xmlns:d="DAV:"><d:response><d:href>/x</d:href><d:propstat><d:prop><d:displayname>&f;</d:displayname></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>)");

// A sync-collection delta: gone.ics is reported 404 as removed, new.ics comes with etag "e1", and
// the next sync-token follows.
inline const QByteArray syncAnswer = QByteArray(R"(<multistatus xmlns="DAV:">
<response><href>/cal/alice/countdowns/gone.ics</href><status>HTTP/1.1 404 Not Found</status></response>
<response><href>/cal/alice/countdowns/new.ics</href><propstat><prop><getetag>"e1"</getetag></prop><status>HTTP/1.1 200 OK</status></propstat></response>
<sync-token>http://radicale.org/ns/sync/abc</sync-token></multistatus>)");

// Principal lookup: current-user-principal is a relative path, while the calendar home sits on
// another host; displayname comes back in a 404 propstat.
inline const QByteArray principal = QByteArray(R"(<?xml version='1.0' encoding='utf-8'?>
<multistatus xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav"><response><href>/</href><propstat><prop>
<current-user-principal><href>/alice/</href></current-user-principal>
<C:calendar-home-set><href>https://elsewhere.example/alice/</href></C:calendar-home-set>
<resourcetype><collection /></resourcetype></prop><status>HTTP/1.1 200 OK</status></propstat>
<propstat><prop><displayname /></prop><status>HTTP/1.1 404 Not Found</status></propstat></response></multistatus>)");

} // namespace DavAnswers

namespace DavAnswers {
// A sync-collection answer whose hrefs point out of the calendar /cal/ every way a server might.
inline const QByteArray hrefsOutside = QByteArray(R"(<d:multistatus xmlns:d="DAV:">
<d:response><d:href>/cal/good.ics</d:href><d:propstat><d:prop><d:getetag>"1"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>
<d:response><d:href>/other/bad.ics</d:href><d:propstat><d:prop><d:getetag>"2"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>
<d:response><d:href>/cal/../etc/bad.ics</d:href><d:propstat><d:prop><d:getetag>"3"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>
<d:response><d:href>http://evil.example/cal/bad.ics</d:href><d:status>HTTP/1.1 404 Not Found</d:status></d:response>
<d:sync-token>t1</d:sync-token></d:multistatus>)");

// Holds one member `item` under /cal/ with etag "e" and the sync-token `token`. With `truncated`,
// it adds a 507 response on /cal/ itself, which WebDAV sync uses to say more changes remain. For
// example, syncPage("a.ics", "t2", true) holds /cal/a.ics, the 507 entry and t2.
inline QByteArray syncPage(const char *item, const char *token, bool truncated)
{
    QByteArray xml = R"(<d:multistatus xmlns:d="DAV:"><d:response><d:href>/cal/)" + QByteArray(item)
        + R"(</d:href><d:propstat><d:prop><d:getetag>"e"</d:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>)";
    if (truncated)
        xml += R"(<d:response><d:href>/cal/</d:href><d:status>HTTP/1.1 507 Insufficient Storage</d:status></d:response>)";
    return xml + "<d:sync-token>" + token + "</d:sync-token></d:multistatus>";
}

// A self-closing root: no responses and no sync-token.
inline const QByteArray emptyMultistatus = QByteArray(R"(<d:multistatus xmlns:d="DAV:"/>)");
} // namespace DavAnswers
