/*
 * Reads and writes the user's XDG autostart entry. isEnabled() parses the file on every call, so
 * edits made elsewhere are seen. setEnabled(true) writes contents() only when the existing file
 * does not count as enabled, and setEnabled(false) deletes the file. quotedProgram() prepares a
 * program path for the Exec value.
 */
#include "autostart.h"

#include "atomicfile.h"
#include "platformerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace {
// The keys of the [Desktop Entry] group; nullopt when the file is no desktop entry at all.
std::optional<QHash<QString, QString>> readDesktopEntry(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QHash<QString, QString> keys;
    bool inGroup = false;
    bool sawGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Another group stops key collection until [Desktop Entry] appears again.
            inGroup = line == QLatin1String("[Desktop Entry]");
            sawGroup = sawGroup || inGroup;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // indexOf gives -1 when there is no '=' and 0 for a line starting with it; either makes
        // the whole file count as no desktop entry.
        if (equals <= 0)
            return std::nullopt;
        if (inGroup)
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    // Without Type=Application and a non-empty Exec, the file counts as off, and setEnabled(true)
    // overwrites it.
    if (!sawGroup || keys.value(QStringLiteral("Type")) != QLatin1String("Application")
        || keys.value(QStringLiteral("Exec")).isEmpty())
        return std::nullopt;
    return keys;
}

QString escapedValue(QString value)
{
    // Backslashes are escaped first, so the backslash added for a line break is not doubled again.
    value.replace(u'\\', QLatin1String("\\\\"));
    value.replace(u'\n', QLatin1String("\\n"));
    return value;
}
} // namespace

Autostart::Autostart(Entry entry, const QString &folder)
    : m_entry(std::move(entry))
    , m_filePath(QDir(folder).filePath(m_entry.id + QStringLiteral(".desktop")))
{
}

QString Autostart::userFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("autostart"));
}

bool Autostart::isEnabled() const
{
    const auto keys = readDesktopEntry(m_filePath);
    if (!keys)
        return false;
    // Any other value of these keys, absent included, counts as enabled.
    return keys->value(QStringLiteral("Hidden")) != QLatin1String("true")
        && keys->value(QStringLiteral("X-GNOME-Autostart-enabled")) != QLatin1String("false");
}

void Autostart::setEnabled(bool enabled)
{
    if (!enabled) {
        QFile file(m_filePath);
        // A missing file is already off and raises no error.
        if (file.exists() && !file.remove()) {
            throw PlatformError(QCoreApplication::translate("Autostart", "Cannot remove %1: %2")
                                    .arg(m_filePath, file.errorString()));
        }
        return;
    }
    // An enabled entry is kept as the user left it, hand edits included.
    if (isEnabled())
        return;
    const QString error = AtomicFile::write(m_filePath, contents(m_entry));
    if (!error.isEmpty())
        throw PlatformError(error);
}

QByteArray Autostart::contents(const Entry &entry)
{
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    text += QStringLiteral("Name=%1\n").arg(escapedValue(entry.name));
    if (!entry.comment.isEmpty())
        text += QStringLiteral("Comment=%1\n").arg(escapedValue(entry.comment));
    text += QStringLiteral("Exec=%1\n").arg(escapedValue(entry.exec));
    if (!entry.icon.isEmpty())
        text += QStringLiteral("Icon=%1\n").arg(escapedValue(entry.icon));
    text += QStringLiteral("Terminal=false\nNoDisplay=true\nX-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

QString Autostart::quotedProgram(const QString &program)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    const bool needsQuotes
        = std::any_of(program.cbegin(), program.cend(), [](QChar c) { return reserved.contains(c); });
    // A literal % is doubled in any case: the Exec key would read it as a field code.
    QString text = program;
    text.replace(u'%', QLatin1String("%%"));
    if (!needsQuotes)
        return text;
    // The backslash comes first in this list, so backslashes added for the other characters are
    // not escaped again: a"b becomes "a\"b".
    for (const char *special : { "\\", "\"", "`", "$" })
        text.replace(QLatin1String(special), QLatin1String("\\") + QLatin1String(special));
    return u'"' + text + u'"';
}
