/*
 * Runs the widget's QML view tests under Qt Quick Test with a WidgetViewSupport singleton
 * registered, so the QML can ask for events and live countdowns, which it cannot build itself, all
 * tied to one fixed test time.
 */
#include "eventvalue.h"
#include "livecountdown.h"
#include "quicktestsetup.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Dayspark_ModelPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_LookPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_WidgetPlugin)

namespace {
const QDateTime testNow(QDate(2026, 3, 5), QTime(9, 30), Qt::UTC);
}

// Values the views draw, which QML cannot make itself: events and live countdowns.
class WidgetViewSupport : public QObject
{
    Q_OBJECT

public:
    // The event is dated one day after the test time and carries the cake emoji; the colour
    // arrives as an int and is cast to EventColor.
    Q_INVOKABLE EventValue event(const QString &title, int color) const
    {
        Event event = Event::newEvent(testNow);
        event.title = title;
        event.emoji = QStringLiteral("🎂");
        event.date = testNow.addDays(1);
        event.color = EventColor(color);
        return EventValue(event);
    }

    // The countdown ends secondsLeft after the test time; a completion time is set only for
    // completed ones.
    Q_INVOKABLE LiveCountdown *countdown(const QString &colorName, int secondsLeft, bool completed)
    {
        CountdownAttributes::ContentState content { testNow.addSecs(secondsLeft), QStringLiteral("Launch"),
            QStringLiteral("🚀"), colorName, completed, std::nullopt };
        if (completed)
            content.completionTime = testNow;
        // Parented to the singleton, which deletes it with itself.
        return new LiveCountdown(QStringLiteral("activity"), content, testNow, this);
    }
};

class Setup : public QuickTestSetup
{
    void registerTypes() override
    {
        // The engine calls this factory once and owns the singleton it returns.
        qmlRegisterSingletonType<WidgetViewSupport>("Dayspark.TestSupport", 1, 0, "WidgetViewSupport",
            [](QQmlEngine *, QJSEngine *) -> QObject * { return new WidgetViewSupport; });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_widgetviews, Setup)
#include "tst_widgetviews.moc"
