/*
 * Tests the widget timeline provider against a real store that a fixture writes and a read-only
 * CoreDataStack reads. It checks which event a configuration shows, the phrase at each entry date,
 * the entry and reload dates, and the error entries when no event qualifies. The table-driven
 * timeline test builds a second provider from widgetStoreReads and requires it to match, entry for
 * entry, the provider fed by fetchEventsForWidget. Further cases cover the placeholder sample, the
 * entity query behind event selection, that reading leaves the store file untouched, picking the
 * current entry, that one timeline fetches once, and the relative date label in a calendar's zone.
 */
#include "console.h"
#include "coredatastack.h"
#include "dialfacetimelineprovider.h"
#include "selecteventintent.h"
#include "storeerror.h"
#include "widgetdatelabel.h"
#include "widgetstoreaccess.h"
#include "widgetstorefixture.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QTest>
#include <QTimeZone>

namespace {
// Fixed reference instant shared by every case; event dates and expected entry dates are offsets
// from it, in UTC.
const QDateTime now(QDate(2026, 3, 5), QTime(9, 30, 15), Qt::UTC);

// One event of a table row: seconds from now, count mode, whether archived.
struct Spec
{
    QString title;
    qint64 secondsFromNow;
    CountMode mode = CountMode::countdown;
    bool archived = false;
    // Added on top of secondsFromNow, so an event can sit a fraction of a second away; 500 puts it
    // half a second after the base date.
    qint64 millisecondsMore = 0;
};

// Returns the SHA-256 of the whole file, or an empty array when the file cannot be opened, which
// readingNeverWrites rejects before comparing.
QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}
} // namespace

// Lets QTest keep a list of Spec in a data column.
Q_DECLARE_METATYPE(QList<Spec>)

class TestDialfaceTimeline : public QObject
{
    Q_OBJECT

private slots:
    void timeline_data();
    void timeline();
    void emptyStoreGivesErrorEntries();
    void missingStoreIsErrorEntryAndNoFile();
    void placeholderIsSample();
    void entityQuery();
    void readingNeverWrites();
    void timelineCurrentEntry();
    void timelineReadsTheStoreOnce();
    void dateLabel_data();
    void dateLabel();
};

