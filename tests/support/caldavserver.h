#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A real CalDAV server on 127.0.0.1 over a temporary folder, for tests that need a server's own
// behaviour rather than our idea of it. Stopped and removed with the object.
class CalDavServer
{
public:
    enum class Kind {
        radicale, // the main server; user "alice", password "secret"
        lossyRadicale, // Radicale deleting our X-DAYSPARK- properties from what it stores, as some servers do
        xandikos, // a second dialect: other prefixes, no authentication, 500 on an unknown sync token
    };

    explicit CalDavServer(Kind kind);
    ~CalDavServer();
    CalDavServer(const CalDavServer &) = delete;
    CalDavServer &operator=(const CalDavServer &) = delete;

    // Why this kind cannot run here (not installed), or empty.
    static QString unavailable(Kind kind);
    static QString name(Kind kind);

    // Starts it, again on the same port and folder after stop(); the error text, or empty once it listens.
    QString start();
    void stop();
    // Gone at once, as a crash or a power cut takes it.
    void kill();

    Kind kind() const { return m_kind; }
    // The server's root, e.g. http://127.0.0.1:40123/
    QUrl root() const;
    // The collection the user's calendars are made in.
    QUrl home() const;
    // Empty for a server without authentication.
    QString user() const;
    QString password() const;
    // Where it keeps its collections.
    QString storage() const;
    // Puts items straight into the storage of the calendar at `calendarPath` (e.g. "/alice/x/"), named
    // by file, as if uploaded: hundreds in a moment, where PUTs take a fraction of a second each. The
    // error text, or empty.
    QString seed(const QString &calendarPath, const QList<std::pair<QString, QByteArray>> &items);
    // What it wrote so far, for a failing test's message.
    QByteArray log();

private:
    Kind m_kind;
    QTemporaryDir m_dir;
    QProcess m_process;
    QByteArray m_log;
    int m_port = 0;
};
