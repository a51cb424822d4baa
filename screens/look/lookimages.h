#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>

// The screens' way to the pictures of LookImageProvider: builds their addresses, and gives the engine
// that first asks the provider, so no program or test has to remember to add it. Its functions are
// members, not static, so that calling one creates the singleton, and so the provider, first.
class LookImages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LookImages *create(QQmlEngine *engine, QJSEngine *);

    // The nine-patch of the soft shadow of a rounded rectangle; see shadowBorder() for its borders.
    Q_INVOKABLE QString shadow(qreal cornerRadius, qreal blurRadius, const QColor &color);
    // How far the shadow's picture reaches beyond each corner's end, and so each border's width.
    Q_INVOKABLE int shadowBorder(qreal cornerRadius, qreal blurRadius);
    // A rounded rectangle with a diagonal gradient, `width` by `height` at `pixelRatio` pixels a
    // point; empty (nothing to draw) while it has no size.
    Q_INVOKABLE QString roundedGradient(qreal width, qreal height, qreal pixelRatio, qreal radius,
        qreal bottomRadius, const QColor &start, const QColor &middle, const QColor &end);

    // A disc `diameter` points across with a radial gradient and a ring, at `pixelRatio`.
    Q_INVOKABLE QString disc(qreal diameter, qreal pixelRatio, qreal ringWidth, const QColor &ring,
        const QColor &centre, const QColor &outer, qreal gradientRadius);

private:
    // Not default-constructible: QML must build it through create(), which adds the provider.
    explicit LookImages(QQmlEngine *engine);
};
