#include "widgettimedisplayservice.h"

#include "countedtext.h"
#include "timedisplay.h"

#include <QCoreApplication>

#include <utility>

namespace {
// The unit labels once more, for the "since" phrase alone: in English they are the labels after any
// count, but a language may inflect the unit after its word for "since" (German "seit 3 Tagen", not
// "seit 3 Tage").
constexpr std::array<TranslatableText, 6> singularSinceLabels { {
    QT_TRANSLATE_NOOP3("WidgetTimeDisplayService", "Year", "unit after \"since\" and a count of one"),
    QT_TRANSLATE_NOOP3("WidgetTimeDisplayService", "Month", "unit after \"since\" and a count of one"),
    QT_TRANSLATE_NOOP3("WidgetTimeDisplayService", "Day", "unit after \"since\" and a count of one"),
    QT_TRANSLATE_NOOP3("WidgetTimeDisplayService", "Hour", "unit after \"since\" and a count of one"),
    QT_TRANSLATE_NOOP3("WidgetTimeDisplayService", "Minute", "unit after \"since\" and a count of one"),
    QT_TRANSLATE_NOOP3("WidgetTimeDisplayService", "Second", "unit after \"since\" and a count of one"),
} };
constexpr std::array<TranslatableText, 6> pluralSinceLabels { {
    QT_TRANSLATE_N_NOOP3(
        "WidgetTimeDisplayService", "Years", "unit after \"since\" and a count other than one"),
    QT_TRANSLATE_N_NOOP3(
        "WidgetTimeDisplayService", "Months", "unit after \"since\" and a count other than one"),
    QT_TRANSLATE_N_NOOP3(
        "WidgetTimeDisplayService", "Days", "unit after \"since\" and a count other than one"),
    QT_TRANSLATE_N_NOOP3(
        "WidgetTimeDisplayService", "Hours", "unit after \"since\" and a count other than one"),
    QT_TRANSLATE_N_NOOP3(
        "WidgetTimeDisplayService", "Minutes", "unit after \"since\" and a count other than one"),
    QT_TRANSLATE_N_NOOP3(
        "WidgetTimeDisplayService", "Seconds", "unit after \"since\" and a count other than one"),
} };

QString labelAfterSince(TimeUnit unit, qint64 count)
{
    const auto index = static_cast<std::size_t>(unit);
    return countedText(
        "WidgetTimeDisplayService", singularSinceLabels[index], pluralSinceLabels[index], count);
}
} // namespace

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
        if (countsDown)
            return { false, false, tr("%1 %2 left").arg(number, label(leading->unit, leading->amount)) };
        return { false, false,
            tr("since %1 %2").arg(number, labelAfterSince(leading->unit, leading->amount)) };
    }

    // Less than a second either way.
    return { true, false, countsDown ? tr("Completed") : tr("Just started") };
}
