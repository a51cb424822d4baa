#include "widgettimedisplayservice.h"

#include "timedisplay.h"

#include <utility>

WidgetTimeDisplayService::WidgetTimeDisplayService() = default;

WidgetTimeDisplayService::WidgetTimeDisplayService(Calendar calendar)
    : m_calendar(std::move(calendar))
{
}

WidgetTimeDisplay WidgetTimeDisplayService::widgetTimeDisplay(const Event &event, const QDateTime &now) const
{
    const bool countsDown = event.countMode == CountMode::countdown;
    if (countsDown && now >= event.date) {
        // The same started window as the app's cards, so widget and card switch notices together.
        if (timeDisplayContent(event, now, false) == TimeDisplayContent::started)
            return { false, true, tr("Event Started!") };
        return { true, false, tr("Completed!") };
    }

    // The phrase names only the largest unit of the full breakdown that is not zero.
    if (const std::optional<LeadingUnit> leading
        = leadingUnit(event.date, now, event.countMode, m_calendar)) {
        // Plain digits: an amount is never grouped ("1200 Days", not "1,200 Days").
        const QString number = QString::number(leading->amount);
        const QString unit = label(leading->unit, leading->amount);
        return { false, false,
            countsDown ? tr("%1 %2 left").arg(number, unit) : tr("since %1 %2").arg(number, unit) };
    }

    // Less than a second either way.
    return { true, false, countsDown ? tr("Completed") : tr("Just started") };
}
