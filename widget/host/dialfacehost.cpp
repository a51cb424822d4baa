/*
 * Builds the widget host from an environment whose unset clock, zone and clock-change watcher fall
 * back to the system's, then keeps the widget controllers and their saved settings in step.
 * start() adopts every widget kept in the settings and saves the list back. It then wires the
 * ticker's midnight and the change token to rebuildAll(), and the second tick to the live
 * countdowns. Each adopted controller advances on the second tick and saves the whole list when it
 * changes. Adding, removing and choosing an event go through this object, so the settings and the
 * widgetAdded/widgetRemoved listeners see the same list.
 */
#include "dialfacehost.h"

#include "appgroup.h"
#include "clock.h"
#include "widgetstoreaccess.h"

#include <QDir>
#include <QStandardPaths>
#include <QUuid>

DialfaceEnvironment DialfaceEnvironment::system()
{
    DialfaceEnvironment environment;
    // When the app group's container cannot be found, a folder named after the group identifier in
    // the temporary directory is used instead, so the store, token and activity record are looked
    // for there.
    environment.containerPath
        = AppGroup::containerPath(QString::fromLatin1(AppGroup::identifier))
              .value_or(QDir::temp().filePath(QString::fromLatin1(AppGroup::identifier)));
    environment.settingsPath = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/dayspark/dialface.json");
    environment.desktopColorScheme = true;
    return environment;
}

QString DialfaceEnvironment::storePath() const
{
    return QDir(containerPath).filePath(QString::fromLatin1(CoreDataStack::storeFileName));
}

// The initialisers rely on declaration order in the header: m_ticker uses m_clock and m_zone, and
// m_provider uses m_store and m_zone, all declared before them. Reordering the members would hand
// them unbuilt objects. m_query's lambda reads m_store only when called.
DialfaceHost::DialfaceHost(DialfaceEnvironment environment, QObject *parent)
    : QObject(parent)
    , m_environment(std::move(environment))
    , m_clock(m_environment.clock ? m_environment.clock : &SystemClock::shared())
    , m_zone(m_environment.zone ? m_environment.zone : TimeZoneSource::device())
    , m_ticker(*m_clock, m_zone, m_environment.clockChanges)
    , m_store(m_environment.storePath(), CoreDataStack::Access::readOnly)
    , m_provider(widgetStoreReads(m_store), m_zone.calendar())
    , m_query([this] { return fetchEventsForWidget(m_store); })
    , m_settingsSuite(m_environment.settingsPath)
    , m_settings(m_settingsSuite)
    , m_liveCountdowns(new LiveCountdownBoard(m_environment.containerPath, *m_clock, this))
    , m_changeToken(new ChangeTokenWatcher(m_environment.containerPath, this))
    , m_colorScheme(m_environment.desktopColorScheme
              ? std::make_unique<DesktopColorScheme>(QDBusConnection::sessionBus())
              : std::make_unique<DesktopColorScheme>())
{
    connect(m_colorScheme.get(), &DesktopColorScheme::prefersDarkChanged, this,
        &DialfaceHost::darkAppearanceChanged);
}

DialfaceHost::~DialfaceHost() = default;

void DialfaceHost::start()
{
    const QList<HostedWidget> kept = m_settings.widgets();
    for (const HostedWidget &widget : kept)
        adopt(widget);
    // Saves at once, so the settings hold what is shown even before any controller reports a
    // change.
    saveWidgets();
    // Every change of the day (midnight, a clock set, a zone moved) reaches the ticker's midnight.
    connect(&m_ticker, &WallClockTicker::midnight, this, &DialfaceHost::rebuildAll);
    connect(&m_ticker, &WallClockTicker::secondTick, m_liveCountdowns, &LiveCountdownBoard::tick);
    connect(m_changeToken, &ChangeTokenWatcher::tokenMoved, this, &DialfaceHost::rebuildAll);
}

WidgetController *DialfaceHost::adopt(const HostedWidget &widget)
{
    // The controller is a child of the host, so it is deleted with the host unless removeWidget()
    // deletes it first.
    auto *controller = new WidgetController(widget, m_provider, *m_clock, this);
    connect(&m_ticker, &WallClockTicker::secondTick, controller, &WidgetController::advance);
    // A change to one widget rewrites every widget's entry, since saveWidgets() saves the full
    // list.
    connect(controller, &WidgetController::changed, this, &DialfaceHost::saveWidgets);
    m_widgets.append(controller);
    emit widgetAdded(controller);
    return controller;
}

void DialfaceHost::saveWidgets()
{
    QList<HostedWidget> widgets;
    // Saved order is m_widgets' order: the widgets kept in the settings first, then those added
    // since.
    for (const WidgetController *controller : std::as_const(m_widgets))
        widgets.append(controller->widget());
    m_settings.save(widgets);
}

void DialfaceHost::rebuildAll()
{
    for (WidgetController *controller : std::as_const(m_widgets))
        controller->rebuild();
}

QVariantList DialfaceHost::suggestedEntities() const
{
    QVariantList list;
    for (const SelectEventIntentAppEntity &entity : m_query.suggestedEntities())
        list.append(QVariantMap { { QStringLiteral("id"), entity.id },
            { QStringLiteral("text"), entity.displayRepresentation() },
            { QStringLiteral("emoji"), entity.emoji }, { QStringLiteral("title"), entity.title } });
    return list;
}

void DialfaceHost::chooseEvent(WidgetController *widget, const QString &entityId)
{
    // A pointer the host does not hold, such as one already removed, is ignored rather than used.
    if (!m_widgets.contains(widget))
        return;
    SelectEventIntent configuration;
    // An empty id, or one the query no longer finds, leaves configuration.event unset, so the
    // widget is set to no event rather than kept as it was.
    if (!entityId.isEmpty()) {
        const QList<SelectEventIntentAppEntity> found = m_query.entities({ entityId });
        if (!found.isEmpty())
            configuration.event = found.constFirst();
    }
    widget->setConfiguration(configuration);
}

void DialfaceHost::addWidget()
{
    // A fresh id without braces and no position, so the window placement puts it in the top right
    // corner.
    adopt(HostedWidget { QUuid::createUuid().toString(QUuid::WithoutBraces), {}, std::nullopt });
    saveWidgets();
}

void DialfaceHost::removeWidget(WidgetController *widget)
{
    // removeOne() gives false for a controller not in the list, so removing the same pointer twice
    // does nothing the second time.
    if (!m_widgets.removeOne(widget))
        return;
    emit widgetRemoved(widget);
    // Deletion waits for the event loop, so widgetRemoved listeners and the caller still hold a
    // live object.
    widget->deleteLater();
    saveWidgets();
}