void TestDialfaceTimeline::timeline_data()
{
    QTest::addColumn<QList<Spec>>("events");
    QTest::addColumn<QString>("configured"); // a title of `events`, an id text, or empty
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<QString>("text");
    // Expected dates of entries two to four, in seconds from now; the first entry is always at
    // now.
    QTest::addColumn<QList<qint64>>("offsets");
    // Expected reload date, in seconds from now.
    QTest::addColumn<qint64>("reload");

    // A ended three days ago, B is two hours ahead and C five days ahead, so with nothing
    // configured B is the earliest event not over.
    const QList<Spec> abc { { "A", -3 * 86400 }, { "B", 2 * 3600 }, { "C", 5 * 86400 } };
    // For an event two hours away the entries step 15, 30 and 60 minutes and the timeline reloads
    // after 15 minutes.
    QTest::newRow("earliest not over") << abc << QString() << "B"
                                       << "2 Hours left" << QList<qint64> { 900, 1800, 3600 } << qint64(900);
    // A configured event is shown even when an earlier one exists; five days away, entries step 1
    // h, 6 h and 1 day.
    QTest::newRow("configured later event")
        << abc << "C"
        << "C"
        << "5 Days left" << QList<qint64> { 3600, 21600, 86400 } << qint64(3600);
    // A well-formed id matching no stored event: timeline() configures a stand-alone entity with
    // it, and the provider falls back to the earliest event.
    QTest::newRow("configured id not stored falls back")
        << abc << "0F5C3B9E-6A1D-4C43-9D6E-2B8F0E6B7A11"
        << "B"
        << "2 Hours left" << QList<qint64> { 900, 1800, 3600 } << qint64(900);
    QTest::newRow("configured id unparsable falls back")
        << abc << "not-an-id"
        << "B"
        << "2 Hours left" << QList<qint64> { 900, 1800, 3600 } << qint64(900);
    // A is archived, so configuring it gives B even though A is still three days ahead.
    QTest::newRow("configured archived falls back")
        << QList<Spec> { { "A", 3 * 86400, CountMode::countdown, true }, { "B", 2 * 3600 } } << "A"
        << "B"
        << "2 Hours left" << QList<qint64> { 900, 1800, 3600 } << qint64(900);
    // 365 + 182 = 547 days back in count-up mode reads as one year; entries then step a day, a
    // week and thirty days.
    QTest::newRow("count-up a year and a half ago")
        << QList<Spec> { { "B", 2 * 3600 }, { "U", -(365 + 182) * 86400, CountMode::countup } } << "U"
        << "U"
        << "since 1 Year" << QList<qint64> { 86400, 604800, 2592000 } << qint64(86400);
    // Ten minutes after its date an event still reads as started; entries step every 30, 60 and
    // 120 seconds while the reload waits an hour.
    QTest::newRow("started ten minutes ago")
        << QList<Spec> { { "S", -600 }, { "C", 5 * 86400 } } << QString() << "S"
        << "Event Started!" << QList<qint64> { 30, 60, 120 } << qint64(3600);
    // O ended 3601 seconds ago, one second past the hour after its date, so M is chosen and its 90
    // seconds round down to one minute.
    QTest::newRow("over more than an hour is passed over")
        << QList<Spec> { { "O", -3601 }, { "M", 90 } } << QString() << "M"
        << "1 Minute left" << QList<qint64> { 60, 300, 900 } << qint64(60);
    // Two hours past, O is not picked unconfigured, yet when configured it is shown as completed.
    QTest::newRow("configured completed event")
        << QList<Spec> { { "O", -7200 }, { "M", 90 } } << "O"
        << "O"
        << "Completed!" << QList<qint64> { 3600, 7200, 14400 } << qint64(3600);
    // Under a minute the phrase counts seconds.
    QTest::newRow("within a minute") << QList<Spec> { { "M", 45 } } << QString() << "M"
                                     << "45 Seconds left" << QList<qint64> { 30, 60, 120 } << qint64(30);
    // Forty days reads as one month, with a reload after a day.
    QTest::newRow("over a month away")
        << QList<Spec> { { "Y", 40 * 86400 } } << QString() << "Y"
        << "1 Month left" << QList<qint64> { 86400, 604800, 2592000 } << qint64(86400);
    // Where the store's reads draw their lines: an hour before the entry, and count-up events before it.
    QTest::newRow("began exactly an hour ago is still started")
        << QList<Spec> { { "O", -3601 }, { "H", -3600 }, { "C", 5 * 86400 } } << QString() << "H"
        << "Event Started!" << QList<qint64> { 30, 60, 120 } << qint64(3600);
    // U began three days ago in count-up mode and is chosen ahead of B, two hours away, while O,
    // two hours past, is passed over.
    QTest::newRow("count-up long ago before later events")
        << QList<Spec> { { "O", -7200 }, { "U", -3 * 86400, CountMode::countup }, { "B", 2 * 3600 } }
        << QString() << "U"
        << "since 3 Days" << QList<qint64> { 3600, 21600, 86400 } << qint64(3600);
    // Nine countdown events each half a second after now, then B; all nine must be passed over,
    // through the store's early-stopping reads as much as through the full fetch.
    QList<Spec> halfSecondAhead;
    for (int i = 0; i < 9; ++i)
        halfSecondAhead.append({ QStringLiteral("Z%1").arg(i), 0, CountMode::countdown, false, 500 });
    halfSecondAhead.append({ "B", 2 * 3600 });
    QTest::newRow("many completed at the entry's date are passed over")
        << halfSecondAhead << QString() << "B"
        << "2 Hours left" << QList<qint64> { 900, 1800, 3600 } << qint64(900);
}

