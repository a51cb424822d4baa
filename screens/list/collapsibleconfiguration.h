#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// How a header collapses as its list scrolls: past how many points, and with which animation.
class CollapsibleConfiguration
{
    Q_GADGET
    QML_VALUE_TYPE(collapsibleConfiguration)
    Q_PROPERTY(double collapseThreshold MEMBER collapseThreshold)
    Q_PROPERTY(double animationDuration MEMBER animationDuration)
    Q_PROPERTY(QEasingCurve::Type animationCurve READ animationCurve CONSTANT)

public:
    // Points the content must move up before the header goes.
    double collapseThreshold = 20.0;
    // Seconds.
    double animationDuration = 0.4;

    QEasingCurve::Type animationCurve() const { return QEasingCurve::InOutQuad; }
    int animationMilliseconds() const { return int(animationDuration * 1000); }

    friend bool operator==(const CollapsibleConfiguration &, const CollapsibleConfiguration &) = default;
};
