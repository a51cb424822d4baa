#pragma once

#include <optional>

class HapticOutput;

// Haptic feedback. The generator keeps what it was asked to give, which is what callers and tests
// observe, and hands it to the output when there is one (a phone's feedback daemon); desktops have
// none.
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

    explicit FeedbackGenerator(HapticOutput *output = nullptr)
        : m_output(output)
    {
    }

    // Readies the hardware (the daemon needs nothing); kept so callers can use it as on a phone.
    void prepare() { }
    void impactOccurred(ImpactStyle style);
    void notificationOccurred(NotificationType type);

    std::optional<Feedback> lastFeedback() const { return m_last; }
    int feedbackCount() const { return m_count; }

private:
    void record(Feedback feedback);

    HapticOutput *m_output = nullptr;
    std::optional<Feedback> m_last;
    int m_count = 0;
};
