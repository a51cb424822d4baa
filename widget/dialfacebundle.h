#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What Dialface offers: the home-screen widget and the live countdown, in this order.
struct DialfaceWidgetDescription
{
    QString kind;
    QString displayName;
    QString description;
    QStringList supportedFamilies;
};

class DialfaceBundle
{
    Q_DECLARE_TR_FUNCTIONS(DialfaceBundle)

public:
    static constexpr const char *widgetKind = "Dialface";
    static constexpr const char *liveActivityKind = "CountdownLiveActivity";

    // The home-screen widget `Dialface`.
    static DialfaceWidgetDescription dialface()
    {
        return { QString::fromLatin1(widgetKind), tr("Countdown"),
            tr("Display your upcoming countdown events"), { QStringLiteral("systemSmall") } };
    }

    static QStringList widgetKinds()
    {
        return { QString::fromLatin1(widgetKind), QString::fromLatin1(liveActivityKind) };
    }
};
