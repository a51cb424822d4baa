/*
 * Draws three kinds of picture on the CPU from an id path: the blurred shadow of a rounded
 * rectangle as a nine-patch, a rounded rectangle with a three-stop diagonal gradient, and a ringed
 * disc with a radial gradient. requestImage splits the id on slashes, parses its numbers and
 * hexadecimal colours, checks size limits and calls the matching static function; whatever it
 * cannot draw becomes a 1×1 transparent image. A shadow is painted as black coverage, copied into
 * a float plane, blurred by two separable Gaussian passes and then tinted.
 */
#include "lookimageprovider.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

int blurExtent(qreal blurRadius)
{
    // Negative radii mean no blur; fractions round up, so 2.3 reaches 3 pixels.
    return int(std::ceil(std::max<qreal>(0, blurRadius)));
}

// The corner radius the nine-patch is drawn with: never less than the blur reaches, so that the
// middle rows and columns are the same all along and may be stretched.
int patchCorner(qreal cornerRadius, qreal blurRadius)
{
    return std::max(int(std::ceil(cornerRadius)), blurExtent(blurRadius));
}

QColor colorFromHex(const QString &text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    // QColor::fromRgba reads the number as alpha, red, green, blue; text that does not parse gives
    // transparent.
    return ok ? QColor::fromRgba(value) : QColor(Qt::transparent);
}

QPainterPath roundedPath(const QRectF &rect, qreal radius, qreal bottomRadius)
{
    // Each radius is capped at half the shorter side so opposite arcs never overlap; the top
    // corners use radius, the bottom ones bottomRadius.
    const qreal top = std::min({ radius, rect.width() / 2, rect.height() / 2 });
    const qreal bottom = std::min({ bottomRadius, rect.width() / 2, rect.height() / 2 });
    QPainterPath path;
    // The outline starts after the top-left arc, and each arcTo sweeps -90 degrees, clockwise on
    // screen, going round top-right, bottom-right, bottom-left and top-left.
    path.moveTo(rect.left() + top, rect.top());
    path.lineTo(rect.right() - top, rect.top());
    path.arcTo(QRectF(rect.right() - 2 * top, rect.top(), 2 * top, 2 * top), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - bottom);
    path.arcTo(QRectF(rect.right() - 2 * bottom, rect.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 0, -90);
    path.lineTo(rect.left() + bottom, rect.bottom());
    path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 270, -90);
    path.lineTo(rect.left(), rect.top() + top);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * top, 2 * top), 180, -90);
    path.closeSubpath();
    return path;
}

// One pass of a separable Gaussian over a coverage plane, along rows or along columns.
void blurPass(std::vector<float> &plane, int width, int height, const std::vector<float> &kernel, bool rows)
{
    const int reach = int(kernel.size() / 2);
    std::vector<float> out(plane.size(), 0.0f);
    const int lines = rows ? height : width;
    const int length = rows ? width : height;
    for (int line = 0; line < lines; ++line) {
        for (int at = 0; at < length; ++at) {
            float sum = 0;
            for (int k = -reach; k <= reach; ++k) {
                const int from = at + k;
                // Samples past either end are skipped, not clamped, so coverage fades as if the
                // plane were padded with empty pixels.
                if (from < 0 || from >= length)
                    continue;
                // The plane is row-major with stride width; in a column pass line is the x and at
                // the y.
                const size_t index = rows ? size_t(line) * width + from : size_t(from) * width + line;
                sum += plane[index] * kernel[size_t(k + reach)];
            }
            out[rows ? size_t(line) * width + at : size_t(at) * width + line] = sum;
        }
    }
    // Writing to a separate buffer keeps every output reading only values from before this pass.
    plane.swap(out);
}

} // namespace

LookImageProvider::LookImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

int LookImageProvider::shadowBorder(qreal cornerRadius, qreal blurRadius)
{
    // Corner 8 with blur 12 gives 12 of blur spread plus a 12-pixel corner: 24.
    return blurExtent(blurRadius) + patchCorner(cornerRadius, blurRadius);
}

