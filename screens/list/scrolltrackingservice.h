#pragma once

#include "collapsibleconfiguration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Whether one list's header is collapsed: it follows the top of the list content, collapsing once the
// content has moved up by more than the threshold.
class ScrollTrackingService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its list screen")
    // Where the top of the list content is, in points; negative once it moved up.
    Q_PROPERTY(double scrollOffset READ scrollOffset WRITE setScrollOffset NOTIFY scrollOffsetChanged)
    Q_PROPERTY(bool isCollapsed READ isCollapsed NOTIFY isCollapsedChanged)
    Q_PROPERTY(CollapsibleConfiguration configuration READ configuration CONSTANT)

public:
    explicit ScrollTrackingService(CollapsibleConfiguration configuration = {}, QObject *parent = nullptr);

    double scrollOffset() const { return m_scrollOffset; }
    // Stores the offset and runs the collapse update.
    void setScrollOffset(double offset);
    bool isCollapsed() const { return m_isCollapsed; }
    const CollapsibleConfiguration &configuration() const { return m_configuration; }

    // Collapses exactly when the content moved up by strictly more than the threshold.
    void updateCollapse();

signals:
    void scrollOffsetChanged();
    void isCollapsedChanged();

private:
    CollapsibleConfiguration m_configuration;
    double m_scrollOffset = 0;
    bool m_isCollapsed = false;
};
