/*
 * Tests the merge that writes one edited Event over a calendar text fetched from elsewhere.
 * patchICalendar gets the base text, the Event, a Calendar for the zone and the fixed clock. Its
 * output is checked line by line and then read back through readICalendar. The helpers split text
 * into content lines, count lines by prefix and pick out the event's own properties by nesting
 * depth. The reading tests check whether a standard property or the app's own line wins when both
 * are there. The patch tests check that foreign lines, alarms and zones survive and that the app's
 * properties appear once each.
 */
#include "calendar.h"
#include "icalendarlines.h"
#include "icalendarpatch.h"
#include "icalendarreader.h"
#include "icalendarwriter.h"

#include <QFile>
#include <QTest>

// Uploading over the server's copy: what other programs added survives, ours is replaced; and how an
// edit made in another program reads back.
class TestICalendarPatch : public QObject
{
    Q_OBJECT

private slots:
    void anotherProgramsEditReadsBack();
    void anEmojiPutIntoTheSummaryWins();
    void serverThatDroppedOurLinesReadsItsStandardFields();
    void patchKeepsWhatOthersAdded_data();
    void patchKeepsWhatOthersAdded();
    void newReminderReplacesTheAlarms();
    void withoutBaseTheEventIsWrittenWhole();
};

namespace {
// Every read, write and patch gets this one moment as "now". Stamps taken from the clock therefore
// come out the same in a patch and in a plain write, which withoutBaseTheEventIsWrittenWhole
// compares byte for byte.
const QDateTime now(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

// A missing or unreadable fixture gives an empty array. The read then fails, and the test fails on
// its comparisons rather than crashing.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QByteArray> linesOf(const QByteArray &text)
{
    QList<QByteArray> lines;
    // The callback keeps every line it is handed and returns true each time, so the walk is never
    // told to stop early.
    ICalendarLines::forEachLine(text, text.size() + 1, [&](QByteArray &line) {
        lines.append(line);
        return true;
    });
    return lines;
}

// How many content lines start with `start`.
int count(const QByteArray &text, const QByteArray &start)
{
    // This is a prefix match, so "DTSTART" counts the plain "DTSTART:" form and any form with
    // parameters, such as "DTSTART;TZID=…".
    const QList<QByteArray> lines = linesOf(text);
    return int(std::count_if(
        lines.cbegin(), lines.cend(), [&](const QByteArray &l) { return l.startsWith(start); }));
}

// The lines of the event itself, without its alarms and the calendar's zones.
QByteArray eventProperties(const QByteArray &text)
{
    // The array stays null until the event's BEGIN line is seen. A component at the same depth
    // before the event, such as a time zone, therefore adds nothing.
    QByteArray event;
    // VCALENDAR brings the depth to 1 and VEVENT to 2; an alarm inside the event is at 3, so its
    // lines are skipped.
    int depth = 0;
    for (const QByteArray &line : linesOf(text)) {
        if (line.startsWith("BEGIN:"))
            ++depth;
        else if (line.startsWith("END:"))
            --depth;
        else if (depth == 2 && !event.isNull())
            event += line + "\r\n";
        // This is set after the depth step, so the BEGIN:VEVENT line itself is not copied. An
        // empty but non-null array is what switches collecting on.
        if (line == "BEGIN:VEVENT")
            event = "";
    }
    return event;
}

ICalendarEntry onlyEntry(const QByteArray &text, const Calendar &calendar)
{
    // Any read error, or a count other than exactly one entry, gives a default entry. Checks such
    // as the non-null id in patchKeepsWhatOthersAdded catch that.
    const ICalendarReadResult read = readICalendar(text, calendar, now);
    if (!read.error.isEmpty() || read.entries.size() != 1)
        return {};
    return read.entries.constFirst();
}

Tag tag(const char *name, bool system = false)
{
    // Each call makes a fresh id, so two tags built here never collide, and both of their stamps
    // are the fixed clock.
    return Tag { QUuid::createUuid(), QString::fromUtf8(name), system, now, now };
}

QStringList sortedTagNames(const Event &event)
{
    QStringList names;
    for (const Tag &t : event.tags)
        names.append(t.name);
    // Sorted so that comparisons do not depend on the order in which the event's tag container
    // yields them.
    names.sort();
    return names;
}
} // namespace

void TestICalendarPatch::anotherProgramsEditReadsBack()
{
    const Calendar calendar(QByteArrayLiteral("Europe/Berlin"));
    const ICalendarEntry entry = onlyEntry(fixture("edited-elsewhere.ics"), calendar);
    // The standard properties another program changed win over our lines...
    QCOMPARE(entry.event.title, QStringLiteral("Mum's 60th"));
    // Title, colour and categories come from the standard lines that the other program rewrote.
    QCOMPARE(entry.event.color, EventColor::green);
    QStringList tags = entry.tagNames;
    tags.sort();
    QCOMPARE(tags, (QStringList { QStringLiteral("birthdays"), QStringLiteral("work") }));
    // ...and what only our lines say is kept.
    QCOMPARE(entry.event.emoji, QStringLiteral("🎂"));
    QCOMPARE(
        entry.event.timeDisplayMode, TimeDisplayMode::custom(TimeUnits { TimeUnit::days, TimeUnit::hours }));
    QCOMPARE(entry.event.reminderOption, ReminderOption::oneDay);
    // The start is compared as a UTC instant, so the reader has to place the zoned start correctly
    // in time.
    QCOMPARE(entry.event.date, QDateTime(QDate(2026, 4, 12), QTime(16, 0), Qt::UTC));
}

void TestICalendarPatch::anEmojiPutIntoTheSummaryWins()
{
    const Calendar calendar(QByteArrayLiteral("Europe/Berlin"));
    QByteArray text = fixture("edited-elsewhere.ics");
    // The emoji is put at the front of the standard SUMMARY. The reader splits it off into emoji,
    // replacing the one the app's own line held, and leaves the title without it.
    text.replace("SUMMARY:Mum's 60th", "SUMMARY:🥳 Mum's 60th");
    const ICalendarEntry entry = onlyEntry(text, calendar);
    QCOMPARE(entry.event.title, QStringLiteral("Mum's 60th"));
    QCOMPARE(entry.event.emoji, QStringLiteral("🥳"));
}

void TestICalendarPatch::serverThatDroppedOurLinesReadsItsStandardFields()
{
    const Calendar calendar(QByteArrayLiteral("Europe/Berlin"));
    const ICalendarEntry entry = onlyEntry(fixture("dropped-by-server.ics"), calendar);
    QCOMPARE(entry.event.title, QStringLiteral("Mum's 60th"));
    QCOMPARE(entry.event.color, EventColor::green);
    QCOMPARE(entry.event.date, QDateTime(QDate(2026, 4, 12), QTime(16, 0), Qt::UTC));
    QCOMPARE(entry.event.reminderOption, ReminderOption::oneDay); // from the first alarm
    // With none of the app's lines left, the entry still reads, but it is not marked as the app's
    // own.
    QVERIFY(!entry.ours);
}

void TestICalendarPatch::patchKeepsWhatOthersAdded_data()
{
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("edited in another program")
        << fixture("edited-elsewhere.ics") << QByteArray("Europe/Berlin");
    QTest::newRow("server dropped our lines")
        << fixture("dropped-by-server.ics") << QByteArray("Europe/Berlin");
    // Our start in a zone the server's copy has no VTIMEZONE for: ours comes along.
    QTest::newRow("another zone") << fixture("edited-elsewhere.ics") << QByteArray("America/New_York");
}

void TestICalendarPatch::patchKeepsWhatOthersAdded()
{
    QFETCH(QByteArray, base);
    QFETCH(QByteArray, zone);
    const Calendar calendar(zone);
    // The event to patch is the one the base itself reads as, so any field left untouched matches
    // the base.
    Event event = onlyEntry(base, calendar).event;
    // A null id means onlyEntry fell back to its default entry, so the base did not read as
    // exactly one event.
    QVERIFY(!event.id.isNull());
    event.title = QStringLiteral("Mum's party, at last!");
    event.emoji = QStringLiteral("🎂");
    // The quarter second makes the exact comparison at read-back fail unless the patch carries
    // more than a whole-second iCalendar DTSTART can hold.
    event.date = QDateTime(QDate(2026, 4, 12), QTime(17, 30, 0, 250), Qt::UTC);
    event.color = EventColor::orange;
    event.countMode = CountMode::countup;
    event.timeDisplayMode = TimeDisplayMode::custom(TimeUnits { TimeUnit::days });
    event.reminderOption = ReminderOption::oneDay;
    event.isArchived = true;
    event.savedDate = QDateTime(QDate(2026, 1, 1), QTime(8, 0, 0, 123), Qt::UTC);
    event.lastModified = QDateTime(QDate(2026, 3, 4), QTime(9, 0, 0, 5), Qt::UTC);
    event.tags = { tag("birthdays", true), tag("family") };

    // Every field of the app's own is changed, but reminderOption stays at oneDay as read, so the
    // base's alarms should be kept.
    const QByteArray patched = patchICalendar(base, event, calendar, now);

    // What others added is still there, as they wrote it.
    const QList<QByteArray> lines = linesOf(patched);
    // Matched as whole escaped lines: the foreign DESCRIPTION must pass through without being
    // unescaped and escaped again.
    QVERIFY2(lines.contains("DESCRIPTION:Bring the cake\\, the candles and the photo album.\\nTable at 7."),
        patched.constData());
    QVERIFY(lines.contains("LOCATION:Garden restaurant"));
    QVERIFY(lines.contains("X-MOZ-GENERATION:3"));
    QVERIFY(lines.contains("X-MOZ-LASTACK:20260302T091500Z"));
    // A quoted value with an escaped comma inside it must also stay as written.
    QVERIFY2(lines.contains("X-EVOLUTION-CALDAV-ETAG:\"abc\\,def\""), patched.constData());
    // The base's UID is kept; the event's own id does not replace it.
    QVERIFY(lines.contains("UID:2B1A9C3E-0D4F-4A5B-9C8D-7E6F5A4B3C2D@dayspark.app"));
    // There are two alarms because the reminder matches what was read, so the base's alarms and
    // their extra lines are not rewritten.
    QCOMPARE(count(patched, "BEGIN:VALARM"), 2); // the reminder did not change
    QCOMPARE(count(patched, "X-MOZ-SOUND:chime"), 1);
    // For the Berlin rows the two counts look at the same zone. In the New York row, Berlin stays
    // once and New York is added once.
    QCOMPARE(count(patched, "TZID:Europe/Berlin"), 1);
    QCOMPARE(count(patched, "TZID:" + zone), 1);
    // Ours once each, escaped as the writer escapes them.
    for (const char *name : { "SUMMARY:", "DTSTART", "DTEND", "COLOR:", "CATEGORIES:", "SEQUENCE:",
             "LAST-MODIFIED:", "X-DAYSPARK-EMOJI:", "X-DAYSPARK-UNITS:", "X-DAYSPARK-DATE:" })
        QVERIFY2(count(eventProperties(patched), name) == 1, name);
    // One tag line per tag: the event was given two.
    QCOMPARE(count(patched, "X-DAYSPARK-TAG:"), 2);
    // The new title's comma is escaped as the writer escapes it.
    QVERIFY(lines.contains("SUMMARY:Mum's party\\, at last!"));
    // The sequence never goes back below what another program counted.
    for (const QByteArray &line : linesOf(eventProperties(patched))) {
        if (line.startsWith("SEQUENCE:"))
            QVERIFY(line.mid(9).toInt() >= 412);
    }

    // Read back, it is the event.
    const ICalendarEntry back = onlyEntry(patched, calendar);
    QCOMPARE(back.event.id, event.id);
    QCOMPARE(back.event.title, event.title);
    QCOMPARE(back.event.emoji, event.emoji);
    // Exact equality, milliseconds included, after a full write and read.
    QCOMPARE(back.event.date, event.date);
    QCOMPARE(back.event.color, event.color);
    QCOMPARE(back.event.countMode, event.countMode);
    QCOMPARE(back.event.timeDisplayMode, event.timeDisplayMode);
    QCOMPARE(back.event.reminderOption, event.reminderOption);
    QCOMPARE(back.event.isArchived, event.isArchived);
    QCOMPARE(back.event.savedDate, event.savedDate);
    QCOMPARE(back.event.lastModified, event.lastModified);
    QStringList tags = back.tagNames;
    tags.sort();
    // Tag names only, since the read gives names and not Tag objects.
    QCOMPARE(tags, sortedTagNames(event));
}

void TestICalendarPatch::newReminderReplacesTheAlarms()
{
    const Calendar calendar(QByteArrayLiteral("Europe/Berlin"));
    const QByteArray base = fixture("edited-elsewhere.ics");
    Event event = onlyEntry(base, calendar).event;
    event.reminderOption = ReminderOption::oneWeek;
    // Changing the reminder to a week replaces the base's alarms, so what they carried goes with
    // them.
    QByteArray patched = patchICalendar(base, event, calendar, now);
    QCOMPARE(count(patched, "BEGIN:VALARM"), 1);
    // Either way of writing a week before the start is accepted, as long as exactly one such
    // trigger is present.
    QCOMPARE(count(patched, "TRIGGER:-P7D") + count(patched, "TRIGGER:-P1W"), 1);
    QCOMPARE(count(patched, "X-MOZ-SOUND"), 0);
    QCOMPARE(onlyEntry(patched, calendar).event.reminderOption, ReminderOption::oneWeek);

    // With no reminder, the patch leaves no alarm at all, and the read-back finds none.
    event.reminderOption = ReminderOption::none;
    patched = patchICalendar(base, event, calendar, now);
    QCOMPARE(count(patched, "BEGIN:VALARM"), 0);
    QCOMPARE(onlyEntry(patched, calendar).event.reminderOption, ReminderOption::none);
}

void TestICalendarPatch::withoutBaseTheEventIsWrittenWhole()
{
    const Calendar calendar(QByteArrayLiteral("Europe/Berlin"));
    Event event = Event::newEvent(now);
    event.title = QStringLiteral("Plain");
    event.emoji = QStringLiteral("🎉");
    const QByteArray whole = writeICalendar({ event }, calendar, now);
    // An empty base makes the patch produce exactly the bytes of a whole write of the event.
    QCOMPARE(patchICalendar({}, event, calendar, now), whole);
    // Nothing to patch in: no event, or no calendar at all.
    QCOMPARE(
        patchICalendar("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n", event, calendar, now), whole);
    // Text that does not parse as a calendar gets the same fallback.
    QCOMPARE(patchICalendar("not a calendar", event, calendar, now), whole);
}

// No GUI is needed; the tests only read and write text.
QTEST_GUILESS_MAIN(TestICalendarPatch)
#include "tst_icalendarpatch.moc"
