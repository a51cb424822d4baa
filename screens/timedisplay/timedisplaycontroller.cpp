/*
 * Works out what one time display shows from its event and its time source, and keeps only the
 * ticker connections that this content needs. Every setter that changes an input calls `refresh`,
 * which recomputes units, amounts, labels, content, progress and the refresh interval, then lets
 * `updateListening` connect at the matching period or drop every connection. Listening needs the
 * display to be active and complete and to have both a source and a valid event; `classBegin` and
 * `componentComplete` bracket QML construction so nothing connects while properties are still
 * being assigned.
 */
#include "timedisplaycontroller.h"

#include "clock.h"
#include "timedisplay.h"
#include "timesource.h"

#include <algorithm>

namespace {

// The badges case and any value outside the three cases fall through to Badges.
TimeDisplayController::Content toContent(TimeDisplayContent content)
{
    switch (content) {
    case TimeDisplayContent::badges:
        break;
    case TimeDisplayContent::started:
        return TimeDisplayController::Started;
    case TimeDisplayContent::completed:
        return TimeDisplayController::Completed;
    }
    return TimeDisplayController::Badges;
}

// The longest interval whose ticks still reach an instant `seconds` away no later than the tick that
// follows it: a display must not show badges for a day after its event began.
double intervalToReach(double seconds)
{
    // Example: 5000 seconds away is over 3600 but within 86'400, so hourly ticks; the last one
    // before the instant comes less than an hour ahead of it.
    if (seconds <= 60)
        return 1;
    if (seconds <= 3600)
        return 60;
    if (seconds <= 86'400)
        return 3600;
    return 86'400;
}

QVariantList unitValues(const QList<TimeUnit> &units)
{
    QVariantList values;
    values.reserve(units.size());
    for (TimeUnit unit : units)
        values.append(int(toQml(unit)));
    return values;
}

} // namespace

TimeDisplayController::TimeDisplayController(QObject *parent)
    : QObject(parent)
{
    // Labels start at their zero-amount form, so `labels` has one entry per unit before the first
    // refresh.
    for (TimeUnit unit : TimeUnits::all())
        m_labels.append(label(unit, 0));
}

TimeDisplayController::~TimeDisplayController()
{
    disconnectAll();
}

void TimeDisplayController::setTimeSource(TimeSource *source)
{
    if (m_timeSource == source)
        return;
    // Connections to the old source's ticker go first; `refresh` then connects to the new one if
    // listening is wanted.
    disconnectAll();
    m_timeSource = source;
    emit timeSourceChanged();
    refresh();
}

void TimeDisplayController::setEvent(const EventValue &event)
{
    if (m_event == event)
        return;
    m_event = event;
    emit eventChanged();
    refresh();
}

void TimeDisplayController::setEditable(bool editable)
{
    if (m_isEditable == editable)
        return;
    m_isEditable = editable;
    emit isEditableChanged();
    refresh();
}

void TimeDisplayController::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    // Back on screen after a while away: what it showed is stale.
    if (m_active)
        refresh();
    else
        updateListening();
}

void TimeDisplayController::setRefreshRule(RefreshRule rule)
{
    if (m_refreshRule == rule)
        return;
    m_refreshRule = rule;
    emit refreshRuleChanged();
    refresh();
}

QVariantList TimeDisplayController::firstRow() const
{
    // With five units, the first row takes the first three and `secondRow` the other two.
    const QList<TimeUnit> units = m_units.toList();
    return unitValues(units.mid(0, 3));
}

QVariantList TimeDisplayController::secondRow() const
{
    const QList<TimeUnit> units = m_units.toList();
    return units.size() > 3 ? unitValues(units.mid(3)) : QVariantList();
}

QVariantList TimeDisplayController::amounts() const
{
    QVariantList values;
    values.reserve(int(m_amounts.size()));
    for (qint64 amount : m_amounts)
        values.append(amount);
    return values;
}

QString TimeDisplayController::spokenText() const
{
    if (m_content == Started)
        return tr("Event Started!");
    if (m_content == Completed)
        return tr("Completed!");
    QStringList parts;
    // Amounts and labels are both indexed by the unit's value, so each part pairs a unit's amount
    // with its own label.
    for (TimeUnit unit : m_units.toList())
        parts.append(QString::number(m_amounts[std::size_t(unit)]) + u' ' + m_labels.value(int(unit)));
    return parts.join(QStringLiteral(", "));
}

