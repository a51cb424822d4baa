/*
 * Gates four feedback generators behind one on/off switch kept in the defaults suite. The
 * constructor resolves the stored switch and prepares every generator. After that, each shortcut
 * method checks the switch and forwards a single impact style or notification type to its
 * generator.
 */
#include "hapticservice.h"

#include "qmlinstance.h"
#include "userdefaults.h"

HapticService *HapticService::create(QQmlEngine *qmlEngine, QJSEngine *jsEngine)
{
    return QmlInstance<HapticService>::create(qmlEngine, jsEngine);
}

HapticService::HapticService(UserDefaults &defaults, HapticOutput *output, QObject *parent)
    : QObject(parent)
    , m_lightImpactGenerator(output)
    , m_mediumImpactGenerator(output)
    , m_heavyImpactGenerator(output)
    , m_notificationGenerator(output)
    , m_defaults(defaults)
{
    const auto stored = m_defaults.object(hapticsEnabledKey);
    // Going through setEnabled writes the resolved value back, so a missing or non-bool entry is
    // replaced by a real bool. Because m_isEnabled starts true, resolving to true emits nothing
    // here.
    setEnabled(stored && stored->typeId() == QMetaType::Bool ? stored->toBool() : true);
    m_lightImpactGenerator.prepare();
    m_mediumImpactGenerator.prepare();
    m_heavyImpactGenerator.prepare();
    m_notificationGenerator.prepare();
}

void HapticService::setEnabled(bool enabled)
{
    m_defaults.setBool(hapticsEnabledKey, enabled);
    // Only a real change notifies QML. For example, setEnabled(true) while already on still stores
    // true but emits no signal.
    if (m_isEnabled == enabled)
        return;
    m_isEnabled = enabled;
    emit isEnabledChanged();
}

// Each impact style has a generator of its own, while the three notification types below all share
// m_notificationGenerator.
void HapticService::lightImpact()
{
    if (m_isEnabled)
        m_lightImpactGenerator.impactOccurred(FeedbackGenerator::ImpactStyle::light);
}

void HapticService::mediumImpact()
{
    if (m_isEnabled)
        m_mediumImpactGenerator.impactOccurred(FeedbackGenerator::ImpactStyle::medium);
}

void HapticService::heavyImpact()
{
    if (m_isEnabled)
        m_heavyImpactGenerator.impactOccurred(FeedbackGenerator::ImpactStyle::heavy);
}

void HapticService::notifySuccess()
{
    if (m_isEnabled)
        m_notificationGenerator.notificationOccurred(FeedbackGenerator::NotificationType::success);
}

void HapticService::notifyWarning()
{
    if (m_isEnabled)
        m_notificationGenerator.notificationOccurred(FeedbackGenerator::NotificationType::warning);
}

void HapticService::notifyError()
{
    if (m_isEnabled)
        m_notificationGenerator.notificationOccurred(FeedbackGenerator::NotificationType::error);
}
