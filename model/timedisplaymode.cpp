#include "timedisplaymode.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

QString TimeDisplayMode::shortLabel() const
{
    if (isDynamic())
        return QCoreApplication::translate("TimeDisplayMode", "Dynamic");
    // English says "units" for one unit too; a translation may choose by the count.
    return QCoreApplication::translate(
        "TimeDisplayMode", "Custom (%n units)", nullptr, int(m_selectedUnits.size()));
}

QString TimeDisplayMode::summary() const
{
    if (isDynamic())
        return QCoreApplication::translate("TimeDisplayMode", "Automatically adapts based on time remaining");
    QStringList labels;
    for (TimeUnit unit : m_selectedUnits)
        labels.append(displayName(unit));
    //: %1 lists the chosen units, largest first ("Days, Hours")
    return QCoreApplication::translate("TimeDisplayMode", "Custom: %1")
        .arg(labels.join(QStringLiteral(", ")));
}

QByteArray TimeDisplayMode::toJson() const
{
    // QJsonObject sorts its keys, which would put "selectedUnits" before "type"; written by hand the
    // key order is the documented one.
    if (isDynamic())
        return QByteArrayLiteral("{\"type\":\"dynamic\"}");
    QByteArray json = QByteArrayLiteral("{\"type\":\"custom\",\"selectedUnits\":[");
    bool first = true;
    for (TimeUnit unit : m_selectedUnits) {
        if (!first)
            json += ',';
        first = false;
        json += '"' + rawValue(unit).toUtf8() + '"';
    }
    json += "]}";
    return json;
}

std::optional<TimeDisplayMode> TimeDisplayMode::fromJson(const QByteArray &json)
{
    // Most stored events hold exactly what toJson() writes for the dynamic mode; reading a page of
    // them should not parse the same document twenty times.
    if (json == dynamic().toJson())
        return dynamic();
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue type = object.value(QLatin1StringView("type"));
    if (!type.isString())
        return std::nullopt;
    if (type.toString() != QLatin1StringView("custom"))
        return dynamic();

    const QJsonValue selected = object.value(QLatin1StringView("selectedUnits"));
    if (!selected.isArray())
        return std::nullopt;
    TimeUnits units;
    for (const QJsonValue &element : selected.toArray()) {
        const std::optional<TimeUnit> unit = fromRawValue<TimeUnit>(element.toString());
        if (!element.isString() || !unit)
            return std::nullopt;
        units.insert(*unit);
    }
    return custom(units);
}

size_t qHash(const TimeDisplayMode &mode, size_t seed)
{
    return qHashMulti(seed, mode.isCustom(), mode.selectedUnits());
}
