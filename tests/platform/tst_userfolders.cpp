/*
 * Checks UserFolders::startFolder against a fake home. With HOME and XDG_CONFIG_HOME pointed into
 * a temporary directory, the pictures location falls back to home while ~/Pictures is missing, and
 * it becomes ~/Pictures once that folder is created.
 */
#include "userfolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Where file dialogs open: never a folder that is not there.
class TestUserFolders : public QObject
{
    Q_OBJECT

private slots:
    void aMissingFolderFallsBackToHome()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // No user-dirs.dirs there: the pictures folder is ~/Pictures.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));

        QCOMPARE(
            UserFolders::startFolder(QStandardPaths::PicturesLocation), QUrl::fromLocalFile(home.path()));
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
        QCOMPARE(UserFolders::startFolder(QStandardPaths::PicturesLocation),
            QUrl::fromLocalFile(home.filePath(QStringLiteral("Pictures"))));

        // Restores both variables for later tests. A failed check above returns early and skips
        // this restore.
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }
};

QTEST_GUILESS_MAIN(TestUserFolders)
#include "tst_userfolders.moc"
