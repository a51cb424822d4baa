#include "commandlinerequests.h"

#include "qmlinstance.h"

#include <QCommandLineParser>
#include <QCoreApplication>

CommandLineRequests::CommandLineRequests(QObject *parent)
    : QObject(parent)
{
}

CommandLineRequests *CommandLineRequests::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    return QmlInstance<CommandLineRequests>::create(qmlEngine, jsEngine);
}

CommandLineRequests::Parsed CommandLineRequests::parse(const QStringList &arguments)
{
    const QCommandLineOption newEvent(QStringLiteral("new-event"),
        QCoreApplication::translate("CommandLineRequests", "Open the screen that adds an event."));
    const QCommandLineOption selfTest(QStringLiteral("self-test"),
        QCoreApplication::translate(
            "CommandLineRequests", "Load every screen, draw the first frame and exit."));
    // What a reminder shown by Dialface answers with: the running app handles it, not this parser.
    QCommandLineOption notificationResponse(QStringLiteral("notification-response"),
        QCoreApplication::translate("CommandLineRequests", "Answer a reminder (used by Dialface)."),
        QStringLiteral("json"));
    notificationResponse.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLineRequests", "Counts down to the days you look forward to."));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addOptions({ newEvent, selfTest, notificationResponse });

    Parsed parsed;
    if (!parser.parse(arguments)) {
        parsed.error = parser.errorText();
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty()) {
        parsed.error = QCoreApplication::translate("CommandLineRequests", "Unexpected argument: %1")
                           .arg(parser.positionalArguments().constFirst());
        return parsed;
    }
    parsed.newEvent = parser.isSet(newEvent);
    parsed.selfTest = parser.isSet(selfTest);
    parsed.help = parser.isSet(help);
    parsed.helpText = parser.helpText();
    return parsed;
}

bool CommandLineRequests::handleCommandLine(const QStringList &arguments)
{
    const Parsed parsed = parse(arguments);
    if (!parsed.error.isEmpty())
        return false;
    if (parsed.newEvent)
        setNewEventPending(true);
    return true;
}

bool CommandLineRequests::takeNewEventRequest()
{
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
