/*
 * Maps impact styles and notification types one to one onto Feedback kinds. record keeps the last
 * kind and a running count, then passes the kind to the output if one was given.
 */
#include "feedbackgenerator.h"

#include "hapticoutput.h"

void FeedbackGenerator::impactOccurred(ImpactStyle style)
{
    switch (style) {
    case ImpactStyle::light:
        record(Feedback::impactLight);
        break;
    case ImpactStyle::medium:
        record(Feedback::impactMedium);
        break;
    case ImpactStyle::heavy:
        record(Feedback::impactHeavy);
        break;
    }
}

void FeedbackGenerator::notificationOccurred(NotificationType type)
{
    switch (type) {
    case NotificationType::success:
        record(Feedback::notificationSuccess);
        break;
    case NotificationType::warning:
        record(Feedback::notificationWarning);
        break;
    case NotificationType::error:
        record(Feedback::notificationError);
        break;
    }
}

void FeedbackGenerator::record(Feedback feedback)
{
    m_last = feedback;
    ++m_count;
    // Without an output the feedback is still recorded, which is what desktops and tests observe.
    if (m_output)
        m_output->give(feedback);
}
