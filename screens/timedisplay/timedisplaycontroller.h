#pragma once

#include "eventvalue.h"
#include "timesource.h"
#include "timeunits.h"
#include "wallclockticker.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What one time display shows now, kept current on the shared ticker: the units of its badges in one
// or two rows with their amounts and labels, whether the started or completed notice stands in for
// them, and the progress of the event. One per card; it holds no timer of its own.
//
// It listens to the ticker only while `active` (the display is on screen), at the period its current
// units ask for (a second while seconds show, a minute while minutes show, ...). The period is chosen
// again at every refresh, so a dynamic display that moves from days down to seconds starts ticking
// every second, and it is never longer than the time left until the display has to change to a
// notice, so a display that shows only days still switches at the event's second rather than at the
// next midnight. A clock change or a zone change refreshes it at once.
class TimeDisplayController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(TimeSource *timeSource READ timeSource WRITE setTimeSource NOTIFY timeSourceChanged)
    Q_PROPERTY(EventValue event READ event WRITE setEvent NOTIFY eventChanged)
    // In an add or edit form a display always shows badges.
    Q_PROPERTY(bool isEditable READ isEditable WRITE setEditable NOTIFY isEditableChanged)
    // Whether the display is on screen; only then does it listen to the ticker.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(RefreshRule refreshRule READ refreshRule WRITE setRefreshRule NOTIFY refreshRuleChanged)

    Q_PROPERTY(Content content READ content NOTIFY refreshed)
    // The badges' units (TimeUnit values), largest first: up to three in the first row, the rest in
    // the second, which is empty unless there are four or more.
    Q_PROPERTY(QVariantList firstRow READ firstRow NOTIFY unitsChanged)
    Q_PROPERTY(QVariantList secondRow READ secondRow NOTIFY unitsChanged)
    // Indexed by TimeUnit: each unit's amount and its label for that amount ("Day", "Days").
    Q_PROPERTY(QVariantList amounts READ amounts NOTIFY refreshed)
    Q_PROPERTY(QStringList labels READ labels NOTIFY refreshed)
    Q_PROPERTY(double progress READ progress NOTIFY refreshed)
    // Now is before the event's date: the cards' captions show.
    Q_PROPERTY(bool isUpcoming READ isUpcoming NOTIFY refreshed)
    // What a screen reader says for the display: the amounts with their units ("3 Days, 4 Hours"), or
    // the notice.
    Q_PROPERTY(QString spokenText READ spokenText NOTIFY refreshed)
    Q_PROPERTY(QDateTime now READ now NOTIFY refreshed)
    // Seconds between refreshes at present.
    Q_PROPERTY(double refreshInterval READ refreshInterval NOTIFY refreshIntervalChanged)

public:
    enum Content { Badges, Started, Completed };
    Q_ENUM(Content)
    // Which units set the refresh period: the ones the badges show, or the dynamic ones (what the
    // progress bar follows, whatever the event's display mode).
    enum RefreshRule { DisplayedUnits, DynamicUnits };
    Q_ENUM(RefreshRule)

    explicit TimeDisplayController(QObject *parent = nullptr);
    ~TimeDisplayController() override;

    TimeSource *timeSource() const { return m_timeSource; }
    void setTimeSource(TimeSource *source);
    EventValue event() const { return m_event; }
    void setEvent(const EventValue &event);
    bool isEditable() const { return m_isEditable; }
    void setEditable(bool editable);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    RefreshRule refreshRule() const { return m_refreshRule; }
    void setRefreshRule(RefreshRule rule);

    Content content() const { return m_content; }
    TimeUnits units() const { return m_units; }
    QVariantList firstRow() const;
    QVariantList secondRow() const;
    QVariantList amounts() const;
    QStringList labels() const { return m_labels; }
    qint64 amount(TimeUnit unit) const { return m_amounts[std::size_t(unit)]; }
    double progress() const { return m_progress; }
    bool isUpcoming() const { return m_isUpcoming; }
    QString spokenText() const;
    QDateTime now() const { return m_now; }
    double refreshInterval() const { return m_interval; }
    // Whether it listens to the ticker now, and at which period.
    bool isListening() const { return bool(m_tick); }
    WallClockTicker::Period period() const { return m_period; }

    // Reads the clock and brings everything up to date.
    Q_INVOKABLE void refresh();

    void classBegin() override;
    void componentComplete() override;

signals:
    void timeSourceChanged();
    void eventChanged();
    void isEditableChanged();
    void activeChanged();
    void refreshRuleChanged();
    void refreshed();
    void unitsChanged();
    void refreshIntervalChanged();

private:
    // Listens at the period of `m_interval` while active; otherwise not at all.
    void updateListening();
    void disconnectAll();
    // The interval the display needs at `now`: its units' one, shortened to reach the next change of
    // content in time.
    double intervalAt(const QDateTime &now) const;

    QPointer<TimeSource> m_timeSource;
    EventValue m_event;
    bool m_isEditable = false;
    bool m_active = true;
    bool m_complete = true;
    RefreshRule m_refreshRule = DisplayedUnits;

    Content m_content = Badges;
    TimeUnits m_units;
    std::array<qint64, 6> m_amounts {};
    QStringList m_labels;
    double m_progress = 0;
    bool m_isUpcoming = false;
    QDateTime m_now;
    double m_interval = 86'400;

    WallClockTicker::Period m_period = WallClockTicker::Period::day;
    QMetaObject::Connection m_tick;
    QMetaObject::Connection m_jump;
    QMetaObject::Connection m_zone;
};
