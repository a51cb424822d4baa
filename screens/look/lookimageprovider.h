#pragma once

#include <QQuickImageProvider>

// Pictures the screens would otherwise draw with live effects or multisampled layers, drawn once on
// the CPU and shared as one texture by every item that asks for the same one:
//
//   image://look/shadow/<corner radius>/<blur radius>/<AARRGGBB>
//       the soft shadow of a rounded rectangle as a nine-patch for a BorderImage: the shape's
//       corners and the blur are in the borders (shadowBorder() wide), the middle stretches.
//   image://look/gradient/<width>x<height>/<radius>/<bottom radius>/<AARRGGBB>/<AARRGGBB>/<AARRGGBB>
//       a rounded rectangle with antialiased edges, filled with a diagonal gradient from the
//       top-leading to the bottom-trailing corner through three colours; the size in pixels.
//   image://look/disc/<diameter>/<ring width>/<AARRGGBB ring>/<AARRGGBB centre>/<AARRGGBB outer>/<radius>
//       a disc with antialiased edges, filled with a radial gradient from the centre colour to the
//       outer colour at `radius` from the centre, ringed by a line; lengths in pixels.
//
// The blur matches the Gaussian of the effects it replaces (deviation (radius + 1) / 3.3333, reaching
// out as far as the radius), so the look stays the same.
class LookImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char *providerId = "look";

    LookImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // How wide each border of the shadow nine-patch is, for the BorderImage that shows it.
    static int shadowBorder(qreal cornerRadius, qreal blurRadius);

    static QImage shadow(qreal cornerRadius, qreal blurRadius, const QColor &color);
    static QImage disc(int diameter, qreal ringWidth, const QColor &ring, const QColor &centre,
        const QColor &outer, qreal gradientRadius);
    static QImage roundedGradient(QSize size, qreal radius, qreal bottomRadius, const QColor &start,
        const QColor &middle, const QColor &end);
};
