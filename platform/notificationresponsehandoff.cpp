/*
 * Hands a notification response from the program that showed it to the app through a one-use
 * private file. leave checks that the folder belongs to this user alone, clears stale files,
 * writes the response's JSON to a newly created file named by a random UUID, and returns the
 * argument that names it. take finds that argument, accepts only a plain UUID, opens and checks
 * the file, reads it, deletes it and parses it. The two sides share only the option, the suffix
 * and the folder given to the constructor.
 */
#include "notificationresponsehandoff.h"

#include "notificationrequestjson.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// removeStaleFiles matches only names with this ending, so other files in the folder are left
// alone.
const QString suffix = QStringLiteral(".response.json");

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The folder, made if need be, when it is this user's and no one else's.
bool ensurePrivateFolder(const QString &folder, QString *error)
{
    const QByteArray path = QFile::encodeName(folder);
    // Mode 0700 applies only when mkdir creates the folder. EEXIST also covers an existing folder,
    // file or link, and the lstat check below judges which one it is.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        if (error)
            *error = folder + QStringLiteral(": ") + systemError();
        return false;
    }
    struct stat status
    {
    };
    // lstat sees a symlink at the path as a link and refuses it instead of following it. Any group
    // or other bit fails the check: mode 0755 gives 0755 & 077 = 055.
    if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()
        || (status.st_mode & 077) != 0) {
        if (error)
            *error = folder + QStringLiteral(": not a folder private to this user");
        return false;
    }
    return true;
}
} // namespace

NotificationResponseHandoff::NotificationResponseHandoff(QString folder)
    : m_folder(std::move(folder))
{
}

QString NotificationResponseHandoff::runtimeFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("app.dayspark.Countdown"));
}

QString NotificationResponseHandoff::pathOf(const QString &id) const
{
    return QDir(m_folder).filePath(id + suffix);
}

std::optional<QString> NotificationResponseHandoff::leave(
    const NotificationResponse &response, QString *error) const
{
    if (!ensurePrivateFolder(m_folder, error))
        return std::nullopt;
    // Runs on every leave, so files left by earlier starts are removed once staleAfter has passed
    // and another handoff happens.
    removeStaleFiles();
    // The random id keeps the name unguessable; O_EXCL below fails rather than reuse an existing
    // name.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QByteArray path = QFile::encodeName(pathOf(id));
    const QByteArray contents
        = QJsonDocument(NotificationJson::fromResponse(response)).toJson(QJsonDocument::Compact);
    // A new file, never one that is there already (or a link planted in its place).
    const int descriptor
        = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        if (error)
            *error = QFile::decodeName(path) + QStringLiteral(": ") + systemError();
        return std::nullopt;
    }
    // Loops over short writes and retries on EINTR; zero or any other error stops the loop with
    // written short of the size.
    qsizetype written = 0;
    while (written < contents.size()) {
        const ssize_t n
            = ::write(descriptor, contents.constData() + written, size_t(contents.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    // Through &&, close runs here only after a full write, and a failing close also counts as
    // failure.
    const bool complete = written == contents.size() && ::close(descriptor) == 0;
    if (!complete) {
        if (error)
            *error = QFile::decodeName(path) + QStringLiteral(": ") + systemError();
        // When the write was complete, the descriptor was already closed above and is not closed
        // twice. The incomplete file is unlinked either way.
        if (written != contents.size())
            ::close(descriptor);
        ::unlink(path.constData());
        return std::nullopt;
    }
    return QStringLiteral("--%1=%2").arg(QLatin1String(option), id);
}

std::optional<NotificationResponse> NotificationResponseHandoff::take(const QStringList &arguments) const
{
    // Only the first argument with the prefix is used: a bad one returns nothing at once, and no
    // later argument is tried.
    const QString prefix = QStringLiteral("--%1=").arg(QLatin1String(option));
    for (const QString &argument : arguments) {
        if (!argument.startsWith(prefix))
            continue;
        // Only an id names a file: nothing else of a command line reaches the file system.
        const QString id = argument.sliced(prefix.size());
        const QUuid uuid(id);
        // Rejects braced forms and anything that is not a UUID, such as path pieces, so no other
        // text reaches pathOf.
        if (uuid.isNull() || uuid.toString(QUuid::WithoutBraces) != id.toLower())
            return std::nullopt;
        const QByteArray path = QFile::encodeName(pathOf(id));
        // O_NOFOLLOW refuses a link, and O_NONBLOCK keeps open from waiting on a FIFO placed under
        // that name.
        const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (descriptor < 0)
            return std::nullopt;
        struct stat status
        {
        };
        // fstat checks the same file that was opened. Checking the size first bounds the buffer
        // below by maximumSize.
        const bool ours = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0 && status.st_size <= maximumSize;
        QByteArray contents;
        if (ours) {
            contents.resize(qsizetype(status.st_size));
            qsizetype read = 0;
            while (read < contents.size()) {
                const ssize_t n = ::read(descriptor, contents.data() + read, size_t(contents.size() - read));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                read += n;
            }
            // Keeps only the bytes actually read; a shortened read then fails as damaged JSON in
            // toResponse.
            contents.truncate(read);
        }
        ::close(descriptor);
        if (!ours)
            return std::nullopt;
        // Answered once: the same command line handed over again finds nothing.
        ::unlink(path.constData());
        // The file has already been removed, so damaged contents are consumed too. fromJson on
        // broken bytes gives an empty object, which toResponse rejects.
        return NotificationJson::toResponse(QJsonDocument::fromJson(contents).object());
    }
    return std::nullopt;
}

void NotificationResponseHandoff::removeStaleFiles() const
{
    // With staleAfter at one hour, the cutoff is the current UTC time minus 3600 seconds.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(
        -std::chrono::duration_cast<std::chrono::seconds>(staleAfter).count());
    const QFileInfoList files
        = QDir(m_folder).entryInfoList({ QStringLiteral("*") + suffix }, QDir::Files | QDir::Hidden);
    for (const QFileInfo &file : files) {
        if (file.lastModified().toUTC() < before)
            QFile::remove(file.filePath());
    }
}
