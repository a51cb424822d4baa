#pragma once

#include "dialfaceentry.h"
#include "widgethostsettings.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Clock;
class DialfaceTimelineProvider;
#include "widgetentryview.h"

// One widget on the desktop: its configuration, its timeline, and the entry in force, which its
// window draws. The host moves it on: `advance()` switches to the next entry once its date has come
// and builds a new timeline at the reload date; `rebuild()` builds one at once (the app changed an
// event, midnight, a clock or zone change).
class WidgetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the widget host")
    Q_PROPERTY(WidgetEntryView *entry READ entry CONSTANT)
    Q_PROPERTY(QString summary READ summary NOTIFY configurationChanged)
    // The id of the event the user chose for it; empty when it chooses by itself.
    Q_PROPERTY(QString chosenEventId READ chosenEventId NOTIFY configurationChanged)

public:
    WidgetController(HostedWidget widget, const DialfaceTimelineProvider &provider, const Clock &clock,
        QObject *parent = nullptr);
    ~WidgetController() override;

    const HostedWidget &widget() const { return m_widget; }
    WidgetEntryView *entry() const { return m_entry; }
    const DialfaceTimeline &timeline() const { return m_timeline; }
    const DialfaceEntry *currentEntry() const { return m_timeline.entryAt(m_shownAt); }
    // "Show " and the chosen event.
    QString summary() const { return m_widget.configuration.parameterSummary(); }
    QString chosenEventId() const
    {
        return m_widget.configuration.event ? m_widget.configuration.event->id : QString();
    }

    void setConfiguration(const SelectEventIntent &configuration);
    void setPosition(const QPoint &position);

public slots:
    void rebuild();
    // Where the user left the window.
    void rememberPosition(int x, int y) { setPosition(QPoint(x, y)); }
    void advance();

signals:
    void configurationChanged();
    // The configuration or position changed and is to be kept.
    void changed();

private:
    void show(const QDateTime &now);

    HostedWidget m_widget;
    const DialfaceTimelineProvider &m_provider;
    const Clock &m_clock;
    WidgetEntryView *m_entry;
    DialfaceTimeline m_timeline;
    QDateTime m_shownAt;
};
