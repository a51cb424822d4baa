#pragma once

#include <QObject>
#include <QString>

class QFileSystemWatcher;

// Tells when the app asked for every widget timeline to be rebuilt: the change token in the shared
// folder moved. The token is replaced by a rename, which ends a watch on the file, so the folder is
// watched as well and the file's path is added again after each replace.
class ChangeTokenWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ChangeTokenWatcher(QString containerPath, QObject *parent = nullptr);

    quint64 token() const { return m_token; }

public slots:
    // Looks at the token again; emits tokenMoved when it is not the one last seen.
    void check();

signals:
    void tokenMoved();

private:
    void watchFile();

    QString m_containerPath;
    QString m_tokenPath;
    QFileSystemWatcher *m_watcher;
    quint64 m_token = 0;
};