void TestDialfaceTimeline::timeline()
{
    QFETCH(QList<Spec>, events);
    QFETCH(QString, configured);
    QFETCH(QString, shownTitle);
    QFETCH(QString, text);
    QFETCH(QList<qint64>, offsets);
    QFETCH(qint64, reload);

    // A fresh store per row; when a title equals `configured`, the configuration points at the
    // stored event's entity.
    WidgetStoreFixture store;
    SelectEventIntent configuration;
    for (const Spec &spec : events) {
        const Event event = store.add(spec.title,
            now.addSecs(spec.secondsFromNow).addMSecs(spec.millisecondsMore), spec.mode, spec.archived);
        if (spec.title == configured)
            configuration.event = SelectEventIntentAppEntity::fromEvent(event);
    }
    // A `configured` text naming no stored title is used as an id, with a dummy title and emoji,
    // so the provider must look it up and fall back.
    if (!configured.isEmpty() && !configuration.event)
        configuration.event
            = SelectEventIntentAppEntity { configured, QStringLiteral("Gone"), QStringLiteral("❓") };

    // Read-only stack on the fixture's store, as the widget opens it.
    CoreDataStack reader(store.storePath(), CoreDataStack::Access::readOnly);
    // The provider gets its events by calling this closure; the UTC calendar keeps day boundaries
    // aligned with `now`.
    const DialfaceTimelineProvider provider([&] { return fetchEventsForWidget(reader); }, Calendar("UTC"));
    const DialfaceTimeline timeline = provider.timeline(configuration, now);
    // The store's own reads, which stop early, choose exactly as a reading of every event does.
    const DialfaceTimelineProvider reading(widgetStoreReads(reader), Calendar("UTC"));
    const DialfaceTimeline read = reading.timeline(configuration, now);
    // Entries are compared by date, by presence and id of the event and by text, and then the
    // reload dates.
    QCOMPARE(read.entries.size(), timeline.entries.size());
    for (qsizetype i = 0; i < read.entries.size(); ++i) {
        QCOMPARE(read.entries.at(i).date, timeline.entries.at(i).date);
        QCOMPARE(read.entries.at(i).event.has_value(), timeline.entries.at(i).event.has_value());
        if (read.entries.at(i).event)
            QCOMPARE(read.entries.at(i).event->id, timeline.entries.at(i).event->id);
        QCOMPARE(read.entries.at(i).displayText, timeline.entries.at(i).displayText);
    }
    QCOMPARE(read.reloadDate, timeline.reloadDate);

    // Four entries: one at now, then three at the row's offsets.
    QCOMPARE(timeline.entries.size(), 4);
    const DialfaceEntry &first = timeline.entries.constFirst();
    QCOMPARE(first.date, now);
    QVERIFY(first.event);
    QCOMPARE(first.event->title, shownTitle);
    QCOMPARE(first.displayText, text);
    QVERIFY(!first.isError);
    // The configuration is carried into the entry unchanged.
    QCOMPARE(first.configuration, configuration);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(timeline.entries.at(i + 1).date, now.addSecs(offsets.at(i)));
    QCOMPARE(timeline.reloadDate, now.addSecs(reload));
}

void TestDialfaceTimeline::emptyStoreGivesErrorEntries()
{
    WidgetStoreFixture store;
    // Only an archived event is stored, so nothing qualifies for the widget.
    store.add(QStringLiteral("Archived"), now.addDays(2), CountMode::countdown, true);
    CoreDataStack reader(store.storePath(), CoreDataStack::Access::readOnly);
    const DialfaceTimelineProvider provider([&] { return fetchEventsForWidget(reader); }, Calendar("UTC"));

    // A default configuration, with no event selected.
    const DialfaceTimeline timeline = provider.timeline({}, now);
    QCOMPARE(timeline.entries.size(), 4);
    // Error entries fall at now and 15, 30 and 60 minutes later, with a reload after 15 minutes.
    const QList<qint64> offsets { 0, 900, 1800, 3600 };
    for (int i = 0; i < 4; ++i) {
        const DialfaceEntry &entry = timeline.entries.at(i);
        QCOMPARE(entry.date, now.addSecs(offsets.at(i)));
        QVERIFY(!entry.event);
        QVERIFY(entry.isError);
        QCOMPARE(entry.displayText, QStringLiteral("No Event Data"));
    }
    QCOMPARE(timeline.reloadDate, now.addSecs(900));
}

