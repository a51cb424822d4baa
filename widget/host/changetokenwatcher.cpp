/*
 * Compares the token after every change to the folder or file, and signals only when its value
 * differs from the last one read.
 */
#include "changetokenwatcher.h"

#include "widgetcenter.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>

ChangeTokenWatcher::ChangeTokenWatcher(QString containerPath, QObject *parent)
    : QObject(parent)
    , m_containerPath(std::move(containerPath))
    , m_tokenPath(WidgetCenter(m_containerPath).tokenPath())
    , m_watcher(new QFileSystemWatcher(this))
{
    // Read at construction, so a token already present at start is not taken for a move.
    m_token = WidgetCenter(m_containerPath).currentToken();
    if (QFileInfo::exists(m_containerPath))
        m_watcher->addPath(m_containerPath);
    watchFile();
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &ChangeTokenWatcher::check);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &ChangeTokenWatcher::check);
}

void ChangeTokenWatcher::watchFile()
{
    // The contains check keeps the path from being added twice. A token file not yet created is
    // picked up by a later check that the folder watch triggers.
    if (!m_watcher->files().contains(m_tokenPath) && QFileInfo::exists(m_tokenPath))
        m_watcher->addPath(m_tokenPath);
}

void ChangeTokenWatcher::check()
{
    watchFile();
    const quint64 token = WidgetCenter(m_containerPath).currentToken();
    if (token == m_token)
        return;
    m_token = token;
    emit tokenMoved();
}
