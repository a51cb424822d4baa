#include "shareimageservice.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtMath>

#include <memory>

QString ShareImageService::description(ShareImageError error)
{
    return tr("The operation couldn’t be completed. (ShareImageService.ShareImageError error %1.)")
        .arg(int(error));
}

QSize ShareImageService::pixelSize(const QSizeF &size, qreal scale)
{
    // A hair of floating-point error must not add a whole pixel.
    return { qCeil(size.width() * scale - 1e-6), qCeil(size.height() * scale - 1e-6) };
}

void ShareImageService::generateImage(
    QQuickItem *picture, const QSizeF &size, qreal scale, std::function<void(Result)> done)
{
    auto fail = [this, done] {
        QMetaObject::invokeMethod(
            this, [done] { done(ShareImageError::imageGenerationFailed); }, Qt::QueuedConnection);
    };
    const QSize pixels = pixelSize(size, scale);
    if (!picture || !picture->window() || pixels.isEmpty()) {
        fail();
        return;
    }
    picture->setSize(size);
    // Cut out of the whole window, on the next turn of the event loop, once the picture is laid out
    // at its size: drawing an item on its own loses its canvases and some of its fills on the
    // software backend and on offscreen windows, while the window is drawn whole everywhere. At the
    // screen's own scale this is the picture pixel for pixel. Finer than the screen (a picture to
    // share stays sharp at 2x or 3x), the picture is drawn alone at its size in pixels where the
    // window draws with the graphics hardware's renderer, which draws an item alone faithfully.
    QPointer<QQuickItem> item(picture);
    QQuickWindow *window = picture->window();
    // A picture made a moment ago draws its canvases and cached fills over its first frames: the
    // window is cut from once two frames have gone by.
    auto framesLeft = std::make_shared<int>(2);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(window, &QQuickWindow::frameSwapped, this,
        [this, item, window, pixels, scale, done, framesLeft, connection] {
            if (--*framesLeft > 0) {
                window->update();
                return;
            }
            QObject::disconnect(*connection);
            QMetaObject::invokeMethod(
                this,
                [this, item, pixels, scale, done] {
                    if (item && item->window() && scale > item->window()->effectiveDevicePixelRatio() + 1e-6
                        && drawsItemsAlone(*item->window()) && drawAlone(item, pixels, scale, done)) {
                        return;
                    }
                    finish(item, pixels, scale, done);
                },
                Qt::QueuedConnection);
        });
    window->update();
}

bool ShareImageService::drawsItemsAlone(QQuickWindow &window)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return false;
    const QSGRendererInterface *renderer = window.rendererInterface();
    return renderer && renderer->graphicsApi() != QSGRendererInterface::Software;
}

bool ShareImageService::drawAlone(
    QQuickItem *picture, const QSize &pixels, qreal scale, const std::function<void(Result)> &done)
{
    QSharedPointer<QQuickItemGrabResult> grab = picture->grabToImage(pixels);
    if (!grab)
        return false;
    QPointer<QQuickItem> item(picture);
    // The result lives until it is ready; the connection lets go of it then.
    auto pending = std::make_shared<QSharedPointer<QQuickItemGrabResult>>(grab);
    connect(grab.data(), &QQuickItemGrabResult::ready, this, [this, item, pending, pixels, scale, done] {
        QImage image = (*pending)->image();
        pending->reset();
        if (image.size() != pixels) {
            finish(item, pixels, scale, done);
            return;
        }
        image.setDevicePixelRatio(scale);
        done(image);
    });
    return true;
}

void ShareImageService::finish(
    QQuickItem *picture, const QSize &pixels, qreal scale, const std::function<void(Result)> &done)
{
    QImage image
        = picture && picture->window() ? cutOut(*picture, picture->window()->grabWindow(), pixels) : QImage();
    if (image.isNull()) {
        done(ShareImageError::imageGenerationFailed);
        return;
    }
    image.setDevicePixelRatio(scale);
    done(image);
}

QImage ShareImageService::cutOut(const QQuickItem &picture, const QImage &window, const QSize &pixels)
{
    if (window.isNull())
        return {};
    const qreal ratio = window.devicePixelRatio();
    const QRectF scene = picture.mapRectToScene(QRectF(QPointF(0, 0), picture.size()));
    const QRect area = QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect();
    if (!window.rect().contains(area))
        return {};
    QImage image = window.copy(area);
    if (image.size() != pixels)
        image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
