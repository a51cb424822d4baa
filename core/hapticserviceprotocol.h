#pragma once

// What a caller needs to know before it gives haptic feedback.
class HapticServiceProtocol
{
public:
    virtual ~HapticServiceProtocol() = default;
    virtual bool isEnabled() const = 0;
};
