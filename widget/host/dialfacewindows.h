#pragma once

#include <QHash>
#include <QObject>

class DialfaceHost;
class QQmlEngine;
class QQuickWindow;
class WidgetController;

// Dialface's windows: one per widget, placed where it was left, and the live countdown overlay.
class DialfaceWindows : public QObject
{
    Q_OBJECT

public:
    DialfaceWindows(DialfaceHost &host, QQmlEngine &engine, QObject *parent = nullptr);
    ~DialfaceWindows() override;

    QQuickWindow *windowOf(WidgetController *widget) const { return m_windows.value(widget); }
    QQuickWindow *overlay() const { return m_overlay; }
    // False when a window could not be made (a QML error was printed).
    bool isComplete() const { return m_complete; }

private:
    void open(WidgetController *widget);
    void close(WidgetController *widget);

    DialfaceHost &m_host;
    QQmlEngine &m_engine;
    QHash<WidgetController *, QQuickWindow *> m_windows;
    QQuickWindow *m_overlay = nullptr;
    bool m_complete = true;
};
