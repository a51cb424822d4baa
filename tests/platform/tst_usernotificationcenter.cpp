/*
 * Tests UserNotificationCenter, which keeps notification permission and pending calendar-triggered
 * requests in files under a state folder, delivers each due request once through a presenter or a
 * console line, and passes user responses to a delegate. Every test starts in init() with a fresh
 * StateFolder whose manual clock stands at 10:00 UTC. Centres are built from it with a fixed
 * Europe/Berlin calendar, so triggers written as Berlin wall time fire an hour earlier in UTC. A
 * restart is modelled by destroying a centre and building another on the same folder.
 */
#include "autoanswerpermissionprompter.h"
#include "console.h"
#include "manualclock.h"
#include "notificationfixtures.h"
#include "notificationpresenter.h"
#include "permissionprompter.h"
#include "platformerror.h"
#include "recordingnotificationpresenter.h"
#include "testfixtures.h"
#include "usernotificationcenter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Status = UserNotificationCenter::AuthorizationStatus;
using Option = UserNotificationCenter::AuthorizationOption;
using Presentation = UserNotificationCenterDelegate::PresentationOption;

// Berlin is UTC+1 in March, so a trigger read in the wrong zone is an hour off.
const QByteArray zone = "Europe/Berlin";

// Parses ISO text with milliseconds and converts it to UTC, so inputs ending in Z compare directly
// with the times the centre reports.
QDateTime utc(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
}

// Builds a request whose title is the identifier plus " title", whose body is "body" and whose
// sound is on. Category and payload are optional.
NotificationRequest request(const QString &identifier, CalendarNotificationTrigger trigger,
    const QString &category = {}, const QJsonObject &userInfo = {})
{
    return { identifier,
        { identifier + QStringLiteral(" title"), QStringLiteral("body"), true, category, userInfo },
        trigger };
}

// Keeps the question open until the test answers it, as a dialog would.
class DeferredPrompter final : public PermissionPrompter
{
public:
    // Stores the answer callback instead of calling it, so the test decides when, and whether, the
    // answer arrives. askCount shows how many times the centre asked.
    void ask(const PermissionPrompt &, std::function<void(bool)> answer) override
    {
        ++askCount;
        pending = std::move(answer);
    }
    int askCount = 0;
    std::function<void(bool)> pending;
};

class RecordingDelegate final : public UserNotificationCenterDelegate
{
public:
    // Records which request was about to be shown and returns the options the test set, so each
    // data row can choose banner, list, sound or nothing.
    PresentationOptions willPresent(const NotificationRequest &request) override
    {
        presentedIdentifiers.append(request.identifier);
        return options;
    }
    void didReceive(const NotificationResponse &response) override { responses.append(response); }

    PresentationOptions options = Presentation::banner | Presentation::sound;
    QStringList presentedIdentifiers;
    QList<NotificationResponse> responses;
};

// Collects presented titles in presentation order, for comparison with expected lists.
QStringList titles(const QList<NotificationPresenter::Notification> &notifications)
{
    QStringList result;
    for (const auto &n : notifications)
        result.append(n.title);
    return result;
}

// A category with one foreground action and one destructive action. The response tests expect only
// the foreground action and the default action to emit foregroundRequested.
const NotificationCategory offerCategory { QStringLiteral("LIVE_ACTIVITY_CATEGORY"),
    { { QStringLiteral("START_LIVE_ACTIVITY"), QStringLiteral("Start Live Countdown"),
          NotificationAction::Option::foreground },
        { QStringLiteral("DISMISS"), QStringLiteral("Dismiss"), NotificationAction::Option::destructive } } };
} // namespace

class TestUserNotificationCenter : public QObject
{
    Q_OBJECT

    std::unique_ptr<StateFolder> m_state;

    // Each call builds a new centre on the same state folder and clock, which is how the tests
    // read back what an earlier centre saved.
    std::unique_ptr<UserNotificationCenter> makeCenter()
    {
        return std::make_unique<UserNotificationCenter>(m_state->dir.path(), m_state->clock, Calendar(zone));
    }
    // Sets authorized directly without any prompter, because add refuses requests without
    // permission.
    std::unique_ptr<UserNotificationCenter> makeAuthorizedCenter()
    {
        auto center = makeCenter();
        center->setAuthorizationStatus(Status::authorized);
        return center;
    }
    // An allowed centre that shows on `presenter`, tells `delegate` the answers and offers the actions
    // of the live countdown offer.
    std::unique_ptr<UserNotificationCenter> makeAnsweringCenter(
        RecordingNotificationPresenter &presenter, RecordingDelegate &delegate)
    {
        auto center = makeAuthorizedCenter();
        center->setPresenter(&presenter);
        center->setDelegate(&delegate);
        center->setNotificationCategories({ offerCategory });
        return center;
    }
    // Writes raw bytes under a file name in the state folder, to be loaded by a centre built
    // afterwards.
    void writeFile(const char *name, const QByteArray &bytes)
    {
        QVERIFY(m_state->writeFile(QLatin1String(name), bytes));
    }

private slots:
    // Runs before every test function and every data row, so each one starts with a new folder and
    // the clock at 10:00 UTC. The previous StateFolder is destroyed when m_state is replaced.
    void init()
    {
        m_state = std::make_unique<StateFolder>(utc(QStringLiteral("2026-03-05T10:00:00.000Z")));
        QVERIFY(m_state->dir.isValid());
    }

