/*
 * Gives a file dialog its starting folder, falling back to the home folder when the standard
 * location is empty or missing.
 */
#include "userfolders.h"

#include <QDir>

namespace UserFolders {

QUrl startFolder(QStandardPaths::StandardLocation kind)
{
    const QString folder = QStandardPaths::writableLocation(kind);
    if (folder.isEmpty() || !QDir(folder).exists())
        return QUrl::fromLocalFile(QDir::homePath());
    return QUrl::fromLocalFile(folder);
}

} // namespace UserFolders
