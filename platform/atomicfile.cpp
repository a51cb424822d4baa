/*
 * Writes through QSaveFile, so the old contents stay in place until commit() moves the finished
 * temporary file over them.
 */
#include "atomicfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString AtomicFile::write(const QString &path, const QByteArray &contents)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("Cannot create the folder %1").arg(info.absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(contents) != contents.size()) {
        const QString error = file.errorString();
        // Discards the temporary file, so a short write never reaches the path.
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
