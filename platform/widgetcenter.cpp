#include "widgetcenter.h"

#include "atomicfile.h"
#include "console.h"

#include <QDir>
#include <QFile>

#include <limits>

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
    // 0 means "no token"; past the largest value the count starts again at 1, which still differs
    // from the token the host last drew for.
    const quint64 current = currentToken();
    const quint64 next = current == std::numeric_limits<quint64>::max() ? 1 : current + 1;
    const QString error = AtomicFile::write(tokenPath(), QByteArray::number(next) + '\n');
    if (error.isEmpty())
        return true;
    console(QStringLiteral("❌ Failed to reload widget timelines: ") + error);
    return false;
}
