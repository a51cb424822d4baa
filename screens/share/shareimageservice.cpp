#include "shareimageservice.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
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
    QPointer<QQuickItem> item(picture);
    // Some scene graph backends (the software one among them) cannot draw every item on its own;
    // the window they can always draw, and the picture is then cut out of it.
    auto fromWindow = [this, item, pixels, scale, done] {
        QMetaObject::invokeMethod(
            this,
            [item, pixels, scale, done] {
                QImage image
                    = item && item->window() ? cutOut(*item, item->window()->grabWindow(), pixels) : QImage();
                if (image.isNull()) {
                    done(ShareImageError::imageGenerationFailed);
                    return;
                }
                image.setDevicePixelRatio(scale);
                done(image);
            },
            Qt::QueuedConnection);
    };
    const QSharedPointer<QQuickItemGrabResult> grab = picture->grabToImage(pixels);
    if (!grab) {
        fromWindow();
        return;
    }
    // The grab result holds itself only while someone holds it: the connection's copy keeps it.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(
        grab.data(), &QQuickItemGrabResult::ready, this, [grab, scale, done, connection, fromWindow] {
            QObject::disconnect(*connection);
            QImage image = grab->image();
            if (image.isNull()) {
                fromWindow();
                return;
            }
            image.setDevicePixelRatio(scale);
            done(image);
        });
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