    // ----- permission

    void requestAuthorizationAsksOnceAndRemembers_data()
    {
        QTest::addColumn<bool>("allow");
        QTest::addColumn<Status>("status");
        QTest::newRow("allowed") << true << Status::authorized;
        QTest::newRow("refused") << false << Status::denied;
    }
    // The first centre asks once through the auto-answering prompter and saves the answer. The
    // second centre, built on the same folder, reads that status and answers a new request without
    // asking, so askCount stays at 1.
    void requestAuthorizationAsksOnceAndRemembers()
    {
        QFETCH(bool, allow);
        QFETCH(Status, status);
        AutoAnswerPermissionPrompter prompter(allow);
        {
            auto center = makeCenter();
            center->setPermissionPrompter(&prompter);
            QCOMPARE(center->notificationSettings().authorizationStatus, Status::notDetermined);
            std::optional<bool> granted;
            center->requestAuthorization(
                Option::alert | Option::badge | Option::sound, [&](bool g, const QString &error) {
                    QVERIFY(error.isEmpty());
                    granted = g;
                });
            // Checked straight after the call: with this prompter the callback has run before
            // requestAuthorization returns.
            QCOMPARE(granted, std::optional<bool>(allow));
            QCOMPARE(center->notificationSettings().authorizationStatus, status);
            QCOMPARE(prompter.lastPrompt().title,
                QStringLiteral("“Dayspark” Would Like to Send You Notifications"));
            QCOMPARE(prompter.lastPrompt().denyButton, QStringLiteral("Don't Allow"));
            QCOMPARE(prompter.lastPrompt().allowButton, QStringLiteral("Allow"));
        }
        // The answer outlives the program; asking again answers from it without a second question.
        auto center = makeCenter();
        center->setPermissionPrompter(&prompter);
        QCOMPARE(center->notificationSettings().authorizationStatus, status);
        std::optional<bool> granted;
        center->requestAuthorization(Option::alert, [&](bool g, const QString &) { granted = g; });
        QCOMPARE(granted, std::optional<bool>(allow));
        QCOMPARE(prompter.askCount(), 1);
    }

    // Two requests made while the question is open cause a single ask. The one answer later
    // reaches both callbacks in order, and only then does the status leave notDetermined.
    void requestsWhileTheQuestionIsOpenShareOneAnswer()
    {
        DeferredPrompter prompter;
        auto center = makeCenter();
        center->setPermissionPrompter(&prompter);
        QList<bool> answers;
        center->requestAuthorization(Option::alert, [&](bool g, const QString &) { answers.append(g); });
        center->requestAuthorization(Option::alert, [&](bool g, const QString &) { answers.append(g); });
        QCOMPARE(prompter.askCount, 1);
        QVERIFY(answers.isEmpty());
        QCOMPARE(center->notificationSettings().authorizationStatus, Status::notDetermined);
        prompter.pending(true);
        QCOMPARE(answers, (QList<bool> { true, true }));
        QCOMPARE(center->notificationSettings().authorizationStatus, Status::authorized);
    }

    // The answer arrives after the centre is destroyed. The test expects no crash and nothing
    // saved, so a new centre still reads notDetermined.
    void anAnswerAfterTheCentreIsGoneIsHarmless()
    {
        DeferredPrompter prompter;
        auto center = makeCenter();
        center->setPermissionPrompter(&prompter);
        center->requestAuthorization(Option::alert, {});
        center.reset();
        prompter.pending(true);
        QCOMPARE(makeCenter()->notificationSettings().authorizationStatus, Status::notDetermined);
    }

    // With no prompter set, the callback runs at once with false and a non-empty error. The status
    // stays undecided, so a later request can still ask.
    void withoutPrompterTheRequestFailsAndNothingIsDecided()
    {
        auto center = makeCenter();
        QString error;
        std::optional<bool> granted;
        center->requestAuthorization(Option::alert, [&](bool g, const QString &e) {
            granted = g;
            error = e;
        });
        QCOMPARE(granted, std::optional<bool>(false));
        QVERIFY(!error.isEmpty());
        QCOMPARE(center->notificationSettings().authorizationStatus, Status::notDetermined);
    }

