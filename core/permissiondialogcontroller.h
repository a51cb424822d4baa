#pragma once

#include "permissionprompter.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

// The app's permission prompter: publishes the question the platform wants to ask so that the dialog
// in the window can show it, and hands the user's choice back. Questions that arrive while one is on
// screen wait their turn; each gets exactly one answer.
//
// Main thread only. A question still open when the controller goes away is answered "no", so no
// caller waits for ever.
class PermissionDialogController : public QObject, public PermissionPrompter
{
    Q_OBJECT
    QML_ELEMENT
    // The instance main() installed on the notification centre.
    QML_SINGLETON
    Q_PROPERTY(bool isPresented READ isPresented NOTIFY isPresentedChanged)
    Q_PROPERTY(QString title READ title NOTIFY promptChanged)
    Q_PROPERTY(QString message READ message NOTIFY promptChanged)
    Q_PROPERTY(QString denyTitle READ denyTitle NOTIFY promptChanged)
    Q_PROPERTY(QString allowTitle READ allowTitle NOTIFY promptChanged)

public:
    // No default constructor on purpose: QML would build an instance of its own with it instead of
    // taking the one main() installed.
    explicit PermissionDialogController(QObject *parent);
    ~PermissionDialogController() override;

    static PermissionDialogController *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    void ask(const PermissionPrompt &prompt, std::function<void(bool allowed)> answer) override;

    bool isPresented() const { return !m_questions.isEmpty(); }
    // The texts of the question on screen; after the answer they stay until the next question, so a
    // closing dialog keeps its words.
    QString title() const { return m_shown.title; }
    QString message() const { return m_shown.message; }
    QString denyTitle() const { return m_shown.denyButton; }
    QString allowTitle() const { return m_shown.allowButton; }

    // The user's choice for the question on screen; ignored when there is none.
    Q_INVOKABLE void answer(bool allowed);

signals:
    void isPresentedChanged();
    void promptChanged();

private:
    struct Question
    {
        PermissionPrompt prompt;
        std::function<void(bool)> answer;
    };

    void show(const PermissionPrompt &prompt);

    QList<Question> m_questions; // the first is on screen
    PermissionPrompt m_shown;
};
