#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The running countdown of the live countdown offer: from now to the event, minutes and seconds, hours
// in front when there are any ("9:41", "1:02:03"). Past the event it stays at "0:00".
class PromptCountdown : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    using QObject::QObject;

    static QString format(const QDateTime &now, const QDateTime &date);

    QDateTime date() const { return m_date; }
    void setDate(const QDateTime &date);
    QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);
    QString text() const { return m_text; }

signals:
    void dateChanged();
    void nowChanged();
    void textChanged();

private:
    void update();

    QDateTime m_date;
    QDateTime m_now;
    QString m_text = QStringLiteral("0:00");
};
