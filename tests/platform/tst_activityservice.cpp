/*
 * Exercises ActivityService against a real state folder and a manual clock, so every start date
 * and file write is predictable. Each test gets a fresh folder from init, and most build several
 * services over that same folder: one service writes, and a newly constructed one reads back what
 * was saved. Together the tests cover list order, reload, the saved on/off switch, refusal of
 * changes that cannot be saved, and recovery of the legible part of a damaged file.
 */
#include "activityservice.h"
#include "console.h"
#include "manualclock.h"
#include "platformerror.h"
#include "testfixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The eventID attribute is the only thing eventIds reads back, so it names each activity in the
// comparisons.
QJsonObject attributes(const QString &eventId)
{
    return { { "eventID", eventId } };
}
QJsonObject content(const QString &title, bool completed = false)
{
    // endDate is fixed, so content written, saved and read back compares equal to a freshly built
    // object.
    return { { "title", title }, { "endDate", 1772706645.5 }, { "isCompleted", completed } };
}
// Returns the eventIDs in the service's own list order; an activity without an eventID gives an
// empty string.
QStringList eventIds(const QList<ActivityService::Activity> &activities)
{
    QStringList result;
    for (const auto &a : activities)
        result.append(a.attributes.value("eventID").toString());
    return result;
}
} // namespace

class TestActivityService : public QObject
{
    Q_OBJECT

    std::unique_ptr<StateFolder> m_state;

