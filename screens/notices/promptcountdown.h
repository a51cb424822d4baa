#pragma once

#include "timesource.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The running countdown of the live countdown offer: from now to the event, minutes and seconds, hours
// in front when there are any ("9:41", "1:02:03"); past the event it stays at "0:00". It follows the
// shared ticker's seconds only while `running`.
class PromptCountdown : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(TimeSource *timeSource READ timeSource WRITE setTimeSource NOTIFY timeSourceChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    // The event's time has come: there is nothing left to offer a countdown for.
    Q_PROPERTY(bool hasPassed READ hasPassed NOTIFY hasPassedChanged)

public:
    using QObject::QObject;

    static QString format(const QDateTime &now, const QDateTime &date);

    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date);
    TimeSource *timeSource() const { return m_timeSource; }
    void setTimeSource(TimeSource *source);
    bool running() const { return m_running; }
    void setRunning(bool running);
    QString text() const { return m_text; }
    bool hasPassed() const { return m_hasPassed; }

signals:
    void dateChanged();
    void timeSourceChanged();
    void runningChanged();
    void textChanged();
    void hasPassedChanged();

private:
    void follow();
    void update();

    QDateTime m_date;
    QPointer<TimeSource> m_timeSource;
    bool m_running = false;
    QMetaObject::Connection m_tick;
    QMetaObject::Connection m_jump;
    QString m_text = QStringLiteral("0:00");
    bool m_hasPassed = false;
};
