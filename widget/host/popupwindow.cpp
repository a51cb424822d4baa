/*
 * A frameless popup Quick window that grabs mouse and keyboard while shown and closes on a press
 * outside its own area. It reports the available area of whichever screen it is on through
 * availableAreaChanged. followScreen() moves the geometry connection to the new screen each time
 * screenChanged fires.
 */
#include "popupwindow.h"

#include <QMouseEvent>
#include <QScreen>

PopupWindow::PopupWindow(QWindow *parent)
    : QQuickWindow(parent)
{
    setFlags(Qt::Popup | Qt::FramelessWindowHint);
    connect(this, &QWindow::screenChanged, this, &PopupWindow::followScreen);
    followScreen(screen());
}

QRect PopupWindow::availableArea() const
{
    return screen() ? screen()->availableGeometry() : QRect();
}

void PopupWindow::followScreen(QScreen *screen)
{
    // Drops the old screen's connection first, so a screen left behind no longer notifies.
    disconnect(m_screenArea);
    if (screen)
        m_screenArea
            = connect(screen, &QScreen::availableGeometryChanged, this, &PopupWindow::availableAreaChanged);
    emit availableAreaChanged();
}

void PopupWindow::exposeEvent(QExposeEvent *event)
{
    QQuickWindow::exposeEvent(event);
    // A window can take the grabs only once it is on the screen.
    if (isExposed() && !m_grabbing) {
        setMouseGrabEnabled(true);
        setKeyboardGrabEnabled(true);
        m_grabbing = true;
    }
}

void PopupWindow::hideEvent(QHideEvent *event)
{
    // Grabs are released before hiding so input goes back to other windows.
    if (m_grabbing) {
        setMouseGrabEnabled(false);
        setKeyboardGrabEnabled(false);
        m_grabbing = false;
    }
    QQuickWindow::hideEvent(event);
}

void PopupWindow::mousePressEvent(QMouseEvent *event)
{
    if (!QRectF(QPointF(0, 0), QSizeF(size())).contains(event->position())) {
        event->accept();
        close();
        return;
    }
    QQuickWindow::mousePressEvent(event);
}
