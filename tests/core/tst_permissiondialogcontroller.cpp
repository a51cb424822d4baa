/*
 * Tests PermissionDialogController as the prompter behind UserNotificationCenter. Questions arrive
 * through ask, appear one at a time with their texts exposed as properties, and are settled by
 * answer, which calls the waiting callback. The centre and NotificationPermissionService share one
 * open question. The centre keeps the result in the temporary directory, so a new centre on that
 * directory reads the same status. Destroying the controller answers no to everything open or
 * waiting, but only callers whose centre still exists hear it.
 */
#include "manualclock.h"
#include "notificationpermissionservice.h"
#include "permissiondialogcontroller.h"
#include "usernotificationcenter.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {
using Status = UserNotificationCenter::AuthorizationStatus;
using Option = UserNotificationCenter::AuthorizationOption;

const QDateTime start(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC);

// Builds a prompt with the given title and message and fixed button words, for questions asked
// directly on the controller.
PermissionPrompt prompt(const QString &title, const QString &message = {})
{
    return { title, message, QStringLiteral("No"), QStringLiteral("Yes") };
}
} // namespace

class TestPermissionDialogController : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Shared with m_dir by every centre a test creates, so a second centre on the same directory
    // reads what the first one stored.
    std::unique_ptr<ManualClock> m_clock;

    std::unique_ptr<UserNotificationCenter> makeCenter(PermissionPrompter *prompter)
    {
        auto center = std::make_unique<UserNotificationCenter>(m_dir->path(), *m_clock, Calendar("UTC"));
        center->setPermissionPrompter(prompter);
        return center;
    }

