#include "appgroup.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>

std::optional<QString> AppGroup::containerPath(const QString &groupId)
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || groupId.isEmpty())
        return std::nullopt;
    if (!QDir().mkpath(dataHome))
        return std::nullopt;
    const QString path = QDir(dataHome).filePath(groupId);
    // The folder holds the user's events: only the user may look inside. An existing folder keeps the
    // mode the user gave it.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    if (!QFileInfo(path).isDir())
        return std::nullopt;
    return path;
}
