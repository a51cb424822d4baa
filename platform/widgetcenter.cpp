#include "widgetcenter.h"

#include "console.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

WidgetCenter::WidgetCenter(QString containerPath)
    : m_containerPath(std::move(containerPath))
{
}

QString WidgetCenter::tokenPath() const
{
    return QDir(m_containerPath).filePath(QLatin1String(tokenFileName));
}

quint64 WidgetCenter::currentToken() const
{
    QFile file(tokenPath());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const quint64 value = file.read(32).trimmed().toULongLong(&ok);
    return ok ? value : 0;
}

bool WidgetCenter::reloadAllTimelines()
{
    const QString error = [this]() -> QString {
        if (!QDir().mkpath(m_containerPath))
            return QStringLiteral("Cannot create the folder %1").arg(m_containerPath);
        QSaveFile file(tokenPath());
        if (!file.open(QIODevice::WriteOnly))
            return file.errorString();
        const QByteArray bytes = QByteArray::number(currentToken() + 1) + '\n';
        if (file.write(bytes) != bytes.size()) {
            const QString message = file.errorString();
            file.cancelWriting();
            return message;
        }
        return file.commit() ? QString() : file.errorString();
    }();
    if (error.isEmpty())
        return true;
    console(QStringLiteral("❌ Failed to reload widget timelines: ") + error);
    return false;
}