void TimeDisplayController::classBegin()
{
    // Until `componentComplete`, `refresh` still computes values, but `updateListening` connects
    // nothing.
    m_complete = false;
}

void TimeDisplayController::componentComplete()
{
    m_complete = true;
    // The first point at which listening can start, since `m_complete` held it back until now.
    refresh();
}

void TimeDisplayController::refresh()
{
    // Computed as soon as the event and the clock are known, before the component completes: the
    // display's height follows from the units, and a list lays its cards out as they are created.
    if (!m_timeSource || !m_event.isValid()) {
        // Without a source or a valid event this only drops any connections; the values already
        // shown stay as they were.
        updateListening();
        return;
    }
    const Event &event = m_event.event();
    const Calendar &calendar = m_timeSource->calendar();
    m_now = m_timeSource->now();

    const TimeUnits units = displayedUnits(event, m_now, calendar);
    const bool unitsMoved = units != m_units;
    m_units = units;
    // Units not displayed keep amount 0, so `amounts` and `labels` stay defined for every unit.
    m_amounts.fill(0);
    for (TimeUnit unit : units)
        m_amounts[std::size_t(unit)] = unitValue(event, unit, m_now, calendar);
    m_labels.clear();
    for (TimeUnit unit : TimeUnits::all())
        m_labels.append(label(unit, m_amounts[std::size_t(unit)]));
    m_content = toContent(timeDisplayContent(event, m_now, m_isEditable));
    m_progress = progressFraction(event, m_now);
    m_isUpcoming = m_now < event.date;

    // Measured from the `m_now` just read; `updateListening` then uses the new `m_interval` to
    // pick the period.
    const double interval = intervalAt(m_now);
    const bool intervalMoved = interval != m_interval;
    m_interval = interval;
    updateListening();

    // Signals go only after every value is updated, so a binding woken by any of them reads a
    // consistent state.
    if (unitsMoved)
        emit unitsChanged();
    if (intervalMoved)
        emit refreshIntervalChanged();
    emit refreshed();
}

double TimeDisplayController::intervalAt(const QDateTime &now) const
{
    const Event &event = m_event.event();
    const Calendar &calendar = m_timeSource->calendar();
    // With DynamicUnits the period follows the dynamic units even when the badges show fewer or
    // larger ones.
    const TimeUnits units = m_refreshRule == DynamicUnits
        ? dynamicUnits(event.date, now, event.countMode, calendar)
        : displayedUnits(event, now, calendar);
    double interval = ::refreshInterval(units);
    // Only a countdown in a display that is not editable has its interval shortened toward a
    // change of content.
    if (m_isEditable || event.countMode != CountMode::countdown)
        return interval;
    // The next moment the content changes: badges to started at the date, started to completed an
    // hour later.
    QDateTime change;
    if (now < event.date)
        change = event.date;
    else if (event.date.secsTo(now) <= startedWindowSeconds)
        change = event.date.addSecs(startedWindowSeconds);
    // Example: units that ask for a day with the date 90 minutes away give intervalToReach(5400) =
    // 3600, so min(86'400, 3600) = 3600. Past the started window `change` stays invalid and the
    // units' interval stands.
    if (change.isValid())
        interval = std::min(interval, intervalToReach(now.msecsTo(change) / 1000.0));
    return interval;
}

void TimeDisplayController::updateListening()
{
    const bool wanted = m_active && m_complete && m_timeSource && m_event.isValid();
    if (!wanted) {
        disconnectAll();
        return;
    }
    const WallClockTicker::Period period = WallClockTicker::periodForInterval(m_interval);
    // Same period with a live tick: the connections are kept, so refreshes at an unchanged period
    // don't reconnect.
    if (m_tick && period == m_period)
        return;
    disconnectAll();
    m_period = period;
    WallClockTicker &ticker = m_timeSource->ticker();
    // The tick follows the period; clock jumps and zone changes refresh at once whatever the
    // period.
    m_tick = ticker.connectTick(period, this, [this] { refresh(); });
    m_jump = connect(&ticker, &WallClockTicker::clockJumped, this, &TimeDisplayController::refresh);
    m_zone = connect(&ticker, &WallClockTicker::timeZoneChanged, this, &TimeDisplayController::refresh);
}

void TimeDisplayController::disconnectAll()
{
    // Each handle is reset to empty, so `isListening`, which tests `m_tick`, turns false.
    for (QMetaObject::Connection *connection : { &m_tick, &m_jump, &m_zone }) {
        if (*connection)
            disconnect(*connection);
        *connection = {};
    }
}