    // Each call builds a new service over the same folder and clock, so its list shows what was
    // saved, not what another instance holds in memory.
    std::unique_ptr<ActivityService> makeService()
    {
        return std::make_unique<ActivityService>(m_state->dir.path(), m_state->clock);
    }
    // QVERIFY returns only from this helper on failure, so the calling test goes on and fails at
    // its own comparisons.
    void writeFile(const QByteArray &bytes)
    {
        QVERIFY(m_state->writeFile(QLatin1String(ActivityService::fileName), bytes));
    }

private slots:
    void init()
    {
        // A new temporary folder per test keeps one test's saved file from reaching the next.
        m_state = std::make_unique<StateFolder>(QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC));
        QVERIFY(m_state->dir.isValid());
    }

    void requestUpdateEndAndTheListOrder()
    {
        auto service = makeService();
        QVERIFY(service->areActivitiesEnabled());
        QSignalSpy changed(service.get(), &ActivityService::activitiesChanged);
        const QString first = service->request(attributes("A"), content("a"));
        // B starts one step later, which is why it is listed after A.
        m_state->clock.advance(1);
        const QString second = service->request(attributes("B"), content("b"));
        QCOMPARE(first.size(), 36);
        QVERIFY(first != second);
        QCOMPARE(eventIds(service->activities()), (QStringList { "A", "B" }));

        // Success is reported as an empty string; a failed save returns the error text instead, as
        // the save-failure test checks.
        QCOMPARE(service->update(first, content("a, renamed", true)), QString());
        QCOMPARE(service->activities().first().content, content("a, renamed", true));
        QCOMPARE(service->activities().first().attributes, attributes("A")); // attributes never change
        QCOMPARE(service->activities().first().state, ActivityService::ActivityState::active);
        QCOMPARE(
            service->activities().first().startDate, QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC));

        QCOMPARE(
            service->end(first, content("final"), ActivityService::DismissalPolicy::immediate), QString());
        QCOMPARE(eventIds(service->activities()), QStringList { "B" });
        // Two requests, one update and one end give four signals.
        QCOMPARE(changed.count(), 4);

        // Unknown ids change nothing.
        QCOMPARE(service->update(QStringLiteral("nope"), content("x")), QString());
        // The id was already ended, so it counts as unknown: an empty result and no signal.
        QCOMPARE(service->end(first, content("x"), ActivityService::DismissalPolicy::immediate), QString());
        QCOMPARE(eventIds(service->activities()), QStringList { "B" });
        QCOMPARE(changed.count(), 4);
    }

    // No clock advance, so all five share a start date and only the id can order them.
    void activitiesStartedAtTheSameInstantAreOrderedById()
    {
        auto service = makeService();
        QStringList ids;
        for (int i = 0; i < 5; ++i)
            ids.append(service->request(attributes(QString::number(i)), content("t")));
        ids.sort();
        QStringList listed;
        for (const auto &a : service->activities())
            listed.append(a.id);
        QCOMPARE(listed, ids);
        // A service reading the file back lists them in the same order.
        QCOMPARE(makeService()->activities(), service->activities());
    }

    void theFileIsWhatASecondProgramReads()
    {
        auto writer = makeService();
        const QString id = writer->request(attributes("A"), content("a"));
        // The reader loads the file when it is constructed and sees the writer's activity.
        ActivityService reader(m_state->dir.path(), m_state->clock);
        QCOMPARE(reader.activities(), writer->activities());

        QCOMPARE(writer->update(id, content("changed")), QString());
        // The reader keeps its old copy until reload, which emits activitiesChanged once.
        QSignalSpy changed(&reader, &ActivityService::activitiesChanged);
        reader.reload();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(reader.activities().first().content, content("changed"));
    }

    void switchedOffRequestsAreRefusedAndTheChoiceIsKept()
    {
        {
            auto service = makeService();
            service->request(attributes("A"), content("a"));
            // The inner service is destroyed before the next one is built, so the switched-off
            // choice has to come from the file.
            service->setActivitiesEnabled(false);
        }
        auto service = makeService();
        QVERIFY(!service->areActivitiesEnabled());
        // A refused request throws PlatformError rather than returning an id.
        try {
            service->request(attributes("B"), content("b"));
            QFAIL("a request while switched off was accepted");
        } catch (const PlatformError &error) {
            QVERIFY(error.localizedDescription().contains(QLatin1String("turned off")));
        }
        // Switching off does not remove activities already listed.
        QCOMPARE(eventIds(service->activities()), QStringList { "A" });
        service->setActivitiesEnabled(true);
        m_state->clock.advance(1);
        service->request(attributes("B"), content("b"));
        QCOMPARE(eventIds(makeService()->activities()), (QStringList { "A", "B" }));
    }

    void aRequestThatCannotBeSavedIsRefused()
    {
        // A file where the container folder should be: nothing can be written below it.
        const QString blocked = m_state->dir.filePath("blocked");
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The container path lies below a regular file, so no folder can be made and the save
        // fails.
        ActivityService service(blocked + "/container", m_state->clock);
        QVERIFY_THROWS_EXCEPTION(PlatformError, service.request(attributes("A"), content("a")));
        // The refused request leaves nothing behind in memory either.
        QVERIFY(service.activities().isEmpty());
    }

    // What the widget host cannot see did not happen: a change that cannot be saved is reported and
    // not taken on.
    void changesThatCannotBeSavedAreReportedAndNotMade()
    {
        auto service = makeService();
        const QString id = service->request(attributes("A"), content("a"));
        // A folder where the file is: it can be neither read nor replaced.
        const QString path = service->filePath();
        // A folder with an entry inside stands where the file was, so neither reading nor
        // replacing it can succeed.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/in-the-way")));
        QSignalSpy changed(service.get(), &ActivityService::activitiesChanged);
        ConsoleCapture capture;

        QVERIFY(!service->update(id, content("renamed")).isEmpty());
        QCOMPARE(service->activities().first().content, content("a"));
        QVERIFY(!service->end(id, content("a"), ActivityService::DismissalPolicy::immediate).isEmpty());
        QCOMPARE(eventIds(service->activities()), QStringList { "A" });
        QCOMPARE(changed.count(), 0);
        // Each failed save prints one line with this prefix: one for the update, one for the end.
        QCOMPARE(capture.lines().size(), 2);
        for (const QString &line : capture.lines())
            QVERIFY2(line.startsWith(QStringLiteral("❌ Failed to save live activities: ")), qPrintable(line));
    }

    // Each row gives the file's bytes, the eventIDs expected to survive in order, and the expected
    // on/off setting.
    void damagedFilesKeepTheirLegibleActivities_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<bool>("enabled");
        const QByteArray good = R"({"id": "%1", "startDate": "2026-03-05T10:00:00.000Z", "state": "active",
                                    "attributes": {"eventID": "%1"}, "content": {}})";
        QTest::newRow("cut short") << QByteArray("{\"activities\": [") << QStringList() << true;
        // Everything read before the cut survives: activity A and the false setting.
        QTest::newRow("cut inside the second activity") << "{\"activitiesEnabled\": false, \"activities\": ["
                + QByteArray(good).replace("%1", "A") + ", {\"id\": \"B\", \"startD"
                                                        << QStringList { "A" } << false;
        QTest::newRow("not an object") << QByteArray("\"text\"") << QStringList() << true;
        // A setting of the wrong type falls back to on, like a missing one.
        QTest::newRow("setting of another type")
            << QByteArray("{\"activitiesEnabled\": \"no\"}") << QStringList() << true;
        // Non-objects, missing fields, an unreadable date, array attributes, an unknown state and
        // an empty id are all dropped; B appears twice yet is listed once.
        QTest::newRow("bad entries among good ones")
            << "{\"activitiesEnabled\": false, \"activities\": [" + QByteArray(good).replace("%1", "B") + R"(,
                   1, [], {"id": "C"},
                   {"id": "D", "startDate": "yesterday", "state": "active", "attributes": {}, "content": {}},
                   {"id": "E", "startDate": "2026-03-05T10:00:00.000Z", "state": "active", "attributes": [], "content": {}},
                   {"id": "F", "startDate": "2026-03-05T10:00:00.000Z", "state": "flying", "attributes": {}, "content": {}},
                   {"id": "", "startDate": "2026-03-05T10:00:00.000Z", "state": "active", "attributes": {}, "content": {}},
                   )"
                + QByteArray(good).replace("%1", "A") + "," + QByteArray(good).replace("%1", "B") + "]}"
            << QStringList { "A", "B" } << false;
    }
    void damagedFilesKeepTheirLegibleActivities()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, kept);
        QFETCH(bool, enabled);
        writeFile(bytes);
        auto service = makeService();
        QCOMPARE(eventIds(service->activities()), kept);
        QCOMPARE(service->areActivitiesEnabled(), enabled);

        // The next write keeps a file that did not parse beside the new one, byte for byte.
        service->setActivitiesEnabled(!enabled);
        QCOMPARE(eventIds(makeService()->activities()), kept);
        QFile copy(service->filePath() + QStringLiteral(".damaged"));
        // The copy exists exactly when the bytes are not a JSON object, so a parsable file with
        // bad entries or a wrong-typed setting gets no copy.
        QCOMPARE(copy.exists(), !QJsonDocument::fromJson(bytes).isObject());
        if (copy.exists()) {
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), bytes);
        }
    }
};

// Runs without a GUI; each private slot is a test, with init called before each one.
QTEST_GUILESS_MAIN(TestActivityService)
#include "tst_activityservice.moc"
