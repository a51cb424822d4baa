/*
 * Tests NotificationResponseHandoff. leave() writes a response into a private folder and returns a
 * `--notification-response=` argument that names the file by an id. take() finds that argument
 * among a start's arguments, reads the file and deletes it. Each test gets a fresh temporary
 * runtime folder from init(), so no file carries over between tests. The tests cover permissions,
 * single use, refusal of damaged or foreign files, removal of stale files and refusal of a folder
 * that others can enter.
 */
#include "notificationresponsehandoff.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <utime.h>

namespace {
// Builds the same response on every call, so a taken response is compared field by field against a
// fresh one.
NotificationResponse response()
{
    NotificationRequest request { QStringLiteral("liveActivity_0F8FAD5B-D9CB-469F-A165-70867728950E"),
        { QStringLiteral("🎂 Anna's surprise party"), QStringLiteral("Starts in 10 minutes"), true,
            QStringLiteral("LIVE_ACTIVITY_CATEGORY"),
            QJsonObject { { QStringLiteral("eventTitle"), QStringLiteral("Anna's surprise party") } } },
        { 2026, 3, 5, 10, 20 } };
    return { QStringLiteral("START_LIVE_ACTIVITY"), request,
        QDateTime(QDate(2026, 3, 5), QTime(10, 20, 1, 250), Qt::UTC) };
}
} // namespace

// A response on its way from Dialface to the app: private on disk, named by an id alone, read once.
class TestNotificationResponseHandoff : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_runtime;
    // The test never creates this folder itself except in the last test, so the earlier tests rely
    // on leave() to make it.
    QString folder() const { return m_runtime->filePath(QStringLiteral("app.dayspark.Countdown")); }
    QString onlyFile() const
    {
        const QStringList files = QDir(folder()).entryList(QDir::Files);
        // Returns empty for zero files and also for more than one, so an empty result after take()
        // means the single answer file is gone.
        return files.size() == 1 ? QDir(folder()).filePath(files.first()) : QString();
    }

private slots:
    void init()
    {
        // A new temporary directory per test function, so files left by one test never reach the
        // next.
        m_runtime = std::make_unique<QTemporaryDir>();
        QVERIFY(m_runtime->isValid());
    }

    void leftPrivatelyAndTakenOnce()
    {
        const NotificationResponseHandoff handoff(folder());
        const std::optional<QString> argument = handoff.leave(response());
        QVERIFY(argument);
        // The argument must carry only the id, never any of the response's text, which is why it
        // is checked for part of the event title.
        QVERIFY2(!argument->contains(QLatin1String("Anna")), qPrintable(*argument));
        QVERIFY(argument->startsWith(QLatin1String("--notification-response=")));

        struct stat status
        {
        };
        QCOMPARE(::stat(QFile::encodeName(folder()).constData(), &status), 0);
        // Only the permission bits are compared: 0700 for the folder and 0600 for the file.
        QCOMPARE(status.st_mode & 0777, 0700u);
        QCOMPARE(::stat(QFile::encodeName(onlyFile()).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0600u);

        const std::optional<NotificationResponse> taken
            = handoff.take({ QStringLiteral("Countdown"), QStringLiteral("--new-event"), *argument });
        QVERIFY(taken);
        QCOMPARE(taken->actionIdentifier, response().actionIdentifier);
        QCOMPARE(taken->request, response().request);
        QCOMPARE(taken->deliveryDate, response().deliveryDate);
        // After one successful take the file is gone, so the same argument cannot be taken a
        // second time.
        QVERIFY(onlyFile().isEmpty());
        QVERIFY(!handoff.take({ *argument }));
    }

    // Only an id names a file; a file that is not this user's own private, plain and small answer is
    // not read (and left where it is).
    void refusesWhatIsNotAnAnswer_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("path instead of an id") << "path";
        QTest::newRow("readable by others") << "mode";
        QTest::newRow("link to another file") << "link";
        QTest::newRow("too big") << "big";
        QTest::newRow("not JSON") << "garbage";
        QTest::newRow("JSON of another shape") << "shape";
    }
    void refusesWhatIsNotAnAnswer()
    {
        QFETCH(QString, damage);
        const NotificationResponseHandoff handoff(folder());
        // Each row starts from a good answer file and damages exactly one thing before the take.
        QString argument = *handoff.leave(response());
        const QString file = onlyFile();
        QFile target(file);
        if (damage == QLatin1String("path")) {
            // The `../` path resolves to the real file, but it is still refused because only a
            // bare id may name a file.
            argument = QStringLiteral("--notification-response=../app.dayspark.Countdown/")
                + QFileInfo(file).completeBaseName();
        } else if (damage == QLatin1String("mode")) {
            // Adds the others-read bit, so the file's mode becomes 0604.
            QVERIFY(target.setPermissions(target.permissions() | QFileDevice::ReadOther));
        } else if (damage == QLatin1String("link")) {
            const QString elsewhere = m_runtime->filePath(QStringLiteral("other.json"));
            // Moves the real answer elsewhere and puts a symbolic link to it in its place. The
            // content is valid, yet the take is refused.
            QVERIFY(QFile::rename(file, elsewhere));
            QVERIFY(QFile::link(elsewhere, file));
        } else {
            QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Overwrites the file: one byte over maximumSize, JSON cut off mid-value, or
            // well-formed JSON whose request is an array.
            if (damage == QLatin1String("big"))
                target.write(QByteArray(NotificationResponseHandoff::maximumSize + 1, ' '));
            else if (damage == QLatin1String("garbage"))
                target.write("{\"actionIdentifier\": ");
            else
                target.write("{\"actionIdentifier\": \"DISMISS\", \"request\": []}");
            target.close();
        }
        QVERIFY(!handoff.take({ argument }));
    }

    void oldAnswersNobodyTookAreCleanedUp()
    {
        const NotificationResponseHandoff handoff(folder());
        const QString first = *handoff.leave(response());
        const QString old = onlyFile();
        // Sets the file's modification time two hours back. The next leave() then deletes it,
        // before or while writing its own file.
        const time_t twoHoursAgo = time(nullptr) - 2 * 3600;
        const utimbuf times { twoHoursAgo, twoHoursAgo };
        QCOMPARE(::utime(QFile::encodeName(old).constData(), &times), 0);
        const QString second = *handoff.leave(response());
        QVERIFY(!QFile::exists(old));
        // The stale answer cannot be taken, while the fresh one still can.
        QVERIFY(!handoff.take({ first }));
        QVERIFY(handoff.take({ second }));
    }

    void aFolderOthersCanEnterIsNotUsed()
    {
        QVERIFY(QDir().mkpath(folder()));
        // Mode 0701: the owner has every right, and others may only search the folder.
        QVERIFY(QFile::setPermissions(folder(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                | QFileDevice::ExeOther));
        QString error;
        // leave() refuses the folder, reports an error mentioning "private", and writes nothing
        // into it.
        QVERIFY(!NotificationResponseHandoff(folder()).leave(response(), &error));
        QVERIFY2(error.contains(QLatin1String("private")), qPrintable(error));
        QVERIFY(QDir(folder()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestNotificationResponseHandoff)
#include "tst_notificationresponsehandoff.moc"
