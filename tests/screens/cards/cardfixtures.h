#pragma once

#include "apptestfixture.h"
#include "eventvalue.h"
#include "previewdata.h"
#include "wallclockticker.h"

#include <QDir>
#include <QObject>
#include <QVariant>

// Events for the card and time display tests, and the clock they run on (QML module
// Dayspark.CardFixtures). `CARD_RENDER_DIR` is where the card renders go.
class CardFixtures : public QObject
{
    Q_OBJECT

public:
    explicit CardFixtures(TestApp &app)
        : m_app(app)
    {
    }

    // An event `secondsFromNow` away (negative: in the past), saved a day ago. `units` lists the
    // TimeUnit values of a custom display; null or undefined for the dynamic one.
    Q_INVOKABLE EventValue event(const QString &title, const QString &emoji, double secondsFromNow, int color,
        int countMode, const QVariant &units = {}) const
    {
        const QDateTime now = m_app.clock.now();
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
        for (const Event &event : PreviewData::sampleEvents(m_app.clock.now(), m_app.services.calendar()))
            events.append(QVariant::fromValue(EventValue(event)));
        return events;
    }

    // Moves the clock on, as if the time had passed: every display refreshes.
    Q_INVOKABLE void advance(double seconds)
    {
        m_app.clock.advance(qint64(seconds * 1000));
        m_app.services.ticker().handleClockJump();
    }

    Q_INVOKABLE int listenerCount() const
    {
        int count = 0;
        for (WallClockTicker::Period period : WallClockTicker::periods)
            count += m_app.services.ticker().listenerCount(period);
        return count;
    }

    // Where the renders go: a file in this build folder.
    Q_INVOKABLE QString renderPath(const QString &name) const
    {
        QDir().mkpath(QStringLiteral(CARD_RENDER_DIR));
        return QStringLiteral(CARD_RENDER_DIR "/cards-") + name + QStringLiteral(".png");
    }

private:
    TestApp &m_app;
};
