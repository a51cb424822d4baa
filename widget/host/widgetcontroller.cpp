/*
 * Keeps one hosted widget's timeline and copies the entry in force into its WidgetEntryView.
 * rebuild() asks the provider for a timeline at the clock's now and shows it. advance() rebuilds
 * once reloadDate has come, and otherwise redraws only when a different entry applies. The
 * configuration and position setters emit changed for saving, and only a configuration change
 * rebuilds.
 */
#include "widgetcontroller.h"

#include "clock.h"
#include "dialfacetimelineprovider.h"
#include "widgetdatelabel.h"
#include "widgetentryview.h"

WidgetController::WidgetController(
    HostedWidget widget, const DialfaceTimelineProvider &provider, const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_widget(std::move(widget))
    , m_provider(provider)
    , m_clock(clock)
    , m_entry(new WidgetEntryView(this))
{
    // Builds the first timeline now, so the view holds the current entry from the start.
    rebuild();
}

WidgetController::~WidgetController() = default;

void WidgetController::setConfiguration(const SelectEventIntent &configuration)
{
    if (configuration == m_widget.configuration)
        return;
    m_widget.configuration = configuration;
    emit configurationChanged();
    emit changed();
    rebuild();
}

void WidgetController::setPosition(const QPoint &position)
{
    if (m_widget.position == position)
        return;
    m_widget.position = position;
    emit changed();
}

void WidgetController::rebuild()
{
    const QDateTime now = m_clock.now();
    m_timeline = m_provider.timeline(m_widget.configuration, now);
    show(now);
}

void WidgetController::advance()
{
    const QDateTime now = m_clock.now();
    if (now >= m_timeline.reloadDate) {
        rebuild();
        return;
    }
    // Compares entry pointers within one timeline, so a redraw happens only when now has crossed
    // into another entry.
    if (m_timeline.entryAt(now) != m_timeline.entryAt(m_shownAt))
        show(now);
}

void WidgetController::show(const QDateTime &now)
{
    // Recorded even when no entry applies, so advance() compares against this moment.
    m_shownAt = now;
    const DialfaceEntry *entry = m_timeline.entryAt(now);
    // With no entry the view keeps what it showed last.
    if (!entry)
        return;
    // The label belongs to the moment the entry is shown: "Tomorrow" becomes "Today" at midnight,
    // when the host rebuilds.
    const QString label = entry->event
        ? widgetDateLabel(entry->event->date, now, m_provider.timeDisplayService().calendar())
        : QString();
    m_entry->set(
        entry->event ? EventValue(*entry->event) : EventValue(), entry->displayText, entry->isError, label);
}
