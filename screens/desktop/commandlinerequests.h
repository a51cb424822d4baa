#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// What a start of the app asked for on its command line (`Countdown --new-event`), kept until the
// screens can act on it: the list opens the add screen once it is up, after the splash or the
// onboarding. The same call serves this start's arguments and those another start hands over to the
// running app.
class CommandLineRequests : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool newEventPending READ newEventPending NOTIFY newEventPendingChanged)

public:
    explicit CommandLineRequests(QObject *parent);

    static CommandLineRequests *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // Acts on a command line: a new event is pending afterwards when it asked for one. Returns false,
    // acting on nothing, when an argument is not understood.
    bool handleCommandLine(const QStringList &arguments);

    bool newEventPending() const { return m_newEventPending; }
    // Whether a new event was pending; it no longer is.
    Q_INVOKABLE bool takeNewEventRequest();

signals:
    void newEventPendingChanged();

private:
    void setNewEventPending(bool pending);

    bool m_newEventPending = false;
};
