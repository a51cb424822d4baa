#pragma once

#include <optional>

// Haptic feedback. Desktops have no haptic hardware, so the generator only keeps what it was asked
// to give; that is what callers and tests can observe.
class FeedbackGenerator
{
public:
    enum class ImpactStyle { light, medium, heavy };
    enum class NotificationType { success, warning, error };
    enum class Feedback {
        impactLight,
        impactMedium,
        impactHeavy,
        notificationSuccess,
        notificationWarning,
        notificationError,
    };

    // Readies the (absent) hardware; kept so callers can use it as on a phone.
    void prepare() { }
    void impactOccurred(ImpactStyle style);
    void notificationOccurred(NotificationType type);

    std::optional<Feedback> lastFeedback() const { return m_last; }
    int feedbackCount() const { return m_count; }

private:
    std::optional<Feedback> m_last;
    int m_count = 0;
};
