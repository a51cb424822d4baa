#include "feedbackgenerator.h"

void FeedbackGenerator::impactOccurred(ImpactStyle style)
{
    switch (style) {
    case ImpactStyle::light:
        m_last = Feedback::impactLight;
        break;
    case ImpactStyle::medium:
        m_last = Feedback::impactMedium;
        break;
    case ImpactStyle::heavy:
        m_last = Feedback::impactHeavy;
        break;
    }
    ++m_count;
}

void FeedbackGenerator::notificationOccurred(NotificationType type)
{
    switch (type) {
    case NotificationType::success:
        m_last = Feedback::notificationSuccess;
        break;
    case NotificationType::warning:
        m_last = Feedback::notificationWarning;
        break;
    case NotificationType::error:
        m_last = Feedback::notificationError;
        break;
    }
    ++m_count;
}
