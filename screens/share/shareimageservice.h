#pragma once

#include <QImage>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <variant>

class QQuickItem;
class QQuickWindow;

// Renders a share picture into a bitmap: the picture laid out at exactly the given size in points and
// drawn at `scale` pixels per point. The picture is a live item of a window, on screen whole, with
// its animations off: it is cut out of the window as the window draws it. No state of its
// own: each share screen makes one and keeps it.
class ShareImageService : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    // Only `imageGenerationFailed` is raised by the share flow; the others keep their place.
    enum class ShareImageError {
        saveToPhotosFailed,
        imageGenerationFailed,
        permissionDenied,
        permissionNotDetermined,
        unknownPermissionStatus,
    };
    Q_ENUM(ShareImageError)

    using Result = std::variant<QImage, ShareImageError>;

    using QObject::QObject;

    // The generic description of a failure, as for any error without texts of its own.
    static QString description(ShareImageError error);
    // The size in pixels of a picture of `size` points at `scale`.
    static QSize pixelSize(const QSizeF &size, qreal scale);

    // Lays `picture` out at `size` and renders it at `scale`; `done` gets the bitmap or the failure,
    // always later on the main thread, never before this returns. It fails when the item is in no
    // window, not all on screen, or the size is empty.
    void generateImage(
        QQuickItem *picture, const QSizeF &size, qreal scale, std::function<void(Result)> done);

private:
    // Whether `window` can draw an item alone at another scale as it draws it in the window.
    static bool drawsItemsAlone(QQuickWindow &window);
    // Draws the picture alone at `pixels`; false when it cannot start. Falls back to `finish`.
    bool drawAlone(
        QQuickItem *picture, const QSize &pixels, qreal scale, const std::function<void(Result)> &done);
    // The picture as the window draws it, scaled to `pixels` where the window's scale differs.
    void finish(
        QQuickItem *picture, const QSize &pixels, qreal scale, const std::function<void(Result)> &done);
    // The picture's area of a grab of its whole window, at `pixels`; null when it is not all on screen.
    static QImage cutOut(const QQuickItem &picture, const QImage &window, const QSize &pixels);
};
