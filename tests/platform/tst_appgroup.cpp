/*
 * Checks AppGroup::containerPath against a temporary XDG_DATA_HOME. The container must be the
 * group identifier joined to that data folder, created with missing parents and permission bits
 * 0700, left with its contents when it already exists, and std::nullopt when a plain file already
 * takes its name.
 */
#include "appgroup.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestAppGroup : public QObject
{
    Q_OBJECT

private slots:
    void containerIsAPrivateFolderInTheDataHome();
    void existingFolderIsKept();
    void noContainerWhenItCannotBeCreated();
};

void TestAppGroup::containerIsAPrivateFolderInTheDataHome()
{
    QTemporaryDir home;
    // The data home's parents don't exist yet, so the call has to create the whole chain down to
    // the container.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("not/yet/there")).toUtf8());
    const std::optional<QString> path
        = AppGroup::containerPath(QStringLiteral("group.app.dayspark.appgroup"));
    QVERIFY(path);
    QCOMPARE(*path, home.filePath(QStringLiteral("not/yet/there/group.app.dayspark.appgroup")));
    const QFileInfo info(*path);
    QVERIFY(info.isDir());
    struct stat status
    {
    };
    QCOMPARE(::stat(QFile::encodeName(*path).constData(), &status), 0);
    // Masking with 0777 keeps only the permission bits, dropping the file-type bits that st_mode
    // also carries.
    QCOMPARE(status.st_mode & 0777, mode_t(0700));
}

void TestAppGroup::existingFolderIsKept()
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const std::optional<QString> first = AppGroup::containerPath(QStringLiteral("group.x.appgroup"));
    QVERIFY(first);
    QFile marker(*first + QStringLiteral("/marker"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    QCOMPARE(AppGroup::containerPath(QStringLiteral("group.x.appgroup")), first);
    QVERIFY(marker.exists());
}

void TestAppGroup::noContainerWhenItCannotBeCreated()
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    // A regular file at the container's path leaves no way to make the folder there.
    QFile blocker(home.filePath(QStringLiteral("group.x.appgroup")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QCOMPARE(AppGroup::containerPath(QStringLiteral("group.x.appgroup")), std::nullopt);
}

QTEST_GUILESS_MAIN(TestAppGroup)
#include "tst_appgroup.moc"
