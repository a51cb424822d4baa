/*
 * Sends the app's calendar text through a real CalDAV server and reads the server's stored copy
 * back, expecting every field of every event to survive. A server process is started once for the
 * class and a calendar collection is made on it. Each test then uploads with PUT, downloads with
 * GET and parses the result with the reader the app uses. send() runs each request to completion
 * inside a local event loop, so every test reads as a plain sequence of steps, and the caller owns
 * each reply it returns. The event fixtures keep fixed ids, so each zone row replaces the same
 * three resources instead of adding new ones.
 */
#include "caldavserver.h"
#include "calendar.h"
#include "icalendarpatch.h"
#include "icalendarreader.h"
#include "icalendarwriter.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>
#include <QTimer>

namespace {
const QDateTime now(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

// Each call gives the tag a fresh random id, so only tag names can be compared after the trip,
// which is what compareEvents does.
Tag tag(const char *name, bool system = false)
{
    // One creation time, with milliseconds, shared by every tag.
    const QDateTime created(QDate(2025, 1, 2), QTime(3, 4, 5, 678), Qt::UTC);
    return Tag { QUuid::createUuid(), QString::fromUtf8(name), system, created, created };
}

// Events with every field away from its default, with the values a server is most likely to
// damage: commas in the title, two tags, custom units, milliseconds, dates at the edges of zone rules.
QList<Event> events()
{
    // Fixed ids: each zone's run puts the same events again, as a sync uploads an edit.
    const QUuid base(QStringLiteral("0b7e3a52-6c1d-4f0e-9a8b-7c6d5e4f3a2b"));
    Event trip;
    trip.id = QUuid::createUuidV5(base, QStringLiteral("trip"));
    trip.title = QStringLiteral("Trip to Kraków, finally!");
    trip.emoji = QStringLiteral("🏔️");
    trip.date = QDateTime(QDate(2026, 10, 25), QTime(2, 30, 15, 250), Qt::UTC);
    trip.color = EventColor::indigo;
    trip.countMode = CountMode::countup;
    trip.timeDisplayMode = TimeDisplayMode::custom(TimeUnits { TimeUnit::days, TimeUnit::minutes });
    trip.reminderOption = ReminderOption::oneWeek;
    trip.isArchived = true;
    trip.savedDate = QDateTime(QDate(2026, 1, 2), QTime(8, 9, 10, 11), Qt::UTC);
    trip.lastModified = QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6, 789), Qt::UTC);
    trip.tags = { tag("birthdays", true), tag("family") };

    // The next two events start as copies of trip and change only what their case needs, so their
    // other fields stay away from their defaults.
    Event old = trip;
    old.id = QUuid::createUuidV5(base, QStringLiteral("old"));
    old.title = QStringLiteral("Great-grandfather's birth");
    // A date in 1850, before Berlin's standard time began in 1893.
    old.date = QDateTime(QDate(1850, 6, 1), QTime(11, 6, 32, 5), Qt::UTC);
    old.timeDisplayMode = TimeDisplayMode::dynamic();
    old.reminderOption = ReminderOption::none;
    old.tags = { tag("anniversaries", true) };

    Event spring = trip;
    spring.id = QUuid::createUuidV5(base, QStringLiteral("spring"));
    spring.title = QStringLiteral("Spring, a change of clocks");
    // 22:00 UTC on 26 March 2007 is midnight of 27 March in Berlin's summer time, two days after
    // that year's spring change. This event also has custom units with an empty set and no tags.
    spring.date = QDateTime(QDate(2007, 3, 26), QTime(22, 0), Qt::UTC);
    spring.timeDisplayMode = TimeDisplayMode::custom(TimeUnits {});
    spring.tags = {};
    return { trip, old, spring };
}

// Tag names in order, so two tag lists compare equal whatever order a reader returns them in.
QStringList sortedTagNames(const Event &event)
{
    QStringList names;
    for (const Tag &t : event.tags)
        names.append(t.name);
    names.sort();
    return names;
}