private slots:
    // A new directory and clock for each test function, so no stored answer carries into the next
    // test.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_clock = std::make_unique<ManualClock>(start);
    }

    void answerReachesEveryCallerAndIsRemembered_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<Status>("status");
        QTest::newRow("Allow") << true << Status::authorized;
        QTest::newRow("Don't Allow") << false << Status::denied;
    }

    void answerReachesEveryCallerAndIsRemembered()
    {
        QFETCH(bool, allowed);
        QFETCH(Status, status);
        PermissionDialogController controller(nullptr);
        auto center = makeCenter(&controller);
        NotificationPermissionService permission(*center);
        QSignalSpy presented(&controller, &PermissionDialogController::isPresentedChanged);

        // Two callers before the answer: one question on screen, one answer for both.
        QList<bool> answers;
        // The centre asks first, and the service's request joins that open question instead of
        // raising a second one, so the dialog appears once, with the centre's own wording.
        center->requestAuthorization(
            Option::alert | Option::sound, [&](bool granted, const QString &) { answers.append(granted); });
        permission.requestPermission([&](bool granted) { answers.append(granted); });
        QVERIFY(controller.isPresented());
        QCOMPARE(presented.count(), 1);
        QCOMPARE(controller.title(), QStringLiteral("“Dayspark” Would Like to Send You Notifications"));
        QCOMPARE(controller.message(), QString());
        QCOMPARE(controller.denyTitle(), QStringLiteral("Don't Allow"));
        QCOMPARE(controller.allowTitle(), QStringLiteral("Allow"));
        QVERIFY(answers.isEmpty());

        // One answer settles both callers in the order they asked and records the matching status.
        controller.answer(allowed);
        QCOMPARE(answers, QList<bool>({ allowed, allowed }));
        QVERIFY(!controller.isPresented());
        QCOMPARE(presented.count(), 2);
        QCOMPARE(center->notificationSettings().authorizationStatus, status);
        QCOMPARE(permission.isPermissionGranted(), allowed);
        QVERIFY(permission.isPermissionRequested());
        // The closing dialog keeps its words.
        QCOMPARE(controller.allowTitle(), QStringLiteral("Allow"));

        // A stray second answer changes nothing.
        controller.answer(!allowed);
        QCOMPARE(answers.size(), 2);
        QCOMPARE(center->notificationSettings().authorizationStatus, status);

        // After a restart the answer stands and nobody is asked again.
        center.reset();
        PermissionDialogController nextRun(nullptr);
        auto restarted = makeCenter(&nextRun);
        QCOMPARE(restarted->notificationSettings().authorizationStatus, status);
        std::optional<bool> again;
        restarted->requestAuthorization(
            Option::alert, [&](bool granted, const QString &) { again = granted; });
        QCOMPARE(again, std::optional<bool>(allowed));
        QVERIFY(!nextRun.isPresented());
    }

    void questionsWaitTheirTurn()
    {
        PermissionDialogController controller(nullptr);
        QSignalSpy presented(&controller, &PermissionDialogController::isPresentedChanged);
        // Queuing the second question leaves the texts on screen unchanged, so promptChanged has
        // fired only once.
        QSignalSpy texts(&controller, &PermissionDialogController::promptChanged);
        QStringList heard;
        controller.ask(prompt(QStringLiteral("First"), QStringLiteral("Why")), [&](bool allowed) {
            heard.append(QStringLiteral("first %1").arg(allowed));
            // Asking again from the answer lines up behind what already waits.
            controller.ask(prompt(QStringLiteral("Third")),
                [&](bool again) { heard.append(QStringLiteral("third %1").arg(again)); });
        });
        controller.ask(prompt(QStringLiteral("Second")),
            [&](bool allowed) { heard.append(QStringLiteral("second %1").arg(allowed)); });
        QCOMPARE(controller.title(), QStringLiteral("First"));
        QCOMPARE(controller.message(), QStringLiteral("Why"));
        QCOMPARE(texts.count(), 1);

        // Answering moves straight to Second, which is ahead of Third because Third is asked only
        // from First's callback.
        controller.answer(true);
        QVERIFY(controller.isPresented());
        QCOMPARE(controller.title(), QStringLiteral("Second"));
        QCOMPARE(controller.message(), QString());
        controller.answer(false);
        QCOMPARE(controller.title(), QStringLiteral("Third"));
        controller.answer(true);
        QVERIFY(!controller.isPresented());
        QCOMPARE(heard, QStringList({ "first 1", "second 0", "third 1" }));
        // Shown once, hidden once: the dialog stayed up from one question to the next.
        QCOMPARE(presented.count(), 2);
    }

    void destroyedWithAQuestionOpenAnswersNo()
    {
        auto controller = std::make_unique<PermissionDialogController>(nullptr);
        auto center = makeCenter(controller.get());
        QList<bool> answers;
        center->requestAuthorization(Option::alert, [&](bool granted, const QString &error) {
            QVERIFY(error.isEmpty());
            answers.append(granted);
        });
        std::optional<bool> queued;
        controller->ask(prompt(QStringLiteral("Other")), [&](bool allowed) { queued = allowed; });
        QVERIFY(controller->isPresented());

        // The centre is detached first, so it outlives the controller and receives the no the
        // controller gives while being destroyed.
        center->setPermissionPrompter(nullptr);
        controller.reset();
        // Both the centre's caller and the question still waiting get false, and the centre
        // records denied.
        QCOMPARE(answers, QList<bool>({ false }));
        QCOMPARE(queued, std::optional<bool>(false));
        QCOMPARE(center->notificationSettings().authorizationStatus, Status::denied);
    }

    void destroyedAfterTheCentreAnswersNobody()
    {
        // The app quits with the question open: the centre goes first and nothing is recorded.
        auto controller = std::make_unique<PermissionDialogController>(nullptr);
        auto center = makeCenter(controller.get());
        bool called = false;
        center->requestAuthorization(Option::alert, [&](bool, const QString &) { called = true; });
        // Centre first, then controller: the controller's closing no has no centre left to reach.
        center.reset();
        controller.reset();
        QVERIFY(!called);
        // A fresh centre on the same directory proves nothing was stored.
        QCOMPARE(makeCenter(nullptr)->notificationSettings().authorizationStatus, Status::notDetermined);
    }
};

QTEST_GUILESS_MAIN(TestPermissionDialogController)
#include "tst_permissiondialogcontroller.moc"
