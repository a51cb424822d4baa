/*
 * Backs the start-at-login switch with an Autostart object. The switch state is read from it at
 * construction and by refresh, and writes go through setEnabled. A PlatformError from a write
 * becomes errorMessage instead of escaping to QML.
 */
#include "startatloginviewmodel.h"

#include "platformerror.h"
#include "qmlinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

StartAtLoginViewModel::StartAtLoginViewModel(Autostart autostart, QObject *parent)
    : QObject(parent)
    , m_autostart(std::move(autostart))
    , m_enabled(m_autostart.isEnabled())
{
}

StartAtLoginViewModel *StartAtLoginViewModel::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    return QmlInstance<StartAtLoginViewModel>::create(qmlEngine, jsEngine);
}

Autostart::Entry StartAtLoginViewModel::dialfaceEntry(const QString &programFolder)
{
    const QFileInfo beside(QDir(programFolder).filePath(QStringLiteral("Dialface")));
    // Takes the absolute path of an executable Dialface in programFolder; otherwise it takes the
    // bare name, for the session to look up.
    const QString program = beside.isExecutable() ? beside.absoluteFilePath() : QStringLiteral("Dialface");
    return { QStringLiteral("app.dayspark.Dialface"),
        QCoreApplication::translate("StartAtLoginViewModel", "Dayspark Widgets"),
        QCoreApplication::translate("StartAtLoginViewModel",
            "Countdown widgets on the desktop and live countdowns at the top of the screen"),
        Autostart::quotedProgram(program), QStringLiteral("app.dayspark.Countdown") };
}

void StartAtLoginViewModel::setEnabled(bool enabled)
{
    try {
        m_autostart.setEnabled(enabled);
        setErrorMessage({});
    } catch (const PlatformError &error) {
        setErrorMessage(
            QCoreApplication::translate("StartAtLoginViewModel", "Failed to change starting at login: ")
            + error.localizedDescription());
    }
    // refresh re-reads the real state, so after a failed write m_enabled still holds the old
    // value.
    refresh();
    // The switch was moved by hand: when the file did not follow, it must move back.
    if (m_enabled != enabled)
        emit enabledChanged();
}

void StartAtLoginViewModel::refresh()
{
    const bool enabled = m_autostart.isEnabled();
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void StartAtLoginViewModel::setErrorMessage(const QString &message)
{
    if (message == m_errorMessage)
        return;
    m_errorMessage = message;
    emit errorMessageChanged();
}