void TestDialfaceTimeline::missingStoreIsErrorEntryAndNoFile()
{
    // Empty temporary folder: the store file does not exist yet.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EventModel.sqlite"));
    CoreDataStack reader(path, CoreDataStack::Access::readOnly);
    // Captures console lines so the logged fetch error can be checked.
    ConsoleCapture capture;
    const DialfaceTimelineProvider provider([&] { return fetchEventsForWidget(reader); }, Calendar("UTC"));

    const DialfaceEntry entry = provider.snapshot({}, now);
    QVERIFY(entry.isError);
    QCOMPARE(entry.displayText, QStringLiteral("No Event Data"));
    QVERIFY(!capture.lines().isEmpty());
    QVERIFY(capture.lines().constFirst().startsWith(QStringLiteral("Error fetching events for widget: ")));
    // A read-only open of a missing store must create neither the file nor any hidden side file in
    // the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // Once the app has created the store, the same reader sees its events.
    {
        // Default access opens for writing; the writer is destroyed at the end of this scope,
        // before the reader fetches again.
        CoreDataStack writer(path);
        CoreDataEventRepository repository(writer.viewContext());
        Event event = Event::newEvent(now);
        event.title = QStringLiteral("Later");
        event.date = now.addSecs(7200);
        repository.createEvent(event);
    }
    // The same provider and reader, built before the file existed, now find the event.
    const DialfaceEntry later = provider.snapshot({}, now);
    QVERIFY(!later.isError);
    QCOMPARE(later.event->title, QStringLiteral("Later"));
}

void TestDialfaceTimeline::placeholderIsSample()
{
    // The fetch returns nothing, yet the placeholder must still show a sample event.
    const DialfaceTimelineProvider provider([] { return QList<Event>(); }, Calendar("Europe/Berlin"));
    // Five calendar days across the start of summer time are five days of wall-clock time, not 120 h.
    const QDateTime before(QDate(2026, 3, 27), QTime(10, 0), QTimeZone("Europe/Berlin"));
    const DialfaceEntry entry = provider.placeholder(before);
    QCOMPARE(entry.date, before);
    QVERIFY(entry.event);
    QCOMPARE(entry.event->title, QStringLiteral("Sample Event"));
    QCOMPARE(entry.event->emoji, QStringLiteral("🎉"));
    // Five calendar days at the same 10:00 wall-clock time, which is 5 × 24 − 1 = 119 elapsed
    // hours across the one-hour spring change.
    QCOMPARE(entry.event->date, QDateTime(QDate(2026, 4, 1), QTime(10, 0), QTimeZone("Europe/Berlin")));
    QCOMPARE(entry.event->color, EventColor::purple);
    QCOMPARE(entry.event->countMode, CountMode::countdown);
    QCOMPARE(entry.event->reminderOption, ReminderOption::whenFinished);
    // The sample's phrase is lower-case, unlike the timeline phrases.
    QCOMPARE(entry.displayText, QStringLiteral("5 days left"));
    QVERIFY(!entry.isError);
    QVERIFY(!entry.configuration.event);
}