// Compares field by field rather than whole events, because after reading the tags come back as
// names in entry.tagNames.
void compareEvents(const ICalendarEntry &entry, const Event &original)
{
    const Event &back = entry.event;
    QVERIFY(!entry.isSkipped());
    QCOMPARE(back.id, original.id);
    QCOMPARE(back.title, original.title);
    QCOMPARE(back.emoji, original.emoji);
    QCOMPARE(back.date, original.date);
    QCOMPARE(back.color, original.color);
    QCOMPARE(back.countMode, original.countMode);
    QCOMPARE(back.timeDisplayMode, original.timeDisplayMode);
    QCOMPARE(back.reminderOption, original.reminderOption);
    QCOMPARE(back.isArchived, original.isArchived);
    QCOMPARE(back.savedDate, original.savedDate);
    QCOMPARE(back.lastModified, original.lastModified);
    QStringList names = entry.tagNames;
    names.sort();
    QCOMPARE(names, sortedTagNames(original));
    // Our own file read back must raise no notes: anything the reader reports as changed or
    // dropped fails the test.
    QCOMPARE(entry.notes, QStringList());
}
} // namespace

// Our calendar file through a real CalDAV server (Radicale, which parses and stores it with vobject)
// and back: every field of every event must survive the server's copy.
class TestCalDavRoundTrip : public QObject
{
    Q_OBJECT

    CalDavServer m_server { CalDavServer::Kind::radicale };
    QUrl m_calendar;
    QNetworkAccessManager m_network;

