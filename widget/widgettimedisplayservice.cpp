#include "widgettimedisplayservice.h"

#include "timedisplay.h"

#include <utility>

WidgetTimeDisplayService::WidgetTimeDisplayService() = default;

WidgetTimeDisplayService::WidgetTimeDisplayService(Calendar calendar) : m_calendar(std::move(calendar)) { }

WidgetTimeDisplay WidgetTimeDisplayService::widgetTimeDisplay(const Event &event, const QDateTime &now) const
{
    const bool countsDown = event.countMode == CountMode::countdown;
    if (countsDown && now >= event.date) {
        // The same started window as the app's cards, so widget and card switch notices together.
        if (timeDisplayContent(event, now, false) == TimeDisplayContent::started)
            return { false, true, tr("Event Started!") };
        return { true, false, tr("Completed!") };
    }

    const TimeBreakdown breakdown = fullBreakdown(event.date, now, event.countMode, m_calendar);
    for (TimeUnit unit : TimeUnits::all()) {
        const qint64 amount = breakdown.value(unit);
        if (amount < 1)
            continue;
        // Plain digits: an amount is never grouped ("1200 Days", not "1,200 Days").
        const QString number = QString::number(amount);
        const QString text = countsDown ? tr("%1 %2 left").arg(number, label(unit, amount))
                                        : tr("since %1 %2").arg(number, label(unit, amount));
        return { false, false, text };
    }

    // Less than a second either way.
    return { true, false, countsDown ? tr("Completed") : tr("Just started") };
}