QImage LookImageProvider::shadow(qreal cornerRadius, qreal blurRadius, const QColor &color)
{
    const int extent = blurExtent(blurRadius);
    const int corner = patchCorner(cornerRadius, blurRadius);
    // Two middle pixels: enough for the BorderImage to stretch, nothing more to blur.
    const int shapeSide = 2 * corner + 2;
    // For corner 8 and blur 12 the shape is 26 pixels square, inset by 12, in a 50-pixel picture.
    const int side = shapeSide + 2 * extent;

    QImage coverage(side, side, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    {
        QPainter painter(&coverage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const qreal radius = std::min<qreal>(cornerRadius, corner);
        painter.drawPath(roundedPath(QRectF(extent, extent, shapeSide, shapeSide), radius, radius));
    }

    // Only the alpha channel is kept, as coverage from 0 to 1; painting in black leaves the colour
    // to the tint step.
    std::vector<float> plane(size_t(side) * side);
    for (int y = 0; y < side; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(coverage.constScanLine(y));
        for (int x = 0; x < side; ++x)
            plane[size_t(y) * side + x] = qAlpha(line[x]) / 255.0f;
    }

    if (extent > 0) {
        const double deviation = (blurRadius + 1) / 3.3333;
        // Blur 12 gives 25 weights, one per pixel within reach on each side.
        std::vector<float> kernel(size_t(2 * extent + 1));
        double total = 0;
        for (int k = -extent; k <= extent; ++k)
            total += kernel[size_t(k + extent)] = float(std::exp(-(k * k) / (2 * deviation * deviation)));
        // Normalising to a sum of 1 keeps a fully covered middle at full coverage after the blur.
        for (float &weight : kernel)
            weight = float(weight / total);
        blurPass(plane, side, side, kernel, true);
        blurPass(plane, side, side, kernel, false);
    }

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            // Clamping guards against float rounding; the colour's own alpha scales the result, so
            // a half-transparent colour gives at most half opacity.
            const float alpha = std::clamp(plane[size_t(y) * side + x], 0.0f, 1.0f) * float(color.alphaF());
            line[x] = qPremultiply(
                qRgba(color.red(), color.green(), color.blue(), int(std::lround(alpha * 255))));
        }
    }
    return image;
}

QImage LookImageProvider::roundedGradient(QSize size, qreal radius, qreal bottomRadius, const QColor &start,
    const QColor &middle, const QColor &end)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, start);
    gradient.setColorAt(0.5, middle);
    gradient.setColorAt(1, end);
    painter.setBrush(gradient);
    painter.drawPath(roundedPath(QRectF(QPointF(0, 0), size), radius, bottomRadius));
    return image;
}

QImage LookImageProvider::disc(int diameter, qreal ringWidth, const QColor &ring, const QColor &centre,
    const QColor &outer, qreal gradientRadius)
{
    QImage image(diameter, diameter, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF middle(diameter / 2.0, diameter / 2.0);
    // The radius is at least 1 so the gradient never has zero radius; past it the outer colour
    // fills the rest.
    QRadialGradient gradient(middle, std::max<qreal>(gradientRadius, 1));
    gradient.setColorAt(0, centre);
    gradient.setColorAt(1, outer);
    painter.setBrush(gradient);
    if (ringWidth > 0)
        painter.setPen(QPen(ring, ringWidth));
    else
        painter.setPen(Qt::NoPen);
    // The ring lies inside the disc's square, as a stroke along its edge would.
    const qreal inset = ringWidth / 2;
    // A ring 4 wide on a 40-pixel disc draws the ellipse in 2..38, so the stroke spans exactly 0
    // to 40.
    painter.drawEllipse(QRectF(inset, inset, diameter - 2 * inset, diameter - 2 * inset));
    return image;
}

QImage LookImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    const QStringList parts = id.split(QLatin1Char('/'));
    QImage image;
    if (parts.size() == 4 && parts[0] == QLatin1String("shadow")) {
        image = shadow(parts[1].toDouble(), parts[2].toDouble(), colorFromHex(parts[3]));
    } else if (parts.size() == 7 && parts[0] == QLatin1String("gradient")) {
        const QStringList dimensions = parts[1].split(QLatin1Char('x'));
        const QSize pixels
            = dimensions.size() == 2 ? QSize(dimensions[0].toInt(), dimensions[1].toInt()) : QSize();
        // A malformed size gives an empty QSize; sizes must be positive and at most 16384 per
        // side.
        if (!pixels.isEmpty() && pixels.width() <= 16384 && pixels.height() <= 16384)
            image = roundedGradient(pixels, parts[2].toDouble(), parts[3].toDouble(), colorFromHex(parts[4]),
                colorFromHex(parts[5]), colorFromHex(parts[6]));
    } else if (parts.size() == 7 && parts[0] == QLatin1String("disc")) {
        const int diameter = parts[1].toInt();
        if (diameter > 0 && diameter <= 4096)
            image = disc(diameter, parts[2].toDouble(), colorFromHex(parts[3]), colorFromHex(parts[4]),
                colorFromHex(parts[5]), parts[6].toDouble());
    }
    // Every unknown kind, wrong part count or rejected size ends here, so QML always gets a
    // non-null image.
    if (image.isNull()) {
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (size)
        *size = image.size();
    return image;
}
