/*
 * Stores the hosted widgets as one compact JSON array under widgetsKey in UserDefaults. Each
 * element has a key, an optional event object with id, title and emoji, and an optional x and y.
 * widgets() reads leniently and drops bad elements one by one. save() writes the same shape back
 * and leaves out an absent event or position.
 */
#include "widgethostsettings.h"

#include "userdefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

WidgetHostSettings::WidgetHostSettings(UserDefaults &defaults)
    : m_defaults(defaults)
{
}

QList<HostedWidget> WidgetHostSettings::widgets() const
{
    const std::optional<QByteArray> data = m_defaults.dataValue(QLatin1String(widgetsKey));
    QList<HostedWidget> widgets;
    // Missing data or JSON that is not an array gives an empty array, so the loop is skipped and
    // the fallback below applies.
    for (const QJsonValue &value : QJsonDocument::fromJson(data.value_or(QByteArray())).array()) {
        const QJsonObject object = value.toObject();
        HostedWidget widget;
        widget.key = object.value(QStringLiteral("key")).toString();
        // A missing, non-string or empty key drops the element.
        if (widget.key.isEmpty())
            continue;
        const QJsonObject event = object.value(QStringLiteral("event")).toObject();
        // An event object without a non-empty id string is ignored, and the widget keeps the
        // automatic choice.
        if (!event.value(QStringLiteral("id")).toString().isEmpty()) {
            widget.configuration.event
                = SelectEventIntentAppEntity { event.value(QStringLiteral("id")).toString(),
                      event.value(QStringLiteral("title")).toString(),
                      event.value(QStringLiteral("emoji")).toString() };
        }
        const QJsonValue x = object.value(QStringLiteral("x"));
        const QJsonValue y = object.value(QStringLiteral("y"));
        // Both coordinates must be JSON numbers; if either is missing, the position stays unset.
        if (x.isDouble() && y.isDouble())
            widget.position = QPoint(x.toInt(), y.toInt());
        widgets.append(widget);
    }
    // No record, nothing legible in it, or every widget removed: start as the first time, with one.
    if (widgets.isEmpty())
        widgets.append(HostedWidget { QUuid::createUuid().toString(QUuid::WithoutBraces), {}, std::nullopt });
    return widgets;
}

void WidgetHostSettings::save(const QList<HostedWidget> &widgets)
{
    QJsonArray array;
    for (const HostedWidget &widget : widgets) {
        // The key is always written, while event and position appear only when set, matching what
        // widgets() expects to read.
        QJsonObject object { { QStringLiteral("key"), widget.key } };
        if (const auto &event = widget.configuration.event) {
            object.insert(QStringLiteral("event"),
                QJsonObject { { QStringLiteral("id"), event->id }, { QStringLiteral("title"), event->title },
                    { QStringLiteral("emoji"), event->emoji } });
        }
        if (widget.position) {
            object.insert(QStringLiteral("x"), widget.position->x());
            object.insert(QStringLiteral("y"), widget.position->y());
        }
        array.append(object);
    }
    // Replaces the whole stored list in one write.
    m_defaults.setData(QLatin1String(widgetsKey), QJsonDocument(array).toJson(QJsonDocument::Compact));
}
