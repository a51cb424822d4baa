#include "widgetcenter.h"

#include "atomicfile.h"
#include "console.h"

#include <QDir>
#include <QFile>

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
    const QString error = AtomicFile::write(tokenPath(), QByteArray::number(currentToken() + 1) + '\n');
    if (error.isEmpty())
        return true;
    console(QStringLiteral("❌ Failed to reload widget timelines: ") + error);
    return false;
}