void TestDialfaceTimeline::entityQuery()
{
    WidgetStoreFixture store;
    // Events are stored in the order Later, Hidden (archived), Sooner.
    const Event later = store.add(QStringLiteral("Later"), now.addDays(9));
    store.add(QStringLiteral("Hidden"), now.addDays(1), CountMode::countdown, true);
    const Event sooner = store.add(QStringLiteral("Sooner"), now.addDays(2));
    CoreDataStack reader(store.storePath(), CoreDataStack::Access::readOnly);
    const SelectEventIntentAppEntityQuery query([&] { return fetchEventsForWidget(reader); });

    const QList<SelectEventIntentAppEntity> suggested = query.suggestedEntities();
    // The archived event is left out and the others come soonest first, not in storing order.
    QCOMPARE(suggested.size(), 2);
    QCOMPARE(suggested.at(0).id, sooner.idString());
    QCOMPARE(suggested.at(0).title, QStringLiteral("Sooner"));
    // The display representation is the event's emoji, a space, then the title.
    QCOMPARE(suggested.at(0).displayRepresentation(), QStringLiteral("⭐ Sooner"));
    QCOMPARE(suggested.at(1).id, later.idString());
    // Ids are upper-case text.
    QCOMPARE(suggested.at(1).id, suggested.at(1).id.toUpper());

    // Asked for out of order, with an unknown id: fetch order, unknown ones left out.
    const QList<SelectEventIntentAppEntity> found
        = query.entities({ later.idString(), QStringLiteral("nope"), sooner.idString() });
    // The result therefore equals the suggestions in their order.
    QCOMPARE(found, (QList { suggested.at(0), suggested.at(1) }));
    // The default is the first suggestion, the soonest event.
    QCOMPARE(query.defaultResult(), suggested.at(0));

    SelectEventIntent intent;
    QCOMPARE(SelectEventIntent::title(), QStringLiteral("Select Event"));
    QCOMPARE(SelectEventIntentAppEntity::typeDisplayName(), QStringLiteral("Event"));
    intent.event = suggested.at(1);
    // The summary is "Show" followed by the display representation.
    QCOMPARE(intent.parameterSummary(), QStringLiteral("Show ⭐ Later"));

    // With no events there is neither a default nor any suggestion.
    const SelectEventIntentAppEntityQuery empty([] { return QList<Event>(); });
    QVERIFY(!empty.defaultResult());
    QVERIFY(empty.suggestedEntities().isEmpty());
}

void TestDialfaceTimeline::readingNeverWrites()
{
    WidgetStoreFixture store;
    store.add(QStringLiteral("B"), now.addSecs(7200));
    // The writer is closed first so the file is settled before its digest and modification time
    // are taken.
    store.closeWriter();
    const QString path = store.storePath();
    const QByteArray before = digest(path);
    const QDateTime modifiedBefore = QFileInfo(path).lastModified();
    // An empty digest would mean the file could not be read, and the final comparison would prove
    // nothing.
    QVERIFY(!before.isEmpty());

    {
        CoreDataStack reader(path, CoreDataStack::Access::readOnly);
        const DialfaceTimelineProvider provider(
            [&] { return fetchEventsForWidget(reader); }, Calendar("UTC"));
        QCOMPARE(provider.timeline({}, now).entries.constFirst().displayText, QStringLiteral("2 Hours left"));
        // The query runs for its reads only; its result is not checked.
        SelectEventIntentAppEntityQuery([&] { return fetchEventsForWidget(reader); }).suggestedEntities();

        // The connection itself refuses to write.
        QVERIFY_THROWS_EXCEPTION(
            StoreError, reader.persistenceContainer().database().execute("DELETE FROM EventEntity"));
    }
    // Both the content and the modification time must be unchanged once the reader is gone.
    QCOMPARE(digest(path), before);
    QCOMPARE(QFileInfo(path).lastModified(), modifiedBefore);
}

