/*
 * Turns scroll offsets into a collapsed flag.
 */
#include "scrolltrackingservice.h"

ScrollTrackingService::ScrollTrackingService(CollapsibleConfiguration configuration, QObject *parent)
    : QObject(parent)
    , m_configuration(configuration)
{
}

void ScrollTrackingService::setScrollOffset(double offset)
{
    if (offset != m_scrollOffset) {
        m_scrollOffset = offset;
        emit scrollOffsetChanged();
    }
    // Runs even when the offset is unchanged. With a threshold of 20, −20 stays expanded and −21
    // collapses.
    updateCollapse();
}

void ScrollTrackingService::updateCollapse()
{
    const bool collapsed = m_scrollOffset < -m_configuration.collapseThreshold;
    if (collapsed == m_isCollapsed)
        return;
    m_isCollapsed = collapsed;
    emit isCollapsedChanged();
}
