#pragma once

#include "qmlinstance.h"
#include "wallclockticker.h"

#include <QtQml/qqml.h>

// The wall-clock ticker lives below the QML layer; screens hand it to the view models that refresh
// on it, so that nothing on screen runs a timer of its own.
struct WallClockTickerForeign
{
    Q_GADGET
    QML_FOREIGN(WallClockTicker)
    QML_NAMED_ELEMENT(WallClockTicker)
    QML_SINGLETON

public:
    static WallClockTicker *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
    {
        return QmlInstance<WallClockTicker>::create(qmlEngine, jsEngine);
    }
};
