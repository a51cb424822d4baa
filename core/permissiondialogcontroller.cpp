#include "permissiondialogcontroller.h"

#include "console.h"
#include "qmlinstance.h"

#include <exception>
#include <utility>

PermissionDialogController::PermissionDialogController(QObject *parent)
    : QObject(parent)
{
}

PermissionDialogController::~PermissionDialogController()
{
    // Taken off first: an answer may ask again, and nothing is to be shown any more.
    const auto open = std::exchange(m_questions, {});
    for (const Question &question : open) {
        if (question.answer)
            question.answer(false);
    }
}

PermissionDialogController *PermissionDialogController::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    return QmlInstance<PermissionDialogController>::create(qmlEngine, jsEngine);
}

void PermissionDialogController::ask(const PermissionPrompt &prompt, std::function<void(bool)> answer)
{
    m_questions.append({ prompt, std::move(answer) });
    if (m_questions.size() > 1)
        return; // shown when the one on screen has its answer
    show(prompt);
    emit isPresentedChanged();
}

void PermissionDialogController::answer(bool allowed)
{
    if (m_questions.isEmpty())
        return;
    // Off the list before the caller hears the answer, so a caller that asks again at once is queued
    // behind what is already waiting rather than answered twice.
    const Question answered = m_questions.takeFirst();
    if (m_questions.isEmpty())
        emit isPresentedChanged();
    else
        show(m_questions.first().prompt);
    if (!answered.answer)
        return;
    // Called from QML: whatever the waiting callers do with the answer must not throw into it.
    try {
        answered.answer(allowed);
    } catch (const std::exception &error) {
        console(
            QStringLiteral("❌ Failed to handle the permission answer: ") + QString::fromUtf8(error.what()));
    }
}

void PermissionDialogController::show(const PermissionPrompt &prompt)
{
    m_shown = prompt;
    emit promptChanged();
}
