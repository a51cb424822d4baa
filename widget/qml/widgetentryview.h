#pragma once

#include "eventvalue.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a WidgetView draws, as one object its owner keeps current: the entry's event, phrase, error
// flag and the date label (computed by the owner, which knows now and the calendar).
class WidgetEntryView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EventValue event READ event NOTIFY changed)
    Q_PROPERTY(QString displayText READ displayText NOTIFY changed)
    Q_PROPERTY(bool isError READ isError NOTIFY changed)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY changed)

public:
    explicit WidgetEntryView(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    EventValue event() const { return m_event; }
    QString displayText() const { return m_displayText; }
    bool isError() const { return m_isError; }
    QString dateLabel() const { return m_dateLabel; }

    void set(const EventValue &event, const QString &displayText, bool isError, const QString &dateLabel)
    {
        if (event == m_event && displayText == m_displayText && isError == m_isError
            && dateLabel == m_dateLabel)
            return;
        m_event = event;
        m_displayText = displayText;
        m_isError = isError;
        m_dateLabel = dateLabel;
        emit changed();
    }

signals:
    void changed();

private:
    EventValue m_event;
    QString m_displayText;
    bool m_isError = false;
    QString m_dateLabel;
};
