/*
 * Tests the iCalendar reader and writer and the helpers they use: line folding and escaping, the
 * check on zone ids and the POSIX zone rule parser. Round trips write events with writeICalendar
 * and read them back with readICalendar in one or more zones, comparing every field. Other tests
 * feed hand-written text or fixture files from other programs and check the dates, notes and skip
 * reasons the reader returns. Every read gets the fixed `now` and a Calendar for its zone, so the
 * next dates of series and the fallback modification time are the same on every run. Files that
 * are damaged, too large or built to stall the reader must come back with an error message and no
 * entries.
 */
#include "calendar.h"
#include "icalendarlines.h"
#include "icalendarreader.h"
#include "icalendarwriter.h"
#include "icalendarzones.h"
#include "posixtimezone.h"
#include "storedinstant.h"

#include <libical/ical.h>

#include <QFile>
#include <QTest>

// Lets CalendarOrigin be a column type in QTest data tables.
Q_DECLARE_METATYPE(CalendarOrigin)

namespace {
// A Thursday, used as the reader's present: the next dates of series are counted from it.
const QDateTime now(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

Tag tag(const char *name, bool system = false)
{
    // A fixed creation time, so two tags of the same name differ only in their random ids.
    const QDateTime created(QDate(2025, 1, 2), QTime(3, 4, 5, 678), Qt::UTC);
    return Tag { QUuid::createUuid(), QString::fromUtf8(name), system, created, created };
}

// An event with every field away from its default, milliseconds included.
Event fullEvent()
{
    // One user tag and one system tag, so both kinds are written and read.
    Event event;
    event.id = QUuid::createUuid();
    event.title = QStringLiteral("Trip to Kraków, finally!");
    event.emoji = QStringLiteral("🏔️");
    event.date = QDateTime(
        QDate(2026, 10, 25), QTime(2, 30, 15, 250), Qt::UTC); // the night Berlin leaves summer time
    event.color = EventColor::indigo;
    event.countMode = CountMode::countup;
    event.timeDisplayMode = TimeDisplayMode::custom(TimeUnits { TimeUnit::days, TimeUnit::minutes });
    event.reminderOption = ReminderOption::oneWeek;
    event.isArchived = true;
    event.savedDate = QDateTime(QDate(2026, 1, 2), QTime(8, 9, 10, 11), Qt::UTC);
    event.lastModified = QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6, 789), Qt::UTC);
    event.tags = { tag("travel"), tag("birthdays", true) };
    return event;
}

QByteArray fixture(const char *name)
{
    // FIXTURES is the fixture folder's path, given at build time.
    QFile file(QStringLiteral(FIXTURES "/") + QLatin1String(name));
    // Gives an empty array when the file cannot be opened; readsAnotherCalendarsFile checks for
    // this.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Finds an entry by the UID it had in the file. The id is computed as a version 5 UUID of the UID
// under a fixed namespace, so an entry is found only if the reader names imported events the same
// way. Returns nullptr when nothing matches.
const ICalendarEntry *entryWithId(const ICalendarReadResult &result, const char *uid)
{
    const QUuid id = QUuid::createUuidV5(
        QUuid(QStringLiteral("6d2f3b0e-5a41-4c8e-9f7d-2b1a0c9e8d41")), QString::fromUtf8(uid));
    for (const ICalendarEntry &entry : result.entries) {
        if (entry.event.id == id)
            return &entry;
    }
    return nullptr;
}

// The content lines of `text`, unfolded.
QList<QByteArray> linesOf(const QByteArray &text)
{
    // Splits the text with ICalendarLines::forEachLine, passing a bound above the text's own size,
    // and collects every line it hands over.
    QList<QByteArray> lines;
    ICalendarLines::forEachLine(text, text.size() + 1, [&](QByteArray &line) {
        lines.append(line);
        return true;
    });
    return lines;
}

// True if any note begins with `start`, for notes whose ending depends on the file.
bool anyNoteStartsWith(const ICalendarEntry &entry, const QString &start)
{
    return std::any_of(
        entry.notes.cbegin(), entry.notes.cend(), [&](const QString &n) { return n.startsWith(start); });
}

// Returns the first entry in file order whose title starts with `title`. When two titles share a
// prefix, such as "Weekly standup" and "Weekly standup moved", the earlier one wins.
const ICalendarEntry *entryTitled(const ICalendarReadResult &result, const QString &title)
{
    for (const ICalendarEntry &entry : result.entries) {
        if (entry.event.title.startsWith(title))
            return &entry;
    }
    return nullptr;
}

// Tag names sorted, the form that entry.tagNames is compared against.
QStringList sortedTagNames(const Event &event)
{
    QStringList names;
    for (const Tag &tag : event.tags)
        names.append(tag.name);
    names.sort();
    return names;
}
} // namespace

