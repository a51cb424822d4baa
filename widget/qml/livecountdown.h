#pragma once

#include "countdownattributes.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One running live countdown as its views draw it: the content the app last published, and the
// timer text, ring fraction and spoken label at the moment its owner last set. The owner moves `now`
// (a second tick of the shared ticker), so the ring and timer count on their own between content
// updates.
class LiveCountdown : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the program that hosts live countdowns")
    Q_PROPERTY(QString activityId READ activityId CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY contentChanged)
    Q_PROPERTY(QString emoji READ emoji NOTIFY contentChanged)
    Q_PROPERTY(QString colorName READ colorName NOTIFY contentChanged)
    Q_PROPERTY(bool isCompleted READ isCompleted NOTIFY contentChanged)
    Q_PROPERTY(QDateTime endDate READ endDate NOTIFY contentChanged)
    Q_PROPERTY(bool hasStarted READ hasStarted NOTIFY timeChanged)
    Q_PROPERTY(QString timerText READ timerText NOTIFY timeChanged)
    Q_PROPERTY(double ringFraction READ ringFraction NOTIFY timeChanged)
    Q_PROPERTY(QString accessibilityLabel READ accessibilityLabel NOTIFY timeChanged)

public:
    LiveCountdown(QString activityId, const CountdownAttributes::ContentState &content, const QDateTime &now,
        QObject *parent = nullptr);

    QString activityId() const { return m_activityId; }
    const CountdownAttributes::ContentState &content() const { return m_content; }
    QString title() const { return m_content.title; }
    QString emoji() const { return m_content.emoji; }
    QString colorName() const { return m_content.colorName; }
    bool isCompleted() const { return m_content.isCompleted; }
    QDateTime endDate() const { return m_content.endDate; }

    // The event's time has come: the app marked the content completed, or the clock passed its end
    // before the app's next update did.
    bool hasStarted() const { return m_content.isCompleted || m_now >= m_content.endDate; }
    // Time left to the end as the timer shows it: "9:05", or "1:02:03" with hours; "0:00" once over.
    QString timerText() const;
    // The share of the interval from when the content was first drawn to the end that is still left.
    double ringFraction() const;
    QString accessibilityLabel() const;

    // A new content restarts the ring's interval when its end moved.
    void setContent(const CountdownAttributes::ContentState &content, const QDateTime &now);
    void setNow(const QDateTime &now);

    static QString timerText(qint64 secondsLeft);
    static QString accessibilityLabel(const CountdownAttributes::ContentState &content, const QDateTime &now);

signals:
    void contentChanged();
    void timeChanged();

private:
    QString m_activityId;
    CountdownAttributes::ContentState m_content;
    QDateTime m_shownAt;
    QDateTime m_now;
};
