#pragma once

#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// A window that pops up over the others, as a menu does: while it shows it holds the pointer and the
// keyboard, and a press anywhere outside it closes it. Qt's Wayland plugin gets the same from the
// compositor's popups; on X11 nobody does it for a QML window, so it is done here.
class PopupWindow : public QQuickWindow
{
    Q_OBJECT
    QML_ELEMENT
    // What there is of its screen for windows (without panels and docks), in screen coordinates.
    Q_PROPERTY(QRect availableArea READ availableArea NOTIFY availableAreaChanged)

public:
    explicit PopupWindow(QWindow *parent = nullptr);

    QRect availableArea() const;

signals:
    void availableAreaChanged();

protected:
    void exposeEvent(QExposeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void followScreen(QScreen *screen);

    bool m_grabbing = false;
    QMetaObject::Connection m_screenArea;
};
