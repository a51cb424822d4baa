#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// How a floating tray sits on screen. Every tray of the app uses these defaults: a card 15 points
// clear of the bottom and both sides, rounded by 30, as tall as it needs up to 99% of the window,
// closed by swiping it down.
class TrayConfig
{
    Q_GADGET
    QML_VALUE_TYPE(trayConfig)
    Q_PROPERTY(qreal maxDetent MEMBER maxDetent)
    Q_PROPERTY(qreal cornerRadius MEMBER cornerRadius)
    Q_PROPERTY(bool interactiveDismissDisabled MEMBER interactiveDismissDisabled)
    Q_PROPERTY(qreal horizontalPadding MEMBER horizontalPadding)
    Q_PROPERTY(qreal bottomPadding MEMBER bottomPadding)

public:
    // The tallest the tray grows, as a fraction of the window's height.
    qreal maxDetent = 0.99;
    qreal cornerRadius = 30;
    bool interactiveDismissDisabled = false;
    qreal horizontalPadding = 15;
    qreal bottomPadding = 15;

    friend bool operator==(const TrayConfig &, const TrayConfig &) = default;
};
