#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a screen's toast shows: its message, its kind and whether it is up. The screen's view model owns
// one and decides when it goes away; ToastNotificationModifier shows it and its dismiss button puts it
// away.
class ToastState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a screen's view model")

    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(ToastType type READ type NOTIFY changed)
    Q_PROPERTY(bool isPresented READ isPresented WRITE setPresented NOTIFY changed)

public:
    enum class ToastType { Error, Success, Warning };
    Q_ENUM(ToastType)

    explicit ToastState(QObject *parent = nullptr);

    QString message() const { return m_message; }
    ToastType type() const { return m_type; }
    bool isPresented() const { return m_presented; }
    // False from the toast's dismiss button, or when the screen's wait for it ends.
    void setPresented(bool presented);

    // Shows `message` at once, replacing the one showing.
    void show(const QString &message, ToastType type);

signals:
    void changed();

private:
    QString m_message;
    ToastType m_type = ToastType::Error;
    bool m_presented = false;
};