    // Sends one request with basic authentication and any extra headers. It then blocks in a local
    // event loop until the reply finishes or 20 seconds pass, whichever comes first. On a timeout
    // the reply comes back unfinished and fails the status checks that follow. The caller owns the
    // reply and must deleteLater() it.
    QNetworkReply *send(const QByteArray &method, const QUrl &url, const QByteArray &body = {},
        const QList<std::pair<QByteArray, QByteArray>> &headers = {})
    {
        QNetworkRequest request(url);
        request.setRawHeader("Authorization", "Basic " + QByteArray("alice:secret").toBase64());
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);
        QNetworkReply *reply = m_network.sendCustomRequest(request, method, body);
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The timer is tied to the loop object, so once this loop is gone it cannot quit a later
        // one.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        return reply;
    }

    // The HTTP status of a reply, or 0 when the reply carries none.
    static int status(QNetworkReply *reply)
    {
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

private slots:
    void initTestCase()
    {
        // QSKIP in initTestCase skips every test of the class, so a machine without the server
        // passes without running them.
        if (const QString missing = CalDavServer::unavailable(CalDavServer::Kind::radicale);
            !missing.isEmpty())
            QSKIP(qPrintable(missing));
        const QString failed = m_server.start();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // The trailing slash matters for URL resolution: resolving "x.ics" against
        // ".../countdowns/" gives ".../countdowns/x.ics", while without the slash the file name
        // would replace "countdowns".
        m_calendar = m_server.home().resolved(QUrl(QStringLiteral("countdowns/")));
        QNetworkReply *made = send("MKCALENDAR", m_calendar);
        // MKCALENDAR must answer 201 Created; anything else leaves no collection for the tests.
        QVERIFY2(status(made) == 201, made->readAll().constData());
        made->deleteLater();
    }

    // The same events in four zones, so the local times and zone definitions the writer emits are
    // checked against the server in each.
    void eventsComeBackIdentical_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("New York") << QByteArray("America/New_York");
        QTest::newRow("Auckland") << QByteArray("Pacific/Auckland");
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin");
    }
    void eventsComeBackIdentical()
    {
        QFETCH(QByteArray, zone);
        const Calendar calendar(zone);
        const QList<Event> originals = events();
        for (const Event &event : originals) {
            // One event per resource, as a CalDAV client stores them.
            const QUrl item = m_calendar.resolved(QUrl(event.idString() + QStringLiteral(".ics")));
            // Each event goes to "<id>.ics" inside the collection, written in the row's zone.
            QNetworkReply *put = send("PUT", item, writeICalendar({ event }, calendar, now),
                { { "Content-Type", "text/calendar; charset=utf-8" } });
            // 201 comes when the resource is new, in the first zone row. 204 is accepted for the
            // later rows, which put the same ids again. On any other status the server's log is
            // printed before the check fails.
            if (status(put) != 201 && status(put) != 204)
                qWarning().noquote() << "The server said:\n" << m_server.log();
            QVERIFY2(status(put) == 201 || status(put) == 204, put->readAll().constData());
            put->deleteLater();

            QNetworkReply *get = send("GET", item);
            QCOMPARE(status(get), 200);
            const QByteArray stored = get->readAll();
            get->deleteLater();
            // The reader gets the same zone and the same now as the writer, so any difference
            // comes from the server's copy.
            const ICalendarReadResult read = readICalendar(stored, calendar, now);
            QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
            QCOMPARE(read.entries.size(), 1);
            compareEvents(read.entries.constFirst(), event);
            // After a failure the stored copy is printed, to show what the server changed.
            if (QTest::currentTestFailed())
                qWarning().noquote() << "The server's copy:\n" << stored;
        }

        // The whole calendar in one answer, as a sync's first download reads it.
        QNetworkReply *all = send("GET", m_calendar);
        // A GET on the collection itself answers with all its events in one calendar text.
        QCOMPARE(status(all), 200);
        const ICalendarReadResult read = readICalendar(all->readAll(), calendar, now);
        all->deleteLater();
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        // Three events after every row: because of the fixed ids, earlier rows replaced these
        // resources rather than adding to them.
        QCOMPARE(read.entries.size(), originals.size());
        for (const Event &original : originals) {
            // Matched by id, since nothing here fixes the order in which the server lists the
            // collection's events.
            const auto back = std::find_if(read.entries.cbegin(), read.entries.cend(),
                [&](const ICalendarEntry &entry) { return entry.event.id == original.id; });
            QVERIFY(back != read.entries.cend());
            compareEvents(*back, original);
        }
    }

    // An event another program edited on the server, uploaded again after an edit here: what that
    // program added survives the server's copy, and every field of ours comes back.
    void patchedUploadKeepsAnotherProgramsEdit()
    {
        const Calendar calendar(QByteArrayLiteral("Europe/Berlin"));
        // FIXTURES is the fixture folder's path, given at build time.
        QFile fixture(QStringLiteral(FIXTURES "/edited-elsewhere.ics"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QUrl item = m_calendar.resolved(QUrl(QStringLiteral("edited-elsewhere.ics")));
        // The fixture carries properties that only another program writes; the patched upload must
        // keep them.
        QNetworkReply *put = send("PUT", item, fixture.readAll(), { { "Content-Type", "text/calendar" } });
        QVERIFY2(status(put) == 201 || status(put) == 204, put->readAll().constData());
        put->deleteLater();

        QNetworkReply *get = send("GET", item);
        QCOMPARE(status(get), 200);
        const QByteArray base = get->readAll();
        // The ETag of the copy just read is sent back below as If-Match, so the upload applies
        // only over exactly that copy.
        const QByteArray etag = get->rawHeader("ETag");
        get->deleteLater();
        const ICalendarReadResult first = readICalendar(base, calendar, now);
        QCOMPARE(first.entries.size(), 1);

        // Starts from the reader's event for the fixture. The edits below change fields that the
        // patch must write over the other program's values.
        Event event = first.entries.constFirst().event;
        event.title = QStringLiteral("Mum's party, at last!");
        event.date = QDateTime(QDate(2026, 4, 12), QTime(17, 30, 0, 250), Qt::UTC);
        event.color = EventColor::orange;
        event.reminderOption = ReminderOption::oneWeek;
        event.lastModified = now;
        event.tags = { tag("birthdays", true), tag("family") };
        // patchICalendar writes our fields into the downloaded text rather than writing a new
        // file, so properties the app does not model can stay.
        put = send("PUT", item, patchICalendar(base, event, calendar, now),
            { { "Content-Type", "text/calendar" }, { "If-Match", etag } });
        QVERIFY2(status(put) == 201 || status(put) == 204, put->readAll().constData());
        put->deleteLater();

        get = send("GET", item);
        QCOMPARE(status(get), 200);
        // Unfolds continuation lines (CRLF followed by a space), so a kept property that the
        // server folded still matches as one string.
        const QByteArray stored = get->readAll().replace("\r\n ", "");
        get->deleteLater();
        // Each of these comes from the fixture, not from our writer, so finding them shows that
        // both the patch and the server kept them. The DESCRIPTION is matched with its comma
        // escaped, as the file format stores it.
        for (const char *kept :
            { "DESCRIPTION:Bring the cake\\, the candles", "LOCATION:Garden restaurant", "X-MOZ-GENERATION:3",
                "X-EVOLUTION-CALDAV-ETAG:", "UID:2B1A9C3E-0D4F-4A5B-9C8D-7E6F5A4B3C2D" })
            QVERIFY2(stored.contains(kept), stored.constData());
        const ICalendarReadResult read = readICalendar(stored, calendar, now);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.entries.size(), 1);
        compareEvents(read.entries.constFirst(), event);
        if (QTest::currentTestFailed())
            qWarning().noquote() << "The server's copy:\n" << stored;
    }
};

QTEST_GUILESS_MAIN(TestCalDavRoundTrip)
#include "tst_caldavroundtrip.moc"
