#pragma once

#include <QString>

// A program started when the user logs in: the XDG autostart entry
// `<config>/autostart/<entryId>.desktop`, which every freedesktop session (GNOME, Plasma, Phosh,
// XFCE, ...) reads at login.
//
// The entry is the user's as much as ours: one they edited by hand (other arguments, a delay) is
// left as it is while it stays enabled; one that says it is off (`Hidden=true`,
// `X-GNOME-Autostart-enabled=false`) or that cannot be read as a desktop entry counts as off and is
// replaced when the program is switched on. Switching off removes the file.
class Autostart
{
public:
    struct Entry
    {
        QString id; // the file's name without ".desktop"
        QString name; // shown by session settings
        QString comment;
        QString exec; // the command line, already quoted for a desktop entry
        QString icon;
    };

    // The entry lives in `folder`: the session's autostart folder (userFolder()) or a test's.
    Autostart(Entry entry, const QString &folder);

    // $XDG_CONFIG_HOME/autostart (usually ~/.config/autostart).
    static QString userFolder();

    QString filePath() const { return m_filePath; }
    // Whether the session will start the program at login.
    bool isEnabled() const;
    // Writes or removes the entry; throws PlatformError when the file cannot be written or removed.
    void setEnabled(bool enabled);

    // The desktop entry written for `entry`.
    static QByteArray contents(const Entry &entry);
    // `program` quoted as the Exec key wants it when it holds a space or a reserved character.
    static QString quotedProgram(const QString &program);

private:
    Entry m_entry;
    QString m_filePath;
};
