#include "calendar.h"
#include "icalendarreader.h"
#include "icalendarwriter.h"

#include <QFile>
#include <QTest>

namespace {
const QDateTime now(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

Tag tag(const char *name, bool system = false)
{
    const QDateTime created(QDate(2025, 1, 2), QTime(3, 4, 5, 678), Qt::UTC);
    return Tag { QUuid::createUuid(), QString::fromUtf8(name), system, created, created };
}

// An event with every field away from its default, milliseconds included.
Event fullEvent()
{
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
    QFile file(QStringLiteral(FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const ICalendarEntry *entryTitled(const ICalendarReadResult &result, const QString &title)
{
    for (const ICalendarEntry &entry : result.entries) {
        if (entry.event.title.startsWith(title))
            return &entry;
    }
    return nullptr;
}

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
        QTest::newRow("Berlin, a week before") << QByteArray("Europe/Berlin") << ReminderOption::oneWeek;
        QTest::newRow("New York, a day before") << QByteArray("America/New_York") << ReminderOption::oneDay;
        QTest::newRow("UTC, when finished") << QByteArray("UTC") << ReminderOption::whenFinished;
        QTest::newRow("Tokyo, no reminder") << QByteArray("Asia/Tokyo") << ReminderOption::none;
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
        plain.date = QDateTime(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC);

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
        QCOMPARE(entry.tagNames, sortedTagNames(original));
        QCOMPARE(read.entries.at(1).event.id, plain.id);
        QCOMPARE(read.entries.at(1).event.date, plain.date);
        QCOMPARE(read.entries.at(1).event.timeDisplayMode, TimeDisplayMode::dynamic());
    }

    // The file stands on its own for other calendars: the start in the user's zone with that zone's
    // rules beside it, the reminder as an alarm, the tags as categories.
    void writtenFileIsPlainICalendar()
    {
        const Calendar calendar(QByteArrayLiteral("Europe/Berlin"));
        Event event = fullEvent();
        event.date = QDateTime(QDate(2026, 7, 1), QTime(7, 0), Qt::UTC);
        const QString text = QString::fromUtf8(writeICalendar({ event }, calendar, now));
        QVERIFY(text.contains(QLatin1String("BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin")));
        QVERIFY(text.contains(QLatin1String("DTSTART;TZID=Europe/Berlin:20260701T090000")));
        QVERIFY(text.contains(QLatin1String("UID:") + uuidString(event.id) + QLatin1String("@dayspark.app")));
        QVERIFY(text.contains(QLatin1String("TRIGGER:-P7D")) || text.contains(QLatin1String("TRIGGER:-P1W")));
        QVERIFY(text.contains(QLatin1String("CATEGORIES:Birthdays,Travel")));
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

        const ICalendarEntry *launch = entryTitled(read, QStringLiteral("Product launch"));
        QVERIFY(launch && !launch->isSkipped());
        // 09:30 in the file's own "Eastern Standard Time", which is on summer time in July.
        QCOMPARE(launch->event.date, QDateTime(QDate(2026, 7, 10), QTime(13, 30), Qt::UTC));
        QCOMPARE(launch->event.reminderOption, ReminderOption::oneDay);
        QCOMPARE(launch->event.emoji, QString::fromUtf16(defaultImportEmoji));
        QCOMPARE(launch->event.color, EventColor::purple);
        QCOMPARE(launch->tagNames, QStringList { QStringLiteral("work") });
        QCOMPARE(launch->notes.size(), 1); // "Team Lunch" is no tag name of ours

        const ICalendarEntry *christmas = entryTitled(read, QStringLiteral("Christmas Day"));
        QVERIFY(christmas && !christmas->isSkipped());
        QCOMPARE(christmas->event.date, QDateTime(QDate(2026, 12, 24), QTime(23, 0), Qt::UTC));
        QCOMPARE(christmas->event.reminderOption, ReminderOption::none);
        QVERIFY(!christmas->notes.isEmpty());

        const ICalendarEntry *standup = entryTitled(read, QStringLiteral("Weekly standup"));
        QVERIFY(standup && !standup->isSkipped());
        QCOMPARE(standup->event.date, QDateTime(QDate(2026, 3, 2), QTime(14, 0), Qt::UTC));
        QCOMPARE(standup->event.reminderOption, ReminderOption::whenFinished);
        QVERIFY(standup->notes.contains(QStringLiteral("Repeats: only the first date is added")));

        const ICalendarEntry *moved = entryTitled(read, QStringLiteral("Weekly standup (moved)"));
        QVERIFY(moved && moved->isSkipped());
        const ICalendarEntry *someday = entryTitled(read, QStringLiteral("Someday"));
        QVERIFY(someday && someday->isSkipped());
        QCOMPARE(someday->skipReason, QStringLiteral("No start date"));

        const ICalendarEntry *meeting = entryTitled(read, QStringLiteral("The annual general meeting"));
        QVERIFY(meeting && !meeting->isSkipped());
        QCOMPARE(meeting->event.title.size(), 50);
        QVERIFY(meeting->notes.contains(QStringLiteral("Title shortened to 50 characters")));

        // Reading the same file again names every event the same way.
        const ICalendarReadResult again = readICalendar(text, calendar, now);
        for (int i = 0; i < read.entries.size(); ++i)
            QCOMPARE(again.entries.at(i).event.id, read.entries.at(i).event.id);
    }

    void titleIsCutByCharactersNotCodeUnits()
    {
        const Calendar calendar(QByteArrayLiteral("UTC"));
        Event event = Event::newEvent(now);
        event.title = QString(49, u'a') + QStringLiteral("🇩🇪🇩🇪");
        const ICalendarReadResult read
            = readICalendar(writeICalendar({ event }, calendar, now), calendar, now);
        QCOMPARE(read.entries.constFirst().event.title, QString(49, u'a') + QStringLiteral("🇩🇪"));
    }

    void damagedFilesGiveAMessage_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        const QString damaged = QStringLiteral("The calendar file is incomplete or damaged.");
        const QString notCalendar = QStringLiteral("This is not a calendar file.");
        const QByteArray whole = writeICalendar({ fullEvent() }, Calendar(QByteArrayLiteral("UTC")), now);
        QTest::newRow("truncated") << whole.left(whole.indexOf("SUMMARY") + 4) << damaged;
        QTest::newRow("end missing") << whole.left(whole.lastIndexOf("END:VCALENDAR")) << damaged;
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
        readICalendar(writeICalendar(events, calendar, now), calendar, now, [&](int done, int total) {
            steps.append({ done, total });
        });
        QCOMPARE(steps.size(), 5);
        QCOMPARE(steps.constLast(), std::make_pair(5, 5));
    }
};

QTEST_GUILESS_MAIN(TestICalendar)
#include "tst_icalendar.moc"
