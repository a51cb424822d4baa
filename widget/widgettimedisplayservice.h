#pragma once

#include "calendar.h"
#include "event.h"
#include "widgettimedisplay.h"

#include <QCoreApplication>
#include <QDateTime>

// Turns an event into the short phrase a home-screen widget shows instead of unit badges: only the
// largest unit that is not zero, with its calendar amount ("1 Year left" for 1 year 11 months).
//
// Holds the calendar it computes with; like the calendar, one instance serves one thread.
class WidgetTimeDisplayService
{
    Q_DECLARE_TR_FUNCTIONS(WidgetTimeDisplayService)

public:
    // The device's calendar and zone.
    WidgetTimeDisplayService();
    explicit WidgetTimeDisplayService(Calendar calendar);

    const Calendar &calendar() const { return m_calendar; }

    WidgetTimeDisplay widgetTimeDisplay(const Event &event, const QDateTime &now) const;

private:
    Calendar m_calendar;
};
