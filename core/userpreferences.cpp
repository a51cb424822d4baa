/*
 * Holds the app's user preferences as QML properties backed by the defaults store. The haptics
 * switch is the exception: it lives in HapticService and is only forwarded from here. The
 * constructor loads every value, then relays the haptic service's change signal as
 * hapticsEnabledChanged. Each setter writes the store first and reports a failed write through
 * reportUnsavedPreference; it then updates memory and emits only when the value changed.
 */
#include "userpreferences.h"

#include "hapticservice.h"
#include "qmlinstance.h"
#include "unsavedpreference.h"
#include "userdefaults.h"

UserPreferences::UserPreferences(UserDefaults &defaults, HapticService &hapticService, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_hapticService(hapticService)
{
    // Both objects must share one store, since the haptics switch is read and written through the
    // service.
    Q_ASSERT_X(&hapticService.defaults() == &defaults, "UserPreferences",
        "the haptics switch is to be kept in the preferences' own suite");
    load();
    // Relayed so that QML bindings on hapticsEnabled update whenever the service changes.
    connect(
        &m_hapticService, &HapticService::isEnabledChanged, this, &UserPreferences::hapticsEnabledChanged);
}

bool UserPreferences::hapticsEnabled() const
{
    return m_hapticService.isEnabled();
}

void UserPreferences::setHapticsEnabled(bool enabled)
{
    m_hapticService.setEnabled(enabled);
}

UserPreferences *UserPreferences::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    return QmlInstance<UserPreferences>::create(qmlEngine, jsEngine);
}

// Starts from the defaults and writes back what it read, so that after the first launch every
// preference is on disk with its proper type, whatever was there before.
void UserPreferences::load()
{
    // A missing or unrecognized style string leaves the built-in style in place and writes
    // nothing.
    if (const auto stored = m_defaults.stringValue(selectedCardStyleKey)) {
        if (const auto style = fromRawValue<EventCardStyle>(*stored)) {
            m_selectedCardStyle = *style;
            reportUnsavedPreference(
                m_defaults.setString(selectedCardStyleKey, rawValue(*style)), selectedCardStyleKey);
        }
    }

    const auto show = m_defaults.object(showCompletedEventsKey);
    // Only a stored boolean counts. A missing value, or one stored as another type such as a
    // string, falls back to true.
    m_showCompletedEvents = show && show->typeId() == QMetaType::Bool ? show->toBool() : true;
    reportUnsavedPreference(
        m_defaults.setBool(showCompletedEventsKey, m_showCompletedEvents), showCompletedEventsKey);

    m_hasCompletedOnboarding = m_defaults.boolValue(hasCompletedOnboardingKey);
    reportUnsavedPreference(
        m_defaults.setBool(hasCompletedOnboardingKey, m_hasCompletedOnboarding), hasCompletedOnboardingKey);

    m_hasCreatedFirstEvent = m_defaults.boolValue(hasCreatedFirstEventKey);
    reportUnsavedPreference(
        m_defaults.setBool(hasCreatedFirstEventKey, m_hasCreatedFirstEvent), hasCreatedFirstEventKey);
}

void UserPreferences::setSelectedCardStyle(EventCardStyle style)
{
    // The write comes before the comparison, so even an unchanged style is rewritten, and a failed
    // write is still reported.
    reportUnsavedPreference(
        m_defaults.setString(selectedCardStyleKey, rawValue(style)), selectedCardStyleKey);
    if (m_selectedCardStyle == style)
        return;
    m_selectedCardStyle = style;
    emit selectedCardStyleChanged();
}

void UserPreferences::setSelectedCardStyleValue(int value)
{
    // An int that names no style is ignored.
    if (const auto style = optionFromQml<EventCardStyle>(value))
        setSelectedCardStyle(*style);
}

void UserPreferences::setShowCompletedEvents(bool show)
{
    reportUnsavedPreference(m_defaults.setBool(showCompletedEventsKey, show), showCompletedEventsKey);
    if (m_showCompletedEvents == show)
        return;
    m_showCompletedEvents = show;
    emit showCompletedEventsChanged();
}

void UserPreferences::setHasCompletedOnboarding(bool completed)
{
    reportUnsavedPreference(
        m_defaults.setBool(hasCompletedOnboardingKey, completed), hasCompletedOnboardingKey);
    if (m_hasCompletedOnboarding == completed)
        return;
    m_hasCompletedOnboarding = completed;
    emit hasCompletedOnboardingChanged();
}

void UserPreferences::setHasCreatedFirstEvent(bool created)
{
    reportUnsavedPreference(m_defaults.setBool(hasCreatedFirstEventKey, created), hasCreatedFirstEventKey);
    if (m_hasCreatedFirstEvent == created)
        return;
    m_hasCreatedFirstEvent = created;
    emit hasCreatedFirstEventChanged();
}
