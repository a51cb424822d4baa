#include "apptestfixture.h"
#include "countdownapp.h"
#include "eventvalue.h"
#include "previewdata.h"
#include "screenservices.h"
#include "wallclockticker.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(Dayspark_ModelPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_CorePlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_LookPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_TimeDisplayPlugin)
Q_IMPORT_QML_PLUGIN(Dayspark_ScreensPlugin)

namespace {
// The app of one test file's engine, over a fresh folder, at 10:00 UTC on 5 March 2026.
class Run
{
public:
    Run()
        : screens(app.services)
    {
        app.services.countdownApp().loadStore();
        app.services.exposeToQml();
        screens.exposeToQml();
        screens.timeSource().setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    TestApp app;
    ScreenServices screens;
};
} // namespace

// Events for the card tests, and the clock they run on.
class CardFixtures : public QObject
{
    Q_OBJECT

public:
    explicit CardFixtures(Run &run)
        : m_run(run)
    {
    }

    // An event `secondsFromNow` away (negative: in the past), saved a day ago. `units` lists the
    // TimeUnit values of a custom display; null or undefined for the dynamic one.
    Q_INVOKABLE EventValue event(const QString &title, const QString &emoji, double secondsFromNow, int color,
        int countMode, const QVariant &units = {}) const
    {
        const QDateTime now = m_run.app.clock.now();
        Event event = Event::newEvent(now.addDays(-1));
        event.title = title;
        event.emoji = emoji;
        event.date = now.addMSecs(qint64(secondsFromNow * 1000));
        event.color = optionFromQml<EventColor>(color).value_or(EventColor::purple);
        event.countMode = optionFromQml<CountMode>(countMode).value_or(CountMode::countdown);
        if (units.isValid() && !units.isNull()) {
            TimeUnits chosen;
            for (const QVariant &unit : units.toList()) {
                if (const auto value = optionFromQml<TimeUnit>(unit.toInt()))
                    chosen.insert(*value);
            }
            event.timeDisplayMode = TimeDisplayMode::custom(chosen);
        }
        return EventValue(event);
    }

    // The preview's sample events.
    Q_INVOKABLE QVariantList sampleEvents() const
    {
        QVariantList events;
        for (const Event &event :
            PreviewData::sampleEvents(m_run.app.clock.now(), m_run.app.services.calendar()))
            events.append(QVariant::fromValue(EventValue(event)));
        return events;
    }

    // Moves the clock on, as if the time had passed: every display refreshes.
    Q_INVOKABLE void advance(double seconds)
    {
        m_run.app.clock.advance(qint64(seconds * 1000));
        m_run.app.services.ticker().handleClockJump();
    }

    Q_INVOKABLE int listenerCount() const
    {
        int count = 0;
        for (WallClockTicker::Period period : WallClockTicker::periods)
            count += m_run.app.services.ticker().listenerCount(period);
        return count;
    }

    // Where the renders go: a file in this build folder.
    Q_INVOKABLE QString renderPath(const QString &name) const
    {
        QDir().mkpath(QStringLiteral(CARD_RENDER_DIR));
        return QStringLiteral(CARD_RENDER_DIR "/") + name + QStringLiteral(".png");
    }

private:
    Run &m_run;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QFont font(QStringLiteral("Inter"));
        font.setFamilies({ QStringLiteral("Inter"), QStringLiteral("Noto Color Emoji") });
        QGuiApplication::setFont(font);
        // An engine asks for its fixtures after its own app was built: they belong to the newest.
        qmlRegisterSingletonType<CardFixtures>("Dayspark.CardFixtures", 1, 0, "CardFixtures",
            [this](QQmlEngine *, QJSEngine *) -> QObject * { return new CardFixtures(*m_runs.back()); });
    }

    // Each engine gets its own app and fixtures; all are kept to the end, as an engine may outlive
    // the next one's creation.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_runs.push_back(std::make_unique<Run>());
    }

private:
    std::vector<std::unique_ptr<Run>> m_runs;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_cards, Setup)
#include "tst_cards.moc"
