#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The date in a notice's caption: abbreviated date with shortened time ("Mar 5, 2026 at 2:30 PM" in
// English), in the user's locale and the process's zone.
class NoticeDates : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString abbreviatedDateTime(const QDateTime &date);
};
