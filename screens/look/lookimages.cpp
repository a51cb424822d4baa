#include "lookimages.h"

#include "lookimageprovider.h"

#include <cmath>

namespace {
QString hex(const QColor &color)
{
    // rgba() packs alpha, red, green, blue; padding keeps leading zeros, so a transparent colour
    // still gives eight digits.
    return QString::number(color.rgba(), 16).rightJustified(8, QLatin1Char('0'));
}

QString number(qreal value)
{
    return QString::number(value, 'g', 6);
}
} // namespace

LookImages *LookImages::create(QQmlEngine *engine, QJSEngine *)
{
    // Checking first means the provider is added only once per engine, even if create runs again
    // for it.
    if (!engine->imageProvider(QLatin1String(LookImageProvider::providerId)))
        engine->addImageProvider(QLatin1String(LookImageProvider::providerId), new LookImageProvider);
    return new LookImages(engine);
}

LookImages::LookImages(QQmlEngine *)
{
}

QString LookImages::shadow(qreal cornerRadius, qreal blurRadius, const QColor &color)
{
    return QStringLiteral("image://look/shadow/%1/%2/%3")
        .arg(number(cornerRadius), number(blurRadius), hex(color));
}

int LookImages::shadowBorder(qreal cornerRadius, qreal blurRadius)
{
    return LookImageProvider::shadowBorder(cornerRadius, blurRadius);
}

QString LookImages::roundedGradient(qreal width, qreal height, qreal pixelRatio, qreal radius,
    qreal bottomRadius, const QColor &start, const QColor &middle, const QColor &end)
{
    // A width of 100.4 at ratio 2 becomes 201 pixels; the radii scale by the same ratio.
    const int pixelWidth = int(std::lround(width * pixelRatio));
    const int pixelHeight = int(std::lround(height * pixelRatio));
    // Under one pixel an empty address is returned, so nothing is requested.
    if (pixelWidth < 1 || pixelHeight < 1)
        return {};
    return QStringLiteral("image://look/gradient/%1x%2/%3/%4/%5/%6/%7")
        .arg(QString::number(pixelWidth), QString::number(pixelHeight), number(radius * pixelRatio),
            number(bottomRadius * pixelRatio), hex(start), hex(middle), hex(end));
}

QString LookImages::disc(qreal diameter, qreal pixelRatio, qreal ringWidth, const QColor &ring,
    const QColor &centre, const QColor &outer, qreal gradientRadius)
{
    const int pixels = int(std::lround(diameter * pixelRatio));
    if (pixels < 1)
        return {};
    return QStringLiteral("image://look/disc/%1/%2/%3/%4/%5/%6")
        .arg(QString::number(pixels), number(ringWidth * pixelRatio), hex(ring), hex(centre), hex(outer),
            number(gradientRadius * pixelRatio));
}
