#pragma once

#include "changetokenwatcher.h"
#include "coredatastack.h"
#include "desktopcolorscheme.h"
#include "dialfacetimelineprovider.h"
#include "livecountdownboard.h"
#include "selecteventintent.h"
#include "systemtimezone.h"
#include "userdefaults.h"
#include "wallclockticker.h"
#include "widgetcontroller.h"
#include "widgethostsettings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Clock;
class ClockChangeWatcher;

// Where Dialface finds its files, and the clock and zone it runs on; tests give their own.
struct DialfaceEnvironment
{
    QString containerPath; // the shared folder: the store, the change token, the activity record
    QString settingsPath; // Dialface's own suite
    const Clock *clock = nullptr; // the system clock when none
    std::shared_ptr<TimeZoneSource> zone; // the device's zone when none
    ClockChangeWatcher *clockChanges = nullptr; // the system's when none
    bool desktopColorScheme = false; // follow the desktop portal's colour scheme; light when off

    // $XDG_DATA_HOME/<group>/ and $XDG_CONFIG_HOME/dayspark/dialface.json.
    static DialfaceEnvironment system();
    QString storePath() const;
};

// Dialface assembled: the read-only store, the timeline provider and entity query, the widgets with
// their configurations, the live countdowns, and what moves them (the shared ticker, the app's change
// token, the zone). Windows are drawn by DialfaceWindows over this object.
class DialfaceHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by Dialface's main()")
    Q_PROPERTY(LiveCountdownBoard *liveCountdowns READ liveCountdowns CONSTANT)
    // Whether the desktop is dark, for everything but the widget's own look.
    Q_PROPERTY(bool darkAppearance READ darkAppearance NOTIFY darkAppearanceChanged)

public:
    explicit DialfaceHost(DialfaceEnvironment environment, QObject *parent = nullptr);
    ~DialfaceHost() override;

    const Clock &clock() const { return *m_clock; }
    SystemTimeZone &timeZone() { return m_zone; }
    WallClockTicker &ticker() { return m_ticker; }
    CoreDataStack &store() { return m_store; }
    const DialfaceTimelineProvider &provider() const { return m_provider; }
    const SelectEventIntentAppEntityQuery &entityQuery() const { return m_query; }
    LiveCountdownBoard *liveCountdowns() const { return m_liveCountdowns; }
    ChangeTokenWatcher &changeToken() { return *m_changeToken; }

    // Shows the widgets kept in the settings (one on a first start) and starts following time and the
    // app's changes.
    void start();
    QList<WidgetController *> widgets() const { return m_widgets; }

    // The events a widget may be set to, for its menu: {id, text, emoji, title}, the text being the
    // emoji, a space and the title.
    Q_INVOKABLE QVariantList suggestedEntities() const;
    Q_INVOKABLE void chooseEvent(WidgetController *widget, const QString &entityId);
    Q_INVOKABLE void addWidget();
    Q_INVOKABLE void removeWidget(WidgetController *widget);

    bool darkAppearance() const { return m_colorScheme->prefersDark(); }
    DesktopColorScheme &colorScheme() { return *m_colorScheme; }

public slots:
    void rebuildAll();

signals:
    void darkAppearanceChanged();
    void widgetAdded(WidgetController *widget);
    void widgetRemoved(WidgetController *widget);

private:
    WidgetController *adopt(const HostedWidget &widget);
    void saveWidgets();

    DialfaceEnvironment m_environment;
    const Clock *m_clock;
    SystemTimeZone m_zone;
    WallClockTicker m_ticker;
    CoreDataStack m_store;
    DialfaceTimelineProvider m_provider;
    SelectEventIntentAppEntityQuery m_query;
    UserDefaults m_settingsSuite;
    WidgetHostSettings m_settings;
    LiveCountdownBoard *m_liveCountdowns;
    ChangeTokenWatcher *m_changeToken;
    QList<WidgetController *> m_widgets;
    std::unique_ptr<DesktopColorScheme> m_colorScheme;
};
