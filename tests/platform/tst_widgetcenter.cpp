/*
 * Tests two small platform pieces: a WidgetCenter that keeps a reload counter in a file inside a
 * container folder, and a FeedbackGenerator that records the feedback it is given. Each reload
 * moves the stored count on and writes it back, so a second WidgetCenter on the same folder reads
 * the same value. The tests check that a folder watcher sees the change, that unreadable contents
 * count as 0, that a failed write is reported once on the console, and that the count passes over
 * 0 after its largest value.
 */
#include "console.h"
#include "feedbackgenerator.h"
#include "widgetcenter.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

// The widget reload token and the feedback record: the two smallest platform stand-ins.
class TestWidgetCenter : public QObject
{
    Q_OBJECT

    // Puts `contents` where the centre keeps its token, as another program or the disk left it.
    static void writeToken(const WidgetCenter &center, const QByteArray &contents)
    {
        QFile file(center.tokenPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

private slots:
    void everyReloadMovesTheTokenOnAndTheHostSeesIt()
    {
        QTemporaryDir dir;
        const QString container = dir.filePath("group.app.dayspark.appgroup");
        WidgetCenter center(container);
        // A container with no token file in it yet reads as 0.
        QCOMPARE(center.currentToken(), 0u);
        QVERIFY(center.reloadAllTimelines()); // creates the folder
        QCOMPARE(center.currentToken(), 1u);

        // The host watches the folder: the token is replaced by a rename.
        QFileSystemWatcher watcher({ container });
        QSignalSpy changed(&watcher, &QFileSystemWatcher::directoryChanged);
        QVERIFY(center.reloadAllTimelines());
        QVERIFY(center.reloadAllTimelines());
        // A new WidgetCenter on the same folder reads 3, so the count lives in the file and not in
        // the object that wrote it.
        QCOMPARE(WidgetCenter(container).currentToken(), 3u);
        // QTRY_VERIFY runs the event loop while it polls, which the watcher needs before it can
        // deliver directoryChanged.
        QTRY_VERIFY(changed.count() > 0);
    }

    void aDamagedTokenStartsAgainAndAnUnwritableOneIsReported()
    {
        QTemporaryDir dir;
        WidgetCenter center(dir.path());
        writeToken(center, "not a number");
        // Contents that do not parse read as 0, so the next reload writes 1 rather than failing.
        QCOMPARE(center.currentToken(), 0u);
        QVERIFY(center.reloadAllTimelines());
        QCOMPARE(center.currentToken(), 1u);

        ConsoleCapture capture;
        // The path runs through the token file as if it were a folder, so nothing can be written
        // there and the reload returns false.
        WidgetCenter blocked(center.tokenPath() + "/below-a-file");
        QVERIFY(!blocked.reloadAllTimelines());
        // Exactly one console line is expected for the failure, with the fixed prefix checked
        // below.
        QCOMPARE(capture.lines().size(), 1);
        QVERIFY(capture.lines().first().startsWith(QStringLiteral("❌ Failed to reload widget timelines: ")));
    }

    // 0 means "no token": after the largest value the count must not land on it.
    void theTokenNeverWrapsToNone()
    {
        QTemporaryDir dir;
        WidgetCenter center(dir.path());
        // The largest quint64, with a trailing newline, must still parse, so a line ending does
        // not make the token count as damaged.
        writeToken(center, "18446744073709551615\n");
        QCOMPARE(center.currentToken(), std::numeric_limits<quint64>::max());
        // From the maximum, one reload lands on 1 and not on 0, and the count then goes on
        // normally to 2.
        QVERIFY(center.reloadAllTimelines());
        QCOMPARE(center.currentToken(), 1u);
        QVERIFY(center.reloadAllTimelines());
        QCOMPARE(center.currentToken(), 2u);
    }

    void feedbackIsRecorded()
    {
        using F = FeedbackGenerator::Feedback;
        FeedbackGenerator generator;
        generator.prepare();
        // prepare() alone records nothing: there is no last feedback and the count is still 0.
        QCOMPARE(generator.lastFeedback(), std::nullopt);
        QCOMPARE(generator.feedbackCount(), 0);
        // Each case pairs a call with the Feedback value it should record, covering every impact
        // style and notification type.
        const QList<std::pair<std::function<void()>, F>> cases {
            { [&] { generator.impactOccurred(FeedbackGenerator::ImpactStyle::light); }, F::impactLight },
            { [&] { generator.impactOccurred(FeedbackGenerator::ImpactStyle::medium); }, F::impactMedium },
            { [&] { generator.impactOccurred(FeedbackGenerator::ImpactStyle::heavy); }, F::impactHeavy },
            { [&] { generator.notificationOccurred(FeedbackGenerator::NotificationType::success); },
                F::notificationSuccess },
            { [&] { generator.notificationOccurred(FeedbackGenerator::NotificationType::warning); },
                F::notificationWarning },
            { [&] { generator.notificationOccurred(FeedbackGenerator::NotificationType::error); },
                F::notificationError },
        };
        int count = 0;
        for (const auto &[give, expected] : cases) {
            give();
            QCOMPARE(generator.lastFeedback(), std::optional<F>(expected));
            // The count goes up by one for every call, whatever kind of feedback it was.
            QCOMPARE(generator.feedbackCount(), ++count);
        }
    }
};

// A GUI-less main is enough here: both file watching and the console capture work without windows.
QTEST_GUILESS_MAIN(TestWidgetCenter)
#include "tst_widgetcenter.moc"
