/*
 * Signals every change of the toast through the one `changed` signal.
 */
#include "toaststate.h"

ToastState::ToastState(QObject *parent)
    : QObject(parent)
{
}

void ToastState::setPresented(bool presented)
{
    if (presented == m_presented)
        return;
    m_presented = presented;
    emit changed();
}

void ToastState::show(const QString &message, ToastType type)
{
    m_message = message;
    m_type = type;
    // Emits even when the same message is shown again.
    m_presented = true;
    emit changed();
}
