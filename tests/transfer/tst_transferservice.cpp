/*
 * Runs TransferService end to end on a fresh TestApp for each test: calendar export and import,
 * JSON backup, read and restore. It also checks how each of these reaches the event store, tags,
 * sync state, notifications and widgets. init builds the app, loads the store, sets up the default
 * tags and authorises notifications before it creates the service, and cleanup destroys the
 * service before the app. Imports always go previewImport, then importEvents on that preview;
 * restores go readBackup, then restore on its contents. Many tests take a snapshot before and
 * compare after, to show that a refused or failed transfer leaves the store as it was.
 */
#include "apptestfixture.h"
#include "autoanswerpermissionprompter.h"
#include "coredatastack.h"
#include "countdownapp.h"
#include "dependencycontainer.h"
#include "errors.h"
#include "eventrepositoryprotocol.h"
#include "eventservice.h"
#include "icalendarwriter.h"
#include "notificationfixtures.h"
#include "notificationpermissionservice.h"
#include "notificationservice.h"
#include "syncstaterepository.h"
#include "tagrepositoryprotocol.h"
#include "tagservice.h"
#include "transferfile.h"
#include "transferservice.h"
#include "usernotificationcenter.h"
#include "userpreferences.h"
#include "widgetcenter.h"

#include "emojivalidator.h"
#include "titlevalidator.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <future>

#include <sys/stat.h>

namespace {
QString fixturePath(const char *name)
{
    return QStringLiteral(FIXTURES "/") + QLatin1String(name);
}

// Returns true only when the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Empty when the file cannot be opened, so a later contains check fails visibly.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each body must end in CRLF, because END:VEVENT is added straight after it. Every event gets the
// same DTSTAMP, so only the body varies.
QByteArray calendarOf(const QList<QByteArray> &events)
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n";
    for (const QByteArray &event : events)
        text += "BEGIN:VEVENT\r\nDTSTAMP:20260101T000000Z\r\n" + event + "END:VEVENT\r\n";
    return text + "END:VCALENDAR\r\n";
}

// A backup of one event with two tags; `change` spoils it in one place.
QByteArray backupWith(const std::function<void(QJsonObject &event, QJsonArray &tags)> &change)
{
    // Used as both creation and modification time for the tags and the event's saved and modified
    // stamps.
    const QString created = QStringLiteral("2026-01-01T00:00:00.000Z");
    QJsonArray tags {
        QJsonObject { { "id", "11111111-1111-1111-1111-111111111111" }, { "name", "birthdays" },
            { "isSystemTag", true }, { "createdDate", created }, { "lastModified", created } },
        QJsonObject { { "id", "22222222-2222-2222-2222-222222222222" }, { "name", "family" },
            { "isSystemTag", false }, { "createdDate", created }, { "lastModified", created } },
    };
    // The event names its two tags by the same id strings as the tag entries above, so the
    // unchanged backup links up.
    QJsonObject event { { "id", "33333333-3333-3333-3333-333333333333" }, { "title", "Mum" },
        { "emoji", QStringLiteral("🎂") }, { "date", "2026-04-12T10:00:00.000Z" }, { "color", "red" },
        { "countMode", "Countdown" }, { "timeDisplayMode", QJsonObject { { "type", "dynamic" } } },
        { "reminderOption", "1 Day Before" }, { "isArchived", false }, { "savedDate", created },
        { "lastModified", created },
        { "tags",
            QJsonArray { "11111111-1111-1111-1111-111111111111", "22222222-2222-2222-2222-222222222222" } } };
    // Called before the root is built, so changes to the event and to the tag list both end up in
    // the output.
    change(event, tags);
    const QJsonObject root { { "format", "dayspark-backup" }, { "formatVersion", 1 },
        { "createdAt", created }, { "tags", tags }, { "events", QJsonArray { event } } };
    return QJsonDocument(root).toJson();
}
} // namespace

// Each slot starts from init's fresh app, so no test sees another's events, tags, files or
// notification state.
class TestTransferService : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestApp> m_app;
    // Built from m_app's services, so it must not outlive m_app; cleanup resets it first.
    std::unique_ptr<TransferService> m_transfer;

    // Shortcuts into the app's container; they are valid only between init and cleanup.
    DependencyContainer &container() { return m_app->services.dependencyContainer(); }
    EventRepositoryProtocol &events() { return container().eventRepository(); }
    QString path(const char *name) const { return m_app->dir.filePath(QLatin1String(name)); }

    // Goes through the event service with the app's notification service, so the event is saved
    // and its reminders scheduled as a save from the form would do. The date is secondsAhead past
    // the app's clock; 86400 is one day.
    Event storeEvent(const QString &title, qint64 secondsAhead, const QList<Tag> &tags = {})
    {
        Event event = Event::newEvent(m_app->clock.now());
        event.title = title;
        event.emoji = QStringLiteral("🎈");
        event.date = m_app->clock.now().addSecs(secondsAhead);
        for (const Tag &tag : tags)
            event.tags.insert(tag);
        return container().eventService().createEvent(
            event, *m_app->services.countdownApp().notificationService());
    }

    // What the store holds, in a form two moments can be compared in.
    QList<Event> snapshot() { return events().fetchEvents(); }

