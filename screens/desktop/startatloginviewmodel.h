#pragma once

#include "autostart.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The "start at login" switch: whether the session starts Dialface (the widgets and live countdowns)
// when the user logs in, through its autostart entry. A failure to write the entry becomes
// `errorMessage` and the switch shows what is really on disk.
class StartAtLoginViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)

public:
    StartAtLoginViewModel(Autostart autostart, QObject *parent = nullptr);

    static StartAtLoginViewModel *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // Dialface's entry: the program beside this one when there is one (an installed or built pair),
    // else the one on the PATH.
    static Autostart::Entry dialfaceEntry(const QString &programFolder);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    QString errorMessage() const { return m_errorMessage; }

    // Reads the entry again: the user may have changed it in the session's settings meanwhile.
    Q_INVOKABLE void refresh();

signals:
    void enabledChanged();
    void errorMessageChanged();

private:
    void setErrorMessage(const QString &message);

    Autostart m_autostart;
    bool m_enabled = false;
    QString m_errorMessage;
};
