/*
 * Opens one QML window per widget controller of the host, plus the live countdown overlay. It
 * follows the host's widgetAdded and widgetRemoved signals to open and close windows as widgets
 * come and go. Windows are kept in a hash keyed by controller, and the overlay and any window
 * still in the hash are deleted with this object. A window that fails to load clears m_complete
 * for good.
 */
#include "dialfacewindows.h"

#include "dialfacehost.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

namespace {
// Loads a QML file from the module's resource path with initial properties. It gives null after
// printing the component's errors, and deletes the object when its root is not a QQuickWindow, so
// callers get a window or null.
QQuickWindow *make(QQmlEngine &engine, const char *file, const QVariantMap &properties)
{
    QQmlComponent component(
        &engine, QUrl(QStringLiteral("qrc:/qt/qml/Dayspark/Dialface/") + QLatin1String(file)));
    QObject *object = component.createWithInitialProperties(properties);
    if (!object) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window)
        delete object;
    return window;
}
} // namespace

DialfaceWindows::DialfaceWindows(DialfaceHost &host, QQmlEngine &engine, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_engine(engine)
{
    // Widgets adopted before this object existed are opened here; later ones arrive through
    // widgetAdded.
    for (WidgetController *widget : host.widgets())
        open(widget);
    connect(&host, &DialfaceHost::widgetAdded, this, &DialfaceWindows::open);
    connect(&host, &DialfaceHost::widgetRemoved, this, &DialfaceWindows::close);
    m_overlay = make(engine, "LiveCountdownOverlay.qml",
        { { QStringLiteral("board"), QVariant::fromValue(host.liveCountdowns()) },
            { QStringLiteral("host"), QVariant::fromValue(&host) } });
    // Keeps any earlier failure from open(): the flag is only ever cleared.
    m_complete = m_complete && m_overlay;
}

DialfaceWindows::~DialfaceWindows()
{
    qDeleteAll(m_windows);
    delete m_overlay;
}

void DialfaceWindows::open(WidgetController *widget)
{
    QQuickWindow *window = make(m_engine, "WidgetWindow.qml",
        { { QStringLiteral("controller"), QVariant::fromValue(widget) },
            { QStringLiteral("host"), QVariant::fromValue(&m_host) } });
    if (!window) {
        m_complete = false;
        return;
    }
    if (const auto &place = widget->widget().position) {
        window->setPosition(*place);
    } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // A new widget goes to the top right corner, beside the ones there already.
        const QRect area = screen->availableGeometry();
        // Each window already open shifts the new one 186 px further left. Example: with the
        // area's right edge at 1919 and two windows open, x is 1919 - 24 - 170 - 2 * 186 = 1353,
        // 24 px below the area's top.
        const int index = int(m_windows.size());
        window->setPosition(area.right() - 24 - 170 - index * (170 + 16), area.top() + 24);
    }
    window->show();
    m_windows.insert(widget, window);
}

void DialfaceWindows::close(WidgetController *widget)
{
    // take() removes the entry, so a second close does nothing; the window itself is deleted later
    // by the event loop.
    if (QQuickWindow *window = m_windows.take(widget))
        window->deleteLater();
}