class TestICalendar : public QObject
{
    Q_OBJECT

private slots:
    // Ours to ours: every field comes back, whatever zone the file was written in.
    void roundTripKeepsEveryField_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<ReminderOption>("reminder");
        // Each row also changes the reminder, so four reminder choices are written and read across
        // the zones.
        QTest::newRow("Berlin, a week before") << QByteArray("Europe/Berlin") << ReminderOption::oneWeek;
        QTest::newRow("New York, a day before") << QByteArray("America/New_York") << ReminderOption::oneDay;
        QTest::newRow("UTC, when finished") << QByteArray("UTC") << ReminderOption::whenFinished;
        QTest::newRow("Tokyo, no reminder") << QByteArray("Asia/Tokyo") << ReminderOption::none;
        QTest::newRow("Auckland, a day before") << QByteArray("Pacific/Auckland") << ReminderOption::oneDay;
    }
    void roundTripKeepsEveryField()
    {
        QFETCH(QByteArray, zone);
        QFETCH(ReminderOption, reminder);
        const Calendar calendar(zone);
        Event original = fullEvent();
        original.reminderOption = reminder;
        Event plain = Event::newEvent(now);
        plain.title = QStringLiteral("Plain");
        plain.emoji = QStringLiteral("🎉");
        // 01:30 UTC on 29 March 2026 is half an hour after Berlin's clocks go forward, at 01:00
        // UTC that day.
        plain.date = QDateTime(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC);

        // Two events in one file: the reader must keep them apart and in the order they were
        // written.
        const QByteArray text = writeICalendar({ original, plain }, calendar, now);
        const ICalendarReadResult read = readICalendar(text, calendar, now);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.entries.size(), 2);

        const ICalendarEntry &entry = read.entries.at(0);
        QVERIFY(!entry.isSkipped());
        const Event &back = entry.event;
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
        // Compared directly with the sorted names, so the reader is expected to return the tag
        // names in that order here.
        QCOMPARE(entry.tagNames, sortedTagNames(original));
        QCOMPARE(read.entries.at(1).event.id, plain.id);
        QCOMPARE(read.entries.at(1).event.date, plain.date);
        // A new event's units are expected back as the dynamic mode.
        QCOMPARE(read.entries.at(1).event.timeDisplayMode, TimeDisplayMode::dynamic());
    }

    // A day of another calendar stays that day wherever the file goes next: exported as a date, it is
    // the same day at midnight in the importer's zone.
    void allDayEventsStayOnTheirDay_data()
    {
        QTest::addColumn<QByteArray>("exportZone");
        QTest::addColumn<QByteArray>("importZone");
        QTest::newRow("Auckland to New York")
            << QByteArray("Pacific/Auckland") << QByteArray("America/New_York");
        QTest::newRow("Auckland to UTC") << QByteArray("Pacific/Auckland") << QByteArray("UTC");
        QTest::newRow("New York to Auckland")
            << QByteArray("America/New_York") << QByteArray("Pacific/Auckland");
    }
    void allDayEventsStayOnTheirDay()
    {
        QFETCH(QByteArray, exportZone);
        QFETCH(QByteArray, importZone);
        // A date-only start, the form other calendars use for an all-day event.
        const QByteArray file = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nBEGIN:VEVENT\r\n"
                                "UID:release-day@example.org\r\nDTSTAMP:20260101T000000Z\r\n"
                                "DTSTART;VALUE=DATE:20270407\r\nSUMMARY:Release day\r\nEND:VEVENT\r\n"
                                "END:VCALENDAR\r\n";
        const Calendar exporter(exportZone);
        const ICalendarReadResult first = readICalendar(file, exporter, now);
        QCOMPARE(first.entries.size(), 1);
        const ICalendarEntry &imported = first.entries.at(0);
        // An all-day import gets an origin, so that it can later go out again as a date.
        QVERIFY(imported.origin);
        // The origin holds the UID, the fact that the start was a date, and the start as written.
        // Its last three parts (rule, excluded dates, added dates) are empty for a single event.
        QCOMPARE(*imported.origin,
            (CalendarOrigin {
                QStringLiteral("release-day@example.org"), true, QStringLiteral("20270407"), {}, {}, {} }));

        // Written with the origin for this event's id, so the writer can put the date and the UID
        // back.
        const QByteArray text
            = writeICalendar({ imported.event }, exporter, now, { { imported.event.id, *imported.origin } });
        // Unfolded before matching, so a folded line still matches.
        const QByteArray unfolded = QByteArray(text).replace("\r\n ", "");
        QVERIFY2(unfolded.contains("DTSTART;VALUE=DATE:20270407\r\n"), text.constData());
        // 20270408 is the day after the start: a date-only end is the day after the last day,
        // which makes the event one day long.
        QVERIFY2(unfolded.contains("DTEND;VALUE=DATE:20270408\r\n"), text.constData());
        QVERIFY2(unfolded.contains("UID:release-day@example.org\r\n"), text.constData());

        const Calendar importer(importZone);
        const ICalendarReadResult back = readICalendar(text, importer, now);
        QCOMPARE(back.entries.size(), 1);
        const ICalendarEntry &entry = back.entries.at(0);
        QVERIFY(!entry.isSkipped());
        QCOMPARE(entry.event.id, imported.event.id);
        // In another zone the day stays the same: midnight of 7 April 2027 in the importer's zone.
        // For example, the New York importer gets 04:00 UTC, since that zone is on UTC-4 then.
        QCOMPARE(entry.event.date, importer.instant({ 2027, 4, 7, 0, 0, 0 }));
        QCOMPARE(entry.origin, imported.origin);
        // The same zone again: exactly what was stored, every field.
        const ICalendarReadResult again = readICalendar(text, exporter, now);
        QCOMPARE(again.entries.at(0).event.date, imported.event.date);
        QCOMPARE(again.entries.at(0).event.title, imported.event.title);
        QCOMPARE(again.entries.at(0).origin, imported.origin);
    }

    // A series goes back as the same series: its UID, its first date and its rule, so the calendar it
    // came from recognises it; reading the export again counts to the same next date.
    void seriesKeepItsUidAndRule_data()
    {
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<CalendarOrigin>("origin");
        QTest::addColumn<QDateTime>("next");
        // Yearly from 12 April 1985, with 2020 excluded. From 5 March 2026 the next date is 12
        // April 2026, at midnight in the reader's zone.
        const QByteArray birthday = "UID:anna-1985@example.org\r\nDTSTART;VALUE=DATE:19850412\r\n"
                                    "RRULE:FREQ=YEARLY\r\nEXDATE;VALUE=DATE:20200412\r\n"
                                    "SUMMARY:Anna's birthday\r\n";
        // The same birthday is read in three zones; only the expected instant changes with the
        // zone.
        for (const char *zone : { "UTC", "America/New_York", "Pacific/Auckland" }) {
            QTest::addRow("yearly birthday from 1985, %s", zone)
                << birthday << QByteArray(zone)
                << CalendarOrigin { QStringLiteral("anna-1985@example.org"), true, QStringLiteral("19850412"),
                       QStringLiteral("FREQ=YEARLY"), { QStringLiteral("20200412") }, {} }
                << Calendar(zone).instant({ 2026, 4, 12, 0, 0, 0 });
        }
        // Weekly on Mondays at 14:00 UTC from Monday 23 February, with one added date on 12 March.
        // From Thursday 5 March the next date is Monday 9 March, which comes before the added one.
        QTest::newRow("weekly meeting in UTC")
            << QByteArray("UID:standup@example.org\r\nDTSTART:20260223T140000Z\r\n"
                          "RRULE:FREQ=WEEKLY;BYDAY=MO\r\nRDATE:20260312T140000Z\r\nSUMMARY:Standup\r\n")
            << QByteArray("America/New_York")
            << CalendarOrigin { QStringLiteral("standup@example.org"), false,
                   QStringLiteral("20260223T140000Z"), QStringLiteral("FREQ=WEEKLY;BYDAY=MO"), {},
                   { QStringLiteral("20260312T140000Z") } }
            << QDateTime(QDate(2026, 3, 9), QTime(14, 0), Qt::UTC);
    }
    void seriesKeepItsUidAndRule()
    {
        QFETCH(QByteArray, event);
        QFETCH(QByteArray, zone);
        QFETCH(CalendarOrigin, origin);
        QFETCH(QDateTime, next);
        const Calendar calendar(zone);
        // Wraps the row's event lines in the required calendar lines and a stamp.
        const QByteArray file = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nBEGIN:VEVENT\r\n"
                                "DTSTAMP:20260101T000000Z\r\n"
            + event + "END:VEVENT\r\nEND:VCALENDAR\r\n";
        const ICalendarReadResult read = readICalendar(file, calendar, now);
        QCOMPARE(read.entries.size(), 1);
        const ICalendarEntry &imported = read.entries.at(0);
        QVERIFY(!imported.isSkipped());
        // The imported date is the series' next date, not its first.
        QCOMPARE(imported.event.date, next);
        QVERIFY(imported.origin);
        QCOMPARE(*imported.origin, origin);

        const QByteArray text
            = writeICalendar({ imported.event }, calendar, now, { { imported.event.id, origin } });
        const QByteArray unfolded = QByteArray(text).replace("\r\n ", "");
        // Matched with CRLF on both sides, so only a whole line counts and not a value inside a
        // longer one.
        QVERIFY2(unfolded.contains("\r\nUID:" + origin.uid.toUtf8() + "\r\n"), text.constData());
        QVERIFY2(unfolded.contains("\r\nRRULE:" + origin.rrule.toUtf8() + "\r\n"), text.constData());
        // The start goes back in the form it came in: as a date for an all-day series, as a UTC
        // time otherwise.
        QVERIFY2(unfolded.contains(QByteArray(origin.allDay ? "\r\nDTSTART;VALUE=DATE:" : "\r\nDTSTART:")
                     + origin.start.toUtf8() + "\r\n"),
            text.constData());

        // Reading the export again must count to the same next date and give back the same origin.
        const ICalendarReadResult back = readICalendar(text, calendar, now);
        QCOMPARE(back.entries.size(), 1);
        QCOMPARE(back.entries.at(0).event.id, imported.event.id);
        QCOMPARE(back.entries.at(0).event.date, next);
        QCOMPARE(back.entries.at(0).origin, imported.origin);
    }

    // Our own single timed events need nothing kept: their UID is their id.
    void ownTimedEventsHaveNoOrigin()
    {
        const Calendar calendar(QByteArray("Europe/Berlin"));
        const QByteArray text = writeICalendar({ fullEvent() }, calendar, now);
        const ICalendarReadResult read = readICalendar(text, calendar, now);
        QCOMPARE(read.entries.size(), 1);
        // No origin is kept for a single timed event the app wrote itself.
        QVERIFY(!read.entries.at(0).origin);
    }

    // The file stands on its own for other calendars: the start in the user's zone with that zone's
    // rules beside it, the reminder as an alarm, the tags as categories.
    void writtenFileIsPlainICalendar()
    {
        const Calendar calendar(QByteArrayLiteral("Europe/Berlin"));
        Event event = fullEvent();
        // 07:00 UTC on 1 July is 09:00 in Berlin's summer time (UTC+2), the local time the DTSTART
        // line must show.
        event.date = QDateTime(QDate(2026, 7, 1), QTime(7, 0), Qt::UTC);
        const QString text = QString::fromUtf8(writeICalendar({ event }, calendar, now));
        QVERIFY(text.contains(QLatin1String("BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin")));
        QVERIFY(text.contains(QLatin1String("DTSTART;TZID=Europe/Berlin:20260701T090000")));
        QVERIFY(text.contains(QLatin1String("UID:") + uuidString(event.id) + QLatin1String("@dayspark.app")));
        // Either form of a seven-day trigger is accepted, since -P7D and -P1W are the same
        // duration.
        QVERIFY(text.contains(QLatin1String("TRIGGER:-P7D")) || text.contains(QLatin1String("TRIGGER:-P1W")));
        // Tags become categories, capitalised and in alphabetical order.
        QVERIFY(text.contains(QLatin1String("CATEGORIES:Birthdays,Travel")));
        // libical's built-in zones carry a TZID with a path prefix; the file must use the plain
        // zone id instead.
        QVERIFY(!text.contains(QLatin1String("/freeassociation")));
    }

    // Another calendar's file: its own zone definition, an all-day event, a repeating one with a moved
    // date, one without a start and a title longer than ours may be.
    void readsAnotherCalendarsFile()
    {
        const Calendar calendar(QByteArrayLiteral("Europe/Berlin"));
        const QByteArray text = fixture("other-calendar.ics");
        QVERIFY(!text.isEmpty());
        const ICalendarReadResult read = readICalendar(text, calendar, now);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.entries.size(), 6);

        // Found by the start of its title, since imported ids are derived and not known here.
        // Summer time in that zone is UTC-4, so 09:30 there is 13:30 UTC.
        const ICalendarEntry *launch = entryTitled(read, QStringLiteral("Product launch"));
        QVERIFY(launch && !launch->isSkipped());
        // 09:30 in the file's own "Eastern Standard Time", which is on summer time in July.
        QCOMPARE(launch->event.date, QDateTime(QDate(2026, 7, 10), QTime(13, 30), Qt::UTC));
        QCOMPARE(launch->event.reminderOption, ReminderOption::oneDay);
        // An event without an emoji gets the import default.
        QCOMPARE(launch->event.emoji, QString::fromUtf16(defaultImportEmoji));
        QCOMPARE(launch->event.color, EventColor::purple);
        QCOMPARE(launch->tagNames, QStringList { QStringLiteral("work") });
        // "work" is kept as a tag name, and the one note is for the category that has no tag of
        // ours.
        QCOMPARE(launch->notes.size(), 1); // "Lunch & Learn" is no tag name of ours

        const ICalendarEntry *christmas = entryTitled(read, QStringLiteral("Christmas Day"));
        QVERIFY(christmas && !christmas->isSkipped());
        // The date-only Christmas Day becomes midnight of 25 December in Berlin, which is on UTC+1
        // in winter, so 23:00 UTC on the 24th.
        QCOMPARE(christmas->event.date, QDateTime(QDate(2026, 12, 24), QTime(23, 0), Qt::UTC));
        QCOMPARE(christmas->event.reminderOption, ReminderOption::none);
        QVERIFY(!christmas->notes.isEmpty());

        // Began on Monday 2 March; on Thursday 5 March it counts to the Monday after.
        const ICalendarEntry *standup = entryTitled(read, QStringLiteral("Weekly standup"));
        // The standup is kept, counted to its next occurrence.
        QVERIFY(standup && !standup->isSkipped());
        QCOMPARE(standup->event.date, QDateTime(QDate(2026, 3, 9), QTime(14, 0), Qt::UTC));
        QCOMPARE(standup->event.reminderOption, ReminderOption::whenFinished);
        QVERIFY(standup->notes.contains(QStringLiteral("Repeats: counts to its next date")));

        const ICalendarEntry *moved = entryTitled(read, QStringLiteral("Weekly standup moved"));
        // The moved occurrence is an entry of its own and is skipped.
        QVERIFY(moved && moved->isSkipped());
        const ICalendarEntry *someday = entryTitled(read, QStringLiteral("Someday"));
        QVERIFY(someday && someday->isSkipped());
        QCOMPARE(someday->skipReason, QStringLiteral("No start date"));

        const ICalendarEntry *meeting = entryTitled(read, QStringLiteral("The annual general meeting"));
        QVERIFY(meeting && !meeting->isSkipped());
        // 50 characters, the longest title the form allows, with a note that the title was
        // shortened.
        QCOMPARE(meeting->event.title.size(), 50);
        QVERIFY(meeting->notes.contains(QStringLiteral("Title shortened to 50 characters")));

        // Reading the same file again names every event the same way.
        const ICalendarReadResult again = readICalendar(text, calendar, now);
        // Ids do not change between two reads of the same file, entry by entry.
        for (int i = 0; i < read.entries.size(); ++i)
            QCOMPARE(again.entries.at(i).event.id, read.entries.at(i).event.id);
    }

    // Ours to ours at the edges of a zone's rules: before its standard time (Berlin kept local mean
    // time until 1893), and a spring change in a file whose earliest event lies a year before.
    void roundTripAtTheEdgesOfZoneRules_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QList<QDateTime>>("dates");
        // 11:06:32 UTC is noon in Berlin's local mean time, which the zone database puts 53
        // minutes 28 seconds ahead of UTC.
        QTest::newRow("Berlin 1850") << QByteArray(
            "Europe/Berlin") << QList<QDateTime> { QDateTime(QDate(1850, 6, 1), QTime(11, 6, 32), Qt::UTC) };
        // 22:00 UTC on 26 March 2007 is midnight of 27 March in Berlin's summer time, two days
        // after that spring's change.
        QTest::newRow("Berlin 2006 and 27 March 2007")
            << QByteArray("Europe/Berlin")
            << QList<QDateTime> { QDateTime(QDate(2006, 6, 1), QTime(10, 0), Qt::UTC),
                   QDateTime(QDate(2007, 3, 26), QTime(22, 0), Qt::UTC) };
        // Both ends: long before the zone's standard time began, and nearly five centuries ahead.
        QTest::newRow("New York 1800 and 2500")
            << QByteArray("America/New_York")
            << QList<QDateTime> { QDateTime(QDate(1800, 1, 1), QTime(5, 0), Qt::UTC),
                   QDateTime(QDate(2500, 7, 1), QTime(4, 0), Qt::UTC) };
        // 14:00 UTC on 4 April 2026 and on 25 September 2500 are the moments Auckland leaves and
        // enters summer time under its current rules: 03:00 on the first Sunday of April and 02:00
        // on the last Sunday of September, local time.
        QTest::newRow("Auckland 1990 to 2500")
            << QByteArray("Pacific/Auckland")
            << QList<QDateTime> { QDateTime(QDate(1990, 4, 1), QTime(13, 30), Qt::UTC),
                   QDateTime(QDate(2026, 4, 4), QTime(14, 0), Qt::UTC),
                   QDateTime(QDate(2500, 9, 25), QTime(14, 0), Qt::UTC) };
    }
    void roundTripAtTheEdgesOfZoneRules()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QList<QDateTime>, dates);
        const Calendar calendar(zone);
        QList<Event> events;
        // Each date becomes a new event with the same plain title, so only the start differs
        // between them.
        for (const QDateTime &date : std::as_const(dates)) {
            Event event = Event::newEvent(now);
            event.title = QStringLiteral("Edge");
            event.date = date;
            events.append(event);
        }
        const QByteArray text = writeICalendar(events, calendar, now);
        // Read without our millisecond copy of the start: the standard properties alone must say it.
        QByteArray plain;
        // The other lines are put back unfolded, so the reader must also accept lines longer than
        // the folding width.
        for (const QByteArray &line : linesOf(text)) {
            if (!line.startsWith("X-DAYSPARK-DATE"))
                plain += line + "\r\n";
        }
        const ICalendarReadResult read = readICalendar(plain, calendar, now);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.entries.size(), events.size());
        // Compared to the millisecond. These dates have none, so the standard properties, which
        // carry whole seconds, can state them exactly.
        for (int i = 0; i < events.size(); ++i)
            QCOMPARE(read.entries.at(i).event.date, events.at(i).date);
    }

    // What other calendars and CalDAV servers need: an end, free time, a colour, a revision; every
    // X- value escaped (and ours free of commas), one line per tag, units as words, system tags under
    // names that do not depend on the language.
    void writtenFileSuitsOtherCalendars()
    {
        const Calendar calendar(QByteArrayLiteral("Europe/Berlin"));
        Event event = fullEvent();
        // 09:00 in Berlin's summer time, as in writtenFileIsPlainICalendar.
        event.date = QDateTime(QDate(2026, 7, 1), QTime(7, 0), Qt::UTC);
        const QByteArray text = writeICalendar({ event }, calendar, now);
        const QList<QByteArray> lines = linesOf(text);
        // The end is one hour after the 09:00 start.
        QVERIFY(lines.contains("DTEND;TZID=Europe/Berlin:20260701T100000"));
        // TRANSPARENT means the event takes up no busy time in other calendars.
        QVERIFY(lines.contains("TRANSP:TRANSPARENT"));
        QVERIFY(lines.contains("COLOR:indigo"));
        QVERIFY(lines.contains("LAST-MODIFIED:20260203T040506Z"));
        // From 08:09:10.011 on 2 January to 04:05:06.789 on 3 February is 32 days less 4 h 4 min
        // 3.222 s, which is 45835.95 minutes, written as 45835.
        QVERIFY(lines.contains("SEQUENCE:45835")); // minutes from saved to last modified
        QVERIFY(lines.contains("CATEGORIES:Birthdays,Travel"));
        // One X- line per tag, holding the tag's stored name, so no list separator is needed.
        QVERIFY(lines.contains("X-DAYSPARK-TAG:birthdays"));
        QVERIFY(lines.contains("X-DAYSPARK-TAG:travel"));
        // Units are written as words separated by spaces, not commas.
        QVERIFY(lines.contains("X-DAYSPARK-UNITS:custom Days Minutes"));
        // No X- line may hold a comma or a semicolon, even escaped, since a backslash-escaped
        // comma still contains the comma itself.
        for (const QByteArray &line : lines) {
            if (line.startsWith("X-"))
                QVERIFY2(!line.contains(',') && !line.contains(';'), line.constData());
        }
    }

    // The system tags' category names do not follow the device's language, and a file a German
    // device wrote (its categories in German, our tag line dropped by a server) finds them again.
    void systemTagsAreFoundWhateverTheLanguage()
    {
        const Calendar calendar(QByteArrayLiteral("UTC"));
        const ICalendarReadResult read = readICalendar(fixture("german-device.ics"), calendar, now);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.entries.size(), 1);
        QStringList names = read.entries.constFirst().tagNames;
        names.sort();
        // Sorted first, since only which tags are found matters here, not their order.
        QCOMPARE(names, (QStringList { QStringLiteral("birthdays"), QStringLiteral("family") }));
    }

    // What a server that cuts X- values at the first comma left of an earlier file: the categories
    // still name both tags, and the units that could not be read are reported, not dropped silently.
    void fileCutByAServerKeepsWhatItCan()
    {
        const Calendar calendar(QByteArrayLiteral("UTC"));
        const ICalendarReadResult read = readICalendar(fixture("cut-by-server.ics"), calendar, now);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        const ICalendarEntry &entry = read.entries.constFirst();
        QStringList names = entry.tagNames;
        names.sort();
        QCOMPARE(names, (QStringList { QStringLiteral("birthdays"), QStringLiteral("family") }));
        // The units are reported as unreadable rather than dropped silently. Emoji, colour and
        // reminder from the same file are still read.
        QVERIFY(entry.notes.contains(QStringLiteral("Time units could not be read: chosen automatically")));
        QCOMPARE(entry.event.emoji, QStringLiteral("🎂"));
        QCOMPARE(entry.event.color, EventColor::red);
        QCOMPARE(entry.event.reminderOption, ReminderOption::oneDay);
    }

    void extensionValuesAreEscaped()
    {
        // Builds one VEVENT with an X- property whose value holds a comma, a semicolon, a
        // backslash and a newline, the four characters that TEXT values escape.
        icalcomponent *vevent = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalproperty *property = icalproperty_new_x("a,b;c\\d\ne");
        icalproperty_set_x_name(property, "X-OTHER-APP");
        icalcomponent_add_property(vevent, property);
        // The _r variant returns a buffer the caller owns, freed below with
        // icalmemory_free_buffer.
        char *raw = icalcomponent_as_ical_string_r(vevent);
        const QByteArray escaped = ICalendarLines::escapeExtensionValues(QByteArray(raw));
        icalmemory_free_buffer(raw);
        icalcomponent_free(vevent);
        // Each of the four characters gets a backslash, and the newline becomes \n.
        QVERIFY2(linesOf(escaped).contains("X-OTHER-APP:a\\,b\\;c\\\\d\\ne"), escaped.constData());
        // libical must parse the escaped line back to the original value, showing that the
        // escaping is the one a reader expects.
        icalcomponent *back = icalparser_parse_string(escaped.constData());
        QVERIFY(back);
        QCOMPARE(QByteArray(icalproperty_get_x(icalcomponent_get_first_property(back, ICAL_X_PROPERTY))),
            QByteArray("a,b;c\\d\ne"));
        icalcomponent_free(back);

        // A long value is folded again at 75 octets, never inside a character.
        const QByteArray longLine = "X-LONG:" + QString(60, QChar(0x00E9)).toUtf8() + ",end";
        const QByteArray folded = ICalendarLines::escapeExtensionValues(longLine + "\r\n");
        // Splitting at '\n' leaves each physical line with its '\r', so 76 allows 75 octets of
        // content.
        for (const QByteArray &physical : folded.split('\n')) {
            QVERIFY(physical.size() <= 76);
            // A piece that ended inside a two-byte character would not survive decoding and
            // encoding unchanged.
            QVERIFY(QString::fromUtf8(physical).toUtf8() == physical);
        }
        // Unfolded again, the line is the original with only its comma escaped.
        QCOMPARE(linesOf(folded).constFirst(), "X-LONG:" + QString(60, QChar(0x00E9)).toUtf8() + "\\,end");
    }

    // Files other calendar programs write, read in three zones: the next date of a repeating event,
    // all-day dates on the reader's calendar day, Windows zone names and POSIX rules followed, an
    // unknown zone or a zone given as a path named in the notes, titles brought to the form's rules,
    // dates out of range refused or ignored, and what is no event listed with why.
    void readsOtherProgramsInEveryZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("New York") << QByteArray("America/New_York");
        QTest::newRow("Auckland") << QByteArray("Pacific/Auckland");
    }
    void readsOtherProgramsInEveryZone()
    {
        QFETCH(QByteArray, zone);
        const Calendar calendar(zone);
        const ICalendarReadResult read = readICalendar(fixture("other-programs.ics"), calendar, now);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        // Twelve entries, the skipped ones included.
        QCOMPARE(read.entries.size(), 12);
        // A time in the reader's own zone, for dates that depend on that zone.
        auto local = [&](int y, int m, int d, int h = 0, int min = 0) {
            return calendar.instant({ y, m, d, h, min, 0 });
        };

        const ICalendarEntry *birthday = entryWithId(read, "birthday-anna@example.org");
        QVERIFY(birthday && !birthday->isSkipped());
        // The birthday series counts to 12 April 2026, at midnight on the reader's calendar day.
        QCOMPARE(birthday->event.date, local(2026, 4, 12));
        QCOMPARE(birthday->event.title, QStringLiteral("Anna, my sister"));
        QVERIFY(birthday->notes.contains(QStringLiteral("Repeats: counts to its next date")));

        const ICalendarEntry *weekly = entryWithId(read, "weekly-sync@example.org");
        QVERIFY(weekly && !weekly->isSkipped());
        // A fixed UTC instant whatever the reader's zone, later on the same day as now.
        QCOMPARE(weekly->event.date, QDateTime(QDate(2026, 3, 5), QTime(15, 0), Qt::UTC));

        const ICalendarEntry *outlook = entryWithId(read, "outlook-1@example.org");
        QVERIFY(outlook && !outlook->isSkipped());
        // Empty notes show that the zone name was understood rather than replaced.
        QCOMPARE(outlook->event.date, QDateTime(QDate(2026, 7, 10), QTime(7, 30), Qt::UTC));
        QVERIFY(outlook->notes.isEmpty());

        // Dates in zones given as POSIX rules, one in summer and one in winter.
        QCOMPARE(entryWithId(read, "posix-summer@example.org")->event.date,
            QDateTime(QDate(2026, 7, 10), QTime(7, 30), Qt::UTC));
        QCOMPARE(entryWithId(read, "posix-winter@example.org")->event.date,
            QDateTime(QDate(2026, 12, 1), QTime(8, 30), Qt::UTC));

        const ICalendarEntry *mars = entryWithId(read, "mars@example.org");
        // An unknown zone id falls back to the reader's own zone: noon on 1 June, local time.
        QCOMPARE(mars->event.date, local(2026, 6, 1, 12));
        QVERIFY(mars->notes.contains(
            QStringLiteral("Unknown time zone “Mars/Olympus_Mons”: read as your local time")));
        const ICalendarEntry *path = entryWithId(read, "path@example.org");
        QCOMPARE(path->event.date, local(2026, 6, 1, 12));
        // An id shaped like a path is reported as unknown too, quoted at the start of the note.
        QVERIFY(anyNoteStartsWith(*path, QStringLiteral("Unknown time zone “../../")));

        const ICalendarEntry *specials = entryWithId(read, "specials@example.org");
        QCOMPARE(specials->event.title, QStringLiteral("Q3 review online budget plan for '26"));
        QCOMPARE(specials->event.emoji, QStringLiteral("🎉"));
        QVERIFY(specials->notes.contains(
            QStringLiteral("Title changed: characters a title cannot hold were left out")));
        // LAST-MODIFIED in month 36 is no date: the import's own time stands in.
        QCOMPARE(specials->event.lastModified, now);
        // modifiedInFile tells the fallback apart from a time the file itself gave.
        QVERIFY(!specials->modifiedInFile);

        const ICalendarEntry *far = entryWithId(read, "far@example.org");
        QVERIFY(far && !far->isSkipped());
        // A date more than a year ahead is kept, with a note that says so.
        QVERIFY(far->notes.contains(QStringLiteral("More than a year ahead: kept as it is")));
        const ICalendarEntry *yearNineThousand = entryWithId(read, "forever@example.org");
        QVERIFY(yearNineThousand && yearNineThousand->isSkipped());
        // A start outside the years 1600 to 2999 makes the entry skipped with this reason.
        QCOMPARE(yearNineThousand->skipReason,
            QStringLiteral("The start date lies outside the years 1600 to 2999"));

        // A task and a journal entry are listed as skipped entries, each with its kind as the
        // reason.
        const ICalendarEntry *todo = entryTitled(read, QStringLiteral("Buy a present"));
        QVERIFY(todo && todo->isSkipped());
        QCOMPARE(todo->skipReason, QStringLiteral("A task, not an event"));
        const ICalendarEntry *journal = entryTitled(read, QStringLiteral("Notes of the day"));
        QVERIFY(journal && journal->isSkipped());
        QCOMPARE(journal->skipReason, QStringLiteral("A journal entry, not an event"));

        // Every kept entry's three dates must be storable, fallback times included.
        for (const ICalendarEntry &entry : read.entries) {
            if (entry.isSkipped())
                continue;
            QVERIFY(StoredInstant::isStorable(entry.event.date));
            QVERIFY(StoredInstant::isStorable(entry.event.lastModified));
            QVERIFY(StoredInstant::isStorable(entry.event.savedDate));
        }
    }

    // A series that ended long ago counts to its last date; a rule too fine to walk to now in
    // bounded steps keeps the first date and says so.
    void repeatingEventsThatEndOrRunTooFine_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("note");
        // COUNT=3 from 1 May 2000 gives 2000, 2001 and 2002. All lie before now, so the last one,
        // 1 May 2002, is used.
        QTest::newRow("ended") << QByteArray("FREQ=YEARLY;COUNT=3")
                               << QDateTime(QDate(2002, 5, 1), QTime(12, 0), Qt::UTC)
                               << QStringLiteral("Repeats: the series has ended, its last date is added");
        // 100,000,000 seconds is about 1,157 days, so this series would end in mid-2003. Reaching
        // that end takes too many steps, so the first date is kept instead.
        QTest::newRow("every second with a count")
            << QByteArray("FREQ=SECONDLY;COUNT=100000000")
            << QDateTime(QDate(2000, 5, 1), QTime(12, 0), Qt::UTC)
            << QStringLiteral("Repeats: its next date could not be found, the first date is added");
    }
    void repeatingEventsThatEndOrRunTooFine()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QDateTime, date);
        QFETCH(QString, note);
        // A minimal calendar in which only the rule changes from row to row.
        const QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:r@x\r\n"
                                "DTSTART:20000501T120000Z\r\nRRULE:"
            + rule + "\r\nSUMMARY:Rule\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        const ICalendarReadResult read = readICalendar(text, Calendar(QByteArrayLiteral("UTC")), now);
        QCOMPARE(read.entries.size(), 1);
        QCOMPARE(read.entries.constFirst().event.date, date);
        QVERIFY(read.entries.constFirst().notes.contains(note));
    }

    // Files made to stall or mislead the reader are refused with a message before any real work.
    void hostileFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        const QByteArray head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:a@x\r\n"
                                "DTSTART:20260601T120000Z\r\nSUMMARY:";
        const QByteArray tail = "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        // 5 MB on one line, above the 4 MB bound for a line.
        QTest::newRow("one line of 5 MB")
            << head + QByteArray(5 * 1024 * 1024, 'a') + tail
            << QStringLiteral("A line of the calendar file is longer than 4 MB; it is "
                              "damaged and was not imported.");
        // 65 MB of line breaks, over the 64 MB bound for a file; every line in it is short, so
        // only the size trips a bound.
        QTest::newRow("65 MB") << head + QByteArray(65 * 1024 * 1024, '\n')
                + tail << QStringLiteral("This calendar file is larger than 64 MB; it was not imported.");
        QTest::newRow("daily zone rules")
            << fixture("daily-zone-rules.ics")
            << QStringLiteral("The calendar file defines a time zone that changes more "
                              "often than once a year; it is damaged and was not imported.");
    }
    void hostileFilesAreRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const ICalendarReadResult read = readICalendar(text, Calendar(QByteArrayLiteral("UTC")), now);
        QCOMPARE(read.error, error);
        // No entries at all, not even those that come before the offending part.
        QVERIFY(read.entries.isEmpty());
    }

    // A long line below the bound is read in one pass and its title cut to the form's length.
    void longLineBelowTheBoundIsRead()
    {
        // 3 MB on one line, under the 4 MB bound, so it is read.
        const QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:a@x\r\n"
                                "DTSTART:20260601T120000Z\r\nSUMMARY:"
            + QByteArray(3 * 1024 * 1024, 'a') + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        const ICalendarReadResult read = readICalendar(text, Calendar(QByteArrayLiteral("UTC")), now);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        // The title is cut to 50 characters.
        QCOMPARE(read.entries.constFirst().event.title, QString(50, u'a'));
    }

    // Only names of the zone database's shape are ever looked up among the zones on disk.
    void zoneIdsOfTheDatabaseShapeOnly_data()
    {
        QTest::addColumn<QByteArray>("tzid");
        QTest::addColumn<bool>("shaped");
        // Ids of one, two or three parts, offset zones and plain UTC all count as shaped.
        QTest::newRow("Berlin") << QByteArray("Europe/Berlin") << true;
        QTest::newRow("three parts") << QByteArray("America/Argentina/Buenos_Aires") << true;
        QTest::newRow("offset zone") << QByteArray("Etc/GMT+5") << true;
        QTest::newRow("UTC") << QByteArray("UTC") << true;
        // Parent-folder steps, absolute paths, spaces and an empty id are not shaped.
        QTest::newRow("parent folders") << QByteArray("../../etc/passwd") << false;
        QTest::newRow("inner parent") << QByteArray("Europe/../../etc/passwd") << false;
        QTest::newRow("absolute") << QByteArray("/etc/passwd") << false;
        QTest::newRow("proc") << QByteArray("../../../../proc/self/fd/0") << false;
        QTest::newRow("blank") << QByteArray("W. Europe Standard Time") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void zoneIdsOfTheDatabaseShapeOnly()
    {
        QFETCH(QByteArray, tzid);
        QFETCH(bool, shaped);
        QCOMPARE(ICalendarZones::isZoneIdShaped(tzid), shaped);
    }

    void posixRules_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QDateTime>("local");
        QTest::addColumn<QDateTime>("utc");
        const auto wall
            = [](int y, int m, int d, int h, int min) { return QDateTime(QDate(y, m, d), QTime(h, min)); };
        const auto utc = [](int y, int m, int d, int h, int min) {
            return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
        };
        // Offset signs in POSIX rules are reversed, so -1 means one hour ahead of UTC. Summer time
        // runs from the last Sunday of March at 02:00 (the default hour) to the last Sunday of
        // October at 03:00.
        const QByteArray europe("CET-1CEST,M3.5.0,M10.5.0/3");
        // 10 July is in summer time (UTC+2), so 09:30 is 07:30 UTC; 10 January is in winter
        // (UTC+1), so 09:30 is 08:30 UTC.
        QTest::newRow("Europe summer") << europe << wall(2026, 7, 10, 9, 30) << utc(2026, 7, 10, 7, 30);
        QTest::newRow("Europe winter") << europe << wall(2026, 1, 10, 9, 30) << utc(2026, 1, 10, 8, 30);
        // 02:30 on 29 March 2026 does not exist, because clocks jump from 02:00 to 03:00. It is
        // read with the winter offset, as 01:30 UTC.
        QTest::newRow("Europe skipped hour") << europe << wall(2026, 3, 29, 2, 30) << utc(2026, 3, 29, 1, 30);
        // 02:30 on 25 October happens twice; the first time, still in summer time, is 00:30 UTC.
        QTest::newRow("Europe repeated hour, first")
            << europe << wall(2026, 10, 25, 2, 30) << utc(2026, 10, 25, 0, 30);
        // 03:00 is past the change and back on UTC+1, so it is 02:00 UTC.
        QTest::newRow("Europe after the change")
            << europe << wall(2026, 10, 25, 3, 0) << utc(2026, 10, 25, 2, 0);
        // No dates are given, and the row expects US rules by default, which put 1 July on UTC-4.
        QTest::newRow("US default rules")
            << QByteArray("EST5EDT") << wall(2026, 7, 1, 12, 0) << utc(2026, 7, 1, 16, 0);
        // Summer here is UTC+13, running from the last Sunday of September to the first Sunday of
        // April at 03:00, so noon on 15 January is 23:00 UTC the day before.
        QTest::newRow("southern") << QByteArray("NZST-12NZDT,M9.5.0,M4.1.0/3") << wall(2026, 1, 15, 12, 0)
                                  << utc(2026, 1, 14, 23, 0);
        // July is winter, UTC+12, so noon is 00:00 UTC.
        QTest::newRow("southern winter") << QByteArray("NZST-12NZDT,M9.5.0,M4.1.0/3")
                                         << wall(2026, 7, 15, 12, 0) << utc(2026, 7, 15, 0, 0);
        // A quoted name may hold digits and signs. -3:30 puts the zone three and a half hours
        // ahead, so noon is 08:30 UTC.
        QTest::newRow("quoted name, no daylight")
            << QByteArray("<+0330>-3:30") << wall(2026, 7, 1, 12, 0) << utc(2026, 7, 1, 8, 30);
        // Jn counts days 1 to 365 without 29 February. Summer (UTC-2) from day 60 to day 300
        // covers 1 July, so noon is 14:00 UTC.
        QTest::newRow("Julian days") << QByteArray("XST3XDT,J60,J300") << wall(2026, 7, 1, 12, 0)
                                     << utc(2026, 7, 1, 14, 0);
    }
    void posixRules()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QDateTime, local);
        QFETCH(QDateTime, utc);
        const auto zone = PosixTimeZone::parse(rule);
        QVERIFY(zone);
        // The local date and time are read as wall-clock time under the rule.
        QCOMPARE(zone->instant(local.date(), local.time()), utc);
    }

    void notPosixRules_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::newRow("zone id") << QByteArray("Europe/Berlin");
        QTest::newRow("Windows name") << QByteArray("W. Europe Standard Time");
        // Too short for a POSIX zone name, which needs at least three characters.
        QTest::newRow("short name") << QByteArray("C1");
        QTest::newRow("bad month") << QByteArray("CET-1CEST,M13.5.0,M10.5.0");
        // Text after a valid rule makes the whole string invalid.
        QTest::newRow("trailing text") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3 and more");
    }
    void notPosixRules()
    {
        QFETCH(QByteArray, rule);
        QVERIFY(!PosixTimeZone::parse(rule));
    }

    void titleIsCutByCharactersNotCodeUnits()
    {
        const Calendar calendar(QByteArrayLiteral("UTC"));
        Event event = Event::newEvent(now);
        // Letters with a combining accent: two code units, one character each.
        event.title = QString(49, u'a') + QStringLiteral("e\u0301e\u0301");
        // 49 + 2 × 2 = 53 code units but 51 characters, one more than the 50 allowed.
        const ICalendarReadResult read
            = readICalendar(writeICalendar({ event }, calendar, now), calendar, now);
        // The cut drops the last whole character, both of its code units. A cut at 50 code units
        // would keep 49 'a' and an 'e' without its accent.
        QCOMPARE(read.entries.constFirst().event.title, QString(49, u'a') + QStringLiteral("e\u0301"));
    }

    void damagedFilesGiveAMessage_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        const QString damaged = QStringLiteral("The calendar file is incomplete or damaged.");
        const QString notCalendar = QStringLiteral("This is not a calendar file.");
        const QByteArray whole = writeICalendar({ fullEvent() }, Calendar(QByteArrayLiteral("UTC")), now);
        // Cut four characters into the SUMMARY line, so the text ends without its closing lines.
        QTest::newRow("truncated") << whole.left(whole.indexOf("SUMMARY") + 4) << damaged;
        // Everything before the last END:VCALENDAR line.
        QTest::newRow("end missing") << whole.left(whole.lastIndexOf("END:VCALENDAR")) << damaged;
        // JSON, empty input and binary bytes are not calendar text at all, and get a different
        // message from a damaged calendar.
        QTest::newRow("json") << QByteArray("{\"events\": []}") << notCalendar;
        QTest::newRow("empty") << QByteArray() << notCalendar;
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << notCalendar;
    }
    void damagedFilesGiveAMessage()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const ICalendarReadResult read = readICalendar(text, Calendar(QByteArrayLiteral("UTC")), now);
        QCOMPARE(read.error, error);
        QVERIFY(read.entries.isEmpty());
    }

    void progressCountsEveryEvent()
    {
        QList<Event> events;
        for (int i = 0; i < 5; ++i) {
            Event event = Event::newEvent(now);
            event.title = QStringLiteral("Event %1").arg(i);
            events.append(event);
        }
        const Calendar calendar(QByteArrayLiteral("UTC"));
        QList<std::pair<int, int>> steps;
        // The callback gets the number of events done and the total. With five events it is called
        // five times, the last time with (5, 5).
        readICalendar(writeICalendar(events, calendar, now), calendar, now, [&](int done, int total) {
            steps.append({ done, total });
        });
        QCOMPARE(steps.size(), 5);
        QCOMPARE(steps.constLast(), std::make_pair(5, 5));
    }
};

QTEST_GUILESS_MAIN(TestICalendar)
#include "tst_icalendar.moc"