void TestDialfaceTimeline::timelineCurrentEntry()
{
    DialfaceTimeline timeline;
    // Entries at 0, 60, 300 and 900 seconds, each labelled with its own offset.
    for (const qint64 offset : { 0, 60, 300, 900 })
        timeline.entries.append(
            DialfaceEntry { now.addSecs(offset), std::nullopt, QString::number(offset), false, {} });
    timeline.reloadDate = now.addSecs(60);
    // entryAt gives the last entry dated at or before the time, and the first entry for any time
    // before them all.
    QCOMPARE(timeline.entryAt(now.addSecs(-5))->displayText, QStringLiteral("0"));
    QCOMPARE(timeline.entryAt(now.addSecs(59))->displayText, QStringLiteral("0"));
    QCOMPARE(timeline.entryAt(now.addSecs(60))->displayText, QStringLiteral("60"));
    QCOMPARE(timeline.entryAt(now.addSecs(5000))->displayText, QStringLiteral("900"));
    // nextChange gives the next entry date after the time, and past the last entry the reload
    // date, here even though that date is earlier.
    QCOMPARE(timeline.nextChange(now), now.addSecs(60));
    QCOMPARE(timeline.nextChange(now.addSecs(900)), timeline.reloadDate);
}

void TestDialfaceTimeline::timelineReadsTheStoreOnce()
{
    // Counts calls to the fetch closure.
    int fetches = 0;
    Event event = Event::newEvent(now);
    event.title = QStringLiteral("B");
    event.date = now.addSecs(7200);
    const DialfaceTimelineProvider provider(
        [&] {
            ++fetches;
            return QList { event };
        },
        Calendar("UTC"));
    const DialfaceTimeline timeline = provider.timeline({}, now);
    // One fetch serves all four entries.
    QCOMPARE(fetches, 1);
    // Every entry is still computed at its own date.
    QCOMPARE(timeline.entries.at(3).displayText, QStringLiteral("1 Hour left"));
    provider.snapshot({}, now);
    // snapshot fetches again on its own.
    QCOMPARE(fetches, 2);
}

void TestDialfaceTimeline::dateLabel_data()
{
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("label");

    const QTimeZone berlin("Europe/Berlin");
    // Thirty seconds before midnight in Berlin.
    const QDateTime lateEvening(QDate(2026, 3, 5), QTime(23, 59, 30), berlin);
    QTest::newRow("same day") << lateEvening << QDateTime(QDate(2026, 3, 5), QTime(0, 0), berlin) << "Today";
    QTest::newRow("next day just after midnight")
        << lateEvening << QDateTime(QDate(2026, 3, 6), QTime(0, 0, 1), berlin) << "Tomorrow";
    // 31 seconds later it is 00:00:01 on 6 March, the event's own moment, so the label is Today.
    QTest::newRow("after midnight tomorrow becomes today")
        << lateEvening.addSecs(31) << QDateTime(QDate(2026, 3, 6), QTime(0, 0, 1), berlin) << "Today";
    // Beyond tomorrow the label is a US-English medium date.
    QTest::newRow("in three days") << lateEvening << QDateTime(QDate(2026, 3, 8), QTime(12, 0), berlin)
                                   << "Mar 8, 2026";
    // 23:30 UTC is already the next day in Berlin.
    QTest::newRow("day in the calendar's zone")
        << QDateTime(QDate(2026, 3, 5), QTime(12, 0), berlin)
        << QDateTime(QDate(2026, 3, 5), QTime(23, 30), Qt::UTC) << "Tomorrow";
    // A past day gets a date, not a relative word.
    QTest::newRow("yesterday is a date")
        << lateEvening << QDateTime(QDate(2026, 3, 4), QTime(9, 0), berlin) << "Mar 4, 2026";
}

void TestDialfaceTimeline::dateLabel()
{
    QFETCH(QDateTime, at);
    QFETCH(QDateTime, date);
    QFETCH(QString, label);
    // The Berlin calendar decides the days and the US-English locale decides the date format.
    QCOMPARE(widgetDateLabel(
                 date, at, Calendar("Europe/Berlin"), QLocale(QLocale::English, QLocale::UnitedStates)),
        label);
}

QTEST_GUILESS_MAIN(TestDialfaceTimeline)
#include "tst_dialfacetimeline.moc"
