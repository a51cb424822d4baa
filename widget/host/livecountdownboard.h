#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ActivityService;
class Clock;
#include "livecountdown.h"
class QFileSystemWatcher;

// The running live countdowns, as the app's activity record in the shared folder lists them. Only
// reads the record: a countdown appears when the app starts one, takes each new content, and goes
// when the app ends it. `tick()` moves every countdown's timer and ring to now.
class LiveCountdownBoard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the widget host")
    Q_PROPERTY(QList<LiveCountdown *> countdowns READ countdowns NOTIFY countdownsChanged)

public:
    LiveCountdownBoard(QString containerPath, const Clock &clock, QObject *parent = nullptr);
    ~LiveCountdownBoard() override;

    QList<LiveCountdown *> countdowns() const { return m_countdowns; }

public slots:
    // Reads the record again.
    void reload();
    void tick();

signals:
    void countdownsChanged();

private:
    QString m_containerPath;
    const Clock &m_clock;
    ActivityService *m_activities;
    QFileSystemWatcher *m_watcher;
    QList<LiveCountdown *> m_countdowns;
};