    // Truncated JSON and an unknown status string both read as notDetermined instead of failing.
    void aDamagedSettingsFileReadsAsNotDetermined()
    {
        writeFile(UserNotificationCenter::settingsFileName, "{\"authorizationStatus\": 7");
        QCOMPARE(makeCenter()->notificationSettings().authorizationStatus, Status::notDetermined);
        writeFile(UserNotificationCenter::settingsFileName, "{\"authorizationStatus\": \"root\"}");
        QCOMPARE(makeCenter()->notificationSettings().authorizationStatus, Status::notDetermined);
    }

    // ----- adding and removing

    void addIsRefusedWithoutPermission_data()
    {
        QTest::addColumn<Status>("status");
        QTest::newRow("not determined") << Status::notDetermined;
        QTest::newRow("denied") << Status::denied;
    }
    // add throws PlatformError unless permission is authorized, and nothing is queued.
    void addIsRefusedWithoutPermission()
    {
        QFETCH(Status, status);
        auto center = makeCenter();
        // notDetermined is the state of a fresh folder, so only the denied row needs setting.
        if (status != Status::notDetermined)
            center->setAuthorizationStatus(status);
        QVERIFY_THROWS_EXCEPTION(PlatformError, center->add(request("a", { 2026, 3, 6, 9, 0 })));
        QVERIFY(center->pendingRequests().isEmpty());
    }

