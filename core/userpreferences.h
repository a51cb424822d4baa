#pragma once

#include "options.h"
#include "qmloptions.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class HapticService;
class QJSEngine;
class QQmlEngine;
class UserDefaults;

// The preferences several screens share, kept in the standard user-defaults suite. Every change is
// written through at once; there is nothing to save later.
class UserPreferences : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(EventCardStyleQml::Value selectedCardStyle READ selectedCardStyleValue WRITE
            setSelectedCardStyleValue NOTIFY selectedCardStyleChanged)
    // Not kept here: reads and sets the haptic service's choice, which that service stores.
    Q_PROPERTY(bool hapticsEnabled READ hapticsEnabled WRITE setHapticsEnabled NOTIFY hapticsEnabledChanged)
    Q_PROPERTY(bool showCompletedEvents READ showCompletedEvents WRITE setShowCompletedEvents NOTIFY
            showCompletedEventsChanged)
    Q_PROPERTY(bool hasCompletedOnboarding READ hasCompletedOnboarding WRITE setHasCompletedOnboarding NOTIFY
            hasCompletedOnboardingChanged)
    Q_PROPERTY(bool hasCreatedFirstEvent READ hasCreatedFirstEvent WRITE setHasCreatedFirstEvent NOTIFY
            hasCreatedFirstEventChanged)

public:
    static inline const QString selectedCardStyleKey = QStringLiteral("selectedCardStyle");
    static inline const QString showCompletedEventsKey = QStringLiteral("showCompletedEvents");
    static inline const QString hasCompletedOnboardingKey = QStringLiteral("hasCompletedOnboarding");
    static inline const QString hasCreatedFirstEventKey = QStringLiteral("hasCreatedFirstEvent");

    // Loads at once, writing the loaded values back (see load()). The haptics switch goes through
    // `hapticService`, which is to keep it in the same suite.
    UserPreferences(UserDefaults &defaults, HapticService &hapticService, QObject *parent = nullptr);

    static UserPreferences *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    EventCardStyle selectedCardStyle() const { return m_selectedCardStyle; }
    void setSelectedCardStyle(EventCardStyle style);
    EventCardStyleQml::Value selectedCardStyleValue() const { return toQml(m_selectedCardStyle); }
    // A number that is no style is ignored.
    void setSelectedCardStyleValue(int value);

    bool hapticsEnabled() const;
    void setHapticsEnabled(bool enabled);

    bool showCompletedEvents() const { return m_showCompletedEvents; }
    void setShowCompletedEvents(bool show);

    bool hasCompletedOnboarding() const { return m_hasCompletedOnboarding; }
    void setHasCompletedOnboarding(bool completed);

    bool hasCreatedFirstEvent() const { return m_hasCreatedFirstEvent; }
    void setHasCreatedFirstEvent(bool created);

signals:
    void selectedCardStyleChanged();
    void hapticsEnabledChanged();
    void showCompletedEventsChanged();
    void hasCompletedOnboardingChanged();
    void hasCreatedFirstEventChanged();

private:
    void load();

    EventCardStyle m_selectedCardStyle = EventCardStyle::gradient;
    bool m_showCompletedEvents = true;
    bool m_hasCompletedOnboarding = false;
    bool m_hasCreatedFirstEvent = false;
    UserDefaults &m_defaults;
    HapticService &m_hapticService;
};