private slots:
    // Order matters: the store loads before the default tags are set up, and notifications are
    // authorised before any save so that saves schedule without a prompt.
    void init()
    {
        m_app = std::make_unique<TestApp>();
        QVERIFY(m_app->dir.isValid());
        m_app->services.countdownApp().loadStore();
        container().setupDefaultTags();
        m_app->services.notificationCenter().setAuthorizationStatus(
            UserNotificationCenter::AuthorizationStatus::authorized);
        m_transfer = std::make_unique<TransferService>(m_app->services);
    }
    // The service goes before the app whose services it was built on.
    void cleanup()
    {
        m_transfer.reset();
        m_app.reset();
    }

    // Ours to ours through the store: every field and tag comes back, and the list, the
    // notifications and the widgets follow the import.
    void exportThenImportIntoAnotherStore()
    {
        const Tag work = container().tagService().createTag(QStringLiteral("Work"), false);
        const Event first = storeEvent(QStringLiteral("Review"), 3 * 86400, { work });
        const Event second = storeEvent(QStringLiteral("Holiday"), 20 * 86400);
        // No id is given, so every stored event is written; added counts the events written.
        const TransferOutcome exported = m_transfer->exportICalendar(path("all.ics"));
        QVERIFY2(exported.succeeded, qPrintable(exported.message));
        QCOMPARE(exported.added, 2);

        // A second app with its own store stands in for another installation.
        TestApp other;
        other.services.countdownApp().loadStore();
        other.services.dependencyContainer().setupDefaultTags();
        other.services.notificationCenter().setAuthorizationStatus(
            UserNotificationCenter::AuthorizationStatus::authorized);
        TransferService otherTransfer(other.services);
        // The widget centre may be absent, and the token check at the end runs only when it is
        // there.
        WidgetCenter *widgets = other.services.dependencyContainer().widgetCenter();
        const quint64 tokenBefore = widgets ? widgets->currentToken() : 0;

        const ImportPreview preview = otherTransfer.previewImport(path("all.ics"));
        QCOMPARE(preview.addCount(), 2);
        // The spy is set up before the import so it counts only the changes the import causes.
        QSignalSpy pendingChanged(
            &other.services.notificationCenter(), &UserNotificationCenter::pendingRequestsChanged);
        const TransferOutcome imported = otherTransfer.importEvents(preview);
        QVERIFY2(imported.succeeded, qPrintable(imported.message));
        QCOMPARE(imported.added, 2);
        // The events' notifications go into the pending list in one change, however many there are.
        QCOMPARE(pendingChanged.count(), 1);

        DependencyContainer &o = other.services.dependencyContainer();
        // Looked up by the original ids, so ids survive export and import.
        for (const Event &original : { first, second }) {
            const Event back = o.eventRepository().fetchEvent(original.id);
            QCOMPARE(back.title, original.title);
            QCOMPARE(back.date, original.date);
            QCOMPARE(back.savedDate, original.savedDate);
            QCOMPARE(back.reminderOption, original.reminderOption);
            // Tags are compared by sorted name, since the tag ids in the other store are its own.
            QStringList originalTags, backTags;
            for (const Tag &t : original.tags)
                originalTags.append(t.name);
            for (const Tag &t : back.tags)
                backTags.append(t.name);
            originalTags.sort();
            backTags.sort();
            QCOMPARE(backTags, originalTags);
        }
        QCOMPARE(o.eventService().events().size(), 2);
        // The tag service's list holds the last tag in the repository, so the service sees what
        // the import stored.
        QVERIFY(o.tagService().tags().contains(o.tagRepository().fetchTags().constLast()));
        int requests = 0;
        // Requests are matched by the first event's id inside their identifiers; at least one
        // shows that its reminders were scheduled.
        for (const NotificationRequest &request : other.services.notificationCenter().pendingRequests())
            requests += request.identifier.contains(uuidString(first.id)) ? 1 : 0;
        QVERIFY(requests > 0);
        if (widgets)
            QVERIFY(widgets->currentToken() != tokenBefore);
    }

    // Where an imported event came from is stored with it, goes out in the export and into backups,
    // ends when the user sets a date of their own, and goes with the event.
    void calendarOriginsLiveWithTheirEvents()
    {
        // One all-day single day and one yearly series whose first day is long past.
        const QByteArray file = calendarOf({
            "UID:release-day@example.org\r\nDTSTART;VALUE=DATE:20270407\r\nSUMMARY:Release day\r\n",
            "UID:anna-1985@example.org\r\nDTSTART;VALUE=DATE:19850412\r\nRRULE:FREQ=YEARLY\r\n"
            "SUMMARY:Anna birthday\r\n",
        });
        QVERIFY(writeFile(path("other.ics"), file));
        const TransferOutcome imported
            = m_transfer->importEvents(m_transfer->previewImport(path("other.ics")));
        QVERIFY2(imported.succeeded, qPrintable(imported.message));
        QCOMPARE(imported.added, 2);
        const QHash<QUuid, CalendarOrigin> origins = events().fetchCalendarOrigins();
        QCOMPARE(origins.size(), 2);
        Event release, birthday;
        for (const Event &event : events().fetchEvents())
            (event.title == QStringLiteral("Release day") ? release : birthday) = event;
        // The origin keeps the start as the file wrote it, a bare day.
        QCOMPARE(origins.value(release.id).start, QStringLiteral("20270407"));
        QCOMPARE(origins.value(birthday.id).rrule, QStringLiteral("FREQ=YEARLY"));
        // The stored date is an occurrence of the yearly series at midnight UTC, not the series'
        // first year.
        QCOMPARE(birthday.date, QDateTime(QDate(2026, 4, 12), QTime(0, 0), Qt::UTC));

        auto exported = [&] {
            // QVERIFY returns from its function on failure, so it sits in an inner lambda that
            // returns nothing. The outer lambda can then still return the text.
            [&] { QVERIFY(m_transfer->exportICalendar(path("out.ics")).succeeded); }();
            // Removing CRLF plus a space joins folded lines, so the contains checks below also
            // work on long lines.
            return readFile(path("out.ics")).replace("\r\n ", "");
        };
        QByteArray text = exported();
        // The export writes the original all-day start, UID and rule again instead of a timed
        // instant.
        QVERIFY2(text.contains("\r\nDTSTART;VALUE=DATE:20270407\r\n"), text.constData());
        QVERIFY2(text.contains("\r\nUID:anna-1985@example.org\r\n"), text.constData());
        QVERIFY2(text.contains("\r\nDTSTART;VALUE=DATE:19850412\r\n"), text.constData());
        QVERIFY2(text.contains("\r\nRRULE:FREQ=YEARLY\r\n"), text.constData());

        // A backup carries the origins; restored elsewhere, the export is the same series again.
        QVERIFY(m_transfer->backup(path("backup.json")).succeeded);
        {
            TestApp other;
            other.services.countdownApp().loadStore();
            other.services.dependencyContainer().setupDefaultTags();
            TransferService otherTransfer(other.services);
            const BackupReadResult read = otherTransfer.readBackup(path("backup.json"));
            QVERIFY2(read.contents, qPrintable(read.error));
            QVERIFY(otherTransfer.restore(*read.contents).succeeded);
            // The restored store holds exactly the same origins, keyed by the same event ids.
            QCOMPARE(other.services.dependencyContainer().eventRepository().fetchCalendarOrigins(), origins);
        }

        // A new title keeps the day; a new date makes it a plain timed event of ours.
        NotificationService &notifications = *m_app->services.countdownApp().notificationService();
        release.title = QStringLiteral("Release party");
        container().eventService().updateEvent(release, notifications);
        // A change of title only leaves the origin as it was.
        QCOMPARE(events().fetchCalendarOrigins().value(release.id), origins.value(release.id));
        release.date = QDateTime(QDate(2027, 4, 8), QTime(18, 0), Qt::UTC);
        container().eventService().updateEvent(release, notifications);
        // A new date drops the origin, so the event is exported as a timed UTC start under a UID
        // other than the original.
        QVERIFY(!events().fetchCalendarOrigins().contains(release.id));
        text = exported();
        QVERIFY2(!text.contains("DTSTART;VALUE=DATE:20270407"), text.constData());
        QVERIFY2(text.contains("\r\nDTSTART:20270408T180000Z\r\n"), text.constData());
        QVERIFY2(!text.contains("UID:release-day@example.org"), text.constData());

        container().eventService().deleteEvent(birthday, notifications);
        // Deleting the birthday removes its origin; the release lost its origin already, so none
        // are left.
        QVERIFY(events().fetchCalendarOrigins().isEmpty());
    }

    void importingTheSameFileTwiceAddsNothingTwice()
    {
        const ImportPreview first = m_transfer->previewImport(fixturePath("other-calendar.ics"));
        // Four entries of the fixture would be added and two skipped; the second preview then has
        // nothing left to add.
        QCOMPARE(first.addCount(), 4);
        QCOMPARE(first.skipCount(), 2);
        QVERIFY(m_transfer->importEvents(first).succeeded);
        const QList<Event> afterFirst = snapshot();
        QCOMPARE(afterFirst.size(), 4);

        const ImportPreview second = m_transfer->previewImport(fixturePath("other-calendar.ics"));
        QCOMPARE(second.addCount(), 0);
        for (const ICalendarEntry &entry : second.entries)
            QVERIFY(entry.isSkipped());
        const TransferOutcome outcome = m_transfer->importEvents(second);
        QVERIFY(outcome.succeeded);
        QCOMPARE(outcome.added, 0);
        // A second import that adds nothing leaves the store equal to the snapshot, event by
        // event.
        QCOMPARE(snapshot(), afterFirst);
    }

    // An import of our own export of the same store finds everything already there.
    void reimportingOurOwnExportAddsNothing()
    {
        storeEvent(QStringLiteral("Party"), 86400);
        QVERIFY(m_transfer->exportICalendar(path("mine.ics")).succeeded);
        const ImportPreview preview = m_transfer->previewImport(path("mine.ics"));
        QCOMPARE(preview.addCount(), 0);
        // The export carries the stored events' identity, so each one is recognised and given this
        // skip reason.
        QCOMPARE(preview.entries.constFirst().skipReason, QStringLiteral("Already in your events"));
    }

    void exportOfOneEvent()
    {
        const Event kept = storeEvent(QStringLiteral("Kept"), 86400);
        storeEvent(QStringLiteral("Other"), 2 * 86400);
        // With an id, only that event is written; an id with no stored event makes the export
        // fail.
        QVERIFY(m_transfer->exportICalendar(path("one.ics"), kept.id).succeeded);
        const QByteArray text = readFile(path("one.ics"));
        QCOMPARE(text.count("BEGIN:VEVENT"), 1);
        QVERIFY(text.contains("SUMMARY:Kept"));
        QVERIFY(!m_transfer->exportICalendar(path("none.ics"), QUuid::createUuid()).succeeded);
    }

    void damagedCalendarFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        const QByteArray whole = readFile(fixturePath("other-calendar.ics"));
        // Half of a good file: parsing must fail with the incomplete-file message, not return a
        // partial calendar.
        QTest::newRow("truncated") << whole.left(whole.size() / 2)
                                   << QStringLiteral("The calendar file is incomplete or damaged.");
        QTest::newRow("not a calendar")
            << QByteArray("just some words\n") << QStringLiteral("This is not a calendar file.");
    }
    void damagedCalendarFilesChangeNothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        storeEvent(QStringLiteral("Existing"), 86400);
        const QList<Event> before = snapshot();
        QVERIFY(writeFile(path("bad.ics"), text));
        const ImportPreview preview = m_transfer->previewImport(path("bad.ics"));
        QCOMPARE(preview.error, error);
        // Importing a preview that carries an error fails with that same message and stores
        // nothing.
        const TransferOutcome outcome = m_transfer->importEvents(preview);
        QVERIFY(!outcome.succeeded);
        QCOMPARE(outcome.message, error);
        QCOMPARE(snapshot(), before);
    }

    // An import or a restore that changes a stored event is a change of this device: the next sync
    // uploads it; one that changes nothing uploads nothing.
    void importsAndRestoresAreChangesToUpload()
    {
        // Works on the same view context as the store, so it sees the revisions the transfers
        // record.
        SyncStateRepository sync(container().coreDataStack().viewContext());
        auto uploaded = [&](const QUuid &id) {
            // Records the upload at the current localRevision, which clears the pending state
            // until something raises that revision.
            sync.markUploaded(id,
                QStringLiteral("/cal/") + id.toString(QUuid::WithoutBraces) + QStringLiteral(".ics"),
                QStringLiteral("\"1\""), "text", sync.state(id)->localRevision);
        };
        const QByteArray launch = "UID:launch@x\r\nLAST-MODIFIED:20260301T000000Z\r\nDTSTART:"
                                  "20260601T120000Z\r\nSUMMARY:Launch\r\n";
        QVERIFY(writeFile(path("v1.ics"), calendarOf({ launch })));
        // A new event from an import counts as a local change, so one upload becomes pending.
        QCOMPARE(m_transfer->importEvents(m_transfer->previewImport(path("v1.ics"))).added, 1);
        const Event imported = snapshot().constFirst();
        QCOMPARE(sync.pendingUploads().size(), 1);
        uploaded(imported.id);
        QVERIFY(sync.pendingUploads().isEmpty());

        QByteArray launch2 = launch;
        launch2.replace("20260301T000000Z", "20260305T120000Z")
            .replace("SUMMARY:Launch", "SUMMARY:Launch day");
        QVERIFY(writeFile(path("v2.ics"), calendarOf({ launch2 })));
        // A later LAST-MODIFIED with a new title updates the stored event, which makes it pending
        // again.
        QCOMPARE(m_transfer->importEvents(m_transfer->previewImport(path("v2.ics"))).updated, 1);
        QCOMPARE(sync.pendingUploads().size(), 1);
        uploaded(imported.id);

        QVERIFY(m_transfer->backup(path("backup.json")).succeeded);
        BackupReadResult read = m_transfer->readBackup(path("backup.json"));
        QVERIFY2(read.contents, qPrintable(read.error));
        // The backup equals the store, so the restore counts it unchanged and no upload becomes
        // pending.
        QCOMPARE(m_transfer->restore(*read.contents).unchanged, 1);
        QVERIFY(sync.pendingUploads().isEmpty());

        Event edited = events().fetchEvent(imported.id);
        edited.title = QStringLiteral("Launch, edited");
        container().eventService().updateEvent(edited, *m_app->services.countdownApp().notificationService());
        uploaded(imported.id);
        // The edit was marked uploaded, so the restore's return to the backed-up title is a new
        // change and makes one upload pending.
        QVERIFY(m_transfer->restore(*read.contents).succeeded);
        QCOMPARE(events().fetchEvent(imported.id).title, QStringLiteral("Launch day"));
        QCOMPARE(sync.pendingUploads().size(), 1);
    }

    // A calendar changed since its last import: later LAST-MODIFIED or, without one, a new date
    // updates the stored event (the fields only ours know stay as the user set them); an unchanged
    // one is still "Already in your events".
    void importingAChangedCalendarUpdatesIt()
    {
        const QByteArray launch
            = "UID:launch@x\r\nLAST-MODIFIED:20260301T000000Z\r\nDTSTART:20260601T120000Z\r\n"
              "SUMMARY:Launch\r\n";
        // With no LAST-MODIFIED, only a changed date can mark this event as changed.
        const QByteArray trip = "UID:trip@x\r\nDTSTART:20260701T120000Z\r\nSUMMARY:Trip\r\n";
        // Kept identical between the two files, so it stays skipped.
        const QByteArray same = "UID:same@x\r\nLAST-MODIFIED:20260301T000000Z\r\nDTSTART:20260801T120000Z\r\n"
                                "SUMMARY:Same\r\n";
        QVERIFY(writeFile(path("v1.ics"), calendarOf({ launch, trip, same })));
        QCOMPARE(m_transfer->importEvents(m_transfer->previewImport(path("v1.ics"))).added, 3);

        // The user picks an emoji for the launch here.
        const ImportPreview v1 = m_transfer->previewImport(path("v1.ics"));
        Event launchHere;
        for (const Event &event : snapshot()) {
            if (event.title == QLatin1String("Launch"))
                launchHere = event;
        }
        launchHere.emoji = QStringLiteral("🚀");
        container().eventService().updateEvent(
            launchHere, *m_app->services.countdownApp().notificationService());
        QCOMPARE(v1.updateCount(), 0);

        // The clock moves a day forward before the changed file is read.
        m_app->clock.setNow(m_app->clock.now().addDays(1));
        QByteArray launch2 = launch;
        // A later LAST-MODIFIED, the next day and a new title.
        launch2.replace("20260301T000000Z", "20260305T120000Z")
            .replace("20260601T", "20260602T")
            .replace("SUMMARY:Launch", "SUMMARY:Launch day");
        QByteArray trip2 = trip;
        // Only the date moves, and that alone is enough for an event without LAST-MODIFIED.
        trip2.replace("20260701T", "20260702T");
        QVERIFY(writeFile(path("v2.ics"), calendarOf({ launch2, trip2, same })));
        const ImportPreview v2 = m_transfer->previewImport(path("v2.ics"));
        QCOMPARE(v2.updateCount(), 2);
        // addCount counts the two updates as well: the import then reports updated 2 and added 0.
        QCOMPARE(v2.addCount(), 2);
        for (const ICalendarEntry &entry : v2.entries) {
            if (entry.event.title == QLatin1String("Launch day"))
                QCOMPARE(entry.notes.constFirst(), QStringLiteral("Updates your event: new date, new title"));
            else if (entry.event.title == QLatin1String("Trip"))
                QCOMPARE(entry.notes.constFirst(), QStringLiteral("Updates your event: new date"));
            else
                QCOMPARE(entry.skipReason, QStringLiteral("Already in your events"));
        }
        const TransferOutcome outcome = m_transfer->importEvents(v2);
        QVERIFY2(outcome.succeeded, qPrintable(outcome.message));
        QCOMPARE(outcome.updated, 2);
        QCOMPARE(outcome.added, 0);
        const Event launchNow = events().fetchEvent(launchHere.id);
        QCOMPARE(launchNow.title, QStringLiteral("Launch day"));
        QCOMPARE(launchNow.date, QDateTime(QDate(2026, 6, 2), QTime(12, 0), Qt::UTC));
        // The emoji is set only here, so the update keeps it.
        QCOMPARE(launchNow.emoji, QStringLiteral("🚀"));
        // The updates changed two events in place; none were added.
        QCOMPARE(snapshot().size(), 3);

        // The same file once more: nothing left to bring over.
        QCOMPARE(m_transfer->previewImport(path("v2.ics")).addCount(), 0);
    }

    // Whatever another program wrote, what the import stores can be shown and saved again from the
    // edit form unchanged (a far date is the one finding the form lets pass for a kept date).
    void importedEventsObeyTheFormsRules()
    {
        const ImportPreview preview = m_transfer->previewImport(fixturePath("other-programs.ics"));
        QVERIFY2(preview.error.isEmpty(), qPrintable(preview.error));
        QVERIFY(m_transfer->importEvents(preview).succeeded);
        const QList<Event> stored = snapshot();
        QCOMPARE(stored.size(), 9);
        for (const Event &event : stored) {
            // Each imported event must pass the same title and emoji validators that the form
            // applies.
            QVERIFY2(TitleValidator().validate(event).isEmpty(), qPrintable(event.title));
            QVERIFY(EmojiValidator().validate(event).isEmpty());
        }
        // A backup of them restores: no date in it that a backup cannot hold.
        QVERIFY(m_transfer->backup(path("after-import.json")).succeeded);
        const BackupReadResult read = m_transfer->readBackup(path("after-import.json"));
        QVERIFY2(read.contents, qPrintable(read.error));
        // All nine come back unchanged, so the backup held every date and field in a form it can
        // read again.
        QCOMPARE(m_transfer->restore(*read.contents).unchanged, 9);
    }

    // Restore takes what the form would take: a backup holding anything else is refused whole, with
    // the field named, and the store stays as it was.
    void restoreRefusesWhatTheFormRefuses_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error");
        // %1 is replaced by the field the reader names, as in the rows below.
        const QString damaged
            = QStringLiteral("This backup is damaged: event 1 (“%1”) is missing or not valid.");
        QTest::newRow("empty title") << backupWith([](QJsonObject &e, QJsonArray &) { e["title"] = ""; })
                                     << damaged.arg("title");
        // Far longer than a title the form allows, but small.
        QTest::newRow("600 letters") << backupWith([](QJsonObject &e, QJsonArray &) {
            e["title"] = QString(600, u'a');
        }) << damaged.arg("title");
        // Twenty million characters; it must be refused like the short overlong title, with the
        // same message.
        QTest::newRow("20 MB title") << backupWith([](QJsonObject &e, QJsonArray &) {
            e["title"] = QString(20 * 1024 * 1024, u'a');
        }) << damaged.arg("title");
        QTest::newRow("emoji abc") << backupWith([](QJsonObject &e, QJsonArray &) { e["emoji"] = "abc"; })
                                   << damaged.arg("emoji");
        // Two emoji where the form takes one.
        QTest::newRow("two emoji") << backupWith([](QJsonObject &e, QJsonArray &) {
            e["emoji"] = QStringLiteral("🎂🎂");
        }) << damaged.arg("emoji");
        QTest::newRow("year 9999") << backupWith([](QJsonObject &e, QJsonArray &) {
            e["date"] = "9999-12-31T00:00:00.000Z";
        }) << damaged.arg("date");
        // A date string whose month does not exist; the error names lastModified.
        QTest::newRow("month 36") << backupWith([](QJsonObject &e, QJsonArray &) {
            e["lastModified"] = "2002-36-02T08:00:00Z";
        }) << damaged.arg("lastModified");
        QTest::newRow("five tags") << backupWith([](QJsonObject &e, QJsonArray &tags) {
            // The two linked tags plus three new ones put five tags on the event, and the error
            // names the tags field.
            QJsonArray ids = e["tags"].toArray();
            for (const char *name : { "one", "two", "three" }) {
                const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                tags.append(QJsonObject { { "id", id }, { "name", name }, { "isSystemTag", false },
                    { "createdDate", "2026-01-01T00:00:00Z" }, { "lastModified", "2026-01-01T00:00:00Z" } });
                ids.append(id);
            }
            e["tags"] = ids;
        }) << damaged.arg("tags");
        // Renames a plain tag and marks it as a system tag; the error names tag 2 and its
        // isSystemTag field.
        QTest::newRow("hijack system tag") << backupWith([](QJsonObject &, QJsonArray &tags) {
            QJsonObject family = tags[1].toObject();
            family["name"] = "hijack";
            family["isSystemTag"] = true;
            tags[1] = family;
        }) << QStringLiteral("This backup is damaged: tag 2 (“isSystemTag”) is missing or not valid.");
        const QString badOrigin = QStringLiteral(
            "This backup is damaged: event 1 (“calendarOrigin”: “%1”) is missing or not valid.");
        // The origin is taken by value and captured by reference; backupWith calls the lambda
        // before returning, so the reference is still valid.
        const auto withOrigin = [](QJsonObject origin) {
            return backupWith([&](QJsonObject &e, QJsonArray &) { e["calendarOrigin"] = origin; });
        };
        // An all-day origin whose start names no real day.
        QTest::newRow("origin: all-day without a day")
            << withOrigin({ { "uid", "a@example.org" }, { "allDay", true }, { "start", "20021336" } })
            << badOrigin.arg("start");
        // A rule whose FREQ value is not one of the known frequencies.
        QTest::newRow("origin: a rule that is none") << withOrigin({ { "uid", "a@example.org" },
            { "allDay", true }, { "start", "19850412" }, { "rrule", "FREQ=SOMETIMES" } })
                                                     << badOrigin.arg("rrule");
        // An excluded date out in a far year, which no backup date may hold.
        QTest::newRow("origin: a series date in the year 9999")
            << withOrigin({ { "uid", "a@example.org" }, { "allDay", false }, { "start", "20260223T140000Z" },
                   { "rrule", "FREQ=WEEKLY" }, { "exdates", QJsonArray { "99990101T000000Z" } } })
            << badOrigin.arg("exdates");
        QTest::newRow("origin: no UID") << withOrigin({ { "allDay", false } }) << badOrigin.arg("uid");
    }
    void restoreRefusesWhatTheFormRefuses()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        storeEvent(QStringLiteral("Existing"), 86400);
        const QList<Event> before = snapshot();
        // Reading a backup alone must create no tag either.
        const int tagsBefore = int(container().tagRepository().fetchTags().size());
        QVERIFY(writeFile(path("bad.json"), json));
        const BackupReadResult read = m_transfer->readBackup(path("bad.json"));
        // A refused backup gives no contents and the exact message, and only readBackup ran, so
        // nothing was written.
        QVERIFY(!read.contents);
        QCOMPARE(read.error, error);
        QCOMPARE(snapshot(), before);
        QCOMPARE(container().tagRepository().fetchTags().size(), tagsBefore);
    }

    // Titles earlier versions stored from imports (brackets, colons, emoji) come back as the form
    // takes them, and the restore preview says so.
    void restoreBringsOldTitlesToTheFormsRules()
    {
        QVERIFY(writeFile(path("old.json"), backupWith([](QJsonObject &e, QJsonArray &) {
            e["title"] = QStringLiteral("Mum (70): party 🎉");
        })));
        const BackupReadResult read = m_transfer->readBackup(path("old.json"));
        QVERIFY2(read.contents, qPrintable(read.error));
        // With the brackets, the colon and the emoji dropped and the space left at the end
        // trimmed, the title is "Mum 70 party".
        QCOMPARE(read.contents->events.constFirst().title, QStringLiteral("Mum 70 party"));
        // The reader reports the change as a note, naming the event's position and both titles.
        QCOMPARE(read.notes,
            QStringList { QStringLiteral("The title of event 1 becomes “Mum 70 party”: the form cannot save "
                                         "“Mum (70): party 🎉”.") });
        QVERIFY(m_transfer->restore(*read.contents).succeeded);
        QCOMPARE(
            events().fetchEvent(read.contents->events.constFirst().id).title, QStringLiteral("Mum 70 party"));
    }

    // Restore merges by id: what the backup holds comes back, later events stay, nothing twice.
    void restoreMergesById()
    {
        const Tag work = container().tagService().createTag(QStringLiteral("Work"), false);
        const Event kept = storeEvent(QStringLiteral("Kept"), 86400, { work });
        const Event edited = storeEvent(QStringLiteral("Before edit"), 2 * 86400);
        const Event deleted = storeEvent(QStringLiteral("Deleted later"), 3 * 86400);
        // The card style in the backup is gradient; it is changed to simple after the backup and
        // must come back.
        m_app->services.countdownApp().userPreferences()->setSelectedCardStyle(EventCardStyle::gradient);
        QVERIFY(m_transfer->backup(path("backup.json")).succeeded);

        NotificationService &notifications = *m_app->services.countdownApp().notificationService();
        Event changed = edited;
        changed.title = QStringLiteral("After edit");
        container().eventService().updateEvent(changed, notifications);
        container().eventService().deleteEvent(deleted, notifications);
        const Event added = storeEvent(QStringLiteral("Added after"), 4 * 86400);
        m_app->services.countdownApp().userPreferences()->setSelectedCardStyle(EventCardStyle::simple);

        const BackupReadResult read = m_transfer->readBackup(path("backup.json"));
        QVERIFY2(read.contents, qPrintable(read.error));
        const TransferOutcome outcome = m_transfer->restore(*read.contents);
        QVERIFY2(outcome.succeeded, qPrintable(outcome.message));
        // Added is the deleted event brought back, updated is the edited one reverted, and
        // unchanged is the one kept as it was.
        QCOMPARE(outcome.added, 1);
        QCOMPARE(outcome.updated, 1);
        QCOMPARE(outcome.unchanged, 1);

        // The three from the backup plus the one added after it: restore merges and deletes
        // nothing.
        QCOMPARE(events().fetchEvents().size(), 4);
        QCOMPARE(events().fetchEvent(edited.id).title, QStringLiteral("Before edit"));
        // The deleted event comes back with the saved date it had, not one from the time of the
        // restore.
        QCOMPARE(events().fetchEvent(deleted.id).savedDate, deleted.savedDate);
        QCOMPARE(events().fetchEvent(kept.id).tags, kept.tags);
        QCOMPARE(events().fetchEvent(added.id).title, QStringLiteral("Added after"));
        QCOMPARE(
            m_app->services.countdownApp().userPreferences()->selectedCardStyle(), EventCardStyle::gradient);

        // A second restore of the same file changes nothing.
        const TransferOutcome again = m_transfer->restore(*read.contents);
        // Everything in the backup already matches the store, so nothing is added or updated.
        QCOMPARE(again.added + again.updated, 0);
        QCOMPARE(events().fetchEvents().size(), 4);
    }

    // A backup from another installation: its tags are found by name or created.
    void restoreIntoAnEmptyStoreBringsTags()
    {
        const Tag trips = container().tagService().createTag(QStringLiteral("Trips"), false);
        // The tag exists only in this store; the other store knows it neither by id nor, at first,
        // by name.
        const Event event = storeEvent(QStringLiteral("Lisbon"), 86400, { trips });
        QVERIFY(m_transfer->backup(path("backup.json")).succeeded);

        TestApp other;
        other.services.countdownApp().loadStore();
        other.services.dependencyContainer().setupDefaultTags();
        TransferService otherTransfer(other.services);
        const BackupReadResult read = otherTransfer.readBackup(path("backup.json"));
        QVERIFY(read.contents);
        QVERIFY(otherTransfer.restore(*read.contents).succeeded);
        const Event back = other.services.dependencyContainer().eventRepository().fetchEvent(event.id);
        QCOMPARE(back.tags.size(), 1);
        // The restored tag is read back in lower case.
        QCOMPARE(back.tags.begin()->name, QStringLiteral("trips"));
        // The count includes the default tags set up in that store, with no tag stored twice.
        QCOMPARE(other.services.dependencyContainer().tagRepository().fetchTags().size(), 4);
    }

    // The events of an import or restore are one save: a failure at the last one stores none of them
    // and no tag either.
    void aFailureHalfWayStoresNothing()
    {
        const QList<Event> before = snapshot();
        const int tagsBefore = int(container().tagRepository().fetchTags().size());
        QList<Event> batch;
        for (int i = 0; i < 3; ++i) {
            // Three new events, each linked to a tag named "fresh" with a null id, so the save
            // must create that tag.
            Event event = Event::newEvent(m_app->clock.now());
            event.title = QStringLiteral("Batch %1").arg(i);
            event.tags.insert(
                Tag { QUuid(), QStringLiteral("fresh"), false, m_app->clock.now(), m_app->clock.now() });
            batch.append(event);
        }
        // The store refuses this tag name, after the first two events and their new tag are written.
        batch.last().tags.insert(
            Tag { QUuid(), QStringLiteral("trips!"), false, m_app->clock.now(), m_app->clock.now() });
        // The save throws partway through. Afterwards the store must hold none of the earlier
        // events and no "fresh" tag, so the whole batch is one save.
        QVERIFY_THROWS_EXCEPTION(TagError,
            container().eventService().saveEvents(
                batch, *m_app->services.countdownApp().notificationService()));
        QCOMPARE(snapshot(), before);
        QCOMPARE(container().tagRepository().fetchTags().size(), tagsBefore);
    }

    void rejectedBackupChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The JSON is cut off in the middle, so it cannot parse.
        QTest::newRow("damaged json")
            << QByteArray("{\"format\": \"dayspark-backup\", \"formatVersion\": 1, \"ev");
        // A format version higher than the reader takes, with the rest of the backup valid.
        QTest::newRow("newer version")
            << QByteArray("{\"format\":\"dayspark-backup\",\"formatVersion\":7,\"createdAt\":\"2026-01-01T00:"
                          "00:00Z\",\"tags\":[],\"events\":[]}");
        // Left empty here; the test builds this one from a real backup.
        QTest::newRow("bad field in the last event") << QByteArray();
    }
    void rejectedBackupChangesNothing()
    {
        QFETCH(QByteArray, json);
        storeEvent(QStringLiteral("Existing"), 86400);
        if (json.isEmpty()) {
            // A good backup of two events whose second has lost its date.
            storeEvent(QStringLiteral("Second"), 2 * 86400);
            QVERIFY(m_transfer->backup(path("good.json")).succeeded);
            json = readFile(path("good.json"));
            // The quotes around the key mean that "savedDate" does not match, so this finds the
            // last event's own date key.
            const int last = json.lastIndexOf("\"date\"");
            // Six is the length of the quoted key, so exactly the key is replaced and the date
            // goes missing.
            json.replace(last, 6, "\"dato\"");
            // One event is deleted so the store differs from the backup; a restore that got
            // partway would show in the snapshot.
            container().eventService().deleteEvent(
                events().fetchEvents().constLast(), *m_app->services.countdownApp().notificationService());
        }
        const QList<Event> before = snapshot();
        QVERIFY(writeFile(path("bad.json"), json));
        const BackupReadResult read = m_transfer->readBackup(path("bad.json"));
        QVERIFY(!read.contents);
        QVERIFY(!read.error.isEmpty());
        QCOMPARE(snapshot(), before);
    }

    // A restore onto a machine where notifications were never allowed asks, as saving one event does;
    // refused, the reminders wait and come as soon as permission is granted, from the settings or
    // found granted when the app looks again.
    void aRestoresRemindersWaitForPermission_data()
    {
        QTest::addColumn<bool>("fromSettings");
        QTest::newRow("granted in the settings") << true;
        QTest::newRow("found granted at activation") << false;
    }
    void aRestoresRemindersWaitForPermission()
    {
        QFETCH(bool, fromSettings);
        UserNotificationCenter &center = m_app->services.notificationCenter();
        NotificationPermissionService &permission
            = *m_app->services.countdownApp().notificationService()->permissionService();
        // Saved, backed up and deleted, so that restoring adds it back and has to schedule its
        // reminders.
        const Event event = storeEvent(QStringLiteral("Flight"), 3 * 86400);
        QVERIFY(m_transfer->backup(path("backup.json")).succeeded);
        container().eventService().deleteEvent(event, *m_app->services.countdownApp().notificationService());
        center.removeAllPendingRequests();
        // Permission goes back to undecided, and the service is told, so the restore has to ask.
        center.setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::notDetermined);
        permission.checkPermissionStatus();

        AutoAnswerPermissionPrompter refuse(false);
        center.setPermissionPrompter(&refuse);
        const BackupReadResult read = m_transfer->readBackup(path("backup.json"));
        QVERIFY(read.contents);
        QVERIFY(m_transfer->restore(*read.contents).succeeded);
        // One question for the whole restore, not one per event.
        QCOMPARE(refuse.askCount(), 1);
        // Refused, nothing is scheduled yet, although the restore succeeded.
        QVERIFY(center.pendingRequests().isEmpty());

        AutoAnswerPermissionPrompter allow(true);
        center.setPermissionPrompter(&allow);
        if (fromSettings) {
            // The path from the settings: asking again and being granted.
            permission.requestPermissionAgain(nullptr);
        } else {
            center.setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
            // The path from activation: the centre already reports authorised when the service
            // checks again.
            permission.checkPermissionStatus();
        }
        const QString id = event.idString();
        // Once permission arrives, the waiting reminders appear: a live activity and the
        // when-finished reminder.
        QCOMPARE(identifiers(center.pendingRequests()),
            (QStringList { "liveActivity_" + id, "event_" + id + "_reminder_When Finished" }));
        // Unset before the local prompters go out of scope.
        center.setPermissionPrompter(nullptr);
    }

    // Only a regular file of a sane size is read, for calendars and backups alike: a device would be
    // read until memory runs out, and a pipe nobody writes would never end. Each is refused at once,
    // with a message that says why, and the store is left alone.
    void whatIsNoRegularFileIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        const QString notRegular = QStringLiteral("is not a regular file but a device, a pipe or a socket");
        // An endless device, which a plain read would never finish.
        QTest::newRow("endless device") << "/dev/zero" << notRegular;
        QTest::newRow("random device") << "/dev/urandom" << notRegular;
        QTest::newRow("pipe nobody writes") << "fifo" << notRegular;
        QTest::newRow("folder") << "folder" << QStringLiteral("is a folder, not a file");
        // Only the beginning of the size message is matched.
        QTest::newRow("too large") << "huge" << QStringLiteral("The file is larger than 64 MB");
        // Only the prefix is matched; the rest depends on the system's error text.
        QTest::newRow("missing") << "missing" << QStringLiteral("Could not open the file: ");
    }
    void whatIsNoRegularFileIsRefusedAtOnce()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        // Names without a leading slash are files in the app's temporary directory; device paths
        // stay as given.
        if (!file.startsWith(u'/'))
            file = m_app->dir.filePath(file);
        // Made for every row: init gives each row a fresh directory, so mkfifo never finds the
        // name taken.
        QVERIFY(::mkfifo(QFile::encodeName(m_app->dir.filePath("fifo")).constData(), 0600) == 0);
        QVERIFY(QDir().mkpath(m_app->dir.filePath("folder")));
        {
            // Sparse: its size is past the limit without taking the disk.
            QFile huge(m_app->dir.filePath("huge"));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // One byte over TransferFile::maximumSize, just enough to be refused.
            QVERIFY(huge.resize(TransferFile::maximumSize + 1));
        }
        storeEvent(QStringLiteral("Existing"), 86400);
        const QList<Event> before = snapshot();

        // The same file goes to the calendar reader and then the backup reader.
        for (const bool backup : { false, true }) {
            // Run on its own thread so that a read which blocks can be timed out instead of
            // hanging the test.
            auto reading = std::async(std::launch::async, [&] {
                // Both readers are static and need no service; the calendar reader takes a zone
                // and the app's clock.
                return backup ? TransferService::readBackupFile(file).error
                              : TransferService::readICalendarFile(file, "UTC", m_app->clock.now()).error;
            });
            if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
                // Let a reader that waits for the pipe's writer go, then fail.
                QFile writer(m_app->dir.filePath("fifo"));
                // Opening and closing the writer end gives a reader blocked on the pipe its end of
                // file, so it returns.
                writer.open(QIODevice::WriteOnly);
                writer.close();
                // Waited on before failing, because the future's destructor would otherwise block
                // on the stuck thread.
                reading.wait();
                QFAIL("reading did not end");
            }
            const QString error = reading.get();
            QVERIFY2(error.contains(message), qPrintable(error));
        }
        // The same file through the service's import also fails, and the store stays as the
        // snapshot shows.
        QVERIFY(!m_transfer->importEvents(m_transfer->previewImport(file)).succeeded);
        QCOMPARE(snapshot(), before);
    }
};

// No GUI is needed; the app runs against a test notification centre and store.
QTEST_GUILESS_MAIN(TestTransferService)
#include "tst_transferservice.moc"
