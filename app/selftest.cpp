#include "selftest.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>

namespace {
int *failureCount = nullptr;
QtMessageHandler previousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (failureCount && type != QtDebugMsg && type != QtInfoMsg)
        ++*failureCount;
    if (previousHandler)
        previousHandler(type, context, message);
}

void report(const QString &line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

// A singleton file cannot be compiled as a component of its own, and trying leaves its type broken
// for the engine's lifetime: it is checked through its module instead, as the screens use it.
QUrl singletonProbe(const QString &resourcePath, QByteArray &source)
{
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly) || !file.readAll().contains("pragma Singleton"))
        return {};
    const QFileInfo info(resourcePath);
    // A module's files may sit in subfolders of it: the module is the nearest folder with a qmldir.
    QString moduleFolder = info.path();
    while (!QFile::exists(moduleFolder + QStringLiteral("/qmldir")) && moduleFolder.count(u'/') > 4)
        moduleFolder = QFileInfo(moduleFolder).path();
    QString module = moduleFolder;
    module.remove(QRegularExpression(QStringLiteral("^:/qt/qml/")));
    module.replace(u'/', u'.');
    source = QStringLiteral("import QtQml\nimport %1\nQtObject { property var probe: %2 }\n")
                 .arg(module, info.completeBaseName())
                 .toUtf8();
    return QUrl(QStringLiteral("qrc") + info.path() + QStringLiteral("/SingletonProbe.qml"));
}
} // namespace

SelfTest::SelfTest(QObject *parent)
    : QObject(parent)
{
}

SelfTest::~SelfTest()
{
    if (failureCount == &m_failures) {
        qInstallMessageHandler(previousHandler);
        failureCount = nullptr;
    }
}

void SelfTest::install()
{
    failureCount = &m_failures;
    previousHandler = qInstallMessageHandler(countingHandler);
}

bool SelfTest::compileAll(QQmlEngine &engine, const QString &resourceFolder)
{
    int compiled = 0;
    QDirIterator files(
        resourceFolder, { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QByteArray probeSource;
        const QUrl probe = singletonProbe(path, probeSource);
        QQmlComponent component(&engine);
        if (probe.isEmpty())
            component.loadUrl(QUrl(QStringLiteral("qrc") + path));
        else
            component.setData(probeSource, probe);
        if (component.isError()) {
            ++m_failures;
            report(component.errorString());
        }
        ++compiled;
    }
    if (compiled == 0) {
        ++m_failures;
        report(QStringLiteral("self-test: no QML found under ") + resourceFolder);
    }
    return m_failures == 0;
}

void SelfTest::finishAfterFirstFrame(QQuickWindow *window)
{
    if (!window) {
        ++m_failures;
        report(QStringLiteral("self-test: the root object is not a window"));
        QTimer::singleShot(0, this, &SelfTest::finish);
        return;
    }
    connect(window, &QQuickWindow::frameSwapped, this, &SelfTest::finish, Qt::SingleShotConnection);
    QTimer::singleShot(30 * 1000, this, [this] {
        ++m_failures;
        report(QStringLiteral("self-test: no frame within 30 seconds"));
        finish();
    });
}

void SelfTest::finish()
{
    report(m_failures == 0 ? QStringLiteral("self-test: ok")
                           : QStringLiteral("self-test: %1 problem(s)").arg(m_failures));
    QCoreApplication::exit(m_failures == 0 ? 0 : 1);
}