    // Each row has either an empty identifier or calendar fields that are out of range or name a
    // day the month does not have.
    void malformedRequestsAreRefused_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<CalendarNotificationTrigger>("trigger");
        QTest::newRow("no identifier") << QString() << CalendarNotificationTrigger { 2026, 3, 6, 9, 0 };
        QTest::newRow("month 13") << "a" << CalendarNotificationTrigger { 2026, 13, 6, 9, 0 };
        QTest::newRow("30 February") << "a" << CalendarNotificationTrigger { 2026, 2, 30, 9, 0 };
        QTest::newRow("31 April") << "a" << CalendarNotificationTrigger { 2026, 4, 31, 9, 0 };
        QTest::newRow("hour 24") << "a" << CalendarNotificationTrigger { 2026, 3, 6, 24, 0 };
        QTest::newRow("minute 60") << "a" << CalendarNotificationTrigger { 2026, 3, 6, 9, 60 };
        QTest::newRow("no date") << "a" << CalendarNotificationTrigger {};
    }
    // A valid request goes in first, so the test can show that a refused add leaves existing
    // requests untouched.
    void malformedRequestsAreRefused()
    {
        QFETCH(QString, identifier);
        QFETCH(CalendarNotificationTrigger, trigger);
        auto center = makeAuthorizedCenter();
        center->add(request("kept", { 2026, 3, 6, 9, 0 }));
        QVERIFY_THROWS_EXCEPTION(PlatformError, center->add(request(identifier, trigger)));
        QCOMPARE(identifiers(center->pendingRequests()), QStringList { "kept" });
    }

    // Adding a second a replaces the first by identifier. The new one goes to the end, behind b,
    // with the new body.
    void addReplacesByIdentifierAndRemoveTakesOnlyTheNamed()
    {
        auto center = makeAuthorizedCenter();
        QSignalSpy changed(center.get(), &UserNotificationCenter::pendingRequestsChanged);
        center->add(request("a", { 2026, 3, 6, 9, 0 }));
        center->add(request("b", { 2026, 3, 7, 9, 0 }));
        auto replacement = request("a", { 2026, 3, 8, 12, 30 });
        replacement.content.body = QStringLiteral("moved");
        center->add(replacement);
        QCOMPARE(identifiers(center->pendingRequests()), (QStringList { "b", "a" }));
        QCOMPARE(center->pendingRequests().last(), replacement);

        // Identifiers that are not pending are ignored. Only a is taken.
        center->removePendingRequests({ "a", "never-scheduled" });
        QCOMPARE(identifiers(center->pendingRequests()), QStringList { "b" });
        // Four signals: three adds and one removal that actually took something.
        QCOMPARE(changed.count(), 4);
        center->removePendingRequests({ "never-scheduled" });
        // A removal that finds nothing does not signal.
        QCOMPARE(changed.count(), 4);
    }

    void aTriggerWhoseMinuteHasPassedIsAcceptedButNotKept()
    {
        auto center = makeAuthorizedCenter();
        center->add(request("a", { 2026, 3, 6, 9, 0 }));
        // 10:58 Berlin is 09:58 UTC, two minutes before now: it would never fire. It still replaces the
        // pending request of the same identifier.
        center->add(request("a", { 2026, 3, 5, 10, 58 }));
        // The list is empty both in memory and after a restart, so the past trigger removed the
        // older a without being stored itself.
        QVERIFY(center->pendingRequests().isEmpty());
        QVERIFY(identifiers(makeCenter()->pendingRequests()).isEmpty());
    }

    // ----- many requests at once

    // An import's thousands of requests go in one write: they land in the file, in order, and a
    // restarted app and the agent both read them back.
    void manyRequestsInOneGoSurviveARestart()
    {
        const NotificationRequest stays = request("stays", { 2026, 3, 6, 9, 0 });
        QList<NotificationRequest> batch;
        // 3000 requests ten minutes apart, built from UTC fields. Read as Berlin time, the first
        // fires at 23:00 UTC the evening before, which is still after the clock's 10:00 UTC, so
        // none is dropped as past.
        for (int i = 0; i < 3000; ++i) {
            const QDateTime fire = utc("2026-03-06T00:00:00.000Z").addSecs(qint64(i) * 600);
            batch.append(request(QStringLiteral("event %1").arg(i),
                { fire.date().year(), fire.date().month(), fire.date().day(), fire.time().hour(),
                    fire.time().minute() }));
        }
        // moved is already pending. Placing it at index 1500 checks that a batch entry replaces
        // the old request and takes its batch position.
        batch.insert(1500, request("moved", { 2026, 4, 1, 8, 15 }));
        // Expected order: stays, which is untouched, then the batch as given. taken off is
        // removed, and the earlier moved is gone.
        const QList<NotificationRequest> expected = QList<NotificationRequest> { stays } + batch;
        {
            auto center = makeAuthorizedCenter();
            center->add(stays);
            center->add(request("taken off", { 2026, 3, 6, 9, 0 }));
            center->add(request("moved", { 2026, 3, 6, 9, 0 }));
            QSignalSpy changed(center.get(), &UserNotificationCenter::pendingRequestsChanged);
            // The first list names requests to remove and the second the requests to add. The
            // result holds one string per added request, empty when it was accepted. never added
            // is ignored.
            const QStringList refused = center->replacePendingRequests({ "taken off", "never added" }, batch);
            QCOMPARE(refused, QStringList(batch.size(), QString()));
            // One signal for the whole batch.
            QCOMPARE(changed.count(), 1);
            QCOMPARE(center->pendingRequests(), expected);
        }
        // A fresh centre and one in the agent role both read the same file back.
        QCOMPARE(makeCenter()->pendingRequests(), expected);
        auto agent = makeCenter();
        agent->setRole(UserNotificationCenter::Role::agent);
        QCOMPARE(agent->pendingRequests(), expected);
    }

    // Each request of a batch is taken as add() would take it, one after another.
    void aBatchTakesEachRequestAsAddWould()
    {
        auto center = makeAuthorizedCenter();
        center->add(request("replaced by a past one", { 2026, 3, 6, 9, 0 }));
        center->add(request("stays", { 2026, 3, 6, 9, 0 }));
        QSignalSpy changed(center.get(), &UserNotificationCenter::pendingRequestsChanged);
        auto later = request("twice", { 2026, 3, 9, 9, 0 });
        later.content.body = QStringLiteral("later");
        // 10:58 Berlin is two minutes before now.
        const QStringList refused = center->replacePendingRequests({},
            {
                request("twice", { 2026, 3, 8, 9, 0 }),
                request("", { 2026, 3, 6, 9, 0 }),
                request("fine", { 2026, 3, 7, 9, 0 }),
                request("31 April", { 2026, 4, 31, 9, 0 }),
                request("replaced by a past one", { 2026, 3, 5, 10, 58 }),
                later,
                request("added and then gone", { 2026, 3, 7, 9, 0 }),
                request("added and then gone", { 2026, 3, 5, 10, 58 }),
            });
        const QString noIdentifier = QStringLiteral("The notification request has no identifier.");
        const QString noDate = QStringLiteral("The notification trigger is not a valid date.");
        // Only malformed requests report an error. A past trigger returns an empty string, just as
        // an accepted request does.
        QCOMPARE(refused, (QStringList { {}, noIdentifier, {}, noDate, {}, {}, {}, {} }));
        QCOMPARE(identifiers(center->pendingRequests()), (QStringList { "stays", "fine", "twice" }));
        QCOMPARE(center->pendingRequests().last(), later);
        QCOMPARE(identifiers(makeCenter()->pendingRequests()), (QStringList { "stays", "fine", "twice" }));
        // Still one signal, and a restart sees the same three requests.
        QCOMPARE(changed.count(), 1);

        // Nothing to change: nothing is written or announced.
        const QStringList none = center->replacePendingRequests(
            { "never added" }, { request("past", { 2026, 3, 5, 10, 58 }), request("", {}) });
        QCOMPARE(none, (QStringList { {}, noIdentifier }));
        QCOMPARE(changed.count(), 1);
    }

    void aBatchThatCannotGoThroughChangesNothing_data()
    {
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("fileInTheWay");
        QTest::newRow("not allowed") << Status::denied << false;
        QTest::newRow("cannot be saved") << Status::authorized << true;
    }
    // Either failure throws PlatformError and leaves memory, signals and the file as they were,
    // removals included.
    void aBatchThatCannotGoThroughChangesNothing()
    {
        QFETCH(Status, status);
        QFETCH(bool, fileInTheWay);
        auto center = makeAuthorizedCenter();
        center->add(request("kept", { 2026, 3, 6, 9, 0 }));
        // Applied after the add, since adding itself needs permission.
        center->setAuthorizationStatus(status);
        if (fileInTheWay) {
            // A folder where the pending file is: it can no longer be replaced.
            const QString path
                = m_state->dir.filePath(QLatin1String(UserNotificationCenter::pendingFileName));
            // The pending file is deleted and a folder with a child is made at its path, so the
            // folder is not empty where the file should be replaced.
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkpath(path + QStringLiteral("/in-the-way")));
        }
        QSignalSpy changed(center.get(), &UserNotificationCenter::pendingRequestsChanged);
        QVERIFY_THROWS_EXCEPTION(PlatformError,
            center->replacePendingRequests({ "kept" }, { request("new", { 2026, 3, 7, 9, 0 }) }));
        QCOMPARE(identifiers(center->pendingRequests()), QStringList { "kept" });
        QCOMPARE(changed.count(), 0);
        // With the folder in the way a fresh centre cannot read the file, so the on-disk check
        // runs only for the permission row.
        if (!fileInTheWay)
            QCOMPARE(identifiers(makeCenter()->pendingRequests()), QStringList { "kept" });
    }

    // ----- persistence

    void pendingRequestsSurviveARestart()
    {
        const QJsonObject payload { { "eventId", "0F8FAD5B-D9CB-469F-A165-70867728950E" },
            { "eventDate", 1772706645.125 }, { "wholeDate", 1772668800.0 },
            { "nested",
                QJsonObject {
                    { "list", QJsonArray { QJsonValue(1), QJsonValue("two"), QJsonValue(true) } } } } };
        QList<NotificationRequest> added {
            request("event_A_event_1 Day Before", { 2026, 3, 8, 10, 30 }),
            request("liveActivity_A", { 2026, 3, 8, 10, 20 }, offerCategory.identifier, payload),
            request("ümlaut “quoted”", { 2027, 12, 31, 23, 59 }),
        };
        added[0].content.sound = false;
        {
            auto center = makeAuthorizedCenter();
            for (const auto &r : std::as_const(added))
                center->add(r);
        }
        auto center = makeCenter();
        QCOMPARE(center->notificationSettings().authorizationStatus, Status::authorized);
        QCOMPARE(center->pendingRequests(), added);
        const QJsonObject info = center->pendingRequests().at(1).content.userInfo;
        // The fractional number comes back exactly, and the whole one stays a JSON double rather
        // than turning into an integer.
        QCOMPARE(info.value("eventDate").toDouble(), 1772706645.125);
        QVERIFY(info.value("wholeDate").isDouble());
    }

    void damagedPendingFilesKeepTheirLegibleRequests_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("surviving");
        // Whether the file did not parse, and so is kept aside when it is replaced.
        QTest::addColumn<bool>("damaged");
        const QByteArray first = R"({"identifier": "first", "content": {"title": "t", "body": "b"},
            "trigger": {"year": 2026, "month": 3, "day": 6, "hour": 9, "minute": 0}})";
        QTest::newRow("empty") << QByteArray() << QStringList() << true;
        QTest::newRow("cut inside the first request")
            << QByteArray("{\"requests\": [{\"identifier\": \"a\"") << QStringList() << true;
        QTest::newRow("cut inside the second request")
            << "{\"requests\": [" + first + ", {\"identifier\": \"second\", \"content\": {\"ti"
            << QStringList { "first" } << true;
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe garbage", 12) << QStringList() << true;
        QTest::newRow("array at the top") << QByteArray("[1, 2, 3]") << QStringList() << true;
        // A JSON object, only not one we wrote: its entries are dropped as unreadable.
        QTest::newRow("requests not a list")
            << QByteArray("{\"requests\": {\"identifier\": \"a\"}}") << QStringList() << false;
    }
    // After the centre loads whatever survives, one add rewrites the file. A restart then sees the
    // survivors plus a, and the original bytes are kept at the pending file name plus .damaged
    // exactly when they did not parse.
    void damagedPendingFilesKeepTheirLegibleRequests()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, surviving);
        QFETCH(bool, damaged);
        writeFile(UserNotificationCenter::pendingFileName, bytes);
        auto center = makeAuthorizedCenter();
        QCOMPARE(identifiers(center->pendingRequests()), surviving);
        // The centre keeps working on top of the damage; the damaged file is kept beside the new one.
        center->add(request("a", { 2026, 3, 6, 9, 0 }));
        QCOMPARE(identifiers(makeCenter()->pendingRequests()), surviving + QStringList { "a" });
        const QString pending = m_state->dir.filePath(QLatin1String(UserNotificationCenter::pendingFileName));
        QFile kept(pending + QStringLiteral(".damaged"));
        QCOMPARE(kept.exists(), damaged);
        if (damaged) {
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), bytes);
        }
    }

    // Valid first and last requests surround entries that are each broken in one way. Only first
    // and last survive, so each bad entry is dropped on its own without cutting the list short.
    void badEntriesAreDroppedAndTheRestKept()
    {
        const QByteArray good = R"({"identifier": "%1", "content": {"title": "t", "body": "b", "sound": true,
            "categoryIdentifier": "", "userInfo": {}},
            "trigger": {"year": 2026, "month": 3, "day": 6, "hour": 9, "minute": 0}})";
        // good is const and replace works in place, so each use copies it first.
        QByteArray file = "{\"requests\": [" + QByteArray(good).replace("%1", "first") + ",";
        // The broken entries cover non-object entries, an empty identifier, a missing trigger,
        // fields of the wrong JSON kind or out of range, a fractional minute, and numbers beyond
        // int, such as a day of 2147483648, one past the int maximum.
        file += R"(17, "text", null, {},
            {"identifier": "", "content": {}, "trigger": {"year": 2026, "month": 3, "day": 6, "hour": 9, "minute": 0}},
            {"identifier": "no trigger", "content": {"title": "t"}},
            {"identifier": "month as text", "content": {}, "trigger": {"year": 2026, "month": "3", "day": 6, "hour": 9, "minute": 0}},
            {"identifier": "month 14", "content": {}, "trigger": {"year": 2026, "month": 14, "day": 6, "hour": 9, "minute": 0}},
            {"identifier": "half a minute", "content": {}, "trigger": {"year": 2026, "month": 3, "day": 6, "hour": 9, "minute": 0.5}},
            {"identifier": "title a number", "content": {"title": 5}, "trigger": {"year": 2026, "month": 3, "day": 6, "hour": 9, "minute": 0}},
            {"identifier": "payload a list", "content": {"userInfo": [1]}, "trigger": {"year": 2026, "month": 3, "day": 6, "hour": 9, "minute": 0}},
            {"identifier": "year beyond any int", "content": {}, "trigger": {"year": 1e300, "month": 3, "day": 6, "hour": 9, "minute": 0}},
            {"identifier": "minute far below", "content": {}, "trigger": {"year": 2026, "month": 3, "day": 6, "hour": 9, "minute": -3e10}},
            {"identifier": "day just past int", "content": {}, "trigger": {"year": 2026, "month": 3, "day": 2147483648, "hour": 9, "minute": 0}},
        )";
        file += QByteArray(good).replace("%1", "last") + "]}";
        writeFile(UserNotificationCenter::pendingFileName, file);
        auto center = makeCenter();
        QCOMPARE(identifiers(center->pendingRequests()), (QStringList { "first", "last" }));
        QCOMPARE(center->pendingRequests().first().content.title, QStringLiteral("t"));
    }

    // ----- delivery

    void deliveryAtTheStartOfTheTriggerMinuteAndNotBefore()
    {
        RecordingNotificationPresenter presenter;
        auto center = makeAuthorizedCenter();
        center->setPresenter(&presenter);
        center->start();
        center->add(request("a", { 2026, 3, 5, 11, 30 })); // 10:30 UTC
        center->add(request("b", { 2026, 3, 5, 11, 31 }));

        // One millisecond before the trigger minute nothing is due. At exactly 10:30:00.000 a is
        // delivered, and b, a minute later, stays pending.
        m_state->clock.setNow(utc("2026-03-05T10:29:59.999Z"));
        center->deliverDueRequests();
        QVERIFY(presenter.presented().isEmpty());

        m_state->clock.setNow(utc("2026-03-05T10:30:00.000Z"));
        center->deliverDueRequests();
        QCOMPARE(titles(presenter.presented()), QStringList { "a title" });
        QCOMPARE(identifiers(center->pendingRequests()), QStringList { "b" });
        // A second run delivers nothing new.
        center->deliverDueRequests();
        QCOMPARE(presenter.presented().size(), 1); // delivered once

        // A delivered request is gone for good, restart included.
        QCOMPARE(identifiers(makeCenter()->pendingRequests()), QStringList { "b" });
    }

    // At 10:30:45 the trigger minute, 11:30 Berlin, has begun but not passed, so the request is
    // kept. The timer started by start() then delivers it without any call to deliverDueRequests,
    // and QTRY_COMPARE spins the event loop until it does.
    void aRequestForTheCurrentMinuteIsDeliveredAtOnceByTheTimer()
    {
        RecordingNotificationPresenter presenter;
        m_state->clock.setNow(utc("2026-03-05T10:30:45.000Z"));
        auto center = makeAuthorizedCenter();
        center->setPresenter(&presenter);
        center->start();
        center->add(request("a", { 2026, 3, 5, 11, 30 }));
        QCOMPARE(identifiers(center->pendingRequests()), QStringList { "a" });
        QTRY_COMPARE(titles(presenter.presented()), QStringList { "a title" });
    }

    // Requests are saved out of order and are overdue when a new centre starts at 12:00 UTC.
    // start() delivers the two overdue ones in trigger order, not insertion order.
    void overdueRequestsAreDeliveredAtStartInTriggerOrder()
    {
        {
            auto center = makeAuthorizedCenter();
            center->add(request("later", { 2026, 3, 7, 9, 0 }));
            center->add(request("second", { 2026, 3, 6, 9, 1 }));
            center->add(request("first", { 2026, 3, 6, 9, 0 }));
        }
        m_state->clock.setNow(utc("2026-03-06T12:00:00.000Z"));
        RecordingNotificationPresenter presenter;
        auto center = makeCenter();
        center->setPresenter(&presenter);
        QVERIFY(presenter.presented().isEmpty()); // nothing before start()
        center->start();
        QCOMPARE(titles(presenter.presented()), (QStringList { "first title", "second title" }));
        QCOMPARE(identifiers(center->pendingRequests()), QStringList { "later" });
    }

    // Only a request whose category is registered gets that category's actions. An unknown
    // category is shown with none.
    void thePresentedNotificationCarriesTheCategoryActions()
    {
        RecordingNotificationPresenter presenter;
        auto center = makeAuthorizedCenter();
        center->setPresenter(&presenter);
        center->setNotificationCategories({ offerCategory });
        center->add(request("offer", { 2026, 3, 5, 11, 20 }, offerCategory.identifier));
        center->add(request("unknown category", { 2026, 3, 5, 11, 20 }, "NO_SUCH_CATEGORY"));
        // 11:20 Berlin is 10:20 UTC, so both requests are due.
        m_state->clock.setNow(utc("2026-03-05T10:20:00.000Z"));
        center->deliverDueRequests();
        QCOMPARE(presenter.presented().size(), 2);
        const auto offer = presenter.presented().at(0);
        QCOMPARE(offer.title, QStringLiteral("offer title"));
        QCOMPARE(offer.body, QStringLiteral("body"));
        QVERIFY(offer.sound);
        QCOMPARE(offer.actions,
            (QList<NotificationPresenter::Action> {
                { "START_LIVE_ACTIVITY", "Start Live Countdown" }, { "DISMISS", "Dismiss" } }));
        QVERIFY(presenter.presented().at(1).actions.isEmpty());
    }

    // Each row gives the options the delegate returns, whether a notification should appear, and
    // whether it plays sound. Banner or list shows it, while sound alone shows nothing.
    void theDelegateDecidesWhetherADueRequestShows_data()
    {
        QTest::addColumn<UserNotificationCenterDelegate::PresentationOptions>("options");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("sound");
        QTest::newRow("banner, sound") << (Presentation::banner | Presentation::sound) << true << true;
        QTest::newRow("list only") << UserNotificationCenterDelegate::PresentationOptions(Presentation::list)
                                   << true << false;
        QTest::newRow("sound only") << UserNotificationCenterDelegate::PresentationOptions(
            Presentation::sound) << false
                                    << false;
        QTest::newRow("none") << UserNotificationCenterDelegate::PresentationOptions() << false << false;
    }
    // Whatever the delegate returns, a due request leaves the pending list, shown or not.
    void theDelegateDecidesWhetherADueRequestShows()
    {
        QFETCH(UserNotificationCenterDelegate::PresentationOptions, options);
        QFETCH(bool, shown);
        QFETCH(bool, sound);
        RecordingNotificationPresenter presenter;
        RecordingDelegate delegate;
        delegate.options = options;
        auto center = makeAuthorizedCenter();
        center->setPresenter(&presenter);
        center->setDelegate(&delegate);
        center->add(request("a", { 2026, 3, 5, 11, 0 }));
        center->deliverDueRequests();
        QCOMPARE(delegate.presentedIdentifiers, QStringList { "a" });
        QCOMPARE(presenter.presented().size(), shown ? 1 : 0);
        if (shown)
            QCOMPARE(presenter.presented().first().sound, sound);
        QVERIFY(center->pendingRequests().isEmpty());
    }

    // Permission is withdrawn before delivery, so the due request is dropped without being shown.
    void permissionTakenBackDropsDueRequestsUnseen()
    {
        RecordingNotificationPresenter presenter;
        auto center = makeAuthorizedCenter();
        center->setPresenter(&presenter);
        center->add(request("a", { 2026, 3, 5, 11, 0 }));
        center->setAuthorizationStatus(Status::denied);
        center->deliverDueRequests();
        QVERIFY(presenter.presented().isEmpty());
        QVERIFY(center->pendingRequests().isEmpty());
    }

    // With no presenter, or with one that reports itself unavailable, delivery prints a console
    // line of bell, title, dash and body instead.
    void withoutANotificationServerTheDeliveryIsAConsoleLine()
    {
        ConsoleCapture capture;
        RecordingNotificationPresenter failing;
        failing.setAvailable(false);
        auto center = makeAuthorizedCenter();
        center->add(request("a", { 2026, 3, 5, 11, 0 }));
        center->deliverDueRequests(); // no presenter at all
        QCOMPARE(capture.lines(), QStringList { "🔔 a title — body" });
        center->setPresenter(&failing);
        center->add(request("b", { 2026, 3, 5, 11, 0 }));
        center->deliverDueRequests();
        QCOMPARE(capture.lines(), (QStringList { "🔔 a title — body", "🔔 b title — body" }));
    }

    // ----- responses

    void responsesReachTheDelegate_data()
    {
        QTest::addColumn<QString>("actionKey");
        QTest::addColumn<QString>("actionIdentifier");
        QTest::addColumn<bool>("foreground");
        QTest::newRow("action with foreground") << "START_LIVE_ACTIVITY"
                                                << "START_LIVE_ACTIVITY" << true;
        QTest::newRow("destructive action") << "DISMISS"
                                            << "DISMISS" << false;
        QTest::newRow("default action")
            << "default" << UserNotificationCenter::defaultActionIdentifier << true;
    }
    // Delivers an offer at 10:20:30 UTC and invokes one action on its token. The delegate gets the
    // original request with its payload and the delivery time, and foregroundRequested fires only
    // for the foreground and default actions.
    void responsesReachTheDelegate()
    {
        QFETCH(QString, actionKey);
        QFETCH(QString, actionIdentifier);
        QFETCH(bool, foreground);
        RecordingNotificationPresenter presenter;
        RecordingDelegate delegate;
        auto center = makeAnsweringCenter(presenter, delegate);
        QSignalSpy raised(center.get(), &UserNotificationCenter::foregroundRequested);
        const QJsonObject payload { { "eventId", "0F8FAD5B-D9CB-469F-A165-70867728950E" } };
        const auto offer
            = request("liveActivity_X", { 2026, 3, 5, 11, 20 }, offerCategory.identifier, payload);
        center->add(offer);
        m_state->clock.setNow(utc("2026-03-05T10:20:30.000Z"));
        center->deliverDueRequests();
        QCOMPARE(presenter.presented().size(), 1);

        presenter.invoke(presenter.presented().first().token, actionKey);
        QCOMPARE(delegate.responses.size(), 1);
        QCOMPARE(delegate.responses.first().actionIdentifier, actionIdentifier);
        QCOMPARE(delegate.responses.first().request, offer);
        QCOMPARE(delegate.responses.first().request.content.userInfo, payload);
        // The delivery date is the clock at delivery, 10:20:30, not the start of the trigger
        // minute at 10:20.
        QCOMPARE(delegate.responses.first().deliveryDate, utc("2026-03-05T10:20:30.000Z"));
        QCOMPARE(raised.count(), foreground ? 1 : 0);

        // One response per notification.
        presenter.invoke(presenter.presented().first().token, actionKey);
        QCOMPARE(delegate.responses.size(), 1);
    }

    // Responses are ignored when the action is not one the notification offers, the key is empty,
    // the token was never shown, or the notification was already closed. A plain default click
    // still arrives.
    void unexpectedResponsesAreIgnored()
    {
        RecordingNotificationPresenter presenter;
        RecordingDelegate delegate;
        auto center = makeAnsweringCenter(presenter, delegate);
        center->add(request("reminder", { 2026, 3, 5, 11, 0 }));
        center->add(request("closed", { 2026, 3, 5, 11, 0 }, offerCategory.identifier));
        center->deliverDueRequests();
        QCOMPARE(presenter.presented().size(), 2);
        const quint64 reminder = presenter.presented().at(0).token;
        const quint64 closed = presenter.presented().at(1).token;

        presenter.invoke(reminder, "START_LIVE_ACTIVITY"); // not offered by this notification
        presenter.invoke(reminder, QString());
        // reminder + closed + 100 is used as a token that matches neither shown notification.
        presenter.invoke(reminder + closed + 100, "default"); // never shown
        presenter.close(closed);
        presenter.invoke(closed, "DISMISS"); // closed already
        QVERIFY(delegate.responses.isEmpty());

        presenter.invoke(reminder, "default");
        QCOMPARE(delegate.responses.size(), 1);
        QCOMPARE(delegate.responses.first().actionIdentifier,
            QString::fromLatin1(UserNotificationCenter::defaultActionIdentifier));
    }
};

QTEST_GUILESS_MAIN(TestUserNotificationCenter)
#include "tst_usernotificationcenter.moc"
