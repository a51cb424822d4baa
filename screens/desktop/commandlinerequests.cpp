/*
 * Parses a command line with CountdownCommandLine and keeps a new-event request as a flag that QML
 * reads through newEventPending and clears by taking it. setNewEventPending emits only on a real
 * change.
 */
#include "commandlinerequests.h"

#include "countdowncommandline.h"
#include "qmlinstance.h"

CommandLineRequests::CommandLineRequests(QObject *parent)
    : QObject(parent)
{
}

CommandLineRequests *CommandLineRequests::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    return QmlInstance<CommandLineRequests>::create(qmlEngine, jsEngine);
}

bool CommandLineRequests::handleCommandLine(const QStringList &arguments)
{
    const CountdownCommandLine parsed = CountdownCommandLine::parse(arguments);
    if (!parsed.error.isEmpty())
        return false;
    if (parsed.newEvent)
        setNewEventPending(true);
    return true;
}

bool CommandLineRequests::takeNewEventRequest()
{
    // Read before clearing, so takeNewEventRequest returns true once per request and then false
    // until another command line asks again.
    const bool pending = m_newEventPending;
    setNewEventPending(false);
    return pending;
}

void CommandLineRequests::setNewEventPending(bool pending)
{
    if (pending == m_newEventPending)
        return;
    m_newEventPending = pending;
    emit newEventPendingChanged();
}
